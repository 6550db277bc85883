// The index program as a whole: started offscreen from a private program
// folder whose name holds blanks, answered from MARLOWICK_ANSWERS and pressed
// from MARLOWICK_PRESS. A new student signs in, a module button starts the test
// module, which checks the launch token and the signed-in student and ends,
// and the program quits.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tools/programkit/suite_kit.h"

namespace program_test {

using namespace launcher::kit;
namespace fs = std::filesystem;

namespace {

// Starts the real launcher with scripted answers and button presses, then judges the run by its
// exit code, the transcript of boxes shown, and the key-value output of the test module. Each test
// builds its own suite, writes the answers before starting the program, and reads the results
// after it has ended; the second-copy test also polls the transcript during the run. The answers
// must match the boxes in number and order. The limit is in milliseconds, as QProcess takes it, so
// a run may last two minutes.
constexpr int kRunTimeout = 120000;

// The sign-in of a new student: the library's identity dialog, then (with the
// class records of the default class folder) the professor, the section, the
// confirmation and the enrolment notice.
std::vector<std::string> newStudentSignIn(bool classFolder) {
  // The name and code entered here come back through the test module, which the first test expects
  // to report as "Ann Lee" and "S-1001".
  std::vector<std::string> lines = {
      "# identity", "field:3001=Ann", "field:3002=Lee", "field:3003=S-1001", "OK",
  };
  if (classFolder) {
    lines.insert(lines.end(),
                 {"# professor", "OK", "# section", "OK", "# choice", "Yes", "# enrolled", "OK"});
  }
  return lines;
}

std::string describe(const std::vector<Shown>& boxes) {
  std::string text;
  for (const Shown& s : boxes)
    text += s.kind + " [" + s.title + "] " + s.text + " -> " + s.answer + " (" + s.source + ")\n";
  return text;
}

// Keeps message boxes of one program, so the sign-in dialogs and anything the module shows do not
// disturb the counts and positions the tests check.
std::vector<Shown> boxesOf(const std::vector<Shown>& all, const std::string& program) {
  std::vector<Shown> boxes;
  for (const Shown& s : all)
    if (s.program == program && s.kind == "msgbox") boxes.push_back(s);
  return boxes;
}

// Looks for a classroom folder beside the built suite folder; the first test adds the enrolment
// answers and checks when it is there.
bool hasClassFolder() {
  return std::filesystem::is_directory(buildSuiteFolder().parent_path() / "classroom");
}

}  // namespace

TEST(LauncherProgram, ANewStudentSignsInStartsAModuleAndQuits) {
  InstalledSuite suite;
  install(suite, {"sigmachart"}, true);
  std::vector<std::string> answers = newStudentSignIn(hasClassFolder());
  answers.insert(answers.end(), {"# quit question", "OK"});
  writeAnswers(suite.answers, answers);

  // The idle step lets the module end before quit is pressed, because a quit during its run brings
  // up a refusal box instead of the question answered here.
  const RunResult result =
      run(suite, suite.launcher(), {}, {"MARLOWICK_PRESS=module 11; idle; quit"}, kRunTimeout);
  ASSERT_TRUE(result.finished) << result.output;
  EXPECT_EQ(result.exitCode, 0) << result.output;

  const auto seen = readKeyValues(suite.moduleOut);
  // A missing key is compared as an empty string, so the check fails with a readable message where
  // at() alone would throw.
  EXPECT_EQ(seen.count("args") ? seen.at("args") : "", "DADOR");
  EXPECT_EQ(seen.count("token") ? seen.at("token") : "", "yes");
  EXPECT_EQ(seen.count("details") ? seen.at("details") : "", "1");
  EXPECT_EQ(seen.count("name") ? seen.at("name") : "", "Ann Lee");
  EXPECT_EQ(seen.count("code") ? seen.at("code") : "", "S-1001");
  EXPECT_EQ(seen.count("accepted") ? seen.at("accepted") : "", "yes");
  EXPECT_EQ(seen.count("ended") ? seen.at("ended") : "", "yes");

  const auto all = readTranscript(suite.transcript);
  // Setting LAUNCHER_SHOW_TRANSCRIPT to any value prints the boxes even when the test passes.
  if (std::getenv("LAUNCHER_SHOW_TRANSCRIPT")) std::fprintf(stderr, "%s", describe(all).c_str());
  if (hasClassFolder()) {
    // The new student chose the professor and section and was told of the enrolment.
    bool enrolled = false;
    // The enrolment notice is recorded as a dialog, not a msgbox, so the search goes through the
    // whole transcript.
    for (const Shown& s : all)
      enrolled = enrolled || (s.kind == "dialog" &&
                              s.text.find("enrollment has been registered") != std::string::npos);
    EXPECT_TRUE(enrolled) << describe(all);
  }
  const auto boxes = boxesOf(all, "launcher");
  // Must stop the test here, since back() on an empty vector is undefined.
  ASSERT_FALSE(boxes.empty()) << result.output;
  EXPECT_EQ(boxes.back().text, "Are you sure you want to exit ZEPH Index?");
  EXPECT_EQ(boxes.back().title, "Quit ZEPH Index");
  EXPECT_EQ(boxes.back().answer, "OK");
}

TEST(LauncherProgram, QuitIsRefusedWhileTheModuleRunsAndAskedOnceItHasEnded) {
  InstalledSuite suite;
  install(suite, {"sigmachart"}, false);
  std::vector<std::string> answers = newStudentSignIn(false);
  answers.insert(answers.end(),
                 {"# refusal", "OK", "# quit question: cancel, then OK", "Cancel", "OK"});
  writeAnswers(suite.answers, answers);

  // The module stays open for 1500 ms so that the first quit arrives while it is still running.
  // The three quits then give three boxes: refused, asked and cancelled, asked and confirmed.
  const RunResult result = run(
      suite, suite.launcher(), {},
      {"MARLOWICK_PRESS=module 11; quit; idle; quit; quit", "MARLOWICK_TESTMODULE_STAY_MS=1500"},
      kRunTimeout);
  ASSERT_TRUE(result.finished) << result.output;
  EXPECT_EQ(result.exitCode, 0) << result.output;
  EXPECT_EQ(readKeyValues(suite.moduleOut)["accepted"], "yes");

  const auto boxes = boxesOf(readTranscript(suite.transcript), "launcher");
  // Stops on a wrong count, because the checks below index the boxes directly.
  ASSERT_EQ(boxes.size(), 3u) << describe(boxes);
  EXPECT_EQ(boxes[0].text, "Please close all the ZEPH modules and then press \"Quit\"");
  EXPECT_EQ(boxes[0].title, "ZEPH INDEX");
  EXPECT_EQ(boxes[1].text, "Are you sure you want to exit ZEPH Index?");
  EXPECT_EQ(boxes[1].answer, "Cancel");
  EXPECT_EQ(boxes[2].text, "Are you sure you want to exit ZEPH Index?");
  EXPECT_EQ(boxes[2].answer, "OK");
}

TEST(LauncherProgram, AModuleNotBuiltYetNamesItsFileInUpperCase) {
  InstalledSuite suite;
  // No module is installed, so pressing module 2 has no program to start and leads to the
  // file-not-found box.
  install(suite, {}, false);
  std::vector<std::string> answers = newStudentSignIn(false);
  answers.insert(answers.end(), {"# file not found", "OK", "# quit question", "OK"});
  writeAnswers(suite.answers, answers);

  const RunResult result =
      run(suite, suite.launcher(), {}, {"MARLOWICK_PRESS=module 2; quit"}, kRunTimeout);
  ASSERT_TRUE(result.finished) << result.output;
  EXPECT_EQ(result.exitCode, 0) << result.output;
  const auto boxes = boxesOf(readTranscript(suite.transcript), "launcher");
  ASSERT_EQ(boxes.size(), 2u) << describe(boxes);
  // The message shows the path in Windows form: /tmp/a/forecast.exe would be expected as
  // \TMP\A\FORECAST.EXE. The cast to unsigned char is needed because toupper is undefined for
  // negative values other than EOF.
  std::string path = (suite.programFolder / "forecast.exe").string();
  for (char& c : path)
    c = c == '/' ? '\\' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(boxes[0].text, "File not found: " + path);
  EXPECT_EQ(boxes[0].title, "Marlowick");
  EXPECT_EQ(boxes[1].text, "Are you sure you want to exit ZEPH Index?");
}

TEST(LauncherProgram, ARefusedSignInEndsTheProgram) {
  InstalledSuite suite;
  install(suite, {"sigmachart"}, false);
  // There is no answer for a quit question, as a cancelled sign-in must end the program before its
  // menu; the absent module output and launcher boxes confirm that.
  writeAnswers(suite.answers, {"# identity", "Cancel"});
  const RunResult result =
      run(suite, suite.launcher(), {}, {"MARLOWICK_PRESS=module 11"}, kRunTimeout);
  ASSERT_TRUE(result.finished) << result.output;
  EXPECT_EQ(result.exitCode, 0) << result.output;
  EXPECT_FALSE(std::filesystem::exists(suite.moduleOut));
  EXPECT_TRUE(boxesOf(readTranscript(suite.transcript), "launcher").empty());
}

TEST(LauncherProgram, ASecondCopyEndsWithTheAlreadyRunningMessage) {
  InstalledSuite suite;
  install(suite, {}, false);
  std::vector<std::string> answers = newStudentSignIn(false);
  answers.insert(answers.end(), {"# quit question", "OK"});
  writeAnswers(suite.answers, answers);

  // The first copy signs in and stays at its menu for a while.
  QProcess first;
  // Started through QProcess directly, since this copy has to keep running while run() handles the
  // second one. The 4000 ms wait holds it open for that time. Being declared after suite, it is
  // destroyed first, and its destructor kills a process still running if an assertion leaves the
  // test early.
  first.setProcessEnvironment(processEnvironment(suite, {"MARLOWICK_PRESS=wait 4000; quit"}));
  first.setWorkingDirectory(QString::fromStdString(suite.classFolder.string()));
  first.start(QString::fromStdString(suite.launcher().string()), {});
  ASSERT_TRUE(first.waitForStarted(10000));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // The first transcript record is the sign that the first copy is up; starting the second sooner
  // could let it win the race. Polling gives up after 60 seconds.
  while (readTranscript(suite.transcript).empty() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_FALSE(readTranscript(suite.transcript).empty()) << "the first copy never signed in";

  // The second copy gets its own answers and transcript, so it neither uses up the first copy's
  // answers nor mixes its records with them.
  const fs::path secondAnswers = suite.root / "second-answers.txt";
  const fs::path secondTranscript = suite.root / "second-transcript.jsonl";
  writeAnswers(secondAnswers, {"OK"});
  const RunResult second =
      run(suite, suite.launcher(), {},
          {"MARLOWICK_ANSWERS=" + QString::fromStdString(secondAnswers.string()),
           "MARLOWICK_TRANSCRIPT=" + QString::fromStdString(secondTranscript.string())},
          kRunTimeout);
  EXPECT_TRUE(second.finished) << second.output;
  const auto shown = readTranscript(secondTranscript);
  // Exactly one record means the second copy showed its message and never reached the sign-in.
  ASSERT_EQ(shown.size(), 1u) << describe(shown);
  EXPECT_EQ(shown[0].text,
            "The application that you have selected is already running.  You cannot have two "
            "instances of the same "
            "lesson open simultaneously.");
  EXPECT_EQ(shown[0].title, "Marlowick");

  // The first copy must still quit normally after the second was turned away.
  ASSERT_TRUE(first.waitForFinished(kRunTimeout));
  EXPECT_EQ(first.exitCode(), 0);
}

TEST(LauncherProgram, AMissingVersionLibraryIsLoggedAndTheProgramGoesOn) {
  InstalledSuite suite;
  // The last argument names the library to leave out of the installed suite.
  install(suite, {"sigmachart"}, false, {"libzephver3.so"});
  // The debug marker in the current directory sends the log to A:LOGS\.
  const fs::path driveA = suite.root / "drive-a";
  fs::create_directories(driveA / "LOGS");
  // The marker's text names the log folder, created just above. The temporary stream closes at the
  // end of this statement, so the marker is fully written before the launcher starts.
  std::ofstream(suite.classFolder / "DADOR") << "LOGS\r\n";
  std::vector<std::string> answers = newStudentSignIn(false);
  answers.insert(answers.end(), {"# quit question", "OK"});
  writeAnswers(suite.answers, answers);

  const RunResult result = run(suite, suite.launcher(), {},
                               {"MARLOWICK_PRESS=module 11; idle; quit",
                                "MARLOWICK_DRIVE_A=" + QString::fromStdString(driveA.string())},
                               kRunTimeout);
  ASSERT_TRUE(result.finished) << result.output;
  EXPECT_EQ(result.exitCode, 0) << result.output;
  // Nothing was shown for the missing library, and the module still ran.
  EXPECT_EQ(boxesOf(readTranscript(suite.transcript), "launcher").size(), 1u);
  EXPECT_EQ(readKeyValues(suite.moduleOut)["accepted"], "yes");

  const auto lines = readLines(driveA / "LOGS" / "DADOR.TXT");
  ASSERT_EQ(lines.size(), 2u);
  // rfind with position 0 tests for a prefix, leaving the text after "at " unchecked. The log uses
  // the .dll name although the library left out is a .so.
  EXPECT_EQ(lines[0].rfind("Marlowick Opening zephver3.dll at ", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1].rfind("Marlowick  >> File not Found Error at ", 0), 0u) << lines[1];
}

TEST(LauncherProgram, WithoutTheEnrolmentLibraryTheMenuStillRunsAndModulesRefuse) {
  InstalledSuite suite;
  install(suite, {"sigmachart"}, false, {"libclassledger.so"});
  // No sign-in answers are queued: without this library the quit question is the launcher's single
  // box.
  writeAnswers(suite.answers, {"# quit question", "OK"});
  const RunResult result =
      run(suite, suite.launcher(), {}, {"MARLOWICK_PRESS=module 11; idle; quit"}, kRunTimeout);
  ASSERT_TRUE(result.finished) << result.output;
  EXPECT_EQ(result.exitCode, 0) << result.output;
  const auto seen = readKeyValues(suite.moduleOut);
  // The module does start and finds its launch token, but reports that it was not accepted, so the
  // token alone is not enough.
  EXPECT_EQ(seen.count("token") ? seen.at("token") : "", "yes");
  EXPECT_EQ(seen.count("accepted") ? seen.at("accepted") : "", "no");
  const auto boxes = boxesOf(readTranscript(suite.transcript), "launcher");
  ASSERT_EQ(boxes.size(), 1u) << describe(boxes);
  EXPECT_EQ(boxes[0].text, "Are you sure you want to exit ZEPH Index?");
}

}  // namespace program_test
