// pathanalysis as a whole: started by the index program from a private
// program folder, a new student signed in, the module's windows driven by
// MARLOWICK_SCRIPT and its boxes answered from MARLOWICK_ANSWERS. A first
// run reads the problem from the transcript's "shown" record; a second run
// with the same seed answers it from what was shown.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "launcher/tests/suite_kit.h"
#include "launcher/tests/tutor_flow_kit.h"
#include "tutors/network/critical_selection.h"
#include "tutors/network/paths.h"
#include "tutors/network/schedule.h"

namespace {

using namespace launcher::kit;
namespace fs = std::filesystem;

constexpr int kRunTimeout = 240000;
constexpr const char* kSeed = "MARLOWICK_SEED=424242";

// The network of a shown problem, from the drawing's table (activity, from,
// to, time), with its schedule worked out.
struct ShownNetwork {
  network::Network net;
  network::Schedule schedule;
};

ShownNetwork networkOf(const QJsonObject& shown) {
  ShownNetwork out;
  const QJsonArray rows = shown.value("tables").toObject().value("drawing").toArray();
  int nodes = 0;
  for (int r = 1; r < rows.size(); ++r) {
    const QJsonArray row = rows[r].toArray();
    network::NetActivity a;
    a.name = row[0].toString().toStdString();
    a.from = static_cast<std::int16_t>(row[1].toString().toInt());
    a.to = static_cast<std::int16_t>(row[2].toString().toInt());
    a.time = static_cast<float>(row[3].toString().toInt());
    nodes = std::max<int>(nodes, a.to);
    out.net.appendActivity(a);
  }
  for (int n = 1; n <= nodes; ++n) {
    network::NetNode node;
    node.number = static_cast<std::int16_t>(n);
    out.net.appendNode(node);
  }
  out.schedule = network::ComputeSchedule(out.net);
  return out;
}

// The script steps that answer every step of the problem right; `correct`
// counts the "Correct Answer!" boxes on the way.
std::string answerScript(ShownNetwork problem, int* correct) {
  network::Network& net = problem.net;
  std::string script;
  // Click the critical path's nodes in order, skipping those a chain selected already.
  network::CriticalSelection selection;
  for (int number : network::CriticalNodeNumbers(net, problem.schedule.criticalActivities)) {
    if (net.nodes[static_cast<std::size_t>(net.findNodeIndex(number))].selected) continue;
    network::ClickCriticalNode(net, selection, number, {});
    script += "node " + std::to_string(number) + "; ";
  }
  script += "submit; length " + std::to_string(problem.schedule.projectLength) + "; submit; ";
  *correct = 2;
  auto at = [&](int i) -> const network::NetActivity& {
    return net.activities[static_cast<std::size_t>(i)];
  };
  for (int i = 0; i < net.activityCount; ++i, ++*correct)
    script += "times " + std::to_string(at(i).earliestStart) + " " +
              std::to_string(at(i).earliestFinish) + "; submit; ";
  for (int i = net.activityCount - 1; i >= 0; --i, ++*correct)
    script += "times " + std::to_string(at(i).latestStart) + " " +
              std::to_string(at(i).latestFinish) + "; submit; ";
  for (int i = 0; i < net.activityCount; ++i, ++*correct)
    script += "times " + std::to_string(network::SlackOf(at(i))) + "; submit; ";
  return script;
}

RunResult runFromIndex(InstalledSuite& suite, const std::vector<std::string>& answers,
                       const std::string& script) {
  writeAnswers(suite.answers, answers);
  return run(suite, suite.launcher(), {},
             {"MARLOWICK_PRESS=module 18; idle; quit",
              QString::fromStdString("MARLOWICK_SCRIPT=" + script), kSeed},
             kRunTimeout);
}

// The first problem of a seeded run, read from a run that only looks at it.
QJsonObject firstProblem(bool shortMode, const std::string& mode) {
  InstalledSuite look;
  installTutor(look, "pathanalysis", shortMode);
  std::vector<std::string> answers = newStudentSignIn();
  answers.insert(answers.end(), {"# quit the module", "OK", "# quit the index", "OK"});
  const RunResult r = runFromIndex(look, answers, mode + "; wait 300; quit");
  EXPECT_TRUE(r.finished) << r.output;
  const Records records = readRecords(look.transcript);
  const auto shown = records.of("shown");
  EXPECT_FALSE(shown.empty()) << describe(records) << r.output;
  return shown.empty() ? QJsonObject() : shown.front();
}

TEST(PathanalysisProgram, APracticeProblemFromTheIndexProgramAnsweredFromWhatIsShown) {
  const QJsonObject problem = firstProblem(false, "practice");
  ASSERT_FALSE(problem.isEmpty());
  EXPECT_EQ(problem.value("mode").toString(), "practice");
  EXPECT_EQ(problem.value("problem").toInt(), 1);
  EXPECT_NE(problem.value("text").toString().indexOf("Find ES, EF, LS, LF, Slack"), -1);
  const ShownNetwork net = networkOf(problem);
  ASSERT_GE(net.net.activityCount, 4);

  InstalledSuite suite;
  installTutor(suite, "pathanalysis", false);
  int correct = 0;
  const std::string script =
      "practice; wait 200; " + answerScript(net, &correct) + "wait 300; quit";
  std::vector<std::string> answers = newStudentSignIn();
  for (int i = 0; i < correct; ++i) answers.push_back("OK");
  answers.insert(answers.end(), {"# quit the module", "OK", "# quit the index", "OK"});
  const RunResult r = runFromIndex(suite, answers, script);
  ASSERT_TRUE(r.finished) << r.output;
  EXPECT_EQ(r.exitCode, 0) << r.output;

  const Records records = readRecords(suite.transcript);
  const auto judged = records.of("judged");
  ASSERT_EQ(static_cast<int>(judged.size()), correct) << describe(records);
  std::vector<int> steps;
  for (const QJsonObject& j : judged) {
    EXPECT_EQ(j.value("verdict").toString(), "correct") << describe(records);
    if (steps.empty() || steps.back() != j.value("step").toInt())
      steps.push_back(j.value("step").toInt());
  }
  EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5}));
  // The next problem was put before the student quit.
  const auto shown = records.of("shown");
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].value("problem").toInt(), 2);
}

