/*
 * Checks how a professor and section list is split into records, and how the texts of single list
 * entries are read. CR LF and LF endings are mixed within one input, so neither may end up in a
 * field.
 */
#include "enrolment/src/signin_sections.h"

#include <gtest/gtest.h>

namespace signin_sections_test {

using namespace ledger;

TEST(Sections, RecordsWithContinuationLines) {
  const auto records = parse_sections(
      "Pat Demo|101|102|\r\n"
      "103|104\r\n"
      "Lee Park\r\n"
      "Kim Ito|2A|\n"
      "3B\n"
      "None of the above\n");
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0].professor, "Pat Demo");
  // A closing bar means the record goes on: "102|" pulls in the line "103|104". That line ends
  // without a bar, so "Lee Park" starts a new record.
  EXPECT_EQ(records[0].sections, (std::vector<std::string>{"101", "102", "103", "104"}));
  EXPECT_EQ(records[1].professor, "Lee Park");  // a professor without sections
  EXPECT_TRUE(records[1].sections.empty());
  EXPECT_EQ(records[2].sections, (std::vector<std::string>{"2A", "3B"}));
  EXPECT_TRUE(is_none_of_the_above(records[3].professor));
}

TEST(Sections, ContinuationLineStartsWithASection) {
  const auto records = parse_sections("A|1|\n2|\n3\nB|9\n");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].sections, (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(records[1].sections, (std::vector<std::string>{"9"}));
}

TEST(Sections, EntryText) {
  EXPECT_EQ(section_of_entry("Section 2A"), "2A");
  EXPECT_EQ(section_of_entry("Section 2A Monday"), "2A");
  // The second word is the section; without one the result is "0".
  EXPECT_EQ(section_of_entry("Section"), "0");
  EXPECT_TRUE(is_none_of_the_above("NONE OF THE ABOVE"));
  EXPECT_FALSE(is_none_of_the_above("None"));
}

}  // namespace signin_sections_test
