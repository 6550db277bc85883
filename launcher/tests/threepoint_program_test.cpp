// threepoint started as the index program starts it: a student signs in to
// the launcher, module button 19 starts threepoint with the launch token, a
// practice session puts a seeded problem before the student, and both
// programs quit after their confirmations. The problem in the transcript is
// compared with the one the same generator draws from the same seed.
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

TEST(ThreepointProgram, StartedFromTheIndexProgramItShowsASeededProblemAndQuits) {
  InstalledSuite suite;
  installThreepoint(suite);
  const bool classFolder =
      fs::is_directory(suite.classFolder / "DATA") || !fs::is_empty(suite.classFolder);
  std::vector<std::string> answers = signIn(classFolder);
  answers.insert(answers.end(),
                 {"# the splash", "OK", "# threepoint: quit", "OK", "# launcher: quit", "OK"});
  writeAnswers(suite.answers, answers);

  const RunResult result =
      run(suite, suite.launcher(), {},
          {"MARLOWICK_PRESS=module 19; idle; quit",
           "MARLOWICK_SCRIPT=practice; wait 200; shotwindow frmProblem " +
               QString::fromStdString((suite.root / "problem.png").string()) + "; quit",
           "MARLOWICK_SEED=" + QString::number(kSeed), "MARLOWICK_SCREEN=800x600@15"},
          kRunTimeout);
  ASSERT_TRUE(result.finished) << result.output;
  EXPECT_EQ(result.exitCode, 0) << result.output;
  const auto all = records(suite.transcript);

  // The same draws as the program's: the problem, then the opening.
  forms::TwisterRandom random(kSeed);
  threepoint::GeneratorState state;
  threepoint::GenerationInputs inputs;
  threepoint::GeneratedProblem problem;
  threepoint::GenerateProblem(problem, state, inputs, random);
  const std::string text = threepoint::ComposeWordProblem(threepoint::DrawOpening(random),
                                                          problem.specifiedTime, problem.timeUnit);
  const threepoint::TableRows table = threepoint::ProblemTable(problem, 1, false);

  const QJsonObject* shown = nullptr;
  for (const QJsonObject& o : all)
    if (o.value("program").toString() == "threepoint" && o.value("kind").toString() == "shown")
      shown = &o;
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
  EXPECT_EQ(rows[0].toArray()[1].toString().toStdString(), "Precedes");

  // threepoint asked before it quit, then the index program did.
  std::vector<std::string> boxes;
  for (const QJsonObject& o : all)
    if (o.value("kind").toString() == "msgbox")
      boxes.push_back(o.value("program").toString().toStdString() + ": " +
                      o.value("text").toString().toStdString());
  ASSERT_GE(boxes.size(), 2u) << describe(all);
  EXPECT_EQ(boxes[boxes.size() - 2], "threepoint: You are about to quit THREEPOINT.");
  EXPECT_EQ(boxes.back(), "launcher: Are you sure you want to exit ZEPH Index?");
  EXPECT_TRUE(fs::exists(suite.root / "problem.png"));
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
