/*
 * Translates paths both ways between the suite's Windows-1252 form and native UTF-8. nativePath()
 * picks a base folder (machine data, drive, root or current directory), splits the rest into
 * components and matches them one at a time against the disk; windowsPath() goes back by finding
 * the folder that is a prefix of the path. Environment, current directory and disk are read anew
 * on each call, so results can change between calls; only the program folder is kept. Folders are
 * passed around with a trailing '/', on which the prefix tests and concatenations depend.
 */
#include "platform/base/paths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QStandardPaths>
#include <QString>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/base/text.h"

namespace platform::paths {

namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

// Ends the folder in exactly one '/': "/a//" gives "/a/", and both "/" and "" give "/".
std::string withSlash(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  if (folder.empty() || folder.back() != '/') folder.push_back('/');
  return folder;
}

std::string dataFolder() {
  // A relative XDG_DATA_HOME is passed over, and HOME is tried next.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return xdg;
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.local/share";
  return QDir::homePath().toStdString() + "/.local/share";
}

std::string currentDirectoryNative() {
  std::vector<char> buffer(4096);
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    // ERANGE means the buffer was too small, so it is doubled and tried again. Other errors, or a
    // buffer already past 1 MiB, give "/", so callers still get an absolute folder.
    if (errno != ERANGE || buffer.size() > (1u << 20)) return "/";
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

bool isDirectory(const std::string& path) {
  // stat() follows links, so a link to a folder counts as a folder.
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool existsNative(const std::string& path) {
  // lstat() does not follow links, so a link whose target is gone still counts as existing.
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

// The entry of `folder` that matches `name` without regard to case, or "" when none does.
// An exact match wins; among case-blind matches the first in byte order is taken.
std::string findIgnoringCase(const std::string& folder, const std::string& name) {
  const std::string candidate = folder + name;
  // The exact name is tried first, which saves reading the folder when the given case is right.
  if (existsNative(candidate)) return name;
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return {};
  // Compared as Unicode text, so accented letters also match without regard to case, which a byte
  // comparison would miss.
  const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  std::string best;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string entryName = entry->d_name;
    if (entryName == "." || entryName == "..") continue;
    if (QString::fromUtf8(entryName.data(), static_cast<qsizetype>(entryName.size()))
            .compare(wanted, Qt::CaseInsensitive) == 0) {
      // readdir() promises no order, so the smallest name is kept to make the choice repeatable:
      // "DATA" wins over "Data".
      if (best.empty() || entryName < best) best = entryName;
    }
  }
  ::closedir(dir);
  return best;
}

// Appends Windows path components (already split) to a native base folder ending in '/',
// resolving each existing one without regard to case.
std::string resolveComponents(std::string base, const std::vector<std::string>& components,
                              bool folder) {
  // True while the path built so far is taken to exist. Once a component is missing it stays
  // false, and later names are appended as given without searching the disk.
  bool resolving = true;
  std::string result = std::move(base);
  for (const std::string& part : components) {
    if (part == ".") continue;
    if (part == "..") {
      // Worked on the text alone: "/a/b/" becomes "/a/" even when b is a link to somewhere else,
      // and "/" stays "/".
      if (result.size() > 1) {
        result.pop_back();  // the trailing '/'
        const auto slash = result.rfind('/');
        result.erase(slash == std::string::npos ? 0 : slash + 1);
        // A character, not "/": GCC 12 at -O3 reports a false overlap there.
        if (result.empty()) result.push_back('/');
      }
      resolving = resolving && isDirectory(result);
      continue;
    }
    std::string name = part;
    if (resolving) {
      const std::string found = findIgnoringCase(result, part);
      if (found.empty()) {
        resolving = false;
      } else {
        name = found;
      }
    }
    result += name;
    result.push_back('/');
  }
  // Each appended name brought a '/' with it; the last one is taken off again unless the caller
  // asked for a folder. The root keeps its slash.
  if (!folder && result.size() > 1 && !components.empty()) result.pop_back();
  return result;
}

// Splits the Windows-1252 bytes first, where a separator is a whole character, and converts each
// part afterwards. Empty parts are skipped, so "\a\\b\" gives "a" and "b".
std::vector<std::string> splitComponents(std::string_view rest) {
  std::vector<std::string> parts;
  std::string current;
  for (char c : rest) {
    if (isSeparator(c)) {
      if (!current.empty()) parts.push_back(text::cp1252ToUtf8(current));
      current.clear();
    } else {
      current.push_back(c);
    }
  }
  if (!current.empty()) parts.push_back(text::cp1252ToUtf8(current));
  return parts;
}

bool hasDrive(std::string_view path) {
  // The cast matters: isalpha() is undefined for a negative char, which a byte above 127 can be.
  return path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
}

std::string executableFolder() {
  std::vector<char> buffer(4096);
  // readlink() writes no NUL, so the returned length sets the end of the string.
  const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (length <= 0) return withSlash(currentDirectoryNative());
  std::string path(buffer.data(), static_cast<std::size_t>(length));
  const auto slash = path.rfind('/');
  // For a program directly in the root the part before the slash is empty, and withSlash() turns
  // that into "/".
  return withSlash(slash == std::string::npos ? currentDirectoryNative() : path.substr(0, slash));
}

bool endsWithExe(std::string_view name) {
  // The name must be longer than the ending, so ".exe" alone is not stripped to nothing.
  return name.size() > 4 && text::equalsIgnoreCase(name.substr(name.size() - 4), ".exe");
}

// Whether the Windows path, after its drive, names the machine's application
// data folder ("\ProgramData" and below); rest receives what follows it.
bool inMachineData(std::string_view afterDrive, std::string_view& rest) {
  std::string_view p = afterDrive;
  while (!p.empty() && isSeparator(p.front())) p.remove_prefix(1);
  constexpr std::string_view kFolder = "ProgramData";
  if (p.size() < kFolder.size() || !text::equalsIgnoreCase(p.substr(0, kFolder.size()), kFolder))
    return false;
  p.remove_prefix(kFolder.size());
  // The match must end at a separator or at the end of the path, so "\ProgramDataOld" is not taken
  // for this folder.
  if (!p.empty() && !isSeparator(p.front())) return false;
  rest = p;
  return true;
}

}  // namespace

// Unlike machineDataFolder(), the answer does not depend on who runs the program or on how drive C
// is mapped.
std::string administratorDataFolder() {
  if (const char* set = std::getenv("MARLOWICK_MACHINE_DATA"); set && *set == '/')
    return withSlash(set);
  return "/var/lib/marlowick/";
}

std::optional<std::string> machineDataFolder() {
  if (const char* set = std::getenv("MARLOWICK_MACHINE_DATA"); set && *set == '/')
    return withSlash(set);
  // A drive C mapped as a whole keeps its ProgramData; so does one user's own drive.
  if (const char* drive = std::getenv("MARLOWICK_DRIVE_C"); drive && *drive) return std::nullopt;
  if (::geteuid() != 0) return std::nullopt;
  return std::string("/var/lib/marlowick/");
}

std::string driveFolder(char letter) {
  if (!std::isalpha(static_cast<unsigned char>(letter))) return {};
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  const std::string variable = std::string("MARLOWICK_DRIVE_") + upper;
  if (const char* mapped = std::getenv(variable.c_str()); mapped && *mapped) {
    std::string folder = mapped;
    // A relative mapping is taken against the current directory, so it moves when that directory
    // changes.
    if (folder.front() != '/') folder = withSlash(currentDirectoryNative()) + folder;
    return withSlash(folder);
  }
  const std::string folder = dataFolder() + "/marlowick/drives/" +
                             static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  // Only the default folder is created; a mapped one is returned whether or not it exists.
  QDir().mkpath(QString::fromStdString(folder));
  return withSlash(folder);
}

std::string presentDrives() {
  std::string letters;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const std::string variable = std::string("MARLOWICK_DRIVE_") + letter;
    const char* mapped = std::getenv(variable.c_str());
    // driveFolder() is called only for a mapped letter. For an unmapped one it would create the
    // folder, and every letter would then appear present.
    const std::string folder =
        (mapped && *mapped)
            ? driveFolder(letter)
            : dataFolder() + "/marlowick/drives/" +
                  static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) letters += letter;
  }
  return letters;
}

