// threepoint started as the index program starts it: a student signs in to
// the launcher, module button 19 starts threepoint with the launch token, and
// a seeded question is worked through all seven steps: the network drawn in
// the work area, the activities' and paths' values typed into the answer
// box, the paths and the critical path picked by clicking nodes. The problem
// the transcript shows is compared with the one the same generator draws from
// the same seed, and every answer is worked out from those shown tables (the
// precedence table with its estimates, the network's arcs and T).
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/forms/language/format.h"
#include "tools/programkit/suite_kit.h"
#include "tools/programkit/tutor_flow_kit.h"
#include "tutors/network/lib/paths.h"
#include "tutors/network/lib/selection.h"
#include "tutors/network/threepoint/engine/normal_table.h"
#include "tutors/network/threepoint/engine/problem_tables.h"
#include "tutors/network/threepoint/engine/word_problem.h"

namespace threepoint_program_test {

using namespace launcher::kit;
namespace fs = std::filesystem;

namespace {

constexpr int kRunTimeout = 180000;
constexpr std::uint32_t kSeed = 11;

std::vector<QJsonObject> records(const fs::path& file) {
  std::vector<QJsonObject> out;
  QFile f(QString::fromStdString(file.string()));
  if (!f.open(QIODevice::ReadOnly)) return out;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (!line.trimmed().isEmpty()) out.push_back(QJsonDocument::fromJson(line).object());
  return out;
}

std::string describe(const std::vector<QJsonObject>& all) {
  std::string text;
  for (const QJsonObject& o : all)
    text += QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString() + "\n";
  return text;
}

// The program folder with threepoint in it; `shortMode` puts a starter in
// its place that adds the short test mode token to the index program's line.
void installThreepoint(InstalledSuite& suite, bool shortMode = false) {
  installTutor(suite, "threepoint", shortMode);
}

// The index program presses module button 19 (threepoint) and the script
// runs in threepoint. Each step is followed by a short wait: a step after one
// whose box the answers file answers would otherwise run as soon as that
// answer is given, still inside the box's modal loop.
RunResult runFromIndex(const InstalledSuite& suite, const std::string& script,
                       const std::string& screen = "640x480@15") {
  std::string paced;
  for (std::size_t at = 0; at < script.size();) {
    const std::size_t end = std::min(script.find(';', at), script.size());
    paced += script.substr(at, end - at) + "; wait 80;";
    at = end + 1;
  }
  return run(
      suite, suite.launcher(), {},
      {"MARLOWICK_PRESS=module 19; idle; quit", "MARLOWICK_SCRIPT=" + QString::fromStdString(paced),
       "MARLOWICK_SEED=" + QString::number(kSeed),
       "MARLOWICK_SCREEN=" + QString::fromStdString(screen)},
      kRunTimeout);
}

std::string f3(double v) { return forms::Format(v, "0.000"); }

// The seven steps' right answers worked out from the tables a student sees
// from the second step on: the estimates of each activity, the arcs of the
// network and T.
struct Worked {
  std::vector<std::string> step2;      // E a, V a, E b, V b, E c, V c
  std::vector<std::string> paths;      // path letters in the path table's order
  std::vector<std::string> withDummy;  // the same with "z" where a path passes the dummy
  std::string criticalWithDummy;
  std::vector<std::string> step4;  // E p1, V p1, E p2, V p2
  std::string critical;
  std::vector<std::string> step6;  // SD, Z, P of p1, then of p2
  std::string step7;
};

Worked work(const threepoint::TableRows& table, const threepoint::TableRows& arcs, int t) {
  network::Network net;
  int last = 0;
  for (std::size_t r = 1; r < arcs.size(); ++r)
    last = std::max({last, std::stoi(arcs[r][1]), std::stoi(arcs[r][2])});
  for (int n = 1; n <= last; ++n) net.appendNode({static_cast<std::int16_t>(n), 0, 0, 0});
  std::array<float, network::kTableSlots> variances{};
  for (std::size_t r = 1; r < arcs.size(); ++r) {
    network::NetActivity a;
    a.name = arcs[r][0] == "dummy" ? "dummy" : network::ToUpper(arcs[r][0]);
    a.from = static_cast<std::int16_t>(std::stoi(arcs[r][1]));
    a.to = static_cast<std::int16_t>(std::stoi(arcs[r][2]));
    for (const auto& row : table)
      if (row[0] == arcs[r][0] && row[0] != "dummy") {
        int o = 0, m = 0, p = 0;
        std::sscanf(row[2].c_str(), "%d-%d-%d", &o, &m, &p);
        a.time = forms::FormatToSingle((o + 4.0 * m + p) / 6.0, "0.000");
        variances[r - 1] = forms::FormatToSingle((p - o) * (p - o) / 36.0, "0.000");
      }
    net.appendActivity(a);
  }
  Worked w;
  for (char letter : std::string("ABC")) {
    const int i = net.activityIndexExact(std::string(1, letter));
    w.step2.push_back(f3(net.activities[static_cast<std::size_t>(i)].time));
    w.step2.push_back(f3(variances[static_cast<std::size_t>(i)]));
  }
  network::PathSet paths;
  network::EnumeratePaths(net, paths);
  network::MeasurePaths(net, paths, &variances);
  double product = 1, longest = -1;
  for (int j = 0; j < paths.count; ++j) {
    const std::size_t k = static_cast<std::size_t>(j);
    w.paths.push_back(paths.letters[k]);
    w.withDummy.push_back(paths.withDummy[k]);
    if (paths.times[k] > longest) {
      longest = paths.times[k];
      w.critical = paths.letters[k];
      w.criticalWithDummy = paths.withDummy[k];
    }
    const float sd = forms::FormatToSingle(std::sqrt(paths.variances[k]), "0.000");
    const float z = forms::FormatToSingle((t - paths.times[k]) / sd, "0.00");
    const float prob = forms::FormatToSingle(threepoint::NormalCdf(z), "0.0000");
    product *= prob;
    if (j < 2) {
      w.step4.insert(w.step4.end(), {f3(paths.times[k]), f3(paths.variances[k])});
      w.step6.insert(w.step6.end(),
                     {f3(sd), forms::Format(z, "0.00"), forms::Format(prob, "0.0000")});
    }
  }
  w.step7 = forms::Format(product, "0.0000");
  return w;
}

// Clicks with the select tool that leave exactly the path's activities
// selected ("z" for the dummy in `letters`), worked out on a copy of the
// network as the program selects: the plain rule pulls in a node's chain of
// single successors; with a dummy, a click that completes a triangle asks
// which activity is meant, and the answer names the path's one.
struct Clicks {
  std::vector<int> nodes;
  std::vector<std::string> answers;  // of the "Select the Activity" dialog
};
Clicks clicksFor(const network::Network& problem, const std::string& letters, bool triangles) {
  network::Network copy = problem;
  network::Selection selection;
  selection.Begin(copy, triangles);
  Clicks out;
  std::vector<int> nodes{1};
  for (char c : letters)
    nodes.push_back(
        copy.activities[static_cast<std::size_t>(copy.activityIndex(std::string(1, c)))].to);
  for (int number : nodes) {
    const int i = copy.findNodeIndex(number);
    if (copy.nodes[static_cast<std::size_t>(i)].selected == 1) continue;
    selection.Click(copy, number, [&](const std::vector<int>& candidates) -> std::optional<int> {
      std::size_t k = 0;
      for (std::size_t j = 0; j < candidates.size(); ++j)
        if (letters.find(network::PathLetterOf(
                copy.activities[static_cast<std::size_t>(candidates[j])].name)) !=
            std::string::npos)
          k = j;
      out.answers.insert(out.answers.end(), {"field:Option" + std::to_string(k + 1) + "=1", "OK"});
      return candidates[k];
    });
    out.nodes.push_back(number);
  }
  EXPECT_EQ(selection.SelectedLetters(copy), letters);
  return out;
}

struct Drawn {
  std::string script;
  std::vector<std::string> answers;
};

// The drawing of the problem's network where the problem places its nodes,
// each line named in the Input dialog.
Drawn drawNetwork(const network::Network& net) {
  Drawn d;
  auto at = [&](int number) {
    const auto& node = net.nodes[static_cast<std::size_t>(net.findNodeIndex(number))];
    return std::to_string(node.x) + " " + std::to_string(node.y);
  };
  for (int n = 0; n < net.nodeCount; ++n)
    d.script += "node " + at(net.nodes[static_cast<std::size_t>(n)].number) + "; ";
  for (int i = 0; i < net.activityCount; ++i) {
    const auto& a = net.activities[static_cast<std::size_t>(i)];
    d.script += "line " + at(a.from) + " " + at(a.to) + "; ";
    if (a.name == "dummy")
      d.answers.insert(d.answers.end(), {"field:Check1=1", "OK"});
    else
      d.answers.insert(d.answers.end(), {"field:Text1=" + a.name, "OK"});
  }
  return d;
}

// Steps 2 to 7 answered right: the script and the boxes' answers (each
// "Correct Answer!" and each announcement answered OK; the early offer, when
// `offerAfterStep6Item` is given, gets `offerReply` after that many step-6 answers).
// The network's node places are scaled by `factor` for the screen (the
// clicks of steps 3 and 5 go to the places shown).
// With `step6Hints` the Tutor window's two hints are looked at before the
// first step-6 answer.
Drawn answerSteps(const network::Network& net, const Worked& w, int offerAfterStep6Item = 0,
                  const std::string& offerReply = "", double factor = 1,
                  bool step6Hints = false) {
  Drawn d;
  auto pick = [&](int number) {
    const auto& node = net.nodes[static_cast<std::size_t>(net.findNodeIndex(number))];
    return "pick " + std::to_string(std::lround(node.x * factor)) + " " +
           std::to_string(std::lround(node.y * factor)) + "; ";
  };
  auto ok = [&](int n) {
    for (int i = 0; i < n; ++i) d.answers.push_back("OK");
  };
  const bool many = w.paths.size() > 2;
  for (const std::string& a : w.step2) d.script += "answer " + a + "; ";
  ok(6 + 1);
  d.script += "submit; ";
  const bool triangles = net.activityIndex("z") >= 0;
  auto select = [&](const std::string& letters) {
    const Clicks c = clicksFor(net, letters, triangles);
    for (int n : c.nodes) d.script += pick(n);
    d.answers.insert(d.answers.end(), c.answers.begin(), c.answers.end());
    d.script += "submit; ";
    ok(1);
  };
  for (const std::string& p : w.withDummy) select(p);
  for (const std::string& a : w.step4) d.script += "answer " + a + "; ";
  ok(4 + (many ? 1 : 0));
  d.script += "submit; ";
  select(w.criticalWithDummy);
  if (step6Hints) d.script += "tutor; hint 1; hint 2; closetutor; wait 100; ";
  for (std::size_t i = 0; i < w.step6.size(); ++i) {
    d.script += "answer " + w.step6[i] + "; ";
    ok(1);
    if (offerAfterStep6Item == static_cast<int>(i) + 1) {
      d.answers.push_back(offerReply);
      return d;
    }
  }
  ok(many ? 1 : 0);
  d.script += "submit; answer " + w.step7 + "; ";
  ok(1);
  return d;
}

// The problem the program draws first from the seed.
threepoint::GeneratedProblem seededProblem(bool shortMode) {
  forms::TwisterRandom random(kSeed);
  threepoint::GeneratorState state;
  threepoint::GenerationInputs inputs;
  inputs.shortMode = inputs.shortModeAtStart = shortMode;
  threepoint::GeneratedProblem problem;
  threepoint::GenerateProblem(problem, state, inputs, random);
  return problem;
}

std::vector<std::string> signIn(bool classFolder) {
  std::vector<std::string> lines = {"# identity", "field:3001=Ann", "field:3002=Lee",
                                    "field:3003=S-1001", "OK"};
  if (classFolder)
    lines.insert(lines.end(),
                 {"# professor", "OK", "# section", "OK", "# choice", "Yes", "# enrolled", "OK"});
  return lines;
}

}  // namespace

TEST(ThreepointProgram, AQuestionFromTheIndexProgramWorkedThroughAllSevenSteps) {
  InstalledSuite suite;
  installThreepoint(suite);
  const bool classFolder = !fs::is_empty(suite.classFolder);

  // The same draws as the program's: the problem, then the opening.
  forms::TwisterRandom random(kSeed);
  threepoint::GeneratorState state;
  threepoint::GenerationInputs inputs;
  threepoint::GeneratedProblem problem;
  threepoint::GenerateProblem(problem, state, inputs, random);
  const std::string text = threepoint::ComposeWordProblem(threepoint::DrawOpening(random),
                                                          problem.specifiedTime, problem.timeUnit);
  const threepoint::TableRows table = threepoint::ProblemTable(problem, 1, false);
  const threepoint::TableRows withEstimates = threepoint::ProblemTable(problem, 2, true);
  const auto& net = problem.network();
  const threepoint::TableRows arcs = threepoint::ArcsTable(problem);
  const Worked w = work(withEstimates, arcs, problem.specifiedTime);

  // The script draws the problem's network (an erase of the first node taken
  // back by Undo on the way), opens the tool help, submits it, and answers
  // every step; the question after it is put before the student.
  std::vector<std::string> answers = signIn(classFolder);
  answers.insert(answers.end(), {"# the splash", "OK", "# nothing drawn yet", "OK",
                                 "# the tool help", "Close", "# erase?", "OK"});
  std::string script = "practice; wait 100; closeproblem; submit; toolhelp; ";
  const Drawn drawing = drawNetwork(net);
  const std::size_t nodesEnd = drawing.script.find("line ");
  script += drawing.script.substr(0, nodesEnd);
  const auto& first = net.nodes[0];
  script += "erase " + std::to_string(first.x - 12) + " " + std::to_string(first.y - 12) + " " +
            std::to_string(first.x + 12) + " " + std::to_string(first.y + 12) + "; undo; ";
  script += drawing.script.substr(nodesEnd);
  answers.insert(answers.end(), drawing.answers.begin(), drawing.answers.end());
  script += "submit; wait 100; ";
  answers.push_back("# correct drawing");
  answers.push_back("OK");
  const Drawn answered = answerSteps(net, w, 0, "", 1, true);
  script += answered.script + "wait 100; shotwindow frmWork " + (suite.root / "work.png").string() +
            "; end; quit";
  answers.insert(answers.end(), answered.answers.begin(), answered.answers.end());
  answers.insert(answers.end(), {"# threepoint: quit", "OK", "# launcher: quit", "OK"});
  writeAnswers(suite.answers, answers);

  const RunResult result = runFromIndex(suite, script);
  ASSERT_TRUE(result.finished) << result.output;
  EXPECT_EQ(result.exitCode, 0) << result.output;
  const auto all = records(suite.transcript);

  std::vector<const QJsonObject*> shown, judged, hints;
  for (const QJsonObject& o : all) {
    if (o.value("program").toString() != "threepoint") continue;
    // (The records of the grid cells asked are looked at by a test of their own.)
    const bool asked =
        !recordTable(o, "window").empty() && recordTable(o, "window")[0][0] == "asked";
    const bool view =
        !recordTable(o, "window").empty() && recordTable(o, "window")[0][0] == "hint";
    if (o.value("kind").toString() == "shown" && view) hints.push_back(&o);
    if (o.value("kind").toString() == "shown" && !asked && !view) shown.push_back(&o);
    if (o.value("kind").toString() == "judged") judged.push_back(&o);
  }
  // The step-6 hints name their problem and step and read the square root
  // the page draws.
  int rootHints = 0;
  for (const QJsonObject* h : hints) {
    EXPECT_EQ(h->value("problem").toInt(), 1) << describe(all);
    if (h->value("step").toInt() != 6) continue;
    if (h->value("text").toString().contains(QString::fromUtf8("Standard deviation = \u221A(Variance)")))
      ++rootHints;
  }
  EXPECT_EQ(rootHints, 2) << describe(all);
  // The first question at step 0 and at step 2, then the second question.
  ASSERT_EQ(shown.size(), 3u) << describe(all) << result.output;
  EXPECT_EQ(shown[0]->value("mode").toString().toStdString(), "practice");
  EXPECT_EQ(shown[0]->value("text").toString().toStdString(), text);
  EXPECT_EQ(shown[2]->value("problem").toInt(), 2);
  auto same = [&](const QJsonObject& record, const char* name, const threepoint::TableRows& rows) {
    const QJsonArray got = record.value("tables").toObject().value(name).toArray();
    ASSERT_EQ(got.size(), static_cast<qsizetype>(rows.size())) << name << describe(all);
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (std::size_t c = 0; c < rows[r].size(); ++c)
        EXPECT_EQ(got[static_cast<qsizetype>(r)]
                      .toArray()[static_cast<qsizetype>(c)]
                      .toString()
                      .toStdString(),
                  rows[r][c])
            << name << " " << r << "," << c;
  };
  same(*shown[0], "problem", table);
  same(*shown[1], "problem", withEstimates);
  same(*shown[1], "network", arcs);
  same(*shown[1], "time",
       {{"T", "Unit"}, {std::to_string(problem.specifiedTime), problem.timeUnit}});

  // The empty drawing was refused; every answer after it judged right, step by step.
  ASSERT_GE(judged.size(), 2u) << describe(all);
  EXPECT_EQ(judged[0]->value("verdict").toString().toStdString(), "refused");
  std::vector<int> steps;
  for (std::size_t i = 1; i < judged.size(); ++i) {
    EXPECT_EQ(judged[i]->value("verdict").toString().toStdString(), "correct") << describe(all);
    const int step = judged[i]->value("step").toInt();
    if (steps.empty() || steps.back() != step) steps.push_back(step);
  }
  EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5, 6, 7})) << describe(all);
  EXPECT_EQ(judged.size(), 1 + 1 + 6 + w.paths.size() + 4 + 1 + 6 + 1);
  EXPECT_EQ(judged[1]->value("typed").toString().count('\n') + 1, net.activityCount);

  // threepoint asked before it quit, then the index program did.
  std::vector<std::string> boxes;
  for (const QJsonObject& o : all)
    if (o.value("kind").toString() == "msgbox")
      boxes.push_back(o.value("program").toString().toStdString() + ": " +
                      o.value("text").toString().toStdString());
  ASSERT_GE(boxes.size(), 2u) << describe(all);
  EXPECT_EQ(boxes[boxes.size() - 2], "threepoint: You are about to quit THREEPOINT.");
  EXPECT_EQ(boxes.back(), "launcher: Are you sure you want to exit ZEPH Index?");
  EXPECT_TRUE(fs::exists(suite.root / "work.png"));
}

