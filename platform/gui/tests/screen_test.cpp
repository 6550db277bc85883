/*
 * Covers where the screen's size and twips per pixel come from and the conversions based on them.
 * An override set in code comes before the environment variable, and a malformed variable gives
 * way to the real screen. Both settings belong to the whole process, so the fixture clears them
 * after each of its tests.
 */
#include "platform/gui/screen.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/gui/tests/gui_test_support.h"

using namespace platform::gui;

namespace screen_test {

// One text to parse; an expected nullopt means that it must be refused.
struct SpecCase {
  const char* spec;
  std::optional<ScreenMetrics> expected;
};

class ScreenSpecTest : public ::testing::TestWithParam<SpecCase> {};

TEST_P(ScreenSpecTest, Parses) {
  const SpecCase& c = GetParam();
  EXPECT_EQ(parseScreenSpec(c.spec), c.expected) << c.spec;
}

// The form is width x height @ twips per pixel, with x in either case, and the one twips number
// fills both directions. Missing parts, zeros, a minus sign and trailing characters are refused.
INSTANTIATE_TEST_SUITE_P(
    Specs, ScreenSpecTest,
    ::testing::Values(SpecCase{"800x600@15", ScreenMetrics{800, 600, 15, 15}},
                      SpecCase{"1024X768@12", ScreenMetrics{1024, 768, 12, 12}},
                      SpecCase{"640x480@15", ScreenMetrics{640, 480, 15, 15}},
                      SpecCase{"800x600", std::nullopt}, SpecCase{"800x600@", std::nullopt},
                      SpecCase{"800x600@15x", std::nullopt}, SpecCase{"x600@15", std::nullopt},
                      SpecCase{"0x600@15", std::nullopt}, SpecCase{"800x600@0", std::nullopt},
                      SpecCase{"-800x600@15", std::nullopt}, SpecCase{"", std::nullopt}));

class ScreenEnvTest : public ::testing::Test {
 protected:
  void TearDown() override {
    unsetenv("MARLOWICK_SCREEN");
    setScreenMetricsOverride(std::nullopt);
  }
};

TEST_F(ScreenEnvTest, EnvironmentSetsEveryScreenClass) {
  setenv("MARLOWICK_SCREEN", "800x600@12", 1);
  const ScreenMetrics m = screenMetrics();
  EXPECT_EQ(m.widthPixels, 800);
  EXPECT_EQ(m.heightPixels, 600);
  // At 12 twips a pixel, 800 pixels are 9600 twips, and the 1440 twips of an inch make 120 dots.
  EXPECT_EQ(m.widthTwips(), 9600);
  EXPECT_EQ(m.heightTwips(), 7200);
  EXPECT_DOUBLE_EQ(m.dpiY(), 120.0);
  EXPECT_DOUBLE_EQ(twipsToPixelsX(1200), 100.0);
  EXPECT_DOUBLE_EQ(pixelsToTwipsY(10), 120.0);

  // The variable is read again on the next call, so a change takes effect at once: 1024 * 15 is
  // 15360.
  setenv("MARLOWICK_SCREEN", "1024x768@15", 1);
  EXPECT_EQ(screenMetrics().widthTwips(), 15360);
}

TEST_F(ScreenEnvTest, MalformedEnvironmentFallsBackToTheRealScreen) {
  setenv("MARLOWICK_SCREEN", "big", 1);
  const ScreenMetrics m = screenMetrics();
  EXPECT_GT(m.widthPixels, 0);
  EXPECT_GT(m.twipsPerPixelX, 0);
}

TEST_F(ScreenEnvTest, OverrideWinsOverEnvironment) {
  setenv("MARLOWICK_SCREEN", "800x600@15", 1);
  setScreenMetricsOverride(ScreenMetrics{1280, 1024, 15, 15});
  EXPECT_EQ(screenMetrics().widthPixels, 1280);
  setScreenMetricsOverride(std::nullopt);
  EXPECT_EQ(screenMetrics().widthPixels, 800);
}

TEST(TwipsPerPixel, FromLogicalDpi) {
  EXPECT_EQ(twipsPerPixelForDpi(96), 15);
  EXPECT_EQ(twipsPerPixelForDpi(120), 12);
  EXPECT_EQ(twipsPerPixelForDpi(144), 10);
  // The result is 1440 / dpi, which zero would make impossible, so zero gets the 15 that belongs
  // to 96 dpi.
  EXPECT_EQ(twipsPerPixelForDpi(0), 15);
}

}  // namespace screen_test
