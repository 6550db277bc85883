/*
 * These tests draw on small surfaces and read single pixels, the print position or whole images
 * back, so an expectation is an exact colour or coordinate; the golden image test alone allows
 * some difference. Drawing calls share state held by the canvas (pen, fill, font, print position),
 * which makes the order of calls within a test matter. The later tests compare a surface that has
 * not made its image yet with one that has, and take care to ask whether the image exists before
 * calling image(), which makes it. The last two go through the widget and grab what it shows.
 */
#include "platform/gui/canvas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <functional>
#include <numbers>

#include "platform/gui/canvas_widget.h"
#include "platform/gui/palette.h"
#include "platform/gui/tests/gui_test_support.h"

using namespace platform::gui;

namespace canvas_test {

// Every primitive once, in palette colours, on a 160 x 120 white surface.
QImage drawPrimitives() {
  Canvas c(160, 120, Qt::white);
  c.setDpi(96);
  // Lines in the five styles.
  const DrawStyle styles[] = {DrawStyle::Solid, DrawStyle::Dash, DrawStyle::Dot, DrawStyle::DashDot,
                              DrawStyle::DashDotDot};
  // The lines lie at y = 4, 8, 12, 16 and 20, in colours 1 to 5, so each style can be told apart
  // in the golden image.
  for (int i = 0; i < 5; ++i) {
    c.setDrawStyle(styles[i]);
    c.line(4, 4 + 4 * i, 76, 4 + 4 * i, qbColor(1 + i));
  }
  c.setDrawStyle(DrawStyle::Solid);
  // A wide line and a path continued from the print position.
  c.setDrawWidth(3);
  c.line(84, 4, 150, 24, qbColor(12));
  c.setDrawWidth(1);
  c.moveTo(84, 30);
  // lineTo starts where the last call left the print position: the first runs from (84, 30) to
  // (100, 40), the second from there to (116, 30), which makes a V.
  c.lineTo(100, 40, qbColor(2));
  c.lineTo(116, 30, qbColor(2));
  // Outline box, hatched box, solid-filled box, filled box (BF).
  c.box(4, 28, 34, 48, qbColor(0));
  // Fill style and colour stay set until changed, so each is set again before the shape that needs
  // it; the outline box above relies on coming before any fill is chosen.
  c.setFillStyle(FillStyle::Cross);
  c.setFillColor(qbColor(9));
  c.box(40, 28, 70, 48, qbColor(0));
  c.setFillStyle(FillStyle::Solid);
  c.setFillColor(qbColor(14));
  c.box(4, 54, 34, 74, qbColor(4));
  c.filledBox(40, 54, 70, 74, qbColor(3));
  // Circles: filled, outline, ellipse, arc, pie.
  c.setFillColor(qbColor(13));
  c.circle(100, 64, 12, qbColor(0));
  c.setFillStyle(FillStyle::Transparent);
  c.circle(130, 64, 12, qbColor(5));
  c.circle(130, 64, 16, qbColor(6), 0.5);
  c.arc(20, 100, 14, 0, std::numbers::pi, qbColor(8));
  c.setFillStyle(FillStyle::Solid);
  c.setFillColor(qbColor(10));
  // The negative angles set this pie apart from the plain arc above, and the fill set just before
  // is for its inside.
  c.arc(60, 100, 14, -std::numbers::pi / 4, -3 * std::numbers::pi / 2, qbColor(0));
  // Points.
  for (int i = 0; i < 10; ++i) c.pset(90 + 2 * i, 100, qbColor(12));
  // A bitmap: copied and stretch-copied.
  QImage tile(4, 4, QImage::Format_RGB32);
  tile.fill(qbColor(11));
  // Two opposite corners get colours of their own, so a copy that is flipped or shifted changes
  // the picture. The stretched copy turns each tile pixel into a block of 6 by 6 (24 / 4).
  tile.setPixelColor(0, 0, qbColor(4));
  tile.setPixelColor(3, 3, qbColor(1));
  c.drawImage(120, 90, tile);
  c.stretchImage(QRect(130, 90, 24, 24), tile, tile.rect());
  return c.image();
}

// Gives the share of pixels that differ, from 0 to 1. Images of unequal size count as wholly
// different, which also keeps the loop from reading outside the smaller one. The images must not
// be empty, since the count is divided by their area.
double differingFraction(const QImage& a, const QImage& b, int tolerance) {
  if (a.size() != b.size()) return 1.0;
  long differing = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
      // A pixel counts once however many of its channels are off, and a channel must be off by
      // more than the tolerance: with 8, a difference of 8 passes and 9 counts.
      if (std::abs(p.red() - q.red()) > tolerance || std::abs(p.green() - q.green()) > tolerance ||
          std::abs(p.blue() - q.blue()) > tolerance)
        ++differing;
    }
  return double(differing) / (a.width() * a.height());
}