// The short test mode: one question, two strikes. Every answer is right, so
// the offer to certify at once comes during step 6; it is answered No, and
// the pass is shown and registered once.
// Each value of steps 2, 4 and 6 is asked with its grid cell in view, at
// the design screen and at 1024 x 768, where the path grid is wider than the
// Work Area: the grid scrolls to the standard deviation, Z and probability.
TEST(ThreepointProgram, TheGridShowsTheCellOfEachValueAskedAtEachScreenClass) {
  const threepoint::GeneratedProblem problem = seededProblem(false);
  const network::Network& net = problem.network();
  const Worked w = work(threepoint::ProblemTable(problem, 2, true), threepoint::ArcsTable(problem),
                        problem.specifiedTime);
  for (const auto& [screen, factor] :
       {std::pair{std::string("640x480@15"), 1.0}, std::pair{std::string("1024x768@15"), 1.6}}) {
    InstalledSuite suite;
    installThreepoint(suite);
    std::vector<std::string> answers = signIn(!fs::is_empty(suite.classFolder));
    answers.insert(answers.end(), {"# the splash", "OK"});
    const Drawn drawing = drawNetwork(net);
    answers.insert(answers.end(), drawing.answers.begin(), drawing.answers.end());
    answers.insert(answers.end(), {"# correct drawing", "OK"});
    const Drawn steps = answerSteps(net, w, 0, "", factor);
    answers.insert(answers.end(), steps.answers.begin(), steps.answers.end());
    answers.insert(answers.end(), {"# threepoint: quit", "OK", "# launcher: quit", "OK"});
    writeAnswers(suite.answers, answers);
    const RunResult result =
        runFromIndex(suite,
                     "practice; wait 100; " + drawing.script + "submit; wait 100; " + steps.script +
                         "wait 100; end; quit",
                     screen);
    ASSERT_TRUE(result.finished) << result.output;
    const Records all = readRecords(suite.transcript);
    std::map<int, std::set<int>> columns;  // by step
    for (const QJsonObject& o : all.of("shown")) {
      const auto window = recordTable(o, "window");
      if (window.empty() || window[0].size() != 4 || window[0][0] != "asked") continue;
      const int step = o.value("step").toInt();
      columns[step].insert(std::stoi(window[0][1]));
      EXPECT_EQ(window[0][3], "in view")
          << screen << " step " << step << " column " << window[0][1] << " row " << window[0][2];
    }
    EXPECT_EQ(columns[2], (std::set<int>{4, 5})) << screen << describe(all);
    EXPECT_EQ(columns[4], (std::set<int>{5, 7})) << screen;
    EXPECT_EQ(columns[6], (std::set<int>{8, 9, 10})) << screen;
  }
}

