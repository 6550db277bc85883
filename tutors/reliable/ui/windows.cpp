/*
 * Lays out the main window of the module and the child windows of a session: the system's drawing,
 * the counters, the problem and the answer box. In each child, design() gives the controls
 * unscaled positions, and loading then sets the form's own place and size and lets
 * shell::ScaleForm fit it to the screen. That order matters, since sizes set before the scaling
 * are design sizes and those set after it stand as given. The Show methods fill the windows with
 * the current question, and the status and problem windows also refit their contents on resizing
 * or painting.
 */
#include "tutors/reliable/ui/windows.h"

#include <algorithm>
#include <cmath>

#include "platform/forms/app.h"
#include "shell/forms/main_window.h"
#include "shell/forms/menu_items.h"
#include "shell/pages/label_fit.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "tutors/reliable/engine/session.h"

namespace reliable::ui {

namespace {

// The session windows are MDI children without control box, minimize or maximize button.
void DesignChild(forms::Form& f, const char* caption) {
  f.Caption(caption);
  f.MDIChild(true);
  f.ControlBox(false);
  f.MaxButton(false);
  f.MinButton(false);
  f.BorderStyle(forms::vbFixedSingle);
  f.BackColor(forms::vbWhite);
}

// Gives a label its text, place, font and colour on a transparent ground. A caller that wants a
// filled label must set BackStyle to 1 afterwards, as the status window does.
void DesignLabel(forms::Label& l, const char* caption, double left, double top, double width,
                 double height, const forms::Font& font, forms::Color fore) {
  l.Caption(caption);
  l.Move(left, top, width, height);
  l.font(font);
  l.ForeColor(fore);
  l.BackStyle(0);
}

const forms::Font kSans{"MS Sans Serif", 8.25, true};

}  // namespace

// ---------------------------------------------------------------- main window

MainWindow::MainWindow() : forms::MDIForm("Form_StartUp") {
  onLoad = [this] {
    shell::PlaceMainWindow(*this);
    BackColor(forms::vbWhite);
  };
  shell::FollowBackdrop(*this);
}

// Builds the toolbar, the drawing area and the menus. Items that depend on the situation start
// hidden or disabled here.
void MainWindow::design() {
  Caption(kTitle);
  WindowState(forms::vbMaximized);
  Move(0, 0, 9600, 7200);
  // Align 2 docks the picture at the bottom and Align 1 the toolbar at the top. Their widths
  // follow the window, so only the heights are set.
  Picture1.Align(2);
  Picture1.BackColor(forms::vbWhite);
  Picture1.BorderStyle(0);
  Picture1.Height(6200);
  Picture1.AutoRedraw(true);
  pict_toolbar.Align(1);
  pict_toolbar.Height(690);
  pict_toolbar.BackColor(forms::RGB(192, 192, 192));
  pict_toolbar.BorderStyle(1);
  // The container is set before the move, so the coordinates that follow are the toolbar's own.
  calculator.setContainer(&pict_toolbar);
  calculator.Move(0, 32, 600, 585);
  calcHelpButn.setContainer(&pict_toolbar);
  calcHelpButn.Move(570, 32, 615, 585);
  calcHelpButn.Caption("Help");
  calcHelpButn.Visible(false);
  Picture2.setContainer(&pict_toolbar);
  Picture2.Move(1300, 32, 300, 300);
  Picture2.Visible(false);

  mnuDemo.Caption("&Demonstration");
  mnuPractice.Caption("&Practice");
  mnuLevelA.setParentMenu(&mnuPractice);
  mnuLevelA.Caption("Level &A");
  mnuLevelA.Shortcut("F1");
  mnuLevelB.setParentMenu(&mnuPractice);
  mnuLevelB.Caption("Level &B");
  mnuLevelB.Shortcut("F2");
  mnuLevelC.setParentMenu(&mnuPractice);
  mnuLevelC.Caption("Level &C");
  mnuLevelC.Shortcut("F3");
  DummyPract.Caption("&Practice");
  DummyPract.Visible(false);
  mnuCertify.Caption("&Certification");
  mnuOptions.Caption("&Options");
  // A caption of "-" makes a separator line. The order of this list is the order in the menu.
  shell::AddMenuItems(mnuOptions, {{mnuToolbar, "&Toolbar", "Ctrl+T"},
                                   {mnuCalc, "&Calculator", "Ctrl+C"},
                                   {mnuCalcHelp, "Calculator &Help", "Ctrl+H"},
                                   {mnuSep1, "-"},
                                   {mnuPrint, "&Print Certificate", "Ctrl+P"},
                                   {mnuSeries, "C&ertification Series", "Ctrl+E"},
                                   {mnuSep2, "-"},
                                   {mnuAbout, "&About Module", "Ctrl+A"}});
  mnuToolbar.Checked(true);
  mnuCalcHelp.Visible(false);
  mnuTools.Caption("&Draw Tool");
  mnuAxes.setParentMenu(&mnuTools);
  mnuAxes.Caption("Show A&xes");
  mnuAxes.Shortcut("Ctrl+X");
  static const char* const kTools[][2] = {
      {"&Move", "Ctrl+M"}, {"C&omponent", "Ctrl+O"}, {"&BackUp", "Ctrl+B"}, {"S&witch", "Ctrl+W"},
      {"&Line", "Ctrl+L"}, {"E&dit", "Ctrl+D"},      {"E&rase", "Ctrl+R"},  {"&Undo", "Ctrl+U"}};
  // The index of an item is its tool's number, 0 for Move to 7 for Undo, so the order of kTools
  // must not change without the code that uses these numbers. Edit and Erase are 5 and 6, as in
  // the tutor window's tool pictures.
  for (int i = 0; i < 8; ++i) {
    forms::Menu& m = mnuTool.add(i);
    m.setParentMenu(&mnuTools);
    m.Caption(kTools[i][0]);
    m.Shortcut(kTools[i][1]);
  }
  mnuTools.Visible(false);
  mnuQuit.Caption("&Quit");
  // The top menus start disabled, so nothing can be chosen from them until they are enabled.
  for (forms::Menu* m : {&mnuDemo, &mnuPractice, &mnuCertify, &mnuOptions, &mnuQuit})
    m->Enabled(false);
}

// ---------------------------------------------------------------- Systems

SystemsWindow::SystemsWindow() : forms::Form("Systems") {
  // Scale comes after ScaleForm, so a drawing can use the same 5400 x 2100 units on every screen
  // size.
  onLoad = [this] {
    Move(30000, 200, 5400, 2450);
    shell::ScaleForm(*this);
    Scale(0, 0, 5400, 2100);
  };
}

void SystemsWindow::design() {
  DesignChild(*this, "System");
  ForeColor(forms::RGB(0, 0, 255));
  // Keeps what is drawn on the form, so that it survives being covered by another window.
  AutoRedraw(true);
  font(kSans);
  DesignLabel(lblmat1, " Consider the following system:", 0, 45, 3000, 255, kSans, forms::vbBlack);
  // One line high, clear of the subsystem numbers printed from y 250.
  lblmat1.AutoSize(true);
  DesignLabel(lblback, "Backups", 100, 540, 1100, 255, kSans, forms::RGB(0, 0, 255));
  DesignLabel(lblswitch, "Switches", 100, 900, 1100, 255, kSans, forms::RGB(192, 0, 192));
  DesignLabel(lblcomponents, "Components", 100, 1260, 1100, 255, kSans, forms::RGB(0, 128, 128));
  DesignLabel(lblsub, "Subsystem", 100, 1740, 1100, 255, kSans, forms::RGB(255, 0, 0));
  // The legend belongs to drawings that use its colours, so it stays hidden until
  // ShowLegend(true).
  ShowLegend(false);
}

void SystemsWindow::ShowLegend(bool on) {
  for (forms::Label* l : {&lblback, &lblswitch, &lblcomponents, &lblsub}) l->Visible(on);
}

// ---------------------------------------------------------------- counters

QuestionWindow::QuestionWindow() : forms::Form("Qnumber") {
  onLoad = [this] {
    Move(30000, 200, 1600, 1000);
    shell::ScaleForm(*this);
    totalQs.Caption("of 5");
    shell::KeepClearOf(*this, qnum, totalQs);
  };
}

// The gap between the number and "of 5" is checked again after the caption changes, because the
// room the number takes depends on its digits.
void QuestionWindow::ShowQuestion(int number) {
  qnum.Caption(std::to_string(number));
  shell::KeepClearOf(*this, qnum, totalQs);
}

void QuestionWindow::design() {
  DesignChild(*this, "Question");
  const forms::Font big{"Arial", 19.5, true};
  // In design units the number's label reaches 150 + 375 = 525 while "of 5" starts at 420. The
  // boxes overlap by 105, which is why KeepClearOf is called on loading and after each change.
  DesignLabel(qnum, "1", 150, 45, 375, 450, big, forms::RGB(0, 0, 255));
  qnum.Alignment(forms::vbCenter);
  DesignLabel(totalQs, "of 5", 420, 45, 915, 450, big, forms::vbBlack);
  totalQs.Alignment(forms::vbCenter);
  totalQs.AutoSize(true);
}

StepWindow::StepWindow() : forms::Form("frmLevel") {
  onLoad = [this] {
    Move(30000, 2700, 1600, 1000);
    shell::ScaleForm(*this);
    lblStep.Caption("1");
  };
}

void StepWindow::design() {
  DesignChild(*this, "Step");
  const forms::Font big{"Arial", 18, true};
  DesignLabel(lblStep, "1", 270, 45, 285, 420, big, forms::RGB(0, 0, 255));
  DesignLabel(Label1, "of 4", 540, 45, 735, 375, big, forms::vbBlack);
}

// The layout made in design() holds for the first size; resized() shares the room out again
// whenever the form's size changes.
StatusWindow::StatusWindow() : forms::Form("STATUS") {
  onLoad = [this] {
    Move(30000, 4820, 4350, 1095);
    shell::ScaleForm(*this);
    prob_lbl.Caption("1 of 5");
  };
  onResize = [this] { resized(); };
}

void StatusWindow::design() {
  DesignChild(*this, "Status");
  DesignLabel(Label1, "Question", 0, 45, 1860, 195, kSans, forms::vbBlack);
  DesignLabel(Label2, "Step", 2070, 45, 1860, 195, kSans, forms::vbBlack);
  const forms::Font counter{"MS Sans Serif", 18, true};
  DesignLabel(prob_lbl, "1 of 5", 0, 225, 2085, 600, counter, forms::RGB(0, 0, 255));
  DesignLabel(step_lbl, "1 of 5", 2150, 240, 2085, 600, counter, forms::RGB(192, 0, 192));
  for (forms::Label* l : {&Label1, &Label2, &prob_lbl, &step_lbl}) l->Alignment(forms::vbCenter);
  // The two counters have a filled ground, so the transparent style from DesignLabel is replaced;
  // BackColor would not show without it.
  for (forms::Label* l : {&prob_lbl, &step_lbl}) {
    l->BackStyle(1);
    l->BackColor(forms::RGB(128, 255, 255));
  }
  // The upright line stands at 2115, the middle of the 4230 that the level line spans, and parts
  // the question from the step.
  Line1.X1(2115);
  Line1.Y1(0);
  Line1.X2(2115);
  Line1.Y2(900);
  Line1.BorderColor(forms::RGB(255, 0, 0));
  Line1.BorderWidth(3);
  Line2.X1(0);
  Line2.Y1(225);
  Line2.X2(4230);
  Line2.Y2(225);
}

// Gives each half of the window one heading and one counter. With a width of 4230 and a factor of
// 1, the "Question" heading, 1860 wide, starts at (2115 - 1860) / 2 = 127.5, and its counter is
// 2095 wide, 20 short of the dividing line.
void StatusWindow::resized() {
  const double w = ScaleWidth(), h = ScaleHeight();
  const shell::ShellState& s = shell::state();
  // A form too narrow to divide keeps its last layout, which avoids negative widths.
  if (w >= 100) {
    Label1.Left((w / 2 - Label1.Width()) / 2);
    Label2.Left(w / 2 + (w / 2 - Label2.Width()) / 2);
    Line1.X1(w / 2);
    Line1.X2(w / 2);
    Line2.X2(w);
    prob_lbl.Width(w / 2 - 20 * s.XFactor);
    step_lbl.Left(w / 2 + 40 * s.XFactor);
    step_lbl.Width(w / 2 - 20 * s.XFactor);
  }
  // The counters start about 225 scaled units down. This limit leaves them a height of at least 75
  // units, so it cannot fall to zero or below.
  if (h >= 300 * s.YFactor) {
    prob_lbl.Height(h - 225 * s.YFactor);
    step_lbl.Height(h - 225 * s.YFactor);
    // Uses the form's outer height, which is no less than the inner one, so the line reaches the
    // bottom edge.
    Line1.Y2(Height());
  }
}

// ---------------------------------------------------------------- the problem

ProblemWindow::ProblemWindow() : forms::Form("frmProblem") {
  onLoad = [this] {
    Move(30000, 100, 4350, 4650);
    shell::ScaleForm(*this);
    // The table is for reading; a disabled grid takes no typing or clicks.
    Grid1.Enabled(false);
    // Set after ScaleForm, so that this size stands at the largest type. The f suffix matters: the
    // factor is compared as a float, and 1.6 as a double would not be equal to it.
    if (shell::state().FontFactor == 1.6f) lblProblem.FontSize(12);
  };
  // Any refresh of the grid puts the table's sizes back.
  onPaint = [this] {
    // A word problem has no table, and the flag keeps painting from sizing the hidden grid.
    if (table_) applyTableSizes();
  };
}

void ProblemWindow::design() {
  DesignChild(*this, "Problem Description");
  AutoRedraw(true);
  DesignLabel(lblProblem, "", 90, 135, 4020, 3000, kSans, forms::vbBlack);
  lblProblem.WordWrap(true);
  Grid1.Move(90, 1800, 4065, 1995);
  Grid1.DisplayRowHeaders(false);
  Grid1.DisplayColHeaders(false);
}

// Clears the flag first, so a later paint leaves the grid alone, and gives the text the height
// that a table would take up.
void ProblemWindow::ShowWordProblem(const std::string& text) {
  table_ = false;
  lblProblem.Height(3000);
  lblProblem.Caption(text);
  Grid1.Visible(false);
}

// Shortens the text to make room for the table: at a factor of 1 it ends at 135 + 1545 = 1680,
// above the grid at 1800. The first row holds the headings, in bold, and cells beyond the fourth
// column are dropped.
void ProblemWindow::ShowTableProblem(const std::string& text,
                                     const std::vector<std::vector<std::string>>& rows) {
  table_ = true;
  lblProblem.Height(1545);
  lblProblem.Caption(text);
  Grid1.ClearAll();
  Grid1.MaxCols(4);
  Grid1.MaxRows(static_cast<int>(rows.size()));
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size() && c < 4; ++c) {
      const int col = static_cast<int>(c) + 1, row = static_cast<int>(r) + 1;
      Grid1.SetText(col, row, rows[r][c]);
      Grid1.SetCellAlign(col, row, forms::vbCenter);
      Grid1.Lock(col, row, true);
      if (r == 0) Grid1.SetCellFont(col, row, {"MS Sans Serif", 8.25, true});
    }
  // Sizes depend on the number of rows, so they are worked out after MaxRows is set and before the
  // grid is shown.
  applyTableSizes();
  Grid1.Visible(true);
}

