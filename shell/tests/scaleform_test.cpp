/*
 * Here a form with controls of many kinds is loaded on chosen screens, and its places, sizes and
 * fonts are compared with the design. Loading lays the form out and then runs onLoad, which calls
 * ScaleForm; that works out the factors for the current screen and leaves them in the shared shell
 * state. The screen override must therefore be in place before the form loads, and a form has to
 * be unloaded before it can be scaled for another screen. The last tests check a picture redrawn
 * by given factors and the font of message boxes, which follows the same FontFactor.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "platform/forms/forms.h"
#include "platform/gui/canvas.h"
#include "platform/gui/message_box.h"
#include "platform/gui/screen.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"

namespace {

using platform::gui::ScreenMetrics;

class ScaledForm : public forms::Form {
 public:
  ScaledForm() : forms::Form("scaled") {
    // The handler keeps a pointer to this form, so the form must stay where it was built.
    onLoad = [this] {
      // Set to 1 again on every load, so that the 0 the tests look for can only come from
      // ScaleForm.
      flagAfter = 1;
      shell::ScaleForm(*this, flagAfter);
    };
  }

  forms::Label label{*this, "label"};
  forms::PictureBox holder{*this, "holder"};
  forms::PictureBox above{*this, "above"};  // inside holder, above its top
  forms::PictureBox topBar{*this, "topBar"};
  forms::Line line{*this, "line"};
  forms::ComboBox simple{*this, "simple"};
  forms::ComboBox dropDown{*this, "dropDown"};
  forms::Timer timer{*this, "timer"};
  forms::SSPanel panel{*this, "panel"};
  forms::SSCommand command{*this, "command"};
  forms::Image image{*this, "image"};
  forms::Shape shape{*this, "shape"};
  std::int16_t flagAfter = 1;

 protected:
  void design() override {
    Move(600, 300, 6000, 4500);
    label.Move(120, 240, 1200, 300);
    holder.Move(1500, 1500, 3000, 2000);
    // The container is set before the move, so -4605 counts from the top of holder and not of the
    // form.
    above.setContainer(&holder);
    above.Move(100, -4605, 1000, 600);
    topBar.Align(1);
    topBar.Move(0, 0, 6000, 600);
    line.X1(100);
    line.Y1(200);
    line.X2(1100);
    line.Y2(700);
    simple.Style(1);
    simple.Move(120, 900, 1200, 900);
    dropDown.Move(120, 1900, 1200, 315);
    panel.Move(4800, 900, 1000, 500);
    command.Move(4800, 1500, 1000, 500);
    // A negative Top directly on the form, beside the case of above inside a container.
    image.Move(200, -300, 400, 400);
    shape.Move(4800, 2200, 600, 600);
  }
};

class ScaleFormTest : public ::testing::Test {
 protected:
  void SetUp() override { shell::resetState(); }
  void TearDown() override {
    form_.Unload();
    platform::gui::setScreenMetricsOverride(std::nullopt);
    // The state can still point to form_ as the main window, so it is reset before the form is
    // destroyed.
    shell::resetState();
  }
  void load(const ScreenMetrics& screen) {
    // ScaleForm runs inside Load, so an override set afterwards would come too late.
    platform::gui::setScreenMetricsOverride(screen);
    form_.Load();
  }
  ScaledForm form_;
};

TEST_F(ScaleFormTest, NothingMovesOnTheDesignScreen) {
  load({640, 480, 15, 15});
  // The flag is cleared even when there is nothing to scale.
  EXPECT_EQ(form_.flagAfter, 0);
  EXPECT_DOUBLE_EQ(form_.label.Left(), 120);
  EXPECT_DOUBLE_EQ(form_.label.Width(), 1200);
  EXPECT_FLOAT_EQ(form_.label.FontSize(), 8.25f);
  EXPECT_EQ(shell::state().FontFactor, 1.0f);
  EXPECT_EQ(shell::state().FactorSnapped, 0);
}

// 800 / 640 = 1.25 and 12 / 15 = 0.8, which multiply to 1, so nothing moves. FontFactor still
// becomes 1.05, but the label's font does not take it: that would be 8.6625.
TEST_F(ScaleFormTest, LargeFontsAt800KeepPlacesButTakeFontFactor105) {
  load({800, 600, 12, 12});
  EXPECT_DOUBLE_EQ(form_.label.Left(), 120);
  EXPECT_FLOAT_EQ(form_.label.FontSize(), 8.25f);
  EXPECT_EQ(shell::state().FontFactor, 1.05f);
  EXPECT_EQ(shell::state().XPixelFactor, 1.0f);
}

TEST_F(ScaleFormTest, ControlsByKindOnASnappedScreen) {
  load({1280, 1024, 15, 15});
  const shell::ShellState& s = shell::state();
  // The raw factors are 1280 / 640 = 2 and 1024 / 480 = 2.133; both snap to 1.6. The checks below
  // multiply by that value, so the test stops here if it is not reached.
  ASSERT_EQ(s.FactorSnapped, -1);
  ASSERT_EQ(s.XFactor, 1.6f);
  ASSERT_EQ(s.YFactor, 1.6f);
  const double f = 1.6f;
  EXPECT_EQ(form_.flagAfter, 0);
  // 6000 x 1.6 = 9600 twips. The tolerance of 16 leaves room for one whole pixel of 15 twips,
  // while the controls must fit to a thousandth.
  EXPECT_NEAR(form_.Width(), 6000 * f, 16);
  EXPECT_NEAR(form_.Height(), 4500 * f, 16);
  EXPECT_FLOAT_EQ(form_.FontSize(), static_cast<float>(8.25 * f));  // not the main window
  EXPECT_NEAR(form_.label.Left(), 120 * f, 1e-3);
  EXPECT_NEAR(form_.label.Height(), 300 * f, 1e-3);
  EXPECT_FLOAT_EQ(form_.label.FontSize(), static_cast<float>(8.25 * f));
  // A picture box above its container's top keeps its Top.
  EXPECT_DOUBLE_EQ(form_.above.Top(), -4605);
  // Only Top is held back; the other three measures are scaled as usual.
  EXPECT_NEAR(form_.above.Left(), 100 * f, 1e-3);
  EXPECT_NEAR(form_.above.Width(), 1000 * f, 1e-3);
  EXPECT_NEAR(form_.above.Height(), 600 * f, 1e-3);
  EXPECT_NEAR(form_.topBar.Height(), 600 * f, 1e-3);
  EXPECT_NEAR(form_.line.X2(), 1100 * f, 1e-3);
  EXPECT_NEAR(form_.line.Y2(), 700 * f, 1e-3);
  // A simple combo box keeps everything; another style keeps its height.
  EXPECT_DOUBLE_EQ(form_.simple.Left(), 120);
  EXPECT_DOUBLE_EQ(form_.simple.Width(), 1200);
  EXPECT_NEAR(form_.dropDown.Width(), 1200 * f, 1e-3);
  EXPECT_NEAR(form_.dropDown.Top(), 1900 * f, 1e-3);
  // The 3D panel keeps its font; the 3D button sizes its picture.
  EXPECT_NEAR(form_.panel.Width(), 1000 * f, 1e-3);
  EXPECT_FLOAT_EQ(form_.panel.FontSize(), 8.25f);
  EXPECT_FLOAT_EQ(form_.command.FontSize(), static_cast<float>(8.25 * f));
  EXPECT_EQ(form_.command.AutoSize(), 1);
  // The image above the form's top keeps its Top too, though its width grows from 400 to 640.
  EXPECT_DOUBLE_EQ(form_.image.Top(), -300);
  EXPECT_NEAR(form_.image.Width(), 400 * f, 1e-3);
  EXPECT_NEAR(form_.shape.Height(), 600 * f, 1e-3);
}

TEST_F(ScaleFormTest, TheMainWindowKeepsItsFont) {
  // This has to be known before the load, when the fonts are set. Only the window's own font is
  // spared: its label still goes from 8.25 to 10.3125.
  shell::state().mainWindow = &form_;
  load({800, 600, 15, 15});
  EXPECT_FLOAT_EQ(form_.FontSize(), 8.25f);
  EXPECT_FLOAT_EQ(form_.label.FontSize(), static_cast<float>(8.25 * 1.25f));
}

TEST_F(ScaleFormTest, PictureIsRedrawnInProportion) {
  load({640, 480, 15, 15});
  QImage bitmap(100, 60, QImage::Format_RGB32);
  bitmap.fill(Qt::red);
  form_.holder.BackColor(forms::vbWhite);
  // Clears to the white back colour set above, so that any red comes from the redrawing.
  form_.holder.Cls();
  shell::RedrawPictureScaled(form_.holder, forms::Picture(bitmap), 1.25f, 1.6f);
  const platform::gui::Canvas* canvas = form_.holder.canvas();
  ASSERT_NE(canvas, nullptr);
  // The 100 by 60 picture becomes 125 by 75: both sides take 1.25, and the 1.6 does not stretch
  // the height to 96. The last red pixel is (124, 74); column 125 and row 75 are still white.
  EXPECT_EQ(canvas->image().pixelColor(124, 74), QColor(Qt::red));
  EXPECT_EQ(canvas->image().pixelColor(125, 40), QColor(Qt::white));
  EXPECT_EQ(canvas->image().pixelColor(40, 75), QColor(Qt::white));
}

// Message boxes read at the size of the program's other texts on each
// screen: the forms' design font, or the one a program gives its boxes,
// times FontFactor.
TEST_F(ScaleFormTest, MessageBoxesTakeTheTextSizeOfTheScreen) {
  struct Case {
    ScreenMetrics screen;
    double points;
  };
  // The sizes come to 8.25, 8.6625, 13.2 and 13.2 points. On the second screen the boxes do take
  // the 1.05 that the labels leave out, and the 1366-pixel screen is snapped to the 1.6 of the one
  // before.
  const Case cases[] = {{{640, 480, 15, 15}, 8.25},
                        {{800, 600, 12, 12}, 8.25 * 1.05},
                        {{1024, 768, 15, 15}, 8.25 * 1.6},
                        {{1366, 768, 15, 15}, 8.25 * 1.6}};
  for (const Case& c : cases) {
    // The form must be unloaded for Load to run the scaling again with the new screen.
    form_.Unload();
    load(c.screen);
    const auto font = platform::gui::messageBoxFont();
    ASSERT_TRUE(font.has_value());
    EXPECT_NEAR(font->size, c.points, 0.01) << c.screen.widthPixels;
  }
  platform::gui::FontSpec own;
  own.name = "Arial";
  own.size = 10;
  // Given before the load, which then multiplies it: 10 x 1.25 = 12.5 points.
  shell::SetMessageBoxDesignFont(own);
  form_.Unload();
  load({800, 600, 15, 15});
  EXPECT_EQ(platform::gui::messageBoxFont()->name, "Arial");
  EXPECT_NEAR(platform::gui::messageBoxFont()->size, 12.5, 0.01);
  // Puts an empty font back, so that Arial does not carry over into the tests that follow.
  shell::SetMessageBoxDesignFont(platform::gui::FontSpec{});
}

}  // namespace
