// The expression display on the layer's drawing surface, and its messages
// through the layer's message box.

#include "exprview/canvas_device.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "exprview/expr_view.h"
#include "platform/gui/answers.h"
#include "platform/gui/tests/gui_test_support.h"

namespace exprview {
namespace {

// Initialising this global registers the environment before the tests run; GoogleTest takes
// ownership of the object.
const auto* const qtEnvironment = ::testing::AddGlobalTestEnvironment(new gui_test::QtEnvironment);

// Settings are shared by the whole process, so they are reset on both sides of each test.
class CanvasDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override { resetSettings(); }
  void TearDown() override { resetSettings(); }
};

// Gives the canvas a known font, colour and pen position, draws a root, and checks both the ink
// and that all three are back afterwards.
TEST_F(CanvasDeviceTest, DrawsTheRootAndLeavesTheSurfaceAsItWas) {
  platform::gui::Canvas canvas(240, 120, Qt::white);
  canvas.setDpi(96);
  platform::gui::FontSpec font;
  font.name = "MS Sans Serif";
  font.size = 12;
  canvas.setFont(font);
  canvas.setForeColor(Qt::black);
  canvas.moveTo(7, 9);
  int repaints = 0;
  CanvasDevice dc(canvas, [&] { ++repaints; });
  ExprView view;
  float width = 0, height = 0;
  ASSERT_TRUE(view.DisplayText(dc, "^[^SVariance^Q^]", 20, 40, 11, width, height, 3, 3));
  EXPECT_EQ(repaints, 1);
  EXPECT_GT(width, 40);
  EXPECT_GT(height, 10);
  // The radical's bar lies along the top of the text, at y = 40.
  int dark = 0;
  for (int x = 20; x < 20 + int(width); ++x) dark += canvas.image().pixelColor(x, 40) != Qt::white;
  // Half the width is enough, because the radical sign to the left of the bar leaves few dark
  // pixels in this row.
  EXPECT_GT(dark, int(width) / 2);
  // Something was written below the bar: the letters.
  int ink = 0;
  // Starts one row below the bar so that its pixels are not counted as letters.
  for (int y = 41; y < 40 + int(height); ++y)
    for (int x = 20; x < 20 + int(width); ++x) ink += canvas.image().pixelColor(x, y) != Qt::white;
  EXPECT_GT(ink, 20);
  EXPECT_EQ(canvas.font(), font);
  EXPECT_EQ(canvas.foreColor(), QColor(Qt::black));
  EXPECT_EQ(canvas.currentX(), 7);
  EXPECT_EQ(canvas.currentY(), 9);
}

TEST_F(CanvasDeviceTest, FontsAreAskedForByCellHeight) {
  platform::gui::Canvas canvas(10, 10);
  canvas.setDpi(96);
  CanvasDevice dc(canvas);
  FontRequest request;
  request.height = 20;
  request.face = "MS Sans Serif";
  const FontHandle font = dc.createFont(request);
  const FontHandle previous = dc.selectFont(font);
  // The requested 20 pixels are an upper limit for the whole cell; the font found may be a little
  // smaller.
  EXPECT_LE(dc.textMetrics().height, 20);
  EXPECT_GE(dc.textMetrics().height, 16);
  // The earlier font is selected again first, so the device never has a deleted font selected.
  dc.selectFont(previous);
  dc.deleteFont(font);
}

TEST_F(CanvasDeviceTest, FailureShowsTheLayersMessageBox) {
  QTemporaryDir dir;
  const QString transcript = dir.filePath("transcript.jsonl");
  // The transcript path and the answer must be in place before DisplayText fails and shows its
  // box.
  setenv("MARLOWICK_TRANSCRIPT", qPrintable(transcript), 1);
  platform::gui::pushAnswer("OK");
  platform::gui::Canvas canvas(10, 10);
  CanvasDevice dc(canvas);
  float width = 0, height = 0;
  EXPECT_FALSE(ExprView().DisplayText(dc, "", 0, 0, 11, width, height, 3, 3));
  // Script and variable are cleared before the first ASSERT, which could leave the test early and
  // let them affect later ones.
  platform::gui::resetScript();
  unsetenv("MARLOWICK_TRANSCRIPT");
  QFile file(transcript);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  EXPECT_TRUE(text.contains("\"title\":\"DisplayText DLL\"")) << text.constData();
  EXPECT_TRUE(text.contains("The sting you passed is null!"));
  // One newline means one record, so the failure was reported exactly once.
  EXPECT_EQ(text.count('\n'), 1);
}

}  // namespace
}  // namespace exprview
