// Every command name a setup script may use either acts or says in the setup
// log why it does not, and writes a result a script can test: no line is
// ever passed over silently.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include "setup/tests/script_kit.h"

namespace dispatch_table_test {

using setup::script::ScriptEnd;

// The command names of the dispatch table, in its order.
const char* const kCommands[] = {
    "Web Package Block",
    "GoTo Label",
    "Create Group",
    "Create User",
    "Delete User",
    "Delete Group",
    "Create Media Center",
    "Delete Media Center",
    "Create Games Explorer",
    "Delete Games Explorer",
    "Create Share",
    "Set Access Control",
    "Delete Share",
    "Check Process",
    "Check Computer",
    "System Restore",
    "Terminate Process",
    "Check Service",
    "Delete Registry",
    "Is MSI Setup Installed",
    "Write Registry",
    "Create File Type",
    "Advertised File Type",
    "Terminate Program",
    "Create Folder",
    "Create Shortcut",
    "Advertised Shortcut",
    "Copy/Move Local Files",
    "Delete Files",
    "Edit INI File",
    "Edit XML File",
    "Set Environment",
    "Delete Scheduled Task",
    "Schedule Task",
    "Install Files",
    "Install Assembly",
    "Control Service",
    "Create ODBC DSN",
    "Install ODBC Driver",
    "Install Service",
    "Generate Native Images",
    "Run .NET Installer Class",
    "Register Assembly",
    "Set 64 Bit Mode",
    "Transform Instance",
    "Save Feature Selections",
    "Load Feature Selections",
    "Apply Changes",
    "Apply Patch",
    "Comment",
    "Ignore",
    "Get Environment",
    "Get IIS Site List",
    "Get IIS Site Index",
    "Get File Version",
    "Get IIS Property",
    "Set IIS Property",
    "Get Temporary File",
    "Set Variable",
    "Localization Variable",
    "Does File/Folder Exist",
    "Run Program As",
    "Extract 7Zip Archive",
    "Compress 7Zip Archive",
    "Delete 7Zip Archive",
    "Test 7Zip Archive",
    "List 7Zip Archive",
    "Run Light Mode Setup",
    "Run Program",
    "Convert Path",
    "Convert Case",
    "Replace String",
    "Check Disk Space",
    "Delete Files Recursive",
    "Find All Files",
    "Extract Path",
    "Get INI File Settings",
    "Get XML File Settings",
    "Evaluate XPath Query",
    "Create IIS Site",
    "Create Virtual Folder",
    "Delete IIS Site",
    "Delete Virtual Folder",
    "Control IIS Site",
    "Remote Run Program",
    "Find All Computers",
    "Find All Registry",
    "Read Registry",
    "Check Registry",
    "Get OS or SP Level",
    "Get System Settings",
    "Check File Version",
    "Parse String",
    "Read from Text File",
    "Write to Text File",
    "Mathematics",
    "Get Folder Location",
    "End",
    "Else",
    "Else If",
    "Get Component Space",
    "Get Component State",
    "IIS Anonymous User",
    "Set Component State",
    "Set Component Space",
    "Set Component Choice",
    "Set Component Visibility",
    "Delete Component",
    "Define Component",
    "If",
    "While",
    "Until",
    "Wend",
    "Repeat",
    "For Each",
    "Next",
    "Break",
    "Continue",
    "Wizard Loop",
    "Evaluate Expression",
    "Register Library",
    "System Tray",
    "MessageBox",
    "MessageBalloon",
    "Terminate Install",
    "Remove Assemblies",
    "Terminate with Exit Code",
    "Reboot Computer",
    "Reboot and Resume",
    "Reboot and Login",
    "Display Dialog",
    "Hide Dialog",
};

// The names that do nothing by design (comments, block ends) or act only on
// the script's own course or its component model, which their own tests show.
const QSet<QString> kCourseOnly = {
    "Comment", "Ignore", "End", "Else", "GoTo Label", "Else If", "If", "While", "Until", "Wend",
    "Repeat", "For Each", "Next", "Break", "Continue", "Wizard Loop", "Set Component State",
    "Set Component Space", "Set Component Choice", "Set Component Visibility", "Delete Component",
    "Define Component", "Hide Dialog", "Set 64 Bit Mode",
    // They end the script (their own tests show that no later line runs).
    "Terminate Install", "Terminate with Exit Code",
    // They act only when asked to: a block's settings kept for later, a new
    // instance only with NEWINSTANCE true, a tray action only for a part that
    // is "TRUE", a page only where its file is.
    "Web Package Block", "Transform Instance", "System Tray", "Display Dialog"};

// Every file below the folder.
QStringList filesBelow(const QString& folder) {
  QStringList out;
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) out << it.next();
  out.sort();
  return out;
}

