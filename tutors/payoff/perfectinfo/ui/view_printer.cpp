// Printing a view of coloured pieces onto a window that keeps its drawing,
// like a line printer: lines from a margin, right-aligned pieces, rules,
// the multiplication sign and the summation formula of the symbol typeface,
// and tables drawn with rules.
#include "tutors/payoff/perfectinfo/ui/view_printer.h"

#include <algorithm>

#include "platform/forms/app.h"
#include "platform/forms/types.h"
#include "shell/pages/page_surface.h"
#include "shell/pages/run_writer.h"
#include "shell/frame/state.h"
#include "tutors/payoff/perfectinfo/engine/view_wrap.h"

namespace perfectinfo::ui {

float TutorBodySize() {
  const float f = shell::state().FontFactor;
  return f == 1.6f ? 8.0f * f : 9.75f * f;
}

namespace {

void printSign(forms::Form& t) {
  const std::string name = t.FontName();
  const bool bold = t.FontBold();
  t.FontName("symbol");
  t.FontBold(false);
  t.PrintPart("*");
  t.FontName(name);
  t.FontBold(bold);
}

// The EMV summation formula at the print position: the summation sign with
// its limits, then the summed term and ", " (in the demonstration's drawing
// lower under its line, with its index further below and a large comma).
// Returns the height it takes.
double printFormula(forms::Form& t, bool demo) {
  const shell::ShellState& sh = shell::state();
  const float body = t.FontSize();
  const double x0 = t.CurrentX(), y0 = t.CurrentY();
  const std::string name = t.FontName();
  const float limits = sh.FontFactor == 1.6f ? 7.5f * sh.FontFactor : 8.25f * sh.FontFactor;
  t.FontSize(limits);
  const double limitHeight = t.TextHeight();
  t.FontSize(body);
  // The demonstration's upper limit stands a text height less 20 twips above
  // the sign's line, and never above the formula's own line (at a large type
  // the sign goes down as far as that needs).
  const double drop =
      demo ? std::max(150.0 * sh.YFactor, limitHeight - 20.0 * sh.YFactor) : 50.0 * sh.YFactor;
  const double signTop = y0 + drop;
  t.FontName("symbol");
  t.CurrentY(signTop);
  t.PrintPart("\xe5");
  const double signWidth = t.TextWidth("\xe5");
  const double signHeight = t.TextHeight("\xe5");
  t.FontName(name);
  t.FontSize(limits);
  t.ForeColor(InkColour(Ink::DarkBlue));
  t.CurrentX(x0 + signWidth / 3);
  t.CurrentY(signTop - limitHeight + (demo ? 20 * sh.YFactor : 0));
  t.PrintPart("n");
  t.CurrentX(x0);
  const double indexTop = signTop + signHeight + (demo ? 50 * sh.YFactor : 0);
  t.CurrentY(indexTop);
  t.ForeColor(InkColour(Ink::DarkRed));
  t.PrintPart("i ");
  t.ForeColor(forms::vbBlack);
  t.PrintPart("= 1");
  const double below = t.TextHeight();
  t.FontSize(body);
  t.CurrentX(x0 + signWidth + 30 * sh.XFactor);
  const double termTop = signTop + (signHeight - t.TextHeight()) / 2;
  t.CurrentY(termTop);
  const forms::Color green = InkColour(Ink::Green), darkRed = InkColour(Ink::DarkRed);
  for (const auto& [text, colour] : std::initializer_list<std::pair<const char*, forms::Color>>{
           {"Payoff(", green}, {"i", darkRed}, {") ", green}}) {
    t.ForeColor(colour);
    t.PrintPart(text);
  }
  t.ForeColor(forms::vbBlack);
  printSign(t);
  for (const auto& [text, colour] : std::initializer_list<std::pair<const char*, forms::Color>>{
           {" probability of payoff(", green}, {"i", darkRed}, {")", green}}) {
    t.ForeColor(colour);
    t.PrintPart(text);
  }
  t.ForeColor(forms::vbBlack);
  if (demo) {
    // The large comma: 15 points (times the font factor), 75 twips higher.
    t.FontSize(15 * sh.FontFactor);
    t.CurrentY(termTop - 75 * sh.YFactor);
    t.PrintPart(", ");
    t.FontSize(body);
    t.CurrentY(termTop);
  } else {
    t.PrintPart(", ");
  }
  return indexTop - y0 + below;
}

double piecesWidth(forms::Form& t, const std::vector<Piece>& pieces) {
  double width = 0;
  for (const Piece& p : pieces) width += t.TextWidth(p.text);
  return width;
}

// The pieces from the print position; returns the line's height.
double printPieces(forms::Form& t, const std::vector<Piece>& pieces) {
  double height = t.TextHeight();
  shell::PageSurface page(t, shell::PageFactors::FromShell());
  shell::RunWriting how;
  how.marks.draw = [&](shell::PageSurface&, const shell::TextRun& mark) {
    if (mark.mark == kSignMark)
      printSign(t);
    else
      height = std::max(height, printFormula(t, mark.mark == kDemoFormulaMark));
  };
  shell::PrintRuns(page, pieces, how);
  t.ForeColor(forms::vbBlack);
  return height;
}

// A table drawn with rules from `top`.
void drawTable(forms::Form& t, const ViewTable& table, double top) {
  const shell::ShellState& sh = shell::state();
  const double left = table.edges.front() * sh.XFactor;
  const double right = table.edges.back() * sh.XFactor;
  const double rowHeight = table.rowHeight * sh.YFactor;
  const double bottom = top + table.rows.size() * rowHeight;
  for (std::size_t r = 0; r <= table.rows.size(); ++r)
    t.Line(left, top + r * rowHeight, right, top + r * rowHeight, 0);
  for (double e : table.edges) t.Line(e * sh.XFactor, top, e * sh.XFactor, bottom, 0);
  for (std::size_t r = 0; r < table.rows.size(); ++r)
    for (std::size_t c = 0; c < table.rows[r].size() && c + 1 < table.edges.size(); ++c) {
      const auto& cell = table.rows[r][c];
      double y = top + r * rowHeight + 60 * sh.YFactor;
      for (const auto& line : cell) {
        t.CurrentX(table.edges[c] * sh.XFactor + 100 * sh.XFactor);
        t.CurrentY(y);
        y += printPieces(t, line);
      }
    }
}

}  // namespace

double FitGridBeside(const forms::Spread& g) {
  // Each column may round up by a pixel on the screen.
  return (2 * g.MaxCols() + 6) * forms::twipsPerPixelX();
}

void FitGrid(forms::Spread& g) {
  double width = 0, height = 0;
  for (int c = 1; c <= g.MaxCols(); ++c) width += g.ColWidthToTwips(g.ColWidth(c));
  for (int r = 1; r <= g.MaxRows(); ++r) height += g.RowHeight(r) * 20;
  g.Width(width + FitGridBeside(g));
  // Each row may round up by a pixel on the screen.
  g.Height(height + (2 * g.MaxRows() + 6) * forms::twipsPerPixelY());
}

void PrintView(forms::Form& t, const TutorView& view, float body) {
  const shell::ShellState& sh = shell::state();
  t.FontSize(body);
  const double margin = view.margin * sh.XFactor;
  // A line too wide for the window (its text is longer than the room the
  // window has at this screen's type) breaks at a blank.
  const LineFits fits = [&](const ViewLine& line) {
    if (line.size > 0) t.FontSize(line.size * sh.FontFactor);
    const double right = margin + line.indent * sh.XFactor + piecesWidth(t, line.pieces);
    t.FontSize(body);
    return right <= t.ScaleWidth() - 30 * sh.XFactor;
  };
  const TutorView wrapped = WrapLines(view, fits);
  double y = view.top * t.TextHeight();
  double rowTop = y;
  for (const ViewLine& line : wrapped.lines) {
    if (line.table) {
      y += line.gap * sh.YFactor;
      drawTable(t, *line.table, y);
      y += static_cast<double>(line.table->rows.size()) * line.table->rowHeight * sh.YFactor;
      continue;
    }
    if (line.sameRow) {
      y = rowTop;
    } else if (line.y >= 0) {
      y = line.y * sh.YFactor;
    } else {
      y += line.gap * sh.YFactor;
    }
    rowTop = y;
    // The line is measured in the size it is printed in, so that a centred
    // or right-aligned line of a larger size stands where it is meant to.
    const float size = t.FontSize();
    if (line.size > 0) t.FontSize(line.size * sh.FontFactor);
    double x = margin + line.indent * sh.XFactor;
    if (line.at >= 0) x = line.at * sh.XFactor - piecesWidth(t, line.pieces);
    if (line.centred) x = (t.ScaleWidth() - piecesWidth(t, line.pieces)) / 2;
    t.CurrentX(x);
    t.CurrentY(y);
    const double lastWidth = line.pieces.empty() ? 0 : t.TextWidth(line.pieces.back().text);
    y += printPieces(t, line.pieces);
    t.FontSize(size);
    if (line.rule) {
      const double right = t.CurrentX();
      t.Line(right - lastWidth, y + 50 * sh.YFactor, right, y + 50 * sh.YFactor, 0);
      y += 100 * sh.YFactor;
    }
  }
}

}  // namespace perfectinfo::ui
