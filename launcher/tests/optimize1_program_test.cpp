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

#include "launcher/tests/suite_kit.h"
#include "launcher/tests/tutor_flow_kit.h"

namespace optimize1_program_test {

namespace {

using namespace launcher::kit;

struct Known {
  const char* opening;  // a phrase only this problem's statement has
  const char* sense;
  const char* first;
  const char* second;
};

const Known kProblems[] = {
    {"premium bag contains", "max", "the number of premium bags the store owner should make",
     "the number of regular bags the store owner should make"},
    {"robotic vacuum cleaners", "max", "the number of base model units the company should produce",
     "the number of deluxe model units the company should produce"},
    {"household glue and container", "min",
     "the number of tons of household glue the company should produce",
     "the number of tons of container glue the company should produce"},
    {"Type P and Type Q.", "min", "the number of units of Type P the company should produce",
     "the number of units of Type Q the company should produce"},
    {"headache pills", "max", "the number of Size A pills the firm should make",
     "the number of Size B pills the firm should make"},
    {"television sets", "max", "the number of econ model units the company should produce",
     "the number of elite model units the company should produce"}};

std::vector<QJsonObject> Of(const Records& records, const char* kind) {
  std::vector<QJsonObject> out;
  for (const QJsonObject& o : records.of(kind))
    if (o.value("program").toString().startsWith("optimize1")) out.push_back(o);
  return out;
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
    std::vector<std::string> answers = newStudentSignIn();
    answers.insert(answers.end(), {"# sense", "OK", "# variable", "OK", "# variable", "OK",
                                   "# no variable left", "OK", "# the variable symbols", "OK",
                                   "# quit the lesson", "OK", "# quit the index", "OK"});
    const RunResult r = runFromIndex(suite, start, answers,
                                     std::string("practice; wait 300; sense ") + k.sense +
                                         "; wait 100; pick " + k.first + "; wait 100; pick " +
                                         k.second + "; wait 100; varfinished; wait 200; menu Quit");
    ASSERT_TRUE(r.finished) << r.output;
    EXPECT_EQ(r.exitCode, 0) << r.output;
    const Records records = readRecords(suite.transcript);
    std::vector<std::string> verdicts;
    for (const QJsonObject& j : Of(records, "judged"))
      verdicts.push_back(j.value("verdict").toString().toStdString());
    EXPECT_EQ(verdicts, (std::vector<std::string>{"correct", "correct", "correct"}))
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
    std::vector<std::string> answers = newStudentSignIn();
    answers.insert(answers.end(), {"# sense", "OK", "# variable", "OK", "# variable", "OK",
                                   "# no variable left", "OK", "# the variable symbols", "OK"});
    if (c.pressable) answers.insert(answers.end(), {"# constraints not entered", "Cancel"});
    answers.insert(answers.end(), {"# quit the lesson", "OK", "# quit the index", "OK"});
    const RunResult r = runFromIndex(
        suite, start, answers,
        std::string(c.mode) + "; wait 300; sense " + k->sense + "; wait 100; pick " + k->first +
            "; wait 100; pick " + k->second +
            "; wait 100; varfinished; wait 200; click Finished; wait 200; menu Quit");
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
