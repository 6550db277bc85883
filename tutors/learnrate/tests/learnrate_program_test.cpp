// learnrate as a whole, started the way a student starts it: the index
// program signs a new student in and its "Zidovive Curves" button starts the
// tutor. The questions of a seeded run are worked out here from the same
// generator and LcTable, so the script can answer them right or wrong; the
// transcript's records show what was asked and how each answer was taken.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/forms/language/format.h"
#include "tools/programkit/tutor_flow_kit.h"
#include "tutors/learnrate/engine/lc_table.h"
#include "tutors/learnrate/engine/questions.h"

namespace learnrate_program_test {

namespace {

using namespace launcher::kit;

constexpr int kModuleButton = 9;  // "Zidovive Cur&ves"

// The first `count` questions of a seeded session, as the tutor draws them.
std::vector<learnrate::LearningQuestion> seededQuestions(std::uint32_t seed, int count) {
  forms::TwisterRandom random(seed);
  learnrate::QuestionHistory history;
  std::vector<learnrate::LearningQuestion> out;
  int previous = 0;
  for (int n = 1; n <= count; ++n) {
    const int type = history.Pick(random, n, previous);
    out.push_back(learnrate::MakeQuestion(type, random));
    previous = type;
  }
  return out;
}

std::string right(const learnrate::LearningQuestion& q) {
  return forms::Format(q.correctAnswer, "0.000");
}
std::string wrong(const learnrate::LearningQuestion& q) {
  return forms::Format(q.correctAnswer + 7, "0.0");
}

std::string str(const QJsonObject& o, const char* key) {
  return o.value(key).toString().toStdString();
}

// A cell of a table of a `shown` record.
std::string cell(const QJsonObject& shown, const char* table, int row, int col) {
  return shown.value("tables")
      .toObject()
      .value(table)
      .toArray()
      .at(row)
      .toArray()
      .at(col)
      .toString()
      .toStdString();
}

struct TutorRun {
  InstalledSuite suite;
  RunResult result;
  Records records;
  // The records this tutor wrote of one kind.
  std::vector<QJsonObject> of(const std::string& kind) const {
    std::vector<QJsonObject> out;
    for (const QJsonObject& o : records.of(kind))
      if (str(o, "program") == "learnrate") out.push_back(o);
    return out;
  }
};

void runTutor(TutorRun& r, std::uint32_t seed, const std::vector<std::string>& answers,
              const std::string& script) {
  installTutor(r.suite, "learnrate", false);
  std::vector<std::string> all = newStudentSignIn();
  all.insert(all.end(), answers.begin(), answers.end());
  const std::string seedText = "MARLOWICK_SEED=" + std::to_string(seed);
  r.result = runFromIndex(r.suite, {kModuleButton, "learnrate", seedText.c_str()}, all, script);
  r.records = readRecords(r.suite.transcript);
}

// The table help's tour: every page forward, one back, its Show Table
// window opened and closed, then its Close menu.
const std::string kHelpTour =
    "menu Options/Table Help; wait 200; click Next Page; wait 100; click Next Page; wait 100; "
    "click Next Page; wait 100; click Prev Page; wait 100; menu Show Table; wait 200; "
    "click Close; wait 200; menu Close; wait 200; ";

// Practice: an answer of "." alone (improper), a letter (refused by the
// box), a wrong answer (the wrong-answer box, Try Again), another (the box's
// Display Hint opens the Tutor window on hint 1, Next Hint adds hint 2,
// Close), the right answer submitted by the Enter key; on the second question the Tutor button's
// window shows all three hints, then the worked solution, and its Close
// shows the correct answer; End Practice; the LcTable window opened and
// closed from the idle main window; the table help's pages; Quit.
TEST(LearnrateProgram, APracticeQuestionFromTheIndexProgram) {
  constexpr std::uint32_t kSeed = 4242;
  const auto questions = seededQuestions(kSeed, 2);
  TutorRun r;
  runTutor(
      r, kSeed,
      {"# improper format", "OK", "# the letter refused", "OK", "# the wrong-answer box",
       "Try Again", "# again wrong: the box's hint", "Display Hint", "# correct", "OK",
       "# quit the module", "OK", "# quit the index", "OK"},
      "wait 300; practice; wait 300; type .; submit; wait 200; clear; type x; wait 200; "
      "clear; type " +
          wrong(questions[0]) + "; submit; wait 300; clear; type " + wrong(questions[0]) +
          "; submit; wait 300; nexthint; wait 200; closetutor; wait 200; clear; type " +
          right(questions[0]) +
          "; key Return; wait 300; tutor; wait 200; hint 3; wait 200; solution; wait 200; closetutor; "
          "wait 200; end; "
          "wait 200; lctable; wait 200; closetable; wait 200; " +
          kHelpTour + "quit");
  ASSERT_TRUE(r.result.finished) << r.result.output;
  EXPECT_EQ(r.result.exitCode, 0) << r.result.output;

  std::vector<QJsonObject> shown, help;
  std::vector<QJsonObject> hints;
  for (const QJsonObject& o : r.of("shown")) {
    if (str(o, "mode") == "help")
      help.push_back(o);
    else if (cell(o, "window", 0, 0) == "tutorfrm")
      hints.push_back(o);
    else
      shown.push_back(o);
  }
  ASSERT_EQ(shown.size(), 2u) << describe(r.records);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(str(shown[i], "mode"), "practice");
    EXPECT_EQ(shown[i].value("problem").toInt(), static_cast<int>(i) + 1);
    EXPECT_EQ(str(shown[i], "text"), learnrate::PlainDataText(questions[i]));
    EXPECT_EQ(cell(shown[i], "question", 0, 0), questions[i].question);
  }
  // The wrong-answer box's Display Hint prints level 1, Next Hint levels 1
  // and 2 on one page; on the next question the Hints menu's third item
  // prints all three levels.
  ASSERT_EQ(hints.size(), 4u) << describe(r.records);
  // Then the Solution menu prints the worked solution of the second question.
  EXPECT_EQ(cell(hints[3], "window", 0, 1), "Solution");
  EXPECT_NE(str(hints[3], "text").find("learning curve"), std::string::npos)
      << str(hints[3], "text");
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(hints[static_cast<std::size_t>(i)].value("step").toInt(), i + 1);
    EXPECT_EQ(cell(hints[static_cast<std::size_t>(i)], "window", 0, 1), "Hints");
  }
  EXPECT_EQ(hints[0].value("problem").toInt(), 1);
  EXPECT_EQ(hints[2].value("problem").toInt(), 2);
  EXPECT_EQ(str(hints[1], "text").rfind(str(hints[0], "text"), 0), 0u) << str(hints[1], "text");
  EXPECT_GT(str(hints[1], "text").size(), str(hints[0], "text").size());
  std::vector<std::string> captions;
  for (const QJsonObject& o : help) captions.push_back(cell(o, "window", 0, 1));
  EXPECT_EQ(captions, (std::vector<std::string>{"LcTable--Help 1 of 4", "LcTable--Help 2 of 4",
                                                "LcTable--Help 3 of 4", "LcTable--Help 4 of 4",
                                                "LcTable--Help 3 of 4"}))
      << describe(r.records);
  if (help.size() >= 4) {
    EXPECT_NE(str(help[0], "text").find("The LcTable contains 40 rows and 8 columns"),
              std::string::npos);
    // The two examples are the table's own cells.
    EXPECT_NE(str(help[3], "text").find("value is 0.6141."), std::string::npos)
        << str(help[3], "text");
    EXPECT_NE(str(help[3], "text").find("The value is 13.9737."), std::string::npos);
  }
  std::vector<std::string> verdicts;
  for (const QJsonObject& j : r.of("judged")) verdicts.push_back(str(j, "verdict"));
  EXPECT_EQ(verdicts, (std::vector<std::string>{"refused", "wrong", "wrong", "correct"}))
      << describe(r.records);
  std::vector<std::string> boxes;
  for (const QJsonObject& b : r.of("msgbox"))
    boxes.push_back(str(b, "title") + ": " + str(b, "text"));
  const std::vector<std::string> expected = {
      "Improper Format: The answer you have submitted is not in the proper format.  Please "
      "correct your answer and submit it again.",
      "Zidovive curves: Sorry, letters or symbols (except decimal point) cannot be entered into "
      "the answer box.",
      "Zidovive Curves:  Correct Answer!", "Quit Module: You are about to quit Zidovive Curves."};
  EXPECT_EQ(boxes, expected) << describe(r.records);
}

