/*
 * Shows a grid of e^-x beside a drawn curve, and swaps both for a printed walkthrough in the same
 * form. ExpTables passes the tutor's requests to its one window. OpenExpTable keeps the host,
 * loads the form if needed, fills the grid, records the table and shows the window; activation
 * then puts the table view in place and draws the curve. The help handler switches between the two
 * views, using the menu captions as its state. Closing only hides the form, and the kept host lets
 * it restore the tutor's menus.
 */
#include "tutors/failuretime/constlife/exp_table_window.h"

#include <cmath>
#include <utility>

#include "platform/base/transcript.h"
#include "platform/forms/language/format.h"
#include "shell/pages/run_writer.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "shell/pages/text_run.h"
#include "tutors/failuretime/lib/ui/table_shown.h"

namespace constlife {

namespace {

constexpr forms::Color kGiven = shell::InkColour(shell::Ink::Teal);
constexpr forms::Color kMtbf = shell::InkColour(shell::Ink::Magenta);
constexpr forms::Color kNavy = shell::InkColour(shell::Ink::DarkBlue);
// The window's own coordinate units: Scale maps them onto the form's actual size, so print
// positions such as 300 need no factor.
constexpr double kWidth = 8880, kHeight = 6550;

}  // namespace

std::vector<std::vector<std::string>> ExpTableRows() {
  std::vector<std::vector<std::string>> rows;
  // Counting whole tenths avoids the error that would build up from adding 0.1. i = 8 gives 0.8
  // and 0.4493, and the last row is 7.0 and 0.0009.
  for (int i = 1; i <= 70; ++i)
    rows.push_back({forms::Format(i / 10.0, "0.0"), forms::Format(std::exp(-i / 10.0), "0.0000")});
  return rows;
}

ExpTableWindow::ExpTableWindow() : forms::Form("frmTable") {
  onLoad = [this] { loaded(); };
  onActivate = [this] { activated(); };
  mnuHelp.onClick = [this] { helpClicked(); };
  mnuClose.onClick = [this] { closeClicked(); };
  // The walkthrough's page button of the table windows; this table's
  // walkthrough has one page, so the button stays hidden.
  Command1.onClick = [this] {
    walkthroughHalf_ = Command1.Caption() == "&Next >>" ? 2 : 1;
    Command1.Caption(walkthroughHalf_ == 2 ? "&Prev <<" : "&Next >>");
    ShowTableHelp();
  };
}

void ExpTableWindow::design() {
  ControlBox(false);
  MaxButton(false);
  MinButton(false);
  BackColor(forms::vbWhite);
  font(forms::Font{"MS Sans Serif", 8.25, true});
  AutoRedraw(true);
  Move(0, 0, 8760, 5820);
  Spread1.Move(300, 300, 2813, 5243);
  Spread1.MaxCols(2);
  // The seventy values start at row 2, so the last one lands in row 71; a longer table needs more
  // rows here.
  Spread1.MaxRows(71);
  Spread2.Move(6000, 4000, 2514, 2295);
  Spread2.MaxCols(2);
  Spread2.MaxRows(7);
  Spread2.Visible(false);
  Image1.Move(4000, 600, 3750, 4500);
  Image1.BackColor(forms::vbWhite);
  Image1.BorderStyle(0);
  Image1.AutoRedraw(true);
  Command1.Move(7400, 5000, 1200, 400);
  Command1.Caption("&Next >>");
  Command1.Visible(false);
  mnuHelp.Caption("&Help");
  mnuClose.Caption("&Close");
}

void ExpTableWindow::loaded() {
  const shell::ShellState& s = shell::state();
  Height(6550);
  Width(8880);
  if (s.FactorSnapped == 0) Top(500);
  walkthroughHalf_ = 1;
  const std::vector<std::pair<const char*, const char*>> excerpt = {
      {"0.6", "0.5488"}, {"0.7", "0.4966"}, {"0.8", "0.4493"},
      {"0.9", "0.4066"}, {"1.0", "0.3679"}, {"1.1", "0.3329"}};
  for (std::size_t i = 0; i < excerpt.size(); ++i) {
    const int row = static_cast<int>(i) + 2;
    Spread2.SetText(1, row, excerpt[i].first);
    Spread2.SetText(2, row, excerpt[i].second);
  }
  // Row 4 holds 0.8, the third pair of the excerpt, which the worked example looks up. Another
  // example would need another row highlighted.
  Spread2.SetCellColors(1, 4, forms::vbWhite, kNavy);
  Spread2.SetCellColors(2, 4, forms::vbWhite, forms::vbRed);
  shell::ScaleForm(*this);
  if (s.FactorSnapped != 0 && s.mainWindow != nullptr) Top(s.mainWindow->Top() + 500 * s.YFactor);
  if (s.FontFactor == 1.05f) FontBold(false);
  Image1.Visible(false);
  Left(285 * s.XFactor);
  Scale(0, 0, kWidth, kHeight);
}

void ExpTableWindow::activated() {
  const shell::ShellState& s = shell::state();
  // Taken on activation, after OpenExpTable has set the title, so that leaving the walkthrough can
  // put the title back.
  savedCaption_ = Caption();
  Cls();
  Image1.Visible(true);
  Spread1.Visible(true);
  Command1.Visible(false);
  mnuHelp.Caption("&Help");
  Spread1.Row(2);
  Spread1.Col(1);
  double left = 285 * s.XFactor;
  if (s.FactorSnapped != 0 && s.mainWindow != nullptr) left += s.mainWindow->Left();
  Left(left);
  Scale(0, 0, kWidth, kHeight);
  if (s.XFactor == 1.0f) {
    Spread2.Move(6000, 4000, 2514, 2295);
    Spread1.Move(300, 300, 2813, 5243);
  } else {
    Spread2.Move(6000, 4000, 1960, 1770);
    Spread1.Move(300, 300, 2240, 5080);
  }
  drawCurve();
}

void ExpTableWindow::drawCurve() {
  // The density falling from the left, the area beyond T shaded teal, the
  // axis marked 0 and T, and what the shaded area stands for.
  forms::PictureBox& p = Image1;
  p.Cls();
  p.Scale(0, 0, 250, 300);
  const double x0 = 20, axis = 200, top = 30, tX = 110;
  // y grows downwards, so the height is subtracted from the axis: y is 30 at x0 and about 167 at
  // tX, from 200 - 170 e^(-90/55).
  const auto curve = [&](double x) { return axis - (axis - top) * std::exp(-(x - x0) / 55.0); };
  // The shading is a run of vertical lines, drawn before the axes and the curve so that the black
  // lines stay on top.
  for (double x = tX; x <= 240; x += 1) p.Line(x, axis, x, curve(x), kGiven);
  for (double x = x0 + 1; x < tX; x += 1) p.Line(x, axis, x, curve(x), forms::RGB(192, 192, 192));
  p.Line(x0, axis, 245, axis, forms::vbBlack);
  p.Line(x0, top - 10, x0, axis, forms::vbBlack);
  for (double x = x0; x < 240; x += 1) p.Line(x, curve(x), x + 1, curve(x + 1), forms::vbBlack);
  p.Line(tX, axis, tX, curve(tX), forms::vbBlack);
  p.ForeColor(forms::vbBlack);
  p.CurrentX(x0 - 4);
  p.CurrentY(axis + 4);
  p.PrintPart("0");
  p.ForeColor(kGiven);
  p.CurrentX(tX - 4);
  p.CurrentY(axis + 4);
  p.PrintPart("T");
  p.ForeColor(forms::vbBlack);
  p.CurrentX(5);
  p.CurrentY(235);
  p.Print("Reliability = e^(-T/MTBF)");
  p.CurrentX(5);
  p.Print("= P(product survives at least T years)");
}

void ExpTableWindow::OpenExpTable(failuretime::TableHost& host) {
  // The pointer is kept after this call for the close and walkthrough code, so the host must live
  // as long as the window is in use.
  host_ = &host;
  const shell::ShellState& s = shell::state();
  MousePointer(forms::vbHourglass);
  if (host.ChildWindowOpen() == 0) host.DisableControls();
  // Closing hides the form without unloading it, so a later opening skips the load and its
  // scaling.
  if (!IsLoaded()) Load();
  Spread1.Row(2);
  Spread1.Col(1);
  Caption("Areas under the Exponential curve");
  Spread1.ColWidth(1, 10);
  Spread1.ColWidth(2, 11);
  const auto rows = ExpTableRows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Spread1.SetText(1, static_cast<int>(i) + 2, rows[i][0]);
    Spread1.SetText(2, static_cast<int>(i) + 2, rows[i][1]);
  }
  MousePointer(forms::vbDefault);
  forms::Form& main = host.Owner();
  if (s.FactorSnapped != 0) Move(main.Left() + 285 * s.XFactor, main.Top() + 500 * s.YFactor);
  // Recorded before the window is shown, because a modal window holds up the code after it until
  // it closes.
  failuretime::RecordTableShown(host, Caption(), &rows);
  failuretime::ShowTableOver(*this, host);
}

