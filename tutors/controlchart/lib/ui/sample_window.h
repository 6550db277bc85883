#pragma once
// Sample, "Problem Description": the word problem of the current problem
// above its data grid (period, the observations, the sample statistic and
// spread). An MDI child at the left of the main window; "&Resize Data"
// enlarges it over the whole window and its " &Resize" label (or Alt+R)
// brings it back.

#include <string>

#include "platform/forms/drawn.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/spread.h"
#include "tutors/controlchart/lib/engine/problem.h"
#include "tutors/controlchart/lib/engine/scenario_layout.h"

namespace controlchart::ui {

class ChartTutor;

class SampleWindow : public forms::Form {
 public:
  explicit SampleWindow(ChartTutor& app);

  forms::PictureBox Picture1{*this, "Picture1"};  // the scenario text
  forms::Label Label2{*this, "Label2"};           // the scenario text, one line (measures it)
  forms::Spread data{*this, "data"};
  forms::Label Label1{*this, "Label1"};  // " &Resize"
  forms::Line Line1{*this, "Line1"};

  // Fills the grid and the scenario of a problem (NewProblem's part of this window).
  void ShowProblem(const Problem& problem);
  // The demonstration's look of the grid (its first screen): the grid fills
  // the window below the scenario, a low heading row, "Period" over column 0,
  // at the font factors of small headings (1.05, 1.25, 1.28, 1.6) the
  // headings of column 0 and the two statistic columns in 7 points and the
  // last one reading shortLastHeading (when given); the grid scrolled so that
  // the last column is in view, since a disabled grid cannot be scrolled.
  void ShowDemonstrationGrid(const std::string& shortLastHeading);
  // Lays the scenario text held in Label2 out in Picture1.
  void LayOutScenarioText();
  // Back to the normal size from the enlarged one.
  void RestoreSize();
  // The mean column back to black after a problem.
  int sampleSize = 0;
  // The scenario as laid out, lines joined by "\n" (the transcript's text).
  std::string ShownText;

 protected:
  void design() override;

 private:
  void loaded();
  // A piece of the scenario where it is printed, or (with `print` false) only
  // the width it takes there: a symbol word, the chart's own (its first
  // letter barred) or the alpha-risk, in the types it is printed in.
  double printPiece(const LayoutPiece& piece, const std::string& chartWord, bool print);
  // The grid of a chart of counts: the problem's own columns, centred.
  bool countColumns() const;
  void showCounts(const Problem& problem);
  void layOutCountColumns();
  ChartTutor& app_;
};

}  // namespace controlchart::ui