// A practice set of ten questions, each opened in the Tutor window: all
// three hints, then the worked solution, whose Close shows the correct
// answer; Next Problem moves on, and after the tenth "No" ends the set.
// Every page names the question's own LcTable value and result.
TEST(LearnrateProgram, EveryQuestionTypeHasItsHintsAndWorkedSolution) {
  constexpr std::uint32_t kSeed = 9090;
  const auto questions = seededQuestions(kSeed, 10);
  std::string script = "wait 300; practice; wait 300; ";
  for (int i = 0; i < 10; ++i)
    script +=
        "tutor; wait 150; hint 3; wait 150; solution; wait 150; closetutor; wait 150; submit; "
        "wait 200; ";
  TutorRun r;
  runTutor(r, kSeed,
           {"# continue practising?", "No", "# quit the module", "OK", "# quit the index", "OK"},
           script + "wait 300; quit");
  ASSERT_TRUE(r.result.finished) << r.result.output;
  std::map<int, std::string> hint3, solution;
  for (const QJsonObject& o : r.of("shown")) {
    if (cell(o, "window", 0, 1) == "Hints" && o.value("step").toInt() == 3)
      hint3[o.value("problem").toInt()] = str(o, "text");
    if (cell(o, "window", 0, 1) == "Solution")
      solution[o.value("problem").toInt()] = str(o, "text");
  }
  ASSERT_EQ(solution.size(), 10u) << describe(r.records);
  ASSERT_EQ(hint3.size(), 10u) << describe(r.records);
  const learnrate::LcTable& table = learnrate::TheLcTable();
  std::set<int> types;
  for (int n = 1; n <= 10; ++n) {
    const learnrate::LearningQuestion& q = questions[static_cast<std::size_t>(n - 1)];
    types.insert(q.type);
    const int L = q.learningPercent;
    const std::string& sol = solution[n];
    const std::string& hint = hint3[n];
    std::string value, result;
    switch (q.type) {
      case 1:
      case 3:
        value =
            forms::Format(table.UnitTime(L, q.type == 1 ? q.askedUnits : q.givenUnits), "#0.0000");
        result = forms::Format(q.correctAnswer, "0.0#");
        break;
      case 5:
        result = forms::ShortestText(q.correctAnswer) + "%";
        break;
      case 7:
        value = forms::Format(table.TotalTime(L, q.askedUnits), "#0.0000");
        result = forms::Format(q.firstUnitTime * table.TotalTime(L, q.askedUnits) - q.firstUnitTime,
                               "0.00");
        break;
      case 8:
        value = forms::Format(table.TotalTime(L, q.givenUnits), "#0.0000");
        result = forms::Format(q.correctAnswer, "0.0#");
        break;
      default:  // 2, 4, 6: the total of the asked units
        value = forms::Format(table.TotalTime(L, q.askedUnits), "#0.0000");
        if (q.type == 2) result = forms::Format(q.correctAnswer, "0.0#");
        break;
    }
    EXPECT_NE(hint.find(value), std::string::npos) << "type " << q.type << ": " << hint;
    EXPECT_NE(sol.find(value), std::string::npos) << "type " << q.type << ": " << sol;
    EXPECT_NE(sol.find(result), std::string::npos) << "type " << q.type << ": " << sol;
  }
  EXPECT_EQ(types.size(), 8u);
  // Nothing was answered: every question's answer was shown after its solution.
  EXPECT_TRUE(r.of("judged").empty()) << describe(r.records);
  bool asked = false;
  for (const QJsonObject& b : r.of("msgbox"))
    asked |= str(b, "title") == "Next Session" &&
             str(b, "text") ==
                 "You have completed the practice session. Would you like to continue practicing?";
  EXPECT_TRUE(asked) << describe(r.records);
}