void ExpTableWindow::helpClicked() {
  MousePointer(forms::vbHourglass);
  // The caption is the state: "&Help" means that the table is showing. A change of this wording
  // has to be made wherever the caption is set or compared.
  if (mnuHelp.Caption() == "&Help") {
    mnuHelp.Caption("&Close");
    // With this item hidden, ExpTables::Close does nothing during the walkthrough; the Help item
    // has to bring the table back first.
    mnuClose.Visible(false);
    Spread1.Visible(false);
    Image1.Visible(false);
    Command1.Visible(false);
    Command1.Caption("&Next >>");
    ShowTableHelp();
    Caption("Help:  " + savedCaption_);
  } else {
    Cls();
    Spread2.Visible(false);
    Image1.Visible(true);
    Spread1.Visible(true);
    Command1.Visible(false);
    Caption(savedCaption_);
    mnuHelp.Caption("&Help");
    mnuClose.Visible(true);
  }
  MousePointer(forms::vbDefault);
}

void ExpTableWindow::closeClicked() {
  const shell::ShellState& s = shell::state();
  // Moves the form far to the right before it is hidden; activated sets Left again at the next
  // showing.
  Left(30000 * s.XFactor);
  Height(6550 * s.YFactor);
  Width(8880 * s.XFactor);
  Top(500 * s.YFactor);
  Spread2.Visible(false);
  // host_ is still null if the form was loaded but never opened.
  if (host_ != nullptr && host_->ChildWindowOpen() == -1) host_->RestoreTutorMenus();
  Hide();
}