std::string nativePath(std::string_view windowsPath) {
  // Remembered here because splitting drops the trailing separator.
  const bool folder = !windowsPath.empty() && isSeparator(windowsPath.back());
  std::string base;
  std::string_view rest = windowsPath;
  std::string_view machineRest;
  const std::optional<std::string> machine =
      hasDrive(windowsPath) && std::toupper(static_cast<unsigned char>(windowsPath[0])) == 'C'
          ? machineDataFolder()
          : std::nullopt;
  // Tested before the plain drive case. With the machine folder "/var/lib/marlowick/",
  // "C:\ProgramData\x" becomes "/var/lib/marlowick/x"; with no machine folder it falls through to
  // drive C.
  if (machine && inMachineData(windowsPath.substr(2), machineRest)) {
    base = *machine;
    rest = machineRest;
  } else if (hasDrive(windowsPath)) {
    base = driveFolder(windowsPath[0]);
    rest = windowsPath.substr(2);
  } else if (!windowsPath.empty() && isSeparator(windowsPath.front())) {
    base = "/";
  } else {
    base = withSlash(currentDirectoryNative());
  }
  const std::vector<std::string> parts = splitComponents(rest);
  // With no component left the base is returned with its slash, so "C:" and "C:\" give the same
  // folder.
  if (parts.empty()) return base;
  return resolveComponents(base, parts, folder);
}

