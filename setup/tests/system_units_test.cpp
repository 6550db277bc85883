// Services, scheduled tasks and ODBC entries on a machine of the test's own:
// every folder redirected, systemctl a stand-in that notes its arguments.
// What an install makes is taken back by its removal; an administrator's
// setup writes the machine's units and files, anyone else's their own.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <chrono>

#include "setup/actions/odbc_entries.h"
#include "setup/actions/service_units.h"
#include "setup/actions/system_actions.h"
#include "setup/actions/system_places.h"
#include "setup/tests/script_kit.h"

namespace system_units_test {

using setup::windowsForm;
using setup::testkit::readFile;
using setup::testkit::writeFile;

// Runs small setup scripts against a temporary machine and checks the unit files, cron lines and
// ODBC entries they leave. SetUp points environment variables at folders below root_ and puts
// shell scripts there; run() compiles and runs a script, after which the tests read the files, the
// log and the noted systemctl calls. What is on disk lasts from one run() to the next within a
// test, so an install has to come before the removal that takes it back. An environment variable
// set to running, present or absent selects how systemd is seen. The plain tests at the end call
// the helpers for names, command lines and dependencies directly.
class SystemUnits : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // Paths are compared as text later on, so links in the temporary folder's path are resolved
    // once, here.
    root_ = QDir(dir_.path()).canonicalPath();
    set("XDG_CONFIG_HOME", root_ + "/config");
    set("XDG_DATA_HOME", root_ + "/share");
    set("MARLOWICK_SETUP_ETC", root_ + "/etc");
    set("ODBCSYSINI", root_ + "/odbc");
    set("ODBCINI", root_ + "/home/.odbc.ini");
    set("MARLOWICK_SETUP_TOOLS", root_ + "/tools");
    set("MARLOWICK_SETUP_SYSTEMD", "running");
    // A stand-in that notes its arguments and answers a question for the
    // state of a unit as a running service's.
    writeFile(root_ + "/tools/systemctl",
              "#!/bin/sh\nprintf '%s\\n' \"$*\" >> '" + (root_ + "/systemctl.log").toUtf8() +
                  "'\n[ \"$1\" = show ] && printf 'LoadState=loaded\\nActiveState=active\\n'\n"
                  "exit 0\n");
    QFile::setPermissions(root_ + "/tools/systemctl",
                          QFile::permissions(root_ + "/tools/systemctl") | QFileDevice::ExeOwner);
    // The payload's one file. It lies under 11/G1 to match the @files 11 G1 line that run() puts
    // before each script.
    writeFile(media("syncd"), "#!/bin/sh\nexit 0\n");
    QFile::setPermissions(media("syncd"),
                          QFile::permissions(media("syncd")) | QFileDevice::ExeOwner);
  }
  // The environment belongs to the whole process, so values left set would reach the next test. A
  // name set twice is listed twice, and unsetting it again does no harm.
  void TearDown() override {
    for (const char* name : set_) qunsetenv(name);
  }
  // Keeps the pointer to the name and not a copy, so pass a string literal or something else that
  // outlives TearDown.
  void set(const char* name, const QString& value) {
    qputenv(name, value.toUtf8());
    set_.push_back(name);
  }
  QString media(const QString& name) const { return root_ + "/data/OFFLINE/11/G1/" + name; }
  QString win(const QString& relative) const { return windowsForm(root_ + '/' + relative); }
  // Gives one entry per systemctl call, with its arguments joined by spaces, so the bounds between
  // arguments are lost. The log grows over all runs of a test; before the first call there is no
  // file and the list is empty.
  QStringList systemctl() const {
    if (!QFileInfo::exists(root_ + "/systemctl.log")) return {};
    return QString::fromUtf8(readFile(root_ + "/systemctl.log")).split('\n', Qt::SkipEmptyParts);
  }

  // Puts the file list, TARGETDIR and NATIVE_ENGINE before the body, so a body can be a single
  // line. Pass false to act as somebody who is not an administrator.
  std::unique_ptr<setup::testkit::ScriptRun> run(const QString& body, bool administrator = true) {
    const QString source = QString(R"(@files 11 G1 *
Set Variable | TARGETDIR | %1
Set Variable | NATIVE_ENGINE | TRUE
)")
                               .arg(win("Suite")) +
                           body;
    return setup::testkit::runPayload(
        setuppayload::compileSource(source, "test.kss", [] { return QStringList{"syncd"}; }),
        {"/s", "/l=" + windowsForm(root_ + "/setup.log")}, {}, win("data/"),
        [this, administrator](setup::SetupState& s) {
          // These roots lie below root_ too and are the same for each run of a test, away from
          // those of the real machine.
          s.identityRoots = {win("roots/user/"), win("roots/machine/"), win("roots/common/")};
          s.system.administrator = administrator;
        });
  }

  // Reads the file named by the /l switch in run(); the two paths have to stay the same.
  QString logText() const { return setup::testkit::readLog(root_ + "/setup.log"); }
  QTemporaryDir dir_;
  QString root_;
  std::vector<const char*> set_;
};

