// The activity-name dialog of a new line at each screen class: scaled for
// the screen, its question (12 points on the largest screens) wrapped to the
// left of OK and Cancel, and "Dummy" and OK behaving as the student expects.
#include "tutors/network/threepoint/ui/input_dialog.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QWidget>
#include <string>

#include "platform/forms/app.h"
#include "platform/gui/screen.h"
#include "shell/frame/state.h"

namespace threepoint::ui {
namespace {

struct ScreenCase {
  int width, height;
  double factor;
  double labelPoints;
};

class InputDialogTest : public ::testing::TestWithParam<ScreenCase> {
 protected:
  void SetUp() override {
    shell::resetState();
    platform::gui::setScreenMetricsOverride(
        platform::gui::ScreenMetrics{GetParam().width, GetParam().height, 15, 15});
  }
  void TearDown() override { platform::gui::setScreenMetricsOverride(std::nullopt); }
};

TEST_P(InputDialogTest, ItIsScaledAndItsQuestionStandsLeftOfTheButtons) {
  const ScreenCase c = GetParam();
  InputDialog d;
  d.Load();
  EXPECT_NEAR(d.Width(), 3540 * c.factor, 16);
  EXPECT_NEAR(d.OK.Left(), 2400 * c.factor, 16);
  EXPECT_NEAR(d.Label1.FontSize(), c.labelPoints, 0.3);
  QWidget* label = d.Label1.widget();
  ASSERT_NE(label, nullptr);
  const QFontMetricsF metrics(label->font());
  const QRectF text = metrics.boundingRect(QRectF(0, 0, label->width(), 10000), Qt::TextWordWrap,
                                           QString::fromStdString(d.Label1.Caption()));
  const double tx = forms::twipsPerPixelX(), ty = forms::twipsPerPixelY();
  EXPECT_LE(d.Label1.Left() / tx + text.width(), d.OK.Left() / tx);
  EXPECT_LE(d.Label1.Top() / ty + text.height(), d.Text1.Top() / ty + 1);
  d.Unload();
}

INSTANTIATE_TEST_SUITE_P(ScreenClasses, InputDialogTest,
                         ::testing::Values(ScreenCase{640, 480, 1.0, 8.25},
                                           ScreenCase{800, 600, 1.25, 8.25 * 1.25},
                                           ScreenCase{1024, 768, 1.6, 12}));

TEST(ThreePointInputDialog, DummyEmptiesTheNameBoxAndOkWantsANameOrDummy) {
  shell::resetState();
  InputDialog d;
  d.Load();
  d.Show();
  d.Text1.Text("A");
  d.Check1.Value(forms::vbChecked);
  EXPECT_EQ(d.Text1.Text(), "");
  EXPECT_FALSE(d.Text1.Enabled());
  d.Check1.Value(forms::vbUnchecked);
  EXPECT_TRUE(d.Text1.Enabled());
  // OK with neither a name nor the tick keeps the dialog up.
  d.OK.Value(true);
  EXPECT_TRUE(d.Visible());
  d.Text1.Text("B");
  d.OK.Value(true);
  EXPECT_FALSE(d.Visible());
  d.Unload();
}

}  // namespace
}  // namespace threepoint::ui
