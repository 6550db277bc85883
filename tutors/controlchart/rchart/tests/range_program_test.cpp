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
#include <string>
#include <vector>

#include "launcher/tests/suite_kit.h"
#include "tutors/controlchart/engine/language.h"
#include "tutors/controlchart/engine/session.h"
#include "tutors/controlchart/rchart/rchart_profile.h"

namespace {

using namespace launcher::kit;
using namespace controlchart;

constexpr int kRunTimeout = 240000;
// One seed feeds both the replay in this test and the tutor under test. With two different seeds
// the typed answers would belong to another problem.
constexpr std::uint32_t kSeed = 20261217;

// Answers every message at once, Yes to a yes-or-no question and Ok to the rest, so the replay
// runs through without a window.
class AgreeingHost final : public SessionHost {
 public:
  Reply Show(const Message& m) override {
    return m.buttons == Buttons::YesNo ? Reply::Yes : Reply::Ok;
  }
};

// The engine's constructor takes a certificate library; a practice replay needs nothing from it,
// so the calls do nothing.
class NoLibrary final : public CertificateLibrary {
 public:
  void ShowCertCode(StudentDetails&, int, int, int) override {}
  void RegisterCertCode(StudentDetails&, int, int) override {}
  void PrintCertFromModule(StudentDetails&, int, int) override {}
  std::int32_t CertificationSeries() override { return -1; }
};

// The chart-script steps that answer the first practice problem right, as
// the same engine with the same seed makes it.
std::string RightAnswersScript(std::uint32_t seed, std::string& centre) {
  rchart::RChartProfile profile;
  AgreeingHost host;
  NoLibrary library;
  TwisterRandom random(seed);
  // Built with the profile the range tutor uses and the seeded generator, so that its first
  // problem is the one the tutor will show.
  SessionEngine engine(profile, host, library, random, StudentDetails{});
  engine.StartPractice();
  std::string script;
  // Writes the answer into the script and gives it to the engine too. The two have to move
  // together, because later answers are read from the step the engine has reached.
  auto typeAndSubmit = [&](const std::string& text) {
    script += "type " + text + "; submit; ";
    engine.SetAnswerText(text);
    engine.Submit();
  };
  // Handed back to the caller, which checks it against the grid and the first judged answer.
  centre = Format(engine.CurrentProblem().centerLine, "0.000");
  typeAndSubmit(centre);
  typeAndSubmit(Format(engine.CurrentProblem().limits.upper, "0.000"));
  typeAndSubmit(Format(engine.CurrentProblem().limits.lower, "0.000"));
  for (int i = 0; i < 3; ++i) {
    // Read afresh on each pass and before Submit, which moves the engine on to the next sample.
    const int option = engine.Extra().correctOption;
    script += "option " + std::to_string(option) + "; submit; ";
    engine.SelectOption(option);
    engine.Submit();
  }
  typeAndSubmit("0.003");
  // The counter reaches 2 when the whole first problem has been accepted, so a failure here points
  // at the replay and not at the program run.
  EXPECT_EQ(engine.ProblemCounter(), 2) << "the replay reached the second problem";
  return script;
}

// Reads a file with one JSON object to a line and keeps those of the given kind, in file order. A
// file that cannot be opened gives an empty list, and a line that does not parse becomes an empty
// object and is dropped for its missing kind.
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

// Runs the index program once, then checks its transcript three ways: the message boxes, what was
// shown and how each answer was judged.
TEST(RangeProgram, APracticeProblemStartedFromTheIndexProgram) {
  InstalledSuite suite;
  install(suite, {}, false);
  // The tutor itself and its grid files beside the index program.
  for (const char* file : {"range", "Tutor3.SS", "Demo3.SS"})
    fs::copy_file(buildSuiteFolder() / file, suite.programFolder / file);
  std::string centre;
  // The end and quit commands each bring up a box, and the answer list below holds a reply for
  // both.
  const std::string script = "wait 300; practice; wait 200; " + RightAnswersScript(kSeed, centre) +
                             "wait 200; data; wait 100; closedata; end; quit";
  // The replies follow the order of the boxes: sign-in, splash, one OK for each of the seven right
  // answers, then the way out. A box more or less would shift every later reply.
  writeAnswers(suite.answers,
               {"# identity", "field:3001=Ann", "field:3002=Lee", "field:3003=S-1001", "OK",
                "# the splash", "OK", "# seven right answers", "OK", "OK", "OK", "OK", "OK", "OK",
                "OK", "# End Practice", "Yes", "# the module's quit question", "OK",
                "# the index program's quit question", "OK"});
  const RunResult result =
      run(suite, suite.launcher(), {},
          {"MARLOWICK_PRESS=module 12; idle; quit", "MARLOWICK_SCRIPT=" + QString::fromStdString(script),
           "MARLOWICK_SEED=" + QString::number(kSeed)},
          kRunTimeout);
  // Stops here if the run did not finish, since the transcript would be incomplete.
  ASSERT_TRUE(result.finished) << result.output;
  EXPECT_EQ(result.exitCode, 0) << result.output;

  std::vector<std::string> boxes;
  int correct = 0;
  std::string all;
  for (const Shown& s : readTranscript(suite.transcript)) {
    // The index program writes to the same transcript, so its boxes are left out.
    if (s.program != "range" || s.kind != "msgbox") continue;
    boxes.push_back(s.title + " | " + s.text + " | " + s.answer);
    all += boxes.back() + "\n";
    if (s.text == "Correct Answer!") {
      ++correct;
      EXPECT_EQ(s.title, "R-Chart");
    }
  }
  EXPECT_EQ(correct, 7) << all << result.output;
  // Guards the index size() - 2 below, which would wrap round with fewer than two boxes.
  ASSERT_GE(boxes.size(), 2u) << all;
  EXPECT_EQ(boxes[boxes.size() - 2], "End Practice | Are you sure you want to\n exit Practice Mode? | Yes");
  EXPECT_EQ(boxes.back(), "Quit Module | You are about to quit \nR-Chart. | OK");

  // What the student saw: the problem with its ranges, then three next samples.
  const std::vector<QJsonObject> shown = Records(suite.transcript, "shown");
  ASSERT_FALSE(shown.empty());
  const QJsonObject problem = shown.front();
  EXPECT_EQ(problem.value("program").toString(), "range");
  EXPECT_EQ(problem.value("mode").toString(), "practice");
  EXPECT_TRUE(problem.value("text").toString().contains("has decided to use an R-chart"));
  const QJsonArray rows = problem.value("tables").toObject().value("data").toArray();
  // The heading row and at least ten periods.
  ASSERT_GE(rows.size(), 11);
  const QJsonArray head = rows[0].toArray();
  EXPECT_EQ(head.first().toString(), "Period");
  EXPECT_EQ(head.last().toString(), "Sample Range");
  // The average range from the grid as shown, as a student works it out.
  double sum = 0;
  // Starts at 1 to pass over the headings. A range cell that is not a number would count as 0 and
  // pull the average off.
  for (int r = 1; r < rows.size(); ++r) sum += rows[r].toArray().last().toString().toDouble();
  // The heading row is taken off the divisor: 16 rows with ranges adding up to 0.52 would give
  // 0.52 / 15, shown as 0.035.
  EXPECT_EQ(Format(RoundToPlaces(sum / (rows.size() - 1), 3, 6), "0.000"), centre);
  // Counts problem 1 alone, as the second problem is already open when practice ends.
  int nextSamples = 0;
  for (const QJsonObject& o : shown)
    if (o.value("problem").toInt() == 1 && o.value("step").toInt() == 4) ++nextSamples;
  EXPECT_EQ(nextSamples, 3);

  std::vector<QJsonObject> judged;
  for (const QJsonObject& o : Records(suite.transcript, "judged"))
    if (o.value("problem").toInt() == 1) judged.push_back(o);
  // Has to hold before judged[0] and judged[6] are read.
  ASSERT_EQ(judged.size(), 7u);
  for (const QJsonObject& o : judged) EXPECT_EQ(o.value("verdict").toString(), "correct");
  EXPECT_EQ(judged[0].value("typed").toString().toStdString(), centre);
  const std::string question = judged[6].value("question").toString().toStdString();
  // A result of 0 from rfind with start 0 means the question begins with these words.
  EXPECT_EQ(question.rfind("You, acting as the ", 0), 0u) << question;
  EXPECT_NE(question.find("you have made a Type I error."), std::string::npos) << question;
}

}  // namespace