TEST(CanvasGolden, PrimitivesMatchTheGoldenImage) {
  const QImage actual = drawPrimitives();
  const QString golden = QStringLiteral(GOLDEN_DIR "/canvas_primitives.png");
  // With the variable set, the drawing becomes the new golden image and the test is skipped, since
  // comparing the drawing with itself would prove nothing.
  if (!qgetenv("MARLOWICK_UPDATE_GOLDEN").isEmpty()) {
    ASSERT_TRUE(actual.save(golden));
    GTEST_SKIP() << "golden image written to " << golden.toStdString();
  }
  const QImage expected(golden);
  ASSERT_FALSE(expected.isNull()) << "missing " << golden.toStdString();
  // Both images are brought to one format so that only colour is compared. Of the 160 x 120 =
  // 19200 pixels, 0.002 is 38.4, so 38 differing pixels pass and 39 fail.
  const double fraction = differingFraction(actual.convertToFormat(QImage::Format_RGB32),
                                            expected.convertToFormat(QImage::Format_RGB32), 8);
  if (fraction > 0.002)
    actual.save(QDir::current().filePath(QStringLiteral("canvas_primitives.actual.png")));
  EXPECT_LE(fraction, 0.002) << "see canvas_primitives.actual.png in the test folder";
}

TEST(Canvas, BoxesIncludeBothCorners) {
  Canvas c(20, 20, Qt::white);
  // With both corners included the box is 4 pixels wide (2 to 5) and 5 high (3 to 7); the points
  // just past it, at x = 6 and y = 8, must stay white.
  c.filledBox(2, 3, 5, 7, Qt::red);
  EXPECT_EQ(c.point(2, 3), QColor(Qt::red));
  EXPECT_EQ(c.point(5, 7), QColor(Qt::red));
  EXPECT_EQ(c.point(6, 7), QColor(Qt::white));
  EXPECT_EQ(c.point(5, 8), QColor(Qt::white));
  c.box(10, 10, 15, 15, Qt::blue);
  EXPECT_EQ(c.point(10, 10), QColor(Qt::blue));
  EXPECT_EQ(c.point(15, 15), QColor(Qt::blue));
  EXPECT_EQ(c.point(12, 12), QColor(Qt::white));  // transparent fill by default
  // A box leaves the print position at its second corner.
  EXPECT_DOUBLE_EQ(c.currentX(), 15);
  EXPECT_DOUBLE_EQ(c.currentY(), 15);
  // Columns run from 0 to 19, so x = 20 is off the surface and reads as an invalid colour, not as
  // white.
  EXPECT_FALSE(c.point(20, 0).isValid());
}

TEST(Canvas, DrawingMovesThePrintPosition) {
  Canvas c(100, 100);
  c.line(1, 2, 30, 40);
  EXPECT_EQ(std::pair(c.currentX(), c.currentY()), std::pair(30.0, 40.0));
  // A circle leaves the position at its centre, not on its edge.
  c.circle(50, 60, 5);
  EXPECT_EQ(std::pair(c.currentX(), c.currentY()), std::pair(50.0, 60.0));
  c.pset(7, 8);
  EXPECT_EQ(std::pair(c.currentX(), c.currentY()), std::pair(7.0, 8.0));
  c.cls();
  EXPECT_EQ(std::pair(c.currentX(), c.currentY()), std::pair(0.0, 0.0));
}

