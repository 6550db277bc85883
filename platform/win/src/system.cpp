// Drive types, the current directory and the system folders.
#include "platform/win/system.h"

#include <QDir>
#include <QFileInfo>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/base/paths.h"
#include "platform/base/text.h"

namespace win32 {
namespace {

// Copies a text when it fits; the result is its length, or the room it needs.
DWORD copyOut(const std::string& text, LPSTR buffer, DWORD size) {
  // The size counts the closing zero. "C:\APP" has 6 characters: with a size of 7 it is copied and
  // 6 comes back, with a size of 6 the buffer stays untouched and 7 comes back.
  if (buffer == nullptr || size < text.size() + 1) return static_cast<DWORD>(text.size() + 1);
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return static_cast<DWORD>(text.size());
}

// Drops the closing backslash except on a drive root: "C:\APP\" becomes "C:\APP", while "C:\" has
// just 3 characters and keeps it, as "C:" would no longer name the root.
std::string folderWithoutSlash() {
  std::string folder = platform::paths::programFolderWindows();
  if (folder.size() > 3 && folder.back() == '\\') folder.pop_back();
  return folder;
}

}  // namespace

// Only the drive letter counts, so a full path does as well as a root; null means the drive of the
// current directory.
UINT GetDriveType(LPCSTR rootPath) {
  std::string root = rootPath != nullptr ? rootPath : platform::paths::currentDirectoryWindows();
  if (root.size() < 2 || root[1] != ':' || !std::isalpha(static_cast<unsigned char>(root[0])))
    return DRIVE_NO_ROOT_DIR;
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(root[0])));
  const std::string folder = platform::paths::driveFolder(letter);
  if (folder.empty() || !QFileInfo(QString::fromStdString(folder)).isDir())
    return DRIVE_NO_ROOT_DIR;
  // The variable, when set, replaces the default letters altogether: with "e" drive E is removable
  // and A is fixed, if both have a folder.
  const char* removable = std::getenv("MARLOWICK_REMOVABLE_DRIVES");
  const std::string letters =
      removable != nullptr ? platform::text::toUpperCp1252(removable) : std::string("AB");
  return letters.find(letter) != std::string::npos ? DRIVE_REMOVABLE : DRIVE_FIXED;
}

DWORD GetCurrentDirectory(DWORD size, LPSTR buffer) {
  return copyOut(platform::paths::currentDirectoryWindows(), buffer, size);
}

BOOL SetCurrentDirectory(LPCSTR path) {
  if (path == nullptr || *path == '\0') return FALSE;
  std::string folder = path;
  // The check above rules out an empty path, so back() has a character to read.
  if (folder.back() != '\\') folder += '\\';
  return QDir::setCurrent(QString::fromStdString(platform::paths::nativePath(folder))) ? TRUE
                                                                                       : FALSE;
}

UINT GetWindowsDirectory(LPSTR buffer, UINT size) {
  return copyOut(folderWithoutSlash(), buffer, size);
}
UINT GetSystemDirectory(LPSTR buffer, UINT size) {
  return copyOut(folderWithoutSlash(), buffer, size);
}

}  // namespace win32
