// The questions about the machine's processes, services and computers, the
// tray commands with and without a system tray, and the 64-bit mode.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "setup/core/native_paths.h"
#include "setup/tests/script_kit.h"

namespace machine_commands_test {

using setup::testkit::readFile;
using setup::testkit::runScript;

TEST(MachineCommands, ProcessesAreFoundByTheirProgramsFileName) {
  // The link /proc/self/exe leads to the test program itself, a process that surely runs while the
  // test does.
  const QString self = QFileInfo(QFileInfo("/proc/self/exe").symLinkTarget()).fileName();
  ASSERT_FALSE(self.isEmpty());
  // A bare file name matches in either case and with or without ".exe"; a name with a folder in
  // front does not, though its last part is the running program's.
  const std::pair<QString, bool> cases[] = {{self, true},
                                            {self.toUpper(), true},
                                            {self + ".exe", true},
                                            {"C:\\Programs\\" + self, false},
                                            {"/proc/self/" + self, false},
                                            {"no-such-program-here", false},
                                            {"", false}};
  for (const auto& [name, running] : cases)
    EXPECT_EQ(setup::script::IsProcessRunning(name), running) << name.toStdString();

  // A "\|" does not part fields: in "far-away\|1" it sets a time-out behind the computer's name.
  // COMPUTERNAME is filled first so that the next line can ask for this machine in its "\\name"
  // form. The tray lines at the end run without a tray, and the script must still finish.
  const auto r = runScript(QStringLiteral(R"(Set Variable | ME | %1
Check Process | $ME$ | FOUND
Check Process | no-such-program-here | MISSING
Check Service | Spooler | | SPOOLER
Check Computer | | HERE
Check Computer | localhost | LOCAL
Get System Settings | COMPUTERNAME | 61
Check Computer | \\$COMPUTERNAME$ | NAMED
Check Computer | far-away\|1 | FAR
MessageBalloon | Title | Text | 0 | 5
System Tray | TRUE | true | TRUE | FALSE
)")
                               .arg(self),
                           {"/s"});
  EXPECT_EQ(r->end, setup::script::ScriptEnd::Finished);
  const std::pair<const char*, const char*> expected[] = {{"FOUND", "TRUE"},
                                                          {"MISSING", "FALSE"},
                                                          {"SPOOLER", "NOTINSTALLED"},
                                                          {"HERE", "TRUE"},
                                                          {"LOCAL", "TRUE"},
                                                          {"NAMED", "TRUE"},
                                                          {"FAR", "FALSE"}};
  for (const auto& [name, value] : expected) EXPECT_EQ(r->var(name), value) << name;
  // A time-out that is no number ends the script as a run-time error.
  EXPECT_EQ(runScript("Check Computer | far-away\\|soon | FAR\n", {"/s"})->end,
            setup::script::ScriptEnd::RuntimeError);
}

// A tray that notes what it was asked.
struct NotedTray : setup::TrayHost {
  // One text for each request in the order it came; the tests compare the whole list, so an extra,
  // missing or early call fails.
  QStringList calls;
  bool shown = false;
  bool inTray = false;
  void showIcon(const QString& hint) override {
    calls << "icon " + hint;
    shown = true;
  }
  void hideIcon() override {
    calls << "no icon";
    shown = false;
  }
  // The answer follows showIcon() and hideIcon(); a test may also preset shown to stand for an
  // icon that is already there.
  bool iconShown() const override { return shown; }
  void showBalloon(const QString& title, const QString& text, Balloon icon, int ms) override {
    calls << QStringLiteral("balloon %1 - %2 %3 %4 ms").arg(title, text).arg(int(icon)).arg(ms);
  }
  void hidePage() override {
    calls << "page hidden";
    inTray = true;
  }
  void restorePage() override {
    calls << "page back";
    inTray = false;
  }
  bool pageInTray() const override { return inTray; }
};

TEST(TrayCommands, TheTrayShowsTheIconTheBalloonAndTakesThePage) {
  struct Case {
    const char* line;
    QStringList calls;
  };
  // The balloon's time is given in seconds and held between 10 and 30: 5 gives 10000 ms, 12 stays
  // 12000 and 60 gives 30000. The four fields of System Tray are, in turn, hide the page, show the
  // icon, bring the page back and remove the icon. Hiding the page puts up the icon first, and
  // removing the icon also brings the page back.
  const Case cases[] = {
      {"MessageBalloon | Almost | $TITLE$ is nearly there | 1 | 5",
       {"icon Corvel", "balloon Almost - Corvel is nearly there 1 10000 ms"}},
      {"MessageBalloon | Stop | It failed | 2 | 60",
       {"icon Corvel", "balloon Stop - It failed 2 30000 ms"}},
      {"MessageBalloon | Note | Plain | 0 | 12",
       {"icon Corvel", "balloon Note - Plain 0 12000 ms"}},
      {"System Tray | TRUE | FALSE | FALSE | FALSE", {"icon Corvel", "page hidden"}},
      // Hidden and brought back at once.
      {"System Tray | TRUE | FALSE | TRUE | FALSE", {"icon Corvel", "page hidden", "page back"}},
      {"System Tray | FALSE | TRUE | FALSE | FALSE", {"icon Corvel"}},
      {"System Tray | FALSE | FALSE | FALSE | TRUE", {"no icon", "page back"}},
      // Only "TRUE" as written acts.
      {"System Tray | true | True | FALSE | FALSE", {}},
  };
  for (const Case& c : cases) {
    // A fresh tray for each case, with no icon shown. It is declared before r and so outlives the
    // run, which gets just its address.
    NotedTray tray;
    const auto r = setup::testkit::runPayload(
        setuppayload::compileSource(QStringLiteral("@title Corvel\n%1\n").arg(c.line), "test.kss"),
        {}, {}, {}, [&tray](setup::SetupState& state) { state.tray = &tray; });
    EXPECT_EQ(r->end, setup::script::ScriptEnd::Finished) << c.line;
    EXPECT_EQ(tray.calls, c.calls) << c.line << ": " << tray.calls.join(", ").toStdString();
    // The balloon's pause is over and the progress mode is back.
    EXPECT_NE(r->var("PROGRESSMODE"), "PAUSE") << c.line;
  }
  // A silent run shows nothing, yet still hides the page into the tray it has.
  NotedTray tray;
  // With the icon already there and the run silent, the first line notes no balloon and the second
  // no icon, so the hidden page is the one call.
  tray.shown = true;
  setup::testkit::runPayload(
      setuppayload::compileSource("@title Corvel\nMessageBalloon | A | B | 0 | 10\n"
                                  "System Tray | TRUE | TRUE | FALSE | FALSE\n",
                                  "test.kss"),
      {"/s"}, {}, {}, [&tray](setup::SetupState& state) { state.tray = &tray; });
  EXPECT_EQ(tray.calls, QStringList{"page hidden"});
}

TEST(TrayCommands, WithoutATrayTheLogSaysWhatWasNotShown) {
  QTemporaryDir dir;
  const QString file = dir.filePath("setup.log");
  // This run is not silent and has no tray. Its 5 seconds appear in the log as 10 s, so the lower
  // limit holds there too.
  runScript(
      "MessageBalloon | Almost | nearly there | 0 | 5\nSystem Tray | TRUE | FALSE | FALSE | TRUE\n",
      {"/l=" + setup::windowsForm(file)});
  const QByteArray bytes = readFile(file);
  // The log is UTF-16, two bytes to a unit, so half the byte count is the length.
  const QString log =
      QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
  EXPECT_TRUE(
      log.contains("MessageBalloon: the desktop has no system tray; not shown for 10 s: "
                   "Almost - nearly there"))
      << log.toStdString();
  EXPECT_TRUE(
      log.contains("System Tray: the desktop has no system tray; the page stays as it is "
                   "(not done: hide the page into the tray)"));
  EXPECT_TRUE(log.contains("(not done: remove the tray icon)"));
  // A field that asked for something gets its own note. The second field was FALSE, so the icon
  // has none, though with a tray, hiding the page would have put it up.
  EXPECT_FALSE(log.contains("(not done: show the tray icon)"));
}

TEST(MachineCommands, TheModeOfTheRunByItsThreeChoices) {
  QTemporaryDir dir;
  // The first and third choice together give x64, the first alone stays Win32 and the second gives
  // ia64; a single field may also name the mode itself. With none chosen it is Win32.
  const std::pair<const char*, const char*> cases[] = {{"TRUE | FALSE | TRUE", "x64"},
                                                       {"FALSE | TRUE | FALSE", "ia64"},
                                                       {"TRUE | FALSE | FALSE", "Win32"},
                                                       {"x64", "x64"},
                                                       {"FALSE | FALSE | FALSE", "Win32"}};
  for (const auto& [fields, mode] : cases) {
    const QString file = setup::windowsForm(dir.filePath("sel.dat"));
    runScript(
        QStringLiteral("Set 64 Bit Mode | %1\nSave Feature Selections | %2\n").arg(fields, file),
        {"/s"});
    // The saved selections carry the mode on the line after ZORB64WOW, and the test reads it
    // there.
    EXPECT_TRUE(readFile(dir.filePath("sel.dat")).contains("ZORB64WOW\r\n" + QByteArray(mode)))
        << fields << " " << readFile(dir.filePath("sel.dat")).data();
  }
}

// The shell's program stands in for the setup program: its image followed by
// the prepared file still runs as the shell.
TEST(LightMode, RunsUnderThePreparedFilesNameAndPutsItBack) {
  QTemporaryDir dir;
  // /bin/sh is often a link; the canonical path leads to the program file itself.
  const QString shell = QFileInfo("/bin/sh").canonicalFilePath();
  ASSERT_FALSE(shell.isEmpty());
  // The folder light has no kel.lib and own has one, which makes the two cases below.
  setup::testkit::writeFile(dir.filePath("media/kel.lib"), "the archive library");
  setup::testkit::writeFile(dir.filePath("light/prepared"), "the prepared script");
  setup::testkit::writeFile(dir.filePath("own/prepared"), "another script");
  setup::testkit::writeFile(dir.filePath("own/kel.lib"), "its own library");
  // exeFile and exeFolder make the shell and media/ pass for the setup program and its folder. The
  // shell gets -c "exit 7", so a CODE of 7 shows both that it started and that its exit code came
  // back.
  auto run = [&](const QString& file) {
    const QString source =
        QStringLiteral("Run Light Mode Setup | %1 | CODE | -c \"exit 7\" | TRUE\n")
            .arg(setup::windowsForm(file));
    return setup::testkit::runPayload(setuppayload::compileSource(source, "test.kss"), {"/s"}, {},
                                      {}, [&](setup::SetupState& s) {
                                        s.exeFile = setup::windowsForm(shell);
                                        s.exeFolder = setup::windowsForm(dir.filePath("media/"));
                                      });
  };
  EXPECT_EQ(run(dir.filePath("light/prepared"))->var("CODE"), "7");
  EXPECT_EQ(readFile(dir.filePath("light/prepared")), "the prepared script");
  // Neither a kel.lib nor a leftover of the swapped file may stay behind.
  EXPECT_EQ(QDir(dir.filePath("light")).entryList(QDir::Files), QStringList{"prepared"});

  // A folder with an archive library of its own keeps it.
  EXPECT_EQ(run(dir.filePath("own/prepared"))->var("CODE"), "7");
  EXPECT_EQ(readFile(dir.filePath("own/kel.lib")), "its own library");
  EXPECT_EQ(readFile(dir.filePath("own/prepared")), "another script");

  // A missing file gives -1, not the shell's 7, and no file is left under its name.
  EXPECT_EQ(run(dir.filePath("light/missing"))->var("CODE"), "-1");
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("light/missing")));
}

}  // namespace machine_commands_test
