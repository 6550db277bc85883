#include "enrolment/src/cert_page.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "enrolment/src/cert_register.h"
#include "enrolment/src/cert_save.h"
#include "enrolment/src/certcode.h"
#include "enrolment/src/ledger_constants.h"
#include "enrolment/src/print_helpers.h"
#include "enrolment/src/record_file_layout.h"

namespace cert_page_test {

using namespace ledger;

TEST(CenterLine, Table) {
  struct Case {
    const char* text;
    int width;
    int border;
    const char* expected;
  };
  const Case cases[] = {
      {"abc", 9, 1, "*  abc  *"},
      {"abcd", 9, 1, "* abcd  *"},
      {"", 5, 1, "*   *"},
      {"abc", 7, 0, "  abc"},
      {"abcdefgh", 6, 1, "*abcd*"},  // cut to what fits inside the
                                     // frame
      {"abcdefgh", 4, 0, "abcd"},
  };
  for (const Case& c : cases) {
    char out[80];
    EXPECT_STREQ(CenterLine(out, c.width, c.text, c.border), c.expected)
        << c.text << " " << c.width;
  }
}

TEST(CenterLine, NineCharacterNameOnTheCertificate) {
  char name[] = "Ann Lee X   ";
  EXPECT_EQ(kill_space(name), 9);
  const std::string line = center_line(name, kCertificateWidth, true);
  ASSERT_EQ(line.size(), 70u);
  EXPECT_EQ(line, "*" + std::string(29, ' ') + "Ann Lee X" + std::string(30, ' ') + "*");
}

TEST(TextHelpers, KillSpaceAndAddchar) {
  char empty[] = "";
  EXPECT_EQ(kill_space(empty), 0);
  char blanks[] = "   ";
  EXPECT_EQ(kill_space(blanks), 0);
  EXPECT_STREQ(blanks, "");
  char text[32] = "ab";
  addchar(text, 3, "-=");
  EXPECT_STREQ(text, "ab-=-=-=");
  addchar(text, 0, "x");
  addchar(text, -2, "x");
  EXPECT_STREQ(text, "ab-=-=-=");
}

TEST(CertificatePage, LinesInOrder) {
  CertificatePage page;
  page.product_title = "Marlowick Operations";
  page.code = "12345ABC  ";
  page.name = "Ann Lee";
  page.student_code = "S-1";
  page.module_name = "Mean Charts";
  page.series = 0;
  page.date = 20261216;
  const auto lines = certificate_lines(page);
  ASSERT_EQ(lines.size(), 31u);
  for (const auto& line : lines) EXPECT_EQ(line.size(), 70u) << line;
  EXPECT_EQ(lines.front(), std::string(70, '*'));
  EXPECT_EQ(lines.back(), std::string(70, '*'));
  EXPECT_EQ(lines[1], "*" + std::string(68, ' ') + "*");
  EXPECT_EQ(lines[6], center_line("Marlowick Operations", 70, true));
  EXPECT_EQ(lines[10], center_line("Certificate Code Number:  12345ABC", 70, true));
  EXPECT_EQ(lines[13], center_line("This certificate certifies that", 70, true));
  EXPECT_EQ(lines[15], center_line("Ann Lee", 70, true));
  EXPECT_EQ(lines[17], center_line("Code Number: S-1", 70, true));
  EXPECT_EQ(lines[19], center_line("has completed mastery of", 70, true));
  EXPECT_EQ(lines[21], center_line("Mean Charts", 70, true));
  EXPECT_EQ(lines[25], center_line("", 70, true));  // the empty second name
  EXPECT_EQ(lines[26], center_line("Certification Series: 1", 70, true));
  EXPECT_EQ(lines[28], center_line("Date: 12/16/2026", 70, true));

  page.date = -1;  // no date: the line is left out
  EXPECT_EQ(certificate_lines(page).size(), 30u);
}

TEST(CertificatePage, Dates) {
  EXPECT_EQ(certificate_date(20260105), "01/05/2026");
  EXPECT_EQ(certificate_date(991231), "12/31/99");
  EXPECT_EQ(certificate_date(-1), "");
}

TEST(CertSlot, ActionTable) {
  struct Case {
    std::uint32_t slot;
    SlotAction action;
    std::int32_t print_date;
  };
  const Case cases[] = {
      {0, SlotAction::Register, -1},
      {kCertSlotMayReregister | 20250101, SlotAction::Register, -1},
      {kCertSlotBarred, SlotAction::Barred, -1},
      {kCertSlotBarred | kCertSlotMayReregister, SlotAction::Barred, -1},
      {20250314, SlotAction::Registered, 20250314},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(slot_action(c.slot), c.action) << c.slot;
    EXPECT_EQ(slot_print_date(c.slot), c.print_date) << c.slot;
  }
}

TEST(SavedCertificate, BytesRoundTrip) {
  for (const std::string code : {"1234ABCDOK", "", "9O9O9O9O9O9O9O9O9O9"}) {
    const std::string bytes = saved_cert_bytes(code);
    const auto back = read_saved_cert_bytes(bytes);
    ASSERT_TRUE(back.has_value()) << code;
    EXPECT_EQ(*back, code);
    EXPECT_EQ(read_saved_cert_bytes(bytes + "trailing bytes are ignored"), code);
  }
  EXPECT_FALSE(read_saved_cert_bytes("x").has_value());
}

TEST(SavedCertificate, LineFeedsAreStoredAsTwoBytes) {
  // A code character equal to its key character scrambles to byte 10, which
  // is stored as 13, 10.
  const std::string code = "AB" + std::string(kRecordKeyPhrase.substr(2, 10));
  const std::string bytes = saved_cert_bytes(code);
  std::size_t feeds = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i)
    if (bytes[i] == '\n') {
      ++feeds;
      ASSERT_GT(i, 0u);
      EXPECT_EQ(bytes[i - 1], '\r');
    }
  EXPECT_GT(feeds, 0u);
  EXPECT_EQ(read_saved_cert_bytes(bytes), code);
}