TEST(ThreepointProgram, AShortCertificationIsRegisteredInTheGradebook) {
  InstalledSuite suite;
  installThreepoint(suite, true);
  const bool classFolder = !fs::is_empty(suite.classFolder);
  const threepoint::GeneratedProblem problem = seededProblem(true);
  const auto& net = problem.network();
  const threepoint::TableRows arcs = threepoint::ArcsTable(problem);
  const Worked w = work(threepoint::ProblemTable(problem, 2, true), arcs, problem.specifiedTime);

  std::vector<std::string> answers = signIn(classFolder);
  answers.insert(answers.end(), {"# the splash", "OK"});
  std::string script = "certification; wait 100; closeproblem; ";
  const Drawn drawing = drawNetwork(net);
  script += drawing.script + "submit; ";
  answers.insert(answers.end(), drawing.answers.begin(), drawing.answers.end());
  answers.push_back("OK");
  // Two strikes allowed and none made: after step 5 eight answers remain,
  // and the offer comes once two remain, after the fifth answer of step 6.
  const Drawn steps = answerSteps(net, w, 5, "No");
  script += steps.script + "wait 300; quit";
  answers.insert(answers.end(), steps.answers.begin(), steps.answers.end());
  writeAnswers(suite.answers, answers);

  const RunResult result = runFromIndex(suite, script);
  ASSERT_TRUE(result.finished) << result.output;
  const auto all = records(suite.transcript);
  std::vector<std::string> calls;
  std::string registered;
  bool offered = false;
  for (const QJsonObject& o : all) {
    if (o.value("kind").toString() == "certificate") {
      calls.push_back(o.value("call").toString().toStdString());
      EXPECT_EQ(o.value("mcode").toInt(), 10);
      EXPECT_EQ(o.value("pcode").toInt(), 29);
      if (calls.back() == "register_cert_code")
        registered = o.value("result").toString().toStdString();
    }
    if (o.value("kind").toString() == "msgbox" && o.value("title").toString() == "Congratulations")
      offered = true;
  }
  EXPECT_TRUE(offered) << describe(all);
  ASSERT_EQ(calls, (std::vector<std::string>{"show_cert_code", "register_cert_code"}))
      << describe(all);
  if (classFolder) {
    EXPECT_EQ(registered, "registered") << describe(all);
  }
}

