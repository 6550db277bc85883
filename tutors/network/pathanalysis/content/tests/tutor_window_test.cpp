// The Tutor window on its own: every lecture page, every hint and solution
// of each step and the explanations, printed at every standard screen class
// on the demonstration's network; no text runs past the window's right edge
// or bottom, and each picture is written to PATHANALYSIS_RENDER_DIR when set.
// The demonstration's nine screens likewise on its frame, above its buttons.

#include "tutors/network/pathanalysis/content/tutor_window.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "platform/forms/app.h"
#include "platform/gui/screen.h"
#include "shell/frame/resources.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "tutors/network/lib/tests/window_shares.h"
#include "tutors/network/pathanalysis/content/demo_screens.h"
#include "tutors/network/pathanalysis/content/examples.h"
#include "tutors/network/pathanalysis/content/tutor_print.h"
#include "tutors/network/pathanalysis/ui/demo_window.h"

namespace pathanalysis::content {
namespace {

struct ScreenClass {
  const char* name;
  platform::gui::ScreenMetrics metrics;
};
const ScreenClass kScreens[] = {
    {"ff100", {640, 480, 15, 15}},  {"ff105", {800, 600, 12, 12}},  {"ff125", {800, 600, 15, 15}},
    {"ff128", {1024, 768, 12, 12}}, {"ff160", {1024, 768, 15, 15}},
};

class ScreenOverride {
 public:
  explicit ScreenOverride(const platform::gui::ScreenMetrics& m) {
    platform::gui::setScreenMetricsOverride(m);
  }
  ~ScreenOverride() { platform::gui::setScreenMetricsOverride(std::nullopt); }
};

void save(forms::Form& form, const std::string& name) {
  const char* dir = std::getenv("PATHANALYSIS_RENDER_DIR");
  if (!dir || !form.window()) return;
  QDir().mkpath(dir);
  forms::DoEvents();
  form.window()->grab().save(QString::fromStdString(std::string(dir) + "/" + name + ".png"));
}

PathState demoProblem(int step, int phase, const char* asked) {
  const Example e = DemoExample();
  PathState s;
  s.cycle.StartPractice();
  s.net = e.net;
  s.paths = e.paths;
  s.criticalActivities = e.criticalActivities;
  s.projectLength = e.projectLength;
  s.cycle.SetStep(step);
  s.timesPhase = phase;
  s.askedActivity = e.net.activityIndex(asked);
  return s;
}

struct Rig {
  explicit Rig(PathState state) : s(std::move(state)), w(s) {
    w.printView = [this](TutorWindow& t) { extent = PrintTutorView(t); };
    w.Load();
    w.logic.OpenFromTutorButton(s);
    w.Show();
  }
  void check(const std::string& name) {
    forms::DoEvents();
    EXPECT_LE(extent.right, w.ScaleWidth() + 1) << name;
    EXPECT_LE(extent.bottom, w.ScaleHeight() + 1) << name;
    save(w, name);
  }
  PathState s;
  TutorWindow w;
  network::pages::PrintedExtent extent;
};

TEST(TutorWindow, EveryPageFitsTheWindowAtEveryScreenClass) {
  for (const ScreenClass& screen : kScreens) {
    ScreenOverride over(screen.metrics);
    const std::string at = std::string("_") + screen.name;
    {
      Rig r(demoProblem(1, 0, "a"));
      for (int page = 0; page < kLecturePages; ++page) {
        r.w.LectureItem(page);
        EXPECT_EQ(r.w.Caption(), kLectureTable[static_cast<std::size_t>(page)].caption);
        r.check("lecture" + std::to_string(page) + at);
      }
      r.w.mHint1.click();
      r.check("step1_hint1" + at);
      r.w.mHint2.click();
      r.check("step1_hint2" + at);
      r.w.ansmenu.click();
      r.check("step1_solution" + at);
      r.w.explainNet = r.s.net;
      r.w.explainVerdict.code = 23;
      r.w.explainVerdict.chosenPaths[0] = "bdf";
      r.w.explainVerdict.chosenPathCount = 1;
      r.w.logic.Explain(r.s);
      r.w.mExplain.Enabled(true);
      r.w.mExplain.Visible(true);
      r.w.mExplain.click();
      r.check("step1_explain23" + at);
    }
    {
      Rig r(demoProblem(2, 0, "a"));
      r.w.hint11.Visible(true);
      r.w.hint11.Enabled(true);
      r.w.hint11.click();
      r.check("step2_hint" + at);
      r.w.ansmenu.click();
      r.check("step2_solution" + at);
    }
    for (const char* asked : {"a", "c", "f"})
      for (int phase = 0; phase < 3; ++phase) {
        Rig r(demoProblem(3, phase, asked));
        const std::string name = std::string("step3_") + asked + std::to_string(phase);
        r.w.mHint1.click();
        r.check(name + "_hint1" + at);
        r.w.mHint2.click();
        r.check(name + "_hint2" + at);
        r.w.ansmenu.click();
        r.check(name + "_solution" + at);
      }
  }
}

// The tutor picture along the window's bottom edge shows whole at every
// screen class: its box is as high as the picture drawn for the screen.
TEST(TutorWindow, TheTutorPictureShowsWholeAtEveryScreenClass) {
  for (const ScreenClass& screen : kScreens) {
    ScreenOverride over(screen.metrics);
    Rig r(demoProblem(1, 0, "a"));
    const shell::VaultBitmap v = shell::loadVaultBitmap("zephtutm.bmp");
    ASSERT_TRUE(v.bitmap.has_value());
    const shell::BitmapFactors f = shell::bitmapFactors(shell::state(), screen.metrics);
    const int drawn = shell::drawnBitmapSize(v.bitmap->width(), v.bitmap->height(), f.px).height;
    const double high = r.w.unitsToTwipsH(r.w.Picture1.Height()) / forms::twipsPerPixelY();
    EXPECT_GE(high, drawn - 0.5) << screen.name;
    EXPECT_LE(high, drawn + 0.5) << screen.name;
    // It stands along the bottom edge of the window's inside, across its
    // width, once the window is on the screen.
    r.w.Move(0, 0);
    r.w.Picture1.Visible(true);
    r.w.Show();
    forms::DoEvents();
    const QWidget* box = r.w.Picture1.widget();
    const QWidget* inside = r.w.clientWidget();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(inside, nullptr);
    EXPECT_EQ(box->geometry().bottom(), inside->height() - 1) << screen.name;
    EXPECT_EQ(box->x(), 0) << screen.name;
    EXPECT_EQ(box->width(), inside->width()) << screen.name;
  }
}

// The page buttons are real buttons on the window (the rig leaves the window
// parked off the screen): shown on a lecture page, and a press on the Next
// Page button turns the page.
TEST(TutorWindow, PageButtonsShowOnTheWindowAndTurnThePage) {
  Rig r(demoProblem(1, 0, "a"));
  r.w.LectureItem(0);
  forms::DoEvents();
  for (const auto& [index, caption] : {std::pair{0, "&Prev Page"}, std::pair{1, "&Next Page"}}) {
    auto* button = qobject_cast<QPushButton*>(r.w.CmdPage[index].widget());
    ASSERT_NE(button, nullptr) << caption;
    EXPECT_TRUE(button->isVisibleTo(r.w.window())) << caption;
    EXPECT_EQ(button->text().toStdString(), caption);
    EXPECT_EQ(button->isEnabled(), index == 1) << caption;
  }
  qobject_cast<QPushButton*>(r.w.CmdPage[1].widget())->click();
  forms::DoEvents();
  EXPECT_EQ(r.w.Caption(), kLectureTable[1].caption);
  EXPECT_TRUE(r.w.CmdPage[0].widget()->isEnabled());
}

// At each screen class the page buttons stand where they stand at 640 x
// 480, at the window's bottom edge: at 12 twips a pixel the window grows by
// the pixels of its twips, and so must what it places in pixels.
TEST(TutorWindow, PageButtonsKeepTheirPlaceInTheWindowAtEachScreenClass) {
  using network::testing::ShareOf;
  const network::testing::Placed design =
      network::testing::ExpectSameAtEachScreenClass([](const platform::gui::ScreenMetrics&) {
        Rig r(demoProblem(1, 0, "a"));
        r.w.LectureItem(0);
        network::testing::Placed out;
        out.controls["Next Page"] = ShareOf(r.w, r.w.CmdPage[1]);
        out.controls["Prev Page"] = ShareOf(r.w, r.w.CmdPage[0]);
        return out;
      });
  EXPECT_GT(design.controls.at("Next Page").bottom, 0.85);
}

TEST(DemoWindow, EveryScreenFitsAboveTheButtonsAtEveryScreenClass) {
  for (const ScreenClass& screen : kScreens) {
    ScreenOverride over(screen.metrics);
    shell::ComputeScaleFactors(shell::state(), screen.metrics);
    shell::SnapScaleFactors();
    for (const SessionNumbers& numbers : {SessionNumbers{}, SessionNumbers{true, 2, 1}}) {
      shell::DemoFrame frame(ui::DemoWindowSettings());
      frame.onLoad = [&frame] { shell::ScaleForm(frame); };
      frame.Load();
      frame.Show();
      for (int s = 0; s < kDemoScreens; ++s) {
        const std::string name = "demo" + std::to_string(s) + "_" + screen.name;
        ui::PlaceDemoWindow(frame, s);
        ui::PrintDemoScreen(frame, s, numbers);
        shell::PageSurface& page = frame.Narration();
        EXPECT_TRUE(page.TextOutside().empty()) << name << ": " << page.TextOutside()[0].text;
        const double buttonsTop = frame.toPixelsY(frame.cmddemo[shell::DemoFrame::kPrior].Top());
        for (const shell::TextExtent& e : page.TextExtents())
          EXPECT_LE(e.rect.bottom(), buttonsTop + 1) << name << ": " << e.text;
        const double right = frame.toPixelsX(frame.cmddemo[shell::DemoFrame::kEnd].Left() +
                                             frame.cmddemo[shell::DemoFrame::kEnd].Width());
        EXPECT_LE(right, page.Width()) << name;
        if (numbers.questionsPerSession == 2) save(frame, name);
      }
    }
  }
}

}  // namespace
}  // namespace pathanalysis::content
