/*
 * Builds the demonstration window, moves it for each step and prints its narration. The window is
 * created off the screen at 30000 twips, and demoStep calls PlaceForStep and then PrintNarration
 * to bring it into view with its text. Narration arrives as a list of page steps that are carried
 * out in order on one surface, so each step depends on the position and type size left by those
 * before it.
 */
#include "tutors/reliable/ui/demonstration.h"

#include <cmath>
#include <map>

#include "platform/forms/app.h"
#include "shell/pages/page_surface.h"
#include "shell/pages/run_writer.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "tutors/reliable/engine/demo_pages.h"

namespace reliable::ui {

namespace {

shell::DemoFrameSettings DemoSettings() {
  shell::DemoFrameSettings s;
  // The frame counts its pages from 0, the tutor its steps from 1, so the last page is one less
  // than the number of steps.
  s.lastPage = kDemoSteps - 1;
  s.timerIntervals = {8000, 0, 8000};
  s.left = 30000;
  s.top = 200;
  s.width = 3855;
  s.height = 5700;
  s.fontPoints = 8.25;
  return s;
}

}  // namespace

DemoWindow::DemoWindow() : shell::DemoFrame(DemoSettings(), "demo") {
  onLoad = [this] {
    BackColor(forms::vbWhite);
    Move(30000, 200, 3855, 5700);
    std::int16_t flag = 1;
    shell::ScaleForm(*this, flag);
  };
}

void DemoWindow::design() {
  shell::DemoFrame::design();
  Caption("Demo");
  BackColor(forms::vbWhite);
  ForeColor(forms::vbBlack);
  const double lefts[] = {120, 1320, 2520};
  for (int i = 0; i < 3; ++i) cmddemo[i].Move(lefts[i], 4800, 1095, 375);
}

void DemoWindow::PlaceForStep(int step) {
  const shell::ShellState& s = shell::state();
  struct Geometry {
    double left, top, width, height, buttonTop;
    double lefts[3];
  };
  static constexpr Geometry kFirst{5705, 200, 3855, 5700, 4800, {120, 1320, 2520}};
  static constexpr Geometry kLevelC{4500, 100, 5000, 5800, 4900, {370, 1870, 3370}};
  static constexpr Geometry kLater{100, 100, 4350, 5800, 4900, {220, 1520, 2820}};
  // Places are in unscaled twips and multiplied by the screen factors below. Steps 1 to 4 leave
  // room on the left for the figure, step 5 is the widest, and later steps move to the left to
  // clear the work area.
  const Geometry& g = step <= 4 ? kFirst : step == 5 ? kLevelC : kLater;
  Move(g.left * s.XFactor, g.top * s.YFactor, g.width * s.XFactor, g.height * s.YFactor);
  for (int i = 0; i < 3; ++i) {
    cmddemo[i].Left(g.lefts[i] * s.XFactor);
    cmddemo[i].Top(g.buttonTop * s.YFactor);
  }
}

void DemoWindow::PrintNarration(const TutorPage& page) {
  const shell::ShellState& st = shell::state();
  ClearPage();
  shell::PageSurface& p = Narration();
  const double body = DemoBodyPoints(st.FontFactor);
  p.Font("MS Sans Serif", body, true);
  // Twips of the window, times the screen factors, in pixels.
  const double acrossX = st.XFactor / forms::twipsPerPixelX();
  const double downY = st.YFactor / forms::twipsPerPixelY();
  std::map<int, double> marks;
  for (const PageStep& s : page.steps()) {
    switch (s.kind) {
      case PageStep::Kind::Text:
        shell::PrintRun(p, s.run);
        break;
      case PageStep::Kind::EndLine:
        p.EndLine();
        break;
      case PageStep::Kind::Margin:
        p.X(s.amount * p.TW(s.letter.empty() ? "x" : s.letter));
        break;
      case PageStep::Kind::AtX:
        p.X(s.amount * acrossX);
        break;
      case PageStep::Kind::AtY:
        p.MoveTo(0, s.amount * downY);
        break;
      case PageStep::Kind::Down:
        p.Y(p.Y() + s.amount * (s.unscaled ? 1.0 / forms::twipsPerPixelY() : downY));
        break;
      case PageStep::Kind::Points:
        // An amount of 0 returns to the body size.
        p.FontSize(s.amount != 0 ? s.amount : body);
        break;
      case PageStep::Kind::CentreLine:
        p.X(p.Width() / 2.0 - p.TW(s.run.text) / 2.0);
        shell::PrintRun(p, shell::EndingLine(s.run));
        break;
      case PageStep::Kind::MarkStart:
        marks[s.mark] = std::round(p.X());
        break;
      case PageStep::Kind::AtMark:
        // A mark that was never set reads as 0, the left edge, because the map creates the missing
        // entry.
        p.X(marks[s.mark]);
        break;
      default:
        break;  // the tutor window's steps: no demonstration page uses them
    }
  }
  Refresh();
}

}  // namespace reliable::ui
