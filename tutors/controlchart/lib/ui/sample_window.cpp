/*
 * Shows a problem's text above its data grid and keeps both fitted to the window. ShowProblem
 * fills the grid, or hands over to showCounts for a chart of counts, then puts the text into the
 * hidden Label2 and calls LayOutScenarioText. That method reads the text back from Label2, wraps
 * it to the window's width, draws it in Picture1 and places the grid below. A resize runs the same
 * layout again, so Label2 is the store of the text between calls. Wrapping and drawing both go
 * through printPiece, once to measure and once to print, and the two passes must agree on widths.
 */
#include "tutors/controlchart/lib/ui/sample_window.h"

#include <algorithm>
#include <cmath>

#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/engine/scenario_layout.h"
#include "tutors/controlchart/lib/ui/transcript_records.h"
#include "tutors/controlchart/lib/ui/tutor_app.h"

namespace controlchart::ui {

SampleWindow::SampleWindow(ChartTutor& app) : forms::Form("Sample"), app_(app) {
  onLoad = [this] { loaded(); };
  // The picture's width uses the same formula as LayOutScenarioText: at XFactor 1 a window 4250
  // wide gives 4000, or 3950 at FontFactor 1.05. The layout runs outside the size test because it
  // has its own exit for a width of zero or less.
  onResize = [this] {
    const shell::ShellState& s = shell::state();
    if (Width() > 320 * s.XFactor && Picture1.Width() > 320 * s.XFactor) {
      data.ReDraw(false);
      Picture1.Width(Width() - (s.FontFactor == 1.05f ? 300 : 250) * s.XFactor);
      Label1.Left(0);
      data.ReDraw(true);
    }
    LayOutScenarioText();
  };
  // The window has no control box: the window manager's close does nothing.
  onQueryUnload = [](int& cancel, int mode) {
    if (mode == forms::vbFormControlMenu) cancel = 1;
  };
  onUnload = [this](int&) { app_.SampleUnloaded(); };
  Label1.onMouseDown = [this](int, int, float, float) {
    Label1.ForeColor(forms::QBColor(15));
    Label1.BackColor(forms::QBColor(1));
  };
  Label1.onClick = [this] {
    if (app_.Engine().Controls().sampleEnlarged) RestoreSize();
  };
  onKeyDown = [this](int& key, int shift) {
    // KeyPreview, set in design, lets the form see the key before the focused control does; key =
    // 0 then keeps it from going further. RestoreSize clears sampleEnlarged, so a second Alt+R
    // falls through.
    if (key == 'R' && (shift & forms::vbAltMask) && app_.Engine().Controls().sampleEnlarged) {
      key = 0;
      RestoreSize();
      data.Col(data.MaxCols());
      data.Row(0);
      data.ShowCell(data.MaxCols(), 1);
    }
  };
}

void SampleWindow::design() {
  Caption("Problem Description");
  MDIChild(true);
  BackColor(forms::vbWhite);
  KeyPreview(true);
  ControlBox(false);
  MaxButton(false);
  MinButton(false);
  BorderStyle(forms::vbFixedSingle);
  Move(30000, 25, 4250, 5900);

  Picture1.Move(45, 90, 3930, 2085);
  Picture1.BackColor(forms::vbWhite);
  Picture1.BorderStyle(0);
  Picture1.Enabled(false);
  // Nothing here redraws the text on a paint event, so the picture has to keep what was printed
  // into it.
  Picture1.AutoRedraw(true);
  Label2.Visible(false);
  Label2.AutoSize(true);
  Label2.WordWrap(false);
  data.Move(0, 2250, 3990, 3315);
  Label1.Caption(" &Resize");
  Label1.font(forms::Font{"MS Sans Serif", 9.75, true});
  Label1.AutoSize(true);
  Label1.ForeColor(forms::vbBlack);
  Label1.BackColor(forms::vbWhite);
  Label1.Move(0, 0, 900, 240);
  Label1.Visible(false);
  Line1.X1(0);
  Line1.X2(12000);
  Line1.Y1(270);
  Line1.Y2(270);
  Line1.Visible(false);
}

void SampleWindow::loaded() {
  std::int16_t flag = 1;
  shell::ScaleForm(*this, flag);
  // FontFactor is matched by exact equality here and below, so a factor between the listed steps
  // takes the default branch.
  if (shell::state().FontFactor == 1.6f) data.FontSize(11);
  data.SelectBlockOptions(15);
  data.Protect(true);
  // -1 stands for all columns or rows, as in the other cell calls of this file.
  data.Lock(-1, -1, true);
  data.UserResizeRows(false);
}

void SampleWindow::ShowProblem(const Problem& problem) {
  const shell::ShellState& s = shell::state();
  const int n = problem.sampleSize, k = problem.sampleCount;
  // The statistic columns of the previous problem back to black.
  if (sampleSize > 0)
    data.SetCellColors(-1, -1, forms::Spread::kNoCellColor, forms::Spread::kNoCellColor);
  sampleSize = n;
  // The statistic columns after the observations: as many as the grid's
  // headings name (the mean chart's mean and standard deviation, the
  // R-chart's range).
  const int stats = std::max(1, static_cast<int>(problem.grid.headings.size()) - n - 1);
  // Drawing stays off while the cells are filled. Both ways out must turn it on again: the end of
  // the grid work below, and showCounts on the early return.
  data.ReDraw(false);
  data.ClearSelection();
  if (countColumns()) {
    showCounts(problem);
    return;
  }
  // Column 0 holds the row headings and does not count in MaxCols. With n = 5 and 8 headings,
  // stats is 8 - 5 - 1 = 2: columns 1 to 5 are observations, 6 and 7 statistics.
  data.MaxCols(n + stats);
  data.MaxRows(k);
  data.ClearAll();
  data.SetCellAlign(-1, -1, forms::vbCenter);
  const double fontSize = s.FontFactor == 1.6f ? 11 : 8.25 * s.FontFactor;
  forms::Font cellFont{"MS Sans Serif", fontSize, false};
  data.SetCellFont(-1, -1, cellFont);
  const std::vector<std::string>& headings = problem.grid.headings;
  // A heading's index is its grid column, and row 0 is the heading row; the data rows below
  // therefore go in at r + 1.
  for (std::size_t c = 0; c < headings.size(); ++c)
    data.SetText(static_cast<int>(c), 0, headings[c]);
  if (s.FontFactor == 1.25f || s.FontFactor == 1.6f) {
    const forms::Font small{"MS Sans Serif", 7, false};
    data.SetCellFont(0, 0, small);
    for (int c = n + 1; c <= n + stats; ++c) data.SetCellFont(c, 0, small);
  }
  for (std::size_t r = 0; r < problem.grid.rows.size(); ++r) {
    const std::vector<std::string>& row = problem.grid.rows[r];
    for (std::size_t c = 0; c < row.size(); ++c)
      data.SetText(static_cast<int>(c), static_cast<int>(r + 1), row[c]);
  }
  // Columns wide enough for their values; headings wrap onto three lines.
  // What does not fit scrolls, or shows whole after "&Resize Data".
  data.ColWidth(0, 6);
  for (int c = 1; c <= n; ++c) data.ColWidth(c, 6.5);
  data.ColWidth(n + 1, 8);
  if (stats > 1) data.ColWidth(n + 2, 10.5);
  data.HeadingWordWrap(true);
  data.RowHeight(0, 3.6 * fontSize);
  // The first statistic column is blue and the second, if there is one, red: columns 6 and 7 for n
  // = 5. The reset at the top of this method undoes this before the next problem, which may have
  // another n.
  for (int r = 1; r <= k; ++r)
    data.SetCellColors(n + 1, r, forms::Spread::kNoCellColor, forms::RGB(0, 0, 255));
  if (stats > 1)
    for (int r = 1; r <= k; ++r)
      data.SetCellColors(n + 2, r, forms::Spread::kNoCellColor, forms::RGB(255, 0, 0));
  data.SetCellFont(n + 1, -1, forms::Font{"MS Sans Serif", fontSize, true});
  // This heading was set in plain 7 points above; it is set once more so that it is bold like the
  // values under it and still small.
  if (s.FontFactor == 1.25f || s.FontFactor == 1.6f)
    data.SetCellFont(n + 1, 0, forms::Font{"MS Sans Serif", 7, true});
  data.ShowCell(1, 1, 1);
  data.ReDraw(true);

  Label2.Caption(problem.scenarioText);
  // The layout reads Label2, so the caption is set first. It also changes the grid's size, so
  // scrolling to the statistic columns has to wait until after it.
  LayOutScenarioText();
  // The last statistic column in view with the least scrolling, then the
  // first one (where the view cannot hold them all, the first one wins).
  if (app_.Profile().Settings().sampleGridOpensAtStatistics) {
    data.ShowCell(data.MaxCols(), 1);
    data.ShowCell(n + 1, 1);
  }
}

bool SampleWindow::countColumns() const {
  return app_.Profile().Settings().sampleGrid == SampleGridLayout::Counts;
}

// Entered from ShowProblem with drawing switched off, and switches it on again. Column widths are
// not set here: LayOutScenarioText calls layOutCountColumns for this kind of grid, on each later
// resize as well.
void SampleWindow::showCounts(const Problem& problem) {
  const shell::ShellState& s = shell::state();
  const std::vector<std::string>& headings = problem.grid.headings;
  // The first heading belongs to column 0, so three headings make two data columns; the grid keeps
  // at least one.
  data.MaxCols(std::max(1, static_cast<int>(headings.size()) - 1));
  data.MaxRows(problem.sampleCount);
  data.ClearAll();
  data.SetCellAlign(-1, -1, forms::vbCenter);
  const double fontSize = s.FontFactor == 1.6f ? 11 : 8.25 * s.FontFactor;
  data.SetCellFont(-1, -1, forms::Font{"MS Sans Serif", fontSize, false});
  for (std::size_t c = 0; c < headings.size(); ++c)
    data.SetText(static_cast<int>(c), 0, headings[c]);
  for (std::size_t r = 0; r < problem.grid.rows.size(); ++r) {
    const std::vector<std::string>& row = problem.grid.rows[r];
    for (std::size_t c = 0; c < row.size(); ++c)
      data.SetText(static_cast<int>(c), static_cast<int>(r + 1), row[c]);
  }
  data.HeadingWordWrap(false);
  data.ShowCell(1, 1, 1);
  data.ReDraw(true);
  Label2.Caption(problem.scenarioText);
  LayOutScenarioText();
}

void SampleWindow::layOutCountColumns() {
  // Each column a third of the window's width and 150 twips more; the grid
  // just as wide, centred.
  const double column = Width() / 3 + 150;
  // The sum includes column 0. In a window 4500 wide a column takes 1650: with one data column the
  // grid is 3300 wide and, in an inside width of 4400, starts at 550. With two data columns 4950
  // is cut to 4400 and the grid starts at 0.
  double width = 0;
  for (int c = 0; c <= data.MaxCols(); ++c) {
    data.ColWidth(c, data.TwipsToColWidth(column));
    width += column;
  }
  width = std::min(width, ScaleWidth());
  data.Width(width);
  data.Left(std::max(0.0, (ScaleWidth() - width) / 2));
}

// Works on the grid as ShowProblem left it, since it takes the last column from MaxCols and the
// height from the picture's place. A later LayOutScenarioText can set the grid's height anew.
void SampleWindow::ShowDemonstrationGrid(const std::string& shortLastHeading) {
  const shell::ShellState& s = shell::state();
  const int last = data.MaxCols();
  data.ReDraw(false);
  // Never past the window's inside, whatever its frame takes.
  const double height = std::min(Height() - Picture1.Height() - Picture1.Top() - 525 * s.YFactor,
                                 ScaleHeight() - data.Top());
  data.Height(std::max(300.0, height));
  data.RowHeight(0, 30 * s.YFactor);
  data.ColWidth(0, 6);
  data.SetText(0, 0, "Period");
  const float f = s.FontFactor;
  if (f == 1.28f || f == 1.05f || f == 1.6f || f == 1.25f) {
    const forms::Font small{"MS Sans Serif", 7, false};
    for (int c : {0, last - 1, last}) data.SetCellFont(c, 0, small);
    // With an empty shortLastHeading the problem's own heading stays, as it does at the other font
    // factors.
    if (!shortLastHeading.empty()) data.SetText(last, 0, shortLastHeading);
  }
  data.ReDraw(true);
  data.ShowCell(last, 1);
}

void SampleWindow::LayOutScenarioText() {
  const shell::ShellState& s = shell::state();
  // Trimming before the blanks are added keeps them at one on either side, although the result is
  // written back to Label2 and read again at the next call.
  const std::string text = " " + Trim(Label2.Caption()) + " ";
  Picture1.Cls();
  // One type size from the first word on: the size a symbol word leaves
  // behind it at FontFactor 1.6 is the size of the whole text, and the text
  // is measured in it too.
  if (s.FontFactor == 1.6f) Picture1.FontSize(12);
  // This unwrapped text is what remains if the method leaves early; a completed layout replaces it
  // with the wrapped lines.
  ShownText = Trim(text);
  if (Trim(text).empty()) return;
  Label2.Caption(text);
  const double pictureWidth = Width() - (s.FontFactor == 1.05f ? 300 : 250) * s.XFactor;
  if (pictureWidth <= 0) return;
  Picture1.Width(pictureWidth);
  double lineWidth = pictureWidth;
  // At these two factors lines wrap one "X" earlier, while the picture keeps its full width.
  if (s.FontFactor == 1.28f || s.FontFactor == 1.05f) lineWidth -= Picture1.TextWidth("X");
  const std::string& symbolWord = app_.Profile().Settings().chartSymbolWord;
  // The namespace is spelled out because the member function of the same name hides the engine's
  // function here.
  const ScenarioLayout layout = controlchart::LayOutScenarioText(
      text, lineWidth,
      [this, &symbolWord](const LayoutPiece& piece) {
        return printPiece(piece, symbolWord, false);
      },
      symbolWord);
  if (layout.skipped) return;
  const double lineHeight = Picture1.TextHeight("a");
  // The picture holds every laid-out line (the text's width over the line
  // width can fall a line short of the wrapped text).
  const double height = std::max(Label2.Width() / pictureWidth * 245 * s.YFactor,
                                 static_cast<double>(layout.lines.size()) * lineHeight + 60);
  Line1.Y1(Label1.Height());
  Line1.Y2(Label1.Height());
  Picture1.Top(Label1.Height() + 70);
  // A text 40000 wide in a picture 4000 wide gives 10 * 245 = 2450 at YFactor 1. If it wraps to 12
  // lines of 240, it needs 2940, and the larger figure wins.
  Picture1.Height(height);
  data.Top(Label1.Height() + height + 100 * s.YFactor);
  if (ScaleHeight() > height + 500)
    data.Height(std::max(300.0, ScaleHeight() - height - Label1.Height() - 200));
  data.Width(std::max(300.0, ScaleWidth() - 100));
  // Must follow the general width above, which it replaces for a grid of counts.
  if (countColumns()) layOutCountColumns();
  Picture1.Cls();
  // printPiece goes on from the current position, so the position is set here and again at the
  // start of each further line. A line's height comes from its index, so a raised symbol does not
  // shift the lines below it.
  Picture1.CurrentX(0);
  Picture1.CurrentY(0);
  ShownText = ShownLines(layout);
  for (std::size_t l = 0; l < layout.lines.size(); ++l) {
    if (l > 0) {
      Picture1.CurrentX(0);
      Picture1.CurrentY(static_cast<double>(l) * lineHeight);
    }
    for (const LayoutPiece& piece : layout.lines[l]) printPiece(piece, symbolWord, true);
  }
}

// Returns the width the piece takes. Fonts are switched when measuring too, because the width
// depends on them, and are put back before returning. A symbol piece must have text, as its first
// and last characters are read.
double SampleWindow::printPiece(const LayoutPiece& piece, const std::string& chartWord,
                                bool print) {
  const shell::ShellState& s = shell::state();
  // Each part is printed from where the one before ended; measured, only
  // the end moves.
  double x = print ? Picture1.CurrentX() : 0;
  const double start = x;
  auto put = [&](const std::string& part) {
    if (print) {
      Picture1.PrintPart(part);
      x = Picture1.CurrentX();
    } else {
      x += Picture1.TextWidth(part);
    }
  };
  if (piece.symbol == 0) {
    put(piece.text);
    return x - start;
  }
  const double y = Picture1.CurrentY();
  const forms::Font saved = Picture1.font();
  const double lineHeight = Picture1.TextHeight("a");
  if (piece.symbol == 'x') {
    // A positive raise moves the letter up. At YFactor 1 it goes up by 10, at FontFactor 1.28 up
    // by 15, and at 1.6 down by 10.
    double raise = 10 * s.YFactor;
    if (s.FontFactor == 1.28f) raise = 15 * s.YFactor;
    if (s.FontFactor == 1.6f) raise = -10 * s.YFactor;
    Picture1.FontName("Times New Roman");
    Picture1.FontItalic(true);
    if (print) Picture1.CurrentY(y - raise);
    put("  " + chartWord.substr(0, 1));
    // Measured while the italic type is still set, since the bar starts at the left edge of the
    // italic letter, at x - wx.
    const double wx = Picture1.TextWidth(chartWord.substr(0, 1));
    Picture1.font(saved);
    if (print) {
      const double barY = y - raise + lineHeight * 0.22;
      Picture1.Line(x - wx, barY, x - wx + Picture1.TextWidth("X") * 0.8, barY, forms::vbBlack);
      // The rest of the word is printed from the current position, so that is moved from the bar
      // back to the end of the letter.
      Picture1.CurrentX(x);
      Picture1.CurrentY(y);
    }
    put(chartWord.substr(1));
  } else if (piece.symbol == 'a') {
    // The 15 * YFactor is added back when printing. At YFactor 1 and a line height of 200, raise
    // is 25 and the letter stands 10 above the line; at FontFactor 1.6 it stands 20 above, at 1.28
    // 10 below.
    double raise = 15 * s.YFactor + 0.05 * lineHeight;
    if (s.FontFactor == 1.6f) raise += 10 * s.YFactor;
    if (s.FontFactor == 1.28f) raise -= 20 * s.YFactor;
    Picture1.FontName("Symbol");
    if (print) Picture1.CurrentY(y - raise + 15 * s.YFactor);
    // In the Symbol font the letter a appears as a Greek alpha.
    put(" a");
    Picture1.font(saved);
    const double wi = Picture1.TextWidth("i");
    if (print) {
      const double dashY = y + lineHeight * 0.55;
      Picture1.Line(x + wi * 0.2, dashY, x + wi * 1.2, dashY, forms::vbBlack);
      Picture1.CurrentX(x + wi * 1.4);
      Picture1.CurrentY(y);
    }
    // The dash is drawn, not put as text, so x is advanced by hand: 0.2 of an "i" before it, 1.0
    // for it and 0.2 after. The same step is taken when measuring.
    x += wi * 1.4;
    put("risk");
  }
  Picture1.font(saved);
  if (s.FontFactor == 1.6f) Picture1.FontSize(12);
  // A symbol word at a line's start keeps the blank behind it.
  if (piece.text.back() == ' ' && piece.text.front() != ' ') put(" ");
  return x - start;
}

void SampleWindow::RestoreSize() {
  const shell::ShellState& s = shell::state();
  app_.Engine().Controls().sampleEnlarged = false;
  // Undoes the white on blue that the mouse press gave the label.
  Label1.ForeColor(forms::vbBlack);
  Label1.BackColor(forms::vbWhite);
  Move(25 * s.XFactor, 25 * s.YFactor, 4250 * s.XFactor, 5900 * s.YFactor);
  Label1.Visible(false);
  Line1.Visible(false);
  app_.FocusAnswer();
}

}  // namespace controlchart::ui