TEST(Canvas, PrintWithAndWithoutLineEnd) {
  Canvas c(300, 200);
  c.setDpi(96);
  // 9.75 points at 96 dots an inch is 13 pixels, hence a line height above 10.
  c.setFont({"MS Sans Serif", 9.75});
  const double h = c.lineHeight();
  EXPECT_GT(h, 10);
  c.moveTo(10, 5);
  c.print("Center", false);
  const double afterWord = c.currentX();
  EXPECT_DOUBLE_EQ(afterWord, 10 + c.textWidth("Center"));
  EXPECT_DOUBLE_EQ(c.currentY(), 5);
  c.print(" Line");
  // Ending the line returns to x = 0, not to the 10 where the text began.
  EXPECT_DOUBLE_EQ(c.currentX(), 0);
  EXPECT_DOUBLE_EQ(c.currentY(), 5 + h);
  // A carriage return with its line feed is one line break: y goes from 5 + h to 5 + 2h, and "b"
  // starts at x = 0. Counted as two breaks, it would reach 5 + 3h.
  c.print("a\r\nb", false);
  EXPECT_DOUBLE_EQ(c.currentY(), 5 + 2 * h);
  EXPECT_DOUBLE_EQ(c.currentX(), c.textWidth("b"));
  c.endLine();
  EXPECT_DOUBLE_EQ(c.currentY(), 5 + 3 * h);
  // Something was drawn in the fore colour.
  bool inked = false;
  // Only the area of the first word is searched, and one fully black pixel is enough; where the
  // glyphs put their ink depends on the font.
  for (int y = 5; y < 5 + int(h) && !inked; ++y)
    for (int x = 10; x < int(afterWord) && !inked; ++x) inked = c.point(x, y) == QColor(Qt::black);
  EXPECT_TRUE(inked);
}

TEST(Canvas, TabColumnsAndZones) {
  Canvas c(600, 200);
  c.setFont({"Courier New", 10});
  const double col = c.averageCharWidth();
  ASSERT_GT(col, 0);
  c.tab(4);
  // Columns count from 1, so column 4 starts after three character widths.
  EXPECT_DOUBLE_EQ(c.currentX(), 3 * col);
  EXPECT_DOUBLE_EQ(c.currentY(), 0);
  c.print("xxxxxxxx", false);  // now past column 4
  // The eight letters end past column 4, so the tab moves to that column on the next line instead
  // of going back over the text.
  c.tab(4);
  EXPECT_DOUBLE_EQ(c.currentX(), 3 * col);
  EXPECT_DOUBLE_EQ(c.currentY(), c.lineHeight());
  c.nextZone();
  // Zones are 14 columns wide: from column offset 3 the next one starts at 14, and the one after
  // at 28.
  EXPECT_DOUBLE_EQ(c.currentX(), 14 * col);
  c.nextZone();
  EXPECT_DOUBLE_EQ(c.currentX(), 28 * col);
}

TEST(Canvas, TextMetrics) {
  Canvas c(100, 100);
  c.setFont({"Arial", 12});
  EXPECT_DOUBLE_EQ(c.textHeight("one\ntwo"), 2 * c.lineHeight());
  // Empty text still takes up one line, and in the next check a shorter second line adds nothing
  // to the width.
  EXPECT_DOUBLE_EQ(c.textHeight(""), c.lineHeight());
  EXPECT_DOUBLE_EQ(c.textWidth("wide\nw"), c.textWidth("wide"));
  EXPECT_GT(c.textWidth("WWW"), c.textWidth("iii"));
  c.setFontSize(24);
  EXPECT_GT(c.lineHeight(), 2 * 12);
  // The Symbol face measures its own glyphs: "a" is alpha.
  c.setFont({"Symbol", 12});
  EXPECT_DOUBLE_EQ(c.textWidth("a"), c.textWidthUnicode(QString(QChar(0x03B1))));
}

TEST(Canvas, OpaqueTextPaintsTheBackColour) {
  Canvas c(100, 40, Qt::white);
  c.setFontTransparent(false);
  c.setBackColor(Qt::yellow);  // erases to yellow
  EXPECT_EQ(c.point(50, 30), QColor(Qt::yellow));
  // The blue box has to come after setBackColor, which erases the surface. A space has no ink, so
  // yellow at (1, 1) can come only from the background painted behind the text.
  c.filledBox(0, 0, 99, 39, Qt::blue);
  c.moveTo(0, 0);
  c.print(" ", false);
  EXPECT_EQ(c.point(1, 1), QColor(Qt::yellow));
}

