#pragma once
// The engine keeps paths in Windows form as Unicode text; the layer's path
// service takes them as Windows-1252 bytes. These two calls are the only
// crossing between the two, so every path of a script reaches the file system
// through the path service.

#include <QString>
#include <functional>

namespace setup {

// The native (UTF-8) path of a Windows path, as a text.
QString nativeFile(const QString& windowsPath);
// The native path of a program file in Windows form: "X.exe" is the executable "X".
QString nativeProgram(const QString& windowsPath);
// The Windows form of a native path ("\tmp\kel1\" for "/tmp/kel1/").
QString windowsForm(const QString& nativePath);

// A folder or file as a person reads it: a path in Windows form ("C:\A\",
// "\home\ann\") in its native form without a trailing "/" ("/home/ann");
// any other text as it is.
QString shownPath(const QString& path);
// Whether a text is an absolute path in Windows form: a drive ("C:\...") or
// rooted ("\home\..."), not a network path ("\\server\...").
bool isWindowsPath(const QString& text);
// A text with its "$NAME$" references expanded by expand, the ones whose
// value is a path shown in native form ("Setup installs into $TARGETDIR$.").
QString ExpandShown(const QString& text, const std::function<QString(const QString&)>& expand);

}  // namespace setup
