/*
 * Turns a kind of shell folder into a native path, built on base folders that come from the
 * environment or from fixed defaults. shellFolder takes the shared place from shellFolderPlace,
 * tests it with mayWriteFolder and falls back to the user's place; menuPlaceOf goes the other way,
 * from a path to its data folder and submenu. The environment is read again at each call, and no
 * folder is created. The base folders end in "/", so longer paths are made by plain joining.
 */
#include "platform/base/shell_folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <cerrno>
#include <cstdlib>
#include <string_view>

namespace platform::paths {
namespace {

// Makes the end uniform, so that paths can be compared as text: "/home/a//" gives "/home/a/",
// while "/" stays and "" becomes "/".
std::string endInSlash(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  if (folder.empty() || folder.back() != '/') folder.push_back('/');
  return folder;
}

// Qt is asked only when HOME is unset or not absolute.
std::string homeOfUser() {
  if (const char* home = std::getenv("HOME"); home && *home == '/') return endInSlash(home);
  return endInSlash(QDir::homePath().toStdString());
}

// An absolute folder from the environment, or "" (relative ones are ignored, as desktops ignore them).
std::string absoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (!value || *value != '/') return {};
  return endInSlash(value);
}

// The first absolute entry of a colon-separated list in the environment, else the default.
std::string firstAbsoluteOfList(const char* name, const char* fallback) {
  if (const char* value = std::getenv(name); value && *value) {
    std::string_view rest(value);
    while (!rest.empty()) {
      // Relative and empty entries are passed over: "share::/opt/share:/usr/share" gives
      // "/opt/share/".
      const std::size_t colon = rest.find(':');
      const std::string_view entry = rest.substr(0, colon);
      if (!entry.empty() && entry.front() == '/') return endInSlash(std::string(entry));
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
  }
  // Returned as it stands, so a default must already end in "/".
  return fallback;
}

std::string desktopFromXdgUserDir() {
  const std::string program =
      QStandardPaths::findExecutable(QStringLiteral("xdg-user-dir")).toStdString();
  if (program.empty()) return {};
  QProcess p;
  p.start(QString::fromStdString(program), {QStringLiteral("DESKTOP")});
  // A program that hangs holds the caller for 3 seconds, then is killed; the second wait collects
  // it, so that the QProcess is not destroyed while its process runs.
  if (!p.waitForFinished(3000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    p.kill();
    p.waitForFinished(1000);
    return {};
  }
  const std::string answer = QString::fromUtf8(p.readAllStandardOutput()).trimmed().toStdString();
  // The home folder itself means the user has no desktop folder of its own.
  if (answer.empty() || answer.front() != '/' || endInSlash(answer) == homeOfUser()) return {};
  return endInSlash(answer);
}

}  // namespace

std::string userDataHome() {
  const std::string xdg = absoluteFromEnvironment("XDG_DATA_HOME");
  return xdg.empty() ? homeOfUser() + ".local/share/" : xdg;
}

std::string userConfigHome() {
  const std::string xdg = absoluteFromEnvironment("XDG_CONFIG_HOME");
  return xdg.empty() ? homeOfUser() + ".config/" : xdg;
}

std::string systemDataHome() { return firstAbsoluteOfList("XDG_DATA_DIRS", "/usr/local/share/"); }

std::string systemConfigHome() { return firstAbsoluteOfList("XDG_CONFIG_DIRS", "/etc/xdg/"); }

std::string desktopFolder() {
  // A usable variable saves starting a process.
  std::string folder = absoluteFromEnvironment("XDG_DESKTOP_DIR");
  if (folder.empty()) folder = desktopFromXdgUserDir();
  return folder.empty() ? homeOfUser() + "Desktop/" : folder;
}

bool mayWriteFolder(const std::string& nativeFolder) {
  std::string folder = endInSlash(nativeFolder);
  // Climbs to the nearest entry that exists: for /opt/maker/app with only /opt there, two rounds
  // end in ENOENT and the third tests /opt.
  while (folder.size() > 1) {
    folder.pop_back();  // the folder without its "/", so that a file in the way is seen
    struct stat info {};
    // lstat also finds a link whose target is gone; stat then fails on it and the answer is no, as
    // a folder could not be made under that name.
    if (::lstat(folder.c_str(), &info) == 0 || errno != ENOENT)
      return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
             ::access(folder.c_str(), W_OK | X_OK) == 0;
    folder = folder.substr(0, folder.rfind('/') + 1);
  }
  return ::access("/", W_OK | X_OK) == 0;
}

std::string shellFolderPlace(ShellFolder folder, bool allUsers) {
  const std::string data = allUsers ? systemDataHome() : userDataHome();
  const std::string config = allUsers ? systemConfigHome() : userConfigHome();
  switch (folder) {
    case ShellFolder::ProgramsMenu:
    case ShellFolder::StartMenu:
      return data + "applications/";
    case ShellFolder::Startup:
      return config + "autostart/";
    case ShellFolder::Desktop:
      return desktopFolder();
    case ShellFolder::ProgramFiles:
      return allUsers ? "/opt/" : userDataHome();
    case ShellFolder::CommonFiles:
      return allUsers ? "/usr/local/lib/" : userDataHome();
    case ShellFolder::IconTheme:
      return data + "icons/hicolor/";
    case ShellFolder::MenuLayout:
      return config + "menus/applications-merged/";
    case ShellFolder::MenuFolderTexts:
      return data + "desktop-directories/";
  }
  // Reached only by a value outside the enum.
  return {};
}

std::string shellFolder(ShellFolder folder, bool allUsers) {
  if (allUsers) {
    const std::string shared = shellFolderPlace(folder, true);
    // Tests the final place, not its base, so one kind of folder can be shared while another falls
    // back.
    if (mayWriteFolder(shared)) return shared;
  }
  return shellFolderPlace(folder, false);
}

std::optional<MenuPlace> menuPlaceOf(const std::string& nativeFolder) {
  // With the slash added, the applications folder itself matches too and gives an empty submenu.
  const std::string folder = endInSlash(nativeFolder);
  for (const bool allUsers : {false, true}) {
    const std::string data = allUsers ? systemDataHome() : userDataHome();
    const std::string applications = data + "applications/";
    // The prefix ends in "/", so a sibling such as "applications-old/" does not match.
    if (folder.compare(0, applications.size(), applications) != 0) continue;
    MenuPlace place{data, allUsers ? systemConfigHome() : userConfigHome(),
                    folder.substr(applications.size())};
    if (!place.submenu.empty()) place.submenu.pop_back();
    return place;
  }
  return std::nullopt;
}

}  // namespace platform::paths
