#pragma once
// Windows-form path texts: the parts of a path (drive, folder, name,
// extension), trailing backslashes, doubled backslashes and "." and ".."
// segments. Pure text operations; nothing here touches the file system.

#include <QString>

namespace setup {

// "C:" of "C:\a\b"; "\\server\share" of a UNC path; empty otherwise.
QString ExtractFileDrive(const QString& path);
// Everything up to and including the last "\", "/" or ":".
QString ExtractFilePath(const QString& path);
// What follows the last "\", "/" or ":".
QString ExtractFileName(const QString& path);
// The name's extension with its ".", empty when the name has none.
QString ExtractFileExt(const QString& path);
QString IncludeBackslash(const QString& path);
QString ExcludeBackslash(const QString& path);
// Every pair of backslashes becomes one (also the two that open a UNC path).
QString ReplaceDoubleBackslashes(const QString& path);
// "." segments dropped and ".." segments taken back, keeping the drive or root.
QString ExpandDotSegments(const QString& path);

}  // namespace setup

namespace setup {
// The parts of "Extract Path": 0 name, 1 name without extension, 2 extension
// without ".", 3 folder, 4 its parent folder, 5 drive (each folder and the
// drive with a trailing "\"), 6 doubled backslashes made single; any other
// code gives the path unchanged.
QString ExtractPathPart(const QString& path, int code);
}  // namespace setup
