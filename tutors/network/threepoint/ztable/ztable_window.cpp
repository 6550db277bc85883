/*
 * Runs the z-table window: a grid of cumulative probabilities, a shaded curve drawn on the form
 * itself, a quiz and a help page. ShowTable copies in the table and resets the view; after that
 * nearly everything goes through ClickCell, which serves as look-up, as quiz answer and as the way
 * back from help. The highlighted cell, its text and testActive_ are the state these paths share.
 * The quiz button's caption is state too, because it decides whether a press asks a question or
 * closes the quiz.
 */
#include "tutors/network/threepoint/ztable/ztable_window.h"

#include <cmath>

#include "platform/base/transcript.h"
#include "platform/forms/app.h"
#include "platform/forms/language/format.h"
#include "shell/stats/normal_area.h"
#include "shell/stats/normal_curve.h"
#include "shell/pages/page_surface.h"
#include "shell/pages/run_writer.h"
#include "shell/frame/state.h"
#include "shell/session/outside_records.h"
#include "shell/stats/ztable_grid.h"
#include "shell/stats/ztable_window.h"
#include "tutors/network/threepoint/ztable/curve_style.h"

namespace threepoint::ui {
namespace {

// The design and the return from the help page use this caption; ShowTable sets the other one.
constexpr const char* kTableCaption = "Area under the normal curve:  negative infinity to z";
constexpr const char* kFilledCaption = "Area under the normal curve, negative infinity to z";

}  // namespace

ZTableWindow::ZTableWindow(forms::RandomSource& random) : forms::Form("frmTable"), random_(random) {
  onLoad = [this] { loaded(); };
  onResize = [this] { resized(); };
  shell::CloseThroughOwnClose(*this, [this] { Close(); });
  Spread1.onClickCell = [this](int col, int row) { ClickCell(col, row); };
  Command2.onClick = [this] { TestYourself(); };
  Picture1.onClick = [this] { ClickQuizBox(); };
  Label1.onClick = [this] { ClickQuizBox(); };
  mnuHelp.onClick = [this] { Help(); };
  mcopy.onClick = [this] { Copy(); };
  mnuClose.onClick = [this] { Close(); };
}

// Positions here are unscaled. The grid gets the values table_ holds at this moment, which
// ShowTable later overwrites; the question box and its message stay hidden until a quiz starts.
void ZTableWindow::design() {
  Caption(kTableCaption);
  shell::DesignTableWindow(*this, Spread1, CumulativeTable::kRows, CumulativeTable::kColumns);
  for (int r = 1; r <= CumulativeTable::kRows; ++r)
    for (int c = 1; c <= CumulativeTable::kColumns; ++c) Spread1.SetText(c, r, table_.Cell(r, c));
  Picture1.Move(5580, 765, 3000, 735);
  Picture1.BackColor(forms::RGB(192, 192, 192));
  Picture1.font(forms::Font{"Arial", 9.75, true});
  Picture1.AutoRedraw(true);
  Picture1.Visible(false);
  Label1.Move(5580, 1605, 3000, 495);
  Label1.Caption("Click the correct answer on the table.");
  Label1.ForeColor(forms::RGB(255, 0, 0));
  Label1.BackStyle(0);
  Label1.BorderStyle(1);
  Label1.Alignment(forms::vbCenter);
  Label1.WordWrap(true);
  Label1.font(forms::Font{"Arial", 8.25, true});
  Label1.Visible(false);
  Command2.Move(6255, 135, 2310, 555);
  Command2.Caption("&Test Yourself");
  Command2.font(forms::Font{"MS Sans Serif", 13.5, true});
  mnuHelp.Caption("&Help");
  medit.Caption("&Edit");
  mcopy.setParentMenu(&medit);
  mcopy.Caption("Copy");
  mcopy.Shortcut("Ctrl+C");
  mnuClose.Caption("&Close");
}

void ZTableWindow::loaded() {
  const shell::ShellState& s = shell::state();
  shell::LoadTableWindow(*this, Spread1);
  if (s.FontFactor == 1.6f) Spread1.SetCellFont(-1, -1, forms::Font{"MS Sans Serif", 8.25, false});
  mnuHelp.Visible(true);
  // Without a main window the form is left without an owner.
  if (s.mainWindow != nullptr) setOwner(s.mainWindow);
}

// Keeps its own copy, so quiz answers are judged against the same values the grid shows. Redrawing
// is off while the cells are rewritten, and activate comes last because it draws the view.
void ZTableWindow::ShowTable(const CumulativeTable& table) {
  table_ = table;
  Spread1.ReDraw(false);
  for (int r = 1; r <= CumulativeTable::kRows; ++r)
    for (int c = 1; c <= CumulativeTable::kColumns; ++c) Spread1.SetText(c, r, table.Cell(r, c));
  Spread1.ReDraw(true);
  Caption(kFilledCaption);
  activate();
}

// Puts the view back to z = 0 with cell (1, 1) highlighted. It does not set highlightText_, so
// before the first click on a fresh window Copy yields 0.0.
void ZTableWindow::activate() {
  const shell::ShellState& s = shell::state();
  Cls();
  if (s.XFactor != 1.0f)
    Spread1.Move(230 * s.XFactor, 2425 * s.YFactor, 10400, 4000);
  else
    Spread1.Move(230, 2425, 8330, 3550);
  shell::ShareTableColumns(Spread1, CumulativeTable::kColumns);
  mnuHelp.Caption("&Help");
  Command2.Visible(true);
  Spread1.ShowCell(1, 1, 1);
  Spread1.Visible(true);
  shell::CentreTableWindow(*this);
  // The opening label is integrated from -4 to 0 with the curve's own area rule; after a click the
  // label is the cell's text.
  drawCurve(0, forms::Format(shell::NormalAreaBetween(-4, 0, CurveAreaRule()), "0.0000"));
  // The old highlight has to go before its coordinates are overwritten in the next line.
  colourCell(highlightCol_, highlightRow_, false);
  highlightRow_ = highlightCol_ = 1;
  colourCell(1, 1, true);
  mnuHelp.Visible(true);
  medit.Visible(true);
}

// The grid keeps the margins it is placed with: its left and top stand
// through the factors, so the room it leaves at the right and below does too.
void ZTableWindow::resized() {
  const shell::ShellState& s = shell::state();
  // At factor 1 a form 9000 wide gets a grid 8450 wide; with its left at 230 it ends at 8680,
  // leaving 320. Below, 3000 - 2425 = 575 stays free.
  if (ScaleWidth() > 1000) Spread1.Width(ScaleWidth() - 550 * s.XFactor);
  if (ScaleHeight() > 3500) Spread1.Height(ScaleHeight() - 3000 * s.YFactor);
}

// Shades from -4, which stands in for minus infinity, up to z. It erases nothing, so callers clear
// the old curve first with Cls or clearCurveArea.
void ZTableWindow::drawCurve(float z, const std::string& middleLabel) {
  const shell::ShellState& s = shell::state();
  const forms::Color magenta = forms::vbMagenta;
  shell::DrawNormalRozur(*this, std::round(2000 * s.XFactor), std::round(1500 * s.YFactor), 0.6f,
                         0.4f, {magenta, magenta, forms::vbWhite}, 0, 4, -4, z, "0", middleLabel,
                         "0", CurveAreaRule(), CurveStyle());
}

// Paints white over only the curve's part of the form, then puts back the fill settings that other
// drawing relies on.
void ZTableWindow::clearCurveArea() {
  const shell::ShellState& s = shell::state();
  const int style = FillStyle();
  const forms::Color fill = FillColor();
  FillStyle(0);
  FillColor(forms::vbWhite);
  Line(100 * s.XFactor, 100 * s.YFactor, 6000 * s.XFactor, 2500 * s.YFactor, forms::vbWhite,
       forms::LineShape::BoxFill);
  FillStyle(style);
  FillColor(fill);
  CurrentX(1500 * s.XFactor);
  CurrentY(1600 * s.YFactor);
}

void ZTableWindow::colourCell(int column, int row, bool highlighted) {
  shell::ColourTableCell(Spread1, column, row, highlighted, kTableTeal, forms::vbBlue);
}

// Leaves testActive_ alone; callers make sure it is already false.
void ZTableWindow::closeQuiz() {
  Picture1.Visible(false);
  Label1.Visible(false);
  Command2.Caption("&Test Yourself");
  mnuHelp.Enabled(true);
  medit.Enabled(true);
}

// Shows the clicked cell first, with highlight, curve and text, and judges it only if a question
// is open. A wrong answer then replaces all three with those of the right cell.
void ZTableWindow::ClickCell(int column, int row) {
  if (row == 0 || column == 0) return;
  // With no question open, a click also dismisses the result of the last one.
  if (!testActive_) closeQuiz();
  Spread1.ReDraw(false);
  // Cell (1, 1) is cleared along with the last highlighted cell, so the opening highlight cannot
  // linger.
  colourCell(1, 1, false);
  colourCell(highlightCol_, highlightRow_, false);
  clearCurveArea();
  highlightText_ = Spread1.GetText(column, row);
  drawCurve(ztable::ZOfCell({row, column}), highlightText_);
  colourCell(column, row, true);
  Spread1.ReDraw(true);
  highlightRow_ = row;
  highlightCol_ = column;
  if (!testActive_) return;

  const shell::ShellState& s = shell::state();
  const ztable::Cell clicked{row, column};
  // Equal values count, so for z = 3.00 a neighbouring cell that also reads 0.9987 is accepted.
  if (ztable::AnswerIsRight(table_, clicked, question_.z)) {
    Label1.FontSize(9.75f * s.FontFactor);
    Label1.Caption("Correct Answer!");
    testActive_ = false;
    recordJudged(clicked, true, Label1.Caption());
    return;
  }
  const std::string entered = Spread1.GetText(column, row);
  Label1.FontSize(8.25f * s.FontFactor);
  Label1.Caption("You entered " + entered + ".  The correct answer is highlighted on the table.");
  const ztable::Cell right = ztable::CellOfZ(question_.z);
  // The right cell in the middle of the grid's view.
  const int visibleRows = 10;
  // Starts the view five rows above the right cell: row 25 gives top row 20, while row 3 would
  // give -2 and is held at 1.
  Spread1.TopRow(std::max(1, right.row - visibleRows / 2));
  Spread1.ShowCell(right.column, right.row);
  colourCell(right.column, right.row, true);
  highlightRow_ = right.row;
  highlightCol_ = right.column;
  highlightText_ = Spread1.GetText(right.column, right.row);
  // Clearing the clicked cell after colouring the right one is harmless, as they cannot be the
  // same cell: that one would have been judged correct.
  colourCell(column, row, false);
  testActive_ = false;
  // The curve drawn for the clicked cell is wiped before the one for the question's z, or the two
  // shadings would overlap.
  clearCurveArea();
  drawCurve(question_.z, highlightText_);
  recordJudged(clicked, false, Label1.Caption());
}

void ZTableWindow::TestYourself() {
  // The caption decides, not testActive_: after an answer the flag is already false, but the
  // button still has to close the result before it can ask again.
  if (Command2.Caption() == "&Test Yourself") {
    Picture1.Cls();
    Picture1.Visible(true);
    testActive_ = true;
    Label1.Visible(true);
    askTableQuestion();
    Command2.Caption("Close &Test");
    mnuHelp.Enabled(false);
    medit.Enabled(false);
    return;
  }
  testActive_ = false;
  closeQuiz();
}

// Clicking the box dismisses it only once the question is answered; while one is open the click
// just moves the focus to the button.
void ZTableWindow::ClickQuizBox() {
  if (!testActive_) closeQuiz();
  Command2.SetFocus();
}

void ZTableWindow::askTableQuestion() {
  const shell::ShellState& s = shell::state();
  Picture1.ForeColor(forms::RGB(0, 0, 255));
  Picture1.Cls();
  question_ = ztable::DrawTableQuestion(random_);
  // Form 3 prints on two lines and so starts higher, at 80 instead of 150. The question must
  // therefore be drawn before the pen is placed.
  Picture1.CurrentY((question_.form == 3 ? 80 : 150) * s.YFactor);
  {
    // In the box's blue; the infinity sign of the Symbol face a little raised.
    shell::PageSurface page(Picture1, shell::PageFactors::FromShell());
    shell::RunWriting how;
    how.raiseUnit = Picture1.toPixelsH(1);
    how.after = forms::toQColor(Picture1.ForeColor());
    for (shell::TextRun run : ztable::QuestionPieces(question_)) {
      run.colour = Picture1.ForeColor();
      // Only the infinity sign's run names a face, so only that run is raised.
      if (!run.face.empty()) run.raise = s.FontFactor == 1.6f ? 80 : 50;
      shell::PrintRun(page, run, how);
    }
  }
  Picture1.ForeColor(forms::vbBlack);
  // "Correct Answer!" is shown at 9.75 points, so the size is set back for the longer messages.
  Label1.FontSize(8.25f * s.FontFactor);
  Label1.Caption("Click the correct answer on the table.");
  if (platform::transcript::enabled())
    platform::transcript::write(
        shell::OutsideShown({.mode = "z-table"}, ztable::QuestionText(question_)));
}

// Writes the question, the clicked cell's row and column headers with its text, the verdict and
// the message. question_ still holds the judged question, since a new one is drawn only when the
// button asks.
void ZTableWindow::recordJudged(const ztable::Cell& clicked, bool right,
                                const std::string& message) {
  if (!platform::transcript::enabled()) return;
  platform::transcript::write(shell::OutsideJudged(
      {.mode = "z-table"}, ztable::QuestionText(question_),
      CumulativeTable::RowHeader(clicked.row) + " " +
          CumulativeTable::ColumnHeader(clicked.column) + " " +
          Spread1.GetText(clicked.column, clicked.row),
      right ? platform::transcript::Verdict::Correct : platform::transcript::Verdict::Wrong,
      message));
}

// The controls are hidden before the page is drawn because it uses the area they cover.
void ZTableWindow::Help() {
  if (!onHelpPage()) {
    forms::Screen().MousePointer(forms::vbHourglass);
    mnuHelp.Visible(false);
    medit.Visible(false);
    Command2.Visible(false);
    Spread1.Visible(false);
    drawTableHelpPage();
    Caption("Help");
    forms::Screen().MousePointer(forms::vbDefault);
    return;
  }
  backFromHelp();
}

void ZTableWindow::backFromHelp() {
  Cls();
  Caption(kTableCaption);
  // Cls has removed the curve, and this click draws it again for z = 0, resets the highlight and
  // stores 0.5000 for Copy. It cannot count as an answer, since the Help menu is disabled while a
  // question is open.
  ClickCell(1, 1);
  Spread1.Visible(true);
  Command2.Visible(true);
  mnuHelp.Caption("&Help");
  mnuHelp.Visible(true);
}

void ZTableWindow::Copy() { forms::Clipboard().SetText(ztable::CopyText(highlightText_)); }

// On the help page this only goes back to the table. Otherwise it ends any quiz, restores the
// menus and the button, and hides the window without unloading it; activate makes the grid visible
// again at the next ShowTable.
void ZTableWindow::Close() {
  if (onHelpPage()) {
    mnuHelp.Visible(true);
    medit.Visible(true);
    backFromHelp();
    return;
  }
  shell::ParkTableWindow(*this, false);
  Spread1.Visible(false);
  Picture1.Visible(false);
  Label1.Visible(false);
  testActive_ = false;
  mnuHelp.Enabled(true);
  medit.Enabled(true);
  Command2.Caption("&Test Yourself");
  colourCell(highlightCol_, highlightRow_, false);
  Hide();
}

}  // namespace threepoint::ui
