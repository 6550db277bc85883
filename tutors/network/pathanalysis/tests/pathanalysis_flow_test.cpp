// pathanalysis as a whole: started by the index program from a private
// program folder, a new student signed in, the module's windows driven by
// MARLOWICK_SCRIPT and its boxes answered from MARLOWICK_ANSWERS. A first
// run reads the problem from the transcript's "shown" record; a second run
// with the same seed answers it from what was shown.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/programkit/suite_kit.h"
#include "tools/programkit/tutor_flow_kit.h"
#include "tutors/network/lib/critical_selection.h"
#include "tutors/network/lib/paths.h"
#include "tutors/network/lib/schedule.h"

namespace pathanalysis_flow_test {

namespace {

using namespace launcher::kit;
namespace fs = std::filesystem;

const TutorStart kTutor{18, "pathanalysis", "MARLOWICK_SEED=424242"};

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

TEST(PathanalysisProgram, APracticeProblemFromTheIndexProgramAnsweredFromWhatIsShown) {
  const QJsonObject problem = firstProblem(kTutor, false, "practice");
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
  const RunResult r = runFromIndex(suite, kTutor, answers, script);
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
  const QJsonObject problem = firstProblem(kTutor, true, "certification");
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
  const RunResult r = runFromIndex(suite, kTutor, answers, script);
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

// A practice run of the index program with this script, answered as far as
// signing in and quitting; the Tutor window's texts it printed.
struct TutorRun {
  RunResult result;
  Records records;
  std::vector<std::string> texts;
};
TutorRun runTutorScript(const std::string& script, const QStringList& env = {}) {
  InstalledSuite suite;
  installTutor(suite, "pathanalysis", false);
  std::vector<std::string> answers = newStudentSignIn();
  answers.insert(answers.end(), {"# quit the module", "OK", "# quit the index", "OK"});
  TutorRun run;
  run.result = runFromIndex(suite, kTutor, answers, script, env);
  run.records = readRecords(suite.transcript);
  run.texts = tutorTexts(run.records);
  return run;
}

TEST(PathanalysisProgram, TheWrongAnswerBoxOpensTheTutorWindow) {
  // One node chosen in step 1: the box's Explain Error, then Close.
  const TutorRun run = runTutorScript(
      "practice; wait 200; node 3; submit; wait 100; explain; wait 100; closetutor; wait 100; "
      "quit");
  ASSERT_TRUE(run.result.finished) << run.result.output;
  const std::vector<std::string>& texts = run.texts;
  ASSERT_EQ(texts.size(), 1u) << describe(run.records);
  EXPECT_EQ(texts[0].rfind("Explain Error: Your answer does not constitute a path.", 0), 0u)
      << texts[0];
}

// The network stands at places scaled with the screen, as its circles and
// labels are, for the small practice network and for the wider one of
// certification.
TEST(PathanalysisProgram, TheNetworksNodePlacesFollowTheScreenClass) {
  EXPECT_EQ(nodePlacesOffScale(kTutor), "");
}

// The caption part of each Tutor window text ("Hint 1: ...").
std::vector<std::string> captionsOf(const std::vector<std::string>& texts) {
  std::vector<std::string> out;
  for (const std::string& t : texts) out.push_back(t.substr(0, t.find(": ")));
  return out;
}

TEST(PathanalysisProgram, TheTutorButtonOpensTheLectureHintsAndASolutionThatSettlesTheStep) {
  // Step 1: the Tutor button, two lecture pages (the first chosen from the
  // Lecture menu), both hints (the second by the hint button), the solution;
  // Close displays the answer, so Submit (now Next Step) moves on. Step 2:
  // the single hint and the solution.
  const std::string script =
      "practice; wait 200; tutor; wait 50; menu Lecture/Critical Path/Page 1; nextpage; hint1; "
      "nextpage; solution; closetutor; wait 100; submit; wait 100; tutor; wait 50; hint; solution; "
      "closetutor; "
      "wait 100; quit";
  const TutorRun run = runTutorScript(script);
  ASSERT_TRUE(run.result.finished) << run.result.output;
  const Records& records = run.records;
  const std::vector<std::string>& texts = run.texts;
  EXPECT_EQ(captionsOf(texts),
            (std::vector<std::string>{"Lecture--Critical Path--Page 1 of 2",
                                      "Lecture--Critical Path--Page 2 of 2", "Hint 1", "Hint 2",
                                      "Solution", "Hint", "Solution"}))
      << describe(records);
  ASSERT_EQ(texts.size(), 7u);
  EXPECT_NE(texts[2].find("To find the critical path, you must calculate the length"),
            std::string::npos)
      << texts[2];
  EXPECT_NE(texts[4].find("Critical Path (activities in red)"), std::string::npos) << texts[4];
  EXPECT_NE(texts[5].find("Expected length of the project"), std::string::npos) << texts[5];
  EXPECT_NE(texts[6].find("Length of the Critical Path"), std::string::npos) << texts[6];
  // Nothing was judged: the solution settled the step without an answer.
  EXPECT_TRUE(records.of("judged").empty()) << describe(records);
}

// The demonstration's `shown` records: the screen and what was staged beside it.
struct DemoScreen {
  int screen;
  std::string text;
  std::map<std::string, std::string> staged;
};
std::vector<DemoScreen> demoScreens(const Records& records) {
  std::vector<DemoScreen> out;
  for (const QJsonObject& o : records.of("shown")) {
    if (o.value("mode").toString() != "demonstration") continue;
    out.push_back(
        {o.value("step").toInt(), o.value("text").toString().toStdString(), stagedTexts(o)});
  }
  return out;
}

TEST(PathanalysisProgram, TheDemonstrationStagesEveryScreenAndEndDemoLeavesNoSessionWindow) {
  // The first demonstration goes to the last screen (one press more than
  // there are screens, and the About box opened on the way), back one, and
  // ends there; then one demonstration
  // ends from each screen in turn, and one goes back from screen 1 to the
  // welcome screen; then a practice problem comes up.
  std::string script = "demo; wait 100; click Prior Step; ";
  for (int i = 0; i < 9; ++i) {
    // On screen 6 the About box comes and goes: the buttons come back with it.
    if (i == 6) script += "menu Options/About Module; wait 50; click OK; wait 50; ";
    script += "click Next Step; ";
  }
  script += "click Prior Step; click End Demo; wait 50; ";
  for (int screen = 0; screen < 9; ++screen) {
    script += "demo; wait 50; ";
    for (int i = 0; i < screen; ++i) script += "click Next Step; ";
    script += "click End Demo; wait 50; ";
  }
  script += "demo; wait 50; click Next Step; click Prior Step; click End Demo; wait 50; ";
  script += "practice; wait 200; quit";
  // On a screen of a standard class, where the design's places fit.
  const TutorRun run = runTutorScript(script, {QStringLiteral("MARLOWICK_SCREEN=1024x768@15")});
  ASSERT_TRUE(run.result.finished) << run.result.output;
  EXPECT_EQ(run.result.exitCode, 0) << run.result.output;
  const std::vector<DemoScreen> screens = demoScreens(run.records);

  std::vector<int> order;
  for (const DemoScreen& d : screens) order.push_back(d.screen);
  std::vector<int> expected = {0, 1, 2, 3, 4, 5, 6, 7, 8, 7};
  for (int screen = 0; screen < 9; ++screen)
    for (int i = 0; i <= screen; ++i) expected.push_back(i);
  expected.insert(expected.end(), {0, 1, 0});
  ASSERT_EQ(order, expected) << describe(run.records);

  // What each screen of the first run put beside its text.
  // The welcome screen stands right of the Problem Description, wide; the
  // others at the left edge, narrower (5400 wide on larger screens).
  using Staged = std::map<std::string, std::string>;
  ASSERT_EQ(screens[0].staged.count("frmDemo"), 1u);
  const std::string wide = screens[0].staged.at("frmDemo");
  EXPECT_TRUE(wide == "left 4150 width 5430" || wide == "left 4150 width 5400") << wide;
  const Staged welcome = {{"frmDemo", wide}, {"frmprob1", "shown"}, {"status", "shown"}};
  EXPECT_EQ(screens[0].staged, welcome);
  for (int s = 1; s < 9; ++s) EXPECT_EQ(screens[s].staged.at("frmDemo"), "left 0 width 4150") << s;
  EXPECT_EQ(screens[1].staged.count("Spread1"), 1u);
  EXPECT_EQ(screens[1].staged.count("frmprob1"), 0u);
  EXPECT_EQ(screens[1].staged.at("lblQ_0"), "Choose activities on the critical path.");
  EXPECT_EQ(screens[2].staged.at("UsrText_1"), "28");
  for (int s : {3, 4}) {
    EXPECT_EQ(screens[s].staged.at("step3UTxt_0"), "0") << s;
    EXPECT_EQ(screens[s].staged.at("step3UTxt_1"), "10") << s;
  }
  EXPECT_EQ(screens[5].staged.at("step3UTxt_0"), "0");
  EXPECT_EQ(screens[5].staged.count("step3UTxt_1"), 0u);
  EXPECT_EQ(screens[7].staged.count("wrongbox"), 1u);
  EXPECT_EQ(screens[8].staged.count("wrongbox"), 0u);
  EXPECT_EQ(screens[8].staged.count("frmstrike"), 1u);
  EXPECT_EQ(screens[8].staged.count("PicD"), 1u);
  // Prior Step from the last screen takes the Score Board away again.
  EXPECT_EQ(screens[9].staged.count("frmstrike"), 0u);
  EXPECT_EQ(screens[9].staged.count("wrongbox"), 1u);
  EXPECT_NE(screens[2].text.find("10 + 11 + 7 =  28."), std::string::npos) << screens[2].text;
  EXPECT_NE(screens[8].text.find("2 problems with 5 steps."), std::string::npos) << screens[8].text;
  EXPECT_NE(screens[8].text.find("After 7"), std::string::npos) << screens[8].text;

  // Each later demonstration began as the first did: End Demo, from
  // whichever screen, had left no session window behind; and Prior Step
  // from screen 1 brought the welcome screen's windows back.
  for (std::size_t i = 10; i < screens.size(); ++i) {
    if (screens[i].screen == 0) {
      EXPECT_EQ(screens[i].staged, welcome) << "record " << i;
    }
  }

  // Idle again with every mode menu on: the practice problem came up.
  bool practice = false;
  for (const QJsonObject& o : run.records.of("shown"))
    practice = practice || o.value("mode").toString() == "practice";
  EXPECT_TRUE(practice) << describe(run.records);
}

TEST(PathanalysisProgram, AStartOutsideTheIndexProgramIsRefused) {
  for (const OutsideStart& start : startOutsideTheIndex(kTutor)) {
    const RunResult& r = start.result;
    const Records& records = start.records;
    const char* line = start.line;
    ASSERT_TRUE(r.finished) << r.output;
    EXPECT_NE(r.exitCode, 0) << line;
    ASSERT_FALSE(records.all.empty()) << line << r.output;
    EXPECT_EQ(records.all.front().value("title").toString(), "Marlowick") << line;
    EXPECT_TRUE(records.of("shown").empty()) << line;
  }
}

}  // namespace

}  // namespace pathanalysis_flow_test
