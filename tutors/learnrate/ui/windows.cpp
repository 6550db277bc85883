/*
 * Builds the windows of the learning-curve tutor and the layout of its score board. Each design()
 * sets unscaled places, captions and fonts; the load handlers of the child windows then move,
 * scale and adapt them to the session mode and the font factor. SessionMode and
 * QuestionsPerSession are read in those handlers, so they must be set before a window loads. The
 * grid window copies its cells from the shared LcTable and refits itself whenever it is resized.
 */
#include "tutors/learnrate/ui/windows.h"

#include <algorithm>

#include "platform/forms/app.h"
#include "shell/forms/main_window.h"
#include "shell/forms/menu_items.h"
#include "shell/pages/label_fit.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "tutors/learnrate/engine/lc_table.h"

namespace learnrate::ui {

namespace {

const forms::Font kSans{"MS Sans Serif", 8.25, false};
const forms::Font kSansBold{"MS Sans Serif", 8.25, true};
const forms::Font kQuestion{"MS Sans Serif", 9.75, true};

// Called by the load handlers after their Move, so the form has its unscaled place and size when
// the factors are applied.
void scale(forms::Form& form) {
  std::int16_t flag = 0;
  shell::ScaleForm(form, flag);
}

}  // namespace

// ---------------------------------------------------------------- frmparent

MainWindow::MainWindow() : forms::MDIForm("frmparent") {
  onLoad = [this] { shell::PlaceMainWindow(*this); };
  shell::FollowBackdrop(*this);
}

void MainWindow::design() {
  Caption(" ");
  WindowState(forms::vbMaximized);
  Move(0, 0, 6090, 4530);

  Picture1.Align(2);
  Picture1.AutoSize(true);
  // Sized at design to its backdrop picture (640 x 360 pixels); the drawn
  // backdrop keeps that height.
  Picture1.Height(5400);
  Picture1.BorderStyle(0);
  Picture1.BackColor(forms::vbWhite);
  Picture1.Visible(false);

  toolbar.Align(1);
  toolbar.Height(645);
  toolbar.BackColor(forms::RGB(192, 192, 192));
  // Both elements must exist before table[0] and table[1] are bound as references in the button
  // list below.
  table.add(0);
  table.add(1);
  struct Button {
    forms::SSCommand& button;
    double left;
    const char* tag;
    const char* caption;
  };
  for (const Button& b :
       {Button{calculator, 0, "Calculator", ""}, Button{calcHelpButn, 600, "Calculator Help", "?"},
        Button{table[0], 1200, "LcTable", "Tbl"}, Button{table[1], 1800, "Table Help", "Help"}}) {
    // With toolbar as container, the Left and Top given next count from the tool bar's corner, not
    // the window's.
    b.button.setContainer(&toolbar);
    b.button.Move(b.left, 35, 600, 535);
    b.button.Tag(b.tag);
    b.button.font(kSansBold);
    b.button.Caption(b.caption);
  }
  // Hidden like its menu counterpart mnucalchelp. The other buttons have fixed lefts, so the place
  // from 600 to 1200 stays empty meanwhile.
  calcHelpButn.Visible(false);

  for (forms::Menu* m : {&mnudemo, &mnupractice, &mnucertify, &mnuoptions, &mnuquit}) {
    m->setParentMenu(nullptr);
  }
  mnudemo.Caption("&Demonstration");
  mnupractice.Caption("&Practice");
  mnucertify.Caption("&Certification");
  mnuoptions.Caption("&Options");
  // An entry whose caption is a single hyphen becomes a separator line.
  shell::AddMenuItems(mnuoptions, {{mnutable, "&LcTable", "Ctrl+L"},
                                   {mnutablehelp, "Ta&ble Help", "Ctrl+B"},
                                   {mnuseperator1, "-"},
                                   {mnutoolbar, "&Toolbar", "Ctrl+T"},
                                   {mnucalculator, "&Calculator", "Ctrl+C"},
                                   {mnucalchelp, "Calculator &Help"},
                                   {mnuseperator2, "-"},
                                   {printCertificate, "&Print Certificate", "Ctrl+P"},
                                   {mnucertseries, "C&ertification Series", "Ctrl+E"},
                                   {mnuseperator3, "-"},
                                   {aboutModule, "&About Module", "Ctrl+A"}});
  mnuquit.setParentMenu(nullptr);
  mnuquit.Caption("&Quit");
  mnutoolbar.Checked(true);
  mnucalchelp.Visible(false);
  // The whole menu bar starts disabled, so nothing under Options can be opened from it until the
  // entry is enabled.
  for (forms::Menu* m : {&mnudemo, &mnupractice, &mnucertify, &mnuoptions, &mnuquit})
    m->Enabled(false);
}

// ---------------------------------------------------------------- ansfrm

AnswerForm::AnswerForm() : forms::Form("ansfrm") {
  MDIChild(true);
  // Mode 1 disables the whole form, so nothing can be typed or pressed; mode 3 renames the end
  // button and shuts off the tutor. Other modes keep the captions from design().
  onLoad = [this] {
    if (SessionMode == 1) Enabled(false);
    Move(30000, 1970, 5400, 3885);
    scale(*this);
    const float ff = shell::state().FontFactor;
    // Set after scale(), so these choices have the last word on the question's font. IsFactor()
    // allows a difference below 0.001, because the float 1.6 is not exactly the double 1.6.
    if (IsFactor(ff, 1.6)) lable1.FontSize(12);
    if (IsFactor(ff, 1.05)) lable1.FontBold(false);
    // design() leaves the correct answer's label and box visible, so they are hidden here at load.
    correctanslbl.Visible(false);
    correctansbox.Visible(false);
    if (SessionMode == 3) {
      submit.Caption("&Submit Answer");
      Endpractice.Caption("&End Certification");
      tutor.Enabled(false);
    }
  };
}

void AnswerForm::design() {
  Caption("Estimate");
  BackColor(forms::vbWhite);
  ControlBox(false);
  MaxButton(false);
  MinButton(false);
  font(kSansBold);
  Move(30000, 1970, 5400, 3885);

  lable1.Move(180, 90, 5025, 1200);
  lable1.font(kQuestion);
  lable1.WordWrap(true);
  lable1.AutoSize(true);
  lable1.BackStyle(0);

  // A transparent bold label of the answer form.
  auto label = [](forms::Label& l, const char* caption, double left, double top, double width,
                  forms::Color fore) {
    l.Move(left, top, width, 300);
    l.Caption(caption);
    l.ForeColor(fore);
    l.font(kSansBold);
    l.BackStyle(0);
  };
  label(anslabel, "Answer:", 1020, 1440, 850, forms::vbRed);
  answerbox.Move(1890, 1410, 1380, 360);
  answerbox.MaxLength(10);
  answerbox.font(kSansBold);
  // The answer box ends at 1890 + 1380 = 3270, so this sign at 3330 stands 60 to its right. It
  // starts hidden, as does lblper1 beside the correct answer.
  label(lblper, "%", 3330, 1440, 300, forms::vbRed);
  lblper.Visible(false);
  label(correctanslbl, "Correct Answer:", 90, 2055, 1815, forms::vbRed);
  correctanslbl.Alignment(forms::vbCenter);
  correctansbox.Move(1890, 2025, 1380, 360);
  correctansbox.BorderStyle(1);
  correctansbox.font(kSansBold);
  label(lblper1, "%", 3330, 2070, 300, forms::vbRed);
  lblper1.Visible(false);

  submit.Move(120, 2760, 1603, 495);
  submit.Caption("&Submit Answer");
  // Enter presses this button even while the cursor is in answerbox.
  submit.Default(true);
  tutor.Move(1815, 2760, 1603, 495);
  tutor.Caption("&Tutor");
  Endpractice.Move(3519, 2760, 1603, 495);
  Endpractice.Caption("&End Practice");
  for (forms::CommandButton* b : {&submit, &tutor, &Endpractice}) b->font(kSansBold);
}

// ---------------------------------------------------------------- probfrm

DataForm::DataForm() : forms::Form("probfrm") {
  MDIChild(true);
  onLoad = [this] {
    if (SessionMode == 1) Enabled(false);
    Move(30000, 250, 5400, 1620);
    scale(*this);
    // The form's own font is changed here, not a label's, because the problem text is printed
    // straight on the form.
    const float ff = shell::state().FontFactor;
    if (IsFactor(ff, 1.05)) FontBold(false);
    if (IsFactor(ff, 1.6)) FontSize(12);
  };
}

void DataForm::design() {
  Caption("Data");
  BackColor(forms::vbWhite);
  ControlBox(false);
  MaxButton(false);
  MinButton(false);
  font(kQuestion);
  // Keeps printed text in a stored image, so it reappears when the window has been covered.
  AutoRedraw(true);
  Move(30000, 250, 5400, 1620);
}

// ---------------------------------------------------------------- Qnumber

QuestionCounter::QuestionCounter() : forms::Form("Qnumber") {
  MDIChild(true);
  onLoad = [this] {
    Move(30000, 250, 1700, 1000);
    scale(*this);
    // Replaces the " of 10" from design() with the real count. A QuestionsPerSession changed after
    // loading is not picked up here.
    totalQs.Caption(" of " + std::to_string(QuestionsPerSession));
  };
}

void QuestionCounter::design() {
  Caption("Question");
  BackColor(forms::vbWhite);
  ControlBox(false);
  MaxButton(false);
  MinButton(false);
  Move(30000, 250, 1700, 1000);
  const forms::Font counter{"Arial", 19.5, false};
  qnum.Move(180, 90);
  qnum.font(counter);
  qnum.ForeColor(forms::vbBlue);
  qnum.Alignment(forms::vbRightJustify);
  qnum.AutoSize(true);
  qnum.BackStyle(0);
  qnum.Caption("1");
  totalQs.Move(405, 90);
  totalQs.font(counter);
  totalQs.AutoSize(true);
  totalQs.BackStyle(0);
  totalQs.Caption(" of 10");
}

// ofLeft is a wish rather than a final place: the clearance step comes after both moves and can
// shift totalQs.
void QuestionCounter::Place(double numberLeft, double ofLeft) {
  qnum.Left(numberLeft);
  totalQs.Left(ofLeft);
  shell::KeepClearOf(*this, qnum, totalQs);
}

// The caption is set before Place(), since the clearance depends on the number's text. Question 7
// reads " 7" and starts from the places the labels already have; question 12 reads " 12", with
// qnum at -30 and totalQs asked for at 465.
void QuestionCounter::ShowNumber(int n) {
  qnum.Caption(n == 1 ? "1" : " " + std::to_string(n));
  if (n == 1)
    Place(180, 405);
  else if (n >= 10)
    Place(-30, 405 + 60);
  else
    Place(qnum.Left(), totalQs.Left());
}

// ---------------------------------------------------------------- tablefrm

TableForm::TableForm(bool second)
    : forms::Form(second ? "tablefrm2" : "tablefrm"), second_(second) {
  MDIChild(!second);
  // The first window fills its grid before scaling, the second after it. Both fit their columns
  // only once the font size is settled, since the width a text needs depends on the font.
  onLoad = [this] {
    BackColor(forms::RGB(192, 192, 192));
    if (!second_) FillLcTable();
    // Replaces the 4200 by 3480 of design(), so scaling starts from 3510 by 3885.
    Move(30000, second_ ? 2000 : -1000, 3510, 3885);
    scale(*this);
    const float ff = shell::state().FontFactor;
    if (IsFactor(ff, 1.28)) Table.FontSize(7.8f);
    if (IsFactor(ff, 1.25) || IsFactor(ff, 1.6)) Table.FontSize(8.25f);
    // The faces here are wider than the design's: a column too narrow for
    // its heading or its values grows to hold them.
    if (!second_) FitColumns();
    // The first window starts disabled, so its Close button does not respond until the window is
    // enabled.
    if (!second_) Enabled(false);
    if (second_) {
      FillLcTable();
      FitColumns();
    }
    // An owned window stays above its owner. Without a main window this is skipped and the form
    // keeps the owner it has.
    if (shell::state().mainWindow != nullptr && second_) setOwner(shell::state().mainWindow);
    resized();
  };
  onResize = [this] { resized(); };
}

void TableForm::design() {
  Caption("LcTable");
  BackColor(forms::RGB(192, 192, 192));
  ShowInTaskbar(false);
  MaxButton(false);
  MinButton(false);
  ControlBox(false);
  Move(30000, -1000, 4200, 3480);
  Table.Move(0, 0, 3390, 2900);
  Table.MaxCols(kTableColumns);
  Table.MaxRows(kTableRows);
  // The grid's own header strips are off; the headings are ordinary cells that FillLcTable()
  // colours grey.
  Table.DisplayRowHeaders(false);
  Table.DisplayColHeaders(false);
  Table.font(kSansBold);
  tableclose.Move(2400, 2960, 900, 375);
  tableclose.Caption("&Close");
  tableclose.Default(true);
  tableclose.font(kSans);
}

// Resets columns 1 and 2 to their narrow starting widths, so FitColumns() has to run after it, not
// before.
void TableForm::FillLcTable() {
  forms::Screen().MousePointer(11);
  const LcTable& t = TheLcTable();
  Table.ColWidth(1, 5);
  Table.ColWidth(2, 7.5);
  for (int row = 1; row <= kTableRows; ++row)
    for (int col = 1; col <= kTableColumns; ++col) {
      Table.SetText(col, row, t.Text(row, col));
      // Rows 1 and 2 and column 1 hold the headings; the first white cell is column 2 of row 3.
      const bool body = row >= 3 && col >= 2;
      Table.SetCellColors(col, row, body ? forms::vbWhite : forms::RGB(192, 192, 192),
                          forms::vbBlack);
      Table.Lock(col, row, true);
    }
  forms::Screen().MousePointer(0);
}

// Columns only ever grow: at width 7.5, a text needing 6 leaves 7.5, and one needing 9 makes it 9.
void TableForm::FitColumns() {
  for (int col = 1; col <= kTableColumns; ++col)
    Table.ColWidth(col, std::max(Table.ColWidth(col), Table.MaxTextColWidth(col)));
}

// The grid takes the full width, and the button sits at the right edge, 60 above the bottom, with
// a gap of 70 between them. For a height of 3000 and a button 375 high, the button's top is 2565
// and the grid is 2495 high.
void TableForm::resized() {
  if (!IsLoaded()) return;
  const double w = ScaleWidth(), h = ScaleHeight();
  // A window this small has no room for the layout, so the previous one is kept.
  if (w <= 120 || h <= 390) return;
  Table.Width(w);
  tableclose.Left(w - tableclose.Width());
  const double top = h - tableclose.Height() - 60;
  if (top - 70 > 0) {
    tableclose.Top(top);
    Table.Height(top - 70);
  }
}

// ---------------------------------------------------------------- frmstrike

namespace {

shell::ScoreBoardLayout makeLayout() {
  const forms::Font value{"Arial", 13.5, true};
  shell::ScoreBoardLayout l;
  l.designWidth = 3300;
  l.designHeight = 1935;
  l.formFont = kSansBold;
  l.labels[0] = {"Question", 135, 225, 0, 0, kSansBold};
  l.labels[1] = {" 1", 1170, 180, 420, 255, value, forms::vbBlue, true};
  l.labels[2] = {"out of", 1710, 225, 0, 0, kSansBold};
  l.labels[3] = {" 10", 2340, 180, 495, 255, value, forms::vbBlack, true};
  // Blank labels fill indexes 4 and 5, so the ones after them keep their numbers.
  l.labels[4] = {"", 0, 0, 10, 10, kSans};
  l.labels[5] = {"", 0, 0, 10, 10, kSans};
  l.labels[6] = {"Strikes allowed:", 315, 675, 0, 0, kSansBold};
  l.labels[7] = {" 2", 1890, 585, 375, 255, value, forms::vbBlack, true};
  l.labels[8] = {"Strikes:", 1050, 1080, 0, 0, kSansBold};
  l.labels[9] = {" 0", 1890, 990, 375, 255, value, forms::vbRed, true};
  // Each underline has its own index and the ends of a line just below a value: the first lies at
  // 480, under label 1, whose box ends at 180 + 255 = 435. The order is question, strikes,
  // question total, strikes allowed, which differs from the order of the labels.
  l.underlines = {{0, {1215, 480, 1570, 480}},
                  {1, {1935, 1305, 2295, 1305}},
                  {2, {2430, 480, 2840, 480}},
                  {3, {1935, 900, 2295, 900}}};
  l.demoBack = forms::QBColor(3);
  l.otherTop = 250;
  l.width = 3300;
  l.height = 1935;
  l.questionsPrefix = "";
  return l;
}

}  // namespace

// The layout is built on the first call and then kept, so the returned reference stays valid for
// later use.
const shell::ScoreBoardLayout& LearnrateScoreBoardLayout() {
  static const shell::ScoreBoardLayout layout = makeLayout();
  return layout;
}

}  // namespace learnrate::ui
