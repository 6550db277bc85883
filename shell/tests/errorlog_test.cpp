/*
 * Checks how the shell finds, writes and gives up its log, and how it reports run-time errors. The
 * first three tests compare returned strings: the log's path, the wording of a line and the text
 * for an error number. The others use the LogTest fixture, which fixes the clock, maps drives A
 * and C to test folders and fills in the shared shell state. They drop a marker file into the
 * program folder, let it decide LogEnabled and LogPath, and then compare the log file or the
 * message boxes shown. State set before a report, such as LoadingResource and ResourceName,
 * changes what that report does.
 */
#include "shell/frame/errorlog.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/base/clock.h"
#include "shell/frame/state.h"
#include "shell/tests/support.h"

namespace {

using shell::testing::ProgramEnded;
using shell::testing::readFile;
using shell::testing::writeFile;

// The single-digit hour, minute, second and month show the zero padding in 09:05:03 and
// 04-16-1998, and day 16 shows that the month comes first.
const platform::LocalDateTime kWhen{1998, 4, 16, 9, 5, 3};

TEST(LogPath, FromTheMarkerLine) {
  struct Case {
    const char* line;
    const char* path;
  };
  // A trailing > is dropped, and a backslash is added only where one is missing, so the first two
  // lines give the same path. A line without a drive gets A: in front and nothing more, so LOGS
  // becomes the drive-relative A:LOGS\DADOR.TXT. A blank line means the root of drive A.
  const Case cases[] = {
      {"C:\\LOGS>", "C:\\LOGS\\DADOR.TXT"},
      {"C:\\LOGS\\", "C:\\LOGS\\DADOR.TXT"},
      {"LOGS", "A:LOGS\\DADOR.TXT"},
      {"  D:\\work\\logs  ", "D:\\work\\logs\\DADOR.TXT"},
      {"", "A:\\DADOR.TXT"},
      {"   ", "A:\\DADOR.TXT"},
      {"\\shared\\logs", "A:\\shared\\logs\\DADOR.TXT"},
  };
  for (const Case& c : cases) EXPECT_EQ(shell::logPathFromMarkerLine(c.line), c.path) << c.line;
}

TEST(LogLine, Kinds) {
  EXPECT_EQ(shell::formatLogLine("Sigma", "O", "Rovozav.bmp", kWhen),
            "Sigma Opening Rovozav.bmp at 09:05:03 on 04-16-1998");
  // This kind brings its own leading blank, which is why two blanks follow the title. The empty
  // third argument adds no blank of its own before "at".
  EXPECT_EQ(shell::formatLogLine("Sigma", " >> Rovozav.bmp notfound", "", kWhen),
            "Sigma  >> Rovozav.bmp notfound at 09:05:03 on 04-16-1998");
  EXPECT_EQ(shell::formatLogLine("Sigma", "Start", "", kWhen),
            "Sigma Start at 09:05:03 on 04-16-1998");
  EXPECT_EQ(shell::formatLogLine("Sigma", "Start", "two", kWhen),
            "Sigma Start two at 09:05:03 on 04-16-1998");
  // The kind "O" is compared exactly.
  EXPECT_EQ(shell::formatLogLine("Sigma", "o", "x", kWhen), "Sigma o x at 09:05:03 on 04-16-1998");
}

TEST(ErrorText, Table) {
  struct Case {
    int number;
    const char* text;
  };
  // Number 71 has an empty text because it is put to the user as a retry question instead. Numbers
  // outside the table, such as 5 and 0, fall back to "Critical Error".
  const Case cases[] = {{28, "Out of Stack Space Error"},
                        {51, "Internal Error"},
                        {52, "Bad File Name or Number"},
                        {53, "File not Found Error"},
                        {55, "File already Open Error"},
                        {57, "Device I/O Error"},
                        {58, "File Already Exists Error"},
                        {61, "Disk Full Error"},
                        {62, "Input Past End of File Error"},
                        {64, "Bad File Name Error"},
                        {67, "Too Many Files Error"},
                        {68, "Device Unavailable Error"},
                        {70, "Permission denied Error"},
                        {71, ""},
                        {75, "Path/File Access Error"},
                        {76, "Path Not Found Error"},
                        {5, "Critical Error"},
                        {0, "Critical Error"}};
  for (const Case& c : cases) EXPECT_EQ(shell::errorTextFor(c.number), c.text) << c.number;
}

class LogTest : public shell::testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    clock_.setLocal(kWhen);
    ::setenv("MARLOWICK_DRIVE_A", native("a").c_str(), 1);
    ::setenv("MARLOWICK_DRIVE_C", native("c").c_str(), 1);
    // Writing an empty .keep file is a way to make the folder exist. The log does not create its
    // folder, so a missing one makes the write fail.
    writeFile(native("a/.keep"), "");
    writeFile(native("c/LOGS/.keep"), "");
    writeFile(native("program/.keep"), "");
    // ProgramTitle and applicationTitle differ, so a box title reveals which of the two a path
    // uses.
    shell::state().ProgramTitle = "Sigma";
    shell::state().ProgramFolder = windowsFolder() + "program\\";
    shell::state().applicationTitle = "sigmachart";
  }
  void TearDown() override {
    ::unsetenv("MARLOWICK_DRIVE_A");
    ::unsetenv("MARLOWICK_DRIVE_C");
    ShellTest::TearDown();
  }
  // The mere presence of the file turns the log on; empty content is a valid marker.
  void marker(const std::string& content) { writeFile(native("program/DADOR"), content); }

  platform::FakeClock clock_;
  // Must stay declared after clock_: members are destroyed in reverse order, so the scope ends
  // while the clock still exists.
  platform::ScopedClock scoped_{clock_};
};

