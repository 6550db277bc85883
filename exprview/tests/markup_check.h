#pragma once
// One run of a markup through DisplayText on recording devices, checking what
// must hold for any input: the call ends; false comes with exactly one
// message and true with none and one invalidation; the entry font, text
// colour and alignment are back; no font or pen is left and no more than one
// of each was alive at a time; measuring only gives the same out-values as
// drawing. Shared by the bounded random test and the libFuzzer target.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace exprview::testing {

struct CheckOptions {
  std::int16_t align = 3;
  std::int16_t mapMode = 3;
  std::int16_t exponentSize = 11;
  std::int16_t isItalic = 0;
  float resolution = 0.0f;
  std::int32_t entryColour = 0;
  int fontHeight = 16;
};

// Empty when every check held, else what failed.
std::string checkMarkup(std::string_view markup, const CheckOptions& options);

// Reads options from the first bytes of a fuzz input and checks the rest.
std::string checkFuzzInput(const std::uint8_t* data, std::size_t size);

// Markups that start the search: the edge cases and the hazards of the markup.
const std::vector<std::string>& seedMarkups();

}  // namespace exprview::testing