// The Tutor window's records in the transcript: its caption and the text
// it printed, in the order shown.
struct TutorView {
  std::string caption, text;
  int step = 0;
  std::string mode;
};
std::vector<TutorView> tutorViews(const std::vector<QJsonObject>& all) {
  std::vector<TutorView> out;
  for (const QJsonObject& o : all) {
    if (!o.value("program").toString().startsWith("threepoint") ||
        o.value("kind").toString() != "shown")
      continue;
    const QJsonArray window = o.value("tables").toObject().value("window").toArray();
    if (window.isEmpty() || window.at(0).toArray().at(0).toString() != "hint") continue;
    out.push_back({window.at(0).toArray().at(1).toString().toStdString(),
                   o.value("text").toString().toStdString(), o.value("step").toInt(),
                   o.value("mode").toString().toStdString()});
  }
  return out;
}

std::vector<std::string> captionsOf(const std::vector<TutorView>& views) {
  std::vector<std::string> out;
  for (const TutorView& v : views) out.push_back(v.caption);
  return out;
}

// The problem's network with its last activity left out: a drawing with
// every node and one activity too few.
network::Network withoutLastActivity(const network::Network& net) {
  network::Network out;
  for (int n = 0; n < net.nodeCount; ++n) out.appendNode(net.nodes[static_cast<std::size_t>(n)]);
  for (int i = 0; i + 1 < net.activityCount; ++i)
    out.appendActivity(net.activities[static_cast<std::size_t>(i)]);
  return out;
}