TEST_F(LogTest, NoMarkerNoLog) {
  shell::FindLogFile();
  EXPECT_EQ(shell::state().LogEnabled, 0);
  shell::WriteLogLine("O", "Rovozav.bmp");
  EXPECT_FALSE(shell::testing::fileExists(native("a/DADOR.TXT")));
}

TEST_F(LogTest, EmptyMarkerLogsOnDriveA) {
  marker("");
  shell::FindLogFile();
  // The flags kept in the state are numbers: -1 is on and 0 is off.
  EXPECT_EQ(shell::state().LogEnabled, -1);
  EXPECT_EQ(shell::state().LogPath, "A:\\DADOR.TXT");
  shell::WriteLogLine("O", "Rovozav.bmp");
  shell::WriteLogLine("O", "face01.ico");
  EXPECT_EQ(readFile(native("a/DADOR.TXT")),
            "Sigma Opening Rovozav.bmp at 09:05:03 on 04-16-1998\r\n"
            "Sigma Opening face01.ico at 09:05:03 on 04-16-1998\r\n");
}

TEST_F(LogTest, MarkerNamesTheFolder) {
  // Only the first line of the marker counts, without its line ending.
  marker("C:\\LOGS>\r\nignored second line\r\n");
  shell::FindLogFile();
  EXPECT_EQ(shell::state().LogPath, "C:\\LOGS\\DADOR.TXT");
  shell::WriteLogLine("O", "x");
  EXPECT_EQ(readFile(native("c/LOGS/DADOR.TXT")), "Sigma Opening x at 09:05:03 on 04-16-1998\r\n");
}

TEST_F(LogTest, MissingBitmapIsLoggedAndShownByName) {
  marker("");
  shell::ShellState& s = shell::state();
  s.LoadingResource = -1;
  s.ResourceName = "Tutor1.BMP";
  // FindLogFile has not been called here, yet both lines reach the log, so the marker is looked up
  // on the way.
  shell::ReportMissingResource(s.ResourceName);
  EXPECT_EQ(readFile(native("a/DADOR.TXT")),
            "Sigma Opening Tutor1.BMP at 09:05:03 on 04-16-1998\r\n"
            "Sigma  >> Tutor1.BMP notfound at 09:05:03 on 04-16-1998\r\n");
  const auto boxes = shown();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Tutor1.BMP not found");
  EXPECT_EQ(boxes[0].title, "Sigma");
  EXPECT_EQ(boxes[0].buttons, "OK");
  EXPECT_EQ(s.LoadingResource, -1);  // as the caller left it
}

TEST_F(LogTest, MissingLibraryIsOnlyLogged) {
  marker("");
  shell::ShellState& s = shell::state();
  s.LoadingResource = -1;
  // Same steps as for the bitmap; only the name differs, and a library brings up no box.
  s.ResourceName = "PICVAULT32.DLL";
  shell::ReportMissingResource(s.ResourceName);
  EXPECT_TRUE(shown().empty());
  EXPECT_EQ(readFile(native("a/DADOR.TXT")),
            "Sigma Opening PICVAULT32.DLL at 09:05:03 on 04-16-1998\r\n"
            "Sigma  >> PICVAULT32.DLL notfound at 09:05:03 on 04-16-1998\r\n");
}

