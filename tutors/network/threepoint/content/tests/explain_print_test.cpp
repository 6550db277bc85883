// Explain Error printed on a window offscreen: the text lands on the page in
// the order decided, the drawing area shows the sample network for "not a
// path", and the probability curves go to the curve tool at the page's height.
#include "tutors/network/threepoint/content/explain_print.h"

#include <gtest/gtest.h>

#include "platform/forms/form.h"
#include "platform/gui/screen.h"
#include "shell/pages/demo_frame.h"
#include "shell/pages/page_surface.h"
#include "shell/frame/state.h"

namespace threepoint::explain {
namespace {

class HintStandIn : public forms::Form {
 public:
  HintStandIn() : forms::Form("hint") {}
  forms::PictureBox Draw_Area{*this, "Draw_Area"};

 protected:
  void design() override {
    Move(0, 0, 9000, 6000);
    AutoRedraw(true);
    ScaleMode(forms::vbPixels);
    Draw_Area.Move(100, 100, 4500, 3000);
    Draw_Area.ScaleMode(forms::vbPixels);
    Draw_Area.AutoRedraw(true);
    Draw_Area.Visible(false);
  }
};

TEST(ExplainPrint, TextPicturesAndCurvesReachTheWindow) {
  shell::resetState();
  platform::gui::setScreenMetricsOverride(platform::gui::ScreenMetrics{640, 480, 15, 15});
  HintStandIn window;
  window.Load();
  shell::PageSurface page(window, shell::PageFactors::FromShell());
  std::vector<std::pair<double, CurveRequest>> curves;
  const CurveHook curve = [&](double x, double, const CurveRequest& c) {
    curves.push_back({x, c});
  };

  ExplainFacts f;
  f.step = 3;
  f.errorCode = 41;
  PrintExplanation(page, window.Draw_Area, f, ExplainScene{}, curve);
  const std::string text = shell::PrintedLines(page);
  EXPECT_NE(text.find("Your answer does not constitute a path."), std::string::npos) << text;
  EXPECT_NE(text.find("is the end node(right most)."), std::string::npos) << text;
  EXPECT_TRUE(window.Draw_Area.Visible());
  EXPECT_TRUE(curves.empty());

  f = ExplainFacts{};
  f.step = 6;
  f.part = 3;
  f.path = {"ac", 44, 3, 1.7f, -1.25f, 0.1056f};
  f.answerText = "0.8944";
  page.ClearTextExtents();
  PrintExplanation(page, window.Draw_Area, f, ExplainScene{}, curve);
  EXPECT_FALSE(window.Draw_Area.Visible());
  ASSERT_EQ(curves.size(), 2u);
  EXPECT_EQ(curves[0].first, 30);
  EXPECT_EQ(curves[1].first, 300);
  EXPECT_EQ(curves[1].second.middleLabel, "?");
  window.Unload();
  platform::gui::setScreenMetricsOverride(std::nullopt);
}

}  // namespace
}  // namespace threepoint::explain
