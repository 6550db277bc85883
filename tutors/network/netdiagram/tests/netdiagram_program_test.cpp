// netdiagram as a whole: started by the index program from a private program
// folder, a new student signed in, the module's windows driven by
// MARLOWICK_SCRIPT and its boxes answered from MARLOWICK_ANSWERS. A first run
// reads the problem's precedence table from the transcript's "shown" record;
// a second run with the same seed draws the network of that table with the
// drawing tools, chooses its critical path and types its length.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/programkit/suite_kit.h"
#include "tools/programkit/tutor_flow_kit.h"
#include "tutors/network/lib/model.h"
#include "tutors/network/lib/selection.h"

namespace netdiagram_program_test {

namespace {

using namespace launcher::kit;
namespace fs = std::filesystem;

const TutorStart kTutor{17, "netdiagram", "MARLOWICK_SEED=515151"};

// The activity-on-arc network of a precedence table, as a student draws it:
// an activity starts at the node of the set of activities that precede it;
// it ends at the node of the smallest such set among its successors, with a
// dummy from there to the node of each larger set.
struct Drawn {
  network::Network net;
  std::vector<std::string> script;  // the drawing steps
  std::string critical;             // the longest path's letters
  int length = 0;
};

Drawn drawTable(const QJsonObject& shown) {
  const QJsonArray rows = shown.value("tables").toObject().value("precedence").toArray();
  std::vector<std::string> letters;
  std::map<std::string, std::vector<std::string>> successors;
  std::map<std::string, int> time;
  for (int r = 1; r < rows.size(); ++r) {
    const QJsonArray row = rows[r].toArray();
    const std::string letter = row[0].toString().toStdString();
    letters.push_back(letter);
    time[letter] = row[2].toString().toInt();
    const std::string text = row[1].toString().toStdString();
    if (text == "End") continue;
    for (std::size_t i = 0; i < text.size(); ++i)
      if (text[i] != ',' && text[i] != ' ') successors[letter].push_back(std::string(1, text[i]));
  }
  std::map<std::string, std::set<std::string>> preds;
  for (const std::string& l : letters) preds[l];
  for (const auto& [from, next] : successors)
    for (const std::string& n : next) preds[n].insert(from);
  // Depth of an activity's tail: the longest chain of predecessors before it.
  std::map<std::string, int> depth;
  for (int round = 0; round < static_cast<int>(letters.size()); ++round)
    for (const std::string& l : letters) {
      int d = 0;
      for (const std::string& p : preds[l]) d = std::max(d, depth[p] + 1);
      depth[l] = d;
    }
  // The nodes: one per set of predecessors, by depth; the end node last.
  std::vector<std::pair<int, std::set<std::string>>> keys;
  for (const std::string& l : letters) {
    const std::pair<int, std::set<std::string>> key{depth[l], preds[l]};
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
  }
  std::stable_sort(keys.begin(), keys.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::map<std::set<std::string>, int> nodeOf;
  Drawn out;
  std::map<int, int> perColumn;
  auto place = [&](int column) {
    network::NetNode node;
    node.number = static_cast<std::int16_t>(out.net.nodeCount + 1);
    node.x = static_cast<std::int16_t>(25 + 55 * column);
    node.y = static_cast<std::int16_t>(50 + 70 * perColumn[column]++);
    out.net.appendNode(node);
    out.script.push_back("node " + std::to_string(node.x) + " " + std::to_string(node.y));
    return node.number;
  };
  int lastColumn = 0;
  for (const auto& [d, set] : keys) {
    nodeOf[set] = place(d);
    lastColumn = std::max(lastColumn, d);
  }
  const int end = place(lastColumn + 1);
  auto line = [&](int from, int to, const std::string& name) {
    network::NetActivity a;
    a.name = name == "dummy" ? "DUMMY" : network::ToUpper(name);
    a.from = static_cast<std::int16_t>(from);
    a.to = static_cast<std::int16_t>(to);
    out.net.appendActivity(a);
    const auto& f = out.net.nodes[static_cast<std::size_t>(from - 1)];
    const auto& t = out.net.nodes[static_cast<std::size_t>(to - 1)];
    out.script.push_back("line " + std::to_string(f.x) + " " + std::to_string(f.y) + " " +
                         std::to_string(t.x) + " " + std::to_string(t.y) + " " + name);
  };
  std::set<std::pair<int, int>> dummies;
  for (const std::string& l : letters) {
    const int tail = nodeOf[preds[l]];
    if (successors[l].empty()) {
      line(tail, end, l);
      continue;
    }
    std::set<std::string> smallest = preds[successors[l].front()];
    for (const std::string& n : successors[l])
      if (preds[n].size() < smallest.size()) smallest = preds[n];
    line(tail, nodeOf[smallest], l);
    for (const std::string& n : successors[l])
      if (preds[n] != smallest) dummies.insert({nodeOf[smallest], nodeOf[preds[n]]});
  }
  for (const auto& [from, to] : dummies) line(from, to, "dummy");
  // The longest path by its activities' times.
  std::map<std::string, int> finish;
  std::map<std::string, std::string> before;
  for (int round = 0; round < static_cast<int>(letters.size()); ++round)
    for (const std::string& l : letters) {
      int start = 0;
      for (const std::string& p : preds[l])
        if (finish[p] > start) start = finish[p], before[l] = p;
      finish[l] = start + time[l];
    }
  std::string last;
  for (const std::string& l : letters)
    if (successors[l].empty() && finish[l] > out.length) out.length = finish[l], last = l;
  for (std::string l = last; !l.empty(); l = before.count(l) ? before[l] : std::string())
    out.critical.insert(0, l);
  return out;
}

// The picks that select the critical path: its nodes in order, each one not
// already selected by an earlier pick's chain, with the activity named where
// the drawing asks which one is meant.
std::string pickScript(Drawn drawn) {
  network::Network& net = drawn.net;
  std::vector<int> nodes{1};
  for (std::size_t i = 0; i < drawn.critical.size(); ++i) {
    const int a = net.activityIndex(std::string(1, drawn.critical[i]));
    const int head = net.activities[static_cast<std::size_t>(a)].to;
    nodes.push_back(head);
    if (i + 1 < drawn.critical.size()) {
      const int next = net.activityIndex(std::string(1, drawn.critical[i + 1]));
      const int tail = net.activities[static_cast<std::size_t>(next)].from;
      if (tail != head) nodes.push_back(tail);
    }
  }
  const bool viaDummy = nodes.size() > drawn.critical.size() + 1;
  network::Selection selection;
  selection.Begin(net, true);
  std::string script;
  for (int n : nodes) {
    const auto& node = net.nodes[static_cast<std::size_t>(net.findNodeIndex(n))];
    if (node.selected == 1) continue;
    std::string picked;
    selection.Click(net, n, [&](const std::vector<int>& candidates) -> std::optional<int> {
      for (int c : candidates) {
        const std::string letter =
            network::PathLetterOf(net.activities[static_cast<std::size_t>(c)].name);
        if (drawn.critical.find(letter) != std::string::npos || (viaDummy && letter == "z")) {
          picked = letter == "z" ? "dummy" : letter;
          return c;
        }
      }
      return candidates.front();
    });
    if (!picked.empty()) script += "choose " + picked + "; ";
    script += "pick " + std::to_string(node.x) + " " + std::to_string(node.y) + "; ";
  }
  return script;
}

// A whole question answered right: drawing, critical path, length. With
// `dialogAnswers`, the first activity's name is typed into the "Input "
// dialog from the answers file (the lines are added there) rather than
// given by the script.
std::string answerScript(const QJsonObject& shown,
                         std::vector<std::string>* dialogAnswers = nullptr) {
  const Drawn drawn = drawTable(shown);
  std::string script;
  bool typed = false;
  for (const std::string& step : drawn.script) {
    if (dialogAnswers != nullptr && !typed && step.rfind("line ", 0) == 0) {
      const std::size_t name = step.rfind(' ');
      dialogAnswers->insert(dialogAnswers->end(),
                            {"# the Input dialog", "field:Text1=" + step.substr(name + 1), "OK"});
      script += step.substr(0, name) + "; ";
      typed = true;
      continue;
    }
    script += step + "; ";
  }
  script += "submit; wait 100; " + pickScript(drawn) + "submit; wait 100; length " +
            std::to_string(drawn.length) + "; submit; wait 100; ";
  return script;
}

TEST(NetdiagramProgram, APracticeQuestionDrawnFromTheShownTableIsAccepted) {
  const QJsonObject problem = firstProblem(kTutor, false, "practice");
  ASSERT_FALSE(problem.isEmpty());
  EXPECT_EQ(problem.value("mode").toString(), "practice");
  EXPECT_EQ(problem.value("problem").toInt(), 1);
  EXPECT_EQ(problem.value("text").toString().indexOf("The following table gives the activities"),
            0);
  const QJsonArray rows = problem.value("tables").toObject().value("precedence").toArray();
  ASSERT_TRUE(rows.size() == 5 || rows.size() == 7) << rows.size();  // 121 or 131
  EXPECT_EQ(rows[0].toArray()[1].toString(), "Precedes");

  InstalledSuite suite;
  installTutor(suite, "netdiagram", false);
  std::vector<std::string> answers = newStudentSignIn();
  // First a drawing of two nodes: the wrong-answer box's Explain Error, then
  // the Work Area's Tutor button with two lecture pages; the drawing cleared,
  // the question answered right, but for a wrong length first, whose box
  // offers the step's hint. The right length is then typed key by key: the
  // length box has the focus again once the Tutor window closes.
  std::string answer = answerScript(problem, &answers);
  const std::size_t length = answer.rfind("length ");
  answer.replace(length, 7,
                 "length 1; submit; wait 100; explain; wait 100; closetutor; wait 100; "
                 "length ; type ");
  const std::string script =
      "practice; wait 200; node 25 50; node 80 50; line 25 50 80 50 a; submit; wait 100; "
      "explain; wait 100; closetutor; wait 100; tutor; wait 50; "
      "menu Lecture/Precedence Diagram/Introduction; nextpage; closetutor; "
      "wait 100; clearwork; " +
      answer + "wait 300; quit";
  answers.insert(answers.end(), {"# three correct answers", "OK", "OK", "OK", "# quit the module",
                                 "OK", "# quit the index", "OK"});
  const RunResult r = runFromIndex(suite, kTutor, answers, script);
  ASSERT_TRUE(r.finished) << r.output;
  EXPECT_EQ(r.exitCode, 0) << r.output;
  const Records records = readRecords(suite.transcript);
  const auto judged = records.of("judged");
  ASSERT_EQ(judged.size(), 5u) << describe(records) << script;
  const std::vector<std::pair<int, const char*>> verdicts = {
      {1, "wrong"}, {1, "correct"}, {2, "correct"}, {3, "wrong"}, {3, "correct"}};
  for (std::size_t i = 0; i < verdicts.size(); ++i) {
    EXPECT_EQ(judged[i].value("step").toInt(), verdicts[i].first) << i;
    EXPECT_EQ(judged[i].value("verdict").toString(), verdicts[i].second)
        << describe(records) << script;
  }
  EXPECT_EQ(judged[3].value("typed").toString(), "1");
  EXPECT_EQ(judged[4].value("typed").toString(), QString::number(drawTable(problem).length))
      << describe(records);
  const std::vector<std::string> texts = tutorTexts(records);
  ASSERT_EQ(texts.size(), 5u) << describe(records);
  EXPECT_EQ(texts[4].rfind("Hint: Length of the Critical Path", 0), 0u) << texts[4];
  EXPECT_EQ(texts[0].rfind("Explain Error: You have drawn 2 nodes.  The problem described here", 0),
            0u)
      << texts[0];
  EXPECT_NE(texts[0].find("In your graph"), std::string::npos) << texts[0];
  EXPECT_EQ(texts[1], "Tutor: ");
  EXPECT_EQ(texts[2].rfind("Precedence Diagram--Introduction: The Network Precedence Diagram", 0),
            0u)
      << texts[2];
  EXPECT_EQ(texts[3].rfind("Precedence Diagram--Example--Page 1: Example-Page 1", 0), 0u)
      << texts[3];
  std::vector<QJsonObject> shown;
  for (const QJsonObject& o : records.of("shown"))
    if (o.value("tables").toObject().contains("precedence")) shown.push_back(o);
  ASSERT_EQ(shown.size(), 2u) << describe(records);
  EXPECT_EQ(shown[0].value("tables"), problem.value("tables"));
  EXPECT_EQ(shown[1].value("problem").toInt(), 2);
}

TEST(NetdiagramProgram, AShortCertificationIsRegisteredOnce) {
  const QJsonObject problem = firstProblem(kTutor, true, "certification");
  ASSERT_FALSE(problem.isEmpty());
  EXPECT_EQ(problem.value("mode").toString(), "certification");
  // The short test mode's problems are Level 2 problems of three or four
  // middle layers: eight activities at least.
  EXPECT_GE(problem.value("tables").toObject().value("precedence").toArray().size(), 9);

  InstalledSuite suite;
  installTutor(suite, "netdiagram", true);
  const std::string script = "certification; wait 200; " + answerScript(problem) + "wait 300; quit";
  std::vector<std::string> answers = newStudentSignIn();
  answers.insert(answers.end(), {"# three correct answers", "OK", "OK", "OK"});
  const RunResult r = runFromIndex(suite, kTutor, answers, script);
  ASSERT_TRUE(r.finished) << r.output;
  const Records records = readRecords(suite.transcript);
  std::vector<std::string> calls;
  for (const QJsonObject& c : records.of("certificate")) {
    calls.push_back(c.value("call").toString().toStdString());
    EXPECT_EQ(c.value("mcode").toInt(), 205);
    EXPECT_EQ(c.value("pcode").toInt(), 29);
  }
  ASSERT_EQ(calls, (std::vector<std::string>{"show_cert_code", "register_cert_code"}))
      << describe(records) << script;
  if (hasClassFolder()) {
    EXPECT_EQ(records.of("certificate")[1].value("result").toString(), "registered")
        << describe(records);
  }
}

TEST(NetdiagramProgram, TheShortTestModesPracticeMenuStartsLevelTwo) {
  const QJsonObject problem = firstProblem(kTutor, true, "practice");
  ASSERT_FALSE(problem.isEmpty());
  EXPECT_EQ(problem.value("mode").toString(), "practice");
  EXPECT_GE(problem.value("tables").toObject().value("precedence").toArray().size(), 9);
}

// The problem's network (drawn in the answer window and the solutions)
// stands at places scaled with the screen.
TEST(NetdiagramProgram, TheProblemsNodePlacesFollowTheScreenClass) {
  EXPECT_EQ(nodePlacesOffScale(kTutor), "");
}

// The wrong-answer box takes the same share of the screen's width at
// 640 x 480 with 15 twips a pixel as at 1024 x 768 with 12: it is scaled
// for the screen like every other window, not left at its design size.
TEST(NetdiagramProgram, TheWrongAnswerBoxIsScaledForTheScreen) {
  std::map<std::string, double> share;
  for (const auto& [screen, width] :
       {std::pair{std::string("640x480@15"), 640}, std::pair{std::string("1024x768@12"), 1024}}) {
    InstalledSuite suite;
    installTutor(suite, kTutor.program, false);
    std::vector<std::string> answers = newStudentSignIn();
    answers.insert(answers.end(), {"# quit the module", "OK", "# quit the index", "OK"});
    writeAnswers(suite.answers, answers);
    const fs::path shot = shotFolder(suite.root) / ("netdiagram-wrongbox-" + screen + ".png");
    const std::string script =
        "practice; wait 200; node 25 50; node 80 50; line 25 50 80 50 a; submit; wait 100; "
        "shotwindow wrongbox " +
        shot.string() + "; explain; wait 100; closetutor; wait 100; quit";
    const RunResult r = run(suite, suite.launcher(), {},
                            {QString("MARLOWICK_PRESS=module %1; idle; quit").arg(kTutor.module),
                             QString::fromStdString("MARLOWICK_SCRIPT=" + script), kTutor.seed,
                             QString::fromStdString("MARLOWICK_SCREEN=" + screen)},
                            kTutor.timeoutMs);
    ASSERT_TRUE(r.finished) << r.output;
    ASSERT_GT(pngWidth(shot), 0) << screen << r.output;
    share[screen] = double(pngWidth(shot)) / width;
  }
  EXPECT_NEAR(share["640x480@15"], share["1024x768@12"], 0.02);
}

// The Tutor window at 640 x 480 (96 dots an inch) and at 1024 x 768 with 12
// twips a pixel (120 dots an inch): on a lecture page with the table button,
// the page buttons and the table button stand across the window and at its
// bottom edge alike. A picture of each is taken (into $MARLOWICK_TEST_SHOTS
// when set).
TEST(NetdiagramProgram, TheTutorWindowKeepsItsButtonsAtItsBottomAtEachScreenClass) {
  std::map<std::string, std::map<std::string, Share>> layouts;
  for (const std::string screen : {"640x480@15", "1024x768@12"}) {
    InstalledSuite suite;
    installTutor(suite, kTutor.program, false);
    std::vector<std::string> answers = newStudentSignIn();
    answers.insert(answers.end(), {"# quit the module", "OK", "# quit the index", "OK"});
    writeAnswers(suite.answers, answers);
    const fs::path shot = shotFolder(suite.root) / ("netdiagram-tutor-" + screen + ".png");
    const std::string script =
        "practice; wait 200; tutor; wait 50; lecture 4; wait 100; "
        "shotwindow hint " +
        shot.string() + "; closetutor; wait 100; quit";
    const RunResult r = run(suite, suite.launcher(), {},
                            {QString("MARLOWICK_PRESS=module %1; idle; quit").arg(kTutor.module),
                             QString::fromStdString("MARLOWICK_SCRIPT=" + script), kTutor.seed,
                             QString::fromStdString("MARLOWICK_SCREEN=" + screen)},
                            kTutor.timeoutMs);
    ASSERT_TRUE(r.finished) << r.output;
    EXPECT_EQ(r.exitCode, 0) << r.output;
    const Records records = readRecords(suite.transcript);
    layouts[screen] = tutorLayout(tutorView(records, "Precedence Diagram--Example--Page 2"));
    EXPECT_TRUE(fs::exists(shot)) << screen;
    const std::map<std::string, Share>& at = layouts[screen];
    ASSERT_TRUE(at.count("CmdPage(1)") && at.count("CmdPage(0)") && at.count("Command1"))
        << screen << describe(records);
    EXPECT_GT(at.at("CmdPage(1)").bottom, 0.85) << screen;
    EXPECT_LE(at.at("CmdPage(1)").bottom, 1.0) << screen;
  }
  EXPECT_EQ(layoutDifferences(layouts["1024x768@12"], layouts["640x480@15"],
                              {"CmdPage(0)", "CmdPage(1)", "Command1"}),
            "");
}

// The staging table of a demonstration screen's record, by window name.
std::map<std::string, std::string> staging(const QJsonObject& shown) {
  return stagedTexts(shown, "staging");
}

TEST(NetdiagramProgram, TheDemonstrationStagesItsSixScreensAndEnds) {
  InstalledSuite suite;
  installTutor(suite, "netdiagram", false);
  std::vector<std::string> answers = newStudentSignIn();
  answers.insert(answers.end(), {"# quitting during the demonstration, cancelled", "Cancel",
                                 "# quit the module", "OK", "# quit the index", "OK"});
  // Prior Step does nothing on the first screen, Next Step nothing on the
  // last. The quit question asked on screen 2 and cancelled gives the
  // demonstration its buttons back; so does the About box on screen 3,
  // while which Next Step does nothing.
  const char* kAboutOnScreenThree =
      "menu Options/About Module; wait 200; click Next Step; wait 100; click OK; wait 100; ";
  std::string script = "demo; wait 200; click Prior Step; ";
  for (int i = 0; i < 6; ++i)
    script += std::string("click Next Step; wait 50; ") + (i == 1 ? "quit; wait 100; " : "") +
              (i == 2 ? kAboutOnScreenThree : "");
  script +=
      "click Prior Step; wait 50; click End Demo; wait 200; practice; wait 200; end; wait 200; "
      "quit";
  // On an 800-pixel screen (the offscreen screen's own width), where the
  // main window is as wide as the screen the program scales for.
  const RunResult r = runFromIndex(suite, kTutor, answers, script, {"MARLOWICK_SCREEN=800x600@15"});
  ASSERT_TRUE(r.finished) << r.output;
  EXPECT_EQ(r.exitCode, 0) << r.output;
  const Records records = readRecords(suite.transcript);
  std::vector<QJsonObject> screens;
  for (const QJsonObject& o : records.of("shown"))
    if (o.value("mode").toString() == "demonstration") screens.push_back(o);
  std::vector<int> order;
  for (const QJsonObject& o : screens) order.push_back(o.value("step").toInt());
  ASSERT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 4})) << describe(records);
  int cancelled = 0;
  for (const QJsonObject& box : records.of("msgbox"))
    if (box.value("title").toString() == "Quit Module" &&
        box.value("answer").toString() == "Cancel")
      ++cancelled;
  EXPECT_EQ(cancelled, 1) << describe(records);

