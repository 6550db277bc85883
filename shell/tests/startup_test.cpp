#include "shell/frame/startup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/base/paths.h"
#include "shell/frame/errorlog.h"
#include "shell/frame/state.h"
#include "shell/tests/support.h"

namespace {

using shell::testing::ProgramEnded;

// A library of the test stand-ins' folders: the enrolment library's or another.
std::string standin(const char* name) {
  // Compared as text, since two char pointers would compare by address. A name with no file behind
  // it still gives a path, which the tests use to make a load fail.
  const char* dir = std::getenv(std::string_view(name) == "classledger.dll" ? "LEDGER_STANDIN_DIR"
                                                                            : "SHELL_STANDIN_DIR");
  return std::string(dir ? dir : ".") + "/" + name;
}

class StartupTest : public shell::testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    shell::state().variant.enrolmentLibrary = standin("classledger.dll");
    shell::state().ProgramTitle = "Sigma";
    ::setenv("MARLOWICK_DRIVE_A", native("a").c_str(), 1);
    // Puts a file into the folder that serves as drive A, where the log of a failed load is looked
    // for.
    shell::testing::writeFile(native("a/.keep"), "");
  }
  // The environment belongs to the whole process: a student left set would still be signed in for
  // the next test.
  void TearDown() override {
    ::unsetenv("LEDGER_STANDIN_STUDENT");
    ::unsetenv("MARLOWICK_DRIVE_A");
    ShellTest::TearDown();
  }
};

