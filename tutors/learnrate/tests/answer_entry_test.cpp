// The answer box's filter: typed keys and the two ways of pasting.
#include "tutors/learnrate/engine/answer_entry.h"

#include <gtest/gtest.h>

namespace learnrate {
namespace {

// TypedKey takes the key code, the text in the box and the selected part of it that the key would
// replace.
TEST(AnswerEntry, TypedKeys) {
  EXPECT_TRUE(TypedKey('7', "", "").accept);
  // 8 is Backspace, which must pass although it is a control code.
  EXPECT_TRUE(TypedKey(8, "12", "").accept);
  EXPECT_TRUE(TypedKey('.', "12", "").accept);
  // A second point, unless the selection it replaces holds the first.
  EXPECT_FALSE(TypedKey('.', "1.2", "").accept);
  EXPECT_EQ(TypedKey('.', "1.2", "").message,
            "Sorry! Once a decimal point is entered, another decimal point cannot be entered "
            "into the answer box.");
  // Replacing the selected "1." leaves ".2" behind the new point, so the box still holds just one.
  EXPECT_TRUE(TypedKey('.', "1.2", "1.").accept);
  const EntryVerdict blank = TypedKey(' ', "", "");
  EXPECT_FALSE(blank.accept);
  EXPECT_TRUE(blank.silent);
  // Letters, signs and control keys other than Backspace (Ctrl+C is 3).
  for (int key : {int('a'), int('-'), int('%'), 3, 24}) {
    const EntryVerdict v = TypedKey(key, "", "");
    EXPECT_FALSE(v.accept) << key;
    EXPECT_EQ(v.message,
              "Sorry, letters or symbols (except decimal point) cannot be entered into the "
              "answer box.");
  }
}

TEST(AnswerEntry, PastesByCtrlVAndShiftInsert) {
  struct Case {
    const char* clip;
    const char* box;
    bool ctrlV, shiftInsert;
  };
  // Blanks around the number pass both ways. A minus passes only in front and only by
  // Shift+Insert; "1.5" fails because "2." already holds a point, while "7" brings none.
  const Case cases[] = {
      {" 12.5 ", "", true, true}, {"-5", "", false, true},   {"5-", "", false, false},
      {"5%", "", false, false},   {"abc", "", false, false}, {"1.5", "2.", false, false},
      {"7", "2.", true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PasteByCtrlV(c.clip, c.box, "").accept, c.ctrlV) << c.clip;
    EXPECT_EQ(PasteByShiftInsert(c.clip, c.box, "").accept, c.shiftInsert) << c.clip;
  }
  // Pasting has its own wording for a second point, "can not" included, different from the
  // typed-key message.
  EXPECT_EQ(PasteByCtrlV("1.5", "2.", "").message,
            "Sorry, once a decimal point is entered another decimal point can not be entered.");
  EXPECT_EQ(PasteByCtrlV("x", "", "").message,
            "Sorry, the text you wish to copy contains characters which are not permitted.");
  // The selection covers the whole box, so the old point is gone once the text is pasted.
  EXPECT_TRUE(PasteByCtrlV("1.5", "2.", "2.").accept);
}

}  // namespace
}  // namespace learnrate