TEST(SavedCertificate, CodeBelongsToItsNumberOnly) {
  const std::int32_t mine = cert_num("Ann Lee", kProductCode, 17, 0);
  const std::int32_t other = cert_num("Bob Stone", kProductCode, 17, 0);
  ASSERT_GT(mine, 0);
  ASSERT_NE(mine, other);
  const std::string checked = make_cert_code(mine, CodeTimes{10, 5, 20, 2});
  EXPECT_TRUE(saved_code_matches(checked, mine));
  EXPECT_FALSE(saved_code_matches(checked, other));
  const std::string digits = cert_digits(mine);  // made without lesson times
  EXPECT_TRUE(saved_code_matches(digits, mine));
  EXPECT_FALSE(saved_code_matches(digits, other));
  EXPECT_FALSE(saved_code_matches("nonsense", mine));
}

TEST(PrintHelpers, FullPageKeepsItsLastLineInside) {
  struct Case {
    int height, line, lines;
  };
  const Case cases[] = {{610, 10, 60}, {619, 10, 60}, {600, 10, 59}, {10, 10, 1}, {5, 10, 1}};
  for (const Case& c : cases) {
    const int n = lines_per_page(c.height, c.line);
    EXPECT_EQ(n, c.lines) << c.height;
    if (c.height >= 2 * c.line) {
      EXPECT_LE((n + 1) * c.line, c.height);  // the last line ends inside
    }
  }
}

TEST(RemovableDrives, JudgedByTheDriveLetter) {
  EXPECT_TRUE(is_removable_drive("A:\\1.sav"));
  EXPECT_TRUE(is_removable_drive("b:\\x"));
  EXPECT_FALSE(is_removable_drive("C:\\1.sav"));
  EXPECT_FALSE(is_removable_drive("1.sav"));
}

}  // namespace cert_page_test
