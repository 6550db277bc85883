// A borderless form that shows only its colour, the backdrop behind a
// fixed-size main window: no image of its own, its colour in a grab.
#include "platform/gui/colour_window.h"

#include <gtest/gtest.h>

#include <QBackingStore>

#include "platform/forms/forms.h"
#include "platform/forms/tests/screen_at.h"
#include "platform/gui/tests/colour_window_check.h"

namespace colour_window_test {

using namespace forms;

class BackdropForm : public Form {
 public:
  BackdropForm(const char* name, bool colourOnly) : Form(name) {
    if (colourOnly)
      onLoad = [this] { platform::gui::showColourOnly(window(), toQColor(BackColor())); };
  }

 protected:
  void design() override {
    BorderStyle(vbBSNone);
    Move(0, 0, 9600, 7200);
    BackColor(vbBlue);
  }
};

TEST(ColourWindows, ABackdropFormKeepsNoImageAndGivesAGrabItsColour) {
  forms::testing::ScreenAt screen(1024, 768, 15);
  colour_window_check::Warnings warnings;
  BackdropForm plain("frmPainted", false);
  BackdropForm backdrop("frmBackdrop", true);
  plain.Show();
  backdrop.Show();
  DoEvents();
  // The same form painted as usual keeps one.
  ASSERT_NE(plain.window()->backingStore(), nullptr);
  EXPECT_EQ(plain.window()->backingStore()->size(), plain.window()->size());
  colour_window_check::expectOnlyItsColour(backdrop.window(), QColor(Qt::blue));
  backdrop.Hide();
  backdrop.Show();
  DoEvents();
  colour_window_check::expectOnlyItsColour(backdrop.window(), QColor(Qt::blue));
  EXPECT_TRUE(colour_window_check::Warnings::seen().isEmpty())
      << colour_window_check::Warnings::seen().join(QLatin1Char('\n')).toStdString();
  backdrop.Unload();
  plain.Unload();
}

}  // namespace colour_window_test
