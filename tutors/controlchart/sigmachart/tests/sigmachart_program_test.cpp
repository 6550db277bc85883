// Whole-program runs of sigmachart offscreen: a private program folder with
// the recording stand-in of the enrolment library, scripted answers for the
// message boxes, a seeded problem whose answers are worked out by the same
// engine (or from what the transcript shows), and the windows driven by the
// chart script.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/engine/session.h"
#include "tutors/controlchart/lib/ui/tests/program/program_kit.h"
#include "tutors/controlchart/sigmachart/sigma_profile.h"

namespace sigmachart_program_test {

namespace {

namespace fs = std::filesystem;
using namespace controlchart;

struct Shown {
  std::string kind, title, text, answer;
};

std::vector<Shown> readTranscript(const fs::path& file) {
  std::vector<Shown> out;
  QFile f(QString::fromStdString(file.string()));
  if (!f.open(QIODevice::ReadOnly)) return out;
  for (const QByteArray& line : f.readAll().split('\n')) {
    if (line.trimmed().isEmpty()) continue;
    const QJsonObject o = QJsonDocument::fromJson(line).object();
    out.push_back(
        {o.value("kind").toString().toStdString(), o.value("title").toString().toStdString(),
         o.value("text").toString().toStdString(), o.value("answer").toString().toStdString()});
  }
  return out;
}

// The program in a private folder of its own (tutors/controlchart/lib/ui/tests/program).
class Sigmachart : public ::testing::Test {
 protected:
  int run(const std::vector<std::string>& answers, const std::string& script,
          const std::string& arguments, const std::string& extraEnvironment = {}) {
    return program_.Run(answers, script, arguments, extraEnvironment, kSeed);
  }
  static std::string rightAnswersScript(std::uint32_t seed) {
    const sigma::SigmaProfile profile;
    return programkit::RightAnswersScript(profile, seed);
  }

  static constexpr std::uint32_t kSeed = programkit::ChartProgram::kSeed;
  programkit::ChartProgram program_{"sigmachart"};
  const fs::path transcript_ = program_.Transcript();
};

TEST_F(Sigmachart, PracticeProblemThroughItsFiveSteps) {
  // A picture of the main window with the next problem, for a look.
  const fs::path renders =
      fs::path(std::getenv("MARLOWICK_SUITE")).parent_path() / "tests" / "renders" / "program";
  fs::create_directories(renders);
  const std::string shot = (renders / "second-problem.png").string();
  fs::remove(shot);
  const std::string script = "wait 300; practice; wait 200; " + rightAnswersScript(kSeed) +
                             "wait 200; shot " + shot + "; end; quit";
  // The splash, seven right answers, "End Practice" and the quit question.
  const int code =
      run({"OK", "OK", "OK", "OK", "OK", "OK", "OK", "OK", "Yes", "OK"}, script, "DADOR");
  const std::string log = program_.Output();
  EXPECT_EQ(code, 0) << log;

  const std::vector<Shown> shown = readTranscript(transcript_);
  int correct = 0;
  std::vector<std::string> boxes;
  for (const Shown& s : shown) {
    if (s.kind != "msgbox") continue;
    boxes.push_back(s.title + " | " + s.text + " | " + s.answer);
    if (s.text.find("Correct Answer!") != std::string::npos) {
      ++correct;
      EXPECT_EQ(s.title, "Mean Charts:  Using s");
    }
  }
  std::string all;
  for (const std::string& b : boxes) all += b + "\n";
  EXPECT_EQ(correct, 7) << all;
  ASSERT_GE(boxes.size(), 2u) << all;
  EXPECT_EQ(boxes[boxes.size() - 2],
            "End Practice | Are you sure you want to\n exit Practice Mode? | Yes");
  EXPECT_EQ(boxes.back(), "Quit Module | You are about to quit \nMean Charts:  Using s. | OK");
  // Practice makes no certificate call.
  EXPECT_TRUE(program_.Calls().empty());
  EXPECT_TRUE(fs::exists(shot)) << log;
}

TEST_F(Sigmachart, RefusesAStartWithoutTheLaunchToken) {
  const int code = run({"OK"}, "", "");
  EXPECT_NE(code, 0);
  const std::vector<Shown> shown = readTranscript(transcript_);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "Marlowick");
  EXPECT_EQ(shown[0].text,
            "Please run the Marlowick module from the conceptual model.  The application will be "
            "terminated.");
}

TEST_F(Sigmachart, RefusesAStartWhileNobodyIsSignedIn) {
  const int code = run({"OK"}, "", "DADOR", "LEDGER_STANDIN_STUDENT=");
  EXPECT_NE(code, 0);
  const std::vector<Shown> shown = readTranscript(transcript_);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "Marlowick");
}

