#pragma once
// What each chart tutor gives the template's tutor, information and
// demonstration windows: the content of its hint pages, worked solutions,
// error explanations and information pages, and its demonstration script.
// The windows own the mechanics (menus, paging, Solution and Close, the
// demonstration's buttons and timers); the content only draws and describes.

#include <QColor>
#include <string>

#include "tutors/controlchart/lib/pages/page_surface_fwd.h"

namespace forms {
class PictureBox;
class Spread;
}  // namespace forms

namespace controlchart {
class ChartSession;
}  // namespace controlchart

namespace controlchart::tutorwin {

struct DemoStaging;

// What a page drawn on the tutor window may ask of the window besides its
// drawing surface: the chart axes and the chart drawn between them, the
// z-table button, the caption.
class TutorPageTarget {
 public:
  virtual ~TutorPageTarget() = default;
  // The drawing surface (pixels, print position, fonts) of the window.
  virtual PageSurface& Page() = 0;
  // Shows the axes `Line1` (vertical at x from yTop to yBottom) and `Line2`
  // (horizontal at yBottom from x to xRight), in pixels.
  virtual void ShowAxes(double x, double yTop, double yBottom, double xRight) = 0;
  // The chart between the axes: frame, grid, scale and the sample means.
  virtual void DrawChartGrid() = 0;
  // The foot of the chart's period numbers under the axes shown (pixels; 0
  // while no axes are shown), where text under the chart may begin.
  virtual double ChartFoot() { return 0; }
  // Moves the print position to y, or down to a half line under the chart's
  // period numbers where they reach further, so that text set under the
  // chart at a design place stays clear of its numbers at every screen class.
  void MoveBelowChart(double y);
  // The correct answer of a step on the chart (limit lines of steps 1..3).
  virtual void ShowStepAnswer(int step) = 0;
  // A point at a period in a fill colour, ringed when `ring` is set.
  virtual void PlotChartPoint(double period, double value, bool ring, const QColor& fill) = 0;
  // A segment between two points of the chart.
  virtual void DrawChartSegment(double period1, double value1, double period2, double value2,
                                const QColor& color) = 0;
  // Shows the z-table button (`Command3D1`) and returns its top-left corner
  // and its size in pixels, so that text can stand beside it.
  virtual void ShowZTableButton(double& left, double& top, double& width, double& height) = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  // The window's table grid (`c_Limits`, designed at 150, 3150 twips, 5850 x
  // 2880, hidden) for a page that shows a table beside its text: the page
  // fills it, places it and shows it; the next page hides it again. nullptr
  // where the target has none.
  virtual forms::Spread* PageGrid() { return nullptr; }
};

// The pages of one tutor.
class TutorPages {
 public:
  virtual ~TutorPages() = default;
  // Hint page `page` (1..HintCount) of `step`; the window has cleared the
  // surface, set the page font and disabled the page's own Hints item.
  virtual void DrawHintPage(TutorPageTarget& target, const ChartSession& engine, int step,
                            int page) const = 0;
  // The worked solution of `step`, written after the window drew the chart
  // of steps 1..4 with every answer up to the step.
  virtual void DrawStepSolution(TutorPageTarget& target, const ChartSession& engine,
                                int step) const = 0;
  // Where the solution's chart axes stand at a step (pixels before the
  // screen factors); false for a step without a chart.
  struct SolutionAxes {
    double x = 40, yTop = 85, yBottom = 230, xRight = 335;
  };
  virtual bool SolutionAxesFor(int step, float fontFactor, SolutionAxes& axes) const;
  // The Explain Error page of `step` for the answer the student gave.
  virtual void DrawExplanation(TutorPageTarget& target, const ChartSession& engine,
                               int step) const = 0;
  // Information page `selector` (0..4); any other value draws nothing.
  virtual void DrawInformationPage(PageSurface& page, int selector) const = 0;
  // The picture of the tutor window's opening page.
  virtual std::string TutorPicture() const { return "zephtutm.bmp"; }
};

// The seven-screen demonstration of one tutor: how each screen stages the
// tutor's windows, and its narration.
class DemoScript {
 public:
  virtual ~DemoScript() = default;
  virtual int ScreenCount() const { return 7; }
  // The staging of screen 1..ScreenCount().
  virtual DemoStaging Stage(int screen) const = 0;
  // Draws the narration of a screen on the demonstration's picture box.
  virtual void Narrate(PageSurface& picture, int screen) const = 0;
};

}  // namespace controlchart::tutorwin
