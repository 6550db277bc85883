// The template's session tests on its test-only profile shaped like a chart
// of proportions, and the arithmetic of its Sum tool.
#include <gtest/gtest.h>

#include <memory>

#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/engine/tests/kit/proportion_profile.h"
#include "tutors/controlchart/lib/engine/tests/kit/session_suite.h"

namespace controlchart::kit {
namespace {

INSTANTIATE_TEST_SUITE_P(Proportion, TemplateSession,
                         ::testing::Values(ProfileCase{
                             "Proportion", [] { return std::make_unique<ProportionProfile>(); }}),
                         ProfileCaseName);

TEST(ToolValue, SumAndAverageOfTheSelectedCells) {
  ToolSettings sum;
  sum.kind = ToolKind::Sum;
  sum.resultPattern = "";
  ToolSettings average;  // written "0.000000", cut after four decimals, rounded to three
  average.keptDecimals = 4;
  struct Case {
    const ToolSettings& tool;
    std::vector<std::string> cells;
    Single value;
    const char* text;
  };
  const Case cases[] = {
      {sum, {"3", "4.5", "x"}, 7.5f, "7.5"},  // text that is no number counts 0
      {sum, {}, 0, "0"},
      {average, {"12.01", "12.02", "12.04"}, 12.023f, "12.023"},
      {average, {"Period", "3", ""}, 1.0f, "1.000"},
  };
  for (const Case& c : cases) {
    const Single v = ToolValue(c.tool, c.cells, 6);
    EXPECT_FLOAT_EQ(v, c.value) << c.text;
    EXPECT_EQ(ToolValueText(c.tool, v), c.text);
  }
}

// The result window's note: its numbered lines at the note's left, or indented
// under the text after "Note:  " with the wrapped line under "Note:  1.  ".
TEST(TemplateTool, NoteLinesStandAtTheLeftOrUnderTheNotesText) {
  ToolSettings left;
  ToolSettings indented;
  indented.noteIndented = true;
  const std::vector<NoteLine> atLeft = ToolNoteLines(left);
  const std::vector<NoteLine> under = ToolNoteLines(indented);
  ASSERT_EQ(atLeft.size(), 3u);
  ASSERT_EQ(under.size(), 3u);
  const char* texts[] = {"1.  Select Copy from the Edit menu (or press Ctrl + C on the",
                         "keyboard).", "2.  To paste the value press Ctrl + V."};
  const char* indents[] = {"Note:  ", "Note:  1.  ", "Note:  "};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(atLeft[i].text, texts[i]);
    EXPECT_EQ(atLeft[i].indentBy, "");
    EXPECT_EQ(under[i].text, texts[i]);
    EXPECT_EQ(under[i].indentBy, indents[i]);
  }
}

}  // namespace
}  // namespace controlchart::kit
