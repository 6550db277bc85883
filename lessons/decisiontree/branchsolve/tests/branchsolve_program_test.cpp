// branchsolve as a whole: started by the index program from a private
// program folder, a new student signed in, the lesson's panels driven by
// MARLOWICK_SCRIPT: a practice problem rolled back node by node, then a
// certification solved and registered.
#include <gtest/gtest.h>

#include <QJsonObject>
#include <string>
#include <vector>

#include "tools/programkit/suite_kit.h"
#include "tools/programkit/tutor_flow_kit.h"

namespace branchsolve_program_test {

namespace {

using namespace launcher::kit;

const TutorStart kLesson{1, "branchsolve", "MARLOWICK_SEED=2305"};

TEST(BranchsolveProgram, SolvesAPracticeTreeAndCertifiesFromTheIndex) {
  InstalledSuite suite;
  installTutor(suite, kLesson.program, false);
  // Every box after the sign-in takes its default button: the correct-answer
  // boxes their OK, the certificate is saved and printed to a file.
  const std::vector<std::string> answers = newStudentSignIn();
  // One node answered a step; steps past the last node do nothing.
  std::string rights;
  for (int i = 0; i < 60; ++i) rights += "right; ";
  const std::string script = "practice; wait 300; problemok; wait 200; " + rights +
                             "wait 300; finished; wait 300; certification; wait 300; problemok; "
                             "wait 200; " +
                             rights + "wait 800; quit";
  const RunResult r = runFromIndex(
      suite, kLesson, answers, script,
      {QString::fromStdString("MARLOWICK_PRINT_TO=" + (suite.root / "printed").string())});
  ASSERT_TRUE(r.finished) << r.output << describe(readRecords(suite.transcript));
  EXPECT_EQ(r.exitCode, 0) << r.output;
  const Records records = readRecords(suite.transcript);
  std::vector<std::string> modes;
  for (const QJsonObject& o : records.of("shown"))
    if (o.value("program").toString() == "branchsolve" && o.value("mode").toString() != "welcome")
      modes.push_back(o.value("mode").toString().toStdString());
  EXPECT_EQ(modes, (std::vector<std::string>{"practice", "certification"})) << describe(records);
  int judged = 0;
  for (const QJsonObject& o : records.of("judged")) {
    if (o.value("program").toString() != "branchsolve") continue;
    ++judged;
    EXPECT_EQ(o.value("verdict").toString(), "correct") << describe(records);
  }
  EXPECT_GE(judged, 10) << describe(records);
  bool shown = false, registered = false;
  for (const QJsonObject& o : records.of("certificate")) {
    EXPECT_EQ(o.value("mcode").toInt(), 94);
    shown = shown || o.value("call").toString() == "show_cert_code";
    registered = registered || (o.value("call").toString() == "register_cert_code" &&
                                o.value("result").toString() == "registered");
  }
  EXPECT_TRUE(shown && registered) << describe(records);
}

// Three strikes on the certification's problem still pass it once the
// problem is solved; the fourth fails it at once, with its box.
TEST(BranchsolveProgram, StrikesOfACertification) {
  struct Case {
    int wrongAnswers;
    bool passed;
  };
  for (const Case& c : {Case{3, true}, Case{4, false}}) {
    SCOPED_TRACE(c.wrongAnswers);
    InstalledSuite suite;
    installTutor(suite, kLesson.program, false);
    std::string script = "certification; wait 300; problemok; wait 200; ";
    for (int i = 0; i < c.wrongAnswers; ++i) script += "answer 987654; ";
    for (int i = 0; i < 60; ++i) script += "right; ";
    script += "wait 800; quit";
    const RunResult r = runFromIndex(
        suite, kLesson, newStudentSignIn(), script,
        {QString::fromStdString("MARLOWICK_PRINT_TO=" + (suite.root / "printed").string())});
    ASSERT_TRUE(r.finished) << r.output << describe(readRecords(suite.transcript));
    const Records records = readRecords(suite.transcript);
    int wrong = 0, last = -1;
    for (const QJsonObject& o : records.of("judged")) {
      if (o.value("program").toString() != "branchsolve") continue;
      wrong += o.value("verdict").toString() == "wrong";
      last = o.value("strikes").toInt();
    }
    EXPECT_EQ(wrong, c.wrongAnswers) << describe(records);
    EXPECT_EQ(last, c.wrongAnswers) << describe(records);
    bool registered = false;
    for (const QJsonObject& o : records.of("certificate"))
      registered = registered || (o.value("call").toString() == "register_cert_code" &&
                                  o.value("result").toString() == "registered");
    EXPECT_EQ(registered, c.passed) << describe(records);
    int sorry = 0;
    for (const QJsonObject& o : records.of("msgbox"))
      sorry += o.value("program").toString() == "branchsolve" &&
               o.value("text").toString().startsWith("Sorry! You have made too many errors");
    EXPECT_EQ(sorry, c.passed ? 0 : 1) << describe(records);
  }
}

// The system menu's About opens the solving lesson's own About box.
TEST(BranchsolveProgram, SystemMenuAboutShowsTheLessonsBox) {
  InstalledSuite suite;
  installTutor(suite, kLesson.program, false);
  std::vector<std::string> answers = newStudentSignIn();
  answers.insert(answers.end(), {"# about", "OK"});
  const RunResult r = runFromIndex(suite, kLesson, answers, "about; wait 500; quit");
  ASSERT_TRUE(r.finished) << r.output << describe(readRecords(suite.transcript));
  const Records records = readRecords(suite.transcript);
  bool about = false;
  for (const QJsonObject& o : records.of("dialog"))
    about = about || (o.value("program").toString() == "branchsolve" &&
                      o.value("title").toString() == "About" &&
                      o.value("text").toString().contains("Decision Tree Solving"));
  EXPECT_TRUE(about) << describe(records);
}

}  // namespace

}  // namespace branchsolve_program_test
