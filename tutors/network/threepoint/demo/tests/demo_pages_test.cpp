// The demonstration's page texts: headings, the figures page 10 names from
// the session's settings, and the prompt each page sets.
#include "tutors/network/threepoint/demo/demo_pages.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace threepoint::demo {
namespace {

// Matches the whole line exactly, so leading and trailing spaces in the expected text count.
bool HasLine(const std::vector<std::string>& lines, const std::string& text) {
  return std::find(lines.begin(), lines.end(), text) != lines.end();
}

TEST(DemoPages, StepPagesOpenWithTheirUnderlinedHeading) {
  struct Case {
    int page;
    int emptyBefore;
    const char* heading;
  };
  const Case cases[] = {{1, 3, "    Step 1:  Precedence Diagram"},
                        {2, 4, "    Step 2:  Expected Time & Variance of an Activity"},
                        {3, 3, "    Step 3:  Finding the Paths "},
                        {5, 4, "    Step 5:  Critical Path"},
                        {7, 4, "    Step 7:  Probability of Completion"}};
  for (const Case& c : cases) {
    const DemoPageText page = DemoPage(c.page, {});
    const auto lines = DemoPageLines(page);
    // Stops the test here when the page is too short, because the checks below index up to
    // emptyBefore.
    ASSERT_GT(lines.size(), static_cast<std::size_t>(c.emptyBefore)) << c.page;
    for (int i = 0; i < c.emptyBefore; ++i)
      EXPECT_EQ(lines[static_cast<std::size_t>(i)], "") << c.page;
    EXPECT_EQ(lines[static_cast<std::size_t>(c.emptyBefore)], c.heading);
    // The same index is used on the structured lines and the flattened text, so DemoPageLines must
    // keep one string per line up to the heading.
    const DemoLine& heading = page.lines[static_cast<std::size_t>(c.emptyBefore)];
    // Each run must be underlined, while the colour is checked on the second run only.
    for (const TextRun& r : heading.runs) EXPECT_TRUE(r.underline) << c.page;
    EXPECT_EQ(heading.runs[1].colour, kPageLightRed);
  }
}

TEST(DemoPages, PageTenNamesTheSessionsFigures) {
  struct Case {
    DemoSessionFigures figures;
    const char* questions;
    const char* strikes;
  };
  // The strikes named are one more than the second figure: 6 gives "7" and 2 gives "3".
  const Case cases[] = {{{3, 6}, "3", "7"}, {{1, 2}, "1", "3"}};
  for (const Case& c : cases) {
    const auto lines = DemoPageLines(DemoPage(10, c.figures));
    // This sentence says 3 questions in both cases, even when the session's first figure is 1;
    // only the certification sentence follows the figure.
    EXPECT_TRUE(HasLine(
        lines, "      Each session consists of 3 questions and each question has 7 steps.  The "));
    EXPECT_TRUE(HasLine(lines, std::string("      In Certification Mode, you will be given ") +
                                   c.questions + " question(s) with 7 steps in each question."));
    EXPECT_TRUE(HasLine(lines, std::string("      After ") + c.strikes +
                                   " strikes, you will have to start over in order to certify."));
    EXPECT_EQ(lines.back(), "Good Luck!");
  }
  EXPECT_EQ(DemoPage(10, {}).lines.back().points, 12);
  // The size at 1.6 is 18 and not 12 times 1.6, which would be 19.2, and the line must not be
  // marked as scaled.
  EXPECT_EQ(DemoPage(10, {}, 1.6f).lines.back().points, 18);
  EXPECT_FALSE(DemoPage(10, {}, 1.6f).lines.back().scaled);
}

TEST(DemoPages, WelcomePageAndTheCaptionsOfPageNine) {
  const auto welcome = DemoPageLines(DemoPage(0, {}));
  EXPECT_EQ(welcome[1], std::string(24, ' ') + "Welcome to THREEPOINT's");
  EXPECT_EQ(welcome[2], std::string(23, ' ') + "Demonstration Mode!");
  EXPECT_EQ(welcome.back(),
            "    Click on the vertical scroll bar to view the entire problem description.");
  const DemoPageText nine = DemoPage(9, {});
  const auto lines = DemoPageLines(nine);
  EXPECT_TRUE(HasLine(lines,
                      "    1.  Try Again allows you to change any part or all of your answer and "
                      "submit it again."));
  // "Try " then "Again" with its A underlined, both blue.
  const DemoLine& tryAgain = nine.lines[4];
  // Guards the run indexes below; two runs come before "Try ".
  ASSERT_GE(tryAgain.runs.size(), 5u);
  EXPECT_EQ(tryAgain.runs[2].text, "Try ");
  EXPECT_EQ(tryAgain.runs[3].text, "A");
  EXPECT_TRUE(tryAgain.runs[3].underline);
  EXPECT_EQ(tryAgain.runs[3].colour, kPageBlue);
  // Runs through the last page inclusive, so a page number without any text fails here.
  for (int page = 0; page <= kLastDemoPage; ++page)
    EXPECT_FALSE(DemoPageLines(DemoPage(page, {})).empty());
  EXPECT_EQ(DemoPrompt(5), "Find the Critical Path.");
  EXPECT_EQ(DemoPrompt(9), "");
}

}  // namespace
}  // namespace threepoint::demo
