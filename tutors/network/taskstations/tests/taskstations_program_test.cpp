// taskstations as a whole: started by the index program from a private
// program folder, a new student signed in, the module's windows driven by
// MARLOWICK_SCRIPT and its boxes answered from MARLOWICK_ANSWERS. A first run
// reads the problem from the transcript's "shown" record; a second run with
// the same seed works its seven steps as a student would from what is shown.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/programkit/suite_kit.h"
#include "tools/programkit/tutor_flow_kit.h"
#include "tutors/network/taskstations/engine/grouping.h"

namespace taskstations_program_test {

namespace {

using namespace launcher::kit;

const TutorStart kTutor{8, "taskstations", "MARLOWICK_SEED=808080"};

// A problem as the student reads it, and its answers worked out by hand.
struct Worked {
  std::vector<std::string> links;     // "A B"
  std::vector<std::string> stations;  // letters in order, each up to the cycle time
  std::vector<int> idle;
  double cycle = 0;
  int minStations = 0;
  std::string idlePercent, efficiency;
};

Worked work(const QJsonObject& shown) {
  Worked w;
  const QJsonArray rows = shown.value("tables").toObject().value("tasks").toArray();
  std::vector<std::pair<std::string, int>> tasks;
  int longest = 0, total = 0;
  for (int r = 1; r < rows.size(); ++r) {
    const QJsonArray row = rows[r].toArray();
    const std::string name = row[0].toString().toStdString();
    const int time = row[1].toString().trimmed().toInt();
    tasks.emplace_back(name, time);
    longest = std::max(longest, time);
    total += time;
    for (const QString& p : row[2].toString().split(',', Qt::SkipEmptyParts))
      w.links.push_back(p.toStdString() + " " + name);
  }
  // The cycle time: the day over the stated demand, else the longest task.
  const QString text = shown.value("text").toString();
  const auto day = QRegularExpression("operate for (\\d+) (hours|minutes)").match(text);
  const auto demand = QRegularExpression("produce (\\d+) units").match(text);
  const double minutes = day.captured(1).toDouble() * (day.captured(2) == "hours" ? 60 : 1);
  w.cycle = demand.hasMatch() ? minutes / demand.captured(1).toDouble() : longest;
  w.minStations = static_cast<int>(std::ceil(total / w.cycle));
  std::string current;
  int sum = 0;
  std::vector<int> times;
  for (const auto& [name, time] : tasks) {
    if (!current.empty() && sum + time > w.cycle) {
      w.stations.push_back(current);
      times.push_back(sum);
      current.clear();
      sum = 0;
    }
    current += name;
    sum += time;
  }
  w.stations.push_back(current);
  times.push_back(sum);
  int idle = 0;
  for (int t : times) {
    w.idle.push_back(static_cast<int>(w.cycle) - t);
    idle += static_cast<int>(w.cycle) - t;
  }
  const double percent = std::floor(idle * 1000.0 / (w.cycle * times.size()) + 0.5) / 10;
  w.idlePercent = QString::number(percent, 'f', 1).toStdString();
  w.efficiency = QString::number(100 - percent, 'f', 1).toStdString();
  return w;
}

std::string cycleText(double cycle) { return QString::number(cycle).toStdString(); }

// The seven steps answered right.
std::string stepsScript(const Worked& w) {
  std::string script;
  for (const std::string& l : w.links) script += "link " + l + "; ";
  script += "submit; wait 50; answer " + cycleText(w.cycle) + "; submit; wait 50; answer " +
            std::to_string(w.minStations) + "; submit; wait 50; ";
  for (const std::string& s : w.stations) script += "station " + s + "; ";
  script += "submit; wait 50; idle";
  for (int i : w.idle) script += " " + std::to_string(i);
  script += "; submit; wait 50; answer " + w.idlePercent + "; submit; wait 50; answer " +
            w.efficiency + "; submit; wait 100; ";
  return script;
}

TEST(TaskstationsProgram, APracticeProblemIsWorkedThroughItsSevenSteps) {
  const QJsonObject problem = firstProblem(kTutor, false, "practice");
  ASSERT_FALSE(problem.isEmpty());
  EXPECT_EQ(problem.value("mode").toString(), "practice");
  EXPECT_EQ(problem.value("problem").toInt(), 1);
  EXPECT_EQ(problem.value("text").toString().indexOf("To "), 0);
  const QJsonArray rows = problem.value("tables").toObject().value("tasks").toArray();
  ASSERT_EQ(rows.size(), 10);  // the first problem keeps the window's nine tasks
  EXPECT_EQ(rows[0].toArray()[2].toString(), "Predecessor");

  const Worked w = work(problem);
  InstalledSuite suite;
  installTutor(suite, "taskstations", false);
  std::vector<std::string> answers = newStudentSignIn();
  // A wrong cycle time first: its box's Explain Error, then the Tutor
  // window's two hints and two lecture pages. Step 3 is given up for its solution from the Tutor
  // button: closing the window shows the answer, Next Step moves on.
  std::string script = stepsScript(w);
  const std::string right = "answer " + cycleText(w.cycle) + "; ";
  script.replace(
      script.find(right), right.size(),
      "answer " + cycleText(w.cycle + 1) +
          "; submit; wait 50; hint1; nexthint; lecture 6; nextpage; closetutor; wait 50; " + right);
  const std::string third = "answer " + std::to_string(w.minStations) + "; submit; ";
  script.replace(script.find(third), third.size(),
                 "tutor; wait 50; solution; closetutor; wait 50; submit; ");
  script = "practice; wait 200; submit; wait 50; " + script + "wait 200; quit";
  answers.insert(answers.end(),
                 {"# nothing drawn", "OK", "# the diagram", "OK", "# a wrong cycle time",
                  "Explain Error", "# the cycle time", "OK", "# steps 4 to 7", "OK", "OK", "OK",
                  "OK", "# quit the module", "OK", "# quit the index", "OK"});
  const RunResult r = runFromIndex(suite, kTutor, answers, script);
  ASSERT_TRUE(r.finished) << r.output;
  EXPECT_EQ(r.exitCode, 0) << r.output;
  const Records records = readRecords(suite.transcript);
  const auto judged = records.of("judged");
  const std::vector<std::pair<int, const char*>> verdicts = {
      {1, "refused"}, {1, "correct"}, {2, "wrong"},   {2, "correct"},
      {4, "correct"}, {5, "correct"}, {6, "correct"}, {7, "correct"}};
  ASSERT_EQ(judged.size(), verdicts.size()) << describe(records) << script;
  for (std::size_t i = 0; i < verdicts.size(); ++i) {
    EXPECT_EQ(judged[i].value("step").toInt(), verdicts[i].first) << i;
    EXPECT_EQ(judged[i].value("verdict").toString(), verdicts[i].second)
        << i << describe(records) << script;
  }
  const std::vector<std::string> texts = tutorTexts(records);
  ASSERT_EQ(texts.size(), 7u) << describe(records);
  EXPECT_EQ(texts[0].rfind("Explain Error: The Cycle time which you have given is " +
                               cycleText(w.cycle + 1) + ". ",
                           0),
            0u)
      << texts[0];
  EXPECT_NE(texts[0].find("be very inefficient."), std::string::npos) << texts[0];
  EXPECT_EQ(texts[1].rfind("Hint 1: Hint 1 - Cycle Time", 0), 0u) << texts[1];
  EXPECT_EQ(texts[2].rfind("Hint 2: Hint 2 - Cycle Time", 0), 0u) << texts[2];
  // The lecture's cycle-time topic and its next page.
  EXPECT_EQ(texts[3].rfind("Cycle Time: Cycle Time", 0), 0u) << texts[3];
  // The formula's fraction: OT on its line, D on the line under it.
  EXPECT_NE(texts[3].find("Cycle Time   =    OT\nD\n"), std::string::npos) << texts[3];
  EXPECT_EQ(texts[4].rfind("Cycle Time  --  Example 1: ", 0), 0u) << texts[4];
  EXPECT_EQ(texts[5], "Tutor: ");
  EXPECT_EQ(texts[6].rfind("Solution: Minimum number of workstations", 0), 0u) << texts[6];
  EXPECT_NE(texts[6].find(std::to_string(w.minStations)), std::string::npos) << texts[6];
  // The next problem follows with another number of tasks.
  std::vector<QJsonObject> shown;
  for (const QJsonObject& o : records.of("shown"))
    if (o.value("tables").toObject().contains("tasks")) shown.push_back(o);
  ASSERT_EQ(shown.size(), 2u) << describe(records);
  EXPECT_EQ(shown[0].value("tables"), problem.value("tables"));
  EXPECT_EQ(shown[1].value("problem").toInt(), 2);
  EXPECT_NE(shown[1].value("tables").toObject().value("tasks").toArray().size(), rows.size());
}

TEST(TaskstationsProgram, AShortCertificationPassesAndIsRegisteredOnce) {
  // The short test mode: two problems, two strikes allowed, the pass after
  // the twelfth right step. Both problems are read from a first run that
  // passes the first one; the pass prompt is answered Yes (finish the
  // problems), so the registration comes after the last problem.
  const QJsonObject first = firstProblem(kTutor, true, "certification");
  ASSERT_FALSE(first.isEmpty());
  EXPECT_EQ(first.value("mode").toString(), "certification");
  const std::string one = stepsScript(work(first));
  QJsonObject second;
  {
    InstalledSuite look;
    installTutor(look, "taskstations", true);
    std::vector<std::string> answers = newStudentSignIn();
    answers.insert(answers.end(), {"OK", "OK", "OK", "OK", "OK", "OK", "OK", "# quit", "OK",
                                   "# quit the index", "OK"});
    runFromIndex(look, kTutor, answers, "certification; wait 200; " + one + "wait 100; quit");
    const auto shown = readRecords(look.transcript).of("shown");
    ASSERT_GE(shown.size(), 2u);
    second = shown[1];
  }
  InstalledSuite suite;
  installTutor(suite, "taskstations", true);
  std::vector<std::string> answers = newStudentSignIn();
  for (int i = 0; i < 12; ++i) answers.push_back("OK");
  answers.insert(answers.end(), {"# finish the problems", "Yes", "OK", "OK"});
  const std::string script =
      "certification; wait 200; " + one + stepsScript(work(second)) + "wait 300; quit";
  const RunResult r = runFromIndex(suite, kTutor, answers, script);
  ASSERT_TRUE(r.finished) << r.output;
  const Records records = readRecords(suite.transcript);
  int correct = 0;
  for (const QJsonObject& j : records.of("judged"))
    if (j.value("verdict").toString() == "correct") ++correct;
  EXPECT_EQ(correct, 14) << describe(records);
  std::vector<std::string> calls;
  for (const QJsonObject& c : records.of("certificate")) {
    calls.push_back(c.value("call").toString().toStdString());
    EXPECT_EQ(c.value("mcode").toInt(), 14);
    EXPECT_EQ(c.value("pcode").toInt(), 29);
  }
  ASSERT_EQ(calls, (std::vector<std::string>{"show_cert_code", "register_cert_code"}))
      << describe(records) << script;
  int prompts = 0;
  for (const QJsonObject& box : records.of("msgbox"))
    if (box.value("title").toString() == "Congratulations") ++prompts;
  EXPECT_EQ(prompts, 1) << describe(records);
}

// Certification: a wrong cycle time, a wrong number of stations and one
// station of every task, each answer displayed; every judged record carries
// the strikes after its answer. The displayed grouping is the tutor's own,
// and steps 5 to 7 are judged against it.
TEST(TaskstationsProgram, DisplayedAnswersCountTheirStrikesAndTheGroupingCarriesOn) {
  const QJsonObject problem = firstProblem(kTutor, false, "certification");
  ASSERT_FALSE(problem.isEmpty());
  const Worked w = work(problem);
  taskstations::BalancingProblem p;
  std::string every;
  const QJsonArray rows = problem.value("tables").toObject().value("tasks").toArray();
  for (int r = 1; r < rows.size(); ++r) {
    const QJsonArray row = rows[r].toArray();
    taskstations::BalancingTask t;
    t.name = row[0].toString().toStdString()[0];
    t.time = row[1].toString().trimmed().toInt();
    t.predecessors = row[2].toString().toStdString();
    p.tasks.push_back(t);
    every += t.name;
  }
  const std::vector<taskstations::StationRect> stations =
      taskstations::ReferenceGrouping(p, w.cycle);
  int idleTotal = 0;
  std::string idle;
  for (const taskstations::StationRect& s : stations) {
    idle += " " + std::to_string(static_cast<int>(w.cycle) - s.time);
    idleTotal += static_cast<int>(w.cycle) - s.time;
  }
  const double percent =
      std::floor(idleTotal * 1000.0 / (w.cycle * static_cast<double>(stations.size())) + 0.5) / 10;

  InstalledSuite suite;
  installTutor(suite, "taskstations", false);
  std::vector<std::string> answers = newStudentSignIn();
  std::string script = "certification; wait 200; ";
  for (const std::string& l : w.links) script += "link " + l + "; ";
  script += "submit; wait 50; answer " + cycleText(w.cycle + 1) + "; submit; wait 50; submit; " +
            "wait 50; answer " + std::to_string(w.minStations + 1) + "; submit; wait 50; submit; " +
            "wait 50; station " + every + "; submit; wait 50; submit; wait 50; idle" + idle +
            "; submit; wait 50; answer " + QString::number(percent, 'f', 1).toStdString() +
            "; submit; wait 50; answer " + QString::number(100 - percent, 'f', 1).toStdString() +
            "; submit; wait 100; end; wait 100; quit";
  answers.insert(answers.end(), {"# the diagram", "OK", "# three wrong answers, each displayed",
                                 "Display Answer", "Display Answer", "Display Answer",
                                 "# steps 5 to 7", "OK", "OK", "OK", "# end the certification",
                                 "Yes", "# quit the module", "OK", "# quit the index", "OK"});
  const RunResult r = runFromIndex(suite, kTutor, answers, script);
  ASSERT_TRUE(r.finished) << r.output;
  const Records records = readRecords(suite.transcript);
  const auto judged = records.of("judged");
  struct Expect {
    int step;
    const char* verdict;
    int strikes;
  };
  const Expect expected[] = {{1, "correct", 0}, {2, "wrong", 1},   {3, "wrong", 2},
                             {4, "wrong", 3},   {5, "correct", 3}, {6, "correct", 3},
                             {7, "correct", 3}};
  ASSERT_EQ(judged.size(), std::size(expected)) << describe(records) << script;
  for (std::size_t i = 0; i < judged.size(); ++i) {
    EXPECT_EQ(judged[i].value("step").toInt(), expected[i].step) << i;
    EXPECT_EQ(judged[i].value("verdict").toString().toStdString(), expected[i].verdict)
        << i << describe(records) << script;
    EXPECT_EQ(judged[i].value("strikes").toInt(), expected[i].strikes) << i;
  }
}

TEST(TaskstationsProgram, TheDemonstrationStepsThroughItsScreensAndGivesBackTheMenus) {
  // Forward through the eight screens, back to the first, forward to the
  // second, End Demo, and then a practice session starts from the menu.
  InstalledSuite suite;
  installTutor(suite, "taskstations", false);
  std::vector<std::string> answers = newStudentSignIn();
  answers.insert(answers.end(), {"# quit the module", "OK", "# quit the index", "OK"});
  std::string script = "demo; wait 100; ";
  for (int i = 0; i < 8; ++i) script += "demonext; wait 30; ";
  for (int i = 0; i < 8; ++i) script += "demoprior; wait 30; ";
  script += "demonext; wait 30; demoend; wait 50; practice; wait 200; quit";
  const RunResult r = runFromIndex(suite, kTutor, answers, script);
  ASSERT_TRUE(r.finished) << r.output;
  EXPECT_EQ(r.exitCode, 0) << r.output;
  const Records records = readRecords(suite.transcript);
  std::vector<int> screens;
  std::vector<QJsonObject> demo;
  for (const QJsonObject& o : records.of("shown"))
    if (o.value("mode").toString() == "demonstration") {
      screens.push_back(o.value("step").toInt());
      demo.push_back(o);
    }
  // Next Step stops at the last screen and Prior Step at the first.
  EXPECT_EQ(screens, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1, 0, 1}))
      << describe(records);
  ASSERT_EQ(demo.size(), 16u);
  auto left = [](const QJsonObject& shown, const QString& window) {
    for (const QJsonValue& row : shown.value("tables").toObject().value("windows").toArray())
      if (row.toArray()[0].toString() == window) return row.toArray()[1].toString().toInt();
    return -1;
  };
  // The problem and status windows beside the Demo window on the first
  // screen, parked off the screen from the second on, back on returning.
  for (int i : {0, 14}) {
    EXPECT_GT(left(demo[i], "Problem Description"), 0) << i;
    EXPECT_LT(left(demo[i], "Problem Description"), 1000) << i;
    EXPECT_LT(left(demo[i], "Status"), 1000) << i;
    EXPECT_EQ(left(demo[i], "Work Area"), -1) << i;
  }
  for (int i : {1, 13, 15}) {
    EXPECT_EQ(left(demo[i], "Problem Description"), 40000) << i;
    EXPECT_GT(left(demo[i], "Work Area"), 1000) << i;
  }
  // The wrong-answer box on screen 6 only, the score board on screen 7.
  for (std::size_t i = 0; i < demo.size(); ++i) {
    EXPECT_EQ(demo[i].value("tables").toObject().contains("wrongbox"), screens[i] == 6) << i;
    EXPECT_EQ(left(demo[i], "Score Board") != -1, screens[i] == 7) << i;
  }
  // The wrong-answer box keeps the size its scaling gave it: 4575 design
  // twips against the Work Area's 5235.
  double box = 0, area = 0;
  for (const QJsonValue& row : demo[6].value("tables").toObject().value("windows").toArray()) {
    if (row.toArray()[0].toString() == "Your answer is incorrect.")
      box = row.toArray()[2].toString().toDouble();
    if (row.toArray()[0].toString() == "Work Area") area = row.toArray()[2].toString().toDouble();
  }
  ASSERT_GT(area, 0);
  EXPECT_NEAR(box / area, 4575.0 / 5235.0, 0.02);
  std::vector<QJsonObject> practice;
  for (const QJsonObject& o : records.of("shown"))
    if (o.value("mode").toString() == "practice") practice.push_back(o);
  EXPECT_EQ(practice.size(), 1u) << describe(records);
  // No box comes between the screens (a picture the demonstration cannot
  // read is passed over): the module's one box is its quit question.
  for (const QJsonObject& o : records.of("msgbox")) {
    if (o.value("program").toString() != "taskstations") continue;
    EXPECT_EQ(o.value("text").toString().toStdString(), "You are about to quit Line Balancing.");
  }
}