class DispatchTable : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // What a restart entry or an environment file would write stays in here.
    qputenv("XDG_CONFIG_HOME", dir_.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", dir_.filePath("data").toUtf8());
    qputenv("MARLOWICK_SETUP_ETC", dir_.filePath("etc").toUtf8());
    // A relative path of a field lands in here too.
    previous_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());
  }
  void TearDown() override {
    QDir::setCurrent(previous_);
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("MARLOWICK_SETUP_ETC");
  }
  // Runs one line whose every field names the variable OUT; gives the log.
  struct Ran {
    std::unique_ptr<setup::testkit::ScriptRun> run;
    QString log;
  };
  Ran runLine(const QString& command) {
    const QString log = dir_.filePath("setup.log");
    QFile::remove(log);
    // Each line starts from the same empty folder.
    for (const QString& entry :
         QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
      QFileInfo info(dir_.filePath(entry));
      if (info.isDir() && !info.isSymLink())
        QDir(info.filePath()).removeRecursively();
      else
        QFile::remove(info.filePath());
    }
    QString line = command;
    for (int i = 0; i < 18; ++i) line += " | OUT";
    const QString target = setup::windowsForm(dir_.filePath("target") + '/');
    const QString script = QString("Set Variable | TARGETDIR | %1\n%2\n").arg(target, line);
    auto run = setup::testkit::runPayload(
        setuppayload::compileSource(script, "test.kss"), {"/s", "/l=" + setup::windowsForm(log)},
        {}, setup::windowsForm(dir_.filePath("data") + '/'), [this](setup::SetupState& s) {
          const QString root = setup::windowsForm(dir_.filePath("roots") + '/');
          s.identityRoots = {root + "user\\", root + "machine\\", root + "common\\"};
        });
    return {std::move(run), setup::testkit::readLog(log)};
  }
  QTemporaryDir dir_;
  QString previous_;
};

TEST_F(DispatchTable, EveryCommandNameHasItsOwnHandler) {
  setup::SetupState state;
  const setup::script::ScriptLines lines(state.payload);
  const setup::script::Interpreter interpreter(state, lines);
  for (const char* name : kCommands) EXPECT_TRUE(interpreter.handles(name)) << name;
  // Names compare exactly.
  EXPECT_FALSE(interpreter.handles("create folder"));
  EXPECT_FALSE(interpreter.handles("Create Folder "));
}

// Each refused command says so in the log and leaves a result to test: its
// result variable, or LASTERROR when it has none.
TEST_F(DispatchTable, EveryRefusedCommandLogsItAndWritesItsResult) {
  const QStringList refused = setup::script::RefusedCommands();
  ASSERT_FALSE(refused.isEmpty());
  for (const QString& name : refused) {
    const Ran r = runLine(name);
    ASSERT_EQ(r.run->end, ScriptEnd::Finished) << name.toStdString();
    EXPECT_TRUE(r.log.contains(name + " is not carried out: ")) << name.toStdString();
    EXPECT_TRUE(r.run->var("LASTERROR").startsWith(name + " is not carried out"))
        << name.toStdString();
  }
  const std::pair<const char*, const char*> results[] = {{"System Restore", "UNINSTALLED"},
                                                         {"Apply Patch", "ERROR"},
                                                         {"Get IIS Property", "!ERROR!"},
                                                         {"Get IIS Site Index", "0"}};
  for (const auto& [name, value] : results) EXPECT_EQ(runLine(name).run->var("OUT"), value) << name;
  EXPECT_TRUE(runLine("Remote Run Program").run->var("OUT").contains("not carried out"));
}

// Run with nothing but its variable name in every field, every other command
// leaves a trace: a log line, a variable it wrote, a file it made, or the
// visible end of the script (the check's refusal or a run-time error).
TEST_F(DispatchTable, NoCommandIsPassedOverSilently) {
  const Ran baseline = runLine("Comment");
  ASSERT_EQ(baseline.run->end, ScriptEnd::Finished);
  const QStringList quiet = baseline.log.split("\r\n");
  const QStringList untouched = filesBelow(dir_.path());
  QStringList silent;
  for (const char* name : kCommands) {
    if (kCourseOnly.contains(name)) continue;
    const Ran r = runLine(name);
    const bool ended = r.run->end != ScriptEnd::Finished || !r.run->errors.isEmpty();
    const bool wrote =
        r.run->defined("OUT") || !r.run->var("LASTERROR").isEmpty() || r.run->state.exitCode != 0;
    bool logged = false;
    for (const QString& line : r.log.split("\r\n"))
      if (!quiet.contains(line)) logged = true;
    const bool touched = filesBelow(dir_.path()) != untouched;
    if (!ended && !wrote && !logged && !touched) silent << name;
  }
  EXPECT_TRUE(silent.isEmpty()) << silent.join(", ").toStdString();
}

}  // namespace dispatch_table_test
