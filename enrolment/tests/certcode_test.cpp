/*
 * Certification codes are checked here from both ends: a number is worked out from a name,
 * product, module and series, turned into text together with four time values, and read back. In
 * the text the number's digits keep their order, the time letters stand among them at positions 2,
 * 5, 7 and 8, and the last character is a check over the rest. Fixed literals pin the format,
 * while the loops over names and series prove that writer and reader agree. The tests share no
 * state and can run in any order.
 */
#include "enrolment/src/certcode.h"

#include <gtest/gtest.h>

#include <string>

#include "enrolment/src/catalogue.h"
#include "enrolment/src/ledger_constants.h"

namespace certcode_test {

using namespace ledger;

TEST(CertCode, NumbersArePinnedByTheConstants) {
  // Golden values: a change of key text, multiplier, bit pattern or start
  // rule would make every recorded code unreadable.
  EXPECT_EQ(cert_num("Ada Lovelace", 29, 17, 0), 182513);
  EXPECT_EQ(cert_num("\xc9mile Zola", 29, 17, 2), 256083);  // first byte >= 128
  EXPECT_EQ(nt_cert_num("Ada Lovelace", "Knowing first is worth a price", 0), 182333);
  EXPECT_EQ(cert_num("Ada Lovelace", 29, 4, 0), 182333);  // same key text, same product bits
  // Without positions 2, 5, 7 and 8 the digits 1 8 2 5 1 3 remain, and M is the check character.
  // Times are counted in steps of 5: 12 goes up to 15, three steps, D; 7 to 10, C; 33 to 35, H.
  // The 2 attempts give the last C.
  EXPECT_EQ(make_cert_code(182513, {12, 7, 33, 2}), "1D82C5HC13M");
  EXPECT_EQ(make_cert_code(256083, {}), "2A56AOAA83K");
}

TEST(CertCode, NumberDependsOnSeriesProductAndModule) {
  const std::int32_t base = cert_num("Grace Hopper", 29, 17, 0);
  EXPECT_NE(cert_num("Grace Hopper", 29, 17, 1), base);
  EXPECT_NE(cert_num("Grace Hopper", 13, 17, 0), base);
  EXPECT_NE(cert_num("Grace Hopper", 29, 63, 0), base);
  EXPECT_EQ(cert_num("Grace Hopper", 29, 99, 0), -1);  // not in the catalogue
  for (int series = 0; series < 6; ++series) {
    const std::int32_t n = cert_num("Grace Hopper", 29, 17, series);
    EXPECT_GE(n, 1000);
    EXPECT_LT(n, 1 << 18);
  }
  // Names starting with a byte of 128 or more and an empty name give numbers too.
  for (const char* name : {"\xff", "\x80\x81", "", "\xe9t\xe9"}) {
    for (int series = 0; series < 6; ++series) {
      const std::int32_t n = cert_num(name, 29, 17, series);
      EXPECT_GE(n, 0);
      EXPECT_LT(n, 1 << 18);
    }
  }
}

TEST(CertCode, CodesRoundTripThroughTheReader) {
  struct Case {
    const char* name;
    CodeTimes times;
    int practice, lecture, certification, attempts;  // what the code gives back
  };
  const Case cases[] = {
      {"Ada Lovelace", {0, 0, 0, 0}, 0, 0, 0, 0},
      {"Ada Lovelace", {12, 7, 33, 2}, 15, 10, 35, 2},  // rounded up to whole steps
      {"Grace Hopper", {105, 105, 155, 7}, 105, 105, 155, 7},
      {"Grace Hopper", {500, 999, 400, 9}, 105, 105, 155, 7},  // held at the limits
      {"Alan Turing", {-5, 3, 80, 5}, 0, 5, 80, 5},            // 16 steps: bit 3 of the fourth
      {"\xc9mile Zola", {1, 1, 1, 1}, 5, 5, 5, 1},
  };
  for (const auto& c : cases) {
    for (int series = 0; series < 6; ++series) {
      SCOPED_TRACE(std::string(c.name) + " series " + std::to_string(series));
      const std::int32_t n = cert_num(c.name, 29, 17, series);
      const std::string code = make_cert_code(n, c.times);
      // The reader takes at most 19 characters, so a longer code could be written but not read
      // back.
      EXPECT_LE(code.size(), 19u);
      const auto info = read_cert_code(code);
      ASSERT_TRUE(info.has_value());
      EXPECT_EQ(info->number, n);
      EXPECT_EQ(info->practice, c.practice);
      EXPECT_EQ(info->lecture, c.lecture);
      EXPECT_EQ(info->certification, c.certification);
      EXPECT_EQ(info->attempts, c.attempts);
    }
  }
}

TEST(CertCode, ZeroTimesCarryTheFirstLetter) {
  // With a certification time of 0 the fourth letter holds the attempts alone, index 5. A time of
  // 80 would add bit 3 to it and make the index 5 + 8 = 13.
  const std::string code = make_cert_code(182513, {0, 0, 0, 5});
  EXPECT_EQ(code[1], 'A');
  EXPECT_EQ(code[4], 'A');
  EXPECT_EQ(code[6], 'A');
  EXPECT_EQ(code[7], kTimeAlphabet[5]);
}

TEST(CertCode, AChangedCharacterIsCaught) {
  const std::string code = make_cert_code(cert_num("Ada Lovelace", 29, 17, 0), {12, 7, 33, 2});
  ASSERT_TRUE(read_cert_code(code));
  const std::string replacements = std::string(kTimeAlphabet) + "0123456789O";
  int caught = 0, same_sum = 0;
  for (std::size_t at = 0; at < code.size(); ++at) {
    for (char c : replacements) {
      if (c == code[at]) continue;
      std::string changed = code;
      changed[at] = c;
      const int delta = static_cast<unsigned char>(c) - static_cast<unsigned char>(code[at]);
      // The last place holds the check character itself, so any other character there must be
      // refused. Elsewhere a change by a multiple of 22 keeps the sum, as '1' (49) to 'G' (71)
      // would.
      const bool sum_kept = at + 1 < code.size() && delta % 22 == 0;
      if (sum_kept) {
        ++same_sum;  // the byte sum modulo 22 is the same: the check cannot see it
        continue;
      }
      EXPECT_FALSE(read_cert_code(changed)) << changed;
      ++caught;
    }
  }
  EXPECT_GT(caught, 300);
  EXPECT_GE(same_sum, 0);
}

TEST(CertCode, ReaderRefusesLongAndEmptyTexts) {
  EXPECT_FALSE(read_cert_code(""));
  const std::string code = make_cert_code(182513, {});
  std::string twenty = code + std::string(20 - code.size(), 'A');
  EXPECT_FALSE(read_cert_code(twenty));
  // The old check character comes off and A's fill the text up to 18 characters. The padding
  // alters the sum, so the new check character has to be worked out last; it is the nineteenth.
  std::string nineteen = code.substr(0, code.size() - 1) + std::string(19 - code.size(), 'A');
  nineteen.push_back(cert_check_char(nineteen));
  EXPECT_TRUE(read_cert_code(nineteen));
}

TEST(CertCode, PlainCodesReadAsNumbers) {
  EXPECT_EQ(cert_digits(256083), "256O83");
  EXPECT_EQ(cert_digits(100), "1OO");
  EXPECT_EQ(plain_code_number("256O83"), 256083);
  EXPECT_FALSE(plain_code_number("25A083"));
  EXPECT_FALSE(plain_code_number(""));
}

TEST(CertCode, TimePositionsCountFromOne) { EXPECT_EQ(time_char_positions(), "|2|5|7|8|"); }

}  // namespace certcode_test
