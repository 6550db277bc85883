// reliable as a whole: started by the index program from a private program
// folder, a new student signed in, the tutor's windows driven by
// MARLOWICK_SCRIPT and its boxes answered from MARLOWICK_ANSWERS. A first run
// reads the problem from the transcript's "shown" record; a second run with
// the same seed answers it.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "launcher/tests/suite_kit.h"
#include "launcher/tests/tutor_flow_kit.h"

namespace reliable_program_test {

namespace {

using namespace launcher::kit;

const TutorStart kTutor{3, "reliable", "MARLOWICK_SEED=909090"};

std::string Three(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.3f", v);
  return buffer;
}

float Cell(const QJsonArray& row, int i) {
  const QString text = row[i].toString();
  return text == "---" ? 0.0f : text.toFloat();
}

// The answers of a level-B problem from its shown table, step by step: each
// subsystem's reliability, then the product of the rounded values.
std::vector<std::string> LevelBAnswers(const QJsonObject& shown) {
  const QJsonArray rows = shown.value("tables").toObject().value("system").toArray();
  std::vector<std::string> out;
  double product = 1;
  for (int r = 1; r < rows.size(); ++r) {
    const QJsonArray row = rows[r].toArray();
    const float c = Cell(row, 1), s = Cell(row, 2), b = Cell(row, 3);
    const float sub = b != 0 ? c + (1 - c) * s * b : c;
    out.push_back(Three(sub));
    product *= std::round(static_cast<double>(sub) * 1000) / 1000;
  }
  out.push_back(Three(product));
  return out;
}

TEST(ReliableProgram, ALevelAProblemIsJudgedFromWhatItShows) {
  const QJsonObject problem = firstProblem(kTutor, false, "practice");
  ASSERT_FALSE(problem.isEmpty());
  EXPECT_EQ(problem.value("mode").toString(), "practice");
  EXPECT_EQ(problem.value("problem").toInt(), 1);
  EXPECT_EQ(problem.value("text").toString().indexOf("Each of the components of the system"), 0);
  const QJsonArray rows = problem.value("tables").toObject().value("system").toArray();
  ASSERT_GE(rows.size(), 3);
  ASSERT_LE(rows.size(), 6);
  double product = 1;
  double sum = 0;
  for (int r = 1; r < rows.size(); ++r) {
    product *= rows[r].toArray()[1].toString().toFloat();
    sum += rows[r].toArray()[1].toString().toFloat();
  }

  InstalledSuite suite;
  installTutor(suite, kTutor.program, false);
  std::vector<std::string> answers = newStudentSignIn();
  // A letter is refused by the key filter (its box), a pasted "9%" by the
  // paste filter; the sum of the reliabilities is wrong (the wrong-answer
  // box), then the product is right.
  const std::string script = "practice; wait 200; answer x; wait 100; paste 9%; wait 100; answer " +
                             Three(sum) + "; submit; wait 100; tryagain; wait 100; answer " +
                             Three(product) + "; submit; wait 200; end; wait 100; quit";
  answers.insert(answers.end(), {"# letters refused", "OK", "# paste refused", "OK", "# correct",
                                 "OK", "# quit the module", "OK", "# quit the index", "OK"});
  const RunResult r = runFromIndex(suite, kTutor, answers, script);
  ASSERT_TRUE(r.finished) << r.output;
  EXPECT_EQ(r.exitCode, 0) << r.output;
  const Records records = readRecords(suite.transcript);
  const auto judged = records.of("judged");
  ASSERT_EQ(judged.size(), 2u) << describe(records);
  EXPECT_EQ(judged[0].value("verdict").toString(), "wrong");
  EXPECT_EQ(judged[0].value("typed").toString().toStdString(), Three(sum).substr(0, 8));
  EXPECT_EQ(judged[1].value("verdict").toString(), "correct") << describe(records);
  bool letter = false, paste = false, correct = false;
  for (const QJsonObject& box : records.of("msgbox")) {
    const QString text = box.value("text").toString();
    letter = letter || text.startsWith("Sorry! Characters, other than the decimal point");
    paste = paste || text.startsWith("Sorry! The text you wish to copy contains");
    correct = correct || text == "      Correct Answer!";
  }
  EXPECT_TRUE(letter && paste && correct) << describe(records);
  // The next problem came up, with another number of components.
  const auto shown = records.of("shown");
  ASSERT_EQ(shown.size(), 2u) << describe(records);
  EXPECT_EQ(shown[0].value("tables"), problem.value("tables"));
  EXPECT_EQ(shown[1].value("problem").toInt(), 2);
  EXPECT_NE(shown[1].value("tables").toObject().value("system").toArray().size(), rows.size());
}

TEST(ReliableProgram, ALevelBProblemIsAnsweredStepByStep) {
  InstalledSuite look;
  installTutor(look, kTutor.program, false);
  std::vector<std::string> lookAnswers = newStudentSignIn();
  lookAnswers.insert(lookAnswers.end(), {"# quit the module", "OK", "# quit the index", "OK"});
  runFromIndex(look, kTutor, lookAnswers, "level B; wait 300; quit");
  const auto first = readRecords(look.transcript).of("shown");
  ASSERT_FALSE(first.empty());
  const std::vector<std::string> steps = LevelBAnswers(first.front());
  ASSERT_GE(steps.size(), 3u);

  InstalledSuite suite;
  installTutor(suite, kTutor.program, false);
  std::vector<std::string> answers = newStudentSignIn();
  // The first subsystem: a point alone is an improper format; then every
  // step right.
  // A picture of the drawing after the first step (into $MARLOWICK_TEST_SHOTS when set).
  const fs::path shot = shotFolder(suite.root) / "reliable-level-b.png";
  std::string script = "level B; wait 200; answer .; submit; wait 100; ";
  answers.insert(answers.end(), {"# improper format", "OK"});
  for (const std::string& a : steps) {
    script += "answer " + a + "; submit; wait 100; ";
    answers.insert(answers.end(), {"# correct", "OK"});
    if (script.find("shot ") == std::string::npos) script += "shot " + shot.string() + "; ";
  }
  script += "end; wait 100; quit";
  answers.insert(answers.end(), {"# quit the module", "OK", "# quit the index", "OK"});
  const RunResult r = runFromIndex(suite, kTutor, answers, script, {"MARLOWICK_SCREEN=640x480@15"});
  ASSERT_TRUE(r.finished) << r.output;
  const Records records = readRecords(suite.transcript);
  const auto judged = records.of("judged");
  ASSERT_EQ(judged.size(), steps.size() + 1) << describe(records);
  EXPECT_EQ(judged[0].value("verdict").toString(), "refused");
  for (std::size_t i = 1; i < judged.size(); ++i) {
    EXPECT_EQ(judged[i].value("verdict").toString(), "correct") << i << describe(records);
    EXPECT_EQ(judged[i].value("step").toInt(), static_cast<int>(i));
  }
  EXPECT_NE(judged.back().value("question").toString().indexOf("using the rounded values"), -1)
      << describe(records);
  // Problem 2 followed the system step.
  int problems = 0;
  for (const QJsonObject& o : records.of("shown")) problems += o.value("step").toInt() == 0;
  EXPECT_EQ(problems, 2) << describe(records);
}

TEST(ReliableProgram, AStartOutsideTheIndexProgramIsRefused) {
  for (const OutsideStart& start : startOutsideTheIndex(kTutor)) {
    const RunResult& r = start.result;
    const Records& records = start.records;
    ASSERT_TRUE(r.finished) << r.output;
    EXPECT_NE(r.exitCode, 0) << start.line;
    ASSERT_FALSE(records.all.empty()) << start.line << r.output;
    EXPECT_EQ(records.all.front().value("title").toString(), "Marlowick") << start.line;
    EXPECT_TRUE(records.of("shown").empty()) << start.line;
  }
}

}  // namespace

}  // namespace reliable_program_test
