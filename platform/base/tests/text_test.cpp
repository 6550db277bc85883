/*
 * Pins the Windows-1252 conversions, bounded copies, fixed-buffer reads and case folding to exact
 * bytes. Characters beyond ASCII are spelled as hex escapes, so the expected values do not hang on
 * the encoding of the source. The table-driven copy test fills its buffer with '#' first, so that
 * a write past the stated capacity shows up as a changed byte.
 */
#include "platform/base/text.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace text_test {

using namespace platform::text;

TEST(TextTest, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  // The unassigned bytes such as 0x81 are in the range too; they survive because each maps to the
  // control character of its own value and back.
  for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(toCp1252(fromCp1252(all)), all);
  EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
}

TEST(TextTest, CodePageCharacters) {
  struct Case {
    const char* bytes;
    const char* utf8;
  };
  const Case cases[] = {
      {"\x80", "\xe2\x82\xac"},  // euro sign
      {"\x93quoted\x94", "\xe2\x80\x9cquoted\xe2\x80\x9d"},
      {"caf\xe9", "caf\xc3\xa9"},
      {"\x99", "\xe2\x84\xa2"},  // trade mark
      {"\xb0", "\xc2\xb0"},      // degree
  };
  for (const Case& item : cases) {
    EXPECT_EQ(cp1252ToUtf8(item.bytes), item.utf8);
    EXPECT_EQ(utf8ToCp1252(item.utf8), item.bytes);
  }
  // One '?' per character, not per byte or UTF-16 unit: the first takes two UTF-8 bytes, the
  // second four and a surrogate pair.
  EXPECT_EQ(utf8ToCp1252("\xce\xa9 \xf0\x9f\x98\x80"), "? ?");  // outside the code page
  EXPECT_EQ(toCp1252(QStringLiteral("x\u03a9"), '#'), "x#");
}

TEST(TextTest, BoundedCopiesStayInsideTheBuffer) {
  struct Case {
    std::size_t capacity;
    const char* source;
    const char* expected;
    std::size_t copied;
  };
  const Case cases[] = {
      {1, "abc", "", 0},     {3, "abc", "ab", 2}, {4, "abc", "abc", 3},
      {10, "abc", "abc", 3}, {10, "", "", 0},
  };
  for (const Case& item : cases) {
    std::array<char, 16> buffer;
    buffer.fill('#');
    EXPECT_EQ(copyBounded(buffer.data(), item.capacity, item.source), item.copied);
    EXPECT_STREQ(buffer.data(), item.expected);
    for (std::size_t i = item.capacity; i < buffer.size(); ++i) EXPECT_EQ(buffer[i], '#') << i;

    buffer.fill('#');
    // The two overloads find the source's length in different ways, so the same cases run through
    // both.
    EXPECT_EQ(copyBounded(buffer.data(), item.capacity, std::string_view(item.source)),
              item.copied);
    EXPECT_STREQ(buffer.data(), item.expected);
    for (std::size_t i = item.capacity; i < buffer.size(); ++i) EXPECT_EQ(buffer[i], '#') << i;
  }
}

TEST(TextTest, BoundedCopyEdges) {
  char buffer[4] = {'#', '#', '#', '#'};
  EXPECT_EQ(copyBounded(buffer, 0, "abc"), 0u);
  EXPECT_EQ(buffer[0], '#');  // no room: nothing written
  EXPECT_EQ(copyBounded(nullptr, 4, "abc"), 0u);
  // Unlike a null destination or a capacity of 0, a null source still ends the buffer with a NUL,
  // which the next check sees.
  EXPECT_EQ(copyBounded(buffer, 4, static_cast<const char*>(nullptr)), 0u);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(copyBounded(buffer, 4, std::string_view("a\0bc", 4)), 1u);  // cut at the NUL
  EXPECT_STREQ(buffer, "a");
  // A source without a NUL inside the copied range is not read past what fits.
  const char unterminated[3] = {'x', 'y', 'z'};
  // With capacity 3 the copy looks at two bytes only, so it never searches for a NUL behind the
  // 'z'.
  EXPECT_EQ(copyBounded(buffer, 3, unterminated), 2u);
  EXPECT_STREQ(buffer, "xy");
  char fixed[6];
  EXPECT_EQ(copyInto(fixed, "longer text"), 5u);
  EXPECT_STREQ(fixed, "longe");
}

TEST(TextTest, TextOfAFixedBuffer) {
  const char full[4] = {'a', 'b', 'c', 'd'};
  EXPECT_EQ(fromBuffer(full), "abcd");  // no NUL: the whole buffer
  const char shorter[6] = "ab";
  EXPECT_EQ(fromBuffer(shorter), "ab");
  EXPECT_EQ(fromBuffer(nullptr, 5), "");
}

TEST(TextTest, LetterCase) {
  // 0xFF and 0x9A have their upper case outside the usual distance of 32, at 0x9F and 0x8A.
  EXPECT_EQ(toUpperCp1252("abc \xe9\xff\x9a 1"), "ABC \xc9\x9f\x8a 1");
  EXPECT_EQ(toLowerCp1252("ABC \xc9\x9f\x8a \xd7"), "abc \xe9\xff\x9a \xd7");
  EXPECT_TRUE(equalsIgnoreCase("Windows NT", "windows nt"));
  EXPECT_TRUE(equalsIgnoreCase("CAF\xc9", "caf\xe9"));
  EXPECT_FALSE(equalsIgnoreCase("abc", "abcd"));
  EXPECT_LT(compareIgnoreCase("abc", "ABD"), 0);
  EXPECT_GT(compareIgnoreCase("b", "A"), 0);
  EXPECT_EQ(compareIgnoreCase("", ""), 0);
}

}  // namespace text_test
