// The small rules of pathanalysis: session numbers, entries, the
// early offer, the wrong-answer box's captions, the several-times message and
// the problem text.
#include <gtest/gtest.h>

#include "tutors/network/pathanalysis/engine/entry.h"
#include "tutors/network/pathanalysis/engine/problem_text.h"
#include "tutors/network/pathanalysis/engine/session.h"
#include "tutors/network/pathanalysis/engine/texts.h"

namespace pathanalysis {
namespace {

// The short numbers come from the exact capitals XHGWS|PXP, alone or after another word: 2 strikes
// and 1 question. The lower-case spelling leaves the ordinary 6 and 2, so the match depends on
// case.
TEST(Rules, SessionNumbersFromTheCommandLine) {
  struct Case {
    const char* line;
    bool shortMode;
    int strikes, questions;
  };
  for (const Case& c :
       {Case{"DADOR", false, 6, 2}, Case{"XHGWS|PXP", true, 2, 1},
        Case{"DADOR XHGWS|PXP", true, 2, 1}, Case{"DADOR xhgws|pxp", false, 6, 2}}) {
    const SessionNumbers n = sessionNumbersFor(c.line);
    EXPECT_EQ(n.shortMode, c.shortMode) << c.line;
    EXPECT_EQ(n.strikesAllowed, c.strikes) << c.line;
    EXPECT_EQ(n.questionsPerSession, c.questions) << c.line;
  }
}

// Blanks and zeros in front are skipped and reading stops at the first character that fits no
// number, so "12a" gives 12, and text without digits gives 0. A fraction is rounded, with halves
// going to the even number: 2.5 becomes 2 but 3.5 becomes 4.
TEST(Rules, AnEntryReadsAsItsLeadingWholeNumber) {
  struct Case {
    const char* text;
    int value;
  };
  for (const Case& c :
       {Case{"28", 28}, Case{"028", 28}, Case{"  12", 12}, Case{"12a", 12}, Case{"abc", 0},
        Case{"", 0}, Case{"2.5", 2}, Case{"3.5", 4}, Case{"-4", -4}, Case{"999", 999}})
    EXPECT_EQ(readEntry(c.text), c.value) << c.text;
}

// A point and a minus sign are refused here although readEntry understands both, so the two rules
// have to be changed with each other in mind.
TEST(Rules, KeysOfTheAnswerBoxes) {
  struct KeyCase {
    int key;
    KeyAction action;
  };
  for (const KeyCase& c :
       {KeyCase{'0', KeyAction::Type}, KeyCase{'9', KeyAction::Type}, KeyCase{8, KeyAction::Type},
        KeyCase{13, KeyAction::Submit}, KeyCase{22, KeyAction::PasteCheck},
        KeyCase{'a', KeyAction::Refuse}, KeyCase{'Z', KeyAction::Refuse},
        KeyCase{'.', KeyAction::Refuse}, KeyCase{'-', KeyAction::Refuse}})
    EXPECT_EQ(keyAction(c.key), c.action) << c.key;
}

// With eight activities, 7 - asked answers are still to come. Asked 6 leaves one, which the single
// strike left (2 - 1) covers, so the offer is due; asked 5 leaves two and it is not. With every
// strike used it is not due even though no answers remain.
TEST(Rules, TheEarlyOfferComesOnceEnoughSlackAnswersAreSure) {
  struct Case {
    const char* title;
    int questions, question, phase, asked, strikesAllowed, strikes;
    bool offerMade;
    bool due;
  };
  // Eight activities; the slack of activity `asked` was just answered right.
  const std::vector<Case> cases = {
      {"2 allowed, 1 made, one answer to come", 1, 1, 2, 6, 2, 1, false, true},
      {"2 allowed, 1 made, two to come", 1, 1, 2, 5, 2, 1, false, false},
      {"6 allowed, none made, six to come", 2, 2, 2, 1, 6, 0, false, true},
      {"6 allowed, none made, seven to come", 2, 2, 2, 0, 6, 0, false, false},
      {"every strike used", 2, 2, 2, 7, 6, 6, false, false},
      {"offer made before", 2, 2, 2, 7, 6, 0, true, false},
      {"not the last question", 2, 1, 2, 7, 6, 0, false, false},
      {"not the slack part", 2, 2, 1, 7, 6, 0, false, false},
  };
  for (const Case& c : cases) {
    // The engine reaches the row's state through its own calls. NextQuestion runs once even for
    // question 1, because starting the certification does not open a question by itself.
    shell::SessionEngine cycle(SessionRules({false, c.strikesAllowed, c.questions}));
    cycle.StartCertification();
    for (int q = 0; q < c.question; ++q) cycle.NextQuestion();
    for (int k = 0; k < c.strikes; ++k) cycle.Wrong();
    if (c.offerMade) cycle.EarlyPassAnswered(true);
    EXPECT_EQ(earlyOfferDue(cycle, c.phase, c.asked, 8), c.due) << c.title;
  }
}

// The same flags {false, true, false} at step 3 give "Display Hint" in phase 0 and "Display
// Solution" in phase 2, so the second caption depends on the phase as well as on the hints. The
// certification rows offer no hint at all.
TEST(Rules, WrongBoxCaptionsByStepModeAndHints) {
  struct Case {
    bool certification;
    int step, phase;
    HintFlags hints;
    const char* tryAgain;
    const char* view;
  };
  const std::vector<Case> cases = {
      {false, 1, 0, {}, "Try &Again", "E&xplain Error"},
      {false, 2, 0, {}, "Try &Again", "Display &Hint"},
      {false, 2, 0, {true, false, false}, "Try &Again", "Display &Solution"},
      {false, 3, 0, {false, true, false}, "Try &Again", "Display &Hint"},
      {false, 3, 1, {false, true, true}, "Try &Again", "Display &Solution"},
      {false, 3, 2, {false, true, false}, "Try &Again", "Display &Solution"},
      {true, 1, 0, {}, "Display &Answer", "E&xplain Error"},
      {true, 2, 0, {}, "Display &Answer", "Display &Solution"},
      {true, 3, 2, {}, "Display &Answer", "Display &Solution"},
  };
  for (const Case& c : cases) {
    const WrongBoxCaptions w = wrongBoxCaptions(c.certification, c.step, c.phase, c.hints);
    EXPECT_EQ(w.tryAgain, c.tryAgain) << c.step << " " << c.phase << " " << c.certification;
    EXPECT_EQ(w.viewAnswer, c.view) << c.step << " " << c.phase << " " << c.certification;
  }
}

// The message quotes the wrong-answer box's button without its ampersand, and the flag that turns
// step 2's button into "Display Solution" does the same here. A change of captions has to reach
// both functions.
TEST(Rules, TheSeveralTimesMessageNamesTheNextStepOrProblem) {
  const std::string last = severalTimesMessage(3, 2, true, {});
  EXPECT_NE(last.find("move on to the next problem.\r\r"), std::string::npos) << last;
  // The 9 is the length of " problem?"; the 6 further down is that of " step?".
  EXPECT_EQ(last.substr(last.size() - 9), " problem?");
  const std::string step = severalTimesMessage(2, 0, false, {true, false, false});
  // Searching backwards from position 0 can only match at the very start, so a result of 0 means
  // that the message begins with this text.
  EXPECT_EQ(step.rfind("At any time, selecting \"Display Solution\" followed by \"Close\"", 0), 0u);
  EXPECT_EQ(step.substr(step.size() - 6), " step?");
  EXPECT_EQ(
      severalTimesMessage(1, 0, false, {}).rfind("At any time, selecting \"Explain Error\"", 0),
      0u);
}

TEST(Rules, ProblemTextsJoinIntroductionListAndTask) {
  const std::string tail =
      "  Find ES, EF, LS, LF, Slack for each activity, the critical path and the expected project "
      "duration.";
  for (int s = 0; s < kScenarioCount; ++s) {
    const std::string text = problemText(s);
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << s;
    EXPECT_NE(text.find("below are the project activities, completion times, and precedence "
                        "relationships"),
              std::string::npos)
        << s;
    // Both sides are truth values: scenario 3 has to lack " involved ", and each other scenario
    // has to contain it.
    EXPECT_EQ(text.find(" involved ") == std::string::npos, s == 3) << s;
  }
  // The gap before "Listed below" belongs to the scenario: one blank in scenario 0, two in
  // scenario 2. Evening out the blanks would fail here.
  EXPECT_NE(problemText(0).find(". Listed below"), std::string::npos);
  EXPECT_NE(problemText(2).find(".  Listed below"), std::string::npos);
  EXPECT_NE(problemText(3).find("relationships.  Find"), std::string::npos);
  EXPECT_NE(problemText(7).find("involved in the construction of the roadway."), std::string::npos);
}

}  // namespace
}  // namespace pathanalysis