// A session (`start`: practice or certification) from the index program
// whose first drawing leaves out the problem's last activity and is
// submitted; the script goes on with `after`, and `more` answers the boxes
// it brings before the two quit confirmations.
RunResult runAfterAWrongDrawing(InstalledSuite& suite, const network::Network& net,
                                const std::string& start, const std::string& after,
                                const std::vector<std::string>& more,
                                const std::string& screen = "640x480@15") {
  std::vector<std::string> answers = signIn(!fs::is_empty(suite.classFolder));
  answers.insert(answers.end(), {"# the splash", "OK"});
  const Drawn drawing = drawNetwork(withoutLastActivity(net));
  answers.insert(answers.end(), drawing.answers.begin(), drawing.answers.end());
  answers.insert(answers.end(), more.begin(), more.end());
  answers.insert(answers.end(), {"# threepoint: quit", "OK", "# launcher: quit", "OK"});
  writeAnswers(suite.answers, answers);
  return runFromIndex(
      suite, start + "; wait 100; closeproblem; " + drawing.script + "submit; wait 100; " + after,
      screen);
}

// A wrong drawing explained from the wrong-answer box: the Tutor window
// shows the explanation, the step's solution, the explanation again (from
// its own menu), lecture pages, and the step's hints, chosen from the
// window's menus as a student chooses them; closing it after the
// solution settles the step, so Submit moves on to step 2. There Quit does
// nothing (a session leaves it disabled), and the Tutor button opens the
// window on its welcome view and the solution of the first item is shown.
TEST(ThreepointProgram, TheTutorWindowFromTheWorkAreaAndTheWrongAnswerBox) {
  InstalledSuite suite;
  installThreepoint(suite);
  const threepoint::GeneratedProblem problem = seededProblem(false);
  const network::Network& net = problem.network();
  const RunResult result = runAfterAWrongDrawing(
      suite, net, "practice",
      "explain; solution; explainerror; menu Lecture/Solution/Page 11; prevpage; prevpage; "
      "menu Hints/Hint 1; menu Hints/Hint 2; "
      "solution; closetutor; wait 100; submit; wait 100; menu Quit; wait 100; tutor; solution; "
      "closetutor; end; quit",
      {});
  ASSERT_TRUE(result.finished) << result.output;
  EXPECT_EQ(result.exitCode, 0) << result.output;
  const auto all = records(suite.transcript);
  const std::vector<TutorView> views = tutorViews(all);
  const std::vector<std::string> captions = captionsOf(views);
  const std::string page14 = "Lecture--Solution--Page 11 of 12";
  ASSERT_EQ(captions,
            (std::vector<std::string>{"Explain Error", "Solution", "Explain Error", page14, page14,
                                      "Lecture--Solution--Page 10 of 12", "Hint 1 of 2",
                                      "Hint 2 of 2", "Solution", "Tutor", "Solution"}))
      << describe(all);
  const std::string activities = std::to_string(net.activityCount);
  EXPECT_NE(views[0].text.find("You have drawn " + std::to_string(net.activityCount - 1) +
                               " activities in the precedence diagram."),
            std::string::npos)
      << views[0].text;
  EXPECT_NE(views[0].text.find("contains " + activities + " activities."), std::string::npos)
      << views[0].text;
  EXPECT_NE(views[1].text.find("Precedence Diagram"), std::string::npos) << views[1].text;
  EXPECT_EQ(views[2].text, views[0].text) << "the student's diagram is explained again";
  EXPECT_EQ(views[9].step, 2);
  EXPECT_TRUE(views[9].text.empty());
  EXPECT_NE(views[10].text.find("The Expected Time of an activity is calculated using the formula"),
            std::string::npos)
      << views[10].text;

  // The wrong drawing was judged once; after the solution the step moved on
  // without another answer, and step 2 opened with its tables.
  int wrong = 0;
  bool step2 = false;
  for (const QJsonObject& o : all) {
    if (o.value("program").toString() != "threepoint") continue;
    if (o.value("kind").toString() == "judged" && o.value("verdict").toString() == "wrong") ++wrong;
    if (o.value("kind").toString() == "shown" && o.value("step").toInt() == 2 &&
        o.value("tables").toObject().contains("network"))
      step2 = true;
  }
  EXPECT_EQ(wrong, 1) << describe(all);
  EXPECT_TRUE(step2) << describe(all);
}

