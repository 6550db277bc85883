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
class Label;
template <class T>
class ControlArray;
}  // namespace forms

namespace controlchart::tutorwin {

// The chart controls of a surface: `Line1` vertical and `Line2` horizontal
// axes, the limit lines `line8` (0 centre, 1 upper, 2 lower) and their labels
// `CenterLine` (0..2).
struct ChartAxes {
  forms::Line& vertical;
  forms::Line& horizontal;
  forms::ControlArray<forms::Line>& lines;
  forms::ControlArray<forms::Label>& labels;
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
  // The tutor window closed: the main window is enabled again, the engine's
  // TutorClosed restores the controls (and displays the step's answer after
  // a viewed solution or a certification explanation), and the windows take
  // the engine's control states.
  virtual void TutorClosed() = 0;
  // Disables the answer window's answer box (viewing a solution gives the
  // step up).
  virtual void DisableAnswerBox() = 0;
  // The focus after the tutor window closed: the submit button when it is
  // enabled and visible, else the answer window; then the answer box when it
  // is visible and enabled.
  virtual void FocusAfterTutorClose() = 0;

  // The chart routines of the template on a chart surface (the surface is in
  // twips while they draw).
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