TEST(TaskstationsProgram, TheDrawingToolsHelpOpensOnRectangleAndGivesTheSessionBack) {
  // Help in step 1 shows the Rectangle text, the Undo button the Undo text;
  // after Close the step goes on: Submit with nothing drawn is refused.
  InstalledSuite suite;
  installTutor(suite, "taskstations", false);
  std::vector<std::string> answers = newStudentSignIn();
  answers.insert(answers.end(),
                 {"# nothing drawn", "OK", "# quit the module", "OK", "# quit the index", "OK"});
  const RunResult r = runFromIndex(suite, kTutor, answers,
                                   "practice; wait 200; help; wait 50; helptool 5; wait 20; "
                                   "closehelp; wait 50; submit; wait 50; quit");
  ASSERT_TRUE(r.finished) << r.output;
  const Records records = readRecords(suite.transcript);
  std::vector<std::string> texts;
  for (const QJsonObject& o : records.of("shown")) {
    const QJsonArray window = o.value("tables").toObject().value("window").toArray();
    if (!window.isEmpty() && window.first().toArray().first().toString() == "frmHelp")
      texts.push_back(o.value("text").toString().toStdString());
  }
  ASSERT_EQ(texts.size(), 2u) << describe(records);
  EXPECT_EQ(texts[0].rfind("RECTANGLE:  ", 0), 0u) << texts[0];
  EXPECT_EQ(texts[1], "UNDO:  To undo the last thing you did, select UNDO.");
  const auto judged = records.of("judged");
  ASSERT_EQ(judged.size(), 1u) << describe(records);
  EXPECT_EQ(judged[0].value("verdict").toString(), "refused");
}

