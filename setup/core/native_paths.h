#pragma once
// The engine keeps paths in Windows form as Unicode text; the layer's path
// service takes them as Windows-1252 bytes. These two calls are the only
// crossing between the two, so every path of a script reaches the file system
// through the path service.

#include <QString>

namespace setup {

// The native (UTF-8) path of a Windows path, as a text.
QString nativeFile(const QString& windowsPath);
// The native path of a program file in Windows form: "X.exe" is the executable "X".
QString nativeProgram(const QString& windowsPath);
// The Windows form of a native path ("\tmp\kel1\" for "/tmp/kel1/").
QString windowsForm(const QString& nativePath);

}  // namespace setup
