#include "platform/base/paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <string>

namespace paths_test {

using platform::paths::nativePath;
using platform::paths::windowsPath;

class PathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root_.isValid());
    drive_ = root_.path().toStdString() + "/drivec";
    data_ = root_.path().toStdString() + "/data";
    QDir().mkpath(QString::fromStdString(drive_ + "/DATA/Sub"));
    QDir().mkpath(QString::fromStdString(drive_ + "/CAF\xc3\x89"));  // "CAFÉ" in UTF-8
    std::ofstream(drive_ + "/DATA/MFile") << "x";
    QDir().mkpath(QString::fromStdString(drive_ + "/bin"));
    std::ofstream(drive_ + "/bin/tool") << "x";
    // The variable may end in a slash; the drive root still ends in exactly one.
    ::setenv("MARLOWICK_DRIVE_C", (drive_ + "/").c_str(), 1);
    ::setenv("XDG_DATA_HOME", data_.c_str(), 1);
    ::unsetenv("MARLOWICK_DRIVE_Q");
    char buffer[4096];
    ASSERT_NE(::getcwd(buffer, sizeof buffer), nullptr);
    oldCwd_ = buffer;
    ASSERT_EQ(::chdir((drive_ + "/DATA").c_str()), 0);
  }
  void TearDown() override {
    ASSERT_EQ(::chdir(oldCwd_.c_str()), 0);
    ::unsetenv("MARLOWICK_DRIVE_C");
  }

  QTemporaryDir root_;
  std::string drive_;
  std::string data_;
  std::string oldCwd_;
};

TEST_F(PathsTest, WindowsPathsBecomeNativePaths) {
  struct Case {
    const char* windows;
    std::string expected;
  };
  const std::string c = drive_;
  const Case cases[] = {
      {"C:\\", c + "/"},
      {"C:", c + "/"},
      {"c:\\", c + "/"},
      {"C:\\DATA\\MFile", c + "/DATA/MFile"},
      {"c:\\data\\mfile", c + "/DATA/MFile"},  // existing components, any case
      {"C:\\data\\", c + "/DATA/"},            // a folder keeps its trailing separator
      {"C:\\data", c + "/DATA"},
      {"C:\\DATA\\\\mfile", c + "/DATA/MFile"},             // repeated separators collapse
      {"C:/data/mfile", c + "/DATA/MFile"},                 // forward slashes are separators too
      {"C:\\Data\\NewFile.TXT", c + "/DATA/NewFile.TXT"},   // a new final component keeps its case
      {"C:\\Missing\\Sub\\File", c + "/Missing/Sub/File"},  // missing folders keep their case
      {"C:\\data\\sub\\", c + "/DATA/Sub/"},
      {"C:\\DATA\\Sub\\..\\mfile", c + "/DATA/MFile"},
      {"C:\\caf\xe9", c + "/CAF\xc3\x89"},  // Windows-1252 names, case-blind beyond ASCII
      {"mfile", c + "/DATA/MFile"},         // relative to the current directory
      {"sub\\x.dat", c + "/DATA/Sub/x.dat"},
      {"..\\bin\\TOOL", c + "/bin/tool"},
      {".\\", c + "/DATA/"},
      {"\\", "/"},
      {"Q:\\x", data_ + "/marlowick/drives/q/x"},  // an unset letter maps under the data folder
      {"q:", data_ + "/marlowick/drives/q/"},
  };
  for (const Case& item : cases) EXPECT_EQ(nativePath(item.windows), item.expected) << item.windows;
}

// The machine's application data lies where the variable puts it (a
// machine-wide place for an administrator), drive C's own otherwise.
TEST_F(PathsTest, MachineDataIsAMachineWidePlace) {
  const std::string machine = root_.path().toStdString() + "/var-lib";
  QDir().mkpath(QString::fromStdString(machine + "/Setup"));
  EXPECT_EQ(nativePath("C:\\ProgramData\\x"), drive_ + "/ProgramData/x");
  ::setenv("MARLOWICK_MACHINE_DATA", machine.c_str(), 1);
  const std::pair<const char*, std::string> toNative[] = {
      {"C:\\ProgramData\\setup\\record", machine + "/Setup/record"},
      {"c:\\programdata\\", machine + "/"},
      {"C:\\ProgramData", machine + "/"},
      {"C:\\ProgramDataX\\y", drive_ + "/ProgramDataX/y"},
      {"D:\\ProgramData\\y", data_ + "/marlowick/drives/d/ProgramData/y"},
  };
  for (const auto& [windows, native] : toNative) EXPECT_EQ(nativePath(windows), native) << windows;
  EXPECT_EQ(windowsPath(machine + "/Setup/record"), "C:\\ProgramData\\Setup\\record");
  EXPECT_EQ(windowsPath(machine + "/Setup/"), "C:\\ProgramData\\Setup\\");
  EXPECT_EQ(windowsPath(machine), "C:\\ProgramData\\");
  // Every account looks for an administrator's installations there.
  EXPECT_EQ(platform::paths::administratorDataFolder(), machine + "/");
  ::unsetenv("MARLOWICK_MACHINE_DATA");
  EXPECT_EQ(platform::paths::administratorDataFolder(), "/var/lib/marlowick/");
  // Without the variable: drive C's own while the drive is mapped, else the
  // administrator's machine-wide place (nothing is looked at or made there).
  EXPECT_EQ(platform::paths::machineDataFolder(), std::nullopt);
  ::unsetenv("MARLOWICK_DRIVE_C");
  EXPECT_EQ(platform::paths::machineDataFolder(),
            ::geteuid() == 0 ? std::optional<std::string>("/var/lib/marlowick/") : std::nullopt);
}

