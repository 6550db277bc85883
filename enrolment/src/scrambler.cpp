/*
 * Scrambles and unscrambles bytes with a cyclic key phrase. The block functions share one loop
 * that can start anywhere in the key, so a field in the middle of a record can be handled alone.
 * The text functions add an end mark by which the reader finds the end, because a scrambled text
 * carries no length. The optional-returning pair checks sizes and refuses what could not be read
 * back, which the plain pair leaves to the caller.
 */
#include "enrolment/src/scrambler.h"

#include "enrolment/src/ledger_constants.h"

namespace ledger {
namespace {

// The sum wraps at 256: with the offset of 10, an XOR result of 250 becomes 4, and unscramble
// takes 4 back to 250 before its XOR.
unsigned char scramble(unsigned char byte, char key) {
  return static_cast<unsigned char>((byte ^ static_cast<unsigned char>(key)) + kScrambleOffset);
}

unsigned char unscramble(unsigned char byte, char key) {
  return static_cast<unsigned char>(static_cast<unsigned char>(byte - kScrambleOffset) ^
                                    static_cast<unsigned char>(key));
}

// True when the three bytes at p are the end mark.
bool end_mark_at(const unsigned char* p) {
  return p[0] == kTextEndMark[0] && p[1] == kTextEndMark[1] && p[2] == kTextEndMark[2];
}

}  // namespace

void encr_data(std::string_view key, const unsigned char* source, unsigned char* destination,
               std::size_t n) {
  encr_data_at(key, 0, source, destination, n);
}

void decr_data(std::string_view key, const unsigned char* source, unsigned char* destination,
               std::size_t n) {
  decr_data_at(key, 0, source, destination, n);
}

namespace {

// Applies a byte operation with the key phrase used cyclically from `start` on.
template <class Op>
void with_key_from(std::string_view key, std::size_t start, const unsigned char* source,
                   unsigned char* destination, std::size_t n, Op op) {
  // An empty key leaves the destination unwritten and keeps the modulo below from dividing by
  // zero.
  if (key.empty()) return;
  const char* phrase = key.data();
  const std::size_t length = key.size();
  // With a key of 5 characters, start 12 begins at key[2]. The loop then steps and wraps k, which
  // saves a division per byte.
  std::size_t k = start % length;
  // Byte i is read before it is written and not needed again, so source and destination may be the
  // same buffer.
  for (std::size_t i = 0; i < n; ++i) {
    destination[i] = op(source[i], phrase[k]);
    if (++k == length) k = 0;
  }
}

}  // namespace

void decr_data_at(std::string_view key, std::size_t start, const unsigned char* source,
                  unsigned char* destination, std::size_t n) {
  with_key_from(key, start, source, destination, n, unscramble);
}

std::size_t decr_text_at(std::string_view key, std::size_t start, const unsigned char* source,
                         unsigned char* destination, std::size_t width) {
  if (key.empty()) return 0;
  const char* phrase = key.data();
  const std::size_t length = key.size();
  std::size_t k = start % length;
  for (std::size_t i = 0; i < width; ++i) {
    destination[i] = unscramble(source[i], phrase[k]);
    // The NUL is already stored at this point, and the bytes after it stay as they were. When the
    // full width is returned there is no NUL, so the caller must go by the length.
    if (destination[i] == 0) return i;
    if (++k == length) k = 0;
  }
  return width;
}

void encr_data_at(std::string_view key, std::size_t start, const unsigned char* source,
                  unsigned char* destination, std::size_t n) {
  with_key_from(key, start, source, destination, n, scramble);
}

void encr_str(std::string_view key, const char* source, char* destination) {
  std::size_t n = 0;
  while (source[n] != '\0') {
    // An empty key copies the text as it is, and decr_str does the same in reverse.
    destination[n] = static_cast<char>(
        key.empty() ? static_cast<unsigned char>(source[n])
                    : scramble(static_cast<unsigned char>(source[n]), key[n % key.size()]));
    ++n;
  }
  destination[n] = '\0';
  // The text "ab" gives 2 scrambled bytes, a NUL, the 3 bytes of the mark and a last NUL, 7 bytes
  // in all.
  for (std::size_t i = 0; i < kTextEndMark.size(); ++i) destination[n + 1 + i] = kTextEndMark[i];
  destination[n + 1 + kTextEndMark.size()] = '\0';
}

void decr_str(std::string_view key, const char* source, char* destination) {
  const auto* src = reinterpret_cast<const unsigned char*>(source);
  // For an empty text the mark stands at offset 1, so the loop ends at once and only the two NULs
  // are written.
  std::size_t i = 0;
  // The byte that precedes the end mark is the NUL after the text; every
  // byte before it is text.
  while (!end_mark_at(src + i + 1)) {
    destination[i] =
        static_cast<char>(key.empty() ? src[i] : unscramble(src[i], key[i % key.size()]));
    ++i;
  }
  destination[i] = '\0';
  destination[i + 1] = '\0';
}

std::optional<std::string> scramble_text(std::string_view key, std::string_view text,
                                         std::size_t room) {
  // A NUL inside the text would end encr_str early and lose the rest.
  if (key.empty() || text.find('\0') != std::string_view::npos) return std::nullopt;
  const std::size_t total = text.size() + 2 + kTextEndMark.size();
  if (total > room) return std::nullopt;
  std::string out(total, '\0');
  encr_str(key, std::string(text).c_str(), out.data());
  // decr_str stops at the first byte followed by the end mark; a scrambled
  // text that holds the mark after its first byte would come back cut.
  const auto* bytes = reinterpret_cast<const unsigned char*>(out.data());
  // The search starts at 1 because decr_str does not test offset 0. It can end with the text,
  // since a match reaching further would need the NUL after the text to be part of the mark.
  for (std::size_t j = 1; j + kTextEndMark.size() <= text.size(); ++j)
    if (end_mark_at(bytes + j)) return std::nullopt;
  return out;
}

std::optional<std::string> unscramble_text(std::string_view key,
                                           std::span<const unsigned char> block) {
  if (key.empty()) return std::nullopt;
  std::string out;
  // The bound keeps the three-byte test inside the block: i + 4 may not pass its size, so a block
  // under 4 bytes gives nothing.
  for (std::size_t i = 0; i + 1 + kTextEndMark.size() <= block.size(); ++i) {
    if (end_mark_at(block.data() + i + 1)) return out;
    out.push_back(static_cast<char>(unscramble(block[i], key[i % key.size()])));
  }
  return std::nullopt;
}

}  // namespace ledger
