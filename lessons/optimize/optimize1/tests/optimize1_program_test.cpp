// optimize1 as a whole: started by the index program from a private program
// folder, a new student signed in, the lesson's windows driven by
// MARLOWICK_SCRIPT and its boxes answered from MARLOWICK_ANSWERS. For a
// table of seeds the first practice problem is read from the transcript,
// then a second run with the same seed answers its objective sense and its
// two decision variables and quits from the menu in the middle of the problem.
#include <gtest/gtest.h>

#include <QJsonObject>
#include <string>
#include <vector>

#include "tools/programkit/suite_kit.h"
#include "tools/programkit/tutor_flow_kit.h"

namespace optimize1_program_test {

namespace {

using namespace launcher::kit;

struct Known {
  const char* opening;  // a phrase only this problem's statement has
  const char* sense;
  const char* first;
  const char* second;
  int constraints;
  const char* firstConstraint;  // the name and kind word of constraint 0
};

const Known kProblems[] = {
    {"premium bag contains", "max", "the number of premium bags the store owner should make",
     "the number of regular bags the store owner should make", 4, "peanut resource"},
    {"robotic vacuum cleaners", "max", "the number of base model units the company should produce",
     "the number of deluxe model units the company should produce", 5, "base model sales"},
    {"household glue and container", "min",
     "the number of tons of household glue the company should produce",
     "the number of tons of container glue the company should produce", 4,
     "household glue production"},
    {"Type P and Type Q.", "min", "the number of units of Type P the company should produce",
     "the number of units of Type Q the company should produce", 4, "Type P production"},
    {"headache pills", "max", "the number of Size A pills the firm should make",
     "the number of Size B pills the firm should make", 4, "aspirin resource"},
    {"television sets", "max", "the number of econ model units the company should produce",
     "the number of elite model units the company should produce", 5, "econ model contract"}};

std::vector<QJsonObject> Of(const Records& records, const char* kind) {
  std::vector<QJsonObject> out;
  for (const QJsonObject& o : records.of(kind))
    if (o.value("program").toString().startsWith("optimize1")) out.push_back(o);
  return out;
}

// The verdicts of the lesson's judged records, in order.
std::vector<std::string> Verdicts(const Records& records) {
  std::vector<std::string> verdicts;
  for (const QJsonObject& j : Of(records, "judged"))
    verdicts.push_back(j.value("verdict").toString().toStdString());
  return verdicts;
}

// A session of `mode` started, its problem's sense and both variables answered.
std::string SenseAndVariables(const std::string& mode, const Known& k) {
  return mode + "; wait 300; sense " + k.sense + "; wait 100; pick " + k.first +
         "; wait 100; pick " + k.second + "; wait 100; varfinished; wait 200; ";
}

// The sign-in and the boxes of those steps.
std::vector<std::string> SenseAndVariableBoxes() {
  std::vector<std::string> answers = newStudentSignIn();
  answers.insert(answers.end(), {"# sense", "OK", "# variable", "OK", "# variable", "OK",
                                 "# no variable left", "OK", "# the variable symbols", "OK"});
  return answers;
}

TEST(Optimize1Program, AnswersTheSenseAndTheVariablesOfTheFirstProblem) {
  std::vector<int> seen;
  for (const char* seed : {"MARLOWICK_SEED=1", "MARLOWICK_SEED=2", "MARLOWICK_SEED=5"}) {
    SCOPED_TRACE(seed);
    const TutorStart start{6, "optimize1", seed};
    const QJsonObject problem = firstProblem(start, false, "practice");
    ASSERT_FALSE(problem.isEmpty());
    const QString text = problem.value("text").toString();
    int number = -1;
    for (int n = 0; n < 6; ++n)
      if (text.contains(kProblems[n].opening)) number = n;
    ASSERT_GE(number, 0) << text.toStdString();
    seen.push_back(number);
    const Known& k = kProblems[number];

    InstalledSuite suite;
    installTutor(suite, "optimize1", false);
    std::vector<std::string> answers = SenseAndVariableBoxes();
    answers.insert(answers.end(), {"# quit the lesson", "OK", "# quit the index", "OK"});
    const RunResult r =
        runFromIndex(suite, start, answers, SenseAndVariables("practice", k) + "menu Quit");
    ASSERT_TRUE(r.finished) << r.output;
    EXPECT_EQ(r.exitCode, 0) << r.output;
    const Records records = readRecords(suite.transcript);
    EXPECT_EQ(Verdicts(records), (std::vector<std::string>{"correct", "correct", "correct"}))
        << describe(records);
    // The right sense is confirmed by this lesson's own box, and Quit stays
    // open in the menu while the problem runs.
    bool senseBox = false;
    bool quitAsked = false;
    for (const QJsonObject& box : Of(records, "msgbox")) {
      senseBox = senseBox || (box.value("text").toString() == "    Correct Answer" &&
                              box.value("title").toString() == "Linear Programming I");
      quitAsked = quitAsked ||
                  box.value("text").toString() == "You are about to quit Linear Programming I.";
    }
    EXPECT_TRUE(senseBox) << describe(records);
    EXPECT_TRUE(quitAsked) << describe(records);
  }
}

// The answer window's Finished button: in practice it asks about the
// constraints not yet entered; in certification it is greyed and cannot be
// pressed, so the problem goes on.
TEST(Optimize1Program, GreysFinishedInCertificationOnly) {
  struct Case {
    const char* mode;
    bool pressable;
  };
  for (const Case c : {Case{"practice", true}, Case{"certification", false}}) {
    SCOPED_TRACE(c.mode);
    const TutorStart start{6, "optimize1", "MARLOWICK_SEED=2"};
    const QJsonObject problem = firstProblem(start, false, c.mode);
    ASSERT_FALSE(problem.isEmpty());
    const QString text = problem.value("text").toString();
    const Known* k = nullptr;
    for (const Known& known : kProblems)
      if (text.contains(known.opening)) k = &known;
    ASSERT_NE(k, nullptr) << text.toStdString();

    InstalledSuite suite;
    installTutor(suite, "optimize1", false);
    std::vector<std::string> answers = SenseAndVariableBoxes();
    if (c.pressable) answers.insert(answers.end(), {"# constraints not entered", "Cancel"});
    answers.insert(answers.end(), {"# quit the lesson", "OK", "# quit the index", "OK"});
    const RunResult r =
        runFromIndex(suite, start, answers,
                     SenseAndVariables(c.mode, *k) + "click Finished; wait 200; menu Quit");
    ASSERT_TRUE(r.finished) << r.output;
    EXPECT_EQ(r.exitCode, 0) << r.output;
    const Records records = readRecords(suite.transcript);
    bool asked = false;
    for (const QJsonObject& o : records.all)
      asked = asked || o.value("title").toString() == "Problem Not Finished";
    EXPECT_EQ(asked, c.pressable) << describe(records);
    EXPECT_EQ(r.output.find("no button \"Finished\" to press") == std::string::npos, c.pressable)
        << r.output;
  }
}

// A practice problem formulated from the index with the model's rows: a
// wrong objective coefficient tried again, the first constraint typed a
// second time after the second one (the "Caution!" box names the first),
// and the last constraint taken from its worked solution, so that Finished
// finds every constraint in and says "Your answer is correct.".
TEST(Optimize1Program, CautionsARepeatedConstraintAndConfirmsAFinishedProblem) {
  const TutorStart start{6, "optimize1", "MARLOWICK_SEED=1"};
  const QJsonObject problem = firstProblem(start, false, "practice");
  ASSERT_FALSE(problem.isEmpty());
  const Known* k = nullptr;
  for (const Known& known : kProblems)
    if (problem.value("text").toString().contains(known.opening)) k = &known;
  ASSERT_NE(k, nullptr) << problem.value("text").toString().toStdString();

  // The objective typed wrong, then right; the first two constraints; the
  // first one again.
  std::vector<std::string> answers = SenseAndVariableBoxes();
  answers.insert(answers.end(), {"# wrong objective: try again", "field:2410=1", "OK",
                                 "# objective correct", "OK"});
  for (int c = 0; c < 2; ++c) answers.insert(answers.end(), {"# which", "OK", "# correct", "OK"});
  answers.insert(answers.end(), {"# which constraint", "OK", "# Caution!", "OK"});
  std::string script = SenseAndVariables("practice", *k) +
                       "wrong; wait 100; right; wait 100; right; wait 100; right; wait 100; "
                       "right 0; wait 100; ";
  for (int c = 2; c < k->constraints - 1; ++c) {
    answers.insert(answers.end(), {"# which constraint", "OK", "# correct", "OK"});
    script += "right; wait 100; ";
  }
  answers.insert(answers.end(), {"# hint", "OK", "# solution", "OK", "# Your answer is correct.",
                                 "OK", "# view the formulation", "No", "# quit the lesson", "OK",
                                 "# quit the index", "OK"});
  script += "hint; wait 100; hint; wait 100; finished; wait 300; quit";

  InstalledSuite suite;
  installTutor(suite, "optimize1", false);
  const RunResult r = runFromIndex(suite, start, answers, script);
  ASSERT_TRUE(r.finished) << r.output;
  EXPECT_EQ(r.exitCode, 0) << r.output;
  const Records records = readRecords(suite.transcript);
  std::vector<std::string> expected = {"correct", "correct", "correct", "wrong",
                                       "correct", "correct", "correct", "correct"};
  expected.insert(expected.end(), static_cast<std::size_t>(k->constraints - 3), "correct");
  EXPECT_EQ(Verdicts(records), expected) << describe(records);
  QString caution, finished;
  for (const QJsonObject& o : records.of("dialog")) {
    if (o.value("title").toString() == "Caution!") caution = o.value("text").toString();
    if (o.value("text").toString().contains("Your answer is correct."))
      finished = o.value("text").toString();
  }
  EXPECT_TRUE(caution.contains("You have already entered the constraint for")) << describe(records);
  EXPECT_TRUE(caution.contains(QString("the ") + k->firstConstraint + ".")) << describe(records);
  EXPECT_FALSE(finished.isEmpty()) << describe(records);
  bool completed = false;
  for (const QJsonObject& o : records.of("dialog"))
    completed = completed || o.value("title").toString() == "Problem Completed";
  EXPECT_TRUE(completed) << describe(records);
}

// The quit question cancelled: during a problem Practice and Certification
// stay grey; once the problem is left (the lesson is idle again, mode 0),
// they all come back and Practice poses the next problem.
TEST(Optimize1Program, CancellingTheQuitQuestionKeepsASessionsMenu) {
  const TutorStart start{6, "optimize1", "MARLOWICK_SEED=2"};
  InstalledSuite suite;
  installTutor(suite, "optimize1", false);
  std::vector<std::string> answers = newStudentSignIn();
  answers.insert(answers.end(),
                 {"# quit the lesson?", "Cancel", "# exit practice?", "Yes", "# quit the lesson?",
                  "Cancel", "# quit the lesson", "OK", "# quit the index", "OK"});
  const RunResult r = runFromIndex(suite, start, answers,
                                   "practice; wait 300; menu Quit; wait 200; menu Practice; "
                                   "wait 100; click Cancel; wait 300; menu Quit; wait 200; "
                                   "menu Practice; wait 300; menu Quit");
  ASSERT_TRUE(r.finished) << r.output;
  EXPECT_EQ(r.exitCode, 0) << r.output;
  const Records records = readRecords(suite.transcript);
  int problems = 0;
  for (const QJsonObject& o : Of(records, "shown"))
    problems += o.value("step").toInt() == 0 && o.value("mode").toString() == "practice";
  EXPECT_EQ(problems, 2) << describe(records);
  // Only the first Practice, in the middle of the problem, is refused.
  const std::string grey = "menu item \"Practice\" is grayed";
  const auto first = r.output.find(grey);
  EXPECT_NE(first, std::string::npos) << r.output;
  EXPECT_EQ(r.output.find(grey, first + 1), std::string::npos) << r.output;
}

TEST(Optimize1Program, RefusesAStartOutsideTheIndex) {
  for (const OutsideStart& start : startOutsideTheIndex({6, "optimize1", "MARLOWICK_SEED=1"})) {
    ASSERT_TRUE(start.result.finished) << start.line;
    EXPECT_EQ(start.result.exitCode, 0) << start.line;
    bool refused = false;
    for (const QJsonObject& box : start.records.of("msgbox"))
      refused = refused || box.value("text").toString().startsWith(
                               "Please run the Marlowick module from the conceptual model.");
    EXPECT_TRUE(refused) << start.line << "\n" << describe(start.records);
  }
}

}  // namespace
}  // namespace optimize1_program_test