// Certification: the first answer wrong (a strike; the box's Display
// Solution shows the worked solution in the Tutor window, whose Close shows
// the correct answer; Next Problem moves on), the next eight right; after the ninth the
// offer to finish comes, No registers the pass at once: the certification
// code is shown, then registered, with module code 113.
TEST(LearnrateProgram, ACertificationPassIsRegistered) {
  constexpr std::uint32_t kSeed = 777;
  const auto questions = seededQuestions(kSeed, 9);
  // The Tutor window of the box's solution offers no lecture in certification.
  std::string script = "wait 300; certification; wait 300; type " + wrong(questions[0]) +
                       "; submit; wait 300; lecture 1; wait 100; hint 1; wait 100; closetutor; "
                       "wait 200; submit; wait 200; ";
  std::vector<std::string> answers = {"# the wrong-answer box", "Display Solution"};
  for (int i = 1; i < 9; ++i) {
    script += "type " + right(questions[static_cast<std::size_t>(i)]) + "; submit; wait 200; ";
    answers.push_back("OK");
  }
  answers.insert(answers.end(), {"# finish the problems?", "No"});
  script += "wait 500; quit";
  TutorRun r;
  runTutor(r, kSeed, answers, script);
  ASSERT_TRUE(r.result.finished) << r.result.output;

  const auto judged = r.of("judged");
  ASSERT_EQ(judged.size(), 9u) << describe(r.records);
  EXPECT_EQ(str(judged[0], "verdict"), "wrong");
  EXPECT_EQ(judged[0].value("strikes").toInt(), 1);
  for (std::size_t i = 1; i < judged.size(); ++i) {
    EXPECT_EQ(str(judged[i], "verdict"), "correct") << i;
    EXPECT_EQ(str(judged[i], "mode"), "certification");
  }
  bool solution = false;
  for (const QJsonObject& o : r.of("shown"))
    if (cell(o, "window", 0, 1) == "Solution") {
      solution = true;
      EXPECT_EQ(str(o, "mode"), "certification");
      EXPECT_EQ(o.value("problem").toInt(), 1);
    }
  EXPECT_TRUE(solution) << describe(r.records);
  for (const QJsonObject& o : r.of("shown")) {
    if (cell(o, "window", 0, 0) == "tutorfrm") {
      EXPECT_EQ(cell(o, "window", 0, 1), "Solution") << describe(r.records);
    }
  }
  bool offered = false;
  for (const QJsonObject& b : r.of("msgbox"))
    if (str(b, "title") == "Congratulations")
      offered = str(b, "text") ==
                "You have correctly answered enough questions to certify.  Would you like to "
                "finish the problems?";
  EXPECT_TRUE(offered) << describe(r.records);
  std::vector<std::string> calls;
  std::string registered;
  for (const QJsonObject& c : r.records.of("certificate")) {
    calls.push_back(str(c, "call"));
    EXPECT_EQ(c.value("mcode").toInt(), 113);
    EXPECT_EQ(c.value("pcode").toInt(), 29);
    if (calls.back() == "register_cert_code") registered = str(c, "result");
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"show_cert_code", "register_cert_code"}))
      << describe(r.records);
  if (hasClassFolder()) {
    EXPECT_EQ(registered, "registered") << describe(r.records);
  }
}