// In certification the Tutor window opens only from the wrong-answer box;
// its Lecture and Hints stay locked, the solution can be seen, and closing
// the window displays the answer: the step then moves on with Next Step.
// A wrong activity time in step 2 is explained against its estimates.
TEST(ThreepointProgram, InCertificationTheTutorWindowKeepsLectureAndHintsLocked) {
  InstalledSuite suite;
  installThreepoint(suite, true);
  const threepoint::GeneratedProblem problem = seededProblem(true);
  // The Tutor button does nothing in certification.
  const RunResult result = runAfterAWrongDrawing(
      suite, problem.network(), "certification; wait 100; tutor",
      "explain; hint 1; lecture 3; solution; closetutor; wait 100; submit; wait 100; "
      "answer 0.25; wait 100; explain; closetutor; wait 100; end; quit",
      {"# leave certification?", "Yes"});
  ASSERT_TRUE(result.finished) << result.output;
  EXPECT_EQ(result.exitCode, 0) << result.output;
  const auto all = records(suite.transcript);
  const std::vector<TutorView> views = tutorViews(all);
  const std::vector<std::string> captions = captionsOf(views);
  ASSERT_EQ(captions, (std::vector<std::string>{"Explain Error", "Solution", "Explain Error"}))
      << describe(all);
  EXPECT_EQ(views[0].mode, "certification");
  EXPECT_EQ(views[2].step, 2);
  EXPECT_NE(views[2].text.find("The answer that you have submitted is less than the Optimistic "
                               "time(O)."),
            std::string::npos)
      << views[2].text;

  std::vector<int> strikes;
  for (const QJsonObject& o : all)
    if (o.value("program").toString().startsWith("threepoint") &&
        o.value("kind").toString() == "judged" && o.value("verdict").toString() == "wrong")
      strikes.push_back(o.value("strikes").toInt());
  EXPECT_EQ(strikes, (std::vector<int>{0, 1})) << describe(all);
}

// The Tutor window at 640 x 480 (96 dots an inch) and at 1024 x 768 with 12
// twips a pixel (120 dots an inch): on a lecture page the page buttons stand
// across the window and at its bottom edge alike. A picture of each is
// taken (into $MARLOWICK_TEST_SHOTS when set).
TEST(ThreepointProgram, TheTutorWindowKeepsItsButtonsAtItsBottomAtEachScreenClass) {
  std::map<std::string, std::map<std::string, Share>> layouts;
  for (const std::string screen : {"640x480@15", "1024x768@12"}) {
    InstalledSuite suite;
    installThreepoint(suite);
    std::vector<std::string> answers = signIn(!fs::is_empty(suite.classFolder));
    answers.insert(answers.end(),
                   {"# the splash", "OK", "# threepoint: quit", "OK", "# launcher: quit", "OK"});
    writeAnswers(suite.answers, answers);
    const fs::path shot = shotFolder(suite.root) / ("threepoint-tutor-" + screen + ".png");
    const RunResult result = runFromIndex(suite,
                                          "practice; wait 100; closeproblem; tutor; lecture 9; "
                                          "wait 100; shotwindow hint " +
                                              shot.string() + "; closetutor; end; quit",
                                          screen);
    ASSERT_TRUE(result.finished) << result.output;
    EXPECT_EQ(result.exitCode, 0) << result.output;
    const Records all = readRecords(suite.transcript);
    layouts[screen] = tutorLayout(tutorView(all, "Lecture--Solution--Page 6 of 12"));
    EXPECT_TRUE(fs::exists(shot)) << screen;
    const std::map<std::string, Share>& at = layouts[screen];
    ASSERT_TRUE(at.count("CmdPage(0)") && at.count("CmdPage(1)")) << screen << describe(all);
    EXPECT_GT(at.at("CmdPage(1)").bottom, 0.82) << screen;
    EXPECT_LE(at.at("CmdPage(1)").bottom, 1.0) << screen;
  }
  EXPECT_EQ(layoutDifferences(layouts["1024x768@12"], layouts["640x480@15"],
                              {"CmdPage(0)", "CmdPage(1)"}),
            "");
}