void ExpTableWindow::ShowTableHelp() {
  const shell::ShellState& s = shell::state();
  const bool large = s.FontFactor == 1.6f;
  Cls();
  Command1.Visible(false);
  FontName("MS Sans Serif");
  // At a font factor of 1.6 the size is held at 12 points, where the product would give 15.6.
  FontSize(large ? 12.0f : 9.75f * s.FontFactor);
  if (large) {
    Print();
    Print();
  }
  std::vector<std::string> lines;
  const double left = 300;
  // One printed line of coloured runs.
  const auto line = [&](const shell::TextRuns& pieces, double at = 0) {
    CurrentX(left + at);
    shell::PrintRuns(*this, pieces);
    Print();
    // Collecting the same runs that are printed keeps the recorded text in step with the screen;
    // the blank lines from a bare Print are not collected.
    lines.push_back(shell::RunsText(pieces));
  };
  const forms::Color k = forms::vbBlack;
  // Measured after the font is set, since the width of fifteen letters depends on it.
  const double column15 = TextWidth("x") * 15;
  const auto heading = [&](const char* word) {
    // Moving up 200 units first makes the gap above a heading smaller than a full blank line.
    if (!large) CurrentY(CurrentY() - 200);
    Print();
    line({{word, forms::vbRed}, {":", k}});
  };
  line({{"In order to use the Exponential table, we must first identify the values of ", k},
        {"T", kGiven}});
  line({{"and ", k},
        {"MTBF", kMtbf},
        {", and then evaluate ", k},
        {"T", kGiven},
        {" / ", k},
        {"MTBF", kMtbf},
        {",", k}});
  line({{"where", k}});
  line({{"T", kGiven}, {" = The time period, and", k}}, column15);
  line({{"MTBF", kMtbf}, {" = Mean Time Between Failures.", k}}, column15);
  Print();
  // One decimal place matches the table's steps of 0.1. The example's 60/75 is exactly 0.8, so it
  // needs no rounding.
  line({{"Round the value of ", k},
        {"T", kGiven},
        {" / ", k},
        {"MTBF", kMtbf},
        {" to 1 decimal place and then look it up in the", k}});
  line({{"table by looking down the left column until you find it.  The corresponding ", k}});
  line({{"e^(-", k},
        {"T", kGiven},
        {" / ", k},
        {"MTBF", kMtbf},
        {") value represents the probability that the product will survive ", k}});
  line({{"at least ", k}, {"T", kGiven}, {" years.", k}});
  heading("Example");
  line({{"Suppose the wear out time of a product is known to have an Exponential ", k}});
  line({{"distribution with a mean of 75 years and a standard deviation of 75 years.  ", k}});
  line({{"Find the probability that the product will survive at least 60 years.", k}});
  heading("Solution");
  line({{"Here, ", k},
        {"T", kGiven},
        {" = ", k},
        {"60", kGiven},
        {" and ", k},
        {"MTBF", kMtbf},
        {" = ", k},
        {"75", kMtbf},
        {".  Thus,", k}});
  line({{"T", kGiven},
        {" / ", k},
        {"MTBF", kMtbf},
        {" = ", k},
        {"60", kGiven},
        {"/", k},
        {"75", kMtbf},
        {" = ", k},
        {"0.8", kNavy}},
       column15);
  line({{"From the table, the value of", k}});
  line({{"e^(-", k},
        {"T", kGiven},
        {" / ", k},
        {"MTBF", kMtbf},
        {") = e^(-", k},
        {"60", kGiven},
        {"/", k},
        {"75", kMtbf},
        {") = e^(-", k},
        {"0.8", kNavy},
        {") = ", k},
        {"0.4493", forms::vbRed}},
       column15);
  line({{"Thus, ", k}});
  line({{"P(product survives at least ", k},
        {"60", kGiven},
        {" years) = ", k},
        {"0.4493", forms::vbRed}},
       column15);
  Spread2.Move(6000, 4000);
  Spread2.Visible(true);
  if (platform::transcript::enabled() && host_ != nullptr) {
    std::string text;
    for (const std::string& l : lines) text += (text.empty() ? "" : "\n") + l;
    failuretime::RecordTableShown(*host_, text);
  }
}

void ExpTables::Load(failuretime::TableHost& host) {
  (void)host;
  window_.Load();
}

void ExpTables::Open(failuretime::TableHost& host, int) { window_.OpenExpTable(host); }

void ExpTables::ToggleHelp() {
  // Clicking the menu item runs the same handler as a user's click, and nothing happens while the
  // window is hidden.
  if (window_.IsLoaded() && window_.Visible()) window_.mnuHelp.click();
}

void ExpTables::Close() {
  if (window_.IsLoaded() && window_.Visible() && window_.mnuClose.Visible())
    window_.mnuClose.click();
}

}  // namespace constlife
