// constlife as the index program starts it: a student signs in, module
// button 5 starts the exponential failure-time tutor with the launch token,
// and seeded sessions are answered from what the transcript's "shown"
// records show. A first practice run has every part's answer displayed
// (four entries in an improper format, then Yes), which shows every
// question of the seed's five problems; a second practice opens the table
// and its walkthrough, answers the first problem's parts wrong and right,
// through the wrong-answer box, the Tutor window's lecture, hints and
// solution; a certification with the same seed answers its first part
// wrong (the solution shown from the wrong-answer box), the other fourteen
// right, and registers the pass.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/language/format.h"
#include "tools/programkit/failure_flow_kit.h"
#include "tools/programkit/suite_kit.h"
#include "tools/programkit/tutor_flow_kit.h"

namespace constlife_program_test {

namespace {

using namespace launcher::kit;
namespace fs = std::filesystem;

const TutorStart kTutor{5, "constlife", "MARLOWICK_SEED=86086"};
constexpr const char* kTitle = "Reliability:  Exponential Failure Times";

std::string text(const QJsonObject& o, const char* key) {
  return o.value(key).toString().toStdString();
}

double round4(double v) { return forms::Val(forms::Format(v, "0.0000")); }

// The right answer of a part, worked out from the problem's text (its mean
// life) and the question as the Answer window shows it.
std::string rightAnswer(const std::string& problem, const std::string& question) {
  std::smatch m;
  const bool found = std::regex_search(
      problem, m, std::regex(" of ([0-9.]+) (years|million miles) and a standard deviation"));
  EXPECT_TRUE(found) << problem;
  if (!found) return {};
  const double mean = std::stod(m[1]);
  const auto has = [&](const char* words) { return question.find(words) != std::string::npos; };
  if (question.rfind("The manufacturer has decided", 0) == 0)
    return forms::Format(has("beyond the end of") ? std::exp(-1.0) : 1 - std::exp(-1.0), "0.0000");
  if (std::regex_search(question, m, std::regex("([0-9]+)%"))) {
    const double q = std::stod(m[1]) / 100;
    return forms::Format(has("survive beyond") ? -mean * std::log(q) : -mean * std::log(1 - q),
                         "0.00");
  }
  std::vector<double> times;
  const std::regex time("([0-9]+(\\.[0-9]+)?) (years|million miles)");
  for (auto it = std::sregex_iterator(question.begin(), question.end(), time);
       it != std::sregex_iterator(); ++it)
    times.push_back(std::stod((*it)[1]));
  double value = 0;
  if (times.size() == 2) {
    value = round4(std::exp(-times[0] / mean)) - round4(std::exp(-times[1] / mean));
  } else if (times.size() == 1) {
    const double e = std::exp(-times[0] / mean);
    const bool survival = has("for at least ") || has("for no less than ") ||
                          has("for more than ") || has("for longer than ") || has(" after ") ||
                          has("no sooner than ");
    value = survival ? e : 1 - e;
  } else {
    ADD_FAILURE() << question;
  }
  return question.rfind("Find the probability", 0) == 0 ? forms::Format(value, "0.0000")
                                                        : forms::Format(value * 100, "0.00");
}

using Parts = FailureParts;

// Every part of the seed's five problems with its right answer.
Parts readParts() {
  const FailurePartsRun r = readFailureParts(kTutor, "constlife", rightAnswer);
  EXPECT_TRUE(r.run.finished) << r.run.output;
  EXPECT_EQ(r.parts.size(), 15u) << describe(r.records);
  return r.parts;
}

// The table from the tool bar, its walkthrough (which cannot be closed but
// leads back), then the table again from the answer Help window.
const std::string kTables =
    "table; wait 200; tablehelp; wait 200; closetable; wait 100; tablehelp; "
    "wait 100; closetable; wait 100; help; wait 200; helptable; wait 200; closetable; wait 100; "
    "closehelp; wait 100; ";

TEST(ConstlifeProgram, PracticeAnswersRightAndWrongAndACertificationIsRegistered) {
  const Parts parts = readParts();
  ASSERT_EQ(parts.size(), 15u);

  // Practice: part 1 wrong, Try Again, then right; parts 2 and 3 right; End Practice.
  {
    InstalledSuite suite;
    installTutor(suite, "constlife", false);
    std::vector<std::string> answers = newStudentSignIn();
    answers.insert(answers.end(), {"# three right answers", "OK", "OK", "OK", "# quit", "OK"});
    // Part 1 wrong, Try Again, right. Part 2 through the Tutor button: the
    // lecture's first pages, then the solution, whose close shows the answer.
    // Part 3 wrong, the box's Display Hint: hint 1, Next Hint, close; then right.
    const std::string script =
        "practice; wait 200; " + kTables + "type 0.0001; submit; wait 100; tryagain; clear; type " +
        parts.at({1, 1}).answer +
        "; submit; wait 100; tutor; wait 100; lecture 1; nextpage; nextpage; prevpage; solution; "
        "wait 100; closetutor; wait 100; submit; wait 100; type 0.0001; submit; wait 100; "
        "viewanswer; wait 100; nexthint; wait 100; closetutor; wait 100; clear; type " +
        parts.at({1, 3}).answer + "; submit; wait 100; end; quit";
    const RunResult r = runFromIndex(suite, kTutor, answers, script);
    ASSERT_TRUE(r.finished) << r.output;
    const Records records = readRecords(suite.transcript);
    EXPECT_EQ(verdictsIn(records, "practice"),
              (std::vector<std::string>{"wrong", "correct", "wrong", "correct"}))
        << describe(records);
    ASSERT_FALSE(records.of("judged").empty());
    EXPECT_EQ(text(records.of("judged").front(), "message"), "Your answer is incorrect.");
    EXPECT_EQ(text(records.of("judged").front(), "question"), parts.at({1, 1}).question);
    EXPECT_EQ(boxesSaying(records, "                 Correct Answer!", kTitle), 2);
    // The Tutor window's pages, in order, each after its caption.
    const TutorPages pages = tutorPages(records);
    EXPECT_EQ(pages.captions,
              (std::vector<std::string>{"Lecture-Page 1 of 6", "Lecture-Page 2 of 6",
                                        "Lecture-Page 3 of 6", "Lecture-Page 2 of 6", "Solution",
                                        "Hint 1", "Hint 2"}))
        << describe(records);
    const auto holds = [&](const std::string& caption, const char* words) {
      return pages.holds(caption, words);
    };
    EXPECT_TRUE(holds("Hint 1", "Graphical representation of the problem."));
    EXPECT_FALSE(holds("Hint 1", "Symbolic representation."));
    EXPECT_TRUE(holds("Hint 2", "Symbolic representation."));
    EXPECT_FALSE(holds("Hint 2", "Substitution."));
    EXPECT_TRUE(holds("Solution", "Substitution."));
    EXPECT_TRUE(holds("Solution", "Note"));
    // Only the solution places the calculator icon beside its label.
    EXPECT_TRUE(holds("Solution", "[calculator icon] Click for the Calculator."));
    EXPECT_FALSE(holds("Hint 2", "Click for the Calculator."));
    EXPECT_TRUE(holds("Lecture-Page 3 of 6", ".6321"));
    // The answer shown after the solution moved the student on to part 3.
    bool partThreeJudged = false;
    for (const QJsonObject& j : records.of("judged"))
      partThreeJudged |= j.value("step").toInt() == 3;
    EXPECT_TRUE(partThreeJudged);
    EXPECT_TRUE(records.of("certificate").empty());
    // The table opened twice, its walkthrough once.
    std::vector<QJsonObject> tableViews, walkthroughs;
    for (const QJsonObject& shown : records.of("shown")) {
      if (text(shown, "text") == "Areas under the Exponential curve") tableViews.push_back(shown);
      if (text(shown, "text").rfind("In order to use the Exponential table", 0) == 0)
        walkthroughs.push_back(shown);
    }
    ASSERT_EQ(tableViews.size(), 2u) << describe(records);
    const QJsonArray rows = tableViews[0].value("tables").toObject().value("table").toArray();
    ASSERT_EQ(rows.size(), 70);
    EXPECT_EQ(rows[0].toArray()[1].toString(), "0.9048");
    EXPECT_EQ(rows[7].toArray()[0].toString(), "0.8");
    EXPECT_EQ(rows[7].toArray()[1].toString(), "0.4493");
    EXPECT_EQ(rows[69].toArray()[0].toString(), "7.0");
    EXPECT_EQ(rows[69].toArray()[1].toString(), "0.0009");
    ASSERT_EQ(walkthroughs.size(), 1u) << describe(records);
    EXPECT_NE(text(walkthroughs[0], "text").find("P(product survives at least 60 years) = 0.4493"),
              std::string::npos);
  }

  // Certification: one strike, then fourteen right answers; after part 2 of
  // problem 5 the pass is assured and the student finishes the problems; the
  // last answer registers the code.
  InstalledSuite suite;
  installTutor(suite, "constlife", false);
  std::vector<std::string> answers = newStudentSignIn();
  for (int i = 0; i < 13; ++i) answers.push_back("OK");
  answers.insert(answers.end(), {"# finish the problems", "Yes", "OK"});
  std::string script = "certification; wait 200; ";
  // The first part wrong: its solution from the wrong-answer box, then on.
  script += "type 0.0001; submit; wait 100; viewanswer; wait 200; closetutor; wait 100; submit; ";
  for (const auto& [key, part] : parts)
    if (key != std::pair{1, 1}) script += "type " + part.answer + "; submit; ";
  script += "wait 300; quit";
  const RunResult r = runFromIndex(suite, kTutor, answers, script);
  ASSERT_TRUE(r.finished) << r.output;
  const Records records = readRecords(suite.transcript);
  std::vector<std::string> verdicts(15, "correct");
  verdicts[0] = "wrong";
  EXPECT_EQ(verdictsIn(records, "certification"), verdicts) << describe(records);
  const std::vector<std::string> shownPages = tutorTexts(records);
  ASSERT_EQ(shownPages.size(), 1u) << describe(records);
  EXPECT_EQ(shownPages[0].rfind("Solution: ", 0), 0u);
  EXPECT_EQ(registrationFaults(records, 86, 29), "") << describe(records);
}

// The demonstration works the Exponential camera example (runDemonstration
// has the pages' order and what every demonstration shows).
TEST(ConstlifeProgram, TheDemonstrationStepsThroughItsEightPages) {
  const DemonstrationRun demo = runDemonstration(kTutor, "constlife");
  ASSERT_TRUE(demo.run.finished) << demo.run.output;
  EXPECT_EQ(demonstrationFrameFaults(demo), "") << describe(demo.records);
  EXPECT_TRUE(demo.says(0, "Demonstration Mode!"));
  EXPECT_TRUE(demo.says(1, ".1353"));
  EXPECT_TRUE(demo.says(3, ".7902"));
  EXPECT_TRUE(demo.says(4, ".5507"));
  EXPECT_TRUE(demo.says(7, "GOOD LUCK!"));
  EXPECT_TRUE(demo.says(7, "5 questions"));
  EXPECT_TRUE(demo.says(7, "3 strikes"));
  // The Data and Answer windows show the example beside the pages.
  EXPECT_EQ(demo.staged(0)["frmProblem"],
            (std::vector<std::string>{"The time to failure of a camera has an Exponential "
                                      "distribution with a mean of 7.5 years and a standard "
                                      "deviation of 7.5 years."}));
  EXPECT_EQ(demo.staged(1)["frmAnswer"],
            (std::vector<std::string>{"Probability", "Part 1",
                                      "Find the probability that any one of these cameras will "
                                      "survive more than 15 years.",
                                      ".1353", "red"}));
  EXPECT_EQ(demo.staged(3)["frmAnswer"][0], "Product Life");
  EXPECT_EQ(demo.staged(3)["frmAnswer"][3], ".7902");
}

// Every session's end shows the main window's background picture again.
TEST(ConstlifeProgram, EverySessionsEndBringsTheBackgroundPictureBack) {
  EXPECT_EQ(backdropFaults(kTutor, "constlife"), "");
}

TEST(ConstlifeProgram, AStartOutsideTheIndexProgramIsRefused) {
  for (const OutsideStart& start : startOutsideTheIndex(kTutor)) {
    ASSERT_TRUE(start.result.finished) << start.result.output;
    EXPECT_NE(start.result.exitCode, 0) << start.line;
    ASSERT_FALSE(start.records.all.empty()) << start.line;
    EXPECT_EQ(start.records.all.front().value("title").toString(), "Marlowick") << start.line;
    EXPECT_TRUE(start.records.of("shown").empty()) << start.line;
  }
}

}  // namespace

}  // namespace constlife_program_test
