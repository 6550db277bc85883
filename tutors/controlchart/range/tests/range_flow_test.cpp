// Whole-program runs of range offscreen, started as the index program starts
// it: a private program folder, a new student signed in by the index
// program, module button 12 ("&R-Chart", range.exe) pressed, and the tutor's
// windows driven by the chart script with the answers of a seeded problem
// worked out here by the same engine.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <string>
#include <vector>

#include "tools/programkit/suite_kit.h"
#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/ui/tests/program/program_kit.h"
#include "tutors/controlchart/range/rchart_profile.h"

namespace range_flow_test {

namespace {

using namespace launcher::kit;
using namespace controlchart;

// Runs the index program and the R-chart tutor as a student would and checks the transcript they
// leave. The test installs a private suite, prepares the script of right answers and the replies
// to the message boxes, starts the launcher, and then reads the transcript three ways: the boxes,
// what was shown, and what was judged. The centre line and the sample ranges are worked out again
// from the displayed tables, so the check does not rest on the engine's own figures alone.
constexpr int kRunTimeout = 240000;
// Used both for working out the answers and for the tutor's own run. If the two differed, the
// script would answer another problem.
constexpr std::uint32_t kSeed = 20261217;

// Reads one JSON object per line and keeps those of the wanted kind in file order, which the
// indexing below relies on. A file that cannot be opened gives an empty list, and a line that does
// not parse becomes an empty object that matches no kind.
std::vector<QJsonObject> Records(const fs::path& file, const QString& kind) {
  std::vector<QJsonObject> out;
  QFile f(QString::fromStdString(file.string()));
  if (!f.open(QIODevice::ReadOnly)) return out;
  for (const QByteArray& line : f.readAll().split('\n')) {
    if (line.trimmed().isEmpty()) continue;
    const QJsonObject o = QJsonDocument::fromJson(line).object();
    if (o.value("kind").toString() == kind) out.push_back(o);
  }
  return out;
}

// Seven answers make up the problem: one each for steps 1, 2, 3 and 5, and three for the next
// samples of step 4.
TEST(LauncherProgram, RangeAnswersASeededPracticeProblem) {
  InstalledSuite suite;
  install(suite, {}, false);
  // The tutor itself and its grid files beside the index program.
  for (const char* file : {"range", "Tutor3.SS", "Demo3.SS"})
    fs::copy_file(buildSuiteFolder() / file, suite.programFolder / file);
  const rchart::RChartProfile profile;
  const std::string script = "wait 300; practice; wait 200; " +
                             programkit::RightAnswersScript(profile, kSeed) +
                             "wait 200; data; wait 100; closedata; end; quit";
  // The replies follow the order in which the boxes appear, across both programs. One box more or
  // less would shift the replies after it, so a changed flow needs a changed list.
  writeAnswers(suite.answers, {"# identity",
                               "field:3001=Ann",
                               "field:3002=Lee",
                               "field:3003=S-1001",
                               "OK",
                               "# the splash",
                               "OK",
                               "# seven right answers",
                               "OK",
                               "OK",
                               "OK",
                               "OK",
                               "OK",
                               "OK",
                               "OK",
                               "# End Practice",
                               "Yes",
                               "# the module's quit question",
                               "OK",
                               "# the index program's quit question",
                               "OK"});
  const RunResult result = run(suite, suite.launcher(), {},
                               {"MARLOWICK_PRESS=module 12; idle; quit",
                                "MARLOWICK_SCRIPT=" + QString::fromStdString(script),
                                "MARLOWICK_SEED=" + QString::number(kSeed)},
                               kRunTimeout);
  // Stops here when the run did not end, as the transcript would then be incomplete; the output is
  // attached to explain why.
  ASSERT_TRUE(result.finished) << result.output;
  EXPECT_EQ(result.exitCode, 0) << result.output;

  std::vector<std::string> boxes;
  int correct = 0;
  std::string all;
  for (const Shown& s : readTranscript(suite.transcript)) {
    // The transcript is shared with the index program, so its sign-in and quit boxes are left out
    // of the counts.
    if (s.program != "range" || s.kind != "msgbox") continue;
    boxes.push_back(s.title + " | " + s.text + " | " + s.answer);
    all += boxes.back() + "\n";
    if (s.text == "Correct Answer!") {
      ++correct;
      EXPECT_EQ(s.title, "R-Chart");
    }
  }
  EXPECT_EQ(correct, 7) << all << result.output;
  // Guards the index size() - 2 below, which would wrap round to a huge number for fewer than two
  // boxes.
  ASSERT_GE(boxes.size(), 2u) << all;
  EXPECT_EQ(boxes[boxes.size() - 2],
            "End Practice | Are you sure you want to\n exit Practice Mode? | Yes");
  EXPECT_EQ(boxes.back(), "Quit Module | You are about to quit \nR-Chart. | OK");

  // What the student saw: the problem with its ranges, then three next samples.
  const std::vector<QJsonObject> shown = Records(suite.transcript, "shown");
  ASSERT_FALSE(shown.empty());
  const QJsonObject problem = shown.front();
  EXPECT_EQ(problem.value("program").toString(), "range");
  EXPECT_EQ(problem.value("mode").toString(), "practice");
  EXPECT_TRUE(problem.value("text").toString().contains("has decided to use an R-chart"));
  const QJsonArray rows = problem.value("tables").toObject().value("data").toArray();
  // One heading row and at least ten periods.
  ASSERT_GE(rows.size(), 11);
  const QJsonArray head = rows[0].toArray();
  EXPECT_EQ(head.first().toString(), "Period");
  EXPECT_EQ(head.last().toString(), "Sample Range");
  // The average range from the grid as shown, as a student works it out.
  double sum = 0;
  // Starts at row 1 to pass over the headings and adds the last column, the sample range.
  for (int r = 1; r < rows.size(); ++r) sum += rows[r].toArray().last().toString().toDouble();
  // The number of periods is one less than the rows, so 11 rows divide by 10. The three fixed
  // decimals match the typed text compared further down.
  const std::string centre = Format(RoundToPlaces(sum / (rows.size() - 1), 3, 6), "0.000");
  // Each next sample's record holds the observations the window shows
  // under its question, and their range.
  int nextSamples = 0;
  for (const QJsonObject& o : shown) {
    // Keeps the records of step 4 in the first problem, one for each next sample.
    if (o.value("problem").toInt() != 1 || o.value("step").toInt() != 4) continue;
    ++nextSamples;
    const QJsonArray sample = o.value("tables").toObject().value("sample").toArray();
    ASSERT_EQ(sample.size(), 2) << QJsonDocument(o).toJson().toStdString();
    const QJsonArray observations = sample[0].toArray();
    EXPECT_EQ(observations.first().toString(), "Observations");
    // The label and at least two observations, without which there is no range to speak of.
    EXPECT_GE(observations.size(), 3) << QJsonDocument(o).toJson().toStdString();
    // Starting values beyond any observation, so the first one read replaces both.
    double low = 1e9, high = -1e9;
    for (int i = 1; i < observations.size(); ++i) {
      low = std::min(low, observations[i].toString().toDouble());
      high = std::max(high, observations[i].toString().toDouble());
    }
    // The shown texts are rounded, so a small gap is allowed, but a range off by a full 0.01
    // fails.
    EXPECT_NEAR(sample[1].toArray()[1].toString().toDouble(), high - low, 0.006);
  }
  EXPECT_EQ(nextSamples, 3);

  std::vector<QJsonObject> judged;
  for (const QJsonObject& o : Records(suite.transcript, "judged"))
    if (o.value("problem").toInt() == 1) judged.push_back(o);
  // Must hold before judged[0] and judged[6] are read.
  ASSERT_EQ(judged.size(), 7u);
  for (const QJsonObject& o : judged) EXPECT_EQ(o.value("verdict").toString(), "correct");
  // Compares text, not numbers: the first answer typed has to be the average with exactly three
  // decimals.
  EXPECT_EQ(judged[0].value("typed").toString().toStdString(), centre);
  // The last judged record belongs to step 5. Searching backwards from position 0 can match only
  // at the start, so this tests how the question begins.
  const std::string question = judged[6].value("question").toString().toStdString();
  EXPECT_EQ(question.rfind("You, acting as the ", 0), 0u) << question;
  EXPECT_NE(question.find("you have made a Type I error."), std::string::npos) << question;
}

}  // namespace

}  // namespace range_flow_test