// The wrong-answer box takes the same share of the screen's width at
// 640 x 480 with 15 twips a pixel as at 1024 x 768 with 12: it is scaled
// for the screen like every other window, not left at its design size.
// A practice question opens with the Work Area free: the problem window is
// filled and unloaded (the student opens it with "Problem"). While the
// wrong-answer box of a drawing is up its two buttons are the only choice:
// the Work Area's Clear is disabled and a click on it clears nothing, so
// after Try Again the same drawing is judged again.
TEST(ThreepointProgram, TheWorkAreaIsFreeAtAQuestionAndLockedUnderTheWrongAnswerBox) {
  InstalledSuite suite;
  installThreepoint(suite);
  const threepoint::GeneratedProblem problem = seededProblem(false);
  const fs::path opening = suite.root / "problem-at-start.png";
  std::vector<std::string> answers = signIn(!fs::is_empty(suite.classFolder));
  answers.insert(answers.end(), {"# the splash", "OK"});
  const Drawn drawing = drawNetwork(withoutLastActivity(problem.network()));
  answers.insert(answers.end(), drawing.answers.begin(), drawing.answers.end());
  answers.insert(answers.end(), {"# threepoint: quit", "OK", "# launcher: quit", "OK"});
  writeAnswers(suite.answers, answers);
  const RunResult result =
      runFromIndex(suite, "practice; wait 100; shotwindow frmProblem " + opening.string() + "; " +
                              drawing.script +
                              "submit; wait 100; clearwork; tryagain; submit; wait 100; end; quit");
  ASSERT_TRUE(result.finished) << result.output;
  EXPECT_FALSE(fs::exists(opening)) << "the problem window stands over the Work Area";
  std::vector<std::string> typed;
  for (const QJsonObject& o : readRecords(suite.transcript).of("judged"))
    if (o.value("step").toInt() == 1) typed.push_back(o.value("typed").toString().toStdString());
  ASSERT_EQ(typed.size(), 2u) << describe(readRecords(suite.transcript));
  EXPECT_FALSE(typed[0].empty());
  EXPECT_EQ(typed[1], typed[0]);
}

// Clear in step 2: it rests when the step begins, leaving a grid cell that
// holds text lets it act, and it empties the expected-time and variance
// columns (the two values just answered for activity a with them), the other
// columns kept, row 1 of the first emptied column made the active cell.
TEST(ThreepointProgram, ClearEmptiesTheAnswerColumnsOfStepTwo) {
  InstalledSuite suite;
  installThreepoint(suite);
  const threepoint::GeneratedProblem problem = seededProblem(false);
  const network::Network& net = problem.network();
  const Worked w = work(threepoint::ProblemTable(problem, 2, true), threepoint::ArcsTable(problem),
                        problem.specifiedTime);
  std::vector<std::string> answers = signIn(!fs::is_empty(suite.classFolder));
  answers.insert(answers.end(), {"# the splash", "OK"});
  const Drawn drawing = drawNetwork(net);
  answers.insert(answers.end(), drawing.answers.begin(), drawing.answers.end());
  answers.insert(answers.end(), {"# correct drawing", "OK", "# E a", "OK", "# V a", "OK",
                                 "# threepoint: quit", "OK", "# launcher: quit", "OK"});
  writeAnswers(suite.answers, answers);
  const RunResult result = runFromIndex(
      suite, "practice; wait 100; " + drawing.script + "submit; wait 100; clearwork; answer " +
                 w.step2[0] + "; answer " + w.step2[1] + "; cell 1 2; clearwork; end; quit");
  ASSERT_TRUE(result.finished) << result.output;
  const Records all = readRecords(suite.transcript);
  std::vector<QJsonObject> cleared;
  for (const QJsonObject& o : all.of("shown"))
    if (recordTable(o, "window") == std::vector<std::vector<std::string>>{{"cleared", "Clear"}})
      cleared.push_back(o);
  // The first Clear, before any cell was left, did nothing.
  ASSERT_EQ(cleared.size(), 1u) << describe(all);
  EXPECT_EQ(cleared[0].value("step").toInt(), 2);
  const auto grid = recordTable(cleared[0], "grid");
  ASSERT_GT(grid.size(), 2u);
  for (std::size_t row = 1; row < grid.size(); ++row) {
    ASSERT_GE(grid[row].size(), 5u);
    EXPECT_FALSE(grid[row][0].empty()) << row;
    EXPECT_EQ(grid[row][3], "") << row;
    EXPECT_EQ(grid[row][4], "") << row;
  }
  EXPECT_EQ(recordTable(cleared[0], "active"), (std::vector<std::vector<std::string>>{{"4", "1"}}));
}

TEST(ThreepointProgram, TheWrongAnswerBoxIsScaledForTheScreen) {
  std::map<std::string, double> share;
  const threepoint::GeneratedProblem problem = seededProblem(false);
  for (const auto& [screen, width] :
       {std::pair{std::string("640x480@15"), 640}, std::pair{std::string("1024x768@12"), 1024}}) {
    InstalledSuite suite;
    installThreepoint(suite);
    const fs::path shot = shotFolder(suite.root) / ("threepoint-wrongbox-" + screen + ".png");
    const RunResult result = runAfterAWrongDrawing(suite, problem.network(), "practice",
                                                   "shotwindow wrongbox " + shot.string() +
                                                       "; explain; closetutor; "
                                                       "end; quit",
                                                   {}, screen);
    ASSERT_TRUE(result.finished) << result.output;
    ASSERT_GT(pngWidth(shot), 0) << screen << result.output;
    share[screen] = double(pngWidth(shot)) / width;
  }
  EXPECT_NEAR(share["640x480@15"], share["1024x768@12"], 0.02);
}

