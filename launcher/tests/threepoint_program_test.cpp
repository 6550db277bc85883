// threepoint started as the index program starts it: a student signs in to
// the launcher, module button 19 starts threepoint with the launch token, a
// practice session puts a seeded problem before the student, who draws its
// network in the work area, and both programs quit after their
// confirmations. The problem in the transcript is compared with the one the
// same generator draws from the same seed.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdlib>
#include <string>
#include <vector>

#include "launcher/tests/suite_kit.h"
#include "tutors/threepoint/engine/problem_tables.h"
#include "tutors/threepoint/engine/word_problem.h"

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

void installThreepoint(InstalledSuite& suite) {
  install(suite, {}, true);
  fs::copy_file(buildSuiteFolder() / "threepoint", suite.programFolder / "threepoint");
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

TEST(ThreepointProgram, StartedFromTheIndexProgramItShowsASeededProblemTakesTheDrawingAndQuits) {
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
  const auto& net = problem.network();

  // The script draws the problem's network where the problem places its
  // nodes (an erase of the first node taken back by Undo on the way), and
  // submits it; the answers name each activity in the Input dialog.
  std::vector<std::string> answers = signIn(classFolder);
  answers.insert(answers.end(),
                 {"# the splash", "OK", "# nothing drawn yet", "OK", "# erase?", "OK"});
  std::string script = "practice; wait 100; closeproblem; submit; ";
  auto at = [&](int number) {
    const auto& node = net.nodes[static_cast<std::size_t>(net.findNodeIndex(number))];
    return std::to_string(node.x) + " " + std::to_string(node.y);
  };
  for (int n = 0; n < net.nodeCount; ++n)
    script += "node " + at(net.nodes[static_cast<std::size_t>(n)].number) + "; ";
  const auto& first = net.nodes[0];
  script += "erase " + std::to_string(first.x - 12) + " " + std::to_string(first.y - 12) + " " +
            std::to_string(first.x + 12) + " " + std::to_string(first.y + 12) + "; undo; ";
  for (int i = 0; i < net.activityCount; ++i) {
    const auto& a = net.activities[static_cast<std::size_t>(i)];
    script += "line " + at(a.from) + " " + at(a.to) + "; ";
    if (a.name == "dummy")
      answers.insert(answers.end(), {"field:Check1=1", "OK"});
    else
      answers.insert(answers.end(), {"field:Text1=" + a.name, "OK"});
  }
  script += "submit; wait 100; shotwindow frmWork " + (suite.root / "work.png").string() + "; quit";
  answers.insert(answers.end(),
                 {"# correct", "OK", "# threepoint: quit", "OK", "# launcher: quit", "OK"});
  writeAnswers(suite.answers, answers);

  const RunResult result =
      run(suite, suite.launcher(), {},
          {"MARLOWICK_PRESS=module 19; idle; quit",
           "MARLOWICK_SCRIPT=" + QString::fromStdString(script),
           "MARLOWICK_SEED=" + QString::number(kSeed), "MARLOWICK_SCREEN=640x480@15"},
          kRunTimeout);
  ASSERT_TRUE(result.finished) << result.output;
  EXPECT_EQ(result.exitCode, 0) << result.output;
  const auto all = records(suite.transcript);

  const QJsonObject* shown = nullptr;
  std::vector<const QJsonObject*> judged;
  for (const QJsonObject& o : all) {
    if (o.value("program").toString() != "threepoint") continue;
    if (o.value("kind").toString() == "shown") shown = &o;
    if (o.value("kind").toString() == "judged") judged.push_back(&o);
  }
  ASSERT_NE(shown, nullptr) << describe(all) << result.output;
  EXPECT_EQ(shown->value("mode").toString().toStdString(), "practice");
  EXPECT_EQ(shown->value("problem").toInt(), 1);
  EXPECT_EQ(shown->value("text").toString().toStdString(), text);
  const QJsonArray rows = shown->value("tables").toObject().value("problem").toArray();
  ASSERT_EQ(rows.size(), static_cast<qsizetype>(table.size())) << describe(all);
  for (std::size_t r = 0; r < table.size(); ++r)
    for (std::size_t c = 0; c < table[r].size(); ++c)
      EXPECT_EQ(rows[static_cast<qsizetype>(r)]
                    .toArray()[static_cast<qsizetype>(c)]
                    .toString()
                    .toStdString(),
                table[r][c])
          << r << "," << c;

  // The empty drawing was refused, the drawing of the problem's network judged right.
  ASSERT_EQ(judged.size(), 2u) << describe(all);
  EXPECT_EQ(judged[0]->value("verdict").toString().toStdString(), "refused");
  EXPECT_EQ(judged[1]->value("verdict").toString().toStdString(), "correct") << describe(all);
  EXPECT_EQ(judged[1]->value("step").toInt(), 1);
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
