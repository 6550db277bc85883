#pragma once
// What the tutor window asks of the rest of its program: the main window
// that owns it, the session windows it disables while it is up, the answer
// window's focus and answer box, the chart routines it draws hint and
// solution charts with, and the z-table window. The program implements it
// over its own windows; tests implement it with recording stand-ins.

#include <QColor>

namespace forms {
class Form;
class Line;
}  // namespace forms

namespace controlchart::tutorwin {

// The chart axes of a surface: `Line1` vertical, `Line2` horizontal.
struct ChartAxes {
  forms::Line& vertical;
  forms::Line& horizontal;
};

class TutorWindowHost {
 public:
  virtual ~TutorWindowHost() = default;

  // The main window `parentqty` (owner of the tutor, information and
  // z-table windows); nullptr when there is none.
  virtual forms::Form* MainWindow() = 0;
  // Enables or disables the main window, the Problem Description window and
  // the answer window together.
  virtual void SetSessionWindowsEnabled(bool enabled) = 0;
  // Applies the engine's control states to the windows (after the engine's
  // DisableControls or EnableControls and after the tutor window closed).
  virtual void ApplyControls() = 0;
  // Disables the answer window's answer box (viewing a solution gives the
  // step up).
  virtual void DisableAnswerBox() = 0;
  // The focus after the tutor window closed: the submit button when it is
  // enabled and visible, else the answer window; then the answer box when it
  // is visible and enabled.
  virtual void FocusAfterTutorClose() = 0;

  // The chart routines of the template on a chart surface (twips, between
  // the surface's axes).
  virtual void DrawChartGrid(forms::Form& surface, const ChartAxes& axes) = 0;
  virtual void ShowStepAnswer(forms::Form& surface, const ChartAxes& axes, int step) = 0;
  virtual void PlotChartPoint(forms::Form& surface, const ChartAxes& axes, double period,
                              double value, bool ring, const QColor& fill) = 0;
  virtual void DrawChartSegment(forms::Form& surface, const ChartAxes& axes, double period1,
                                double value1, double period2, double value2,
                                const QColor& color) = 0;

  // The z-table window `frmTable`, modal, owned by the main window.
  virtual void ShowZTableWindow() = 0;
};

}  // namespace controlchart::tutorwin