TEST(PathanalysisProgram, AShortCertificationIsRegisteredInTheGradebook) {
  const QJsonObject problem = firstProblem(true, "certification");
  ASSERT_FALSE(problem.isEmpty());
  EXPECT_EQ(problem.value("mode").toString(), "certification");
  const ShownNetwork net = networkOf(problem);

  InstalledSuite suite;
  installTutor(suite, "pathanalysis", true);
  int correct = 0;
  const std::string script =
      "certification; wait 200; " + answerScript(net, &correct) + "wait 300; quit";
  // Two strikes allowed: the offer to certify at once comes after the right
  // slack answer that leaves at most two to come; it is answered No, and the
  // library's own dialogs take their defaults.
  const int n = net.net.activityCount;
  const int offerAfter = 2 + 2 * n + std::max(1, n - 2);
  std::vector<std::string> answers = newStudentSignIn();
  for (int i = 0; i < offerAfter; ++i) answers.push_back("OK");
  answers.insert(answers.end(), {"# the early offer", "No"});
  const RunResult r = runFromIndex(suite, answers, script);
  ASSERT_TRUE(r.finished) << r.output;

  const Records records = readRecords(suite.transcript);
  const auto certificates = records.of("certificate");
  std::vector<std::string> calls;
  for (const QJsonObject& c : certificates) {
    calls.push_back(c.value("call").toString().toStdString());
    EXPECT_EQ(c.value("mcode").toInt(), 114);
    EXPECT_EQ(c.value("pcode").toInt(), 29);
  }
  ASSERT_EQ(calls, (std::vector<std::string>{"show_cert_code", "register_cert_code"}))
      << describe(records);
  if (hasClassFolder()) {
    EXPECT_EQ(certificates[1].value("result").toString(), "registered") << describe(records);
  }
  bool offered = false;
  for (const QJsonObject& o : records.of("msgbox"))
    offered = offered || o.value("title").toString() == "Congratulations";
  EXPECT_TRUE(offered) << describe(records);
}

// The texts the Tutor window printed, in order (its `shown` records).
std::vector<std::string> tutorTexts(const Records& records) {
  std::vector<std::string> out;
  for (const QJsonObject& o : records.of("shown")) {
    const QJsonArray window = o.value("tables").toObject().value("window").toArray();
    if (window.size() > 0 && window[0].toArray()[0].toString() == "hint")
      out.push_back(window[0].toArray()[1].toString().toStdString() + ": " +
                    o.value("text").toString().toStdString());
  }
  return out;
}

TEST(PathanalysisProgram, TheWrongAnswerBoxOpensTheTutorWindow) {
  InstalledSuite suite;
  installTutor(suite, "pathanalysis", false);
  // Nothing chosen in step 1: Explain Error, the lecture's pages, Close; then
  // a wrong length: the hint, and the solution at the second wrong answer.
  const std::string script =
      "practice; wait 200; node 3; submit; wait 100; explain; wait 100; closetutor; wait 100; quit";
  std::vector<std::string> answers = newStudentSignIn();
  answers.insert(answers.end(), {"# quit the module", "OK", "# quit the index", "OK"});
  const RunResult r = runFromIndex(suite, answers, script);
  ASSERT_TRUE(r.finished) << r.output;
  const Records records = readRecords(suite.transcript);
  const std::vector<std::string> texts = tutorTexts(records);
  ASSERT_EQ(texts.size(), 1u) << describe(records);
  EXPECT_EQ(texts[0].rfind("Explain Error: Your answer does not constitute a path.", 0), 0u)
      << texts[0];
}

TEST(PathanalysisProgram, AStartOutsideTheIndexProgramIsRefused) {
  InstalledSuite suite;
  installTutor(suite, "pathanalysis", false);
  for (const char* line : {"DADOR", "dador", ""}) {
    writeAnswers(suite.answers, {"OK"});
    fs::remove(suite.transcript);
    fs::remove(fs::path(suite.answers.string() + ".pos"));
    const RunResult r = run(suite, suite.programFolder / "pathanalysis",
                            line[0] ? QStringList{line} : QStringList{}, {kSeed}, kRunTimeout);
    ASSERT_TRUE(r.finished) << r.output;
    EXPECT_NE(r.exitCode, 0) << line;
    const Records records = readRecords(suite.transcript);
    ASSERT_FALSE(records.all.empty()) << line << r.output;
    EXPECT_EQ(records.all.front().value("title").toString(), "Marlowick") << line;
    EXPECT_TRUE(records.of("shown").empty()) << line;
  }
}

}  // namespace
