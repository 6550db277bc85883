// The lecture pages, the hints and the worked solutions on the Tutor window
// and the demonstration's steps on the Demo window, drawn offscreen at every
// standard screen: what a page prints stays inside its window and above its
// buttons; a page drawn twice looks the same. With LEARNRATE_PNG_DIR set, each page is also written
// there as a picture.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <string>

#include "platform/forms/app.h"
#include "platform/forms/language/random.h"
#include "platform/gui/screen.h"
#include "shell/frame/state.h"
#include "tutors/learnrate/engine/questions.h"
#include "tutors/learnrate/ui/demo_pages.h"
#include "tutors/learnrate/ui/demo_window.h"
#include "tutors/learnrate/ui/lecture_pages.h"
#include "tutors/learnrate/ui/tutor_window.h"
#include "tutors/learnrate/ui/windows.h"

namespace learnrate::ui {
namespace {

struct Screen {
  float fontFactor;
  int width, height, twips;
};
const Screen kScreens[] = {{1.0f, 640, 480, 15},
                           {1.05f, 800, 600, 12},
                           {1.25f, 800, 600, 15},
                           {1.28f, 1024, 768, 12},
                           {1.6f, 1024, 768, 15}};

// The screen class in force for one scope.
class OnScreen {
 public:
  explicit OnScreen(const Screen& s) {
    platform::gui::setScreenMetricsOverride(
        platform::gui::ScreenMetrics{s.width, s.height, s.twips, s.twips});
    shell::resetState();
  }
  ~OnScreen() { platform::gui::setScreenMetricsOverride(std::nullopt); }
};

QImage grab(forms::Form& f) {
  forms::DoEvents();
  QWidget* w = f.clientWidget();
  return w ? w->grab().toImage() : QImage();
}

void keep(forms::Form& f, const std::string& name) {
  const char* dir = std::getenv("LEARNRATE_PNG_DIR");
  if (dir != nullptr) grab(f).save(QString::fromStdString(std::string(dir) + "/" + name + ".png"));
}

// The print must end left of the window's inner right edge and above the
// top of the lowest buttons (pixels).
void expectInside(forms::Form& f, const PrintedPage& p, int buttonTop, const std::string& what) {
  QWidget* w = f.clientWidget();
  ASSERT_NE(w, nullptr);
  EXPECT_LE(f.toPixelsX(p.right), w->width()) << what;
  EXPECT_LE(f.toPixelsY(p.bottom), buttonTop) << what;
  EXPECT_FALSE(p.text.empty()) << what;
}

// The Tutor window placed and shown as its openers leave it, both buttons up.
void showTutor(TutorWindow& t) {
  t.Load();
  const shell::ShellState& sh = shell::state();
  t.Move(500 * sh.XFactor, 350 * sh.YFactor, 8400 * sh.XFactor, 6500 * sh.YFactor);
  t.ScaleMode(forms::vbMillimeters);
  if (IsFactor(sh.FontFactor, 1.05)) t.FontBold(false);
  t.cmdnext.Visible(true);
  t.cmdprev.Visible(true);
  t.Show();
  forms::DoEvents();
}

std::string at(const Screen& s) {
  return std::to_string(s.width) + "x" + std::to_string(s.height) + "@" + std::to_string(s.twips);
}

TEST(LearnratePages, EveryLecturePageFitsTheTutorWindowAtEveryScreen) {
  for (const Screen& s : kScreens) {
    OnScreen on(s);
    TutorWindow t;
    showTutor(t);
    ASSERT_EQ(shell::state().FontFactor, s.fontFactor);
    ASSERT_NE(t.cmdnext.widget(), nullptr);
    const int buttonTop = t.cmdnext.widget()->geometry().top();
    for (int page = 1; page <= kLecturePages; ++page) {
      const std::string what =
          "page " + std::to_string(page) + " at " + std::to_string(s.fontFactor);
      const PrintedPage p = PrintLecturePage(t, page);
      EXPECT_EQ(t.Caption(), LecturePageCaption(page)) << what;
      expectInside(t, p, buttonTop, what);
      EXPECT_EQ(p.text.find("rozur"), std::string::npos) << what << ": " << p.text;
      keep(t, "lecture-" + std::to_string(page) + "-" + std::to_string(s.width) + "x" +
                  std::to_string(s.height) + "@" + std::to_string(s.twips));
    }
    // Each page clears the window first: drawn again over another, it looks the same.
    PrintLecturePage(t, 5);
    const QImage first = grab(t);
    PrintLecturePage(t, 1);
    PrintLecturePage(t, 5);
    EXPECT_EQ(grab(t), first);
    // A page outside the lecture draws nothing and leaves the caption.
    EXPECT_TRUE(PrintLecturePage(t, 13).text.empty());
    EXPECT_EQ(t.Caption(), LecturePageCaption(5));
    t.Unload();
  }
}

// Every question type's three hint levels (the Next Hint button below
// them) and its worked solution (no buttons) at every screen, for a few
// questions of each type.
TEST(LearnratePages, EveryHintAndSolutionFitsTheTutorWindowAtEveryScreen) {
  for (const Screen& s : kScreens) {
    OnScreen on(s);
    TutorWindow t;
    showTutor(t);
    ASSERT_NE(t.cmdnext.widget(), nullptr);
    const int buttonTop = t.cmdnext.widget()->geometry().top();
    const int bottom = t.clientWidget()->height();
    forms::TwisterRandom random(17);
    const shell::ShellState& sh = shell::state();
    for (int type = 1; type <= 8; ++type)
      for (int n = 0; n < 3; ++n) {
        const LearningQuestion q = MakeQuestion(type, random, sh.FontFactor, sh.XFactor);
        const std::string what = "type " + std::to_string(type) + " at " + at(s);
        PageReach reach;
        PrintedPage page{PrintHints(t, q, 3, &reach), reach.right, reach.bottom};
        expectInside(t, page, buttonTop, what + ", hints");
        EXPECT_EQ(page.text.find("rozur"), std::string::npos) << what << ": " << page.text;
        // The wrong-answer box's road prints the same texts and values; at
        // FontFactor 1.6 only, its boxes and bars lie as at the other factors.
        const QImage menu = grab(t);
        EXPECT_EQ(PrintHints(t, q, 3, &reach, false), page.text) << what;
        expectInside(t, {page.text, reach.right, reach.bottom}, buttonTop, what + ", box");
        if (type == 4) {
          EXPECT_EQ(grab(t) == menu, s.fontFactor != 1.6f) << what;
        }
        if (n == 0) keep(t, "hints-" + std::to_string(type) + "-" + at(s));
        page.text = PrintSolution(t, q, &reach);
        page.right = reach.right;
        page.bottom = reach.bottom;
        expectInside(t, page, bottom, what + ", solution");
        if (n == 0) keep(t, "solution-" + std::to_string(type) + "-" + at(s));
      }
    t.Unload();
  }
}

TEST(LearnratePages, EveryDemonstrationStepFitsTheDemoWindowAtEveryScreen) {
  for (const Screen& s : kScreens) {
    OnScreen on(s);
    DemoWindow d;
    d.Load();
    d.Left(0);
    d.Show();
    forms::DoEvents();
    ASSERT_NE(d.cmddemo[DemoWindow::kNext].widget(), nullptr);
    const int buttonTop = d.cmddemo[DemoWindow::kNext].widget()->geometry().top();
    for (int step = 1; step <= kDemoSteps; ++step) {
      const std::string what =
          "step " + std::to_string(step) + " at " + std::to_string(s.fontFactor);
      expectInside(d, PrintDemoStep(d, step, 10, 2), buttonTop, what);
      keep(d, "demo-" + std::to_string(step) + "-" + std::to_string(s.width) + "x" +
                  std::to_string(s.height) + "@" + std::to_string(s.twips));
    }
    d.Unload();
  }
}

}  // namespace
}  // namespace learnrate::ui
