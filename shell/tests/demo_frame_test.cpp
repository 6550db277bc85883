// The demonstration frame: page moves, the buttons at the first and last
// page, what a page printed, and End Demo.
#include "shell/pages/demo_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/base/transcript.h"
#include "platform/forms/forms.h"
#include "platform/gui/screen.h"
#include "shell/pages/demo_page.h"
#include "shell/pages/page_printers.h"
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

// A page printed above a bottom (the window's buttons): a page that fits is
// printed as it is; a longer one first loses room between its paragraphs,
// then, when its lines alone are too tall, takes smaller type; every line
// ends above the bottom and none runs into another.
TEST_F(DemoFrameTest, APageTooLongForTheRoomAboveTheButtonsIsPrintedTighter) {
  shell::DemoFrame demo(shell::DemoFrameSettings{});
  demo.Show();
  shell::DemoPageText page;
  using Line = shell::DemoLine;
  auto text = [](const std::string& t) {
    Line l;
    l.runs = {{t}};
    return l;
  };
  auto gap = [](double twips) {
    Line l;
    l.kind = Line::Kind::Gap;
    l.gap = twips;
    return l;
  };
  Line empty;
  empty.kind = Line::Kind::Empty;
  page.lines = {gap(200),
                text("Once you have finished,"),
                text("select Submit Answer."),
                gap(300),
                text("If you need help,"),
                empty,
                text("select Tutor."),
                gap(300),
                text("Note:  To select a button.")};
  shell::PageSurface& p = demo.Narration();
  const double body = 8.25;
  auto print = [&](double bottom) {
    demo.ClearPage();
    p.FontSize(body);
    p.MoveTo(0, 0);
    shell::PrintDemoPage(p, page, body, bottom);
    return p.TextExtents();
  };
  const auto loose = print(0);
  ASSERT_EQ(loose.size(), 5u);
  const double lineHeight = loose[0].rect.height();
  const double looseHeight = shell::DemoPageHeight(p, page, body);
  const double linesHeight = shell::DemoPageHeight(p, page, body, 0);
  EXPECT_NEAR(linesHeight, 5 * lineHeight, 1);  // the five lines alone
  struct Case {
    const char* what;
    double bottom;
    bool sameType;
  } cases[] = {
      {"room enough", looseHeight + 5, true},
      {"gaps squeezed", (looseHeight + linesHeight) / 2, true},
      {"no gaps left", linesHeight + 0.5, true},
      {"smaller type", linesHeight * 0.85, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto shown = print(c.bottom);
    ASSERT_EQ(shown.size(), loose.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
      EXPECT_LE(shown[i].rect.bottom(), c.bottom + 0.5) << shown[i].text;
      if (i > 0) {
        EXPECT_GE(shown[i].rect.top(), shown[i - 1].rect.bottom() - 0.5) << shown[i].text;
      }
      EXPECT_EQ(shown[i].rect.height() == loose[i].rect.height(), c.sameType) << shown[i].text;
    }
    if (c.bottom > looseHeight) {
      for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].rect, loose[i].rect) << shown[i].text;
      }
    }
  }
  // The surface is left in the body type.
  EXPECT_DOUBLE_EQ(p.CurrentFont().size, body);
}

}  // namespace