TEST_F(PathsTest, UnsetDriveFolderIsCreated) {
  const std::string folder = platform::paths::driveFolder('q');
  EXPECT_EQ(folder, data_ + "/marlowick/drives/q/");
  EXPECT_TRUE(QDir(QString::fromStdString(folder)).exists());
  EXPECT_EQ(platform::paths::driveFolder('1'), "");
}

// Only the drives whose folders are there count, and looking creates none.
TEST_F(PathsTest, PresentDrivesAreThoseWhoseFoldersExist) {
  ::setenv("MARLOWICK_DRIVE_E", (root_.path().toStdString() + "/nowhere").c_str(), 1);
  EXPECT_EQ(platform::paths::presentDrives(), "C");
  EXPECT_FALSE(QDir(QString::fromStdString(data_ + "/marlowick/drives/d")).exists());
  platform::paths::driveFolder('q');  // an unset letter's folder, made by its use
  EXPECT_EQ(platform::paths::presentDrives(), "CQ");
  ::unsetenv("MARLOWICK_DRIVE_E");
}

TEST_F(PathsTest, NativePathsBecomeWindowsPaths) {
  struct Case {
    std::string native;
    const char* windows;
  };
  const Case cases[] = {
      {drive_ + "/", "C:\\"},
      {drive_, "C:\\"},
      {drive_ + "/DATA/", "C:\\DATA\\"},
      {drive_ + "/DATA/MFile", "C:\\DATA\\MFile"},
      {drive_ + "/CAF\xc3\x89", "C:\\CAF\xc9"},
      {data_ + "/marlowick/drives/q/x", "Q:\\x"},
      {"/opt/elsewhere/", "\\opt\\elsewhere\\"},
  };
  for (const Case& item : cases) EXPECT_EQ(windowsPath(item.native), item.windows) << item.native;
  // Round trip through the rooted form.
  EXPECT_EQ(nativePath(windowsPath("/tmp/")), "/tmp/");
}

TEST_F(PathsTest, CurrentDirectoryInWindowsForm) {
  EXPECT_EQ(platform::paths::currentDirectoryWindows(), "C:\\DATA");
  ASSERT_EQ(::chdir(drive_.c_str()), 0);
  EXPECT_EQ(platform::paths::currentDirectoryWindows(), "C:\\");  // a root keeps one backslash
}

TEST_F(PathsTest, ProgramFilesMapToExecutables) {
  using platform::paths::programPath;
  EXPECT_EQ(programPath("C:\\BIN\\Tool.EXE"), drive_ + "/bin/tool");
  EXPECT_EQ(programPath("C:\\bin\\absent.exe"), drive_ + "/bin/absent");
  const std::string folder = platform::paths::programFolder();
  EXPECT_EQ(programPath("sigmachart.exe"), folder + "sigmachart");
  EXPECT_EQ(programPath("base_test.exe"), folder + "base_test");
}

TEST_F(PathsTest, ProgramFolderIsTheExecutablesFolder) {
  const std::string folder = platform::paths::programFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  EXPECT_TRUE(QFile::exists(QString::fromStdString(folder + "base_test")));
  const std::string windows = platform::paths::programFolderWindows();
  EXPECT_EQ(windows.back(), '\\');
  EXPECT_EQ(nativePath(windows), folder);
}

TEST_F(PathsTest, ExistenceOfWindowsPaths) {
  EXPECT_TRUE(platform::paths::windowsPathExists("C:\\data\\MFILE"));
  EXPECT_FALSE(platform::paths::windowsPathExists("C:\\data\\nothing"));
}

}  // namespace paths_test