TEST_F(LogTest, OtherErrorsCloseTheProgram) {
  marker("");
  shell::FindLogFile();
  // The end of the program arrives here as an exception, so the test can go on to inspect the box
  // and the log.
  EXPECT_THROW(shell::ReportRunTimeError(61), ProgramEnded);
  const auto boxes = shown();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Disk Full Error\rClosing Sigma");
  EXPECT_EQ(boxes[0].title, "sigmachart");
  EXPECT_EQ(readFile(native("a/DADOR.TXT")),
            "Sigma  >> Disk Full Error at 09:05:03 on 04-16-1998\r\n");
}

TEST_F(LogTest, DriveNotReadyRetryReturns) {
  answer({"Retry"});
  shell::ReportRunTimeError(71);
  // 4 is the Windows result code for the Retry button; Cancel, in the next test, gives 2.
  EXPECT_EQ(shell::state().ErrorState.RetryAnswer, 4);
  const auto boxes = shown();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Drive not ready error. Please check the drive.");
  EXPECT_EQ(boxes[0].buttons, "RetryCancel");
  EXPECT_EQ(boxes[0].title, "Sigma");
}

TEST_F(LogTest, DriveNotReadyCancelEnds) {
  answer({"Cancel"});
  EXPECT_THROW(shell::ReportRunTimeError(71), ProgramEnded);
  EXPECT_EQ(shell::state().ErrorState.RetryAnswer, 2);
  const auto boxes = shown();
  ASSERT_EQ(boxes.size(), 2u);
  // After Cancel a second box announces the closing. Its text is the fallback, since 71 has no
  // text of its own.
  EXPECT_EQ(boxes[1].text, "Critical Error\rClosing Sigma");
  EXPECT_EQ(boxes[1].title, "Sigma");
}

TEST_F(LogTest, BadFileNameMovesTheLogToDriveA) {
  marker("C:\\LOGS");
  shell::FindLogFile();
  shell::state().LoadingResource = -1;
  shell::state().ResourceName = "x.dll";
  // Error 64 does not end the program here: LogPath moves from C:\LOGS to drive A, and the entry
  // written there names the resource instead of the error text.
  shell::ReportRunTimeError(64);
  EXPECT_EQ(shell::state().ErrorState.ErrorText, "Bad File Name Error");
  EXPECT_EQ(shell::state().LogPath, "A:\\DADOR.TXT");
  EXPECT_EQ(readFile(native("a/DADOR.TXT")),
            "Sigma  >> x.dll notfound at 09:05:03 on 04-16-1998\r\n");
}

TEST_F(LogTest, AFailingLogSwitchesItselfOff) {
  marker("C:\\NOSUCH\\FOLDER");
  shell::FindLogFile();
  shell::ShellState& s = shell::state();
  s.LoadingResource = -1;
  s.ResourceName = "face02.bmp";
  // The failed write is itself reported as a run-time error, which sets ErrorText. As
  // LoadingResource is on, the box names the bitmap being loaded.
  shell::WriteLogLine("O", "face02.bmp");  // fails: the folder is missing
  EXPECT_TRUE(s.logSwitchedOff);
  EXPECT_EQ(s.ErrorState.ErrorText, "Path Not Found Error");
  const auto boxes = shown();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "face02.bmp not found");
  // Later lines are not tried again, even when the folder appears.
  writeFile(native("c/NOSUCH/FOLDER/.keep"), "");
  shell::WriteLogLine("O", "again");
  EXPECT_FALSE(shell::testing::fileExists(native("c/NOSUCH/FOLDER/DADOR.TXT")));
}

TEST_F(LogTest, TheIndexProgramOnlyRecordsTheError) {
  marker("");
  shell::ShellState& s = shell::state();
  // With reportOnly set, error 53 leaves only its text in the state: no box appears and no
  // ProgramEnded is thrown.
  s.variant.reportOnly = true;
  s.ProgramFolder.clear();
  shell::ReportRunTimeError(53);
  EXPECT_EQ(s.ErrorState.ErrorText, "File not Found Error");
  EXPECT_TRUE(shown().empty());
}

TEST_F(LogTest, TheTemplatesDrivePrompt) {
  // Two blanks after the full stop set this text apart from the default prompt, so a match proves
  // that the variant's wording was used.
  shell::state().variant.drivePrompt = "Drive not ready error.  Please check the drive.";
  answer({"Retry"});
  shell::AskDriveRetry();
  ASSERT_EQ(shown().size(), 1u);
  EXPECT_EQ(shown()[0].text, "Drive not ready error.  Please check the drive.");
}

}  // namespace