TEST(Canvas, ClsRestoresBackColourAndPicture) {
  Canvas c(10, 10, Qt::white);
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(Qt::green);
  c.setPicture(picture);
  // Red covers the whole surface first, so both the picture's 4 x 4 corner and the white around it
  // must come from cls.
  c.filledBox(0, 0, 9, 9, Qt::red);
  c.cls();
  EXPECT_EQ(c.point(1, 1), QColor(Qt::green));
  EXPECT_EQ(c.point(8, 8), QColor(Qt::white));
}

TEST(Canvas, StretchCopyScalesAndMirrors) {
  Canvas c(40, 40, Qt::white);
  QImage src(2, 1, QImage::Format_RGB32);
  src.setPixelColor(0, 0, Qt::red);
  src.setPixelColor(1, 0, Qt::blue);
  // Two source pixels over 20 columns give each 10: red from 0 to 9, blue from 10 to 19.
  c.stretchImage(QRect(0, 0, 20, 10), src, src.rect());
  EXPECT_EQ(c.point(0, 0), QColor(Qt::red));
  EXPECT_EQ(c.point(19, 9), QColor(Qt::blue));
  EXPECT_EQ(c.point(20, 0), QColor(Qt::white));
  // A negative width mirrors.
  c.stretchImage(QRect(20, 20, -20, 10), src, src.rect());
  // The rectangle starts at x = 20 and runs left, so it covers columns 0 to 19 with the source's
  // right pixel, blue, now on the left.
  EXPECT_EQ(c.point(0, 20), QColor(Qt::blue));
  EXPECT_EQ(c.point(19, 29), QColor(Qt::red));
  // Raster operations: invert the destination.
  c.stretchImage(QRect(0, 0, 1, 1), src, src.rect(), RasterOp::DestinationInvert);
  // The pixel was red (255, 0, 0) from the first stretch, and inverting it gives (0, 255, 255).
  EXPECT_EQ(c.point(0, 0), QColor(0, 255, 255));
}

TEST(Canvas, XorPenDrawsAndUndraws) {
  Canvas c(20, 20, Qt::white);
  c.setDrawMode(DrawMode::XorPen);
  c.line(0, 5, 19, 5, Qt::white);
  // White combined with white by exclusive or gives black; the same line drawn again brings white
  // back.
  EXPECT_EQ(c.point(10, 5), QColor(Qt::black));
  c.line(0, 5, 19, 5, Qt::white);
  EXPECT_EQ(c.point(10, 5), QColor(Qt::white));
}

TEST(Canvas, ResizeKeepsTheDrawing) {
  Canvas c(10, 10, Qt::white);
  c.pset(3, 3, Qt::red);
  c.resize(30, 20);
  EXPECT_EQ(c.width(), 30);
  EXPECT_EQ(c.point(3, 3), QColor(Qt::red));
  EXPECT_EQ(c.point(25, 15), QColor(Qt::white));
}

