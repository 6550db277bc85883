// Every failure of DisplayText: its exact message (or none), one message a
// failure, and what the call leaves behind on either path.

#include <gtest/gtest.h>

#include "exprview/tests/test_support.h"

namespace exprview::testing {
namespace {

// Members such as AddSpeclChar change settings that outlive the ExprView they were called on, so a
// reset on both sides keeps one test's entries out of the next. The table below relies on it:
// "^[^5^]" fails there only while code 5 has no entry.
class ErrorsTest : public ::testing::Test {
 protected:
  void SetUp() override { resetSettings(); }
  void TearDown() override { resetSettings(); }
};

// An aggregate whose later fields have defaults, so a row names only what it changes, in the order
// markup, message, align, mapMode, x. {"^[a^]", m::kScaleMode, 3, 0} keeps align at 3 to reach
// mapMode 0.
struct ErrorCase {
  std::string markup;
  std::string_view message;  // empty: the call succeeds
  std::int16_t align = 3;
  std::int16_t mapMode = 3;
  float x = 10;
};

TEST_F(ErrorsTest, EachMarkupGivesItsMessageOrNone) {
  namespace m = messages;
  // Many rows come in pairs on both sides of a rule. Scale modes 0 and 8 lie just outside 1 to 7.
  // At font height 16 a 'W' is 12 pixels wide, so 3000 of them make 36000 and are refused, while
  // 2000 make 24000 and pass; likewise x at 40000 pixels is refused and 32000 passes. The row
  // built from kMaxMarkupBytes is four bytes longer than that constant because of its markers.
  const std::vector<ErrorCase> cases = {
      {"", m::kNull},
      {"x^[a^]", m::kNotEnclosed},
      {"^", m::kNotEnclosed},
      {"^[a^]", {}},
      {"^[a^];", {}},
      {"^[a^Zb^]", m::kInvalidCaret},
      {"^[a^", m::kInvalidCaret},
      {"^[a^;", m::kInvalidCaret},
      {"^[x^C", m::kInvalidCaret},
      {"^[x^Cz^]", m::kInvalidCaret},
      {"^[0.^L", m::kInvalidCaret},
      {"^[a^I^]", m::kInvalidCaret},
      {"^[^C3^]", m::kImproperColour},
      {"^[x^C3y^]", {}},
      {"^[^N^Ix^R^]", m::kEmptyIndex},
      {"^[^N3x^R^]", {}},
      {"^[^N12^Ix^R^]", {}},
      {"^[^5^]", m::kInvalidSpecial},
      {"^[a^]^]", m::kNoBrackets},
      {"^[a^Xb^]", m::kNoExpStart},
      {"^[a^]/b", m::kNoGroupForBar},
      {"^[a^E2^]", m::kExpUnclosed},
      {"^[^[a^]", m::kNoBrackets},
      {"^[(a", {}},
      {"^[(a)b(^]", {}},
      {"^[(a^]", {}},
      {"^[a)^]", {}},
      {"^[a/b^]", {}},
      {"^[a^]", m::kScaleMode, 3, 0},
      {"^[a^]", m::kScaleMode, 3, 8},
      {"^[a^]", m::kTextAlign, 7, 3},
      {"^[a^]", m::kTextAlign, 19, 3},
      {"^[0.^L13^]", {}},
      {"^[0.^L03^]", m::kRecurring},
      {"^[0.^Lx3^]", m::kRecurring},
      {"^[0.^L9^]", {}},
      {"^[x^E2^X+^]", {}},
      {"^[^Tab^t^]", {}},
      {"^[^Tab^]", {}},
      {"^[ab^t^]", {}},
      {"^[" + std::string(kMaxMarkupBytes, 'a') + "^]", m::kTooComplex},
      {"^[" + std::string(41, '(') + "a", m::kTooComplex},
      {"^[^[" + std::string(41, '[') + std::string(41, ']') + "^]^]", m::kTooComplex},
      {"^[" + std::string(3000, 'W') + "^]", m::kTooLarge},
      {"^[" + std::string(2000, 'W') + "^]", {}},
      {"^[a^]", m::kTooLarge, 0, 3, 40000},
      {"^[a^]", {}, 0, 3, 32000},
  };
  for (const ErrorCase& c : cases) {
    RecordingDevice dc;
    Call call;
    call.markup = c.markup;
    call.align = c.align;
    call.mapMode = c.mapMode;
    call.x = c.x;
    const Outcome out = display(dc, call);
    if (c.message.empty()) {
      EXPECT_TRUE(out.result) << c.markup;
      // The streamed front() is evaluated only when the expectation fails, that is, when the list
      // holds an element.
      EXPECT_TRUE(out.messages.empty()) << c.markup << ": " << out.messages.front();
      EXPECT_EQ(dc.invalidations, 1) << c.markup;
    } else {
      EXPECT_FALSE(out.result) << c.markup;
      // ASSERT, not EXPECT: front() below needs an element. It leaves the whole test, so the rows
      // after a failing one are not run.
      ASSERT_EQ(out.messages.size(), 1u) << c.markup;
      EXPECT_EQ(out.messages.front(), c.message) << c.markup;
      EXPECT_EQ(dc.invalidations, 0) << c.markup;
    }
  }
}

TEST_F(ErrorsTest, LimitsOfNestingFailWithOneMessage) {
  // The exponents are opened before the first is closed, so they nest: 21 deep fails, 20 deep
  // passes. The 41 bars stand side by side in one inner group and fail. The last markup puts 39
  // groups inside the outer one, 40 deep in total, and passes.
  std::string exponents = "^[a";
  for (int i = 0; i < 21; ++i) exponents += "^E1";
  for (int i = 0; i < 21; ++i) exponents += "^X";
  exponents += "^]";
  std::string twenty = "^[a";
  for (int i = 0; i < 20; ++i) twenty += "^E1";
  for (int i = 0; i < 20; ++i) twenty += "^X";
  twenty += "^]";
  std::string bars = "^[^[";
  for (int i = 0; i < 41; ++i) bars += "a/b";
  bars += "^]^]";
  std::string forty = "^[";
  for (int i = 0; i < 39; ++i) forty += "^[";
  forty += "a";
  for (int i = 0; i < 39; ++i) forty += "^]";
  forty += "^]";
  for (const auto& [markup, fails] : std::vector<std::pair<std::string, bool>>{
           {exponents, true}, {twenty, false}, {bars, true}, {forty, false}}) {
    RecordingDevice dc;
    const Outcome out = display(dc, {markup});
    EXPECT_EQ(out.result, !fails) << markup;
    if (fails) {
      ASSERT_EQ(out.messages.size(), 1u);
      EXPECT_EQ(out.messages.front(), messages::kTooComplex);
    }
  }
}

TEST_F(ErrorsTest, SpecialCharacterNeedsItsEntry) {
  RecordingDevice before;
  EXPECT_FALSE(display(before, {"^[^5^]"}).result);
  // A temporary is enough, since the entry goes into the shared settings and not into the object.
  ExprView().AddSpeclChar("Symbol", "\xa5", 5);
  RecordingDevice after;
  EXPECT_TRUE(display(after, {"^[^5^]"}).result);
  RecordingDevice base;
  // Code 5 has its entry by now, so what fails here is its use as the base of an exponent.
  const Outcome out = display(base, {"^[^5^E2^X^]"});
  ASSERT_EQ(out.messages.size(), 1u);
  EXPECT_EQ(out.messages.front(), messages::kExponentBase);
}

TEST_F(ErrorsTest, EntryFontColourAndAlignmentComeBackOnEveryPath) {
  // Successful markups are mixed with ones that stop at different points, such as the unknown code
  // ^Z and the bad count after ^L, so the clean-up is checked on early exits too.
  for (const std::string markup :
       {"^[^SVariance^Q^]", "^[a^Zb^]", "^[0.^L03^]", "^[^5^E2^X^]", "^[^Bab^D^C4c^]"}) {
    // Weight 700 and a colour other than black differ from the device's defaults; with black, a
    // colour reset to 0 would look the same as one restored.
    RecordingDevice dc(16, "MS Sans Serif", 700);
    dc.setTextColour(rgb(0, 0, 128));
    display(dc, {markup});
    EXPECT_EQ(dc.selectedFont(), 0) << markup;
    EXPECT_EQ(dc.textColour(), rgb(0, 0, 128)) << markup;
    EXPECT_FALSE(dc.textAlignRight()) << markup;
    EXPECT_EQ(dc.liveFonts, 0) << markup;
    EXPECT_EQ(dc.livePens, 0) << markup;
    // A peak of one means each font is deleted before the next is created. As the device counts
    // deleting a selected font as a fault, another font has to be selected first.
    EXPECT_LE(dc.maxLiveFonts, 1) << markup;
    EXPECT_LE(dc.maxLivePens, 1) << markup;
    EXPECT_EQ(dc.faults, 0) << markup;
  }
}

// The digit after ^L is examined while drawing, so this failure can come after output has already
// reached the device, unlike one found beforehand.
TEST_F(ErrorsTest, RecurringCountStopsAfterWhatWasDrawn) {
  RecordingDevice dc;
  const Outcome out = display(dc, {"^[ab^L0c^Tde^t^]"});
  EXPECT_FALSE(out.result);
  // "a" and "b" were drawn before the bad count; nothing after it, no strike line.
  ASSERT_EQ(dc.calls.size(), 2u);
  EXPECT_EQ(dc.calls[0].substr(0, 4), "text");
  EXPECT_NE(dc.calls[1].find("'b'"), std::string::npos);
  EXPECT_EQ(out.width, -1);  // out-values untouched

  RecordingDevice measured;
  Call call{"^[ab^L0c^]"};
  // Measuring succeeds on a markup that drawing refuses, so a caller can't take a successful
  // measurement as proof that drawing will succeed.
  call.options.avoidPrint = true;
  EXPECT_TRUE(display(measured, call).result);  // the digit is never looked at
  EXPECT_TRUE(measured.calls.empty());
  EXPECT_EQ(measured.invalidations, 1);
}

}  // namespace
}  // namespace exprview::testing
