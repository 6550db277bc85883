// gausslife as the index program starts it: a student signs in, module
// button 4 starts the normal failure-time tutor with the launch token, and
// seeded sessions are answered from what the transcript's "shown" records
// show. A first practice run has every part's answer displayed (four
// entries in an improper format, then Yes), which shows every question of
// the seed's five problems; a second practice answers the first problem's
// parts wrong and right; a certification with the same seed answers all
// fifteen parts right and registers the pass under module code 22.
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
#include "shell/stats/normal_area.h"
#include "tools/programkit/failure_flow_kit.h"
#include "tools/programkit/suite_kit.h"
#include "tools/programkit/tutor_flow_kit.h"

namespace gausslife_program_test {

namespace {

using namespace launcher::kit;

const TutorStart kTutor{4, "gausslife", "MARLOWICK_SEED=15022"};
constexpr const char* kTitle = "Reliability:  Normal Failure Times";

std::string text(const QJsonObject& o, const char* key) {
  return o.value(key).toString().toStdString();
}

// The z of a whole percentage from 85 to 99, read from the table (the upper
// entry where it lies halfway).
double tableZ(int percent) {
  static const double z[] = {1.04, 1.08, 1.13, 1.18, 1.23, 1.28, 1.34, 1.41,
                             1.48, 1.56, 1.65, 1.75, 1.88, 2.05, 2.33};
  return percent >= 85 && percent <= 99 ? z[percent - 85] : 0;
}

// The right answer of a part, worked out from the problem's text (mean life
// and standard deviation) and the question as the Answer window shows it.
std::string rightAnswer(const std::string& problem, const std::string& question) {
  std::smatch m;
  const bool found = std::regex_search(
      problem, m,
      std::regex(" of ([0-9.]+) (years|hundred thousand miles) and a standard deviation of "
                 "([0-9.]+) "));
  EXPECT_TRUE(found) << problem;
  if (!found) return {};
  const float mean = std::stof(m[1]), sd = std::stof(m[3]);
  const auto has = [&](const char* words) { return question.find(words) != std::string::npos; };
  if (question.rfind("The manufacturer has decided", 0) == 0) return "0.5000";
  if (std::regex_search(question, m, std::regex("([0-9]+)%"))) {
    const int p = std::stoi(m[1]);
    const int q = has("survive beyond") ? p : 100 - p;
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.7g",
                  static_cast<double>(mean - static_cast<float>(tableZ(q)) * sd));
    return forms::Format(forms::Val(digits), "0.00");
  }
  // The area between the mean and a time, at four decimals.
  const auto area = [&](float t) { return shell::NormalAreaBetween(0, std::fabs(t - mean) / sd); };
  std::vector<float> times;
  const std::regex time("([0-9]+(\\.[0-9]+)?) (years|hundred thousand miles)");
  for (auto it = std::sregex_iterator(question.begin(), question.end(), time);
       it != std::sregex_iterator(); ++it)
    times.push_back(std::stof((*it)[1]));
  float value = 0;
  if (has(" within ") && times.size() == 1) {
    value = 2 * area(mean + times[0]);
  } else if (times.size() == 2) {
    const bool sameSide = (times[0] > mean) == (times[1] > mean);
    value = sameSide ? std::fabs(area(times[0]) - area(times[1])) : area(times[0]) + area(times[1]);
  } else if (times.size() == 1) {
    const float t = times[0];
    bool beyond = false;
    if (has(" for ")) {
      beyond = has("for at least ") || has("for no less than ") || has("for more than ") ||
               has("for longer than ");
    } else {
      beyond = has(" after ") || has("no sooner than ");
    }
    const bool smallSide = beyond ? t > mean : t <= mean;
    value = smallSide ? 0.5f - area(t) : 0.5f + area(t);
  } else {
    ADD_FAILURE() << question;
  }
  return question.rfind("What percentage", 0) == 0 ? forms::Format(value * 100, "0.00")
                                                   : forms::Format(value, "0.0000");
}

using Parts = FailureParts;

// Every part of the seed's five problems with its right answer.
Parts readParts() {
  const FailurePartsRun r = readFailureParts(kTutor, "gausslife", rightAnswer);
  EXPECT_TRUE(r.run.finished) << r.run.output;
  EXPECT_EQ(r.parts.size(), 15u) << describe(r.records);
  return r.parts;
}

TEST(GausslifeProgram, PracticeAnswersRightAndWrongAndACertificationIsRegistered) {
  const Parts parts = readParts();
  ASSERT_EQ(parts.size(), 15u);
  // Every problem asks one inverse question (a time for a percentage).
  for (int problem = 1; problem <= 5; ++problem) {
    int inverse = 0;
    for (int part = 1; part <= 3; ++part)
      inverse += std::regex_search(parts.at({problem, part}).question, std::regex("[0-9]+%"));
    EXPECT_EQ(inverse, 1) << problem;
  }

  // Practice: part 1 wrong, Try Again, then right; parts 2 and 3 right; End Practice.
  {
    InstalledSuite suite;
    installTutor(suite, "gausslife", false);
    std::vector<std::string> answers = newStudentSignIn();
    answers.insert(answers.end(),
                   {"# a refused key", "OK", "# two right answers", "OK", "OK", "# quit", "OK"});
    // The three tables from the tool bar (the first with its walkthrough's
    // two pages). Part 1 wrong, the box's Display Hint: level 1, Next Hint,
    // close; Try Again is gone, so right at once. Part 2 through the Tutor
    // button: lecture pages, the two solution pages, the second again after
    // the middle table button at its foot, and its two table-reading icons;
    // closing shows the answer and Submit moves on. Part 3 right.
    const std::string script =
        "practice; wait 200; table 1; wait 200; tablehelp; wait 100; tablepage; wait 100; "
        "tablehelp; wait 100; closetable; wait 100; table 2; wait 200; closetable; wait 100; "
        "table 3; wait 200; closetable; wait 100; help; wait 200; helptable 3; wait 200; "
        "closetable; wait 100; closehelp; wait 100; type x; wait 100; clear; "
        "type 0.0001; submit; wait 100; viewanswer; "
        "wait 100; nexthint; wait 100; closetutor; wait 100; clear; type " +
        parts.at({1, 1}).answer +
        "; submit; wait 100; tutor; wait 100; menu Lecture/Introduction; nextpage; menu "
        "Lecture/Example/Part 2/Page 3; lecture 9; "
        "solution; wait 100; nextpage; wait 100; prevpage; wait 100; nextpage; wait 100; "
        "pagetable 2; wait 100; lookup 1; wait 200; closetable; wait 100; lookup 2; wait 200; "
        "closetable; wait 100; closetutor; wait 100; controls; "
        "submit; wait 100; type " +
        parts.at({1, 3}).answer + "; submit; wait 100; end; quit";
    // On the design screen, where the Tutor window's place is the design's.
    const RunResult r =
        runFromIndex(suite, kTutor, answers, script, {"MARLOWICK_SCREEN=640x480@15"});
    ASSERT_TRUE(r.finished) << r.output;
    const Records records = readRecords(suite.transcript);
    EXPECT_EQ(verdictsIn(records, "practice"),
              (std::vector<std::string>{"wrong", "correct", "correct"}))
        << describe(records);
    // After the solution of part 2 was shown, Submit reads "&Next Part": the
    // answer box and the Help button stay disabled.
    std::map<std::string, std::string> controls;
    for (const QJsonObject& o : records.of("shown"))
      for (const QJsonValue& row : o.value("tables").toObject().value("controls").toArray())
        controls[row.toArray()[0].toString().toStdString()] =
            row.toArray()[1].toString().toStdString();
    EXPECT_EQ(controls["txtAns"], "disabled") << describe(records);
    EXPECT_EQ(controls["cmdHelp"], "disabled");
    EXPECT_EQ(controls["cmdSubmit"], "enabled");
    // The Tutor window's pages, in order, each after its caption.
    const TutorPages pages = tutorPages(records);
    std::vector<std::string> solutions;
    for (const std::string& page : tutorTexts(records))
      if (page.rfind("Solution: ", 0) == 0) solutions.push_back(page);
    const bool inverse = std::regex_search(parts.at({1, 1}).question, std::regex("[0-9]+%"));
    const std::string of = inverse ? " of 2" : " of 3";
    EXPECT_EQ(pages.captions, (std::vector<std::string>{
                                  "Hints--Level 1" + of, "Hints--Level 2" + of, "Introduction",
                                  "Using the Standard Normal Table", "Example (Part 2) Page 3 of 3",
                                  "Example (Part 3) Page 2 of 2", "Solution", "Solution",
                                  "Solution", "Solution", "Solution"}))
        << describe(records);
    // Every page shows in the Tutor window at its place: 9100 by 7000 twips
    // at top 150, 200 from the left.
    for (const QJsonObject& o : records.of("shown")) {
      const QJsonArray window = o.value("tables").toObject().value("window").toArray();
      if (window.size() < 2) continue;
      std::vector<std::string> place;
      for (const QJsonValue& v : window[1].toArray()) place.push_back(v.toString().toStdString());
      EXPECT_EQ(place, (std::vector<std::string>{"place", "200", "150", "9100", "7000"}));
    }
    const auto holds = [&](const std::string& caption, const std::string& words) {
      return pages.holds(caption, words);
    };
    EXPECT_TRUE(holds("Hints--Level 1" + of, "Graphical representation of the problem"));
    EXPECT_FALSE(holds("Hints--Level 1" + of, "Symbolic representation of the problem"));
    EXPECT_TRUE(holds("Hints--Level 2" + of, "Symbolic representation of the problem"));
    EXPECT_TRUE(holds("Example (Part 2) Page 3 of 3", "P( z > 0 ) - P( 0 < z < 2 )"));
    EXPECT_TRUE(holds("Example (Part 2) Page 3 of 3", ".0228"));
    EXPECT_TRUE(holds("Example (Part 3) Page 2 of 2", "2.72"));
    EXPECT_TRUE(
        holds("Example (Part 3) Page 2 of 2", "Table excerpt: row 1.2, column 0.08: 0.3997"));
    // Table 1's button stands inside the page's text.
    EXPECT_TRUE(holds("Example (Part 3) Page 2 of 2",
                      "be found using the table by looking inside the table for the probability "
                      "\n[Table 1 button]\n"));
    // The z-score's fraction is stacked; the transcript writes it on one line.
    EXPECT_TRUE(holds("Using the Standard Normal Table", "z = (T - \xC2\xB5)/sigma"));
    EXPECT_TRUE(holds("Solution", "You were asked to find"));
    // The second solution page reads the chosen table: Table 1 at first, the
    // middle button's Table 2 after it.
    ASSERT_EQ(solutions.size(), 5u);
    EXPECT_NE(solutions[1].find("Table 1"), std::string::npos) << solutions[1];
    EXPECT_EQ(solutions[3], solutions[1]);
    EXPECT_NE(solutions[4].find("Table 2"), std::string::npos) << solutions[4];
    EXPECT_EQ(solutions[4].find("Table 1"), std::string::npos) << solutions[4];
    EXPECT_NE(solutions[4].find("click on the top of the table"), std::string::npos);
    EXPECT_NE(solutions[4].find("the area for z = -0.50"), std::string::npos) << solutions[4];
    EXPECT_NE(solutions[4].find("the area for z = -1.50"), std::string::npos) << solutions[4];
    EXPECT_NE(solutions[1].find("the area for z = 0.50"), std::string::npos) << solutions[1];
    EXPECT_EQ(boxesSaying(records, "            Correct Answer!", kTitle), 2) << describe(records);
    EXPECT_TRUE(records.of("certificate").empty());
    // Each table as it opened: its caption, and its cells by row label.
    std::vector<std::string> tableCaptions;
    std::map<std::string, std::vector<std::string>> firstRows, walkthrough;
    std::vector<std::string> readings;
    for (const QJsonObject& shown : records.of("shown")) {
      const std::string t = text(shown, "text");
      const QJsonArray rows = shown.value("tables").toObject().value("table").toArray();
      if (!rows.isEmpty()) {
        tableCaptions.push_back(t);
        ASSERT_EQ(rows.size(), 31) << t;
        std::vector<std::string> cells;
        for (const QJsonValue& v : rows[16].toArray()) cells.push_back(v.toString().toStdString());
        firstRows[t] = cells;
      }
      if (t.rfind("The table gives the area", 0) == 0) walkthrough["page 1"].push_back(t);
      if (t.rfind("Example:", 0) == 0) walkthrough["page 2"].push_back(t);
      if (t.rfind("The area between", 0) == 0) readings.push_back(t);
    }
    // The solution page's two table-reading icons, on Table 2.
    ASSERT_EQ(readings.size(), 2u) << describe(records);
    EXPECT_NE(readings[0].find(" and -0.50 is found by looking down the z-column to -0.5"),
              std::string::npos)
        << readings[0];
    EXPECT_NE(readings[1].find(" and -1.50 is found by looking down the z-column to -1.5"),
              std::string::npos)
        << readings[1];
    EXPECT_EQ(tableCaptions,
              (std::vector<std::string>{"Area under the Normal curve, 0 to z",
                                        "Area under the Normal curve, negative infinity to -z",
                                        "Area under the Normal curve, negative infinity to z",
                                        "Area under the Normal curve, negative infinity to -z"}))
        << describe(records);
    bool refusedKey = false;
    for (const QJsonObject& b : records.of("msgbox"))
      refusedKey |= text(b, "text") ==
                    "Sorry!  Characters, other than the decimal point and numbers, cannot be "
                    "entered into the answer box.";
    EXPECT_TRUE(refusedKey) << describe(records);
    if (tableCaptions.size() == 4) {
      EXPECT_EQ(firstRows[tableCaptions[0]][0], "1.6");
      EXPECT_EQ(firstRows[tableCaptions[0]][8], "0.4525");
      EXPECT_EQ(firstRows[tableCaptions[1]][0], "-1.4");
      EXPECT_EQ(firstRows[tableCaptions[2]][8], "0.9525");
    }
    ASSERT_EQ(walkthrough["page 1"].size(), 1u) << describe(records);
    EXPECT_NE(walkthrough["page 1"][0].find("area between zero and that z-score."),
              std::string::npos);
    ASSERT_EQ(walkthrough["page 2"].size(), 1u) << describe(records);
    EXPECT_NE(walkthrough["page 2"][0].find("P(75 < T < 80) = P(0 < z < 1.67) = .4525"),
              std::string::npos)
        << walkthrough["page 2"][0];
  }

  // Certification: fifteen right answers; after part 1 of problem 5 the pass
  // is assured and the student finishes the problems; the last answer
  // registers the code.
  InstalledSuite suite;
  installTutor(suite, "gausslife", false);
  std::vector<std::string> answers = newStudentSignIn();
  for (int i = 0; i < 13; ++i) answers.push_back("OK");
  answers.insert(answers.end(), {"# finish the problems", "Yes", "OK", "OK"});
  std::string script = "certification; wait 200; ";
  for (const auto& [key, part] : parts) script += "type " + part.answer + "; submit; ";
  script += "wait 300; quit";
  const RunResult r = runFromIndex(suite, kTutor, answers, script);
  ASSERT_TRUE(r.finished) << r.output;
  const Records records = readRecords(suite.transcript);
  EXPECT_EQ(verdictsIn(records, "certification"), std::vector<std::string>(15, "correct"))
      << describe(records);
  EXPECT_EQ(registrationFaults(records, 22, 29), "") << describe(records);
}

// The demonstration works the Normal camera example (runDemonstration has
// the pages' order and what every demonstration shows).
TEST(GausslifeProgram, TheDemonstrationWorksTheNormalCameraExample) {
  const DemonstrationRun demo = runDemonstration(kTutor, "gausslife");
  ASSERT_TRUE(demo.run.finished) << demo.run.output;
  EXPECT_EQ(demonstrationFrameFaults(demo), "") << describe(demo.records);
  // What each page says, by page (0 the first).
  const struct {
    int page;
    const char* words;
  } kSays[] = {
      {0, "Reliability:  Normal Failure Times'"},
      {0, "are assumed to have a Normal distribution."},
      {0, "0.75 years"},
      {1, "between 1 and 1.5 which is .0919"},
      {2, "press \"F2\" to see table 2."},
      {2, "press \"F3\" to see table 3."},
      {3, "z-score yields a product life of 6.54 years."},
      {4, "than -2 which is .0228"},
      {4, "If you need help inputting the answer"},
      {5, "press Tab until you reach the button and"},
      {6, "will display the correct"},
      {7, "three types of Normal tables are available on the Toolbar"},
      {7, "GOOD LUCK!"},
      {7, "5 questions"},
      {7, "3 strikes"},
  };
  for (const auto& c : kSays) EXPECT_TRUE(demo.says(c.page, c.words)) << c.page << ": " << c.words;
  EXPECT_FALSE(demo.says(0, "Exponential"));
  // The Data and Answer windows show the example beside the pages.
  EXPECT_EQ(demo.staged(0)["frmProblem"],
            (std::vector<std::string>{"The time to failure of a camera has a Normal distribution "
                                      "with a mean of 7.5 years and a standard deviation of 0.75 "
                                      "years."}));
  const std::string question1 =
      "Find the probability that any one of these cameras will survive at least 8.25 years but "
      "at most 8.625 years.";
  EXPECT_EQ(demo.staged(1)["frmAnswer"],
            (std::vector<std::string>{"Probability", "Part 1", question1, "0.0919", "red"}));
  EXPECT_EQ(demo.staged(2)["frmAnswer"],
            (std::vector<std::string>{"Probability", "Part 1", question1, "0.0919", "black"}));
  EXPECT_EQ(demo.staged(3)["frmAnswer"][0], "Product Life");
  EXPECT_EQ(demo.staged(3)["frmAnswer"][3], "6.54");
  EXPECT_EQ(demo.staged(4)["frmAnswer"][3], "0.0228");
}

// Every session's end shows the main window's background picture again.
TEST(GausslifeProgram, EverySessionsEndBringsTheBackgroundPictureBack) {
  EXPECT_EQ(backdropFaults(kTutor, "gausslife"), "");
}

TEST(GausslifeProgram, AStartOutsideTheIndexProgramIsRefused) {
  for (const OutsideStart& start : startOutsideTheIndex(kTutor)) {
    ASSERT_TRUE(start.result.finished) << start.result.output;
    EXPECT_NE(start.result.exitCode, 0) << start.line;
    ASSERT_FALSE(start.records.all.empty()) << start.line;
    EXPECT_TRUE(start.records.of("shown").empty()) << start.line;
  }
}

}  // namespace

}  // namespace gausslife_program_test