// Runs after filling and again on painting. It starts from fixed widths each time, so the last
// column does not shrink further with every paint.
void ProblemWindow::applyTableSizes() {
  const shell::ShellState& s = shell::state();
  // Row 1 holds the headings (two lines), the others one line each, with room
  // about them; all of them within the grid, which shows them without a
  // scroll bar (at the large font factors a roomy row would leave the grid).
  Grid1.RowHeight(1, std::round(450 * s.YFactor) / 20.0);
  // The line height is derived from the width of a W: a width of 135 at a factor of 1 gives
  // 151.875, rounded to 152.
  const double line = std::round(TextWidth("W") * s.XFactor * 9 / 8);
  const int rows = Grid1.MaxRows() - 1;
  const double left = Grid1.InnerHeight() - Grid1.RowHeight(1) * 20;
  // Whole pixels, as the rows are drawn.
  const double pixel = forms::twipsPerPixelY();
  // Rows get 2.2 lines if there is room, else an equal share cut down to whole pixels. With 1515
  // twips left, five rows and 15 twips to the pixel, the share of 303 becomes 300, which is less
  // than 152 * 2.2 = 334.4. Without data rows the division is skipped.
  const double each =
      rows > 0 ? std::min(line * 2.2, std::floor(left / rows / pixel) * pixel) : line;
  for (int r = 2; r <= Grid1.MaxRows(); ++r) Grid1.RowHeight(r, each / 20.0);
  // Adds up the widths read back from the grid, which may differ from those asked for. If four
  // columns of 1005 meet an inner width of 4005, the last one gives up the 15 too many and one
  // pixel more.
  double across = 0;
  for (int c = 1; c <= 4; ++c) {
    Grid1.ColWidth(c, Grid1.TwipsToColWidth(std::round(1000 * s.XFactor)));
    across += Grid1.ColWidthToTwips(Grid1.ColWidth(c));
  }
  // The columns drawn in whole pixels may come to more than the grid holds:
  // the last one gives the difference up.
  if (across > Grid1.InnerWidth())
    Grid1.ColWidth(4, Grid1.ColWidth(4) - Grid1.TwipsToColWidth(across - Grid1.InnerWidth()) -
                          Grid1.TwipsToColWidth(forms::twipsPerPixelX()));
}