std::string windowsPath(std::string_view native) {
  std::string path(native);
  if (path.empty()) return {};
  if (path.front() != '/') path = withSlash(currentDirectoryNative()) + path;
  const bool folder = path.back() == '/';
  // The slash is added for the comparison so that the machine folder also matches when written
  // without one; the path is then shorter than the prefix, hence the size test below.
  if (const std::optional<std::string> machine = machineDataFolder();
      machine && withSlash(path).compare(0, machine->size(), *machine) == 0) {
    std::string converted = text::utf8ToCp1252(
        machine->size() <= path.size() ? path.substr(machine->size()) : std::string());
    std::replace(converted.begin(), converted.end(), '/', '\\');
    while (!converted.empty() && converted.back() == '\\') converted.pop_back();
    std::string result = "C:\\ProgramData";
    if (!converted.empty()) result += '\\' + converted;
    // The machine folder itself gets the backslash in any case; a path below it gets one only when
    // the native path ended in '/'.
    if (folder || converted.empty()) result.push_back('\\');
    return result;
  }
  // The drive whose folder holds the path, the longest folder first.
  std::string bestFolder;
  char bestLetter = 0;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const std::string variable = std::string("MARLOWICK_DRIVE_") + letter;
    const char* mapped = std::getenv(variable.c_str());
    // The default folder is spelled out here because driveFolder() would create it, and a
    // conversion to Windows form should leave the disk alone.
    const std::string driveRoot = (mapped && *mapped)
                                      ? driveFolder(letter)
                                      : withSlash(dataFolder() + "/marlowick/drives/" +
                                                  static_cast<char>(std::tolower(letter)));
    const std::string withEnd = withSlash(path);
    // Both sides end in '/', so a drive at "/data/c/" does not claim "/data/cd/x". A drive mapped
    // inside another wins by its longer folder, and of two letters with the same folder the
    // earlier one is kept.
    if (withEnd.compare(0, driveRoot.size(), driveRoot) == 0 &&
        driveRoot.size() > bestFolder.size()) {
      bestFolder = driveRoot;
      bestLetter = letter;
    }
  }
  std::string rest;
  std::string result;
  if (bestLetter) {
    result = std::string(1, bestLetter) + ":\\";
    // A path that is the drive's folder without its slash is one character shorter than
    // bestFolder, and leaves nothing after the drive.
    rest = bestFolder.size() <= path.size() ? path.substr(bestFolder.size()) : std::string();
  } else {
    // Under no drive: "/etc/hosts" becomes "\etc\hosts".
    result = "\\";
    rest = path.substr(1);
  }
  std::string converted = text::utf8ToCp1252(rest);
  std::replace(converted.begin(), converted.end(), '/', '\\');
  while (!converted.empty() && converted.back() == '\\') converted.pop_back();
  result += converted;
  // A bare root already ends in a backslash and must not get a second one.
  if (folder && result.back() != '\\') result.push_back('\\');
  return result;
}