// The lecture from the Tutor button's window: the Overview from the Lecture
// menu, Next Page through all twelve pages (the second page of Example 2
// and on to the Applications), Prev Page back one, the N units Definition
// from the menu, the Tutor window's LcTable opened and closed over it and
// Next Page on from there. Every example quotes the LcTable's own value.
TEST(LearnrateProgram, TheLectureStepsThroughItsTwelvePages) {
  TutorRun r;
  installTutor(r.suite, "learnrate", false);
  const fs::path shots = shotFolder(r.suite.root);
  std::string script =
      "wait 300; practice; wait 300; tutor; wait 200; lecture 1; wait 100; "
      "shotwindow tutorfrm " +
      (shots / "learnrate-lecture-1.png").string() + "; ";
  for (int page = 2; page <= 12; ++page) {
    script += "nextpage; wait 80; ";
    if (page == 7 || page == 10 || page == 11)
      script += "shotwindow tutorfrm " +
                (shots / ("learnrate-lecture-" + std::to_string(page) + ".png")).string() + "; ";
  }
  // Then two wrong answers, each box answered Display Hint. The first
  // prints hint 1; Next Hint asks for the level after the Next presses of
  // the lecture, beyond the third, and prints nothing. The Hints menu's
  // second item prints hints 1 and 2, and the N units Definition chosen
  // then gives the second hint back: the next box prints hints 1 and 2
  // again, and Next Hint all three.
  const std::string wrongAnswer = wrong(seededQuestions(5, 1)[0]);
  script +=
      "nextpage; wait 50; prevpage; wait 80; lecture 4; wait 80; tutortable; wait 200; "
      "closetable2; wait 200; nextpage; wait 80; closetutor; wait 200; type " +
      wrongAnswer + "; submit; wait 300; nexthint; wait 100; hint 2; wait 100; lecture 4; " +
      "wait 100; closetutor; wait 200; clear; type " + wrongAnswer +
      "; submit; wait 300; nexthint; wait 100; closetutor; wait 200; end; wait 200; quit";
  std::vector<std::string> answers = newStudentSignIn();
  answers.insert(answers.end(),
                 {"# the wrong-answer box", "Display Hint", "# again", "Display Hint",
                  "# quit the module", "OK", "# quit the index", "OK"});
  r.result =
      runFromIndex(r.suite, {kModuleButton, "learnrate", "MARLOWICK_SEED=5"}, answers, script);
  r.records = readRecords(r.suite.transcript);
  ASSERT_TRUE(r.result.finished) << r.result.output;
  EXPECT_EQ(r.result.exitCode, 0) << r.result.output;

  std::vector<int> pages, hints;
  std::map<int, std::string> text, caption;
  for (const QJsonObject& o : r.of("shown")) {
    if (cell(o, "window", 0, 0) != "tutorfrm") continue;
    if (cell(o, "window", 0, 1) == "Hints") {
      hints.push_back(o.value("step").toInt());
      continue;
    }
    const int page = o.value("step").toInt();
    pages.push_back(page);
    text[page] = str(o, "text");
    caption[page] = cell(o, "window", 0, 1);
  }
  // Next Page on the Applications is disabled: the page stays.
  EXPECT_EQ(pages, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 11, 4, 5, 4}))
      << describe(r.records);
  EXPECT_EQ(hints, (std::vector<int>{1, 2, 2, 3})) << describe(r.records);
  const std::map<int, std::string> captions = {{1, "Zidovive Curves--Overview"},
                                               {2, "Completion Times--Kth unit--Definition"},
                                               {3, "Completion Times--Kth unit--Example"},
                                               {4, "Completion Times--N units--Definition"},
                                               {5, "Completion Times--N units--Example 1"},
                                               {6, "Completion Times--N units--Example 2"},
                                               {7, "Completion Times--N units--Example 2"},
                                               {8, "Completion Times--N units--Example 3"},
                                               {9, "Completion Times--First unit--Definition"},
                                               {10, "Completion Times--First unit--Example"},
                                               {11, "Zidovive Rozur Percent"},
                                               {12, "Zidovive Curves--Applications"}};
  EXPECT_EQ(caption, captions);

  // The examples' numbers are the LcTable's cells and what the pages make of them.
  const learnrate::LcTable& table = learnrate::TheLcTable();
  auto cellText = [](double v) { return forms::Format(v, "#0.0000"); };
  struct Quote {
    int page;
    std::string value;
    std::string result;
  };
  const std::vector<Quote> quotes = {
      {3, cellText(table.UnitTime(80, 10)), "142.95"},
      {5, cellText(table.TotalTime(75, 16)), "2443.3"},
      {7, cellText(table.TotalTime(90, 20)), "88.78"},
      {7, cellText(table.TotalTime(90, 11)), "130.3365"},
      {8, cellText(table.TotalTime(85, 12)), "144.89"},
      {10, forms::Format(table.UnitTime(75, 9), ".0000"), "64.73"},
      {10, cellText(table.TotalTime(75, 20)), "64.73"},
      {11, "0.7527", "75"},
      {12, "manpower planning and scheduling", "evaluate new workers during"}};
  for (const Quote& q : quotes) {
    EXPECT_NE(text[q.page].find(q.value), std::string::npos) << q.page << ": " << text[q.page];
    EXPECT_NE(text[q.page].find(q.result), std::string::npos) << q.page << ": " << text[q.page];
  }
  EXPECT_NE(text[1].find("From the graph we see that as"), std::string::npos) << text[1];
  EXPECT_NE(text[2].find("ln(learning curve percent) / ln(2)"), std::string::npos) << text[2];
  for (int page : {1, 7, 10, 11}) {
    const fs::path shot = shots / ("learnrate-lecture-" + std::to_string(page) + ".png");
    EXPECT_TRUE(fs::exists(shot)) << shot;
  }
}

