// The expression display on a picture box of a form.

#include "exprview/surface_device.h"

#include <gtest/gtest.h>

#include "exprview/expr_view.h"
#include "platform/forms/forms.h"
#include "platform/forms/tests/screen_at.h"

namespace exprview {
namespace {

// Shows a form with a white, borderless picture box, draws a nested square root on it through a
// device made from the box, then reads the box's pixels back.
class FormulaForm : public forms::Form {
 public:
  FormulaForm() : Form("frmFormula") {}
  forms::PictureBox Picture1{*this, "Picture1"};

 protected:
  void design() override {
    Move(0, 0, 6000, 4500);
    Picture1.Move(300, 300, 4500, 3000);
    Picture1.BorderStyle(0);
    Picture1.BackColor(forms::vbWhite);
    Picture1.AutoRedraw(true);
    // The test uses CurrentX and CurrentY directly as image coordinates, so the box must count in
    // pixels.
    Picture1.ScaleMode(3);
  }
};

TEST(SurfaceDevice, DrawsOnAPictureBoxAndKeepsItsPrintPosition) {
  forms::testing::ScreenAt screen(640, 480, 15);
  resetSettings();
  FormulaForm f;
  f.Show();
  forms::DoEvents();
  f.Picture1.CurrentX(12);
  f.Picture1.CurrentY(30);
  const auto dc = surfaceDevice(f.Picture1);
  ASSERT_NE(dc, nullptr);
  float width = 0, height = 0;
  ASSERT_TRUE(ExprView().DisplayText(*dc, "^[^[^S1.443^Q^]^]", float(f.Picture1.CurrentX()),
                                     float(f.Picture1.CurrentY()), 11, width, height, 3, 3));
  EXPECT_GT(width, 20);
  const QImage& image = f.Picture1.canvas()->image();
  int dark = 0;
  // The mask drops alpha and whatever is not pure white counts, antialiased greys included; a
  // width of 21 needs at least 11 such pixels.
  for (int x = 12; x < 12 + int(width); ++x) dark += (image.pixel(x, 30) & 0xFFFFFF) != 0xFFFFFF;
  EXPECT_GT(dark, int(width) / 2);  // the radical's bar over the number
  EXPECT_EQ(f.Picture1.CurrentX(), 12);
  EXPECT_EQ(f.Picture1.CurrentY(), 30);
  f.Unload();
}

}  // namespace
}  // namespace exprview