// Its last two fields are the reverse of those in an install's Apply Changes. The script names no
// service, task or data source, so the removal has to work from what earlier runs recorded.
const char kRemove[] = "Apply Changes | progress | SUCCESS | FALSE | TRUE\n";

// systemd's own check of a unit file, where systemd-analyze is installed.
void verifyUnit(const QString& file) {
  // Without the tool the check is passed over with a note and does not fail, so a pass may mean
  // that nothing was verified.
  const QString analyze = QStandardPaths::findExecutable("systemd-analyze");
  if (analyze.isEmpty()) {
    std::cout << "[ note ] systemd-analyze is not installed: " << file.toStdString()
              << " is not verified\n";
    return;
  }
  QProcess verify;
  // Complaints go to the error stream; merging the two puts them into the failure message below.
  verify.setProcessChannelMode(QProcess::MergedChannels);
  verify.start(analyze, {"verify", "--man=no", file});
  // A failed ASSERT returns from this function only, and the calling test goes on.
  ASSERT_TRUE(verify.waitForFinished(30000));
  EXPECT_EQ(verify.exitCode(), 0) << verify.readAll().toStdString();
}

TEST_F(SystemUnits, AnAdministratorsServiceIsASystemUnitItsRemovalTakesBack) {
  // The description carries a line break and a setting of its own, the dependencies hold a group,
  // and the arguments hold a quoted pair and a percent sign; the checks below follow each of them
  // into the unit.
  const auto installed = run(QStringLiteral(
      "@header 11\n"
      "Install Service | | $TARGETDIR$\\svc | | corvel-sync | Corvel Sync | Keeps the class "
      "folder$NEWLINE$[Service]ExecStartPre=/bin/false | 0 | FALSE | | "
      "systemd-journald[~]+Group[~]dbus | 0 "
      "| 1 | daemon | pass-is-secret | --quiet \"two words\" 100%\n"
      "Control Service | corvel-sync | | 0 | 10 | TRUE\n"
      "Check Service | corvel-sync | | STATE\n"
      "Apply Changes | progress | SUCCESS | TRUE | FALSE\n"));
  ASSERT_EQ(installed->var("SUCCESS"), "COMPLETE") << installed->var("LASTERROR").toStdString();
  EXPECT_EQ(installed->var("STATE"), "RUNNING");
  const QString unit = root_ + "/etc/systemd/system/corvel-sync.service";
  const QString text = QString::fromUtf8(readFile(unit));
  const QString program = root_ + "/Suite/svc/syncd";
  EXPECT_TRUE(QFileInfo(program).isFile());
  // Each argument is quoted, so two words stays one argument. systemd reads a percent sign as the
  // start of a specifier, so 100% has to be written 100%%.
  EXPECT_TRUE(text.contains("ExecStart=\"" + program + "\" \"--quiet\" \"two words\" \"100%%\""))
      << text.toStdString();
  // Of the three dependencies split at [~], +Group is left out because it names a group; the
  // others get .service added.
  EXPECT_TRUE(text.contains("Requires=systemd-journald.service dbus.service\n"))
      << text.toStdString();
  EXPECT_TRUE(text.contains("User=daemon\n"));
  EXPECT_TRUE(text.contains("WantedBy=multi-user.target\n"));
  // A description cannot add a setting, and the password is kept nowhere.
  EXPECT_FALSE(text.contains("\nExecStartPre")) << text.toStdString();
  EXPECT_FALSE(text.contains("pass-is-secret"));
  EXPECT_FALSE(logText().contains("pass-is-secret"));
  verifyUnit(unit);
  // The whole list is compared, so both order and number of calls count. The reload has to come
  // before the start, or systemd would not know the new unit. The -- ends the options, so a name
  // cannot be taken for one.
  EXPECT_EQ(systemctl(),
            (QStringList{"daemon-reload", "enable -- corvel-sync.service",
                         "start -- corvel-sync.service", "enable -- corvel-sync.service",
                         "show --property=LoadState,ActiveState -- corvel-sync"}));

  const auto removed = run(kRemove);
  ASSERT_EQ(removed->var("SUCCESS"), "COMPLETE");
  EXPECT_FALSE(QFileInfo::exists(unit));
  // Looks for one entry, since the log still holds the calls of the install.
  EXPECT_TRUE(systemctl().contains("disable --now -- corvel-sync.service"));
}

