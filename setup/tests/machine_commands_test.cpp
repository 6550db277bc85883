// The questions about the machine's processes, services and computers, the
// tray commands that this system cannot carry out, and the 64-bit mode.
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
  const QString self = QFileInfo(QFileInfo("/proc/self/exe").symLinkTarget()).fileName();
  ASSERT_FALSE(self.isEmpty());
  const std::pair<QString, bool> cases[] = {{self, true},
                                            {self.toUpper(), true},
                                            {self + ".exe", true},
                                            {"C:\\Programs\\" + self, false},
                                            {"/proc/self/" + self, false},
                                            {"no-such-program-here", false},
                                            {"", false}};
  for (const auto& [name, running] : cases)
    EXPECT_EQ(setup::script::IsProcessRunning(name), running) << name.toStdString();

  const auto r = runScript(QStringLiteral(R"(Set Variable | ME | %1
Check Process | $ME$ | FOUND
Check Process | no-such-program-here | MISSING
Check Service | Spooler | | SPOOLER
Check Computer | | HERE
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
                                                          {"HERE", "FALSE"},
                                                          {"FAR", "FALSE"}};
  for (const auto& [name, value] : expected) EXPECT_EQ(r->var(name), value) << name;
  // A time-out that is no number ends the script as a run-time error.
  EXPECT_EQ(runScript("Check Computer | far-away\\|soon | FAR\n", {"/s"})->end,
            setup::script::ScriptEnd::RuntimeError);
}

TEST(MachineCommands, TheModeOfTheRunByItsThreeChoices) {
  QTemporaryDir dir;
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
    EXPECT_TRUE(readFile(dir.filePath("sel.dat")).contains("ZORB64WOW\r\n" + QByteArray(mode)))
        << fields << " " << readFile(dir.filePath("sel.dat")).data();
  }
}

// The shell's program stands in for the setup program: its image followed by
// the prepared file still runs as the shell.
TEST(LightMode, RunsUnderThePreparedFilesNameAndPutsItBack) {
  QTemporaryDir dir;
  const QString shell = QFileInfo("/bin/sh").canonicalFilePath();
  ASSERT_FALSE(shell.isEmpty());
  setup::testkit::writeFile(dir.filePath("media/kel.lib"), "the archive library");
  setup::testkit::writeFile(dir.filePath("light/prepared"), "the prepared script");
  setup::testkit::writeFile(dir.filePath("own/prepared"), "another script");
  setup::testkit::writeFile(dir.filePath("own/kel.lib"), "its own library");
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
  EXPECT_EQ(QDir(dir.filePath("light")).entryList(QDir::Files), QStringList{"prepared"});

  // A folder with an archive library of its own keeps it.
  EXPECT_EQ(run(dir.filePath("own/prepared"))->var("CODE"), "7");
  EXPECT_EQ(readFile(dir.filePath("own/kel.lib")), "its own library");
  EXPECT_EQ(readFile(dir.filePath("own/prepared")), "another script");

  EXPECT_EQ(run(dir.filePath("light/missing"))->var("CODE"), "-1");
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("light/missing")));
}

}  // namespace machine_commands_test
