// What the demonstration says: each step's worked example, the session's
// numbers in the last step, and the sizes that the font factor changes.
#include "tutors/reliable/engine/demo_pages.h"

#include <gtest/gtest.h>

#include "tutors/reliable/tests/system_kit.h"

namespace reliable {
namespace {

using test_kit::Says;

TEST(ReliableDemoPages, EachStepTellsItsPart) {
  struct Case {
    int step;
    const char* says;
  } cases[] = {
      {1, "Reliability & Redundancy's\nDemonstration Mode!"},
      {2, "Thus, 0.403 should be entered in the "},
      {3, "0.8 + [(1 - 0.8) x 0.9 x 0.9]"},
      {4, "Subsystem 3 =  0.972"},
      {5, "3.  Determine system reliability."},
      {6, "click on Help with the mouse or press "},
      {7, "F3 for Level C"},
      {8, "select Submit Answer."},
      {9, "Display Answer will display the correct"},
      {10, "GOOD LUCK!"},
  };
  for (const Case& c : cases) {
    const TutorPage p = DemoNarration(c.step, 1.0f, 5, 4);
    EXPECT_TRUE(Says(p, c.says)) << c.step << "\n" << p.plainText();
  }
  EXPECT_TRUE(DemoNarration(0, 1.0f, 5, 4).steps().empty());
  EXPECT_TRUE(DemoNarration(11, 1.0f, 5, 4).steps().empty());
}

TEST(ReliableDemoPages, TheLastStepCountsTheSession) {
  const TutorPage p = DemoNarration(10, 1.0f, 5, 4);
  EXPECT_TRUE(Says(p, "C consists of 5 questions.  The problems in "));
  EXPECT_TRUE(Says(p, "In Certification Mode, you will be given 5"));
  EXPECT_TRUE(Says(p, "After 5 strikes, you "));
  EXPECT_TRUE(Says(DemoNarration(10, 1.0f, 7, 2), "After 3 strikes, you "));
}

TEST(ReliableDemoPages, TheFontFactorSetsTheSizes) {
  EXPECT_DOUBLE_EQ(DemoBodyPoints(1.6f), 12);
  EXPECT_DOUBLE_EQ(DemoBodyPoints(1.0f), 8.25);
  EXPECT_NEAR(DemoBodyPoints(1.25f), 8.25 * 1.25, 1e-9);
  // "GOOD LUCK!": 16 x 1.6 points and at 1000 twips with 1.6, 12 points and 1200 otherwise.
  struct Case {
    float factor;
    double points, x;
  } cases[] = {{1.6f, 16 * 1.6f, 1000}, {1.0f, 12, 1200}, {1.28f, 12 * 1.28f, 1200}};
  for (const Case& c : cases) {
    const TutorPage p = DemoNarration(10, c.factor, 5, 4);
    double points = -1, x = -1;
    for (const PageStep& s : p.steps()) {
      if (s.kind == PageStep::Kind::Points && s.amount != 0) points = s.amount;
      if (s.kind == PageStep::Kind::AtX) x = s.amount;
    }
    EXPECT_NEAR(points, c.points, 1e-4) << c.factor;
    EXPECT_EQ(x, c.x) << c.factor;
  }
  // Step 9 moves down 100 plain twips under "Practice Mode", scaled ones elsewhere.
  int plain = 0;
  const TutorPage errors = DemoNarration(9, 1.6f, 5, 4);
  for (const PageStep& s : errors.steps()) plain += s.kind == PageStep::Kind::Down && s.unscaled;
  EXPECT_EQ(plain, 1);
}

}  // namespace
}  // namespace reliable