TEST(TaskstationsProgram, TheKeyboardDrawsALineOnlyWhileTheAxesAreShown) {
  // Enter, a move, Enter with the Line tool and the Axes hidden does
  // nothing; with the Axes shown it draws a line off the circles, whose
  // input box names its tasks, and Esc after a first Enter draws nothing.
  // The keyboard's erase over the line asks about the tasks and links, the
  // mouse's about the links (both cancelled).
  InstalledSuite suite;
  installTutor(suite, "taskstations", false);
  std::vector<std::string> answers = newStudentSignIn();
  answers.insert(answers.end(), {"# the line's tasks", "text:A,B", "OK", "# the key erase",
                                 "Cancel", "# the mouse erase", "Cancel", "# the diagram",
                                 "Try Again", "# quit the module", "OK", "# quit the index", "OK"});
  const RunResult r =
      runFromIndex(suite, kTutor, answers,
                   "practice; wait 200; tool line; key enter; key right 10; key enter; "
                   "axes; key up 200; key left 200; key enter; key right 5; key esc; "
                   "key enter; key right 10; key enter; wait 50; "
                   "tool erase; key left 15; key up 5; key enter; key right 20; key down 10; "
                   "key enter; wait 50; erase 0 0 2000 2000; wait 50; submit; wait 50; quit");
  ASSERT_TRUE(r.finished) << r.output;
  const Records records = readRecords(suite.transcript);
  const auto judged = records.of("judged");
  ASSERT_EQ(judged.size(), 1u) << describe(records);
  EXPECT_EQ(judged[0].value("typed").toString(), "AB") << describe(records);
  std::vector<std::string> erases;
  for (const QJsonObject& box : records.of("msgbox"))
    if (box.value("text").toString().startsWith("If you press 'OK'"))
      erases.push_back(box.value("text").toString().toStdString());
  const std::vector<std::string> expected = {
      "If you press 'OK', all the TASKS and LINKS\nin this area will be erased.",
      "If you press 'OK', all the LINKS\nin this area will be erased."};
  EXPECT_EQ(erases, expected) << describe(records);
}

TEST(TaskstationsProgram, AStartOutsideTheIndexProgramEndsAfterItsMessage) {
  for (const OutsideStart& start : startOutsideTheIndex(kTutor)) {
    ASSERT_TRUE(start.result.finished) << start.line;
    int refusals = 0;
    for (const QJsonObject& box : start.records.of("msgbox"))
      if (box.value("text").toString().startsWith("Please run the Marlowick module")) ++refusals;
    EXPECT_EQ(refusals, 1) << start.line << describe(start.records);
    EXPECT_TRUE(start.records.of("shown").empty()) << start.line;
  }
}

}  // namespace

}  // namespace taskstations_program_test
