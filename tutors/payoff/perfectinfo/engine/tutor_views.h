#pragma once
// What the expected-value tutor's teaching window prints, without windows:
// the six lecture pages on their fixed example, the hints of each step and
// the step-by-step solution worked with the current problem's own numbers.
// A view is a caption and lines of coloured pieces from a margin, with the
// grid the window shows beside them.

#include <optional>
#include <string>
#include <vector>

#include "platform/forms/types.h"
#include "shell/pages/text_run.h"
#include "tutors/payoff/perfectinfo/engine/info_problem.h"

namespace perfectinfo {

using shell::Ink;
using shell::InkColour;

// The marks of the views' text runs, which the window draws: the
// multiplication sign of the symbol typeface ("*"), the EMV summation
// formula ending the line with ", ", and the formula as the demonstration
// draws it (lower under its line, its index below the sign, a large comma).
inline constexpr const char* kSignMark = "sign";
inline constexpr const char* kFormulaMark = "formula";
inline constexpr const char* kDemoFormulaMark = "demo formula";
using Piece = shell::TextRun;

// A table drawn with rules: the columns' left edges and the right edge, in
// design twips from the window's left; each cell one or two lines of pieces.
struct ViewTable {
  std::vector<double> edges;
  double rowHeight = 400;
  std::vector<std::vector<std::vector<std::vector<Piece>>>> rows;  // row, cell, line, piece
};

struct ViewLine {
  std::vector<Piece> pieces;
  double indent = 0;     // design twips right of the margin
  double gap = 0;        // design twips between this line and the one above
  double at = -1;        // design twips from the left where the line ends (right-aligned)
  double y = -1;         // design twips from the top, in place of the flow
  bool sameRow = false;  // printed on the row of the line before
  bool rule = false;     // a horizontal rule under the line, as long as its last piece
  bool centred = false;  // centred on the window
  float size = 0;        // design points of its type (times the font factor); 0 the body's
  std::optional<ViewTable> table;  // a drawn table in place of the pieces
};

struct ViewGrid {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::vector<Ink>> inks;
  std::string caption;
  double left = 0, top = 0;                // design twips
  double captionLeft = 0, captionTop = 0;  // design twips
};

struct TutorView {
  std::string caption;
  double margin = 300;  // design twips
  double top = 0;       // empty lines before the first one
  std::vector<ViewLine> lines;
  std::optional<ViewGrid> grid;
};

// The lecture page 1..6 ("Lecture--Page N of 6").
TutorView LecturePage(int page);
// Hint 1 or 2 of steps 1 and 2, the single hint of step 3.
TutorView HintView(const InfoProblem& p, const InfoSolution& s, int step, int hintNumber);
// The solution of the step.
TutorView SolutionView(const InfoProblem& p, const InfoSolution& s, int step);

// The view's printed text, one line each (the sign written "*", the formula
// "sum[i=1..n] Payoff(i) * probability of payoff(i), ").
std::string ViewText(const TutorView& view);

// The grid of a solution (steps 2 and 3): headings, the listed alternatives
// with their payoffs and their EMV in millions.
std::vector<std::vector<std::string>> SolutionRows(const InfoProblem& p, const InfoSolution& s);
// A number in its shortest text ("0.3", "85", "-12", "22.6").
std::string GeneralNumber(double v);

}  // namespace perfectinfo