TEST(LaunchToken, Table) {
  struct Case {
    const char* line;
    bool holds;
  };
  const Case cases[] = {
      {"DADOR", true},     {"/x/sigmachart DADOR", true},
      {"xxDADORyy", true},  // a plain substring test
      {"XHGWS|PXP", true},  // the short-test token alone also passes
      {"dador", false},    {"DADO R", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(shell::holdsLaunchToken(c.line), c.holds) << c.line;
  // The two checks are not symmetric: the short-test token passes both, the plain launch token
  // only the first.
  EXPECT_TRUE(shell::holdsShortTestToken("DADOR XHGWS|PXP"));
  EXPECT_FALSE(shell::holdsShortTestToken("DADOR"));
}

TEST_F(StartupTest, GateAcceptsASignedInStudentWithTheToken) {
  ::setenv("LEDGER_STANDIN_STUDENT", "Ann Lee|S123|C:\\DATA\\|2", 1);
  const shell::StudentDetails student = shell::RunLaunchGate("DADOR");
  EXPECT_TRUE(student.libraryFound);
  EXPECT_EQ(student.result, 1);
  // The name takes indexes 0 to 6 and the NUL index 7, so index 8 is the first character that the
  // library left alone.
  EXPECT_EQ(student.nameText(), "Ann Lee");
  EXPECT_STREQ(student.code, "S123");
  EXPECT_STREQ(student.dataPath, "C:\\DATA\\");
  EXPECT_EQ(student.series, 2);
  // The blanks behind the terminating NUL stay.
  EXPECT_EQ(student.name[8], ' ');
  EXPECT_TRUE(shown().empty());
}

TEST_F(StartupTest, GateRefusals) {
  struct Case {
    const char* student;  // nullptr: nobody signed in
    const char* line;
  };
  // No token, a token in the wrong case, and a good token with nobody signed in: each alone is
  // enough to refuse, with the same message.
  const Case cases[] = {{"Ann|S1|C:\\|0", ""}, {"Ann|S1|C:\\|0", "dador"}, {nullptr, "DADOR"}};
  for (const Case& c : cases) {
    // Drops the boxes of the round before, so that exactly one can be expected below.
    clearShown();
    if (c.student)
      ::setenv("LEDGER_STANDIN_STUDENT", c.student, 1);
    else
      ::unsetenv("LEDGER_STANDIN_STUDENT");
    EXPECT_THROW(shell::RunLaunchGate(c.line), ProgramEnded) << c.line;
    const auto boxes = shown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              "Please run the Marlowick module from the conceptual model.  The application will be "
              "terminated.");
    EXPECT_EQ(boxes[0].title, "Marlowick");
  }
}

TEST_F(StartupTest, GateRefusesWithoutTheEnrolmentLibrary) {
  // Student and token are both in order here, so the refusal can only come from the missing
  // library.
  shell::state().variant.enrolmentLibrary = standin("nosuchledger.dll");
  ::setenv("LEDGER_STANDIN_STUDENT", "Ann|S1|C:\\|0", 1);
  EXPECT_THROW(shell::RunLaunchGate("DADOR"), ProgramEnded);
  ASSERT_EQ(shown().size(), 1u);
}

TEST_F(StartupTest, ProgramFolderEndsInOneBackslash) {
  shell::SetProgramFolder("C:\\");
  EXPECT_EQ(shell::state().ProgramFolder, "C:\\");
  shell::SetProgramFolder("C:\\MARLOWICK");
  EXPECT_EQ(shell::state().ProgramFolder, "C:\\MARLOWICK\\");
  // Without an argument the program's own folder is taken.
  shell::SetProgramFolder();
  EXPECT_EQ(shell::state().ProgramFolder, platform::paths::programFolderWindows());
}

TEST_F(StartupTest, VersionTextsFromTheVersionLibrary) {
  shell::LoadVersionTexts();
  const shell::ShellState& s = shell::state();
  EXPECT_EQ(s.VersionText, "1.00");
  EXPECT_EQ(s.CopyrightYear, "1997-2026");
  EXPECT_EQ(s.LoadingResource, 0);
  EXPECT_TRUE(shown().empty());
}

TEST_F(StartupTest, MissingVersionLibraryIsLoggedAndNamed) {
  shell::testing::writeFile(native("program/DADOR"), "");
  shell::state().ProgramFolder = windowsFolder() + "program\\";
  shell::state().variant.versionLibrary = standin("nosuchver.dll");
  shell::LoadVersionTexts();
  const shell::ShellState& s = shell::state();
  EXPECT_EQ(s.VersionText, "");
  // The year's buffer starts as 15 blanks and keeps them when no library fills it, while the
  // version stays empty.
  EXPECT_EQ(s.CopyrightYear, std::string(15, ' '));
  EXPECT_EQ(s.LoadingResource, 0);
  const auto boxes = shown();
  ASSERT_EQ(boxes.size(), 1u);
  // The message and the log name the usual library, not the file set above.
  EXPECT_EQ(boxes[0].text, "Zephver3.dll not found");
  EXPECT_EQ(boxes[0].title, "Sigma");
  const std::string log = shell::testing::readFile(native("a/DADOR.TXT"));
  EXPECT_NE(log.find("Sigma Opening zephver3.dll at "), std::string::npos) << log;
  EXPECT_NE(log.find("Sigma  >> zephver3.dll notfound at "), std::string::npos) << log;
}

TEST_F(StartupTest, YearWithoutNulKeepsItsFifteenCharacters) {
  // This library fills all 15 characters and writes no NUL, so the reader must stop at the
  // buffer's length.
  shell::state().variant.versionLibrary = standin("zephnonul.dll");
  shell::LoadVersionTexts();
  EXPECT_EQ(shell::state().VersionText, "2.50");
  EXPECT_EQ(shell::state().CopyrightYear, "1997-2026 abcde");
  EXPECT_TRUE(shown().empty());
}

TEST_F(StartupTest, ErrorSectionByResource) {
  shell::ShellState& s = shell::state();
  s.LoadingResource = -1;
  s.ResourceName = "Zephver3.dll";
  // While a resource is loading, a missing version library lets the program go on; a missing
  // enrolment library ends it.
  EXPECT_TRUE(shell::StartupErrorSection());
  s.ResourceName = "CLASSLEDGER.DLL";
  EXPECT_THROW(shell::StartupErrorSection(), ProgramEnded);
  // Once the load is over, a failure shows the closing message and ends.
  s.LoadingResource = 0;
  s.ResourceName = "tutor.ss";
  clearShown();
  EXPECT_THROW(shell::StartupErrorSection(), ProgramEnded);
  ASSERT_EQ(shown().size(), 1u);
  EXPECT_EQ(shown()[0].text, "File not Found Error\rClosing Sigma");
}

TEST(Version, Format) {
  EXPECT_EQ(shell::formatVersion(1), "1.00");
  // Two decimals, rounded and not cut off.
  EXPECT_EQ(shell::formatVersion(2.456), "2.46");
  EXPECT_EQ(shell::formatVersion(0.5), "0.50");
}

}  // namespace
