// The demonstration's tour and the help pages in their windows, offscreen:
// the state each screen leaves (timers, the imitation box, the tool bar's
// frames, the buttons) walking forward and back, End Demo from every screen,
// the pointer cycle and the caption swap, the wrap of a modal box; every
// narration and every help page at each screen class with no text outside
// its window or under an illustration, and the help window on the screen.
#include <gtest/gtest.h>

#include <QRectF>
#include <memory>
#include <sstream>
#include <string>

#include "platform/base/paths.h"
#include "platform/forms/app.h"
#include "platform/gui/answers.h"
#include "platform/gui/screen.h"
#include "shell/pages/page_surface.h"
#include "shell/frame/scaling.h"
#include "shell/frame/startup.h"
#include "shell/frame/state.h"
#include "tutors/bomplanner/demo/demonstration.h"
#include "tutors/bomplanner/help/help_window.h"

namespace bomplanner {
namespace {

// The screen classes: one for each font factor (1, 1.05, 1.25, 1.28,
// 1.6) and a snapped one.
const platform::gui::ScreenMetrics kScreens[] = {{640, 480, 15, 15},  {800, 600, 12, 12},
                                                 {800, 600, 15, 15},  {1024, 768, 12, 12},
                                                 {1024, 768, 15, 15}, {1280, 1024, 15, 15}};

// Gives failure traces a short screen name: {800, 600, 12, 12} becomes "800x600@12", which tells
// it from "800x600@15". Only the horizontal twips are printed, which is enough while both values
// of an entry in kScreens are equal.
std::string describe(const platform::gui::ScreenMetrics& m) {
  std::ostringstream out;
  out << m.widthPixels << "x" << m.heightPixels << "@" << m.twipsPerPixelX;
  return out.str();
}

// Joins the stray texts and their positions into one string, so that comparing it with "" prints
// the offending words on failure. An empty result means the page reported none.
std::string outside(const shell::PageSurface& page) {
  std::string out;
  for (const shell::TextExtent& e : page.TextOutside())
    out += "\"" + e.text + "\" at " + std::to_string(e.rect.left()) + "," +
           std::to_string(e.rect.top()) + "; ";
  return out;
}

// Owns one tour and one help window, both rebuilt by useScreen. The host callbacks write into the
// fields at the bottom, which is how the tests see what the tour asked of its host.
class Windows : public ::testing::Test {
 protected:
  void SetUp() override { useScreen(kScreens[0]); }
  void TearDown() override {
    demo_.reset();
    help_.reset();
    // Events still pending run here, after both windows are gone but while the script and the
    // screen override are in place.
    forms::DoEvents();
    platform::gui::resetScript();
    platform::gui::setScreenMetricsOverride(std::nullopt);
  }
  // SetUp calls this once, and tests that loop over kScreens call it again for each entry. The old
  // windows go first, then the state and metrics change, and the new windows are built last so
  // that they start under the new factors. frames_, scoreBoard_ and ended_ are not cleared here,
  // so they carry over between calls within a test.
  void useScreen(const platform::gui::ScreenMetrics& m) {
    demo_.reset();
    help_.reset();
    shell::resetState();
    platform::gui::resetScript();
    platform::gui::pushAnswer(QStringLiteral("# scripted"));
    platform::gui::setScreenMetricsOverride(m);
    shell::SetProgramFolder(platform::paths::windowsPath(platform::paths::suiteFolder()));
    // The factors as the program's main window takes them when it loads.
    forms::Form probe("probe");
    std::int16_t flag = 1;
    // The probe form is thrown away; what matters is the scaling done through it, so this has to
    // come after the metrics override and before the tour and help window are made.
    probe.Load();
    shell::ScaleForm(probe, flag);
    probe.Unload();
    demo::DemoHost host;
    host.resetAnswerPictures = [] {};
    // The callbacks capture the fixture, so the tour must not outlive it; TearDown destroys the
    // tour while the fields still exist.
    host.showFrames = [this](bool shown) { frames_ = shown; };
    host.showScoreBoard = [this] { scoreBoard_ = true; };
    host.ended = [this] { ++ended_; };
    demo_ = std::make_unique<demo::Demonstration>(host);
    help_ = std::make_unique<help::HelpWindow>();
  }
  // The reference is good only until the next useScreen, which replaces the object. In the tests
  // demo().demo() is the tour's own window, reached through this accessor.
  demo::Demonstration& demo() { return *demo_; }