TEST_F(SystemUnits, AnyoneElsesServiceIsTheirOwnAndWaitsWhereSystemdDoesNotRun) {
  set("MARLOWICK_SETUP_SYSTEMD", "present");
  // The commands run in order: the first check sees the unit written but not started, the second
  // comes after the delete.
  const auto installed =
      run("@header 11\n"
          "Install Service | | $TARGETDIR$ | | tutor-sync | Tutor Sync | | 0 | | | | 0 | 1 | "
          "daemon | | \n"
          "Check Service | tutor-sync | | STATE\n"
          "Control Service | tutor-sync | | 5 | | FALSE\n"
          "Check Service | tutor-sync | | GONE\n",
          false);
  EXPECT_EQ(installed->var("STATE"), "STOPPED");
  EXPECT_EQ(installed->var("GONE"), "NOTINSTALLED");
  // With systemd present but not running, even the install, the checks and the delete make no
  // call.
  EXPECT_TRUE(systemctl().isEmpty());
  EXPECT_TRUE(logText().contains("systemd does not run here")) << logText().toStdString();
  // Operation 5 is 2: stop and delete; the unit was the user's own.
  EXPECT_FALSE(QFileInfo::exists(root_ + "/config/systemd/user/tutor-sync.service"));

  set("MARLOWICK_SETUP_SYSTEMD", "running");
  // The same install with systemd running. The log was empty until now, so the exact list below is
  // this run's alone.
  const auto again =
      run("@header 11\n"
          "Install Service | | $TARGETDIR$ | | tutor-sync | Tutor Sync | | 0 | | | | 0 | 1 | "
          "daemon | |\n",
          false);
  const QString text =
      QString::fromUtf8(readFile(root_ + "/config/systemd/user/tutor-sync.service"));
  EXPECT_TRUE(text.contains("WantedBy=default.target\n"));
  // The script names daemon, but a user's own systemd cannot switch to another account, so the
  // name is left out.
  EXPECT_FALSE(text.contains("User="));
  EXPECT_EQ(systemctl(),
            (QStringList{"--user daemon-reload", "--user enable -- tutor-sync.service"}));
}

