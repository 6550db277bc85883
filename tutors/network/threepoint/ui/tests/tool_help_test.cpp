// The tool help window opens on the Move text with its heading in a sunken
// frame: grey above and to the left of the heading, white below and to the
// right, drawn by the network tutors' border routine.
#include "tutors/network/threepoint/ui/tool_help.h"

#include <gtest/gtest.h>

#include "platform/forms/app.h"
#include "platform/gui/screen.h"

namespace threepoint::ui {
namespace {

TEST(ThreePointToolHelp, TheHeadingStandsInASunkenFrame) {
  // On the standard 1024 x 768 class, where the window's design fits whole.
  platform::gui::setScreenMetricsOverride(platform::gui::ScreenMetrics{1024, 768, 15, 15});
  ToolHelp help;
  help.Load();
  EXPECT_EQ(help.hlpLbl.Caption(), ToolHelp::Text(1));
  const double tx = forms::twipsPerPixelX(), ty = forms::twipsPerPixelY();
  const forms::Label& h = help.hlpHdg;
  const double left = h.Left() / tx - 2, right = (h.Left() + h.Width()) / tx + 2;
  const double top = h.Top() / ty - 2, bottom = (h.Top() + h.Height()) / ty + 2;
  auto at = [&](double x, double y) { return help.Point(x * tx, y * ty); };
  const forms::Color white = forms::RGB(255, 255, 255), grey = forms::RGB(128, 128, 128);
  EXPECT_EQ(at((left + right) / 2, top), grey);
  EXPECT_EQ(at(left, (top + bottom) / 2), grey);
  EXPECT_EQ(at((left + right) / 2, bottom), white);
  EXPECT_EQ(at(right, (top + bottom) / 2), white);
  help.Unload();
  platform::gui::setScreenMetricsOverride(std::nullopt);
}

}  // namespace
}  // namespace threepoint::ui
