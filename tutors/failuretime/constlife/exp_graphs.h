#pragma once
// The graph pictures of the Tutor window's pages: the exponential density
// falling from the vertical axis towards an arrow marked T, one area shaded
// teal and the rest grey, cut by heavy vertical lines, with the values of
// the part written at the cuts and a statement box beside the curve. What a
// page's graphs show (pure, tested alone) and how they are drawn on the
// window's surface.

#include <functional>
#include <string>
#include <vector>

#include "platform/forms/types.h"

namespace forms {
class Form;
}

namespace constlife {

struct ExpProblem;

struct ExpGraph {
  enum class Shade { Right, Left, Between };
  Shade shade = Shade::Right;
  // Place and size in surface units (the Tutor window's 8830 by 6900).
  double left = 400, width = 2850, height = 1815;
  // The cuts, as shares of the time axis, and what is written under each
  // (in the given-value colour; "?" in red).
  std::vector<double> cuts;
  std::vector<std::string> cutLabels;
  // A label in the shaded area (a percentage, "Reliability") and its colour.
  std::string areaLabel;
  forms::Color areaColour = forms::RGB(0, 128, 128);
  // The statement box: plain black text, its top left corner this far right
  // of and below the graph's, wrapped within `statementWidth`.
  std::string statement;
  double statementLeft = 450, statementTop = 200, statementWidth = 2430;
};

// The sizes of the two kinds of picture: the one-sided graphs and the three
// small ones of an interval.
inline constexpr double kLargeGraphWidth = 2850, kLargeGraphHeight = 1815;
inline constexpr double kSmallGraphWidth = 1650, kSmallGraphHeight = 1425;

// The graphs of the current part's hint and solution pages, left to right.
std::vector<ExpGraph> PartGraphs(const ExpProblem& problem);

// The picture of lecture page 1, 3, 4 or 5 (the jet-engine example); a
// page without one gives a graph without cuts.
ExpGraph LectureGraph(int page);

// The height of the graph's curve over the surface's x, the graph's top at
// `top` (the curve falls from the vertical axis towards the time axis).
double ExpCurveY(const ExpGraph& graph, double top, double x);

// The statement's lines and where each starts: wrapped within the box's
// width, a line starting where the curve has fallen below it, so that no
// line stands over the curve. `width` measures a text, `lineHeight` is one
// line's height (both in surface units).
struct StatementLine {
  std::string text;
  double x = 0, y = 0;
};
std::vector<StatementLine> LayoutStatement(const ExpGraph& graph, double top,
                                           const std::function<double(const std::string&)>& width,
                                           double lineHeight);

// Draws the graph with its top at `top` on the window's surface; leaves the
// print position, colour and font as they were. Returns the texts it wrote
// (labels, then the statement), for the transcript.
std::vector<std::string> DrawExpGraph(forms::Form& surface, const ExpGraph& graph, double top);

}  // namespace constlife
