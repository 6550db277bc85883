// Drawing surfaces of picture boxes and forms: persistence, scale modes,
// printing, and pictures stretched onto them.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <string>

#include "platform/forms/drawn.h"
#include "platform/forms/forms.h"
#include "platform/forms/tests/screen_at.h"
#include "platform/gui/canvas.h"
#include "platform/gui/screen.h"

namespace surface_test {

using namespace forms;
namespace gui = platform::gui;

using forms::testing::ScreenAt;

// The form the surface tests share: a borderless white box holding a label and a hidden line, and
// a toolbar aligned to the top edge.
class DrawingForm : public Form {
 public:
  DrawingForm() : Form("frmDrawing") {}
  PictureBox Picture1{*this, "Picture1"};
  PictureBox Toolbar{*this, "Toolbar"};
  Label InBox{*this, "InBox"};
  forms::Line Pointer{*this, "Pointer"};

 protected:
  void design() override {
    Move(0, 0, 6000, 4500);
    // At 15 twips a pixel the box is 200 by 150 pixels, the numbers the scale tests count on.
    Picture1.Move(300, 300, 3000, 2250);
    Picture1.BorderStyle(0);
    Picture1.BackColor(vbWhite);
    Picture1.AutoRedraw(true);
    Toolbar.Align(1);
    Toolbar.Height(690);
    InBox.setContainer(&Picture1);
    // The label covers pixels 1 to 40 across and 1 to 20 down in the box, so samples of the
    // grabbed widget are taken outside it.
    InBox.Move(15, 15, 600, 300);
    Pointer.setContainer(&Picture1);
    Pointer.BorderColor(vbBlue);
    Pointer.BorderWidth(2);
    Pointer.Visible(false);
  }
};

// Reads the box's stored drawing, not the screen, so controls lying over it don't show. The mask
// drops the alpha byte, leaving 0xRRGGBB to compare.
QRgb pixel(PictureBox& box, int x, int y) { return box.canvas()->image().pixel(x, y) & 0xFFFFFF; }

TEST(PictureBoxes, AutoRedrawKeepsTheDrawingAcrossHideAndShow) {
  // Made before the form so that its sizes are worked out at 15 twips a pixel.
  ScreenAt screen(640, 480, 15);
  DrawingForm f;
  f.Show();
  DoEvents();
  // From 150 to 1500 twips is from pixel 10 to pixel 100 on both sides, so every red sample below
  // lies inside the filled square.
  f.Picture1.Line(150, 150, 1500, 1500, vbRed, LineShape::BoxFill);
  EXPECT_EQ(pixel(f.Picture1, 20, 20), 0xFF0000u);
  f.Hide();
  DoEvents();
  f.Show();
  DoEvents();
  EXPECT_EQ(pixel(f.Picture1, 20, 20), 0xFF0000u);
  // grab paints the widget together with its children. Pixel (20, 20) would show the label here,
  // hence the other sample point.
  const QImage shown = f.Picture1.widget()->grab().toImage();
  EXPECT_EQ(shown.pixel(60, 60) & 0xFFFFFF, 0xFF0000u);  // beside the label
  // A line in the box stands over its drawing.
  f.Pointer.X1(900);
  f.Pointer.Y1(300);
  f.Pointer.X2(900);
  f.Pointer.Y2(1200);
  f.Pointer.Visible(true);
  DoEvents();
  const QImage pointed = f.Picture1.widget()->grab().toImage();
  // 900 twips is column 60, and the line runs from row 20 to row 80. Column 80 is clear of its two
  // pixels and must still show the red drawing.
  EXPECT_EQ(pointed.pixel(60, 40) & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(pointed.pixel(80, 40) & 0xFFFFFF, 0xFF0000u);
  f.Pointer.Visible(false);
  // The box itself is hidden this time, where the form was hidden before.
  f.Picture1.Visible(false);
  f.Picture1.Visible(true);
  DoEvents();
  EXPECT_EQ(pixel(f.Picture1, 20, 20), 0xFF0000u);
  f.Picture1.Cls();
  EXPECT_EQ(pixel(f.Picture1, 20, 20), 0xFFFFFFu);
  f.Unload();
}

TEST(PictureBoxes, PaintRaisedWhenShownWithoutAutoRedraw) {
  DrawingForm f;
  int paints = 0;
  f.Picture1.AutoRedraw(false);
  // Set before Show, or the first paint would go uncounted. How many paints follow is up to the
  // window system, so at least one is asked for.
  f.Picture1.onPaint = [&] { ++paints; };
  f.Show();
  DoEvents();
  EXPECT_GE(paints, 1);
  f.Unload();
}

TEST(PictureBoxes, ScaleModesAndPrintPosition) {
  ScreenAt screen(640, 480, 15);
  DrawingForm f;
  PictureBox& p = f.Picture1;
  EXPECT_DOUBLE_EQ(p.ScaleWidth(), 3000);
  p.ScaleMode(vbPixels);
  EXPECT_DOUBLE_EQ(p.ScaleWidth(), 200);
  // An inch is 1440 twips, and 1440 / 15 = 96 pixels.
  EXPECT_DOUBLE_EQ(p.ScaleX(1, vbInches, vbPixels), 96);
  p.CurrentX(10);
  p.CurrentY(20);
  // PrintPart leaves the position right after its text on the same line. The empty Print that
  // follows ends the line: x returns to 0 and y goes down by one text height.
  p.PrintPart("ab");
  EXPECT_DOUBLE_EQ(p.CurrentY(), 20);
  EXPECT_NEAR(p.CurrentX(), 10 + p.TextWidth("ab"), 1e-9);
  p.Print("");
  EXPECT_DOUBLE_EQ(p.CurrentX(), 0);
  EXPECT_NEAR(p.CurrentY(), 20 + p.TextHeight("X"), 1e-9);
  // The corners are given as (0, 100) and (10, 0), so y grows upwards. Ten units span 200 pixels,
  // putting x 5 at 100; y 100 is the top edge and y 0 the bottom one, at 150.
  p.Scale(0, 100, 10, 0);
  EXPECT_DOUBLE_EQ(p.ScaleMode(), vbUser);
  EXPECT_DOUBLE_EQ(p.toPixelsX(5), 100);
  EXPECT_DOUBLE_EQ(p.toPixelsY(100), 0);
  EXPECT_DOUBLE_EQ(p.toPixelsY(0), 150);
  // Controls inside the box follow its scale too.
  p.ScaleMode(vbTwips);
  EXPECT_DOUBLE_EQ(f.InBox.Left(), 15);
  p.ScaleMode(vbPixels);
  // The label has not moved: 15 twips and 1 pixel are the same place read in two scales.
  EXPECT_DOUBLE_EQ(f.InBox.Left(), 1);
  EXPECT_EQ(f.InBox.widget()->parentWidget(), f.Picture1.clientWidget());
  f.Unload();
}

TEST(PictureBoxes, AlignedBoxStretchesAcrossTheForm) {
  ScreenAt screen(640, 480, 15);
  DrawingForm f;
  f.Show();
  DoEvents();
  EXPECT_EQ(f.Toolbar.widget()->width(), f.clientWidget()->width());
  EXPECT_EQ(f.Toolbar.widget()->y(), 0);
  // Widening the form from 6000 to 7500 twips must carry the toolbar along without a new call to
  // Align.
  f.Width(7500);
  DoEvents();
  EXPECT_EQ(f.Toolbar.widget()->width(), f.clientWidget()->width());
  f.Unload();
}

TEST(PictureBoxes, StretchedBitmapKeepsItsProportionsByTheHorizontalFactor) {
  // A 100 x 60 bitmap drawn with the horizontal factor 1.25 on both sides.
  DrawingForm f;
  f.Show();
  QImage bitmap(100, 60, QImage::Format_RGB32);
  bitmap.fill(Qt::blue);
  const double x = 1.25;
  const int w = static_cast<int>(std::lround(bitmap.width() * x));
  const int h = static_cast<int>(std::lround(bitmap.height() * x));
  // 100 * 1.25 = 125 and 60 * 1.25 = 75, so the picture fills columns 0 to 124 and rows 0 to 74.
  // The samples are its last pixel and the white neighbours to the right and below.
  f.Picture1.stretchPixels(bitmap, 0, 0, w, h);
  const QImage& img = f.Picture1.canvas()->image();
  EXPECT_EQ(img.pixel(124, 74) & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(img.pixel(125, 74) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(img.pixel(124, 75) & 0xFFFFFF, 0xFFFFFFu);
  f.Unload();
}

TEST(FormSurface, PrintsAndDrawsOnTheFormItself) {
  DrawingForm f;
  f.BackColor(vbWhite);
  f.ScaleMode(vbPixels);
  f.Show();
  DoEvents();
  // Style 0 fills solid, so the circle's centre takes the fill colour and not the black of its
  // outline.
  f.FillStyle(0);
  f.FillColor(QBColor(9));
  f.Circle(250, 250, 10, vbBlack);
  EXPECT_EQ(f.Point(250, 250), QBColor(9));
  f.BackColor(vbWhite);  // a new back colour erases the drawing
  EXPECT_EQ(f.Point(250, 250), vbWhite);
  f.Unload();
}

// A picture file is read by what it holds, whatever its name says; a file
// that is no picture and a missing file are the errors of the old system.
TEST(PictureFiles, ReadByTheirContents) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QImage image(6, 4, QImage::Format_RGB32);
  image.fill(QColor(0, 0, 255));
  struct Case {
    const char* file;  // the name it is saved under
    const char* format;
  };
  // Names and formats are crossed on purpose: a loader going by the extension would fail on
  // "png-named.bmp" or "noextension".
  for (const Case& c :
       {Case{"a.bmp", "BMP"}, Case{"b.png", "PNG"}, Case{"png-named.bmp", "PNG"},
        Case{"bmp-named.png", "BMP"}, Case{"c.ico", "ICO"}, Case{"ico-named.bmp", "ICO"},
        Case{"d.jpg", "JPEG"}, Case{"noextension", "PNG"}}) {
    SCOPED_TRACE(c.file);
    const QString path = dir.filePath(QString::fromLatin1(c.file));
    if (!image.save(path, c.format)) continue;  // a format this Qt cannot write
    const Picture picture = LoadPicture(path.toStdString());
    EXPECT_EQ(picture.widthPixels(), 6);
    EXPECT_EQ(picture.heightPixels(), 4);
    // JPEG loses a little colour, so nearly full blue is enough.
    EXPECT_GT(QColor(picture.image().pixel(2, 2)).blue(), 240);
  }
  QFile junk(dir.filePath(QStringLiteral("junk.bmp")));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  // The text begins with "BM" as a real bitmap does, so the first two bytes alone must not pass
  // for a picture.
  junk.write("BM this is no bitmap at all");
  junk.close();
  // Gives 0 when the picture loads, so a missing error shows up as a wrong number. Exceptions of
  // other types pass through and fail the test.
  const auto errorOf = [](const std::string& path) {
    try {
      LoadPicture(path);
    } catch (const RuntimeError& e) {
      return e.number();
    }
    return 0;
  };
  EXPECT_EQ(errorOf(dir.filePath(QStringLiteral("junk.bmp")).toStdString()), 481);
  EXPECT_EQ(errorOf(dir.filePath(QStringLiteral("none.bmp")).toStdString()), 53);
}

}  // namespace surface_test