// A surface that holds no image yet must look, to every reader and on the
// screen, exactly like one whose image was made at once.
TEST(Canvas, BlankSurfaceLooksLikeAMadeOne) {
  const auto solid = [](int w, int h, QColor color) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    return image;
  };
  struct Case {
    const char* name;
    // An image is needed only where an old picture shows beside a new one, or
    // where a copied bitmap would cover less than an earlier one or a size cuts it off.
    bool holdsImage;
    // Run once on each of the two surfaces, so the steps must depend on nothing but the canvas
    // they are given.
    std::function<void(Canvas&)> steps;
  };
  // A bitmap of four colours, stretched as a picture box's bitmap is.
  QImage quarters(4, 4, QImage::Format_RGB32);
  quarters.fill(Qt::red);
  // The upper right quarter becomes blue and the lower left green, while the other two stay red,
  // so swapping x and y would show.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      if ((x < 2) != (y < 2)) quarters.setPixelColor(x, y, (x < 2) ? Qt::green : Qt::blue);
  const Case cases[] = {
      {"grown and shrunk", false,
       [](Canvas& c) {
         c.resize(30, 12);
         c.resize(8, 20);
       }},
      {"back colour then picture", false,
       [&](Canvas& c) {
         c.setBackColor(Qt::blue);
         c.setPicture(solid(5, 4, Qt::green));
         c.resize(25, 25);
       }},
      {"a smaller picture over a larger one", true,
       [&](Canvas& c) {
         c.setPicture(solid(12, 12, Qt::green));
         // The green picture still shows outside the red 4 x 4, so the last picture alone no
         // longer describes the surface.
         c.setPicture(solid(4, 4, Qt::red));
       }},
      {"a larger picture over a smaller one", false,
       [&](Canvas& c) {
         c.setPicture(solid(4, 4, Qt::red));
         c.setPicture(solid(12, 12, Qt::green));
       }},
      {"picture then back colour", false,
       [&](Canvas& c) {
         c.setPicture(solid(6, 3, Qt::yellow));
         c.setBackColor(Qt::darkGray);
         c.cls();
       }},
      {"a bitmap stretched over the picture", false,
       [&](Canvas& c) {
         c.setPicture(solid(14, 14, Qt::yellow));
         c.stretchImage(QRect(1, 2, 11, 7), quarters, quarters.rect(), RasterOp::SourceCopy);
       }},
      {"a bitmap stretched past the edge, then a larger one, then grown", true,
       [&](Canvas& c) {
         // On the 16 x 16 surface this bitmap is cut off at the edge. The next one covers it but
         // is cut off too (3 + 16 = 19), and growing to 20 x 18 must show blank surface there, not
         // the lost part of the bitmap.
         c.stretchImage(QRect(9, 9, 10, 10), quarters, quarters.rect(), RasterOp::SourceCopy);
         c.stretchImage(QRect(3, 3, 16, 16), quarters, QRect(1, 1, 3, 3), RasterOp::SourceCopy);
         c.resize(20, 18);
       }},
      {"a smaller bitmap over a stretched one", true,
       [&](Canvas& c) {
         c.stretchImage(QRect(0, 0, 13, 9), quarters, quarters.rect(), RasterOp::SourceCopy);
         c.stretchImage(QRect(2, 2, 3, 3), quarters, quarters.rect(), RasterOp::SourceCopy);
       }},
      {"a picture set over a stretched bitmap", true,
       [&](Canvas& c) {
         c.stretchImage(QRect(0, 0, 13, 9), quarters, quarters.rect(), RasterOp::SourceCopy);
         c.setPicture(solid(5, 5, Qt::cyan));
       }},
      {"a stretched bitmap cleared", false,
       [&](Canvas& c) {
         c.stretchImage(QRect(0, 0, 13, 9), quarters, quarters.rect(), RasterOp::SourceCopy);
         // Clearing drops the bitmap, so the surface can again do without an image.
         c.cls();
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Canvas lazy(16, 16, Qt::white);
    Canvas made(16, 16, Qt::white);
    made.image();  // the image made before every step
    k.steps(lazy);
    k.steps(made);
    // Asked before anything below reads the pixels, since image() would make the image and hide
    // the answer.
    EXPECT_EQ(lazy.imageMade(), k.holdsImage);
    ASSERT_EQ(lazy.size(), made.size());
    QImage shownLazy(lazy.size(), QImage::Format_RGB32),
        shownMade(made.size(), QImage::Format_RGB32);
    // None of the cases paints black, so a pixel that only one of the surfaces paints stands out.
    shownLazy.fill(Qt::black);
    shownMade.fill(Qt::black);
    {
      // The block ends the painter before its image is painted again or compared.
      QPainter p(&shownLazy);
      lazy.paint(p, shownLazy.rect());
    }
    {
      QPainter p(&shownMade);
      made.paint(p, shownMade.rect());
    }
    EXPECT_EQ(shownLazy, shownMade) << "painted";
    // A part painted alone (a window partly exposed) shows the same pixels.
    const QRect part(3, 5, 9, 7);
    shownLazy.fill(Qt::black);
    shownMade.fill(Qt::black);
    {
      QPainter p(&shownLazy);
      // The clip keeps both images black outside the part, even if paint draws more than it was
      // asked for.
      p.setClipRect(part);
      lazy.paint(p, part);
    }
    {
      QPainter p(&shownMade);
      p.setClipRect(part);
      made.paint(p, part);
    }
    EXPECT_EQ(shownLazy, shownMade) << "a part painted";
    EXPECT_EQ(lazy.point(2, 2), made.point(2, 2));
    // From here on the lazy surface has its image, so the line drawn next tests that image as a
    // base for more drawing.
    EXPECT_EQ(lazy.image(), made.image()) << "pixels";
    // Drawing after the steps draws over the same surface.
    lazy.line(0, 0, 7, 7, Qt::magenta);
    made.line(0, 0, 7, 7, Qt::magenta);
    EXPECT_EQ(lazy.image(), made.image()) << "drawn on";
  }
}

// A picture drawn whole onto a blank surface is kept without a copy of its
// pixels; a change the caller makes to its picture afterwards is not the
// surface's, and a part of a picture is still copied alone.
TEST(Canvas, APictureDrawnWholeIsSharedNotCopied) {
  QImage picture(6, 4, QImage::Format_RGB32);
  picture.fill(Qt::red);
  Canvas whole(12, 8, Qt::white);
  whole.stretchImage(QRect(0, 0, 12, 8), picture, picture.rect());
  // An image whose pixels are shared is not detached. Filling it next gives the caller pixels of
  // its own and leaves the surface with the red ones.
  EXPECT_FALSE(picture.isDetached()) << "the surface holds the caller's pixels";
  picture.fill(Qt::blue);
  EXPECT_EQ(whole.point(11, 7), QColor(Qt::red));
  Canvas part(12, 8, Qt::white);
  // Only the upper left 3 x 2 of the now blue picture is used, so sharing the whole would not do;
  // the picture stays detached and the later green fill does not reach the surface.
  part.stretchImage(QRect(0, 0, 12, 8), picture, QRect(0, 0, 3, 2));
  EXPECT_TRUE(picture.isDetached()) << "a part is a picture of its own";
  picture.fill(Qt::green);
  EXPECT_EQ(part.point(11, 7), QColor(Qt::blue));
}

// Sizing a surface that nothing was drawn on makes no image; drawing makes
// one of the last size.
TEST(Canvas, SizedWithoutAnImageUntilDrawnOn) {
  Canvas c(1, 1, Qt::white);
  // The last of these sizes is 800 x 400, the size the image must have once pset makes it; (799,
  // 399) is its last pixel.
  for (int w = 10; w <= 800; w += 10) c.resize(w, w / 2);
  EXPECT_TRUE(c.blank());
  EXPECT_EQ(c.textWidth("abc"), Canvas(5, 5).textWidth("abc"));
  EXPECT_TRUE(c.blank()) << "measuring text makes no image";
  c.pset(799, 399, Qt::red);
  EXPECT_FALSE(c.blank());
  EXPECT_EQ(c.image().size(), QSize(800, 400));
  EXPECT_EQ(c.point(799, 399), QColor(Qt::red));
}

TEST(CanvasWidget, ShowsThePersistentDrawing) {
  CanvasWidget w;
  w.resize(50, 40);
  w.show();
  w.canvas().filledBox(0, 0, 49, 39, Qt::magenta);
  const QImage shot = w.grab().toImage();
  EXPECT_EQ(shot.pixelColor(10, 10), QColor(Qt::magenta));
  // It grows with the widget but never loses what was drawn.
  w.resize(20, 20);
  w.resize(60, 50);
  // The point lies outside the 20 x 20 the widget shrank to but inside the first 50 x 40, so it is
  // still magenta only if shrinking cut nothing off.
  EXPECT_EQ(w.canvas().point(45, 35), QColor(Qt::magenta));
}

TEST(CanvasWidget, WithoutAutoRedrawThePaintHandlerDraws) {
  CanvasWidget w;
  w.resize(30, 30);
  w.setAutoRedraw(false);
  int paints = 0;
  w.setPaintHandler([&](Canvas& c) {
    ++paints;
    c.filledBox(0, 0, 29, 29, Qt::cyan);
  });
  // The widget is never shown; grab makes it paint, which calls the handler. The count is a lower
  // bound, as the toolkit may paint more than once.
  const QImage shot = w.grab().toImage();
  EXPECT_GE(paints, 1);
  EXPECT_EQ(shot.pixelColor(5, 5), QColor(Qt::cyan));
}

}  // namespace canvas_test
