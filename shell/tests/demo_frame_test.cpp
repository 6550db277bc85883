// The demonstration frame: page moves, the buttons at the first and last
// page, what a page printed, and End Demo.
#include "shell/demo_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/base/transcript.h"
#include "platform/forms/forms.h"
#include "platform/gui/screen.h"
#include "shell/page_printers.h"
#include "shell/tests/support.h"

namespace {

class DemoFrameTest : public shell::testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    platform::gui::setScreenMetricsOverride(platform::gui::ScreenMetrics{640, 480, 15, 15});
  }
  void TearDown() override {
    forms::unloadAllForms();
    platform::gui::setScreenMetricsOverride(std::nullopt);
    ShellTest::TearDown();
  }
};

TEST_F(DemoFrameTest, ButtonsFollowThePageFromFirstToLast) {
  shell::DemoFrameSettings settings;
  settings.lastPage = 3;
  settings.timerIntervals = {4000, 2000, 0};
  shell::DemoFrame demo(settings);
  std::vector<int> shown;
  int ended = 0;
  demo.onShowPage = [&](int page) {
    shown.push_back(page);
    demo.ClearPage();
    shell::PageSurface& p = demo.Narration();
    p.PrintLine("");
    p.Tab(5);
    p.Print("Step ");
    shell::PrintInColor(p, shell::PaletteColor(12), std::to_string(page), true);
  };
  demo.onEnd = [&] { ++ended; };
  demo.Show();
  demo.StartAtFirstPage();
  auto& prior = demo.cmddemo[shell::DemoFrame::kPrior];
  auto& next = demo.cmddemo[shell::DemoFrame::kNext];
  EXPECT_EQ(demo.Caption(), "Demo");
  EXPECT_FALSE(prior.Enabled());
  EXPECT_TRUE(next.Enabled());
  EXPECT_TRUE(next.Default());
  EXPECT_EQ(demo.PrintedText(), "Step 0");

  for (int i = 0; i < 5; ++i) next.Value(true);  // two more presses than pages
  EXPECT_EQ(demo.Page(), 3);
  EXPECT_FALSE(next.Enabled());
  EXPECT_TRUE(prior.Enabled());
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(demo.PrintedText(), "Step 3");

  prior.Value(true);
  EXPECT_EQ(demo.Page(), 2);
  EXPECT_TRUE(next.Enabled());
  for (int i = 0; i < 2; ++i) demo.PriorStep();
  EXPECT_EQ(demo.Page(), 0);
  EXPECT_FALSE(prior.Enabled());

  demo.Timer1.Enabled(true);
  demo.cmddemo[shell::DemoFrame::kEnd].Value(true);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(demo.Timer1.Enabled());
  EXPECT_EQ(demo.Timer2.Interval(), 2000);
}

TEST_F(DemoFrameTest, ThePageSurfaceFollowsTheWindowsSize) {
  shell::DemoFrame demo(shell::DemoFrameSettings{});
  demo.Show();
  const int wide = demo.Narration().Width();
  demo.Width(demo.Width() / 2);
  demo.ClearPage();
  shell::PageSurface& narrow = demo.Narration();
  EXPECT_LT(narrow.Width(), wide);
  EXPECT_EQ(narrow.Width(), std::lround(demo.toPixelsW(demo.ScaleWidth())));
  // A text centred on the narrower window lies inside it.
  const std::string text = "Demonstration Mode!";
  shell::CenterText(narrow, text);
  narrow.Print(text);
  EXPECT_TRUE(narrow.TextOutside().empty());
  EXPECT_EQ(demo.PrintedText(), text);
  // The same size keeps the surface and what it printed.
  EXPECT_EQ(&demo.Narration(), &narrow);
}

// A page's text goes to the transcript as the student sees it: bytes printed
// in the Symbol face as the arrow and the Greek letter they draw, the others
// as Windows-1252; what the page printed keeps its bytes.
TEST_F(DemoFrameTest, ShownTextReadsSymbolBytesAsTheirCharacters) {
  shell::DemoFrame demo(shell::DemoFrameSettings{});
  demo.onShowPage = [&](int) {
    demo.ClearPage();
    shell::PageSurface& p = demo.Narration();
    p.Font("MS Sans Serif", 9.75);
    p.Print("Order \xB0 ");
    p.FontName("Symbol");
    p.Print("\xAF s");
    p.FontName("MS Sans Serif");
    p.Print(" down");
  };
  demo.Show();
  demo.StartAtFirstPage();
  EXPECT_EQ(demo.PrintedText(), "Order \xB0 \xAF s down");
  platform::transcript::Shown record;
  shell::SetShownText(record, demo.Narration());
  EXPECT_EQ(platform::transcript::toJson(record).value("text").toString(),
            QString::fromUtf8("Order \u00B0 \u2193 \u03C3 down"));
  platform::transcript::Shown plain;
  plain.text = demo.PrintedText();
  EXPECT_EQ(platform::transcript::toJson(plain).value("text").toString(),
            QString::fromUtf8("Order \u00B0 \u00AF s down"));
}

}  // namespace