// The demonstration from the Demonstration menu: Next Step through the six
// steps (the About box opened and closed over the fourth), Prior Step back
// one, End Demo; then a practice set starts as usual. Each step's record shows the example on the
// Data window and the answer form, the LcTable's cell of step 3, the wrong-answer box of step 5 and
// the score board of step 6.
TEST(LearnrateProgram, TheDemonstrationWalksThroughItsSixSteps) {
  TutorRun r;
  installTutor(r.suite, "learnrate", false);
  const fs::path shots = shotFolder(r.suite.root);
  std::string script = "wait 300; demo; wait 300; ";
  auto shot = [&shots](const std::string& name) { return (shots / (name + ".png")).string(); };
  for (int step = 2; step <= 6; ++step) {
    script += "click Next Step; wait 150; ";
    const std::string n = std::to_string(step);
    if (step == 3 || step == 5)
      script += "shot " + shot("learnrate-demo-" + n) + "; shotwindow demo " +
                shot("learnrate-demo-window-" + n) + "; ";
    if (step == 5) script += "shotwindow wrongbox " + shot("learnrate-demo-wrongbox") + "; ";
    // The About box over step 4 takes the step buttons away (Next Step does
    // nothing) and gives them back when it closes.
    if (step == 4)
      script +=
          "menu Options/About Module; wait 200; click Next Step; wait 100; click OK; "
          "wait 100; ";
  }
  script +=
      "click Prior Step; wait 150; click End Demo; wait 300; practice; wait 300; end; "
      "wait 200; quit";
  std::vector<std::string> answers = newStudentSignIn();
  answers.insert(answers.end(), {"# quit the module", "OK", "# quit the index", "OK"});
  r.result =
      runFromIndex(r.suite, {kModuleButton, "learnrate", "MARLOWICK_SEED=3"}, answers, script);
  r.records = readRecords(r.suite.transcript);
  ASSERT_TRUE(r.result.finished) << r.result.output;
  EXPECT_EQ(r.result.exitCode, 0) << r.result.output;

  std::vector<QJsonObject> demo;
  std::vector<int> steps;
  bool practice = false;
  for (const QJsonObject& o : r.of("shown")) {
    if (str(o, "mode") == "demonstration") {
      demo.push_back(o);
      steps.push_back(o.value("step").toInt());
    }
    practice |= str(o, "mode") == "practice" && o.value("problem").toInt() == 1;
  }
  ASSERT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5, 6, 5})) << describe(r.records);
  // End Demo gave the menus back: the practice set started.
  EXPECT_TRUE(practice) << describe(r.records);

  const learnrate::LcTable& table = learnrate::TheLcTable();
  const std::string unit = forms::Format(table.UnitTime(75, 16), "0.0000");
  const std::string product = forms::ShortestText(120 * table.UnitTime(75, 16));
  EXPECT_NE(str(demo[0], "text").find("Demonstration Mode!"), std::string::npos)
      << str(demo[0], "text");
  EXPECT_NE(cell(demo[0], "probfrm", 0, 0).find("An assembly operation requires 120 hrs"),
            std::string::npos);
  EXPECT_EQ(cell(demo[0], "answer", 0, 0),
            "Estimate the time (in hrs) required to complete the 16th unit.  Round your answer "
            "to at least 1 decimal place.");
  EXPECT_EQ(cell(demo[0], "answer", 0, 1), "");
  // The worked answer: the LcTable's unit time of the 16th unit at 75%.
  EXPECT_NE(str(demo[1], "text").find(unit + "  (From the LcTable)"), std::string::npos)
      << str(demo[1], "text");
  EXPECT_EQ(product, "37.968");
  EXPECT_NE(str(demo[1], "text").find(product + "  =  38.0 hrs."), std::string::npos)
      << str(demo[1], "text");
  EXPECT_EQ(cell(demo[1], "answer", 0, 1), "38.0");
  // The grid cell of the 16th unit, 75% unit time, as the grid shows it.
  EXPECT_EQ(cell(demo[2], "lctable", 0, 0), table.Text(18, 2));
  EXPECT_NE(table.Text(18, 2).find(unit), std::string::npos);
  EXPECT_NE(cell(demo[2], "probfrm", 0, 0).find("75% learning curve percent."), std::string::npos);
  EXPECT_EQ(cell(demo[4], "wrongbox", 0, 0), "Try &Again");
  EXPECT_EQ(cell(demo[4], "wrongbox", 0, 1), "Display &Hint");
  // The score board of step 6: question 1 of 10, 2 strikes allowed, 1 strike.
  std::vector<std::string> board;
  for (int i = 0; i < 4; ++i) board.push_back(cell(demo[5], "frmstrike", 0, i));
  EXPECT_EQ(board, (std::vector<std::string>{" 1", " 10", " 2", " 1"}));
  EXPECT_NE(str(demo[5], "text").find("Each session consists of 10 questions."), std::string::npos)
      << str(demo[5], "text");
  EXPECT_NE(str(demo[5], "text").find("After 3 strikes, you will"), std::string::npos)
      << str(demo[5], "text");
  // Back on step 5 the score board is gone and the box is up again.
  EXPECT_TRUE(demo[6].value("tables").toObject().value("frmstrike").isUndefined());
  EXPECT_EQ(cell(demo[6], "wrongbox", 0, 0), "Try &Again");
  for (const char* name : {"learnrate-demo-3", "learnrate-demo-5", "learnrate-demo-wrongbox"})
    EXPECT_TRUE(fs::exists(shot(name))) << name;
}

// Started by hand, without the launch token, the tutor refuses to run.
TEST(LearnrateProgram, RefusesAStartOutsideTheIndexProgram) {
  for (const OutsideStart& s :
       startOutsideTheIndex({kModuleButton, "learnrate", "MARLOWICK_SEED=1"})) {
    const auto boxes = s.records.of("msgbox");
    ASSERT_FALSE(boxes.empty()) << s.line;
    EXPECT_EQ(str(boxes.front(), "text"),
              "Please run the Marlowick module from the conceptual model.  The application will "
              "be terminated.")
        << s.line;
    EXPECT_TRUE(s.records.of("shown").empty());
  }
}

}  // namespace
}  // namespace learnrate_program_test
