// Whole-program runs of defectshare offscreen, started as the index program
// starts a module (the launch token on the command line, the program folder
// as working folder): the launch gate, the start-up check of the
// demonstration's grid file, and a seeded practice problem answered from
// what the transcript says the student saw.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "tutors/controlchart/lib/ui/tests/program/program_kit.h"

namespace defectshare_program_test {

namespace {

namespace fs = std::filesystem;
using controlchart::programkit::ChartProgram;

std::string json(const std::vector<QJsonObject>& records) {
  std::string all;
  for (const QJsonObject& o : records)
    all += QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString() + "\n";
  return all;
}

constexpr const char* kLaunchRefused =
    "Please run the Marlowick module from the conceptual model.  The application will be "
    "terminated.";

// The launch token and a signed-in student are both needed; the short test
// token holds the launch token and allows one strike in certification: the
// second wrong answer is already one too many.
TEST(Defectshare, LaunchGateTable) {
  struct Case {
    const char* arguments;
    bool signedIn;
    bool starts;
    bool shortMode;
  };
  const Case cases[] = {
      {"", true, false, false},          {"", false, false, false},
      {"DADOR", true, true, false},      {"DADOR", false, false, false},
      {"'XHGWS|PXP'", true, true, true}, {"'XHGWS|PXP'", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("arguments [") + c.arguments + "], signed in " +
                 (c.signedIn ? "yes" : "no"));
    ChartProgram program("defectshare");
    // Splash; two wrong answers, each closed with Display Answer and moved
    // on from; a third answer (or the end of the session); the quit question.
    const int code = program.Run(
        {"OK", "OK", "OK", "OK"},
        "wait 200; certification; wait 200; type 0.999; submit; wait 100; tryagain; submit; "
        "clear; type 0.998; submit; wait 100; tryagain; submit; clear; type 0.997; submit; "
        "wait 200; quit",
        c.arguments, c.signedIn ? "" : "LEDGER_STANDIN_STUDENT=");
    const std::string boxes = program.Boxes();
    if (!c.starts) {
      EXPECT_NE(code, 0) << program.Output();
      EXPECT_EQ(boxes, std::string("Marlowick | ") + kLaunchRefused + " | OK\n");
      EXPECT_TRUE(program.Records("shown").empty());
      continue;
    }
    EXPECT_EQ(code, 0) << program.Output() << boxes;
    const std::vector<QJsonObject> judged = program.Records("judged");
    ASSERT_GE(judged.size(), 2u) << json(judged) << boxes;
    EXPECT_EQ(judged[0].value("verdict").toString(), "wrong") << json(judged);
    EXPECT_EQ(judged[1].value("strikes").toInt(), 2) << json(judged);
    const bool tooMany =
        boxes.find("Sorry! You have made too many errors to certify at this time.") !=
        std::string::npos;
    EXPECT_EQ(tooMany, c.shortMode) << boxes;
    EXPECT_EQ(judged.size(), c.shortMode ? 2u : 3u) << json(judged);
    EXPECT_NE(boxes.find("Quit Module | You are about to quit \np-Chart."), std::string::npos)
        << boxes;
  }
}

TEST(Defectshare, MissingGridFileEndsTheProgramAtStartUp) {
  ChartProgram program("defectshare");
  fs::remove(program.Folder() / "Tutor4.SS");
  const int code = program.Run({"OK", "OK", "OK"}, "wait 200; practice; wait 200; quit", "DADOR");
  EXPECT_NE(code, 0) << program.Output();
  const std::string boxes = program.Boxes();
  EXPECT_NE(boxes.find("p-Chart | Tutor4.SS not found"), std::string::npos) << boxes;
  EXPECT_TRUE(program.Records("shown").empty()) << "no session began";
}

// ---------------------------------------------------------------- worked out from what is shown

// Half up at three decimals after the working 10, as the student's
// calculator carries the figure.
double round3(double v) { return controlchart::programkit::RoundThree(v, 10); }

struct WorkedProblem {
  double centre = 0, upper = 0, lower = 0, typeOne = 0;
  bool twoSigma = false;
};

// The Center Line, the limits and the Type I error from the Problem
// Description window alone: the counts of the grid, n from the text.
WorkedProblem workOut(const QJsonObject& shown) {
  WorkedProblem w;
  std::string text = shown.value("text").toString().toStdString();
  for (char& c : text)
    if (c == '\n') c = ' ';
  std::smatch m;
  int n = 0;
  if (std::regex_search(text, m, std::regex(R"(randomly samples (\d+) )"))) n = std::stoi(m[1]);
  EXPECT_GT(n, 0) << text;
  const QJsonArray rows = shown.value("tables").toObject().value("data").toArray();
  EXPECT_GE(rows.size(), 11) << "a heading row and at least ten samples";
  EXPECT_EQ(rows[0].toArray()[1].toString(), "# Defective");
  const int k = static_cast<int>(rows.size()) - 1;
  int total = 0;
  for (int r = 1; r <= k; ++r) total += rows[r].toArray()[1].toString().toInt();
  w.centre = round3(static_cast<double>(total) / (static_cast<double>(n) * k));
  double z = 3;
  if (text.find("with 2-sigma control limits") != std::string::npos) {
    z = 2;
    w.typeOne = 0.046;
    w.twoSigma = true;
  } else if (text.find("with 3-sigma control limits") != std::string::npos) {
    w.typeOne = 0.003;
  } else if (std::regex_search(text, m, std::regex(R"(alpha[ -]risk of (\d+)%)"))) {
    const double alpha = std::stod(m[1]) / 100;
    z = controlchart::programkit::ZForCentralArea(1 - alpha);
    w.typeOne = alpha;
  } else if (std::regex_search(text, m, std::regex(R"(include (\d+)% of the sample)"))) {
    const double included = std::stod(m[1]) / 100;
    z = controlchart::programkit::ZForCentralArea(included);
    w.typeOne = 1 - included;
  } else {
    ADD_FAILURE() << "no limits stated in: " << text;
  }
  const double spread = std::sqrt(w.centre * (1 - w.centre) / n);
  w.upper = round3(w.centre + z * spread);
  w.lower = round3(w.centre - z * spread);
  return w;
}

// "In Control" (option 0) when the next sample's proportion, worked out from
// the question ("At the next time period, 200 bolts are sampled and 9
// defective bolts are detected.") to two decimals, lies within the limits. The
// window shows no rows under the question: the proportion is the student's.
int judgeSample(const QJsonObject& shown, const WorkedProblem& w) {
  EXPECT_FALSE(shown.value("tables").toObject().contains("sample"))
      << QJsonDocument(shown).toJson().toStdString();
  const std::string text = shown.value("text").toString().toStdString();
  std::smatch m;
  if (!std::regex_search(text, m, std::regex(R"((\d+) \D*are sampled and (\d+) defective)"))) {
    ADD_FAILURE() << "no sample in: " << text;
    return 0;
  }
  const double proportion = std::round(std::stod(m[2]) / std::stod(m[1]) * 100) / 100;
  return w.lower < proportion && proportion < w.upper ? 0 : 1;
}

// Each run replays the answers found so far and shows one more thing (the
// problem, then each next sample of step 4); the last run answers all seven.
TEST(Defectshare, SevenAnswersWorkedOutFromWhatIsShown) {
  ChartProgram program("defectshare");
  auto shownAt = [&](int problem, int step) {
    std::vector<QJsonObject> found;
    for (const QJsonObject& o : program.Records("shown"))
      if (o.value("problem").toInt() == problem && o.value("step").toInt() == step)
        found.push_back(o);
    return found;
  };
  std::string answers = "practice; wait 200; ";
  ASSERT_EQ(program.Run({}, "wait 200; " + answers + "quit", "DADOR"), 0) << program.Output();
  const std::vector<QJsonObject> problems = shownAt(1, 0);
  ASSERT_EQ(problems.size(), 1u) << program.Output();
  const QJsonObject problem = problems.front();
  EXPECT_EQ(problem.value("mode").toString(), "practice");
  EXPECT_EQ(problem.value("program").toString(), "defectshare");
  EXPECT_NE(problem.value("text").toString().toStdString().find("p-chart"), std::string::npos);
  const WorkedProblem w = workOut(problem);
  for (double a : {w.centre, w.upper, w.lower})
    answers += "type " + controlchart::programkit::Three(a) + "; submit; ";
  std::vector<int> options;
  for (int sample = 1; sample <= 3; ++sample) {
    fs::remove(program.Transcript());
    ASSERT_EQ(program.Run({}, "wait 200; " + answers + "wait 200; quit", "DADOR"), 0);
    const std::vector<QJsonObject> samples = shownAt(1, 4);
    ASSERT_EQ(samples.size(), static_cast<std::size_t>(sample)) << json(program.Records("judged"));
    options.push_back(judgeSample(samples.back(), w));
    answers += "option " + std::to_string(options.back()) + "; submit; ";
  }
  answers += "type " + controlchart::programkit::Three(w.typeOne) + "; submit; ";
  fs::remove(program.Transcript());
  ASSERT_EQ(program.Run({}, "wait 200; " + answers + "wait 200; quit", "DADOR"), 0);

  std::vector<QJsonObject> judged;
  for (const QJsonObject& o : program.Records("judged"))
    if (o.value("problem").toInt() == 1) judged.push_back(o);
  ASSERT_EQ(judged.size(), 7u) << json(judged);
  const int steps[7] = {1, 2, 3, 4, 4, 4, 5};
  for (std::size_t i = 0; i < judged.size(); ++i) {
    EXPECT_EQ(judged[i].value("verdict").toString(), "correct") << json(judged);
    EXPECT_EQ(judged[i].value("step").toInt(), steps[i]) << json(judged);
  }
  EXPECT_EQ(judged[3].value("typed").toString(),
            options[0] == 0 ? "In Control" : "Out of Control?");
  EXPECT_EQ(shownAt(2, 0).size(), 1u) << "the second problem is shown";
  // Every box of the tutor is titled "p-Chart"; practice makes no certificate call.
  for (const QJsonObject& o : program.Records("msgbox")) {
    if (o.value("text").toString().startsWith("Correct Answer!")) {
      EXPECT_EQ(o.value("title").toString(), "p-Chart");
    }
  }
  EXPECT_TRUE(program.Calls().empty());
}

}  // namespace

}  // namespace defectshare_program_test
