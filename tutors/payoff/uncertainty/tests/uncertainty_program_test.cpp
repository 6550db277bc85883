// uncertainty as a whole: started by the index program from a private
// program folder, a new student signed in, the windows driven by
// MARLOWICK_SCRIPT and the boxes answered from MARLOWICK_ANSWERS. A first
// run reads a problem's payoff table from the transcript's "shown" record;
// a run with the same seed then works the problem from what it showed.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "tools/programkit/suite_kit.h"
#include "tools/programkit/tutor_flow_kit.h"

namespace uncertainty_program_test {

namespace {

using namespace launcher::kit;

const TutorStart kTutor{21, "uncertainty", "MARLOWICK_SEED=424242"};

// A problem as the student reads it, and its answers worked out by hand.
struct Worked {
  std::string criterion;  // "Maximax", "Maximin", "Maximum Average", "Minimax regret"
  int states = 0, alternatives = 0;
  std::vector<std::string> names;
  std::vector<std::vector<int>> payoffs;  // [alternative][state]
  std::vector<double> values;             // the criterion column, or the maximum regrets
  std::vector<std::vector<int>> regrets;
  std::string chosen;
  double value = 0;
  bool regret() const { return criterion == "Minimax regret"; }
};

std::string number(double v) {
  if (std::fabs(v - std::round(v)) < 1e-9) return std::to_string(static_cast<long>(std::round(v)));
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", v);
  return text;
}

Worked work(const QJsonObject& shown) {
  Worked w;
  const QString text = shown.value("text").toString();
  for (const char* name : {"Maximax", "Maximin", "Maximum Average", "Minimax regret"})
    if (text.contains(QString(name) + " criterion")) w.criterion = name;
  const QJsonArray rows = shown.value("tables").toObject().value("problem").toArray();
  w.states = static_cast<int>(rows[0].toArray().size()) - 1;
  w.alternatives = static_cast<int>(rows.size()) - 1;
  for (int r = 1; r < rows.size(); ++r) {
    const QJsonArray row = rows[r].toArray();
    w.names.push_back(row[0].toString().toStdString());
    std::vector<int> p;
    for (int c = 1; c <= w.states; ++c) {
      QString cell = row[c].toString();
      cell.remove('$').remove('*');
      p.push_back(cell.toInt());
    }
    w.payoffs.push_back(p);
  }
  if (w.regret()) {
    std::vector<int> best(static_cast<std::size_t>(w.states), -100000);
    for (const auto& p : w.payoffs)
      for (int s = 0; s < w.states; ++s) best[s] = std::max(best[s], p[s]);
    for (const auto& p : w.payoffs) {
      std::vector<int> r;
      for (int s = 0; s < w.states; ++s) r.push_back(best[s] - p[s]);
      w.regrets.push_back(r);
      w.values.push_back(*std::max_element(r.begin(), r.end()));
    }
  } else {
    for (const auto& p : w.payoffs) {
      double v = 0;
      if (w.criterion == "Maximax") v = *std::max_element(p.begin(), p.end());
      if (w.criterion == "Maximin") v = *std::min_element(p.begin(), p.end());
      if (w.criterion == "Maximum Average") {
        for (int x : p) v += x;
        v = std::round(v / w.states * 100) / 100;
      }
      w.values.push_back(v);
    }
  }
  std::size_t chosen = 0;
  for (std::size_t a = 1; a < w.values.size(); ++a)
    if (w.regret() ? w.values[a] < w.values[chosen] : w.values[a] > w.values[chosen]) chosen = a;
  w.chosen = w.names[chosen];
  w.value = w.values[chosen];
  return w;
}

// The script steps that type a column of the answer grid (grid column `col`).
std::string column(const Worked& w, int col, double offset = 0) {
  std::string s;
  for (int a = 0; a < w.alternatives; ++a)
    s += "cell " + std::to_string(col) + " " + std::to_string(a + 2) + " " +
         number(w.values[static_cast<std::size_t>(a)] + offset) + "; ";
  return s;
}

// Every step answered right; each right answer's box is answered OK.
std::string rightAnswers(const Worked& w, std::vector<std::string>& answers) {
  std::string s;
  if (w.regret()) {
    for (int a = 0; a < w.alternatives; ++a)
      for (int st = 0; st < w.states; ++st)
        s += "cell " + std::to_string(st + 2) + " " + std::to_string(a + 2) + " " +
             std::to_string(w.regrets[a][st]) + "; ";
    s += "submit; wait 100; ";
    answers.insert(answers.end(), {"# the regret table", "OK"});
  }
  s += column(w, w.states + 2) + "submit; wait 100; choose " + w.chosen + "; wait 100; answer " +
       number(w.value) + "; submit; wait 200; ";
  answers.insert(answers.end(), {"# column, choice, value", "OK", "OK", "OK"});
  return s;
}

// The tutor window's views, each its caption and its text.
std::vector<std::string> tutorViews(const Records& records) {
  std::vector<std::string> out;
  for (const QJsonObject& o : records.of("shown")) {
    const QJsonArray window = o.value("tables").toObject().value("window").toArray();
    if (window.isEmpty() || window[0].toArray()[0].toString() != "tutor") continue;
    out.push_back(window[0].toArray()[1].toString().toStdString() + ": " +
                  o.value("text").toString().toStdString());
  }
  return out;
}

TEST(UncertaintyProgram, APracticeProblemIsWorkedFromTheShownTable) {
  const QJsonObject problem = firstProblem(kTutor, false, "practice");
  ASSERT_FALSE(problem.isEmpty());
  EXPECT_EQ(problem.value("mode").toString(), "practice");
  EXPECT_EQ(problem.value("problem").toInt(), 1);
  const Worked w = work(problem);
  ASSERT_FALSE(w.criterion.empty()) << problem.value("text").toString().toStdString();
  const QJsonArray rows = problem.value("tables").toObject().value("problem").toArray();
  EXPECT_EQ(rows[0].toArray()[0].toString(), "Alternatives");
  EXPECT_TRUE(rows[1].toArray()[1].toString().endsWith("*"));

  InstalledSuite suite;
  installTutor(suite, kTutor.program, false);
  std::vector<std::string> answers = newStudentSignIn();
  // Pictures of the first step and of the choice (into $MARLOWICK_TEST_SHOTS when set).
  const fs::path shots = shotFolder(suite.root);
  // The Tutor button opens the tutor window on its cover; its Hint names
  // the alternative of the answer grid's current row.
  std::string script = "practice; wait 300; shot " + (shots / "uncertainty-step1.png").string() +
                       "; tutor; wait 100; hint; wait 100; shotwindow tutor " +
                       (shots / "uncertainty-hint.png").string() + "; closetutor; wait 100; ";
  const int steps = w.regret() ? 4 : 3;
  // A wrong first try at the grid's step and at the choice; a misplaced
  // minus sign at the value; then every step right.
  std::vector<std::string> expected;
  if (w.regret()) {
    script +=
        "cell 2 2 1; cell 3 2 1; cell 2 3 1; cell 3 3 1; cell 4 2 1; cell 4 3 1; "
        "cell 2 4 1; cell 3 4 1; cell 4 4 1; submit; wait 100; ";
    answers.insert(answers.end(), {"# the wrong-answer box", "Try Again"});
    expected.push_back("1 wrong");
  } else {
    script += column(w, w.states + 2, 5) + "submit; wait 100; ";
    answers.insert(answers.end(), {"# the wrong-answer box", "Try Again"});
    expected.push_back("1 wrong");
  }
  std::string wrongName;
  for (const std::string& n : w.names)
    if (n != w.chosen) wrongName = n;
  std::vector<std::string> rightBoxes;
  std::string right = rightAnswers(w, rightBoxes);
  // The choice's wrong try goes before the right one, the improper value before the value.
  const std::size_t choose = right.find("choose ");
  // The wrong choice's box opens the tutor window on the step's hint.
  right.insert(choose, "shot " + (shots / "uncertainty-choice.png").string() + "; choose " +
                           wrongName + "; wait 100; closetutor; wait 100; ");
  const std::size_t value = right.find("answer ");
  right.insert(value, "answer 5-3; submit; wait 100; clearanswer; shot " +
                          (shots / "uncertainty-value.png").string() + "; ");
  script += right + "end; wait 200; quit";
  if (w.regret()) {
    answers.insert(answers.end(), {"# regret table right", "OK"});
    expected.push_back("1 correct");
  }
  answers.insert(answers.end(), {"# column right", "OK", "# wrong choice", "Display Hint",
                                 "# right choice", "OK", "# improper value", "OK", "# right value",
                                 "OK", "# quit the module", "OK", "# quit the index", "OK"});
  for (const std::string& v :
       {std::to_string(steps - 2) + " correct", std::to_string(steps - 1) + " wrong",
        std::to_string(steps - 1) + " correct", std::to_string(steps) + " wrong",
        std::to_string(steps) + " correct"})
    expected.push_back(v);
  const RunResult r = runFromIndex(suite, kTutor, answers, script);
  ASSERT_TRUE(r.finished) << r.output;
  EXPECT_EQ(r.exitCode, 0) << r.output;
  const Records records = readRecords(suite.transcript);
  EXPECT_EQ(stepVerdicts(records), expected) << describe(records) << script;
  const auto judged = records.of("judged");
  ASSERT_FALSE(judged.empty());
  EXPECT_EQ(judged.back().value("typed").toString().toStdString(), number(w.value));
  // The grid's typed cells are number cells of two decimals: the first try's
  // values read back so.
  const QString firstTry = judged.front().value("typed").toString();
  const QRegularExpression twoDecimals("^-?\\d+\\.\\d\\d$");
  for (const QString& v : firstTry.split(' ', Qt::SkipEmptyParts))
    EXPECT_TRUE(twoDecimals.match(v).hasMatch()) << firstTry.toStdString();
  // Once the regret table is right, its typed cells show the table's "$" texts.
  for (const QJsonObject& o : records.of("shown")) {
    const QJsonArray grid = o.value("tables").toObject().value("answer").toArray();
    if (grid.isEmpty() || grid[0].toArray().last().toString() != "Maximum") continue;
    for (qsizetype row = 1; row < grid.size(); ++row)
      for (int c = 1; c <= w.states; ++c)
        EXPECT_TRUE(grid[row].toArray()[c].toString().startsWith("$")) << describe(records);
  }
  // The tutor window's views: its cover, the first step's hint, the choice's hint.
  const std::vector<std::string> views = tutorViews(records);
  ASSERT_EQ(views.size(), 3u) << describe(records);
  EXPECT_EQ(views[0], "Tutor: ");
  EXPECT_EQ(views[1].rfind(w.regret() ? "Hint: Prepare the regret table" : "Hint: ", 0), 0u)
      << views[1];
  if (!w.regret()) {
    EXPECT_NE(views[1].find(w.names[0] + "."), std::string::npos) << views[1];
  }
  EXPECT_EQ(views[2].rfind("Hint: Choose the alternative whose", 0), 0u) << views[2];
  // The second problem was shown before the session ended.
  int problems = 0;
  for (const QJsonObject& o : records.of("shown"))
    if (o.value("step").toInt() == 0) ++problems;
  EXPECT_EQ(problems, 2) << describe(records);
}

TEST(UncertaintyProgram, ACertificationOfFiveProblemsIsRegisteredOnce) {
  // Each problem is read from a run that answers the ones before it right.
  InstalledSuite suite;
  installTutor(suite, kTutor.program, false);
  std::string script = "certification; wait 300; ";
  std::vector<std::string> boxes;
  std::vector<Worked> worked;
  for (int q = 1; q <= 5; ++q) {
    Records look;
    const QJsonObject shown = problemShown(kTutor, false, boxes, script, q, look);
    ASSERT_FALSE(shown.isEmpty()) << q << describe(look);
    worked.push_back(work(shown));
    script += rightAnswers(worked.back(), boxes);
  }
  // The last problem is never a minimax-regret one; with no strike its
  // first right answer already offers to finish, answered Yes.
  EXPECT_FALSE(worked.back().regret());
  const std::size_t firstOk = boxes.size() - 3;
  boxes.insert(boxes.begin() + static_cast<long>(firstOk) + 1,
               {"# enough to certify: finish the problems", "Yes"});
  std::vector<std::string> answers = newStudentSignIn();
  answers.insert(answers.end(), boxes.begin(), boxes.end());
  answers.insert(answers.end(), {"# quit the module", "OK", "# quit the index", "OK"});
  const RunResult r = runFromIndex(suite, kTutor, answers, script + "wait 300; quit");
  ASSERT_TRUE(r.finished) << r.output;
  EXPECT_EQ(r.exitCode, 0) << r.output;
  const Records records = readRecords(suite.transcript);
  for (const std::string& v : stepVerdicts(records)) EXPECT_EQ(v.substr(2), "correct") << v;
  const CertificateCalls calls = certificateCalls(records);
  EXPECT_EQ(calls.calls, (std::vector<std::string>{"show_cert_code", "register_cert_code"}))
      << describe(records);
  EXPECT_EQ(calls.codes, (std::vector<std::string>(calls.calls.size(), "1 29")));
  if (hasClassFolder() && calls.calls.size() == 2) {
    EXPECT_EQ(records.of("certificate")[1].value("result").toString(), "registered");
  }
  EXPECT_TRUE(boxShown(records, "title", "Congratulations")) << describe(records);
}

TEST(UncertaintyProgram, TheScriptsRightAnswersEveryStepOfAProblem) {
  // The window script's right puts in each step's answer as the check has
  // it (the walks pass a certification with it): the regret table and the
  // column filled, the value typed, each for submit; at the choice it
  // chooses, which hands the answer in at once.
  const QJsonObject problem = firstProblem(kTutor, false, "certification");
  ASSERT_FALSE(problem.isEmpty());
  const Worked w = work(problem);
  const int grids = w.regret() ? 2 : 1;
  std::string script = "certification; wait 300; ";
  for (int i = 0; i < grids; ++i) script += "right; submit; wait 100; ";
  script += "right; wait 100; right; submit; wait 200; end; wait 100; quit";
  std::vector<std::string> answers = newStudentSignIn();
  answers.insert(answers.end(), static_cast<std::size_t>(grids + 2), "OK");
  answers.insert(answers.end(), {"# end the certification", "Yes", "# quit the module", "OK",
                                 "# quit the index", "OK"});
  InstalledSuite suite;
  installTutor(suite, kTutor.program, false);
  const RunResult r = runFromIndex(suite, kTutor, answers, script);
  ASSERT_TRUE(r.finished) << r.output;
  const Records records = readRecords(suite.transcript);
  std::vector<std::string> expected;
  for (int step = 1; step <= grids + 2; ++step)
    expected.push_back(std::to_string(step) + " correct");
  EXPECT_EQ(stepVerdicts(records), expected) << describe(records);
  const auto judged = records.of("judged");
  ASSERT_EQ(judged.size(), expected.size());
  EXPECT_EQ(judged[judged.size() - 2].value("typed").toString().toStdString(), w.chosen);
}

TEST(UncertaintyProgram, ThreeStrikesFailACertification) {
  const QJsonObject problem = firstProblem(kTutor, false, "certification");
  ASSERT_FALSE(problem.isEmpty());
  const Worked w = work(problem);
  InstalledSuite suite;
  installTutor(suite, kTutor.program, false);
  std::vector<std::string> answers = newStudentSignIn();
  // Three wrong answers, each shown by "Display Answer", the student moving
  // on after each: the third strike fails the session as it moves on.
  std::string wrongName;
  for (const std::string& n : w.names)
    if (n != w.chosen) wrongName = n;
  std::vector<std::string> wrongSteps;
  if (w.regret()) {
    std::string table;
    for (int a = 0; a < w.alternatives; ++a)
      for (int st = 0; st < w.states; ++st)
        table += "cell " + std::to_string(st + 2) + " " + std::to_string(a + 2) + " 999; ";
    wrongSteps.push_back(table + "submit; ");
  }
  wrongSteps.push_back(column(w, w.states + 2, 7) + "submit; ");
  wrongSteps.push_back("choose " + wrongName + "; ");
  wrongSteps.push_back("answer " + number(w.value + 11) + "; submit; ");
  std::string script = "certification; wait 300; ";
  // The first answer is shown by the tutor window's solution: its Close
  // puts the answer on the answer window.
  for (std::size_t i = 0; i < 3; ++i) {
    script += wrongSteps[i] + "wait 100; " + (i == 0 ? "closetutor; wait 100; " : "") +
              "submit; wait 100; ";
    answers.insert(answers.end(), {"# wrong", i == 0 ? "Display Solution" : "Display Answer"});
  }
  answers.insert(answers.end(),
                 {"# too many errors", "OK", "# quit the module", "OK", "# quit the index", "OK"});
  const RunResult r = runFromIndex(suite, kTutor, answers, script + "wait 200; quit");
  ASSERT_TRUE(r.finished) << r.output;
  const Records records = readRecords(suite.transcript);
  const auto judged = records.of("judged");
  ASSERT_GE(judged.size(), 3u) << describe(records) << script;
  EXPECT_EQ(judged[2].value("strikes").toInt(), 3) << describe(records);
  EXPECT_TRUE(boxShown(records, "text", "Sorry!  You have made too many errors", true))
      << describe(records) << script;
  EXPECT_TRUE(records.of("certificate").empty()) << describe(records);
  const std::vector<std::string> views = tutorViews(records);
  ASSERT_EQ(views.size(), 1u) << describe(records);
  EXPECT_EQ(views[0].rfind("Solution: ", 0), 0u) << views[0];
}

// The demonstration from its menu: the nine pages forward (page 6 long
// enough for a tick of its caption), back from 9 to 8 and 7, End Demo; then
// a practice problem starts as usual and the lecture is read.
TEST(UncertaintyProgram, TheDemonstrationStepsThroughItsNinePagesAndTheLectureIsRead) {
  InstalledSuite suite;
  installTutor(suite, kTutor.program, false);
  std::vector<std::string> answers = newStudentSignIn();
  answers.insert(answers.end(), {"# quit the module", "OK", "# quit the index", "OK"});
  std::string script = "demo; wait 300; ";
  for (int i = 0; i < 5; ++i) script += "click Next Step; wait 150; ";
  script += "wait 3300; ";
  for (int i = 0; i < 3; ++i) script += "click Next Step; wait 150; ";
  script += "click Prior Step; wait 150; click Prior Step; wait 150; click End Demo; wait 300; ";
  // Then the lecture from the tutor window of a practice problem: pages
  // paged and picked, the example grid's three results revealed (a fourth
  // click does nothing), the last page with no page after it.
  script +=
      "practice; wait 300; tutor; wait 200; lecture 1; wait 100; nextpage; wait 100; "
      "nextpage; wait 100; lecture 7; wait 100; reveal; reveal; reveal; reveal; wait 100; "
      "lecture 24; wait 100; nextpage; wait 100; nextpage; wait 100; closetutor; wait 100; "
      "end; wait 100; quit";
  const RunResult r = runFromIndex(suite, kTutor, answers, script);
  ASSERT_TRUE(r.finished) << r.output;
  const Records records = readRecords(suite.transcript);
  std::vector<int> steps;
  std::vector<QJsonObject> pages;
  for (const QJsonObject& s : records.of("shown"))
    if (s.value("mode").toString() == "demonstration") {
      steps.push_back(s.value("step").toInt());
      pages.push_back(s);
    }
  ASSERT_EQ(steps, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 7, 6})) << describe(records);
  const auto says = [&](int i, const char* words) {
    return pages[static_cast<std::size_t>(i)].value("text").toString().toStdString().find(words) !=
           std::string::npos;
  };
  EXPECT_TRUE(says(0, "Demonstration Mode!"));
  EXPECT_TRUE(says(1, "Step 1"));
  EXPECT_TRUE(says(7, "5 questions"));
  EXPECT_TRUE(says(7, "3 strikes"));
  EXPECT_TRUE(says(8, "GOOD LUCK!"));
  // The problem and its three answers: the maximum column, the button of
  // the best alternative, the maximax value.
  using Rows = std::vector<std::vector<std::string>>;
  EXPECT_EQ(recordTable(pages[0], "problem"), (Rows{{"Alternatives", "High", "Low"},
                                                    {"Small Theater", "17*", "10"},
                                                    {"Large Theater", "30", "20"}}));
  EXPECT_EQ(recordTable(pages[1], "answer"), (Rows{{"Alternatives", "High", "Low", "Maximum"},
                                                   {"Small Theater", "17", "10", "17"},
                                                   {"Large Theater", "30", "20", "30"}}));
  const auto staged = [&](int i) { return stagedWindows(pages[static_cast<std::size_t>(i)]); };
  EXPECT_EQ(staged(2)["cmdbut"], (std::vector<std::string>{"S&mall Theater", "&Large Theater"}));
  EXPECT_EQ(staged(3)["txtAns"], (std::vector<std::string>{"30"}));
  EXPECT_EQ(staged(4)["lit"], (std::vector<std::string>{"cmdSubmit"}));
  EXPECT_EQ(staged(5)["wrongbox"], (std::vector<std::string>{"Try &Again", "Display &Hint"}));
  EXPECT_EQ(staged(6)["wrongbox"],
            (std::vector<std::string>{"Display &Answer", "Display &Solution"}));
  EXPECT_EQ(staged(7).count("wrongbox"), 0u);
  EXPECT_EQ(staged(7)["ScoreBoard"], (std::vector<std::string>{"5", "2", "1"}));
  EXPECT_EQ(staged(8).count("ScoreBoard"), 0u);
  EXPECT_EQ(staged(9)["ScoreBoard"], (std::vector<std::string>{"5", "2", "1"}));
  EXPECT_EQ(staged(10)["wrongbox"],
            (std::vector<std::string>{"Display &Answer", "Display &Solution"}));
  bool practised = false;
  for (const QJsonObject& s : records.of("shown"))
    practised |= s.value("mode").toString() == "practice";
  EXPECT_TRUE(practised) << describe(records);
  std::vector<std::string> lecture, revealed;
  std::map<std::string, QJsonObject> byCaption;
  for (const QJsonObject& s : records.of("shown")) {
    const QJsonArray window = s.value("tables").toObject().value("window").toArray();
    if (window.isEmpty()) continue;
    const std::string kind = window[0].toArray()[0].toString().toStdString();
    const std::string caption = window[0].toArray()[1].toString().toStdString();
    if (kind == "tutor" && caption != "Tutor") {
      lecture.push_back(caption);
      byCaption[caption] = s;
    }
    if (kind == "reveal") revealed.push_back(s.value("text").toString().toStdString());
  }
  EXPECT_EQ(lecture, (std::vector<std::string>{"Introduction--Page 1", "Introduction--Page 2",
                                               "Introduction--Page 3", "Uncertainty--Page 3",
                                               "Minimax Regret--Page 5", "Minimax Regret--Page 6"}))
      << describe(records);
  EXPECT_EQ(revealed, (std::vector<std::string>{"$65", "$78", "$85"}));
  const Rows grid = recordTable(byCaption["Uncertainty--Page 3"], "grid");
  ASSERT_EQ(grid.size(), 4u);
  EXPECT_EQ(grid[3], (std::vector<std::string>{"Very Large Refinery", "$85", "$65", "$-20", "?"}));
  const Rows ruled = recordTable(byCaption["Minimax Regret--Page 5"], "ruled");
  ASSERT_EQ(ruled.size(), 3u);
  EXPECT_EQ(ruled[1], (std::vector<std::string>{"$7", "$4", "$4", "$7"}));
}

}  // namespace
}  // namespace uncertainty_program_test
