// The helper quirks of the library's text, number and formatting helpers:
// each row runs one helper on a small input and compares the text it leaves.
#include "enrolment/src/strings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "enrolment/src/numfmt.h"

namespace strings_test {

using namespace ledger;

// Runs a helper on a zeroed buffer that already holds the start text. Start and added text
// together must stay within 127 characters, because neither strcpy nor the helpers called here are
// told the buffer's size.
std::string appended(const char* start, const std::function<void(char*)>& add) {
  char buffer[128] = {};
  std::strcpy(buffer, start);
  add(buffer);
  return buffer;
}

// Same run as appended; the second name marks rows whose helper rewrites the text instead of
// adding to it.
std::string changed(const char* start, const std::function<void(char*)>& change) {
  return appended(start, change);
}

// Ten significant digits hide the binary remainder of a double, so 2.35 compares as "2.35"
// although it has no exact binary form.
std::string number(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

// One row of the table. The work sits in run, so nothing is executed while the table is being
// built, and each row makes its own buffer; rows can be added or reordered without affecting one
// another.
struct Quirk {
  const char* what;
  std::function<std::string()> run;
  std::string expected;
};

// The conversions differ in strictness, so they are not interchangeable. faratoi gives 0 for the
// whole text if one character does not fit, as in "12a" or " 5", while faratol skips leading
// blanks and stops at the first odd character: "  -42xyz" gives -42. is_int and is_float accept an
// empty text, so a caller that needs a value must test for emptiness itself. round_places moves
// halves upward, 2.5 to 3 and -2.5 to -2, and trunc_places goes to the lower neighbour, -1.25 to
// -1.3.
TEST(HelperQuirks, Table) {
  // For itoadd the sign of the width picks the side: 4 gives "   7", -4 gives "7   ", 0 pads
  // nothing. justify takes the number of blanks, not a total width, so 2 blanks and "ab" make four
  // characters. catdbl leaves out the zero before the point, so 0.5 is ".50", yet a plain 0.0
  // stays "0.00"; it rounds halves away from zero. A last argument of 1 trims trailing zeros, and
  // 0.001 at two places shrinks to "0". In ftoadd the width limits the digits: 123.456 in width 5
  // keeps "123.4" and ends in a 0.
  std::vector<Quirk> table = {
      {"catint", [] { return appended("Score: ", [](char* b) { catint(b, -12); }); }, "Score: -12"},
      {"catlong", [] { return appended("", [](char* b) { catlong(b, 2147483647); }); },
       "2147483647"},
      {"itoadd right", [] { return appended("", [](char* b) { itoadd(7, b, 4); }); }, "   7"},
      {"itoadd left", [] { return appended("", [](char* b) { itoadd(7, b, -4); }); }, "7   "},
      {"itoadd bare", [] { return appended("x", [](char* b) { itoadd(-35, b, 0); }); }, "x-35"},
      {"ltoadd", [] { return appended("", [](char* b) { ltoadd(123, b, 5); }); }, "  123"},
      {"ltoadd_new", [] { return appended("", [](char* b) { ltoadd_new(123, b, -5); }); }, "123  "},
      {"justify right", [] { return appended("", [](char* b) { justify(2, b, 3, "ab"); }); },
       "  ab"},
      {"justify left", [] { return appended("", [](char* b) { justify(2, b, 0, "ab"); }); },
       "ab  "},
      {"justify no pad", [] { return appended("", [](char* b) { justify(-1, b, 3, "ab"); }); },
       "ab"},
      {"catdbl 0", [] { return appended("", [](char* b) { catdbl(b, 0.0, 2, 0); }); }, "0.00"},
      {"catdbl .5", [] { return appended("", [](char* b) { catdbl(b, 0.5, 2, 0); }); }, ".50"},
      {"catdbl -.5", [] { return appended("", [](char* b) { catdbl(b, -0.5, 2, 0); }); }, "-.50"},
      {"catdbl 9.996", [] { return appended("", [](char* b) { catdbl(b, 9.996, 2, 0); }); },
       "10.00"},
      {"catdbl 0 places", [] { return appended("", [](char* b) { catdbl(b, 12.3456, 0, 0); }); },
       "12"},
      {"catdbl -3.14159", [] { return appended("", [](char* b) { catdbl(b, -3.14159, 3, 0); }); },
       "-3.142"},
      {"catdbl half away", [] { return appended("", [](char* b) { catdbl(b, 0.125, 2, 0); }); },
       ".13"},
      {"catdbl trim 12.50", [] { return appended("", [](char* b) { catdbl(b, 12.5, 2, 1); }); },
       "12.5"},
      {"catdbl trim 12.00", [] { return appended("", [](char* b) { catdbl(b, 12.0, 2, 1); }); },
       "12"},
      {"catdbl trim .5", [] { return appended("", [](char* b) { catdbl(b, 0.5, 2, 1); }); }, ".5"},
      {"catdbl trim 0", [] { return appended("", [](char* b) { catdbl(b, 0.0, 2, 1); }); }, "0"},
      {"catdbl trim .001", [] { return appended("", [](char* b) { catdbl(b, 0.001, 2, 1); }); },
       "0"},
      // Trimming touches only the number just appended.
      {"catdbl trim keeps text",
       [] { return appended("Cost 1.0 x ", [](char* b) { catdbl(b, 10.0, 0, 1); }); },
       "Cost 1.0 x 10"},
      {"catdbl trim keeps zeros",
       [] { return appended("x.500", [](char* b) { catdbl(b, 20.0, 2, 1); }); }, "x.50020"},
      {"ftoadd .50", [] { return appended("", [](char* b) { ftoadd(0.5, b, 6, 2); }); }, "   .50"},
      {"ftoadd width cuts", [] { return appended("", [](char* b) { ftoadd(123.456, b, 5, 2); }); },
       "123.40"},
      {"ftoadd no room", [] { return appended("", [](char* b) { ftoadd(123.456, b, 4, 2); }); },
       "123"},
      {"ftoadd .05", [] { return appended("", [](char* b) { ftoadd(0.05, b, 3, 2); }); }, ".05"},
      {"ftoadd tiny is 0", [] { return appended("", [](char* b) { ftoadd(-1e-12, b, 4, 2); }); },
       " .00"},
      {"round 2.5", [] { return number(round_places(2.5, 0)); }, "3"},
      {"round -2.5", [] { return number(round_places(-2.5, 0)); }, "-2"},
      {"round tolerance", [] { return number(round_places(1.2349996, 3)); }, "1.235"},
      {"round 2.345", [] { return number(round_places(2.345, 2)); }, "2.35"},
      {"trunc -1.25", [] { return number(trunc_places(-1.25, 1)); }, "-1.3"},
      {"trunc 1.29", [] { return number(trunc_places(1.29, 1)); }, "1.2"},
      {"faratoi -5", [] { return std::to_string(faratoi("-5")); }, "-5"},
      {"faratoi 12a", [] { return std::to_string(faratoi("12a")); }, "0"},
      {"faratoi empty", [] { return std::to_string(faratoi("")); }, "0"},
      {"faratoi blank", [] { return std::to_string(faratoi(" 5")); }, "0"},
      {"faratof 1.25", [] { return number(faratof("1.25")); }, "1.25"},
      {"faratof -0.5", [] { return number(faratof("-0.5")); }, "-0.5"},
      {"faratof 1.2.5", [] { return number(faratof("1.2.5")); }, "0"},
      {"faratof 1e3", [] { return number(faratof("1e3")); }, "0"},
      {"faratol", [] { return std::to_string(faratol("  -42xyz")); }, "-42"},
      {"faritoa -10",
       [] {
         // Base 10 writes a minus sign.
         char b[40];
         return std::string(faritoa(-10, b, 10));
       },
       "-10"},
      {"faritoa hex",
       [] {
         char b[40];
         return std::string(faritoa(255, b, 16));
       },
       "ff"},
      {"faritoa -1 hex",
       [] {
         char b[40];
         // In base 16 the value is read as 32 unsigned bits, so -1 becomes eight f digits and no
         // sign appears.
         return std::string(faritoa(-1, b, 16));
       },
       "ffffffff"},
      {"farltoa binary",
       [] {
         // Base 2 needs the most room: a 32-bit value takes up to 32 digits and a terminator,
         // which 40 bytes hold.
         char b[40];
         return std::string(farltoa(5, b, 2));
       },
       "101"},
      {"is_int empty", [] { return std::to_string(is_int("")); }, "1"},
      {"is_int -", [] { return std::to_string(is_int("-")); }, "0"},
      {"is_int -12", [] { return std::to_string(is_int("-12")); }, "1"},
      {"is_int -x", [] { return std::to_string(is_int("-x")); }, "0"},
      {"is_int 1.0", [] { return std::to_string(is_int("1.0")); }, "0"},
      {"is_float .", [] { return std::to_string(is_float(".")); }, "1"},
      {"is_float empty", [] { return std::to_string(is_float("")); }, "1"},
      {"is_float -.5", [] { return std::to_string(is_float("-.5")); }, "1"},
      {"is_float 1.2.3", [] { return std::to_string(is_float("1.2.3")); }, "0"},
      {"is_float -", [] { return std::to_string(is_float("-")); }, "0"},
      {"is_float -a", [] { return std::to_string(is_float("-a")); }, "0"},
      {"farstrstr tail",
       [] {
         const char* s = "C:\\DATA\\MFILE";
         // "C:\DATA\" is eight characters long, so the match starts at s + 8. Unlike strstr,
         // farstrstr accepts a match only at the end of the text; the next row finds nothing in
         // "MFILE.BAK".
         return std::string(farstrstr(s, "MFILE") == s + 8 ? "end" : "other");
       },
       "end"},
      {"farstrstr not at end",
       [] { return std::string(farstrstr("MFILE.BAK", "MFILE") ? "found" : "null"); }, "null"},
      {"farstrstrn",
       [] {
         const char* s = "abcabd";
         // The "ab" at offset 0 is followed by "c", so the search has to go on to offset 3.
         return std::to_string(farstrstrn(s, "abd", 3) - s);
       },
       "3"},
      {"farstrchr NUL", [] { return std::string(farstrchr("abc", '\0') ? "found" : "null"); },
       "null"},
      {"farstrrchr",
       [] {
         const char* s = "a.b.c";
         // The dots are at 1 and 3, and the last one counts. The row before shows that farstrchr
         // does not find the terminator, which strchr would.
         return std::to_string(farstrrchr(s, '.') - s);
       },
       "3"},
      {"farstrncat result",
       [] {
         char b[32] = "abc";
         // The pointer returned is where the added text begins, offset 3, whereas strncat returns
         // the start of the buffer.
         char* at = farstrncat(b, "defgh", 2);
         return std::to_string(at - b) + ":" + b;
       },
       "3:abcde"},
      {"farstrncpy no padding",
       [] {
         char b[8];
         // The fill of "x" makes each written byte visible. farstrncpy puts "abc" in b[0] to b[2]
         // and a terminator in b[3], so the destination needs one byte more than the count;
         // strncpy would add no terminator here. b[4] still holds "x", so nothing is written after
         // it.
         std::memset(b, 'x', sizeof b);
         farstrncpy(b, "abcdef", 3);
         return std::string(b) + (b[4] == 'x' ? "|kept" : "|padded");
       },
       "abc|kept"},
      {"farstrncmp equal prefix", [] { return std::to_string(farstrncmp("abcd", "abce", 3)); },
       "0"},
      {"farstrncmp shorter", [] { return std::to_string(farstrncmp("ab", "abc", 5)); }, "-1"},
      {"farstrncmp longer", [] { return std::to_string(farstrncmp("abc", "ab", 5)); }, "1"},
      {"farstrncmp signed", [] { return std::to_string(farstrncmp("\xe9", "a", 1)); }, "-1"},
      {"farstrnicmp", [] { return std::to_string(farstrnicmp("HeLLo", "hello", 5) == 0); }, "1"},
      {"farstrupr", [] { return changed("abc1", [](char* b) { farstrupr(b); }); }, "ABC1"},
      {"strpchr", [] { return changed("a-b-c", [](char* b) { strpchr(b, '-'); }); }, "abc"},
      {"rplcchr", [] { return changed("a-b-c", [](char* b) { rplcchr(b, '-', '+'); }); }, "a+b+c"},
      {"rplcchr same", [] { return changed("a-b", [](char* b) { rplcchr(b, '-', '-'); }); }, "a-b"},
      {"strpre", [] { return changed("world", [](char* b) { strpre(b, "hello "); }); },
       "hello world"},
      {"addchars", [] { return appended(">", [](char* b) { addchars(b, 3, "ab"); }); }, ">ababab"},
      {"name_reverse", [] { return changed("Last, First", [](char* b) { name_reverse(b); }); },
       "First Last"},
      {"name_reverse no blank",
       [] { return changed("Last,First", [](char* b) { name_reverse(b); }); }, "irst Last"},
      {"name_reverse none", [] { return changed("First", [](char* b) { name_reverse(b); }); },
       "First"},
      {"name_reverse comma last", [] { return changed("Last,", [](char* b) { name_reverse(b); }); },
       " Last"},
      {"name_last_first",
       [] { return changed("First Middle Last", [](char* b) { name_last_first(b); }); },
       "Last, First Middle"},
      {"name_last_first blanks",
       [] { return changed("Ann Lee  ", [](char* b) { name_last_first(b); }); }, "Lee, Ann"},
      {"name_last_first empty",
       [] {
         // A text of blanks holds no name, and the result is null, so callers must check it before
         // use. Otherwise the last word becomes the surname, after trailing blanks are dropped:
         // "Ann Lee  " gives "Lee, Ann".
         char b[8] = "   ";
         return std::string(name_last_first(b) ? "text" : "null");
       },
       "null"},
      {"strip_line_end", [] { return changed("abc\r\ndef", [](char* b) { strip_line_end(b); }); },
       "abc"},
      {"strip_trailing_blanks",
       [] { return changed("ab  ", [](char* b) { strip_trailing_blanks(b); }); }, "ab"},
      {"trim_both", [] { return changed("  ab  ", [](char* b) { trim_both(b); }); }, "ab"},
      {"get_address", [] { return std::to_string(get_address(123456789012LL)); }, "123456789012"},
  };
  // EXPECT lets the remaining rows run after a failure, and what tells which row it was.
  for (const Quirk& row : table) EXPECT_EQ(row.run(), row.expected) << row.what;
}

TEST(HelperQuirks, MemoryCopies) {
  // farmemcpy copies first to last even over an overlap: the first byte repeats.
  char a[8] = "abcdef";
  // Each step reads what the step before wrote: a[1] receives "a", a[2] then copies that new "a",
  // and so on up to a[4]. Putting memcpy in its place would lose this, since its result is
  // undefined for overlapping blocks.
  farmemcpy(a + 1, a, 4);
  EXPECT_STREQ(a, "aaaaaf");
  // farmemmove keeps the text when the blocks overlap either way.
  char b[8] = "abcdef";
  // Moving to a higher address must not overwrite source bytes before they are read; the move to a
  // lower address below has the opposite need.
  farmemmove(b + 1, b, 4);
  EXPECT_STREQ(b, "aabcdf");
  char c[8] = "abcdef";
  farmemmove(c, c + 1, 4);
  EXPECT_STREQ(c, "bcdeef");
  char d[4];
  farmemset(d, 'z', 3);
  // farmemset fills just the three bytes asked for and d starts uninitialised, so the terminator
  // is set by hand before the text comparison.
  d[3] = '\0';
  EXPECT_STREQ(d, "zzz");
}

// Compares instead of subtracting, because x - y can overflow for values far apart.
int32_t compare_ints(const void* a, const void* b) {
  int x = *static_cast<const int*>(a);
  int y = *static_cast<const int*>(b);
  return x < y ? -1 : (x > y ? 1 : 0);
}

TEST(HelperQuirks, SortsInPlace) {
  // The small cases cover no element, one element, all equal, reversed, already sorted and many
  // duplicates.
  std::vector<std::vector<int>> cases = {{},
                                         {1},
                                         {2, 1},
                                         {3, 1, 2},
                                         {5, 5, 5, 5},
                                         {9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
                                         {1, 2, 3, 4, 5, 6, 7},
                                         {4, 1, 4, 1, 4, 1, 2, 2, 9, 0, 4}};
  std::vector<int> big(5000);
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<int>((i * 7919) % 1000);
  // 7919 and 1000 share no factor, so the values run through 0 to 999 in scattered order, 0, 919,
  // 838 and so on, and each occurs five times in the 5000.
  cases.push_back(big);
  // Input already in order is the slow case for a quicksort that picks its pivot at one end.
  std::vector<int> sorted(3000);
  for (size_t i = 0; i < sorted.size(); ++i) sorted[i] = static_cast<int>(i);
  cases.push_back(sorted);
  // The loop variable is a copy, and expected is copied from it before farqsort changes it in
  // place.
  for (auto values : cases) {
    auto expected = values;
    std::sort(expected.begin(), expected.end());
    // The count is in elements, not bytes. Equal ints look alike, so this does not check whether
    // equal elements keep their order.
    farqsort(values.data(), static_cast<int32_t>(values.size()), sizeof(int), compare_ints);
    EXPECT_EQ(values, expected);
  }
}

}  // namespace strings_test
