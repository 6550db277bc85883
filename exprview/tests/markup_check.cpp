/*
 * Runs a markup through DisplayText twice, first measuring only and then drawing, and returns the
 * first broken rule as text, or an empty string. checkFuzzInput turns leading bytes into options
 * and hands the rest to checkMarkup, which resets and fills the shared settings before runOnce
 * makes each pass on a fresh device. Both passes write to the same string, and the earliest
 * failure wins. Because the settings and the message sink are shared, two checks must not run at
 * the same time.
 */
#include "exprview/tests/markup_check.h"

#include <cstring>

#include "exprview/expr_view.h"
#include "exprview/tests/recording_device.h"

namespace exprview::testing {

namespace {

// What one pass left behind. The -7 shows in an out-value that the call did not write.
struct Run {
  bool result = false;
  int messages = 0;
  float width = -7, height = -7, top = -7;
};

Run runOnce(std::string_view markup, const CheckOptions& options, bool avoidPrint,
            std::string& why) {
  RecordingDevice dc(options.fontHeight);
  dc.setTextColour(options.entryColour);
  Run run;
  // The sink holds a reference to the local run, so it has to be taken out again before this
  // function returns.
  setMessageSink([&](std::string_view) { ++run.messages; });
  ExprView view;
  DisplayOptions display;
  display.isItalic = options.isItalic;
  display.avoidPrint = avoidPrint;
  run.result = view.DisplayText(dc, markup, 12.0f, 40.0f, options.exponentSize, run.width,
                                run.height, options.align, options.mapMode, display, &run.top);
  setMessageSink({});
  // Keeps only the first failure, since later ones often follow from it, and notes which of the
  // two passes it came from.
  const auto fail = [&](const std::string& what) {
    if (why.empty()) why = what + (avoidPrint ? " (measuring only)" : " (drawing)");
  };
  // Result, messages and invalidations are tied together: true means 0 messages and 1
  // invalidation, false means 1 message and 0 invalidations.
  if (run.result && run.messages != 0) fail("true with a message");
  if (!run.result && run.messages != 1) fail("false without exactly one message");
  if (run.result && dc.invalidations != 1) fail("true without exactly one invalidation");
  if (!run.result && dc.invalidations != 0) fail("false with an invalidation");
  if (dc.selectedFont() != 0) fail("entry font not selected back");
  if (dc.textColour() != options.entryColour) fail("entry colour not restored");
  if (dc.textAlignRight()) fail("text alignment not restored");
  // Read after DisplayText has returned, so a font or pen still counted here was never deleted.
  // The peak counts below also catch a second one that was deleted in time.
  if (dc.liveFonts != 0 || dc.livePens != 0) fail("font or pen left alive");
  if (dc.maxLiveFonts > 1 || dc.maxLivePens > 1) fail("more than one font or pen alive");
  if (dc.faults != 0) fail("selected or unknown object deleted");
  if (avoidPrint && !dc.calls.empty()) fail("measuring only drew");
  return run;
}

}  // namespace

std::string checkMarkup(std::string_view markup, const CheckOptions& options) {
  // Settings left by an earlier markup would otherwise make the outcome depend on the order of the
  // checks.
  resetSettings();
  ExprView view;
  view.SetResolutionFactor(options.resolution);
  // Only codes 0, 1 and 5 get entries, so markups with other digits still take the path of a
  // missing special character.
  view.AddSpeclChar("Symbol", "\xa5", 0);
  view.AddSpeclChar("Symbol", "-", 1);
  view.AddSpeclChar("Wingdings", "\xfc", 5);
  view.SetItalicCharacters("xyz");
  std::string why;
  const Run measured = runOnce(markup, options, true, why);
  const Run drawn = runOnce(markup, options, false, why);
  // Compared only when both passes succeed, and exactly, without a tolerance, because both are
  // expected to reach their values by the same arithmetic.
  if (measured.result && drawn.result &&
      (measured.width != drawn.width || measured.height != drawn.height ||
       measured.top != drawn.top) &&
      why.empty())
    why = "measuring only and drawing differ in their out-values";
  // Only this direction is reported. The reverse is legitimate: in "^[0.^L03^]" the count after ^L
  // is looked at only while drawing, so measuring passes and drawing fails.
  if (!measured.result && drawn.result && why.empty())
    why = "drawing succeeded where measuring failed";
  return why;
}

// Inputs under four bytes are taken whole as markup with default options. The tables and
// remainders also let refused values through: alignment 7, and scale modes 0 and 8.
std::string checkFuzzInput(const std::uint8_t* data, std::size_t size) {
  static constexpr std::int16_t aligns[] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 16, 17, 18, 7};
  static constexpr float factors[] = {0.0f, 1.0f, 1.05f, 1.25f, 1.28f, 1.6f, 2.0f, 0.5f};
  CheckOptions options;
  if (size >= 4) {
    options.align = aligns[data[0] % std::size(aligns)];
    options.mapMode = std::int16_t(data[1] % 9);
    // Byte 2 packs four options: the low three bits choose the factor, then 8 is italic, 16 the
    // red entry colour and 32 the taller font. For example 43 = 32 + 8 + 3 gives factor 1.25,
    // italic, entry colour 0 and height 20.
    options.resolution = factors[data[2] & 7];
    options.isItalic = (data[2] & 8) ? 1 : 0;
    options.entryColour = (data[2] & 16) ? 0x0000ff : 0;
    options.fontHeight = (data[2] & 32) ? 20 : 16;
    options.exponentSize = std::int16_t(data[3] % 32);
    data += 4;
    size -= 4;
  }
  return checkMarkup(std::string_view(reinterpret_cast<const char*>(data), size), options);
}

