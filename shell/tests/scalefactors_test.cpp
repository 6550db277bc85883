#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/gui/screen.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"

namespace {

using shell::ShellState;

struct ScreenCase {
  const char* screen;  // MARLOWICK_SCREEN
  bool scaled;
  float x, y, font, xPixel;
  double snapped;
};

// The five standard screen classes and the screens that snap to one of them.
const ScreenCase kScreens[] = {
    {"640x480@15", false, 1, 1, 1, 1, 0},
    {"800x600@15", true, 1.25f, 1.25f, 1.25f, 1.25f, 0},
    {"1024x768@15", true, 1.6f, 1.6f, 1.6f, 1.6f, 0},
    // Both factors 1: nothing moves, but the font factor is 1.05 and the pixel factor resets.
    {"800x600@12", false, 1, 1, 1.05f, 1, 0},
    {"1024x768@12", true, 1.28f, 1.28f, 1.28f, 1.6f, 0},
    // Snapped: 2 x 2.133 at small fonts gives 1.6; 1.5 gives 1.25; 1.44 at large fonts gives 1.28.
    {"1280x1024@15", true, 1.6f, 1.6f, 1.6f, 1.6f, -1},
    {"960x720@15", true, 1.25f, 1.25f, 1.25f, 1.25f, -1},
    {"1152x864@12", true, 1.28f, 1.28f, 1.28f, 1.6f, -1},
    // A large-fonts screen just above 1: snapped down to the 800 x 600 class of 1.05.
    {"880x660@12", true, 1, 1, 1.05f, 1.25f, -1},
    // Smaller than the design: small fonts snap to 1.
    {"600x400@15", true, 1, 1, 1, 1, -1},
};

class ScaleFactorsTest : public ::testing::TestWithParam<ScreenCase> {
 protected:
  void SetUp() override { shell::resetState(); }
  void TearDown() override {
    ::unsetenv("MARLOWICK_SCREEN");
    shell::resetState();
  }
};

TEST_P(ScaleFactorsTest, ThroughTheScreenSetting) {
  const ScreenCase& c = GetParam();
  ::setenv("MARLOWICK_SCREEN", c.screen, 1);
  ShellState& s = shell::state();
  EXPECT_EQ(shell::ComputeScaleFactors(s, platform::gui::screenMetrics()), c.scaled);
  EXPECT_EQ(s.XFactor, c.x);
  EXPECT_EQ(s.YFactor, c.y);
  EXPECT_EQ(s.FontFactor, c.font);
  EXPECT_EQ(s.XPixelFactor, c.xPixel);
  EXPECT_EQ(s.FactorSnapped, c.snapped);
  EXPECT_TRUE(shell::isStandardFontFactor(s.FontFactor));
}

INSTANTIATE_TEST_SUITE_P(Screens, ScaleFactorsTest, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<ScreenCase>& row) {
                           std::string name = row.param.screen;
                           for (char& ch : name)
                             if (ch == '@') ch = '_';
                           return name;
                         });

TEST(ScaleFactors, BeforeSnappingTheFontFactorIsTheLargerFactor) {
  ShellState s;
  s.XFactor = 2.0f;
  s.YFactor = 2.1333333f;
  s.FontFactor = s.YFactor;
  shell::SnapScaleFactors(s, 15);
  EXPECT_EQ(s.FontFactor, 1.6f);
  EXPECT_EQ(s.FactorSnapped, -1);
}

TEST(ScaleFactors, StandardFactorsLeaveTheSnapMarkAtZero) {
  ShellState s;
  s.FactorSnapped = -1;  // set by an earlier non-standard screen
  s.FontFactor = 1.25f;
  s.XFactor = s.YFactor = 1.25f;
  shell::SnapScaleFactors(s, 15);
  EXPECT_EQ(s.FactorSnapped, 0);
  EXPECT_EQ(s.XFactor, 1.25f);
}

TEST(ScaleFactors, VerticalPixelFactorDividesTheWidth) {
  ShellState s;
  shell::ComputeScaleFactors(s, {800, 600, 15, 15});
  EXPECT_EQ(s.YPixelFactor, static_cast<float>(12000.0 / (480.0 * 15)));
}

TEST(ScaleFactors, RoundsHalvesToEven) {
  EXPECT_EQ(shell::roundHalfEven(2.5), 2);
  EXPECT_EQ(shell::roundHalfEven(3.5), 4);
  EXPECT_EQ(shell::roundHalfEven(74.6), 75);
}

}  // namespace

// The curve library sizes a curve to the screen's pixels: on a screen whose
// factors were snapped, the curve takes the size of the class it was
// snapped to, as the windows it is drawn in do.
TEST(CurveSize, ASnappedScreenDrawsTheCurveOfItsClass) {
  struct Case {
    const char* screen;
    const char* asOn;  // the standard screen whose curve it draws
  };
  const Case cases[] = {
      {"1024x768@15", "1024x768@15"},  {"1366x768@15", "1024x768@15"},
      {"1920x1080@15", "1024x768@15"}, {"2560x1440@12", "1024x768@12"},
      {"960x720@15", "800x600@15"},    {"800x600@12", "800x600@12"},
  };
  // The curve's axis width and height in pixels as the library draws them.
  auto drawn = [](const char* spec) {
    const platform::gui::ScreenMetrics screen = *platform::gui::parseScreenSpec(spec);
    shell::resetState();
    ShellState& s = shell::state();
    shell::ComputeScaleFactors(s, screen);
    const shell::CurveSize size = shell::CurveSizeOnScreen(0.4f, 0.3f, s, screen);
    return std::pair{std::round(480.0 * size.width * screen.widthPixels / 640.0),
                     std::round(170.0 * size.height * screen.heightPixels / 480.0)};
  };
  for (const Case& c : cases) EXPECT_EQ(drawn(c.screen), drawn(c.asOn)) << c.screen;
  shell::resetState();
}
