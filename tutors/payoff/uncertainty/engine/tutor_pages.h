#pragma once
// What the tutor window shows for the current step, without windows: the
// hint and the worked solution as lines of coloured pieces with their
// places, and the solution grid's cells with their colours.

#include <string>
#include <vector>

#include "platform/forms/types.h"
#include "shell/pages/text_run.h"
#include "tutors/payoff/uncertainty/engine/steps.h"

namespace uncertainty {

using shell::Ink;
using shell::InkColour;

// The pages' text runs: a heading in the banner size is a run of
// kBannerPoints (12 points, 14 at font factor 1.28 and 15 at 1.6, times the
// factor), the comma printed larger and raised onto the line one of
// kCommaPoints raised by kCommaRaise twips (x YFactor).
inline constexpr double kBannerPoints = 12;
inline constexpr double kCommaPoints = 13.75;
inline constexpr double kCommaRaise = 80;

shell::TextRun LiftedComma();
shell::TextRun Banner(std::string text, Ink ink = Ink::Blue);

struct PageLine {
  shell::TextRuns pieces;
  double gapBefore = 250;  // design twips below the line before (the first: below the top)
};

struct GridCell {
  std::string text;
  Ink ink = Ink::Black;
};

struct SolutionGrid {
  std::vector<std::vector<GridCell>> rows;  // row 0 the headings
  std::string caption;                      // the label over the grid
  double captionLeft = 0, captionTop = 0;   // design twips
};

struct TutorPage {
  std::string caption;  // "Hint" or "Solution"
  double top = 500;     // design twips of the first line
  int column = 4;       // the print column of the margin
  std::vector<PageLine> lines;
  bool showsGrid = false;
  SolutionGrid grid;
};

// The plain text of a page's lines, joined by "\n".
std::string PageText(const TutorPage& page);

// The solution grid of the step; `full` false draws only its frame
// (headings, names, the result heading).
SolutionGrid FillSolutionGrid(const ProblemState& p, int currentStep, bool full);

// The hint of the step; `hintAlternative` is the alternative (from 1) that
// the first step's hint names.
TutorPage HintPage(const ProblemState& p, int currentStep, int hintAlternative);
TutorPage SolutionPage(const ProblemState& p, int currentStep);

}  // namespace uncertainty