const std::vector<std::string>& seedMarkups() {
  // Built once, on the first call, and kept until the program ends, so callers may hold references
  // to the list and its elements.
  static const std::vector<std::string> seeds = {
      "^[^SVariance^Q^]",
      "^[^[^SVariance^Q^]^]",
      "^[^[^S1.443^Q^]^]",
      "",
      "x^[a^]",
      "^[a^]",
      "^[a^];",
      "^[a^Zb^]",
      "^[a^",
      "^[a^Xb^]",
      "^[a^E2^]",
      "^[a)^]",
      "^[(a",
      "^[(a)b(^]",
      "^[(a^]",
      "^[^[a^]",
      "^[^C3^]",
      "^[x^C3y^]",
      "^[x^C",
      "^[x^Cz^]",
      "^[^N^Ix^R^]",
      "^[^N3x^R^]",
      "^[^N12^Ix^R^]",
      "^[a/b^]",
      "^[a^]/b",
      "^[^5^]",
      "^[^0^]",
      "^[^1^]",
      "^[^5^E2^X^]",
      "^[x^E2^X+^]",
      "^[0.^L13^]",
      "^[0.^L03^]",
      "^[0.^L9^]",
      "^[0.^L^]",
      "^[0.^L",
      "^[^Tab^t^]",
      "^[^Tab^]",
      "^[ab^t^]",
      "^[a^C4b^]",
      "^[(a+b)/(c)^]",
      "^[^[a^]/^[b^]^]",
      "^[a/b c/d^]",
      "^[(x^E2^X)^E^[y^]^X^]",
      "^[^[(a)/(b)^]^E^[c/d^]^X^]",
      "^[-^[a/b^]^]",
      "^[a^E^[b%c^]^X^]",
      "^[a^Eb/c^X^]",
      "^[^Bab^D^E2^X^]",
      "^[^Pab^p^]",
      "^[[a/b]^]",
      "^[^S^Sa^Q^Q^]",
      "^[^N^S2^Q^Ix^R^]",
      "^[(()())^]",
      "^[()^]",
      "^[(/^]",
      "^[a^E^C5b^X^]",
      "^[^E^B2^X^]",
      "^[\x7f^]",
      std::string("^[") + std::string(41, '(') + "a^]",
      std::string("^[") + std::string(30, 'a') +
          [] {
            // 21 exponents, each opened inside the one before, one more than the 20 that are still
            // accepted.
            std::string s;
            for (int i = 0; i < 21; ++i) s += "^E1";
            for (int i = 0; i < 21; ++i) s += "^X";
            return s;
          }() +
          "^]",
      [] {
        // 41 fractions side by side in one inner group: many bars without deep nesting.
        std::string s = "^[^[";
        for (int i = 0; i < 41; ++i) s += "a/b";
        return s + "^]^]";
      }(),
      [] {
        // Each fraction is the denominator of the one around it, 39 deep, which with the outer
        // group makes 40 nested groups.
        std::string s = "^[";
        for (int i = 0; i < 39; ++i) s += "^[a/";
        s += "b";
        for (int i = 0; i < 39; ++i) s += "^]";
        return s + "^]";
      }(),
      std::string("^[") + std::string(4100, 'a') + "^]",
      std::string("^[") + std::string(3000, 'W') + "^]",
  };
  return seeds;
}

}  // namespace exprview::testing
