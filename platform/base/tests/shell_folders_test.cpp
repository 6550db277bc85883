/*
 * Checks how shell folders resolve to places on disk, for all users and for one user, and how a
 * folder is traced back to its place in the menu. The fixture starts each test with HOME inside a
 * temporary folder and the other listed variables unset; a test then sets the ones it needs before
 * it asks for a path. The environment belongs to the whole process, so these tests must not run in
 * parallel threads.
 */
#include "platform/base/shell_folders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <string>

namespace shell_folders_test {

using platform::paths::ShellFolder;

// Every variable the mapping reads, set for one test and put back after it.
class ShellFoldersTest : public ::testing::Test {
 protected:
  // SetUp and TearDown both walk this list, so a variable that a test sets but that is absent here
  // would leak into later tests.
  static constexpr const char* kVariables[] = {
      "HOME",          "XDG_DATA_HOME",   "XDG_CONFIG_HOME",
      "XDG_DATA_DIRS", "XDG_CONFIG_DIRS", "XDG_DESKTOP_DIR"};
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    root_ = dir_.path().toStdString();
    for (const char* name : kVariables) {
      // The value is copied before unsetenv, which may invalidate the pointer from getenv. A
      // variable that was not set gets no entry and so stays unset after the test.
      if (const char* v = std::getenv(name)) saved_.emplace_back(name, v);
      ::unsetenv(name);
    }
    ::setenv("HOME", (root_ + "/home/ann").c_str(), 1);
  }
  void TearDown() override {
    // Clearing comes first so that variables a test added, but that were not there before,
    // disappear too.
    for (const char* name : kVariables) ::unsetenv(name);
    for (const auto& [name, value] : saved_) ::setenv(name.c_str(), value.c_str(), 1);
  }
  QTemporaryDir dir_;
  std::string root_;
  std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(ShellFoldersTest, MapsEachFolderForAllUsersAndForOneUser) {
  const std::string home = root_ + "/home/ann/";
  const std::string share = root_ + "/sys/share/";
  const std::string etc = root_ + "/sys/xdg/";
  // Relative entries of the lists are passed over: only absolute folders count.
  ::setenv("XDG_DATA_DIRS", ("relative/share:" + share + ":/usr/share").c_str(), 1);
  ::setenv("XDG_CONFIG_DIRS", (etc + ":/etc/xdg").c_str(), 1);
  ::setenv("XDG_DESKTOP_DIR", (home + "Schreibtisch").c_str(), 1);
  // The desktop is the same in both columns because it belongs to the user either way. With the
  // lists above, the relative entry is skipped and root_/sys/share/ wins over /usr/share, being
  // the first absolute one.
  const struct {
    ShellFolder folder;
    std::string allUsers;
    std::string oneUser;
  } rows[] = {
      {ShellFolder::ProgramsMenu, share + "applications/", home + ".local/share/applications/"},
      {ShellFolder::StartMenu, share + "applications/", home + ".local/share/applications/"},
      {ShellFolder::Startup, etc + "autostart/", home + ".config/autostart/"},
      {ShellFolder::Desktop, home + "Schreibtisch/", home + "Schreibtisch/"},
      {ShellFolder::ProgramFiles, "/opt/", home + ".local/share/"},
      {ShellFolder::CommonFiles, "/usr/local/lib/", home + ".local/share/"},
      {ShellFolder::IconTheme, share + "icons/hicolor/", home + ".local/share/icons/hicolor/"},
      {ShellFolder::MenuLayout, etc + "menus/applications-merged/",
       home + ".config/menus/applications-merged/"},
      {ShellFolder::MenuFolderTexts, share + "desktop-directories/",
       home + ".local/share/desktop-directories/"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(platform::paths::shellFolderPlace(row.folder, true), row.allUsers);
    EXPECT_EQ(platform::paths::shellFolderPlace(row.folder, false), row.oneUser);
  }
  // The user's own base folders follow their variables.
  ::setenv("XDG_DATA_HOME", (root_ + "/data").c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (root_ + "/config/").c_str(), 1);
  // XDG_DATA_HOME was set without a final slash and XDG_CONFIG_HOME with one; both results must
  // have exactly one slash at the join.
  EXPECT_EQ(platform::paths::shellFolderPlace(ShellFolder::ProgramsMenu, false),
            root_ + "/data/applications/");
  EXPECT_EQ(platform::paths::shellFolderPlace(ShellFolder::Startup, false),
            root_ + "/config/autostart/");
}

TEST_F(ShellFoldersTest, DefaultsWithoutTheVariables) {
  const std::string home = root_ + "/home/ann/";
  // With the lists unset, the first entry of the XDG default list is expected, here
  // /usr/local/share/ out of /usr/local/share/:/usr/share/.
  EXPECT_EQ(platform::paths::systemDataHome(), "/usr/local/share/");
  EXPECT_EQ(platform::paths::systemConfigHome(), "/etc/xdg/");
  EXPECT_EQ(platform::paths::userDataHome(), home + ".local/share/");
  EXPECT_EQ(platform::paths::userConfigHome(), home + ".config/");
  // No desktop folder configured: xdg-user-dir answers the home folder itself.
  EXPECT_EQ(platform::paths::desktopFolder(), home + "Desktop/");
}

TEST_F(ShellFoldersTest, AFolderForAllUsersThatCannotBeWrittenFallsBackToTheUsers) {
  // A file in the way: the folder for all users can never be made.
  std::ofstream(root_ + "/blocked") << "x";
  ::setenv("XDG_DATA_DIRS", (root_ + "/blocked/share").c_str(), 1);
  ::setenv("XDG_DATA_HOME", (root_ + "/data").c_str(), 1);
  // A regular file stands where a parent folder would have to be, so this fails even for root,
  // whom permission bits alone would not stop.
  EXPECT_FALSE(platform::paths::mayWriteFolder(root_ + "/blocked/share/applications/"));
  EXPECT_EQ(platform::paths::shellFolder(ShellFolder::ProgramsMenu, true),
            root_ + "/data/applications/");
  // A folder that does not exist yet below a writable one can be made.
  ::setenv("XDG_DATA_DIRS", (root_ + "/share").c_str(), 1);
  // Neither share nor applications exists yet, so the answer has to come from root_, the nearest
  // folder that does.
  EXPECT_TRUE(platform::paths::mayWriteFolder(root_ + "/share/applications/"));
  EXPECT_EQ(platform::paths::shellFolder(ShellFolder::ProgramsMenu, true),
            root_ + "/share/applications/");
}

TEST_F(ShellFoldersTest, FindsTheMenuPlaceOfAFolder) {
  ::setenv("XDG_DATA_DIRS", (root_ + "/share").c_str(), 1);
  ::setenv("XDG_CONFIG_DIRS", (root_ + "/etc").c_str(), 1);
  const std::string user = root_ + "/home/ann/.local/share/";
  // The first row drops the applications prefix and the final slash, leaving "Maker/Tools"; the
  // applications folder itself gives an empty submenu but still counts as in the menu. The
  // applicationsX row shows that the prefix must end at a folder boundary.
  const struct {
    std::string folder;
    bool inMenu;
    std::string data;
    std::string config;
    std::string submenu;
  } rows[] = {
      {root_ + "/share/applications/Maker/Tools/", true, root_ + "/share/", root_ + "/etc/",
       "Maker/Tools"},
      {root_ + "/share/applications", true, root_ + "/share/", root_ + "/etc/", ""},
      {user + "applications/Maker", true, user, root_ + "/home/ann/.config/", "Maker"},
      {root_ + "/share/applicationsX/Maker", false, "", "", ""},
      {root_ + "/home/ann/Desktop/", false, "", "", ""},
  };
  for (const auto& row : rows) {
    const auto place = platform::paths::menuPlaceOf(row.folder);
    // A mismatch ends the test here, so an empty place is never dereferenced below. Rows outside
    // the menu stop at the continue, which leaves their empty strings unchecked.
    ASSERT_EQ(place.has_value(), row.inMenu) << row.folder;
    if (!place) continue;
    EXPECT_EQ(place->dataFolder, row.data) << row.folder;
    EXPECT_EQ(place->configFolder, row.config) << row.folder;
    EXPECT_EQ(place->submenu, row.submenu) << row.folder;
  }
}

}  // namespace shell_folders_test
