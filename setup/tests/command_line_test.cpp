// The setup program's switches, presets and raw command line.
#include "setup/core/command_line.h"

#include <gtest/gtest.h>

namespace command_line_test {

using setup::parseCommandLine;

// Feeds argument lists to the command-line parser and compares the switches, paths, presets and
// raw text it gives back. The parser takes a list that starts with the program, so this helper
// puts a stand-alone "setup" in front and the rows hold just what follows it.
setup::CommandLine parse(const QStringList& args) {
  return parseCommandLine(QStringList{"setup"} + args);
}

TEST(SetupCommandLine, SilentAndUpdateSwitches) {
  const struct {
    QStringList args;
    bool silent;
    bool update;
  } rows[] = {
      {{"/S"}, true, false},           {{"-QN"}, true, false},     {{"/silent"}, false, false},
      {{"x/s"}, false, false},         {{"/update"}, false, true}, {{"-UpdateSetup"}, false, true},
      {{"/s", "/update"}, true, true},
  };
  for (const auto& row : rows) {
    const setup::CommandLine c = parse(row.args);
    EXPECT_EQ(c.silent, row.silent) << row.args.join(' ').toStdString();
    EXPECT_EQ(c.update, row.update) << row.args.join(' ').toStdString();
  }
}

TEST(SetupCommandLine, PathSwitchesArePlainLowerCaseCuts) {
  EXPECT_EQ(parse({"-L=C:\\Logs\\Setup.log"}).logPath, "c:\\logs\\setup.log");
  // The switch is found inside an argument, and three characters are cut from the front: "a/l=b"
  // loses "a/l" and leaves "=b", while "-L=C:\..." loses "-L=".
  EXPECT_EQ(parse({"a/l=b"}).logPath, "=b");
  EXPECT_EQ(parse({"/l=first", "/l=second"}).logPath, "first");
  const setup::CommandLine c =
      parse({"/g=\\\\Srv\\Share\\x.msi", "/m=C:\\Dl\\Pack.EXE", "-p=D:\\Src"});
  EXPECT_EQ(c.policyPath, "\\\\srv\\share\\x.msi");
  EXPECT_EQ(c.sfxPath, "c:\\dl\\pack.exe");
  EXPECT_EQ(c.packageSource, "d:\\src");
}

// Presets come back as one flat list of name, value, name, value. The split is at the first "=",
// so "TargetDir=C:\A=B" keeps "C:\A=B" whole; "=x" gives an empty name, and "/x=1" and "-y=2" are
// left out.
TEST(SetupCommandLine, PresetsKeepOrderAndValueCase) {
  EXPECT_EQ(parse({"Name=Value", "=x", "/x=1", "-y=2", "TargetDir=C:\\A=B"}).variables,
            QStringList({"NAME", "Value", "", "x", "TARGETDIR", "C:\\A=B"}));
}

TEST(SetupCommandLine, RawLineDropsTheProgramPath) {
  EXPECT_EQ(setup::rawCommandLine("\"C:\\Program Files\\setup.exe\" /s"), "/s");
  EXPECT_EQ(setup::rawCommandLine("setup.exe /s NAME=1"), "/s NAME=1");
  EXPECT_EQ(setup::rawCommandLine("setup.exe"), "");
  // The raw line is built again from the arguments, with quotes around the whole of one that holds
  // a space.
  EXPECT_EQ(parse({"/s", "A=two words"}).raw, "/s \"A=two words\"");
}

}  // namespace command_line_test
