/*
 * Runs the checks on typed answers against tables of inputs and expected verdicts. The shape of
 * the text is tested first, then its value under the rule of the step that asks for it, then the
 * filters for single keys, clipboard text and changed text. The checks are free functions called
 * with plain values, so no session or window is set up and the rows don't depend on each other. A
 * changed tolerance or message shows up as a failing row that prints its input.
 */
#include "tutors/network/threepoint/engine/answer_checks.h"

#include <gtest/gtest.h>

namespace threepoint {
namespace {

// Bare texts are a subset of the ill-formed ones: "5-3" and "1.5-" hold digits, so they are
// ill-formed but not bare.
TEST(ThreePointAnswers, WellFormedAndBareForms) {
  struct Case {
    const char* text;
    // The step matters for two-character forms: "-." and ".-" are bare at step 2 but not at step
    // 7, while "-" and "." are bare at both.
    bool illFormed, bare, bareAtSeven;
  };
  const Case cases[] = {
      {"0.5", false, false, false}, {"-1.25", false, false, false}, {"5-3", true, false, false},
      {"-", true, true, true},      {".", true, true, true},        {"-.", true, true, false},
      {".-", true, true, false},    {"12", false, false, false},    {"1.5-", true, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsIllFormed(c.text), c.illFormed) << c.text;
    EXPECT_EQ(IsBareForm(c.text, 2), c.bare) << c.text;
    EXPECT_EQ(IsBareForm(c.text, 7), c.bareAtSeven) << c.text;
  }
}

// Every typed step's tolerance, from the tutor's own examples and the edges
// of each rule. An answer exactly the tolerance away is right: the
// comparisons are made in double precision (or in whole units of the last
// decimal), where single precision refused some of them.
TEST(ThreePointAnswers, ToleranceTable) {
  // Unscoped, so a failure message can stream the rule as a number, from Activity 0 to Completion
  // 5.
  enum Rule { Activity, Path, Deviation, Z, Probability, Completion };
  struct Case {
    Rule rule;
    double correct;
    const char* text;
    bool right;
  };
  // Rows come in pairs around an edge. For Activity 4.5, "4.51" is right and "4.511" wrong. Z is
  // rounded before the comparison: 0.2213 becomes 0.22, so "0.23" and "0.21" are right and "0.24"
  // is wrong. For Completion, 0.4321 accepts "0.4332" but not "0.4334".
  const Case cases[] = {
      {Activity, 1.6666667, "1.66", true},
      {Activity, 1.6666667, "1.675", true},
      {Activity, 1.6666667, "1.6667", true},
      {Activity, 1.6666667, "1.655", false},
      {Activity, 4.5, "4.509", true},
      {Activity, 4.5, "4.52", false},
      // Step 4 is one-sided: below the three-decimal value is wrong.
      {Path, 12.3333333, "12.333", true},
      {Path, 12.3333333, "12.33", false},
      {Path, 12.3333333, "12.339", false},
      {Path, 12.3333333, "12.337", true},
      {Path, 12.3333333, "12.3329", false},
      {Deviation, 2.5, "2.51", true},
      {Deviation, 2.5, "2.49", true},
      {Deviation, 2.5, "2.52", false},
      {Deviation, 2.5, "2.5049", true},
      {Z, 1.25, "1.254", true},
      {Z, 1.25, "1.26", true},
      {Z, 1.25, "1.27", false},
      {Z, -0.4, "-0.41", true},
      // Exactly one hundredth from Z rounded to two places.
      {Z, 0.2213, "0.23", true},
      {Z, 0.2213, "0.21", true},
      {Z, 0.2213, "0.24", false},
      {Z, -0.9712, "-0.96", true},
      {Z, -0.9712, "-0.98", true},
      {Z, -0.9712, "-0.95", false},
      {Activity, 4.5, "4.51", true},
      {Activity, 4.5, "4.49", true},
      {Activity, 4.5, "4.511", false},
      {Path, 12.3333333, "12.338", true},
      {Path, 12.3333333, "12.3381", false},
      {Deviation, 1.234, "1.244", true},
      {Deviation, 1.234, "1.2445", false},
      {Probability, 0.5, "0.5012", true},
      {Probability, 0.5, "0.4988", true},
      {Probability, 0.5, "0.5013", false},
      {Probability, 0.5, "0.4990", true},
      {Probability, 0.5, "0.4987", false},
      {Probability, 0.5, "0.5011", true},
      {Probability, 0.5, "0.50125", false},
      // Step 7's band: inside, near 1 (only from below), near 0 (only from above).
      {Completion, 0.0010, "0.0010", true},
      {Completion, 0.0010, "0.0020", true},
      {Completion, 0.0010, "0.0009", false},
      {Completion, 0.0010, "0.0025", false},
      {Completion, 0.4321, "0.4310", true},
      {Completion, 0.4321, "0.4332", true},
      {Completion, 0.4321, "0.4334", false},
      {Completion, 0.9995, "0.9990", true},
      {Completion, 0.9995, "0.9996", false},
      {Completion, 0.9995, "0.9984", true},
      {Completion, 0.9995, "1.2", false},
      {Completion, 0.4321, "-0.4", false},
  };
  for (const Case& c : cases) {
    bool right = false;
    switch (c.rule) {
      case Activity:
        right = ActivityValueRight(c.text, c.correct);
        break;
      case Path:
        right = PathValueRight(c.text, c.correct);
        break;
      case Deviation:
        right = DeviationRight(c.text, c.correct);
        break;
      case Z:
        right = ZValueRight(c.text, c.correct);
        break;
      case Probability:
        right = ProbabilityRight(c.text, c.correct);
        break;
      case Completion:
        // The table keeps every correct value as a double, so this rule gets the nearest float to
        // it; rows on the edge of the band must hold after that narrowing.
        right = CompletionRight(c.text, static_cast<float>(c.correct));
        break;
    }
    EXPECT_EQ(right, c.right) << c.rule << " " << c.correct << " " << c.text;
  }
  // A correct value outside 0..1 accepts only itself.
  EXPECT_TRUE(CompletionBand(1.5f, 1.5f));
  // Only 0.0005 away, a distance that passes for a correct value such as 0.4321.
  EXPECT_FALSE(CompletionBand(1.5005f, 1.5f));
  // The reminder is separate from the verdict: "1.254" is right for Z 1.25 in the table above and
  // still brings it.
  EXPECT_TRUE(ZNeedsReminder("1.254"));
  EXPECT_FALSE(ZNeedsReminder("1.25"));
  // Text without a decimal point needs the reminder too.
  EXPECT_TRUE(ZNeedsReminder("125"));
}

TEST(ThreePointAnswers, KeyPasteAndChangeFilters) {
  struct Key {
    int key;
    const char* text;
    // Selected text counts as already gone: with "." selected in "1.5", a new point is kept, and
    // without the selection it is refused.
    const char* selected;
    // At most one of these is true in a row; a key with none of them is dropped, with a message
    // or, like the blank, silently.
    bool keep, submit, paste;
    const char* message;
  };
  // The filter isn't told where the caret stands, so a minus after "12" is kept; a misplaced minus
  // is left for IsIllFormed to catch.
  const Key keys[] = {
      {'5', "1.", "", true, false, false, ""},
      {' ', "1", "", false, false, false, ""},
      {'a', "1", "", false, false, false,
       "Sorry!  Characters, other than a decimal point, minus sign and numeric characters, cannot "
       "be entered into the answer box."},
      {'.', "1.5", "", false, false, false,
       "Sorry!  Once a decimal point is entered, another decimal point cannot be entered."},
      {'.', "1.5", ".", true, false, false, ""},
      {'-', "-1", "", false, false, false,
       "Sorry!  Once a minus sign is entered, another minus sign cannot be entered."},
      {'-', "12", "", true, false, false, ""},
      {13, "0.5", "", false, true, false, ""},
      {22, "", "", false, false, true, ""},
      {3, "", "", false, false, false,
       "Sorry!  Characters, other than a decimal point, minus sign and numeric characters, cannot "
       "be entered into the answer box."},
  };
  for (const Key& k : keys) {
    const KeyVerdict v = FilterAnswerKey(k.key, k.text, k.selected);
    EXPECT_EQ(v.keep, k.keep) << k.key << " " << k.text;
    EXPECT_EQ(v.submit, k.submit) << k.key;
    EXPECT_EQ(v.checkPaste, k.paste) << k.key;
    EXPECT_EQ(v.message, k.message) << k.key;
  }
  // An empty result means the text may be pasted; blanks around the number and an empty clipboard
  // are accepted.
  EXPECT_EQ(ClipboardRefusal("  0.25 "), "");
  EXPECT_EQ(ClipboardRefusal(""), "");
  EXPECT_NE(ClipboardRefusal("0.2x"), "");
  // This check takes the whole text after a change, so its messages say "is present" where the key
  // filter says "is entered".
  EXPECT_EQ(ChangeRefusal("-0.25"), "");
  EXPECT_EQ(ChangeRefusal("1.2.3"),
            "Sorry!  Once a decimal point is present, another decimal point cannot be entered.");
  EXPECT_EQ(ChangeRefusal("--1"),
            "Sorry!  Once a minus sign is present, another minus sign cannot be entered.");
  // Exponent notation is refused because of its letter, though it spells a number.
  EXPECT_NE(ChangeRefusal("1e3"), "");
}

}  // namespace
}  // namespace threepoint