TEST_F(SystemUnits, TasksAreTimersOrUnitsWantedAtStartAndLogon) {
  struct Case {
    const char* fields;  // fields 3 to 9 of the line
    const char* file;    // below etc/systemd
    const char* holds;
  };
  // Field 9 (interactive \\| logged on) is left empty.
  const Case cases[] = {
      {" | | TRUE | the Friday and Monday | 9:30 PM | | ", "system/%1.timer",
       "OnCalendar=Mon *-*-* 21:30:00\n"},
      {" | | TRUE | Every FRIDAY here | 7:05 AM | TRUE | ", "system/%1.timer",
       "OnCalendar=Fri *-*-* 07:05:00\n"},
      {" | | TRUE | every day | no time | | ", "system/%1.timer", "OnCalendar=*-*-* 00:00:00\n"},
      {" | | true | friday | 7:05 AM | | ", "system/%1.timer", "OnCalendar=*-*-* 00:00:00\n"},
      {"TRUE | TRUE | | | | | ", "system/%1.service", "WantedBy=multi-user.target\n"},
      {" | TRUE | | | | | ", "user/%1.service", "WantedBy=default.target\n"},
  };
  // The space becomes \x20, so the name is valid for a unit and can still be turned back.
  const QString base = setup::TaskUnitBase("Nightly check");
  EXPECT_EQ(base, "marlowick-task-Nightly\\x20check");
  for (const Case& c : cases) {
    // Only %1 is replaced here; the percent sign in 50% has no digit after it and stays.
    const auto r = run(QStringLiteral("Schedule Task | Nightly check | | %1 | $TARGETDIR$\\syncd | "
                                      "$TARGETDIR$ | --all 50% | daemon | secret\n")
                           .arg(QLatin1String(c.fields)));
    const QString file = root_ + "/etc/systemd/" + QString(c.file).arg(base);
    const QString text = QString::fromUtf8(readFile(file));
    EXPECT_TRUE(text.contains(QLatin1String(c.holds))) << c.fields << "\n" << text.toStdString();
    // The task replaced the one before: no other unit of that name is left.
    QStringList units;
    for (const char* folder : {"/etc/systemd/system", "/etc/systemd/user"})
      units << QDir(root_ + folder).entryList(QDir::Files);
    // A timer needs a service to start, so it makes two files; a task wanted at start or logon is
    // the service alone. Both folders are counted together, so a unit left behind in the other one
    // would show.
    EXPECT_EQ(units.size(), QString(c.file).endsWith(".timer") ? 2 : 1)
        << units.join(' ').toStdString();
    // systemd pairs a timer with the service of the same base name, so both are expected in one
    // folder.
    const QString service =
        QString::fromUtf8(readFile(QFileInfo(file).absolutePath() + '/' + base + ".service"));
    EXPECT_TRUE(service.contains("ExecStart=\"" + root_ + "/Suite/syncd\" \"--all\" \"50%%\""))
        << service.toStdString();
    EXPECT_FALSE(service.contains("secret"));
    // Works because c is a reference into the array. systemd-analyze wants the program of
    // ExecStart to exist and be executable, so one is put there before the check.
    if (&c == &cases[0]) {
      writeFile(root_ + "/Suite/syncd", "#!/bin/sh\n");
      QFile::setPermissions(root_ + "/Suite/syncd", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
      verifyUnit(file);
    }
  }
  // An administrator's logon task is for every user, hence --global. The log holds the calls of
  // all cases, so one look after the loop is enough.
  EXPECT_TRUE(systemctl().contains("--global enable -- " + base + ".service"));
  EXPECT_TRUE(systemctl().contains("enable -- " + base + ".timer"));

  // Deleting by the task's name has to take both the timer and its service.
  run("Delete Scheduled Task | Nightly check |\n");
  EXPECT_TRUE(QDir(root_ + "/etc/systemd/system").entryList(QDir::Files).isEmpty());
  EXPECT_TRUE(QDir(root_ + "/etc/systemd/user").entryList(QDir::Files).isEmpty());
}

TEST_F(SystemUnits, ATaskTheInstallMadeGoesWithItsRemovalAndCronStandsInForSystemd) {
  const auto first = run(
      "Schedule Task | Backup | | | | TRUE | monday | 1:00 AM | | | $TARGETDIR$\\syncd | | | |\n");
  EXPECT_EQ(first->end, setup::script::ScriptEnd::Finished)
      << first->errors.join('\n').toStdString();
  // The timer and its service.
  EXPECT_EQ(QDir(root_ + "/etc/systemd/system").entryList(QDir::Files).size(), 2)
      << logText().toStdString();
  run(kRemove);
  EXPECT_TRUE(QDir(root_ + "/etc/systemd/system").entryList(QDir::Files).isEmpty());

  set("MARLOWICK_SETUP_SYSTEMD", "absent");
  // The arguments hold an apostrophe and a percent sign, the two characters that need care in a
  // cron line.
  run("Schedule Task | Backup | | | | TRUE | monday | 1:00 AM | | | $TARGETDIR$\\syncd | | it's 5% "
      "| |\n");
  const QStringList cron = QDir(root_ + "/etc/cron.d").entryList(QDir::Files);
  ASSERT_EQ(cron.size(), 1);
  // Minute 0, hour 1, any day, any month, weekday 1 for Monday, then root, as the script names no
  // account. The apostrophe closes the quotes, stands escaped and opens them again; cron takes a
  // bare % for a line break, so it is written \%.
  EXPECT_EQ(readFile(root_ + "/etc/cron.d/" + cron[0]).split('\n').value(1),
            "0 1 * * 1 root '" + (root_ + "/Suite/syncd").toUtf8() + "' 'it'\\''s' '5\\%'");
  // A logon task of one's own has no cron form here, so without systemd it is an error.
  const auto own =
      run("Schedule Task | Backup | | | TRUE | | | | | | $TARGETDIR$\\syncd | | | |\n", false);
  EXPECT_TRUE(own->var("LASTERROR").contains("no systemd")) << own->var("LASTERROR").toStdString();
  run(kRemove);
  EXPECT_TRUE(QDir(root_ + "/etc/cron.d").entryList(QDir::Files).isEmpty());
}

TEST_F(SystemUnits, OdbcDriversAndDataSourcesAreUnixOdbcEntries) {
  // The fourth field of Create ODBC DSN picks the file: TRUE writes the system's odbc.ini, FALSE
  // the user's own.
  const auto installed = run(
      "Set Variable | SERVER | db.school.example\n"
      "@header 11\n"
      "Install ODBC Driver | Corvel Driver | | | $TARGETDIR$\\odbc | | "
      "Description=Corvel$NEWLINE$FileUsage=1\n"
      "Create ODBC DSN | Classes | Corvel Driver | TRUE | Server=[SERVER]$NEWLINE$Port=[NOSUCH]\n"
      "Create ODBC DSN | Mine | Corvel Driver | FALSE | Database=marks\n"
      "Apply Changes | progress | SUCCESS | TRUE | FALSE\n");
  ASSERT_EQ(installed->var("SUCCESS"), "COMPLETE") << installed->var("LASTERROR").toStdString();
  const QString drivers = QString::fromUtf8(readFile(root_ + "/odbc/odbcinst.ini"));
  EXPECT_TRUE(drivers.contains("[Corvel Driver]")) << drivers.toStdString();
  EXPECT_TRUE(drivers.contains("UsageCount=1"));
  EXPECT_TRUE(drivers.contains("Description=Corvel"));
  EXPECT_TRUE(drivers.contains("Driver=" + root_ + "/Suite/odbc/syncd"));
  const QString system = QString::fromUtf8(readFile(root_ + "/odbc/odbc.ini"));
  EXPECT_TRUE(system.contains("[Classes]"));
  // A data source names its driver by section; the path to the library stands only in
  // odbcinst.ini.
  EXPECT_TRUE(system.contains("Driver=Corvel Driver"));
  // [SERVER] is replaced by the script's variable, while [NOSUCH] matches none and stays as
  // written.
  EXPECT_TRUE(system.contains("Server=db.school.example")) << system.toStdString();
  EXPECT_TRUE(system.contains("Port=[NOSUCH]"));
  EXPECT_TRUE(readFile(root_ + "/home/.odbc.ini").contains("Database=marks"));

  // A second setup of the driver counts; each removal takes its own back.
  QString why;
  // Made by a direct call, outside any script run, so kRemove does not undo it and the test takes
  // it back itself below.
  ASSERT_TRUE(setup::RegisterOdbcDriver(root_ + "/odbc/odbcinst.ini", "Corvel Driver", {}, {},
                                        "/opt/other/driver.so", {}, why));
  EXPECT_TRUE(readFile(root_ + "/odbc/odbcinst.ini").contains("UsageCount=2"));
  run(kRemove);
  // The count goes from 2 to 1, so the driver's section has to stay for the other setup.
  EXPECT_TRUE(readFile(root_ + "/odbc/odbcinst.ini").contains("UsageCount=1"));
  EXPECT_FALSE(readFile(root_ + "/odbc/odbc.ini").contains("[Classes]"));
  EXPECT_FALSE(readFile(root_ + "/home/.odbc.ini").contains("[Mine]"));
  // Now the count reaches zero and the section goes; with nothing left in it, the file goes too.
  ASSERT_TRUE(setup::UnregisterOdbcDriver(root_ + "/odbc/odbcinst.ini", "Corvel Driver", why));
  EXPECT_FALSE(QFileInfo::exists(root_ + "/odbc/odbcinst.ini")) << "the file it made goes";

  // Not an administrator: no driver and no system data source; its own is made.
  const auto own =
      run("@header 11\n"
          "Install ODBC Driver | Corvel Driver | | | $TARGETDIR$\\odbc | | Description=Corvel\n"
          "Create ODBC DSN | Classes | Corvel Driver | TRUE | Server=x\n"
          "Create ODBC DSN | Bad]Name | Corvel Driver | FALSE | Server=x\n"
          "Apply Changes | progress | SUCCESS | TRUE | FALSE\n",
          false);
  // Entries that are refused are passed over and noted in the log, and the run still completes.
  // Bad]Name is among them, as its bracket would close the section heading early.
  EXPECT_EQ(own->var("SUCCESS"), "COMPLETE");
  EXPECT_FALSE(readFile(root_ + "/odbc/odbcinst.ini").contains("Corvel"));
  EXPECT_FALSE(readFile(root_ + "/odbc/odbc.ini").contains("[Classes]"));
  EXPECT_FALSE(readFile(root_ + "/home/.odbc.ini").contains("Bad"));
  EXPECT_TRUE(logText().contains("not an administrator's"));
}

// A run that fails half-way takes back the units, task and data source it
// had made, with the rest of its changes.
TEST_F(SystemUnits, AFailedRunTakesBackWhatItMade) {
  QDir().mkpath(root_ + "/Suite/broken.ini");  // a folder where the INI file would go
  // The INI edit that fails comes after the task, the service and the data source, so there is
  // something of each to take back.
  const auto r = run(
      "Set Variable | NATIVE_ERROR | ABORT\n"
      "Schedule Task | Backup | | TRUE | | | | | | | $TARGETDIR$\\syncd | | | |\n"
      "@header 11\n"
      "Install Service | | $TARGETDIR$ | | corvel-sync | Corvel Sync | | 0 | | | | 0 | 1 | | |\n"
      "Create ODBC DSN | Mine | Corvel Driver | FALSE | Database=marks\n"
      "Edit INI File | $TARGETDIR$ | broken.ini | 0 | Paths | Data | x\n"
      "Set Variable | AFTER | ran\n");
  // An empty value shows that the script stopped before its last line.
  EXPECT_EQ(r->var("AFTER"), "");
  // Proves that the unit had been written; without this the empty folder below would also fit a
  // run that never got that far.
  EXPECT_TRUE(logText().contains("corvel-sync.service written"));
  EXPECT_TRUE(QDir(root_ + "/etc/systemd/system").entryList(QDir::Files).isEmpty());
  EXPECT_FALSE(readFile(root_ + "/home/.odbc.ini").contains("[Mine]"));
  EXPECT_TRUE(systemctl().contains("disable --now -- corvel-sync.service"));
}

// A service that does not start is a failed step: passed over when the
// script says so, else the run stops and takes the service back.
TEST_F(SystemUnits, AServiceThatDoesNotStartIsAFailedStep) {
  // Fails for start alone, so installing and removing still work. It notes no calls, so the checks
  // read the setup's log instead.
  writeFile(
      root_ + "/tools/systemctl",
      "#!/bin/sh\n[ \"$1\" = start ] && echo 'Job failed: see the journal' && exit 1\nexit 0\n");
  const QString lines =
      "@header 11\n"
      "Install Service | | $TARGETDIR$ | | corvel-sync | Corvel Sync | | 0 | | | | 0 | 1 | | |\n"
      "Control Service | corvel-sync | | 0 | | TRUE\n"
      "Set Variable | AFTER | ran\n";
  const auto ignored = run("Set Variable | NATIVE_ERROR | IGNORE\n" + lines);
  EXPECT_EQ(ignored->var("AFTER"), "ran");
  // The log line gives the command, its exit code in brackets and what the tool printed.
  EXPECT_TRUE(logText().contains("systemctl start -- corvel-sync.service failed (1): Job failed"))
      << logText().toStdString();
  // Clears away the first run's service, so the missing file at the end speaks for the second run.
  run(kRemove);
  const auto stopped = run("Set Variable | NATIVE_ERROR | ABORT\n" + lines);
  EXPECT_EQ(stopped->var("AFTER"), "");
  EXPECT_FALSE(QFileInfo::exists(root_ + "/etc/systemd/system/corvel-sync.service"));
}

// The system's tools run with an argument list: their exit code and output
// come back, the input reaches them, and one that takes too long is ended.
TEST_F(SystemUnits, AToolGivesItsCodeAndOutputOrIsEndedAfterItsTime) {
  // Reads one line of input and writes to both streams, so the answer shows the input, the
  // argument and the order of the output.
  writeFile(root_ + "/tools/answer",
            "#!/bin/sh\nread line\necho \"got $line and $1\"\necho warned >&2\nexit 4\n");
  // With exec the shell becomes the sleep, so ending the process leaves no child running.
  writeFile(root_ + "/tools/stuck", "#!/bin/sh\nexec sleep 30\n");
  for (const char* tool : {"answer", "stuck"})
    QFile::setPermissions(root_ + "/tools/" + tool,
                          QFile::permissions(root_ + "/tools/" + tool) | QFileDevice::ExeOwner);
  for (int i = 0; i < 5; ++i) {
    const setup::ToolResult answered = setup::RunTool("answer", {"x y"}, "hello\n");
    EXPECT_EQ(answered.exitCode, 4);
    // x y arrives as one argument, the error stream follows the normal output, and the last line
    // break is dropped.
    EXPECT_EQ(answered.output, "got hello and x y\nwarned");
  }
  const auto clock = std::chrono::steady_clock::now();
  const setup::ToolResult stuck = setup::RunTool("stuck", {}, {}, 300);
  EXPECT_EQ(stuck.exitCode, -1);
  // The limit is 300 milliseconds, which in whole seconds reads as 0.
  EXPECT_EQ(stuck.output, "stuck was ended after 0 s");
  // Far below the tool's 30 seconds, so it was really ended and not waited for.
  EXPECT_LT(std::chrono::steady_clock::now() - clock, std::chrono::seconds(10));
  EXPECT_EQ(setup::RunTool("absent", {}).output, "absent is not installed");
}

TEST(ServiceUnits, CommandLinesAndNamesKeepToOneSetting) {
  // Dollar and percent signs are doubled because systemd would expand them; a line break becomes a
  // space, as it would otherwise end the setting.
  EXPECT_EQ(
      setup::ExecLine("/opt/a b/run", {"say \"hi\"", "$HOME", "50%", "back\\slash", "two\nlines"}),
      "\"/opt/a b/run\" \"say \\\"hi\\\"\" \"$$HOME\" \"50%%\" \"back\\\\slash\" \"two lines\"");
  // A leading dash would read as an option, and a slash would lead out of the unit folder.
  const std::pair<const char*, bool> names[] = {{"corvel-sync", true}, {"a.b@c:d_e", true},
                                                {"-start", false},     {"two words", false},
                                                {"../up", false},      {"", false}};
  for (const auto& [name, good] : names) EXPECT_EQ(setup::IsUnitName(name), good) << name;
  // A slash becomes a dash, so a real dash has to be written \x2d to stay apart from it. A leading
  // dot becomes \x2e and the space \x20.
  EXPECT_EQ(setup::EscapeUnitName(".a/b c-d"), "\\x2ea-b\\x20c\\x2dd");
}

TEST(ServiceDependencies, GroupsAreMarkedAndLeftOut) {
  QStringList groups;
  // $null$, in either case, turns into ~, and [~] splits the text into A~, +G and B~. The part
  // with the plus goes to groups without its sign.
  EXPECT_EQ(setup::ServiceDependencies("A$null$[~]+G[~]B$NULL$", &groups),
            (QStringList{"A~", "B~"}));
  EXPECT_EQ(groups, QStringList{"G"});
  // Emptied so that the next check sees the groups of its own call alone.
  groups.clear();
  EXPECT_TRUE(setup::ServiceDependencies("+G1[~]+G2", &groups).isEmpty());
  EXPECT_EQ(groups, (QStringList{"G1", "G2"}));
}

}  // namespace system_units_test
