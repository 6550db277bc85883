// A bounded random search over markups: the seeds of the markup's edge cases
// and hazards, then random mutations of them, each run through every check
// of markup_check.h. The generator is seeded, so a failure repeats.

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "exprview/tests/markup_check.h"

namespace exprview::testing {
namespace {

// The loop variable is unsigned so that a byte such as 0xff prints as \xff; a negative char would
// be widened to ffffffff and cut off by the buffer. The limit of 300 applies to the escaped text,
// not to the input bytes.
std::string printable(const std::string& s) {
  std::string out;
  for (unsigned char ch : s) {
    if (ch >= 32 && ch < 127) {
      out += char(ch);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", ch);
      out += hex;
    }
  }
  return out.size() > 300 ? out.substr(0, 300) + "..." : out;
}

TEST(MarkupFuzz, SeedsHoldEveryCheckInEveryMode) {
  const std::vector<CheckOptions> modes = [] {
    // The first set keeps the defaults; the others vary alignment, scale mode, factor, font height
    // and entry colour together, not in every combination.
    std::vector<CheckOptions> m(5);
    m[1].align = 0;
    m[1].resolution = 1.28f;
    m[2].align = 18;
    m[2].mapMode = 1;
    m[2].resolution = 1.25f;
    m[2].entryColour = 0xff;
    m[3].align = 5;
    m[3].exponentSize = 30;
    m[3].isItalic = 1;
    m[3].resolution = 1.6f;
    m[4].align = 9;
    m[4].mapMode = 6;
    m[4].resolution = 1.05f;
    m[4].fontHeight = 20;
    return m;
  }();
  for (const std::string& seed : seedMarkups())
    for (const CheckOptions& mode : modes)
      EXPECT_EQ(checkMarkup(seed, mode), "") << printable(seed);
}

TEST(MarkupFuzz, RandomMutationsHoldEveryCheck) {
  const char* env = std::getenv("MARLOWICK_SEED");
  // A seed from the environment replaces the fixed one. Text that is no number gives seed 0, as
  // strtoul returns 0 for it.
  std::mt19937 random(env ? unsigned(std::strtoul(env, nullptr, 10)) : 20261217u);
  const std::vector<std::string>& seeds = seedMarkups();
  static constexpr std::string_view alphabet = "^[]()/%;-+*ab1.ESQNRXIBDLCTtPp05 ";
  // Gives an index from 0 to n - 1, and 0 for n = 0, which avoids a division by zero when the
  // chosen seed is the empty markup.
  const auto pick = [&](std::size_t n) { return std::size_t(random() % (n ? n : 1)); };
  int iterations = 3000;
  for (int run = 0; run < iterations; ++run) {
    std::string text = seeds[pick(seeds.size())];
    // Some seeds hold thousands of bytes. Cutting them keeps the runs short, and also drops their
    // closing "^]".
    if (text.size() > 300) text.resize(300);
    const int edits = 1 + int(pick(6));
    for (int e = 0; e < edits; ++e) {
      switch (pick(5)) {
        case 0:
          text.insert(pick(text.size() + 1), 1, alphabet[pick(alphabet.size())]);
          break;
        case 1:
          if (!text.empty()) text.erase(pick(text.size()), 1);
          break;
        case 2:
          // Without the check, pick(0) would give 0 and the terminator of an empty string would be
          // overwritten.
          if (!text.empty()) text[pick(text.size())] = alphabet[pick(alphabet.size())];
          break;
        case 3: {
          const std::string& other = seeds[pick(seeds.size())];
          const std::size_t from = pick(other.size());
          // Splices in 1 to 12 bytes of another seed; substr stops at its end, and for the empty
          // seed it yields nothing from position 0.
          text.insert(pick(text.size() + 1), other.substr(from, 1 + pick(12)));
          break;
        }
        default:
          if (!text.empty()) text.insert(pick(text.size() + 1), 1, char(random() & 0xff));
          break;
      }
    }
    // checkFuzzInput takes its options from the first four bytes, so each mutated text also runs
    // under random settings.
    std::uint8_t head[4];
    for (auto& b : head) b = std::uint8_t(random());
    // The length is passed because a random byte may be zero, which would end a C string early.
    std::string input(reinterpret_cast<const char*>(head), 4);
    input += text;
    const std::string why =
        checkFuzzInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    ASSERT_EQ(why, "") << printable(input);
  }
}

}  // namespace
}  // namespace exprview::testing