  struct Expect {
    std::size_t record;
    const char* window;
    const char* placement;
  };
  for (const Expect& e :
       {Expect{0, "frmProblem", "in view"}, Expect{0, "frmStatus", "in view"},
        // The wide window of screen 0 ends inside the main window.
        Expect{0, "frmDemo", "in view"}, Expect{1, "frmDemo", "in view"},
        Expect{0, "frmWork", "not loaded"}, Expect{0, "lblQ_0", "hidden"},
        Expect{1, "frmWork", "in view"}, Expect{1, "frmProblem", "out of sight"},
        Expect{1, "frmSpt1", "in view"},
        Expect{1, "lblQ_0", "Draw an on-arc precedence diagram from the table."},
        Expect{2, "Text1", "[26]"}, Expect{2, "frmSpt1", "not loaded"}, Expect{3, "PicD", "shown"},
        Expect{3, "Timer2", "running"}, Expect{3, "dpractice", "enabled"},
        Expect{3, "lblQ_0", "hidden"}, Expect{4, "wrongbox", "in view"},
        Expect{4, "Text1", "hidden"}, Expect{4, "Timer1", "running"}, Expect{4, "PicD", "hidden"},
        Expect{5, "frmstrike", "in view"}, Expect{5, "wrongbox", "not loaded"},
        Expect{5, "Timer1", "stopped"},
        // Back from screen 5: the Score Board goes, the wrong-answer box comes back.
        Expect{6, "frmstrike", "not loaded"}, Expect{6, "wrongbox", "in view"},
        Expect{6, "Timer1", "running"}}) {
    EXPECT_EQ(staging(screens[e.record])[e.window], e.placement)
        << "screen record " << e.record << " " << e.window;
  }
  const std::string five = screens[5].value("text").toString().toStdString();
  EXPECT_NE(five.find("5 questions with 3 steps in each"), std::string::npos) << five;
  EXPECT_NE(five.find("If you answer 4 steps"), std::string::npos) << five;
  EXPECT_NE(screens[0].value("text").toString().indexOf("Welcome to DOR I:  Ruzizazudo Vuruzov's"),
            -1);
  // After End Demo the program is idle again: its Practice menu starts a practice.
  const auto shown = records.of("shown");
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back().value("mode").toString(), "practice") << describe(records);
}

