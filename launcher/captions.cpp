#include "launcher/captions.h"

#include <algorithm>
#include <cmath>

namespace launcher {

namespace {

long roundedTwips(double twips) { return std::lround(twips); }

constexpr int kMany = kMaxPad / 2;

long measuredPad(std::string_view plain, int pad, const TextWidthFn& width) {
  return roundedTwips(width(std::string(static_cast<std::size_t>(pad), ' ') + std::string(plain)));
}

}  // namespace

int captionPad(std::string_view plain, long referenceTwips, const TextWidthFn& width) {
  const long none = measuredPad(plain, 0, width);
  if (none > referenceTwips) return 0;
  return captionPad(plain, referenceTwips, width,
                    double(measuredPad(plain, kMany, width) - none) / kMany);
}

int captionPad(std::string_view plain, long referenceTwips, const TextWidthFn& width,
               double blankTwips) {
  // Each leading blank makes the padded text wider (or, in a font whose blank
  // measures nothing, no narrower), so the first count that is wider than the
  // reference is found without measuring every count: the blank's width gives
  // a guess, two measurements around the guess confirm it, and only a wrong
  // guess falls back to halving the range.
  const auto measured = [&](int pad) { return measuredPad(plain, pad, width); };
  const auto wider = [&](int pad) { return measured(pad) > referenceTwips; };
  // The first wider count in [low, high), or high when none is.
  const auto halving = [&](int low, int high) {
    while (low < high) {
      const int middle = low + (high - low) / 2;
      if (wider(middle))
        high = middle;
      else
        low = middle + 1;
    }
    return low;
  };
  const long none = measured(0);
  if (none > referenceTwips) return 0;
  const double blank = blankTwips;
  if (blank <= 0) return halving(1, kMaxPad);
  const double steps = std::floor(double(referenceTwips - none) / blank) + 1;
  const int guess = static_cast<int>(std::clamp(steps, 1.0, double(kMaxPad - 1)));
  if (wider(guess)) return guess == 1 || !wider(guess - 1) ? guess : halving(1, guess - 1);
  if (guess + 1 >= kMaxPad) return kMaxPad;
  return wider(guess + 1) ? guess + 1 : halving(guess + 2, kMaxPad);
}

void FillModuleCaptions(LauncherState& state, const TextWidthFn& width) {
  const auto& table = moduleTable();
  for (int row = 1; row <= kModuleCount; ++row) {
    // Appended, not `" " + ...`: GCC 12 at -O3 reports a false overlap there.
    state.ModuleCaption[row].Caption = std::string(" ").append(table[row - 1].caption);
    state.PlainCaption[row] = plainCaption(state.ModuleCaption[row].Caption);
  }
  const std::string& widest = state.PlainCaption[kReferenceCaptionRow];
  const long reference = roundedTwips(width(widest));
  // Every caption is in the same font, so one blank's width serves every guess.
  const double blank = double(measuredPad(widest, kMany, width) - reference) / kMany;
  for (int row = 1; row <= kModuleCount; ++row)
    state.ModuleCaption[row].Pad =
        static_cast<std::int16_t>(captionPad(state.PlainCaption[row], reference, width, blank));
}

void FillModuleFiles(LauncherState& state) {
  const auto& table = moduleTable();
  for (int i = 0; i < kModuleCount; ++i) state.ModuleFile[i] = trimBlanks(table[i].file);
}

std::string buttonCaption(const LauncherState& state, int i) {
  const ModuleCaptionRow& row = state.ModuleCaption.at(static_cast<std::size_t>(i + 1));
  return std::string(static_cast<std::size_t>(row.Pad), ' ') + row.Caption;
}

std::string trimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace launcher
