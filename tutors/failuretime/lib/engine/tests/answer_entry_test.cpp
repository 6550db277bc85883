// The answer box's filters and the comparison of an answer with the correct one.
#include "tutors/failuretime/lib/engine/answer_entry.h"

#include <gtest/gtest.h>

namespace answer_entry_test {

using namespace failuretime;

// Fills only what these tests vary, plus a time unit given to every kind; the expected texts below
// show the unit for a time alone.
ProblemState part(AnswerKind kind, float correct) {
  ProblemState p;
  p.Kind = kind;
  p.CorrectAnswer = correct;
  p.TimeUnit = "years";
  return p;
}

TEST(AnswerCheck, ComparesAtTheKindsDecimalsAndCatchesTheOtherScale) {
  struct Case {
    AnswerKind kind;
    float correct;
    const char* entry;
    Verdict verdict;
  };
  // The entry is rounded to the kind's decimals before it is compared: four for a probability, two
  // for a percentage or a time. So 0.36786 becomes 0.3679 and matches 0.367879, while 0.3678 stays
  // as it is and is wrong, since cutting digits off is not rounding. A scale mistake is an entry
  // that would be right on the other scale: 36.79 is 100 times 0.3679.
  for (const Case& c : {
           Case{AnswerKind::Probability, 0.367879f, "0.3679", Verdict::Correct},
           Case{AnswerKind::Probability, 0.367879f, "0.36786", Verdict::Correct},
           Case{AnswerKind::Probability, 0.367879f, ".36787", Verdict::Correct},
           Case{AnswerKind::Probability, 0.367879f, "0.3678", Verdict::Wrong},
           Case{AnswerKind::Probability, 0.367879f, "36.79", Verdict::ScaleMistake},
           Case{AnswerKind::Percentage, 36.7879f, "36.79", Verdict::Correct},
           Case{AnswerKind::Percentage, 36.7879f, "36.78", Verdict::Wrong},
           Case{AnswerKind::Percentage, 36.7879f, "0.3679", Verdict::ScaleMistake},
           Case{AnswerKind::Time, 0.6155f, "0.62", Verdict::Correct},
           Case{AnswerKind::Time, 0.6155f, "0.6155", Verdict::Correct},
           Case{AnswerKind::Time, 0.6155f, "0.61", Verdict::Wrong},
           // A time is never a scale mistake: 100 times too large is wrong.
           Case{AnswerKind::Time, 0.6155f, "61.55", Verdict::Wrong},
       })
    EXPECT_EQ(CheckAnswer(c.entry, part(c.kind, c.correct)), c.verdict) << c.entry;
  // 10.5 differs from 10.0 at two decimals, so only the list of further accepted values makes it
  // correct.
  ProblemState also = part(AnswerKind::Time, 10.0f);
  also.AlsoAccepted = {10.5f};
  EXPECT_EQ(CheckAnswer("10.5", also), Verdict::Correct);
}

TEST(AnswerCheck, ShowsTheAnswerAsTheKindWritesIt) {
  EXPECT_EQ(ShownAnswerText(part(AnswerKind::Probability, 0.367879f)), "0.3679");
  EXPECT_EQ(ShownAnswerText(part(AnswerKind::Percentage, 36.7879f)), "36.79%");
  EXPECT_EQ(ShownAnswerText(part(AnswerKind::Time, 12.345f)), "12.35 years");
  // Trailing zeros are kept, so a whole number of years still shows two decimals.
  EXPECT_EQ(ShownAnswerText(part(AnswerKind::Time, 2.0f)), "2.00 years");
}

TEST(AnswerBox, KeyFilterKeepsDigitsAndOnePoint) {
  EXPECT_TRUE(FilterKey('7', "1.", "").keep);
  EXPECT_TRUE(FilterKey(kKeyBackspace, "1.", "").keep);
  // The third argument is the selected text that the key would replace; with nothing selected, the
  // point in "1." stays and a second one is refused.
  const KeyVerdict second = FilterKey('.', "1.", "");
  EXPECT_FALSE(second.keep);
  EXPECT_EQ(second.message, kKeySecondPoint);
  EXPECT_EQ(second.title, kImproperFormatTitle);
  // Typing over a selection that holds the point may put one back.
  EXPECT_TRUE(FilterKey('.', "1.5", ".").keep);
  const KeyVerdict letter = FilterKey('a', "12", "");
  EXPECT_FALSE(letter.keep);
  EXPECT_EQ(letter.message, kKeyBadCharacter);
  // A full box drops a letter without a word.
  const KeyVerdict full = FilterKey('a', "0123456789", "");
  // Ten characters fill the box, and here the refusal carries no message, unlike the same letter
  // typed after "12".
  EXPECT_FALSE(full.keep);
  EXPECT_TRUE(full.message.empty());
  EXPECT_TRUE(FilterKey(kKeyEnter, "1", "").submit);
  EXPECT_TRUE(FilterKey(kKeyCtrlV, "1", "").paste);
  EXPECT_FALSE(FilterKey(3, "1", "").keep);  // Ctrl+C is refused like any other key
}

TEST(AnswerBox, PasteAndChangeChecks) {
  // A paste is judged together with what stays in the box: "1." keeps its point unless that point
  // is selected and so replaced.
  EXPECT_EQ(PasteRefusal("0.5", "1.", ""), kPasteSecondPoint);
  EXPECT_EQ(PasteRefusal("0.5", "1.", "."), "");
  EXPECT_EQ(PasteRefusal("  12.5 ", "", ""), "");
  EXPECT_EQ(PasteRefusal("1a", "", ""), kPasteBadCharacters);
  EXPECT_EQ(ChangeRefusal("0.25"), "");
  EXPECT_EQ(ChangeRefusal("0.2.5"), kChangeSecondPoint);
  // A decimal comma counts as a bad character, not as a point.
  EXPECT_EQ(ChangeRefusal("0,25"), kChangeBadCharacter);
  EXPECT_TRUE(ReadsAsNumber("0.25"));
  EXPECT_TRUE(ReadsAsNumber(".5"));
  EXPECT_TRUE(ReadsAsNumber("5."));
  // A lone point holds no forbidden character, yet it is no number, so this check is needed
  // besides the filters.
  EXPECT_FALSE(ReadsAsNumber("."));
  EXPECT_FALSE(ReadsAsNumber(""));
}

}  // namespace answer_entry_test
