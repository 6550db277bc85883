// The folder, file, environment and disk questions of a script.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/base/shell_folders.h"
#include "setup/core/native_paths.h"
#include "setup/tests/script_kit.h"

namespace query_commands_test {

// Runs one script in the test's own process and checks the variables that its questions about
// files, folders, environment and disk leave behind. The XDG variables must point into the
// temporary folder before runScript, since the script reads this process's environment. Fixed
// answers are compared by name with a table, while those that depend on the machine get looser
// checks. The XDG variables are put back once the results are read.
TEST(QueryCommands, FilesFoldersEnvironmentAndSpace) {
  QTemporaryDir dir;
  QDir(dir.path()).mkdir("sub");
  {
    QFile f(dir.filePath("file.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  qputenv("SETUP_QUERY_TEST", "from the environment");
  // The menus and the desktop where a freedesktop desktop looks, here in the test's folder.
  std::vector<std::pair<const char*, QByteArray>> saved;
  // Only variables that were set are saved. With the unset loop near the end, one that was absent
  // becomes absent again instead of empty.
  for (const char* name : {"XDG_DATA_DIRS", "XDG_DATA_HOME", "XDG_DESKTOP_DIR"})
    if (qEnvironmentVariableIsSet(name)) saved.emplace_back(name, qgetenv(name));
  qputenv("XDG_DATA_DIRS", (dir.path() + "/share").toUtf8());
  qputenv("XDG_DATA_HOME", (dir.path() + "/data").toUtf8());
  qputenv("XDG_DESKTOP_DIR", (dir.path() + "/desk").toUtf8());
  const QString folder = setup::windowsForm(dir.path() + '/');
  // The last field asks for a file with TRUE and for a folder with FALSE. FILE.TXT has to find
  // file.txt despite its case, and since $DIR$ already ends in a backslash, $DIR$\sub also tries a
  // doubled one.
  const QString script = QStringLiteral(R"(Set Variable | DIR | %1
Does File/Folder Exist | FILE_IS_FILE | $DIR$FILE.TXT | TRUE
Does File/Folder Exist | FILE_IS_FOLDER | $DIR$file.txt | FALSE
Does File/Folder Exist | SUB_IS_FOLDER | $DIR$\sub | FALSE
Does File/Folder Exist | NONE | $DIR$none | TRUE
Get Folder Location | NOTHING | 29 | FALSE
Get Folder Location | WINDIR | 25 | FALSE
Get Folder Location | PROGRAMS | 20 | FALSE
Get Folder Location | DESKTOP | 17 | FALSE
Get Folder Location | MENU | 14 | TRUE
Get Folder Location | MYMENU | 14 | FALSE
Get Environment | SETUP_QUERY_TEST | $ONE$
Get Environment | SETUP_QUERY_UNSET | UNSET
Get Environment | | ALL
Get File Version | $DIR$file.txt | VERSION
Check File Version | NEWER | $DIR$file.txt | FALSE | | 0.0.0.0
Check File Version | OLDER | $DIR$file.txt | FALSE | | 1.2.3
Check File Version | SAME | $DIR$file.txt | TRUE | $DIR$missing.dll
Get Temporary File | TEMPFILE
Check Disk Space | FREE | $DIR$not\made\yet | TRUE
Check Disk Space | TOTAL | $DIR$ | FALSE)")
                             .arg(folder);
  const auto r = setup::testkit::runScript(script);
  ASSERT_EQ(r->end, setup::script::ScriptEnd::Finished) << r->errors.join('|').toStdString();
  // Folder number 14 leads to the share folder with TRUE and to the data folder with FALSE. Number
  // 29 gives an empty text, not an error, and an unset variable comes back as its name between
  // percent signs.
  const std::pair<const char*, QString> expected[] = {
      {"FILE_IS_FILE", "TRUE"},
      {"FILE_IS_FOLDER", "FALSE"},
      {"SUB_IS_FOLDER", "TRUE"},
      {"NONE", "FALSE"},
      {"NOTHING", ""},
      {"WINDIR", "C:\\Windows\\"},
      {"PROGRAMS", setup::windowsForm(QString::fromStdString(platform::paths::shellFolder(
                       platform::paths::ShellFolder::ProgramFiles, true)))},
      {"DESKTOP", folder + "desk\\"},
      {"MENU", folder + "share\\applications\\"},
      {"MYMENU", folder + "data\\applications\\"},
      {"ONE", "from the environment"},
      {"UNSET", "%SETUP_QUERY_UNSET%"},
      {"VERSION", "0.0.0.0"},
      {"NEWER", "FALSE"},
      {"OLDER", "FALSE"},
      {"SAME", "FALSE"},
  };
  for (const auto& [name, value] : expected) EXPECT_EQ(r->var(name), value) << name;
  // The name must begin an entry, so a longer name with the same ending cannot match.
  EXPECT_TRUE(r->var("ALL").contains("$NEWLINE$SETUP_QUERY_TEST=from the environment") ||
              r->var("ALL").startsWith("SETUP_QUERY_TEST=from the environment"));
  // The folder asked about does not exist, yet its free space is reported.
  EXPECT_GT(r->var("FREE").toLongLong(), 0);
  EXPECT_GE(r->var("TOTAL").toLongLong(), r->var("FREE").toLongLong());
  const QString temp = setup::nativeFile(r->var("TEMPFILE"));
  EXPECT_TRUE(QFile::exists(temp)) << temp.toStdString();
  QFile::remove(temp);
  for (const char* name : {"XDG_DATA_DIRS", "XDG_DATA_HOME", "XDG_DESKTOP_DIR"}) qunsetenv(name);
  for (const auto& [name, value] : saved) qputenv(name, value);
  EXPECT_EQ(setup::testkit::runScript("Get Folder Location | X | twenty | FALSE")->end,
            setup::script::ScriptEnd::RuntimeError);
}

}  // namespace query_commands_test