TEST(NetdiagramProgram, EndDemoFromEveryScreenGivesTheIdleMainWindowBack) {
  InstalledSuite suite;
  installTutor(suite, "netdiagram", false);
  std::vector<std::string> answers = newStudentSignIn();
  answers.insert(answers.end(), {"# quit the module", "OK", "# quit the index", "OK"});
  // The Demonstration menu is chosen through the menu bar, so a grayed item
  // (a demonstration not ended) would not start the next one.
  std::string script;
  for (int last = 0; last <= 5; ++last) {
    script += "menu Demonstration; wait 100; ";
    for (int i = 0; i < last; ++i) script += "click Next Step; wait 30; ";
    script += "click End Demo; wait 100; ";
  }
  script += "menu Practice/Level 1; wait 200; end; wait 200; quit";
  const RunResult r = runFromIndex(suite, kTutor, answers, script);
  ASSERT_TRUE(r.finished) << r.output;
  EXPECT_EQ(r.exitCode, 0) << r.output;
  const Records records = readRecords(suite.transcript);
  std::vector<int> order;
  std::vector<QJsonObject> starts;
  for (const QJsonObject& o : records.of("shown")) {
    if (o.value("mode").toString() != "demonstration") continue;
    order.push_back(o.value("step").toInt());
    if (order.back() == 0) starts.push_back(o);
  }
  EXPECT_EQ(order,
            (std::vector<int>{0, 0, 1, 0, 1, 2, 0, 1, 2, 3, 0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 5}))
      << describe(records);
  // Each new demonstration begins with nothing of the one before left over.
  ASSERT_EQ(starts.size(), 6u);
  for (std::size_t i = 0; i < starts.size(); ++i) {
    std::map<std::string, std::string> st = staging(starts[i]);
    for (const char* gone : {"frmWork", "frmSpt1", "wrongbox", "frmstrike"})
      EXPECT_EQ(st[gone], "not loaded") << "start " << i << " " << gone;
    EXPECT_EQ(st["frmProblem"], "in view") << i;
    EXPECT_EQ(st["PicD"], "hidden") << i;
    EXPECT_EQ(st["Timer1"], "stopped") << i;
    EXPECT_EQ(st["Timer2"], "stopped") << i;
  }
  // After the last End Demo the Practice menu is back and starts a practice.
  const auto shown = records.of("shown");
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back().value("mode").toString(), "practice") << describe(records);
}

TEST(NetdiagramProgram, AStartOutsideTheIndexProgramIsRefused) {
  for (const OutsideStart& start : startOutsideTheIndex(kTutor)) {
    const RunResult& r = start.result;
    const Records& records = start.records;
    const char* line = start.line;
    ASSERT_TRUE(r.finished) << r.output;
    EXPECT_NE(r.exitCode, 0) << line;
    ASSERT_FALSE(records.all.empty()) << line << r.output;
    EXPECT_EQ(records.all.front().value("title").toString(), "Marlowick") << line;
    EXPECT_EQ(records.all.front().value("text").toString(),
              "Please run the Marlowick module from the conceptual model.  The application will "
              "be terminated.")
        << line;
    EXPECT_TRUE(records.of("shown").empty()) << line;
  }
}

}  // namespace

}  // namespace netdiagram_program_test
