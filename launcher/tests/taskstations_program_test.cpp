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

#include "launcher/tests/suite_kit.h"
#include "launcher/tests/tutor_flow_kit.h"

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
  // A wrong cycle time first: its box, Try Again.
  std::string script = stepsScript(w);
  const std::string right = "answer " + cycleText(w.cycle) + "; ";
  script.replace(script.find(right), right.size(),
                 "answer " + cycleText(w.cycle + 1) + "; submit; wait 50; " + right);
  script = "practice; wait 200; submit; wait 50; " + script + "wait 200; quit";
  answers.insert(answers.end(),
                 {"# nothing drawn", "OK", "# the diagram", "OK", "# a wrong cycle time",
                  "Try Again", "# six right answers", "OK", "OK", "OK", "OK", "OK", "OK",
                  "# quit the module", "OK", "# quit the index", "OK"});
  const RunResult r = runFromIndex(suite, kTutor, answers, script);
  ASSERT_TRUE(r.finished) << r.output;
  EXPECT_EQ(r.exitCode, 0) << r.output;
  const Records records = readRecords(suite.transcript);
  const auto judged = records.of("judged");
  const std::vector<std::pair<int, const char*>> verdicts = {
      {1, "refused"}, {1, "correct"}, {2, "wrong"},   {2, "correct"}, {3, "correct"},
      {4, "correct"}, {5, "correct"}, {6, "correct"}, {7, "correct"}};
  ASSERT_EQ(judged.size(), verdicts.size()) << describe(records) << script;
  for (std::size_t i = 0; i < verdicts.size(); ++i) {
    EXPECT_EQ(judged[i].value("step").toInt(), verdicts[i].first) << i;
    EXPECT_EQ(judged[i].value("verdict").toString(), verdicts[i].second)
        << i << describe(records) << script;
  }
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