// The Problem Description window is as wide as the screen at every class
// that is not snapped, not the screen's width scaled once more.
TEST(ThreepointProgram, TheProblemDescriptionIsAsWideAsTheScreen) {
  for (const auto& [screen, width] :
       {std::pair{std::string("640x480@15"), 640}, std::pair{std::string("1024x768@15"), 1024},
        std::pair{std::string("800x600@12"), 800}}) {
    InstalledSuite suite;
    installThreepoint(suite);
    const fs::path shot = shotFolder(suite.root) / ("threepoint-problem-" + screen + ".png");
    std::vector<std::string> answers = signIn(!fs::is_empty(suite.classFolder));
    answers.insert(answers.end(), {"# the splash", "OK", "# threepoint: quit", "OK",
                                   "# launcher: quit", "OK"});
    writeAnswers(suite.answers, answers);
    const RunResult result = runFromIndex(
        suite, "practice; problem; shotwindow frmProblem " + shot.string() + "; closeproblem; "
               "end; quit", screen);
    ASSERT_TRUE(result.finished) << result.output;
    EXPECT_EQ(pngWidth(shot), width) << screen << result.output;
  }
}

// The demonstration's eleven pages at the screen classes: each page prints
// inside its panel, its highest text under the top line of the panel's
// frame, its longest line ending inside the frame's right edge (the page is
// printed into the window at its scaled size, not into a design-sized one
// that cuts the line) and its lowest above the frame's bottom line or the
// window's inside bottom (the smaller screens print a long page tighter).
// The work area's six buttons stand whole in it on pages 1 and 8, which
// talk about them. Page 9's wrong-answer box stands at its own place, scaled.
TEST(ThreepointProgram, TheDemonstrationPagesPrintInsideTheirPanelAtEachScreenClass) {
  const std::map<std::string, double> factors{
      {"640x480@15", 1.0}, {"800x600@15", 1.25}, {"1024x768@15", 1.6}, {"800x600@12", 1.0}};
  for (const auto& [screen, x] : factors) {
    InstalledSuite suite;
    installThreepoint(suite);
    std::vector<std::string> answers = signIn(!fs::is_empty(suite.classFolder));
    answers.insert(answers.end(),
                   {"# the splash", "OK", "# threepoint: quit", "OK", "# launcher: quit", "OK"});
    writeAnswers(suite.answers, answers);
    std::string script = "menu Demonstration; wait 300";
    for (int page = 1; page <= 10; ++page) script += "; click Next Step; wait 200";
    const RunResult result = runFromIndex(suite, script + "; click End Demo; quit", screen);
    ASSERT_TRUE(result.finished) << result.output;
    const Records all = readRecords(suite.transcript);
    std::map<int, std::vector<std::vector<std::string>>> panels, boxes, buttons;
    for (const QJsonObject& o : all.of("shown")) {
      const int page = o.value("step").toInt();
      const auto window = recordTable(o, "window");
      if (o.value("mode").toString() == "demonstration" && !window.empty() &&
          window[0] == std::vector<std::string>{"arranged", "page " + std::to_string(page)}) {
        panels[page] = recordTable(o, "panel");
        boxes[page] = recordTable(o, "wrongbox");
        buttons[page] = recordTable(o, "buttons");
      }
    }
    ASSERT_EQ(panels.size(), 11u) << screen << describe(all);
    for (const auto& [page, panel] : panels) {
      ASSERT_EQ(panel.size(), 1u) << screen << " page " << page;
      ASSERT_EQ(panel[0].size(), 6u) << screen << " page " << page;
      const int top = std::stoi(panel[0][0]), textTop = std::stoi(panel[0][1]);
      const int right = std::stoi(panel[0][2]), textRight = std::stoi(panel[0][3]);
      const int bottom = std::stoi(panel[0][4]), textBottom = std::stoi(panel[0][5]);
      EXPECT_GE(textTop, top) << screen << " page " << page;
      EXPECT_LE(textRight, right) << screen << " page " << page;
      EXPECT_LE(textBottom, bottom) << screen << " page " << page;
    }
    for (const int page : {1, 8}) {
      ASSERT_EQ(buttons[page].size(), 6u) << screen << " page " << page;
      for (const std::vector<std::string>& b : buttons[page])
        EXPECT_EQ(b, (std::vector<std::string>{b[0], "whole"})) << screen << " page " << page;
    }
    // Page 9 shows the wrong-answer box at its own place in the MDI client
    // area, scaled for the screen: under the tool bar, not over it.
    ASSERT_EQ(boxes[9].size(), 1u) << screen;
    ASSERT_EQ(boxes[9][0].size(), 3u) << screen;
    EXPECT_NEAR(std::stod(boxes[9][0][0]), 2600 * x, 2) << screen;
    EXPECT_NEAR(std::stod(boxes[9][0][1]), 600 * x, 2) << screen;
    EXPECT_EQ(boxes[9][0][2], "in the client area") << screen;
    for (const auto& [page, box] : boxes) {
      EXPECT_EQ(box.empty(), page != 9) << screen << " page " << page;
    }
  }
}

TEST(ThreepointProgram, AStartWithoutTheLaunchTokenIsRefused) {
  InstalledSuite suite;
  installThreepoint(suite);
  writeAnswers(suite.answers, {"OK"});
  const RunResult result = run(suite, suite.programFolder / "threepoint", {}, {}, kRunTimeout);
  ASSERT_TRUE(result.finished) << result.output;
  EXPECT_NE(result.exitCode, 0);
  const auto all = records(suite.transcript);
  ASSERT_FALSE(all.empty()) << result.output;
  EXPECT_EQ(all.front().value("text").toString().toStdString(),
            "Please run the Marlowick module from the conceptual model.  The application will be "
            "terminated.");
}

}  // namespace threepoint_program_test