// ---------------------------------------------------------------- what the tutor shows and judges

std::vector<QJsonObject> readRecords(const fs::path& file, const QString& kind) {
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

// Half up at three decimals after the working 6, as the student's
// calculator carries the figure.
double round3(double v) { return programkit::RoundThree(v, 6); }

// What a student works out from the Problem Description window alone: the
// centre line, the two limits and the Type I error probability.
struct WorkedProblem {
  double centre = 0, upper = 0, lower = 0, typeOne = 0;
};

WorkedProblem workOut(const QJsonObject& shown) {
  WorkedProblem w;
  const QJsonArray rows = shown.value("tables").toObject().value("data").toArray();
  EXPECT_GE(rows.size(), 3);
  const QJsonArray head = rows[0].toArray();
  int meanCol = -1, sdCol = -1, n = 0;
  for (int c = 0; c < head.size(); ++c) {
    const QString h = head[c].toString();
    if (h.startsWith("Obs")) ++n;
    if (h == "Sample Mean") meanCol = c;
    if (h == "Sample Standard Deviation") sdCol = c;
  }
  EXPECT_GT(n, 1);
  EXPECT_GE(meanCol, 0);
  EXPECT_GE(sdCol, 0);
  double sumMeans = 0, sumSd = 0;
  const int k = static_cast<int>(rows.size()) - 1;
  for (int r = 1; r <= k; ++r) {
    sumMeans += rows[r].toArray()[meanCol].toString().toDouble();
    sumSd += rows[r].toArray()[sdCol].toString().toDouble();
  }
  w.centre = round3(sumMeans / k);
  const double sBar = round3(sumSd / k);

  std::string text = shown.value("text").toString().toStdString();
  for (char& c : text)
    if (c == '\n') c = ' ';
  std::smatch m;
  double z = 3;
  if (std::regex_search(text, m, std::regex(R"(3-sigma control limits)"))) {
    w.typeOne = 0.003;  // 0.0026 to three places
  } else if (std::regex_search(text, m, std::regex(R"(alpha[ -]risk of (\d+)%)"))) {
    const double alpha = std::stod(m[1]) / 100;
    z = programkit::ZForCentralArea(1 - alpha);
    w.typeOne = alpha;
  } else if (std::regex_search(text, m, std::regex(R"(include (\d+)% of sample means)"))) {
    const double included = std::stod(m[1]) / 100;
    z = programkit::ZForCentralArea(included);
    w.typeOne = 1 - included;
  } else {
    ADD_FAILURE() << "no limits stated in: " << text;
  }
  const double spread = sBar / std::sqrt(static_cast<double>(n));
  w.upper = round3(w.centre + z * spread);
  w.lower = round3(w.centre - z * spread);
  return w;
}

// "In Control" (option 0) when the sample mean lies within the limits.
int judgeSample(const QJsonObject& shown, const WorkedProblem& w) {
  const QJsonArray rows = shown.value("tables").toObject().value("sample").toArray();
  EXPECT_EQ(rows.size(), 2);
  const QJsonArray meanRow = rows[1].toArray();
  EXPECT_EQ(meanRow[0].toString(), "Sample mean");
  const double mean = meanRow[1].toString().toDouble();
  return w.lower < mean && mean < w.upper ? 0 : 1;
}

// Seven answers of the seeded first practice problem, worked out from what
// the transcript says the student saw: each run replays the known answers and
// shows one more thing (the problem, then each next sample of step 4).
TEST_F(Sigmachart, SevenAnswersWorkedOutFromWhatIsShown) {
  const fs::path& transcript = transcript_;
  auto latestShown = [&](int problem, int step) {
    QJsonObject found;
    for (const QJsonObject& o : readRecords(transcript, "shown"))
      if (o.value("problem").toInt() == problem && o.value("step").toInt() == step) found = o;
    return found;
  };
  std::string answers = "practice; wait 200; ";
  ASSERT_EQ(run({}, "wait 300; " + answers + "quit", "DADOR"), 0);
  const QJsonObject problem = latestShown(1, 0);
  ASSERT_FALSE(problem.isEmpty());
  EXPECT_EQ(problem.value("mode").toString(), "practice");
  EXPECT_EQ(problem.value("program").toString(), "sigmachart");
  const WorkedProblem w = workOut(problem);
  for (double a : {w.centre, w.upper, w.lower})
    answers += "type " + programkit::Three(a) + "; submit; ";
  std::vector<int> options;
  for (int sample = 1; sample <= 3; ++sample) {
    fs::remove(transcript);
    ASSERT_EQ(run({}, "wait 300; " + answers + "wait 200; quit", "DADOR"), 0);
    const std::vector<QJsonObject> samples = [&] {
      std::vector<QJsonObject> out;
      for (const QJsonObject& o : readRecords(transcript, "shown"))
        if (o.value("problem").toInt() == 1 && o.value("step").toInt() == 4) out.push_back(o);
      return out;
    }();
    ASSERT_EQ(samples.size(), static_cast<std::size_t>(sample));
    options.push_back(judgeSample(samples.back(), w));
    answers += "option " + std::to_string(options.back()) + "; submit; ";
  }
  answers += "type " + programkit::Three(w.typeOne) + "; submit; ";
  fs::remove(transcript);
  ASSERT_EQ(run({}, "wait 300; " + answers + "wait 200; quit", "DADOR"), 0);

  std::vector<QJsonObject> judged;
  for (const QJsonObject& o : readRecords(transcript, "judged"))
    if (o.value("problem").toInt() == 1) judged.push_back(o);
  std::string all;
  for (const QJsonObject& o : judged)
    all += QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString() + "\n";
  ASSERT_EQ(judged.size(), 7u) << all;
  const int steps[7] = {1, 2, 3, 4, 4, 4, 5};
  for (std::size_t i = 0; i < judged.size(); ++i) {
    EXPECT_EQ(judged[i].value("verdict").toString(), "correct") << all;
    EXPECT_EQ(judged[i].value("step").toInt(), steps[i]) << all;
    EXPECT_FALSE(judged[i].value("question").toString().isEmpty()) << all;
  }
  EXPECT_EQ(judged[0].value("typed").toString().toStdString(), programkit::Three(w.centre));
  EXPECT_EQ(judged[3].value("typed").toString(), options[0] == 0 ? "In Control" : "Out of Control");
  EXPECT_FALSE(latestShown(2, 0).isEmpty()) << "the second problem is shown";
}

// In certification a wrong answer is judged "wrong" with a strike, and an
// empty one is refused before judging.
TEST_F(Sigmachart, CertificationWrongAnswerGivesAStrike) {
  const fs::path& transcript = transcript_;
  ASSERT_EQ(run({},
                "wait 300; certification; wait 200; submit; type 0.001; submit; wait 200; "
                "tryagain; wait 100; quit",
                "DADOR"),
            0);
  const std::vector<QJsonObject> judged = readRecords(transcript, "judged");
  ASSERT_EQ(judged.size(), 2u);
  EXPECT_EQ(judged[0].value("verdict").toString(), "refused");
  EXPECT_EQ(judged[0].value("message").toString(),
            "Please submit an answer in the box labeled \"Answer\"!");
  EXPECT_EQ(judged[0].value("strikes").toInt(), 0);
  EXPECT_EQ(judged[1].value("mode").toString(), "certification");
  EXPECT_EQ(judged[1].value("step").toInt(), 1);
  EXPECT_EQ(judged[1].value("typed").toString(), "0.001");
  EXPECT_EQ(judged[1].value("verdict").toString(), "wrong");
  EXPECT_EQ(judged[1].value("message").toString(), "Your answer is incorrect.");
  EXPECT_EQ(judged[1].value("strikes").toInt(), 1);
  EXPECT_EQ(judged[1].value("correct_count").toInt(), 0);
  EXPECT_EQ(judged[1].value("question").toString(),
            "What is the Center Line (rounded to at least three decimal places)?");
}

// Enter in the answer box submits it, as Submit Answer does: the keys of the
// window script reach the answer box though no window is active offscreen.
TEST_F(Sigmachart, EnterInTheAnswerBoxSubmits) {
  ASSERT_EQ(run({},
                "wait 300; certification; wait 200; type 0.5; key Return; wait 200; tryagain; "
                "wait 100; quit",
                "DADOR"),
            0)
      << program_.Output();
  const std::vector<QJsonObject> judged = readRecords(transcript_, "judged");
  ASSERT_EQ(judged.size(), 1u) << program_.Output();
  EXPECT_EQ(judged[0].value("step").toInt(), 1);
  EXPECT_EQ(judged[0].value("typed").toString(), "0.5");
  EXPECT_EQ(judged[0].value("verdict").toString(), "wrong");
}

}  // namespace

}  // namespace sigmachart_program_test