// ---------------------------------------------------------------- the answer box

AnswerBox::AnswerBox() : forms::Form("ReliabilityBox") {
  // As in the system window, the units are set after the scaling, so positions within the box stay
  // those of the design.
  onLoad = [this] {
    Move(30000, 2700, 5400, 3200);
    shell::ScaleForm(*this);
    Scale(0, 0, 5400, 3200);
  };
}

// Lays out the question, the input with its correction below, and the row of buttons.
void AnswerBox::design() {
  DesignChild(*this, "Reliability");
  font(kSans);
  DesignLabel(Matter1, "", 45, 20, 5175, 1100, kSans, forms::vbBlack);
  Matter1.Caption(LevelAQuestion());
  Matter1.WordWrap(true);
  DesignLabel(lblanswerbox1, "Answer:   ", 1140, 1290, 1000, 255, kSans, forms::RGB(255, 0, 0));
  answerbox1.Move(2235, 1200, 1095, 405);
  // Eight characters hold a value such as 0.987654 exactly; further typing is refused.
  answerbox1.MaxLength(8);
  DesignLabel(lblcorrectans1, "Correct Answer:", 330, 1785, 1800, 255, kSans,
              forms::RGB(255, 0, 0));
  // As wide as its text, so that it ends before the value beside it.
  lblcorrectans1.AutoSize(true);
  // The correct answer and its heading start hidden, so that they cannot be read before an answer
  // is given.
  lblcorrectans1.Visible(false);
  DesignLabel(correctans1, "", 2235, 1785, 1095, 375, kSans, forms::RGB(255, 0, 0));
  correctans1.Visible(false);
  okbutn.Move(90, 2205, 1575, 495);
  okbutn.Caption("&Submit Answer");
  // Makes Enter press this button, so an answer can be typed and submitted from the keyboard.
  okbutn.Default(true);
  tutrbutn.Move(1800, 2190, 1632, 495);
  tutrbutn.Caption("&Tutor");
  killbutn.Move(3600, 2190, 1575, 495);
  killbutn.Caption("&End Certification");
}

}  // namespace reliable::ui
