/*
 * Checks that pictures load by name from the picture library and that their scaling follows the
 * screen. The loading tests read the library's name from the global shell state, so the fixture
 * resets it before and after each test. The factor tests hand bitmapFactors a local state and
 * made-up metrics, so the real screen plays no part, and drawnBitmapSize turns a factor into whole
 * pixels.
 */
#include <gtest/gtest.h>

#include "shell/frame/resources.h"
#include "shell/frame/state.h"

namespace {

class VaultTest : public ::testing::Test {
 protected:
  void SetUp() override { shell::resetState(); }
  void TearDown() override { shell::resetState(); }
};

TEST_F(VaultTest, BitmapsByNameWithoutRegardToCase) {
  for (const char* name :
       {"Rovozav.bmp", "zephtutm.bmp", "face01.ico", "Face01.ico", "FACE02.ICO"}) {
    const shell::VaultBitmap bitmap = shell::loadVaultBitmap(name);
    EXPECT_TRUE(bitmap.libraryLoaded) << name;
    ASSERT_TRUE(bitmap.bitmap.has_value()) << name;
    EXPECT_FALSE(bitmap.bitmap->isNull()) << name;
  }
  EXPECT_EQ(shell::loadVaultBitmap("face01.ico").bitmap->size(), QSize(32, 32));
}

TEST_F(VaultTest, MissingNameAndMissingLibrary) {
  // An absent name and an absent library are told apart: here the library opens but holds no such
  // picture.
  const shell::VaultBitmap missing = shell::loadVaultBitmap("nosuch.bmp");
  EXPECT_TRUE(missing.libraryLoaded);
  EXPECT_FALSE(missing.bitmap.has_value());
  // The reset in TearDown undoes this; otherwise later tests would look for their pictures in this
  // library.
  shell::state().variant.pictureLibrary = "NOVAULT32.DLL";
  EXPECT_FALSE(shell::loadVaultBitmap("Rovozav.bmp").libraryLoaded);
}

TEST_F(VaultTest, PixelFactorsOnSnappedScreens) {
  struct Case {
    float font;
    float xy;
    double px, py;
  };
  // In the known rows py is px * 4 / 3, given to six decimals: 1.25 gives 1.666667. A font factor
  // of 1.5 is unknown, so x and y keep their 1.7 while px and py become 0.
  const Case cases[] = {{1.0f, 1, 1, 1.333333},         {1.05f, 1, 1.25, 1.666667},
                        {1.25f, 1.25f, 1.25, 1.666667}, {1.28f, 1.28f, 1.6, 2.133333},
                        {1.6f, 1.6f, 1.6, 2.133333},    {1.5f, 1.7f, 0, 0}};
  shell::ShellState s;
  s.FactorSnapped = -1;
  for (const Case& c : cases) {
    s.FontFactor = c.font;
    s.XFactor = s.YFactor = 1.7f;  // what an unknown factor leaves unchanged
    const shell::BitmapFactors f = shell::bitmapFactors(s, {1280, 1024, 15, 15});
    EXPECT_EQ(f.x, c.xy) << c.font;
    EXPECT_EQ(f.y, c.xy) << c.font;
    EXPECT_DOUBLE_EQ(f.px, c.px) << c.font;
    EXPECT_DOUBLE_EQ(f.py, c.py) << c.font;
  }
}

TEST_F(VaultTest, PixelFactorsOnStandardScreens) {
  shell::ShellState s;
  // With 12 twips per pixel px is 15 / 12 = 1.25; with 15 it is 1.
  shell::BitmapFactors f = shell::bitmapFactors(s, {800, 600, 12, 12});
  EXPECT_EQ(f.x, 1.0f);
  EXPECT_EQ(f.font, 1.05f);
  EXPECT_FLOAT_EQ(static_cast<float>(f.px), 1.25f);
  f = shell::bitmapFactors(s, {640, 480, 15, 15});
  EXPECT_EQ(f.font, 1.0f);
  EXPECT_DOUBLE_EQ(f.px, 1.0);
  EXPECT_EQ(shell::drawnBitmapSize(32, 32, f.px).width, 32);
}

TEST(DrawnSize, KeepsProportionsWithTheHorizontalFactor) {
  const shell::DrawnSize size = shell::drawnBitmapSize(100, 60, 1.25);
  EXPECT_EQ(size.width, 125);
  // The one factor scales the height too: 60 * 1.25 = 75.
  EXPECT_EQ(size.height, 75);
  EXPECT_EQ(shell::drawnBitmapSize(32, 32, 1.25).width, 40);
  EXPECT_EQ(shell::drawnBitmapSize(1, 1, 2.5).width, 2);  // halves to even
}

}  // namespace