  std::unique_ptr<demo::Demonstration> demo_;
  std::unique_ptr<help::HelpWindow> help_;
  // frames_ keeps the last value the tour passed, while scoreBoard_ latches to true at the first
  // call.
  bool frames_ = false, scoreBoard_ = false;
  // Counts the calls of the host's ended callback, so a missing or doubled one shows up in the
  // total.
  int ended_ = 0;
};

// What each screen leaves, whichever way it was reached.
void expectScreen(demo::Demonstration& d, int screen, bool frames) {
  SCOPED_TRACE("screen " + std::to_string(screen));
  EXPECT_EQ(d.Screen(), screen);
  // Timer1 runs on screen 3 as well as on 2, although the pointer button is visible on screen 2
  // only.
  EXPECT_EQ(d.demo().Timer1.Enabled(), screen == 2 || screen == 3);
  EXPECT_EQ(d.demo().Timer3.Enabled(), screen == 7);
  // The imitation box exists on screen 7 alone, so it must be loaded when coming from 6 or back
  // from 8, and unloaded on leaving either way.
  EXPECT_EQ(d.demowrong().IsLoaded(), screen == 7);
  EXPECT_EQ(frames, screen == 8);
  // Prior is off at the first screen and Next at the last, which keeps the walk within 0 to 8.
  EXPECT_EQ(d.demo().cmddemo[demo::DemoWindow::kPrior].Enabled(), screen != 0);
  EXPECT_EQ(d.demo().cmddemo[demo::DemoWindow::kNext].Enabled(), screen != 8);
  EXPECT_EQ(d.overlay().Command1[0].Visible(), screen == 2);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(d.demo().Image1[i].Visible(), screen == 6);
}

TEST_F(Windows, EachScreenLeavesItsStateWalkingForwardAndBack) {
  demo().Start();
  expectScreen(demo(), 0, frames_);
  for (int s = 1; s <= 8; ++s) {
    demo().demo().cmddemo[demo::DemoWindow::kNext].click();
    expectScreen(demo(), s, frames_);
  }
  EXPECT_TRUE(scoreBoard_);
  // The tour stands on screen 8 here, so the first Prior leads to 7. Going back shows that a
  // screen undoes what its successor set: at 7 the frames must be off again, and at 6 the box must
  // be gone.
  for (int s = 7; s >= 0; --s) {
    demo().demo().cmddemo[demo::DemoWindow::kPrior].click();
    expectScreen(demo(), s, frames_);
  }
}

TEST_F(Windows, EndDemoLeavesFromEveryScreen) {
  // The same tour object is started and ended nine times. Start always puts it at screen 0, so s
  // clicks on Next reach screen s.
  for (int s = 0; s <= 8; ++s) {
    SCOPED_TRACE("screen " + std::to_string(s));
    demo().Start();
    for (int i = 0; i < s; ++i) demo().demo().cmddemo[demo::DemoWindow::kNext].click();
    demo().demo().cmddemo[demo::DemoWindow::kEnd].click();
    // The count runs on through the loop: ending on screen 0 makes it 1 and on screen 8 makes it
    // 9, so each End click must report exactly once.
    EXPECT_EQ(ended_, s + 1);
    EXPECT_FALSE(demo().Running());
    EXPECT_FALSE(demo().overlay().IsLoaded());
    EXPECT_FALSE(demo().demowrong().IsLoaded());
  }
  // A new tour starts at screen 0.
  demo().Start();
  EXPECT_EQ(demo().Screen(), 0);
}

TEST_F(Windows, ThePointerCyclesOnScreenTwoOnlyAndTheBoxSwapsItsCaptions) {
  demo().Start();
  demo().demo().cmddemo[demo::DemoWindow::kNext].click();
  demo().demo().cmddemo[demo::DemoWindow::kNext].click();
  forms::CommandButton& pointer = demo().overlay().Command1[0];
  EXPECT_EQ(pointer.Caption(), "&Submit Tree");
  // The tick is called directly, so nothing waits for Timer1. Three ticks close the cycle and
  // bring back the first caption.
  for (const char* next : {"&Tutor", "&End Practice", "&Submit Tree"}) {
    demo().PointerTick();
    EXPECT_EQ(pointer.Caption(), next);
  }
  demo().demo().cmddemo[demo::DemoWindow::kNext].click();
  // Timer1 is still enabled on screen 3, so a tick there must leave both the caption and the
  // hidden state alone.
  demo().PointerTick();
  EXPECT_EQ(pointer.Caption(), "&Submit Tree");
  EXPECT_FALSE(pointer.Visible());

  // Four clicks, for i from 3 to 6, lead from screen 3 to screen 7, where the imitation box is
  // loaded.
  for (int i = 3; i < 7; ++i) demo().demo().cmddemo[demo::DemoWindow::kNext].click();
  demo::ImitationBox& box = demo().demowrong();
  EXPECT_EQ(box.tryagain.Caption(), "Try &Again");
  demo().CaptionTick();
  // Both captions change on the same tick: "Try Again" goes with "Display Hint", and "Next Step"
  // with "Display Solution".
  EXPECT_EQ(box.tryagain.Caption(), "&Next Step");
  EXPECT_EQ(box.viewAnswer.Caption(), "Display &Solution");
  demo().CaptionTick();
  EXPECT_EQ(box.tryagain.Caption(), "Try &Again");
  EXPECT_EQ(box.viewAnswer.Caption(), "Display &Hint");

  // A modal box over the tour: the buttons, timers and the imitation box's
  // buttons are held and come back as they were.
  demo().Disable();
  // Screen 7 suits this check because Timer3 and the box are active there and both Prior and Next
  // are enabled beforehand.
  EXPECT_FALSE(demo().demo().cmddemo[demo::DemoWindow::kNext].Enabled());
  EXPECT_FALSE(demo().demo().Timer3.Enabled());
  EXPECT_FALSE(box.tryagain.Enabled());
  demo().Enable();
  EXPECT_TRUE(demo().demo().cmddemo[demo::DemoWindow::kNext].Enabled());
  EXPECT_TRUE(demo().demo().cmddemo[demo::DemoWindow::kPrior].Enabled());
  EXPECT_TRUE(demo().demo().Timer3.Enabled());
  EXPECT_TRUE(box.tryagain.Enabled());
}

TEST_F(Windows, NoNarrationTextLeavesTheWindowAtAnyScreenClass) {
  for (const platform::gui::ScreenMetrics& m : kScreens) {
    useScreen(m);
    demo().Start();
    demo::DemoWindow& w = demo().demo();
    // The button's top is in the window's own scale while text extents are in pixels, hence the
    // conversion before comparing.
    const double buttonsTop = w.ScaleY(w.cmddemo[0].Top(), forms::vbUser, forms::vbPixels);
    for (int s = 0; s <= 8; ++s) {
      SCOPED_TRACE(describe(m) + " screen " + std::to_string(s));
      shell::PageSurface& page = demo().demo().Narration();
      EXPECT_EQ(outside(page), "");
      // Stricter than the check above: a line can lie inside the window and still run under the
      // buttons. One pixel of slack is allowed.
      for (const shell::TextExtent& e : page.TextExtents())
        EXPECT_LE(e.rect.bottom(), buttonsTop + 1) << e.text;
      if (s < 8) demo().demo().cmddemo[demo::DemoWindow::kNext].click();
    }
    demo().End();
  }
}

// The captions the pointer lines lead to (labels and buttons over the small
// picture of the windows) lie whole inside that picture on every screen.
TEST_F(Windows, EveryPointerCaptionLiesInsideThePicture) {
  for (const platform::gui::ScreenMetrics& m : kScreens) {
    useScreen(m);
    demo().Start();
    demo::OverlayWindow& o = demo().overlay();
    for (int s = 0; s <= 8; ++s) {
      SCOPED_TRACE(describe(m) + " screen " + std::to_string(s));
      const double width = o.Picture1.widthTwips(), height = o.Picture1.heightTwips();
      for (int i = 0; i < 3; ++i) {
        // There are three labels but only two buttons, so for i = 2 the second entry is null and
        // is skipped below.
        for (forms::Control* c : {static_cast<forms::Control*>(&o.Label1[i]),
                                  static_cast<forms::Control*>(i < 2 ? &o.Command1[i] : nullptr)}) {
          if (c == nullptr || !c->Visible()) continue;
          EXPECT_GE(c->leftTwips(), 0) << c->Caption();
          // The slack is one twip, less than a tenth of a pixel even at 12 twips per pixel.
          EXPECT_LE(c->leftTwips() + c->widthTwips(), width + 1) << c->Caption();
          EXPECT_LE(c->topTwips() + c->heightTwips(), height + 1) << c->Caption();
        }
      }
      if (s < 8) demo().demo().cmddemo[demo::DemoWindow::kNext].click();
    }
    demo().End();
  }
}

TEST_F(Windows, EachHelpPageShowsItsFiguresAndKeepsItsTextsClearOfThem) {
  const char* captions[] = {"Tree Construction", "Product Tree", "Bill of Materials",
                            "Master Schedule & BOMPLANNER"};
  for (const platform::gui::ScreenMetrics& m : kScreens) {
    useScreen(m);
    forms::Form owner("owner");
    owner.Load();
    for (const char* caption : captions) {
      SCOPED_TRACE(describe(m) + " " + caption);
      help::HelpWindow& w = *help_;
      w.Open(caption, owner);
      // Step 0 means the caption was not recognised. Stopping here keeps the checks below from
      // running on an empty page.
      ASSERT_EQ(w.Shown().step == 0, false);
      // The step decides which figures show: 1 has Spread1 and Command1[1], 2 has Command3D1, 4
      // has SS, and Command2 shows on every step but 1.
      EXPECT_EQ(w.Spread1.Visible(), w.Shown().step == 1);
      EXPECT_EQ(w.SS.Visible(), w.Shown().step == 4);
      EXPECT_EQ(w.Command1[1].Visible(), w.Shown().step == 1);
      EXPECT_EQ(w.Command3D1.Visible(), w.Shown().step == 2);
      EXPECT_EQ(w.Command2.Visible(), w.Shown().step != 1);
      EXPECT_EQ(outside(w.Surface()), "");
      // The window lies on the screen.
      const double tx = m.twipsPerPixelX, ty = m.twipsPerPixelY;
      EXPECT_GE(w.Left(), 0);
      // Window positions are in twips, so the screen is converted too: 1024 pixels at 12 twips
      // make 12288.
      EXPECT_LE(w.Left() + w.Width(), m.widthPixels * tx);
      EXPECT_GE(w.Top(), 0);
      EXPECT_LE(w.Top() + w.Height(), m.heightPixels * ty);
      // Every shown illustration lies whole inside the window, and none covers another.
      const QRectF client(0, 0, w.clientWidget()->width(), w.clientWidget()->height());
      std::vector<std::pair<const forms::Control*, QRectF>> shownFigures;
      for (forms::Control* c : std::initializer_list<forms::Control*>{
               &w.Spread1, &w.SS, &w.Command2, &w.Command3D1, &w.Command3D2, &w.Image2[0],
               &w.Image2[1], &w.Image2[2]}) {
        if (!c->Visible()) continue;
        // Twips become pixels to match the client area: 1500 twips at 15 per pixel are 100 pixels.
        const QRectF figure(c->Left() / tx, c->Top() / ty, c->Width() / tx, c->Height() / ty);
        EXPECT_TRUE(client.contains(figure.adjusted(1, 1, -1, -1)))
            << c->Name() << " at " << figure.x() << "," << figure.y() << " " << figure.width()
            << "x" << figure.height() << " in " << client.width() << "x" << client.height();
        // The figure is shrunk by a pixel on each side, so neighbours that share an edge or
        // overlap by a rounding fraction still pass.
        for (const auto& [other, at] : shownFigures)
          EXPECT_FALSE(figure.adjusted(1, 1, -1, -1).intersects(at))
              << c->Name() << " at " << figure.x() << "," << figure.y() << " " << figure.width()
              << "x" << figure.height() << " covers " << other->Name() << " at " << at.x() << ","
              << at.y() << " " << at.width() << "x" << at.height();
        // Added only after the comparison, so a figure never meets itself and each pair is tested
        // once.
        shownFigures.push_back({c, figure});
      }
      // No text lies under a shown illustration.
      for (forms::Control* c : std::initializer_list<forms::Control*>{
               &w.Spread1, &w.SS, &w.Command2, &w.Command3D1, &w.Command3D2, &w.Image2[0],
               &w.Image2[1], &w.Image2[2]}) {
        if (!c->Visible()) continue;
        const QRectF figure(c->Left() / tx, c->Top() / ty, c->Width() / tx, c->Height() / ty);
        for (const shell::TextExtent& e : w.Surface().TextExtents())
          EXPECT_FALSE(figure.adjusted(1, 1, -1, -1).intersects(e.rect))
              << "\"" << e.text << "\" under " << c->Name();
      }
      // Closing must unload the window, so the next caption opens from a clean start and the
      // window is shut before its owner form is destroyed.
      w.mnuclose.click();
      EXPECT_FALSE(w.IsLoaded());
    }
  }
  // Any other caption: an empty window.
  forms::Form owner("owner");
  owner.Load();
  // The last entry of kScreens is still in force here, since useScreen is not called again after
  // the loop.
  help_->Open("Problem", owner);
  EXPECT_EQ(help_->Shown().step, 0);
  EXPECT_TRUE(help_->Surface().TextExtents().empty());
  help_->mnuclose.click();
}

}  // namespace
}  // namespace bomplanner