std::string programFolder() {
  // Worked out on the first call and then kept, so a later change of directory cannot alter it.
  static const std::string folder = executableFolder();
  return folder;
}

std::string programFolderWindows() {
  std::string folder = windowsPath(programFolder());
  if (folder.empty() || folder.back() != '\\') folder.push_back('\\');
  return folder;
}

std::string suiteFolder() {
  if (const char* suite = std::getenv("MARLOWICK_SUITE"); suite && *suite) return withSlash(suite);
  return programFolder();
}

std::string programPath(std::string_view windowsProgram) {
  std::string_view name = windowsProgram;
  std::string folderPart;
  const auto separator = windowsProgram.find_last_of("\\/");
  if (separator != std::string_view::npos) {
    folderPart = std::string(windowsProgram.substr(0, separator + 1));
    name = windowsProgram.substr(separator + 1);
  } else if (hasDrive(windowsProgram)) {
    // "C:tool.exe" splits into "C:" and "tool.exe", and nativePath() takes "C:" as the root of the
    // drive.
    folderPart = std::string(windowsProgram.substr(0, 2));
    name = windowsProgram.substr(2);
  }
  const std::string folder = folderPart.empty() ? programFolder() : nativePath(folderPart);
  const std::string nativeFolder = withSlash(folder);
  const std::string plain =
      text::cp1252ToUtf8(endsWithExe(name) ? name.substr(0, name.size() - 4) : name);
  // The name without ".exe" comes first, so with both "x" and "x.exe" present "X.exe" finds "x". A
  // folder of that name is passed over.
  const std::string found = findIgnoringCase(nativeFolder, plain);
  if (!found.empty() && !isDirectory(nativeFolder + found)) return nativeFolder + found;
  if (endsWithExe(name)) {
    const std::string whole = findIgnoringCase(nativeFolder, text::cp1252ToUtf8(name));
    if (!whole.empty() && !isDirectory(nativeFolder + whole)) return nativeFolder + whole;
  }
  // Nothing matched: the path without ".exe" is returned in the given case, so a result does not
  // prove that the program exists.
  return nativeFolder + plain;
}

std::string currentDirectoryWindows() {
  std::vector<char> buffer(4096);
  if (::getcwd(buffer.data(), buffer.size()) == nullptr) return {};
  // The added slash marks the path as a folder, so a drive's own folder comes back as "C:\" and
  // other folders with a backslash that is removed below.
  std::string windows = windowsPath(std::string(buffer.data()) + "/");
  // A drive root keeps its one backslash; every other folder loses the trailing one.
  if (windows.size() > 1 && windows.back() == '\\' && !(windows.size() == 3 && windows[1] == ':'))
    windows.pop_back();
  return windows;
}

bool exists(const std::string& native) { return existsNative(native); }

// Asking about an unmapped drive can create its default folder, since nativePath() goes through
// driveFolder(); presentDrives() then lists that letter.
bool windowsPathExists(std::string_view windows) { return existsNative(nativePath(windows)); }

}  // namespace platform::paths
