/*
 * Checks the byte scrambler against fixed bytes and by round trips. The raw pair, encr_data and
 * decr_data, turns each byte into one byte over an explicit length, while encr_str and decr_str
 * take NUL-terminated text and close the scrambled form with a NUL, the mark <_> and another NUL.
 * scramble_text and unscramble_text are the bounded forms, which give an empty optional when the
 * text does not fit, or when the mark is missing or turns up inside the scrambled text.
 */
#include "enrolment/src/scrambler.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "enrolment/src/ledger_constants.h"

namespace scrambler_test {

using ledger::kPathKeyPhrase;
using ledger::kRecordKeyPhrase;

std::vector<unsigned char> bytes_of(std::string_view text) { return {text.begin(), text.end()}; }

struct Golden {
  std::string_view key;
  // Held as a string with its own length, because one case starts with a NUL that would end a C
  // string at once.
  std::string plain;
  std::vector<unsigned char> scrambled;
};

TEST(Scrambler, DataMatchesGoldenBytesAndComesBack) {
  const Golden cases[] = {
      {kRecordKeyPhrase,
       "Ada, Lovelace",
       {0x16, 0x0F, 0x1D, 0x4A, 0x59, 0x45, 0x10, 0x1F, 0x18, 0x56, 0x17, 0x10, 0x0B}},
      {kPathKeyPhrase,
       "Prof. Hale|C:\\CLASS\\HELP\\HELP\\HALE",
       {0x27, 0x1D, 0x27, 0x14, 0x4B, 0x61, 0x2B, 0x0C, 0x11, 0x52, 0x36, 0x2C,
        0x58, 0x3E, 0x18, 0x37, 0x3D, 0x49, 0x46, 0x35, 0x2B, 0x30, 0x31, 0x87,
        0x16, 0x33, 0x3B, 0x2E, 0x27, 0x47, 0x44, 0x37, 0x2D, 0x3C}},
      // NUL, 255, line feed and 128: every byte value wraps modulo 256.
      {kRecordKeyPhrase, std::string("\0\xff\n\x80", 4), {0x57, 0xA8, 0x82, 0xF6}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.plain);
    std::vector<unsigned char> out(c.plain.size()), back(c.plain.size());
    ledger::encr_data(c.key, reinterpret_cast<const unsigned char*>(c.plain.data()), out.data(),
                      c.plain.size());
    EXPECT_EQ(out, c.scrambled);
    ledger::decr_data(c.key, out.data(), back.data(), back.size());
    EXPECT_EQ(back, bytes_of(c.plain));
  }
}

TEST(Scrambler, KeyRestartsAtEveryCall) {
  // 27 + 5 bytes: byte 27 uses the key's first character again.
  const std::string plain(32, 'x');
  std::vector<unsigned char> out(plain.size());
  ledger::encr_data(kRecordKeyPhrase, reinterpret_cast<const unsigned char*>(plain.data()),
                    out.data(), out.size());
  EXPECT_EQ(out[27], out[0]);
  EXPECT_EQ(out[31], out[4]);
}

TEST(Scrambler, TextsComeBackWhole) {
  for (std::string text : {"", "a", "Hale|C:\\CLASS\\HELP\\HELP\\HALE", "Zo\xeb M\xfcller|D:\\X"}) {
    SCOPED_TRACE(text);
    // Five extra bytes take NUL, mark and NUL; two take the NULs that decr_str writes. The '?'
    // filling shows that those bytes were really written.
    std::vector<char> scrambled(text.size() + 5, '?'), plain(text.size() + 2, '?');
    ledger::encr_str(kPathKeyPhrase, text.c_str(), scrambled.data());
    EXPECT_EQ(scrambled[text.size()], '\0');
    EXPECT_EQ(std::string(&scrambled[text.size() + 1], 3), "<_>");
    EXPECT_EQ(scrambled[text.size() + 4], '\0');
    ledger::decr_str(kPathKeyPhrase, scrambled.data(), plain.data());
    EXPECT_EQ(std::string(plain.data()), text);
    EXPECT_EQ(plain[text.size() + 1], '\0');  // two NULs after the text
  }
}

TEST(Scrambler, EmptyTextIsNulMarkNul) {
  char out[5];
  ledger::encr_str(kPathKeyPhrase, "", out);
  EXPECT_EQ(std::memcmp(out, "\0<_>\0", 5), 0);
}

// A text chosen so that its bytes 1 to 3 scramble to the end mark.
std::string text_scrambling_to_mark() {
  std::string text = "Aaaaaa";
  // Runs the scramble backwards: take the offset off the mark's byte, then XOR with the key
  // character at the same index j.
  for (int j = 1; j <= 3; ++j)
    text[j] = static_cast<char>(
        static_cast<unsigned char>(ledger::kTextEndMark[j - 1] - ledger::kScrambleOffset) ^
        static_cast<unsigned char>(kPathKeyPhrase[j]));
  return text;
}

TEST(Scrambler, WriterRefusesTextWhoseScrambledFormHoldsTheMark) {
  const std::string bad = text_scrambling_to_mark();
  EXPECT_FALSE(ledger::scramble_text(kPathKeyPhrase, bad, 150).has_value());
  EXPECT_TRUE(ledger::scramble_text(kPathKeyPhrase, "Hale|C:\\X", 150).has_value());
  // Too long for the room.
  EXPECT_FALSE(ledger::scramble_text(kPathKeyPhrase, std::string(146, 'a'), 150).has_value());
  // The closing bytes count against the room: 145 + 5 fills 150 exactly, while 146 + 5 is one too
  // many.
  EXPECT_TRUE(ledger::scramble_text(kPathKeyPhrase, std::string(145, 'a'), 150).has_value());
}

TEST(Scrambler, BoundedReadSkipsBlockWithoutMark) {
  auto scrambled = ledger::scramble_text(kPathKeyPhrase, "Hale|C:\\X", 150);
  ASSERT_TRUE(scrambled);
  // The filler 0x33 is the digit 3, which is not in the mark, so it cannot form one by accident.
  std::vector<unsigned char> block(150, 0x33);
  std::memcpy(block.data(), scrambled->data(), scrambled->size());
  EXPECT_EQ(ledger::unscramble_text(kPathKeyPhrase, block), "Hale|C:\\X");
  // A block that holds no end mark within its length gives nothing.
  std::vector<unsigned char> no_mark(150, 0x33);
  EXPECT_FALSE(ledger::unscramble_text(kPathKeyPhrase, no_mark).has_value());
  // Nor does a block cut before its mark.
  std::vector<unsigned char> cut(block.begin(), block.begin() + 10);
  // Ten bytes hold the nine scrambled characters and their NUL; the mark would start at index 10.
  EXPECT_FALSE(ledger::unscramble_text(kPathKeyPhrase, cut).has_value());
}

}  // namespace scrambler_test
