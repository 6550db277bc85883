// The forms runtime's part of the layout check: a form shown at its design
// size on a screen whose factors are not 1 was left unscaled; a scaled one,
// or any form on the design screen, is not reported.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "platform/forms/forms.h"
#include "platform/forms/tests/screen_at.h"
#include "platform/gui/layout_check.h"

namespace layout_probe_test {

class Box : public forms::Form {
 public:
  Box() : forms::Form("frmBox") {}
  forms::Label Label1{*this, "Label1"};
  double grow = 1;  // what the load step multiplies the design size by

 protected:
  void design() override {
    Move(600, 600, 4575, 1965);
    Label1.Move(100, 100, 3000, 300);
    Label1.Caption("Please choose one of the following:");
    onLoad = [this] { Move(Left(), Top(), Width() * grow, Height() * grow); };
  }
};

int designFindings() {
  int n = 0;
  for (const platform::gui::LayoutFinding& f : platform::gui::checkLayout().findings)
    if (f.kind == "design" && f.window == "frmBox") ++n;
  return n;
}

TEST(LayoutProbe, AFormLeftAtItsDesignSizeOnAScaledScreen) {
  platform::gui::setLayoutRecording(true);
  struct Case {
    int width, height, twips;
    double grow;
    int found;
  };
  const Case cases[] = {
      {1024, 768, 15, 1, 1}, {1024, 768, 15, 1.6, 0}, {640, 480, 15, 1, 0}, {800, 600, 12, 1, 0}};
  for (const Case& c : cases) {
    forms::testing::ScreenAt screen(c.width, c.height, c.twips);
    Box box;
    box.grow = c.grow;
    box.Show();
    forms::DoEvents();
    EXPECT_EQ(designFindings(), c.found) << c.width << "x" << c.height << "@" << c.twips;
    box.Unload();
  }
  platform::gui::setLayoutRecording(false);
}

// An image shown without a picture is a blank where the student is to see
// one; with its picture it is not reported.
class Welcome : public forms::Form {
 public:
  Welcome() : forms::Form("frmWelcome") {}
  forms::Image Image1{*this, "Image1"};

 protected:
  void design() override {
    Move(600, 600, 4575, 3000);
    Image1.Move(100, 100, 1500, 1500);
  }
};

TEST(LayoutProbe, AnImageWithoutItsPicture) {
  platform::gui::setLayoutRecording(true);
  forms::testing::ScreenAt screen(1024, 768, 15);
  for (const bool loaded : {false, true}) {
    Welcome welcome;
    if (loaded) {
      QImage picture(40, 40, QImage::Format_RGB32);
      picture.fill(Qt::blue);
      welcome.Image1.picture(forms::Picture(picture));
    }
    welcome.Show();
    forms::DoEvents();
    int found = 0;
    for (const platform::gui::LayoutFinding& f : platform::gui::checkLayout().findings)
      if (f.kind == "picture" && f.window.find("Image1") != std::string::npos) ++found;
    EXPECT_EQ(found, loaded ? 0 : 1) << (loaded ? "with its picture" : "without");
    welcome.Unload();
  }
  platform::gui::setLayoutRecording(false);
}

}  // namespace layout_probe_test
