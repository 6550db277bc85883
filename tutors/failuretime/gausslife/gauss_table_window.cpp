/*
 * Keeps one window that is hidden rather than unloaded, and reuses it for browsing a table, for
 * the help pages and for a single explained lookup. TableFromTutor tells browsing (0) from a
 * lookup (-1), and activation and cell clicks both test it, so it has to be set before the window
 * is shown. FillNormalTable stores the host and the kind that later drawing, help and recording
 * depend on. Help and lookup text is painted straight onto the form while the same words are
 * gathered line by line for the transcript. The table set at the end steers the window by clicking
 * its own controls, so program and user take the same path.
 */
#include "tutors/failuretime/gausslife/gauss_table_window.h"

#include <cmath>
#include <utility>

#include "platform/base/transcript.h"
#include "platform/forms/language/format.h"
#include "shell/stats/normal_curve.h"
#include "shell/pages/run_writer.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "shell/pages/text_run.h"
#include "shell/stats/ztable_grid.h"
#include "tutors/failuretime/gausslife/normal_tables.h"
#include "tutors/failuretime/gausslife/rozur_labels.h"
#include "tutors/failuretime/lib/ui/page_writer.h"
#include "tutors/failuretime/lib/ui/table_shown.h"

namespace gausslife {

namespace {

constexpr forms::Color kTeal = forms::RGB(0, 128, 128);
constexpr forms::Color kMagenta = forms::RGB(255, 0, 255);
constexpr forms::Color kRed = forms::RGB(255, 0, 0);
constexpr forms::Color kBlue = forms::RGB(0, 0, 255);
constexpr forms::Color kBlack = forms::RGB(0, 0, 0);
constexpr forms::Color kGrey = forms::RGB(192, 192, 192);
// printBits also compares against this string to tell the infinity sign from sigma when it writes
// the transcript text.
const std::string kInfinity(1, static_cast<char>(165));  // in the Symbol typeface

// The runs of the help pages: text in a colour, and the signs of the Symbol
// typeface (the infinity sign larger and raised 30 twips, sigma).
shell::TextRun black(std::string t) { return shell::Run(std::move(t), kBlack); }
shell::TextRun teal(std::string t) { return shell::Run(std::move(t), kTeal); }
shell::TextRun blue(std::string t) { return shell::Run(std::move(t), kBlue); }
shell::TextRun red(std::string t) { return shell::Run(std::move(t), kRed); }
shell::TextRun infinity(forms::Color c = kTeal) {
  shell::TextRun r = shell::FaceRun("Symbol", kInfinity, c);
  r.points = 12;
  r.raise = 30;
  return r;
}
shell::TextRun sigma() { return shell::FaceRun("Symbol", "s", kRed); }

}  // namespace

// The button and the help menu keep their state in their captions, so the handlers compare caption
// text. Changing a caption means changing it in each comparison and assignment, or the toggle
// stops working.
GaussTableWindow::GaussTableWindow() : forms::Form("frmTable") {
  onLoad = [this] { loaded(); };
  onActivate = [this] { activated(); };
  onResize = [this] {
    const shell::ShellState& s = shell::state();
    // The grid keeps a margin that grows with the screen scale: at scale 1 an inner width of 8800
    // gives a grid of 8250. Below the thresholds the grid keeps its size, which at scale 1
    // prevents a negative width or height.
    if (ScaleWidth() > 1000) {
      Spread1.Width(ScaleWidth() - 550 * s.XFactor);
      // The columns share the grid's new width, so the last one is not cut
      // off behind the scroll bar.
      shell::ShareTableColumns(Spread1, kTableColumns);
    }
    if (ScaleHeight() > 3500) Spread1.Height(ScaleHeight() - 3000 * s.YFactor);
  };
  // A close from the control menu is cancelled and turned into closeClicked, so the form stays
  // loaded and is only hidden. While help is open mnuClose is hidden, and the request is then just
  // dropped. Other unload modes go through.
  onQueryUnload = [this](int& cancel, int mode) {
    if (mode == forms::vbFormControlMenu) {
      cancel = 1;
      if (mnuClose.Visible()) closeClicked();
    }
  };
  Spread1.onClickCell = [this](int col, int row) { ClickCell(col, row); };
  mnuHelp.onClick = [this] { helpClicked(); };
  mnuClose.onClick = [this] { closeClicked(); };
  Command1.onClick = [this] {
    MousePointer(forms::vbHourglass);
    // The caption names the page the button leads to, so "Next" means page 1 is showing.
    // walkthroughPage_ must be set before ShowTableHelp, which reads it to choose the page.
    if (Command1.Caption() == "&Next >>") {
      walkthroughPage_ = 2;
      Command1.Caption("&Prev <<");
    } else {
      walkthroughPage_ = 1;
      Command1.Caption("&Next >>");
    }
    ShowTableHelp();
    MousePointer(forms::vbDefault);
  };
}

void GaussTableWindow::design() {
  ControlBox(false);
  MaxButton(false);
  MinButton(false);
  ShowInTaskbar(false);
  BackColor(forms::vbWhite);
  font(forms::Font{"MS Sans Serif", 8.25, true});
  AutoRedraw(true);
  // The left edge of 30000 keeps the form far to the right until loaded() gives it its real
  // position.
  Move(30000, 300, 8930, 6750);
  Spread1.Move(120, 2360, 8535, 3180);
  Spread1.MaxCols(kTableColumns);
  Spread1.MaxRows(kTableRows);
  Command1.Move(7560, 5520, 1050, 330);
  Command1.Caption("&Next >>");
  Command1.Visible(false);
  mnuHelp.Caption("&Help");
  mnuClose.Caption("&Close");
}

void GaussTableWindow::loaded() {
  const shell::ShellState& s = shell::state();
  mnuClose.Visible(true);
  Spread1.SetText(0, 0, "z");
  // The column headings are the same for all kinds and are written once here. FillNormalTable
  // rewrites only the row labels and the cells.
  for (int c = 1; c <= kTableColumns; ++c) Spread1.SetText(c, 0, NormalTableColumnLabel(c));
  std::int16_t flag = 0;
  shell::ScaleForm(*this, flag);
  // The size is set from the design size after ScaleForm, so these values are the ones that stand.
  Height(6750 * s.YFactor);
  Width(8930 * s.XFactor);
  double top = 300 * s.YFactor, left = 285 * s.XFactor;
  // With a snapped scale the position is taken relative to the main window: at scale 1 and a main
  // window at left 1000, the table lands at 1285. Otherwise 285 and 300 are scaled screen
  // positions.
  if (s.FactorSnapped != 0 && s.mainWindow != nullptr) {
    top += s.mainWindow->Top();
    left += s.mainWindow->Left();
  }
  Top(top);
  Left(left);
  shell::LockTableGrid(Spread1);
  shell::ShareTableColumns(Spread1, kTableColumns);
}

void GaussTableWindow::colourCell(int column, int row, bool highlighted) {
  shell::ColourTableCell(Spread1, column, row, highlighted, kTeal, kBlue);
}

// Repaints the curve with the area between two z values shaded. Callers use -4 and 4 as the ends
// of the drawn axis, standing for minus and plus infinity.
void GaussTableWindow::drawCurve(float lower, float upper) {
  const shell::ShellState& s = shell::state();
  const int style = FillStyle();
  const forms::Color fill = FillColor();
  // A filled white box wipes the previous curve first, since a new shading would otherwise be
  // painted over the old one. The form's fill settings are borrowed for this and put back before
  // the curve is drawn.
  FillStyle(0);
  FillColor(forms::vbWhite);
  Line(100 * s.XFactor, 100 * s.YFactor, 6100 * s.XFactor, 2600 * s.YFactor, forms::vbWhite,
       forms::LineShape::BoxFill);
  FillStyle(style);
  FillColor(fill);
  // The curve library sizes the curve to the screen itself; the labels go
  // by the scale on this screen.
  shell::DrawNormalRozur(*this, 2700 * s.XFactor, 1900 * s.YFactor, 0.6f, 0.6f,
                         {forms::vbWhite, kTeal, forms::vbWhite}, 0, 4, lower, upper, "0", "1", "0",
                         {}, GaussCurveStyle(0.6f * s.XFactor));
}

// Returns the window to browsing after help or a lookup: the painted text is wiped, no cell is
// highlighted and the curve shows half of its area.
void GaussTableWindow::plainView() {
  const shell::ShellState& s = shell::state();
  Cls();
  // The top is set again each time because ShowTableLookup moves the grid to just below its text.
  Spread1.Top((s.XFactor != 1.0f ? 2280 : 2360) * s.YFactor);
  Spread1.ShowCell(1, 1, 1);
  // Each cell is reset, not just the remembered one, and the remembered position goes back to 0,
  // which ClickCell takes as "nothing highlighted".
  for (int r = 1; r <= kTableRows; ++r)
    for (int c = 1; c <= kTableColumns; ++c) colourCell(c, r, false);
  highlightRow_ = highlightCol_ = 0;
  if (CurrentTable == 2)
    drawCurve(0, 4);
  else
    drawCurve(-4, 0);
  Spread1.Visible(true);
}

void GaussTableWindow::activated() {
  const shell::ShellState& s = shell::state();
  mnuHelp.Enabled(true);
  // A lookup has already painted its explanation, and plainView would erase it, so this part runs
  // for browsing only. The caption is saved here, after FillNormalTable has set it, for the help
  // pages to extend and later restore.
  if (TableFromTutor == 0) {
    savedCaption_ = Caption();
    mnuHelp.Visible(true);
    mnuHelp.Caption("&Help");
    plainView();
  }
  Command1.Visible(false);
  // closeClicked leaves the window far to the right, and ShowTableLookup sets no position of its
  // own, so the left edge is brought back on each activation.
  double left = 285 * s.XFactor;
  if (s.FactorSnapped != 0 && s.mainWindow != nullptr) left += s.mainWindow->Left();
  Left(left);
}

// Keeps a pointer to the host for record and closeClicked, so the host must outlive the window's
// use of it.
void GaussTableWindow::FillNormalTable(failuretime::TableHost& host, int kind) {
  host_ = &host;
  CurrentTable = kind;
  MousePointer(forms::vbHourglass);
  if (host.ChildWindowOpen() == 0) host.DisableControls();
  // Loading comes before the caption and cells are written, because loaded() prepares the grid and
  // its headings.
  if (!IsLoaded()) Load();
  Caption(NormalTableCaption(kind));
  // Redrawing is held back until the whole grid is filled. It is on again when this method
  // returns, even if the caller had switched it off.
  Spread1.ReDraw(false);
  for (int r = 1; r <= kTableRows; ++r) {
    Spread1.SetText(0, r, NormalTableRowLabel(kind, r));
    for (int c = 1; c <= kTableColumns; ++c) Spread1.SetText(c, r, NormalTableCell(kind, r, c));
  }
  Spread1.ReDraw(true);
  MousePointer(forms::vbDefault);
}

// Sends text, and on request the table, to the transcript. It does nothing when the transcript is
// off or no host has been stored yet.
void GaussTableWindow::record(const std::string& text, bool withTable) {
  if (!platform::transcript::enabled() || host_ == nullptr) return;
  if (!withTable) {
    failuretime::RecordTableShown(*host_, text);
    return;
  }
  failuretime::TableRows rows;
  for (int row = 1; row <= kTableRows; ++row) {
    // The rows are read back from the grid, so the grid must be filled first. Each row starts with
    // its z label from column 0, followed by the kTableColumns cells; the heading row is not
    // included.
    std::vector<std::string> cells{Spread1.GetText(0, row)};
    for (int c = 1; c <= kTableColumns; ++c) cells.push_back(Spread1.GetText(c, row));
    rows.push_back(cells);
  }
  failuretime::RecordTableShown(*host_, text, &rows);
}

void GaussTableWindow::OpenNormalTable(failuretime::TableHost& host, int kind) {
  const shell::ShellState& s = shell::state();
  FillNormalTable(host, kind);
  forms::Form& main = host.Owner();
  // This follows FillNormalTable because a first load there runs loaded(), which sets a position
  // too.
  if (s.FactorSnapped != 0) Move(main.Left() + 285 * s.XFactor, main.Top() + 300 * s.YFactor);
  // Recording comes before ShowOver, which holds control until the modal window is closed.
  record(Caption(), true);
  ShowOver(host);
}

void GaussTableWindow::ShowOver(failuretime::TableHost& host) {
  failuretime::ShowTableOver(*this, host);
}

void GaussTableWindow::ClickCell(int column, int row) {
  // Row 0 and column 0 are headings and have no z value. During a lookup the explained cell must
  // stay highlighted, so clicks are ignored.
  if (row == 0 || column == 0 || TableFromTutor != 0) return;
  Spread1.ReDraw(false);
  // The old cell is reset before the new one is coloured, so clicking the same cell twice leaves
  // it highlighted.
  if (highlightRow_ != 0) colourCell(highlightCol_, highlightRow_, false);
  const float z = NormalTableZ(CurrentTable, row, column);
  // For a cell that stands for z = 1.67, kind 2 shades from 0 to 1.67, while kind 1 shades from
  // the left end of the axis to 1.67.
  if (CurrentTable == 2)
    drawCurve(0, z);
  else
    drawCurve(-4, z);
  colourCell(column, row, true);
  Spread1.ReDraw(true);
  highlightRow_ = row;
  highlightCol_ = column;
}

// Switches between table and help, using the menu's own caption as the state. While help is open
// this menu reads "Close" and the real close menu is hidden, so the user has to leave help before
// closing the window.
void GaussTableWindow::helpClicked() {
  MousePointer(forms::vbHourglass);
  if (mnuHelp.Caption() == "&Help") {
    mnuClose.Visible(false);
    mnuHelp.Caption("&Close");
    Spread1.Visible(false);
    // Help starts on page 1 each time, and the button caption and walkthroughPage_ are reset
    // together so that they agree.
    Command1.Caption("&Next >>");
    Command1.Visible(true);
    walkthroughPage_ = 1;
    ShowTableHelp();
    Caption("Help:  " + savedCaption_);
  } else {
    mnuClose.Visible(true);
    // plainView wipes the help page from the form and shows the grid again.
    plainView();
    Command1.Visible(false);
    Caption(savedCaption_);
    mnuHelp.Caption("&Help");
  }
  MousePointer(forms::vbDefault);
}

void GaussTableWindow::closeClicked() {
  const shell::ShellState& s = shell::state();
  Left(30000 * s.XFactor);
  Height(6550 * s.YFactor);
  Width(8880 * s.XFactor);
  Top(500 * s.YFactor);
  // Going back to 0 here keeps a finished lookup from suppressing the plain view and the clicks at
  // the next opening.
  TableFromTutor = 0;
  // A value of -1 means the host has its Tutor window open, and that window gets its menus back
  // before this one disappears.
  if (host_ != nullptr && host_->ChildWindowOpen() == -1) host_->RestoreTutorMenus();
  Hide();
}

// Prints a fraction at the current position and leaves the position just right of it, near the
// original height, so the caller can go on with the same line.
void GaussTableWindow::stackedFraction(const std::string& numerator,
                                       const std::string& denominator) {
  const shell::ShellState& s = shell::state();
  // The offsets come in two sets: one for the help pages' normal text size and a wider one for any
  // other size.
  const bool other = FontSize() != 9.75f * s.FontFactor;
  const double wn = std::round(TextWidth(numerator)), wd = std::round(TextWidth(denominator));
  // The narrower part is moved right by half the difference in width, which is first made even so
  // the half is whole. With widths 401 and 100 the difference 301 becomes 302 and the denominator
  // moves by 151.
  double diff = std::fabs(wn - wd);
  if (static_cast<long long>(diff) % 2 != 0) diff += 1;
  const double shiftN = wn < wd ? diff / 2 : 0, shiftD = wd < wn ? diff / 2 : 0;
  // At scale 1 and normal size, the numerator goes 75 above the line and the denominator 200 below
  // the numerator, which is 125 below the line. The bar lies 7 above the denominator, and the
  // final step back of 108 ends 17 below the starting height.
  CurrentY(CurrentY() - (other ? 100 : 75) * s.YFactor);
  const double x0 = CurrentX(), y0 = CurrentY();
  CurrentX(x0 + shiftN);
  PrintPart(numerator);
  const double endN = CurrentX();
  CurrentX(x0);
  CurrentY(y0 + 2 * (other ? 125 : 100) * s.YFactor);
  const double top = CurrentY();
  CurrentX(x0 + shiftD);
  PrintPart(denominator);
  const double endD = CurrentX();
  const double right = endN > endD ? endN : endD;
  Line(x0, top - (other ? 25 : 7) * s.YFactor, right, top - (other ? 25 : 7) * s.YFactor, kBlack);
  CurrentY(top - (other ? 130 : 108) * s.YFactor);
  CurrentX(right + (other ? 50 : 25) * s.XFactor);
}

// Paints the current help page from a cleared form and records its text. The font and colour are
// set first because both pages measure their indents in widths of "x" in this font.
void GaussTableWindow::ShowTableHelp() {
  const shell::ShellState& s = shell::state();
  Cls();
  FontName("MS Sans Serif");
  FontSize(9.75f * s.FontFactor);
  FontBold(s.FontFactor != 1.05f);
  ForeColor(kBlack);
  Print();
  std::vector<std::string> lines;
  if (walkthroughPage_ == 2)
    helpPage2(lines);
  else
    helpPage1(lines);
  std::string text;
  // Lines are joined by line breaks, with none before the first.
  for (const std::string& l : lines) text += (text.empty() ? "" : "\n") + l;
  record(text, false);
}

// Prints one line of pieces from `left` and keeps what it read.
namespace {

// Prints coloured pieces as one line and adds their plain text to `lines`. A negative `left` means
// printing goes on from the current position.
void printBits(forms::Form& f, std::vector<std::string>& lines, double left,
               const shell::TextRuns& bits, bool endLine = true) {
  const shell::ShellState& s = shell::state();
  if (left >= 0) f.CurrentX(left);
  shell::RunWriting how;
  how.raiseUnit = f.toPixelsH(s.YFactor);  // twips of the design screen
  shell::PrintRuns(f, bits, how);
  // The signs read as their names.
  std::string text;
  // Pieces without a typeface of their own are copied as they are. Among the rest only infinity is
  // recognised, and anything else is written as "sigma", so a further sign would need its own case
  // here.
  for (const shell::TextRun& b : bits)
    text += b.face.empty() ? b.text : b.text == kInfinity ? "infinity" : "sigma";
  f.ForeColor(kBlack);
  if (endLine) f.Print();
  if (!lines.empty() && !endLine) lines.back() += text;
  lines.push_back(text);
}

}  // namespace

void GaussTableWindow::helpPage1(std::vector<std::string>& lines) {
  const shell::ShellState& s = shell::state();
  const int kind = CurrentTable;
  const double x = TextWidth("x");
  const double left = 5 * x;
  shell::TextRuns first{black("The table gives the area under the curve between ")};
  // Kind 2 covers 0 to z, kinds 1 and 3 cover minus infinity to z, and only kind 3 has negative z.
  // The space before the bracket belongs to the teal piece or to the black one depending on the
  // kind, so the sentence reads alike.
  if (kind == 2) {
    first.push_back(teal("0 to z "));
  } else {
    first.push_back(teal("-"));
    first.push_back(infinity());
    first.push_back(teal(kind == 1 ? " and z" : " and z "));
  }
  first.push_back(black(kind == 1 ? " (where z is " : "(where z is "));
  printBits(*this, lines, left, first);
  printBits(*this, lines, left, {black(kind == 3 ? "negative)." : "nonnegative).")});
  CurrentY(CurrentY() + 100 * s.YFactor);
  for (const char* l :
       {"In order to use the Standard Normal table, you must first convert the Normal",
        "random variable into a Standard Normal random variable.  The Standard ",
        "Normal variable has a mean of zero and a standard deviation of one.  The "})
    printBits(*this, lines, left, {black(l)});
  printBits(*this, lines, left,
            {black("conversion is accomplished using the formula for the "), blue("z-score "),
             black("shown below:")});
  CurrentY(CurrentY() + 250 * s.YFactor);
  // The formula is set larger than the text, so the size is saved here and restored after the
  // denominator.
  const float size = FontSize();
  FontSize(12 * s.FontFactor);
  CurrentX(28 * x);
  CurrentY(CurrentY() + 150 * s.YFactor);
  ForeColor(kBlue);
  PrintPart("z");
  ForeColor(kBlack);
  PrintPart(" = ");
  // This point, just after the equals sign, anchors the fraction: the numerator is raised 120 from
  // it, the bar lies 100 below it and sigma starts 130 below it.
  const double fx = CurrentX(), fy = CurrentY();
  ForeColor(kTeal);
  CurrentY(fy - 120 * s.YFactor);
  PrintPart("T");
  ForeColor(kBlack);
  PrintPart(" - ");
  ForeColor(kMagenta);
  PrintPart("\xB5");
  const double right = CurrentX();
  Line(fx, fy + 100 * s.YFactor, right, fy + 100 * s.YFactor, kBlack);
  FontName("Symbol");
  ForeColor(kRed);
  // The width of "s" is measured after the switch to Symbol, since it differs between typefaces.
  // With a numerator 600 wide and a sign 100 wide, the sign starts 250 in from the left.
  CurrentX(fx + (right - fx - TextWidth("s")) / 2);
  CurrentY(fy + 130 * s.YFactor);
  PrintPart("s");
  FontName("MS Sans Serif");
  FontSize(size);
  ForeColor(kBlack);
  Print();
  Print();
  // The formula was painted piece by piece without printBits, so its transcript line is added by
  // hand.
  lines.push_back("z = (T - \xB5) / sigma");
  printBits(*this, lines, left, {black("where")});
  const double at = 15 * x;
  printBits(*this, lines, at, {teal("T "), black("= the value of the Normal random variable")});
  printBits(*this, lines, at,
            {{"\xB5 ", kMagenta}, black("= the mean of the Normal random variable")});
  printBits(*this, lines, at,
            {sigma(), black(" = the standard deviation of the Normal random variable")});
  printBits(*this, lines, at,
            {blue("z = "), black("the value of the Standard Normal random variable.")});
  Print();
  for (const char* l :
       {"Round the z-score to 2 decimal places and then look it up in the table by ",
        "looking down the leftmost column until you find the number to the first decimal ",
        "place and then looking across the table to the column for the second decimal ",
        "place.  The number at this intersection is a probability that represents the "})
    printBits(*this, lines, left, {black(l)});
  printBits(*this, lines, left,
            {black(kind == 2 ? "area between zero and that z-score."
                             : "area between minus infinity and that z-score.")});
}

// Works one example through: mean 75, deviation 3, and T = 80, or 70 for kind 3. (80 - 75)/3
// rounds to 1.67 and (70 - 75)/3 to -1.67. All the numbers are fixed text, so a change to the
// example has to be made in the sentences, the fractions, the transcript lines and the table
// excerpt alike.
void GaussTableWindow::helpPage2(std::vector<std::string>& lines) {
  const shell::ShellState& s = shell::state();
  const int kind = CurrentTable;
  const double x = TextWidth("x");
  const double left = 4 * x;
  const bool below = kind == 3;
  printBits(*this, lines, left, {red("Example:")});
  printBits(
      *this, lines, left,
      {black("Suppose the wear out time of a product is known to have a Normal distribution ")});
  printBits(*this, lines, left,
            {black("with a mean of 75 years and a standard deviation of 3 years.  Find the ")});
  printBits(*this, lines, left,
            {black(kind == 1   ? "probability that the product will fail before 80 years."
                   : kind == 2 ? "probability that the product will fail between 75 and 80 years."
                               : "probability that the product will fail before 70 years.")});
  printBits(*this, lines, left, {red("Solution:")});
  printBits(*this, lines, left,
            {black("Here, mean("),
             {"\xB5", kMagenta},
             black(") = 75 years, standard deviation("),
             sigma(),
             black(") = 3 years and "),
             teal("T "),
             black(below ? "= 70 years." : "= 80 years.")});
  Print();
  // The z-score line, with its fractions stacked.
  CurrentX(left);
  // Holds the z-score line in plain text, with fractions written as (80 - 75)/3, because
  // stackedFraction adds nothing to `lines`. It must be kept in step with the pieces printed
  // below.
  std::string zLine;
  // An area between two values needs two z-scores. The lower one is 0 because 75 is the mean
  // itself.
  if (kind == 2) {
    PrintPart("For ");
    ForeColor(kTeal);
    PrintPart("T ");
    ForeColor(kBlack);
    PrintPart("= 75 years, ");
    ForeColor(kBlue);
    PrintPart("z ");
    ForeColor(kBlack);
    PrintPart("= ");
    stackedFraction("75 - 75", "3");
    PrintPart(" = 0, and For ");
    ForeColor(kTeal);
    PrintPart("T ");
    ForeColor(kBlack);
    PrintPart("= 80 years, ");
    ForeColor(kBlue);
    PrintPart("z ");
    ForeColor(kBlack);
    PrintPart("= ");
    stackedFraction("80 - 75", "3");
    PrintPart(" = ");
    stackedFraction("5", "3");
    PrintPart(" = 1.666.. = 1.67(rounded to two decimals)");
    zLine =
        "For T = 75 years, z = (75 - 75)/3 = 0, and For T = 80 years, z = (80 - 75)/3 = 5/3 "
        "= 1.666.. = 1.67(rounded to two decimals)";
  } else {
    PrintPart("Therefore, ");
    ForeColor(kBlue);
    PrintPart("z ");
    ForeColor(kBlack);
    PrintPart("= ");
    stackedFraction(below ? "70 - 75" : "80 - 75", "3");
    PrintPart(" = ");
    stackedFraction(below ? "-5" : "5", "3");
    PrintPart(below ? " = -1.666 = -1.67 (rounded to two decimals)."
                    : " = 1.666.. = 1.67(rounded to two decimals)");
    zLine = below ? "Therefore, z = (70 - 75)/3 = -5/3 = -1.666 = -1.67 (rounded to two decimals)."
                  : "Therefore, z = (80 - 75)/3 = 5/3 = 1.666.. = 1.67(rounded to two decimals)";
  }
  Print();
  lines.push_back(zLine);
  // The excerpt of the table, lower left.
  const auto X = [&](double v) { return v * s.XFactor; };
  const auto Y = [&](double v) { return v * s.YFactor; };
  // The excerpt uses a small print face; the face and size are saved here and restored before the
  // text on the right.
  const std::string face = FontName();
  const float size = FontSize();
  FontName("MS Serif");
  FontSize(failuretime::kSmallPrintPoints * s.FontFactor);
  // The top of the heading text is placed so that its middle falls at 2940, halfway down the
  // heading strip from 2840 to 3040.
  const double header = Y(2940) - TextHeight("0") / 2;
  Line(X(480), Y(2840), X(2680), Y(5040), kBlack, forms::LineShape::Box);
  Line(X(480), Y(2840), X(780), Y(3040), kBlack, forms::LineShape::Box);
  Line(X(780), Y(3040), X(2680), Y(5040), kBlack, forms::LineShape::Box);
  // Centres text on cx using the font in force at the call: a text 200 wide centred on 1800 starts
  // at 1700.
  const auto centred = [&](const std::string& t, double cx, double top, forms::Color c) {
    ForeColor(c);
    CurrentX(cx - TextWidth(t) / 2);
    CurrentY(top);
    PrintPart(t);
  };
  centred("z", X(630), header, kBlack);
  centred("0.07", X(1800), header, kBlack);
  const double rowLine = header + Y(1500);
  centred(below ? "-1.6" : "1.6", X(630), rowLine, kBlack);
  // The row and column bands are outlined first. The grey fill then covers the lines where they
  // cross, so that cell is outlined again and its number printed last, on top.
  Line(X(480), header + Y(1400), X(2680), header + Y(1600), kBlack, forms::LineShape::Box);
  Line(X(1550), Y(2840), X(2050), Y(5040), kBlack, forms::LineShape::Box);
  const int style = FillStyle();
  FillStyle(0);
  FillColor(kGrey);
  Line(X(1550), header + Y(1400), X(2050), header + Y(1600), kGrey, forms::LineShape::BoxFill);
  FillStyle(style);
  Line(X(1550), header + Y(1400), X(2050), header + Y(1600), kBlack, forms::LineShape::Box);
  // The three areas belong together: 0.9525 less the half below zero is 0.4525, and 1 less 0.9525
  // is 0.0475, the area below -1.67.
  const std::string cell = kind == 1 ? "0.9525" : kind == 2 ? "0.4525" : "0.0475";
  centred(cell, X(1800), rowLine, kRed);
  FontName(face);
  FontSize(size);
  ForeColor(kBlack);
  lines.push_back(std::string("Table excerpt: row ") + (below ? "-1.6" : "1.6") +
                  ", column 0.07: " + cell);
  // The right block.
  double column = 25 * x;
  // The text block has to start to the right of the excerpt, whose edge is at 2680. The indent is
  // counted in widths of "x" taken before the small print was set, with other values for
  // particular font scales; at 1.6 it is a fixed 3150.
  if (s.FontFactor == 1.05f) column = 35 * x;
  if (s.FontFactor == 1.25f) column = 28 * x;
  if (s.FontFactor == 1.6f) column = X(3150);
  // Moves back up so that the text begins level with the excerpt's heading.
  CurrentY(header);
  if (kind == 2) {
    printBits(*this, lines, column,
              {black("The probability that the product will fail between 75 and ")});
    printBits(*this, lines, column, {black("80 years is found using the z-score as follows:")});
    Print();
    printBits(*this, lines, column,
              {black("P(75 < "), teal("T "), black("< 80) = P(0 < "), blue("z "),
               black("< 1.67) = "), red(".4525")});
    CurrentY(CurrentY() + Y(100));
    printBits(*this, lines, column,
              {black("To find the area between 0 and 1.67, look down the z ")});
    printBits(*this, lines, column, {black("column to the row labeled 1.6 and then across to ")});
    printBits(*this, lines, column, {black("column labeled .07")});
    return;
  }
  printBits(*this, lines, column,
            {black(below ? "The probability that the product will fail before 70 years  "
                         : "The probability that the product will fail before 80 years  ")});
  printBits(*this, lines, column, {black("is found using the z-score as follows:")});
  Print();
  Print();
  printBits(
      *this, lines, column,
      {black(below ? "P(" : "P("), teal("T "), black(below ? "< 70) = P(" : "< 80) = P("),
       blue("z "), black(below ? "< -1.67) = " : "< 1.67) = "), red(below ? ".0475" : ".9525")});
  Print();
  Print();
  Print();
  printBits(*this, lines, column,
            {black(below ? "To find the area from minus infinity to -1.67, look down "
                         : "To find the area from minus infinity to 1.67, look down ")});
  printBits(*this, lines, column,
            {black(below ? "the z column to the row labeled -1.6 and then across to "
                         : "the z column to the row labeled 1.6 and then across to ")});
  printBits(*this, lines, column, {black("column labeled .07")});
}

// Prepares the window to explain one z value and leaves showing it to the caller. The text is
// painted before the grid is placed, because its last line decides where the grid starts.
void GaussTableWindow::ShowTableLookup(failuretime::TableHost& host, const std::string& zText,
                                       int kind) {
  const shell::ShellState& s = shell::state();
  host_ = &host;
  if (!IsLoaded()) Load();
  const TableLookup l = LookUpZ(zText, kind);
  // Set before the window is shown, so that activation does not wipe the explanation and clicks do
  // not move the highlight.
  TableFromTutor = -1;
  Spread1.ReDraw(false);
  mnuHelp.Visible(false);
  Cls();
  Print();
  Print();
  FontSize(9.75f * s.FontFactor);
  const double left = 2 * TextWidth("x");
  std::vector<std::string> lines;
  // Brings the labels to a fixed number of decimals, so a column value of .07 reads 0.07. The
  // sentence for kind 2 uses the labels as LookUpZ returns them.
  const std::string row = forms::Format(forms::Val(l.rowValue), "0.0");
  const std::string col = forms::Format(forms::Val(l.columnValue), "0.00");
  if (kind == 2) {
    printBits(*this, lines, left,
              {black("The area between 0 and " + zText +
                     " is found by looking down the z-column to " + l.rowValue)});
    printBits(*this, lines, left, {black("and then across to " + l.columnValue + ".")});
  } else {
    printBits(*this, lines, left,
              {black("The area between -"), infinity(kBlack),
               black(" and " + zText + " is found by looking down the z-column to " + row)});
    printBits(*this, lines, left, {black("and then across to " + col + ".")});
  }
  Spread1.Top(CurrentY() + 200 * s.YFactor);
  FillNormalTable(host, kind);
  // Closing the window does not clear a highlight, so one left from earlier browsing or another
  // lookup is removed here.
  for (int r = 1; r <= kTableRows; ++r)
    for (int c = 1; c <= kTableColumns; ++c) colourCell(c, r, false);
  Spread1.Visible(true);
  Spread1.ShowCell(l.column, l.row, 3);
  colourCell(l.column, l.row, true);
  highlightRow_ = l.row;
  highlightCol_ = l.column;
  Spread1.ReDraw(true);
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  // The transcript gets the explanation and then the number found, read from the grid and
  // therefore only after it has been filled.
  record(text + "\n" + Spread1.GetText(l.column, l.row), false);
}

void GaussTables::Load(failuretime::TableHost& host) {
  (void)host;
  window_.Load();
}

void GaussTables::Open(failuretime::TableHost& host, int which) {
  // Cleared before opening, because activation reads it while OpenNormalTable is still running.
  window_.TableFromTutor = 0;
  window_.OpenNormalTable(host, which);
}

void GaussTables::OpenLookup(failuretime::TableHost& host, int which, const std::string& zText) {
  window_.ShowTableLookup(host, zText, which);
  window_.ShowOver(host);
}

void GaussTables::NextHelpPage() {
  // The page button is visible only while help is open, so at other times this does nothing.
  if (window_.IsLoaded() && window_.Visible() && window_.Command1.Visible())
    window_.Command1.click();
}

void GaussTables::ToggleHelp() {
  if (window_.IsLoaded() && window_.Visible()) window_.mnuHelp.click();
}

void GaussTables::Close() {
  // While help is open the close menu is hidden and this does nothing; ToggleHelp has to leave
  // help first.
  if (window_.IsLoaded() && window_.Visible() && window_.mnuClose.Visible())
    window_.mnuClose.click();
}

}  // namespace gausslife
