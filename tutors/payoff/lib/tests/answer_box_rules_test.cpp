// The answer box's character rules: typed keys, changes of the text,
// pastes, and the submit check of the answer's form.
#include "tutors/payoff/lib/engine/answer_box_rules.h"

#include <gtest/gtest.h>

namespace payoff {
namespace {

// The pairs sit on both sides of the rule: "-.5" passes although "-." alone is refused, because
// only the exact lone-sign texts are listed. Empty text is not improper, so this check does not
// catch an unanswered box.
TEST(AnswerFormat, RefusesLoneSignsAndMisplacedMinusSigns) {
  struct Case {
    const char* text;
    int improper;
  };
  for (const Case& c :
       {Case{".", 1}, Case{"-", 1}, Case{".-", 1}, Case{"-.", 1}, Case{"5-3", 1}, Case{"--5", 1},
        Case{"-5", 0}, Case{"5.25", 0}, Case{"", 0}, Case{"-.5", 0}})
    EXPECT_EQ(IsImproperAnswerFormat(c.text), c.improper) << c.text;
}

// The loop compares only the swallow flag and the message text; the titles are checked separately
// after it.
TEST(AnswerKeys, SwallowWhatCannotStartANumber) {
  const AnswerBoxTexts texts;
  struct Case {
    const char* text;
    int selStart, selLength;
    int key;
    bool swallow;
    std::string message;
  };
  // A selection length of 0 is a bare caret. The two "1.2" cases differ only in the selection:
  // with start 1 and length 1 the old point is about to be replaced, so a new one is allowed.
  const Case cases[] = {
      {"12", 2, 0, '7', false, ""},
      {"12", 2, 0, 8, false, ""},  // Backspace
      {"12", 2, 0, 13, true, ""},  // Enter submits through the default button
      {"12", 2, 0, 22, true, ""},  // Ctrl+V never pastes
      {"12", 2, 0, 'a', true, texts.notAllowedKey},
      {"1234567890", 10, 0, 'a', true, ""},  // a full box refuses without a word
      {"1.2", 3, 0, '.', true, texts.secondPointKey},
      {"1.2", 1, 1, '.', false, ""},  // the point typed over is the selected one
      {"-1", 2, 0, '-', true, texts.secondMinusKey},
      {"12", 2, 0, '-', false, ""},  // the submit check judges its place
  };
  for (const Case& c : cases) {
    // The limit is fixed at 10, which makes "1234567890" the full box.
    const KeyVerdict v = AnswerKeyPress({c.text, c.selStart, c.selLength, 10}, c.key, texts);
    EXPECT_EQ(v.swallow, c.swallow) << c.text << " " << c.key;
    EXPECT_EQ(v.message.text, c.message) << c.text << " " << c.key;
  }
  // Called without texts, so the default wording is tested too. A message about the number's form
  // carries its own title.
  EXPECT_EQ(AnswerKeyPress({"1.2", 3, 0, 10}, '.').message.title, "Improper Format");
  // The message for a foreign character leaves the title empty, which stands for the program's
  // title.
  EXPECT_EQ(AnswerKeyPress({"1", 1, 0, 10}, 'x').message.title, "");
}

// There are three outcomes, not two: "5-" and "-5" are neither reverted nor accepted, so the text
// stays in the box without becoming the one a later revert returns to.
TEST(AnswerChange, UndoesASecondPointAndLettersButKeepsMinusSigns) {
  struct Case {
    const char* text;
    bool revert, accept;
  };
  for (const Case& c :
       {Case{"12.5", false, true}, Case{"1.2.", true, false}, Case{"12a", true, false},
        Case{"5-", false, false}, Case{"-5", false, false}, Case{"", false, true}}) {
    const ChangeVerdict v = AnswerChange(c.text);
    EXPECT_EQ(v.revert, c.revert) << c.text;
    EXPECT_EQ(v.acceptText, c.accept) << c.text;
  }
}

// Only a foreign character cancels. The cases with a second point or minus sign expect a message
// with cancel still false.
TEST(AnswerPaste, TellsOfSecondSignsAndRefusesOtherCharacters) {
  const AnswerBoxTexts texts;
  struct Case {
    const char* box;
    const char* clipboard;
    bool cancel;
    std::string message;
  };
  const Case cases[] = {
      {"", "12.5", false, ""},
      {"", "1.2.5", false, texts.twoPointsPasted},
      {"3.", "5.", false, texts.secondPointKey},
      {"", "--5", false, texts.twoMinusPasted},
      {"-", "-5", false, texts.secondMinusKey},
      {"", "12a", true, texts.pasteNotAllowed},
  };
  for (const Case& c : cases) {
    // The selection is empty at position 0, so all of the box's text counts as staying beside the
    // pasted text.
    const PasteVerdict v = AnswerPaste({c.box, 0, 0, 10}, c.clipboard, texts);
    EXPECT_EQ(v.cancel, c.cancel) << c.clipboard;
    EXPECT_EQ(v.message.text, c.message) << c.clipboard;
  }
}

}  // namespace
}  // namespace payoff
