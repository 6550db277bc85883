/*
 * Sets up the tutor's windows: the design methods give each its controls' places, texts and
 * starting state in unscaled twips, and the constructors hook the events a window handles by
 * itself. On load, the windows other than the main one go through the shell's scaling, so sizes
 * read after that are screen sizes and no longer the figures written here. The main window also
 * switches its answer buttons and their menu items as steps are answered. The problem window
 * restacks its text, grid and question at each resize, using the helpers ahead of its layout
 * method. Much starts hidden or disabled and waits for the tutor's flow to turn it on.
 */
#include "tutors/bomplanner/ui/windows.h"

#include <algorithm>
#include <cmath>

#include "platform/forms/app.h"
#include "platform/forms/types.h"
#include "shell/forms/main_window.h"
#include "shell/frame/resources.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "tutors/bomplanner/core/work_layout.h"

namespace bomplanner::ui {
namespace {

const forms::Font kSansBold{"MS Sans Serif", 8.25, true};
const forms::Font kCounter{"MS Sans Serif", 12, true};

// A window of the program takes the screen's factors when it loads.
void scaleOnLoad(forms::Form& form) {
  // The handler keeps a reference to the form, which holds the handler itself, so the form must
  // stay at one address for its whole life.
  form.onLoad = [&form] {
    std::int16_t flag = 0;
    // The flag starts at zero for each load, and its value after the call is not used here.
    shell::ScaleForm(form, flag);
  };
}

}  // namespace

MainWindow::MainWindow() : forms::MDIForm("formMDI") {
  // On a snapped screen the window stands at its standard size over the black backdrop.
  onLoad = [this] { shell::PlaceMainWindow(*this); };
  shell::FollowBackdrop(*this);
}

void MainWindow::design() {
  Caption("Material Requirements Planning");
  WindowState(forms::vbMaximized);
  BackColor(forms::vbWhite);
  Move(0, 0, 9600, 7200);

  Picture1.Align(2);
  Picture1.BackColor(forms::vbWhite);
  Picture1.BorderStyle(0);
  Picture1.Height(5400);
  Picture1.Visible(false);

  toolbar.Align(1);
  toolbar.BackColor(forms::RGB(192, 192, 192));
  toolbar.BorderStyle(0);
  toolbar.Height(600);
  toolbar.Visible(false);

  calculator.setContainer(&toolbar);
  calculator.Move(30, 30, 540, 540);
  calculator.Tag("Calculator");
  calcHelpButn.setContainer(&toolbar);
  calcHelpButn.Move(600, 30, 540, 540);
  calcHelpButn.Tag("Calculator Help");
  calcHelpButn.Visible(false);

  // Places inside the tool bar count from the container's own corner, so setContainer goes with
  // each Move. Across the bar, Frame3D1 runs from 700 to 3400, the answer buttons from 3500 to
  // 5240, and Frame3D2 starts at 5400; widening one means shifting what follows it.
  auto frame = [&](forms::SSFrame& f, double left, double width) {
    f.setContainer(&toolbar);
    f.Move(left, 0, width, 580);
    f.font(kSansBold);
    f.Caption("");
  };
  auto label = [&](forms::Label& l, forms::SSFrame& in, double left, double top, double width,
                   const forms::Font& font, const char* caption, forms::Color colour) {
    l.setContainer(&in);
    l.Move(left, top, width, 300);
    l.font(font);
    l.Caption(caption);
    l.ForeColor(colour);
    l.BackStyle(0);
  };
  frame(Frame3D1, 700, 2700);
  label(Label6, Frame3D1, 60, 180, 700, kSansBold, "Problem", forms::vbBlack);
  label(problem, Frame3D1, 760, 150, 300, kCounter, "0", forms::RGB(0, 0, 255));
  label(lblproblem, Frame3D1, 1060, 180, 400, kSansBold, "", forms::vbBlack);
  label(Label5, Frame3D1, 1500, 180, 450, kSansBold, "Step", forms::vbBlack);
  label(Label4, Frame3D1, 1950, 150, 300, kCounter, "0", forms::RGB(0, 0, 255));
  label(Label3, Frame3D1, 2250, 180, 400, kSansBold, " of 4", forms::vbBlack);

  struct Button {
    forms::SSCommand& button;
    double left;
    const char* tag;
  };
  // The buttons stand in the order of the steps, not of their names: Command3D3 comes between
  // Command3D1 and Command3D2. They start disabled, and MarkAnswered turns them on one by one.
  for (const Button& b :
       {Button{Command3D1, 3500, "Product Tree"}, Button{Command3D3, 4100, "Bill of Materials"},
        Button{Command3D2, 4700, "Master Schedule & BOMPLANNER"}}) {
    b.button.setContainer(&toolbar);
    b.button.Move(b.left, 30, 540, 540);
    b.button.Tag(b.tag);
    b.button.Enabled(false);
  }

  frame(Frame3D2, 5400, 3000);
  label(Label7, Frame3D2, 60, 180, 1300, kSansBold, "Strikes Allowed", forms::vbBlack);
  label(Label8, Frame3D2, 1360, 180, 300, kSansBold, "3", forms::vbBlack);
  label(Label1, Frame3D2, 1800, 180, 700, kSansBold, "Strikes", forms::vbBlack);
  label(Label2, Frame3D2, 2500, 180, 300, kSansBold, "0", forms::RGB(255, 0, 0));
  Frame3D2.Visible(false);

  struct Item {
    forms::Menu& menu;
    forms::Menu* parent;
    const char* caption;
    const char* shortcut;
  };
  // A null parent puts an item on the menu bar itself. In a caption "&" marks the access key, so a
  // visible ampersand is written "&&".
  for (const Item& i : {Item{mnudemo, nullptr, "&Demonstration", ""},
                        Item{mnupract, nullptr, "&Practice", ""},
                        Item{mnucert, nullptr, "&Certification", ""},
                        Item{mnuopt, nullptr, "&Options", ""},
                        Item{mnucalc, &mnuopt, "&Calculator", "Ctrl+C"},
                        Item{mnucalchelp, &mnuopt, "Calculator &Help", "Ctrl+H"},
                        Item{mnusep1, &mnuopt, "-", ""},
                        Item{mnusize, &mnuopt, "Resi&ze Work Area", "Ctrl+Z"},
                        Item{mnusep2, &mnuopt, "-", ""},
                        Item{mnutree, &mnuopt, "P&roduct Tree", "Ctrl+R"},
                        Item{mnubill, &mnuopt, "&Bill of Materials", "Ctrl+B"},
                        Item{mnumaster, &mnuopt, "&Master Schedule && BOMPLANNER", "Ctrl+M"},
                        Item{mnusep3, &mnuopt, "-", ""},
                        Item{mnuprint, &mnuopt, "&Print Certificate", "Ctrl+P"},
                        Item{mnucertseries, &mnuopt, "C&ertification Series", "Ctrl+E"},
                        Item{mnusep4, &mnuopt, "-", ""},
                        Item{mnusound, &mnuopt, "&Sound", "Ctrl+S"},
                        Item{mnuabout, &mnuopt, "&About Module", "Ctrl+A"},
                        Item{mnuquit, nullptr, "&Quit", ""},
                        Item{mnunewprob, nullptr, "Newprob", ""}}) {
    i.menu.setParentMenu(i.parent);
    i.menu.Caption(i.caption);
    // The test reads the shortcut's first character, so an item without one needs an empty string,
    // never a null pointer.
    if (*i.shortcut) i.menu.Shortcut(i.shortcut);
  }
  for (forms::Menu* m : {&mnudemo, &mnupract, &mnucert, &mnuopt, &mnuquit}) m->Enabled(false);
  mnusound.Checked(true);
  for (forms::Menu* m : {&mnucalchelp, &mnusound, &mnunewprob}) m->Visible(false);
}

// The picture's name is built from the step the button stands for, plus a "1" once it is answered:
// Command3D3 gets bomplanner3.bmp before and bomplanner31.bmp after. The button is recognised by
// its address, and one that is neither Command3D1 nor Command3D3 takes the pictures of step 4.
void MainWindow::SetAnswerButton(forms::SSCommand& button, bool answered) {
  const char* picture = &button == &Command3D1   ? "bomplanner2"
                        : &button == &Command3D3 ? "bomplanner3"
                                                 : "bomplanner4";
  shell::LoadPictureFile(button, std::string(picture) + (answered ? "1" : "") + ".bmp");
  button.Enabled(answered);
}

// Only the tool bar's buttons go back; the three review menu items that MarkAnswered enables keep
// their state.
void MainWindow::ResetAnswerButtons() {
  for (forms::SSCommand* b : {&Command3D1, &Command3D3, &Command3D2}) SetAnswerButton(*b, false);
}

// Any step other than 2, 3 or 4 changes nothing, and marking the same step twice leaves the same
// state as marking it once.
void MainWindow::MarkAnswered(int step) {
  if (step == 2) {
    mnutree.Enabled(true);
    SetAnswerButton(Command3D1, true);
  } else if (step == 3) {
    mnubill.Enabled(true);
    SetAnswerButton(Command3D3, true);
  } else if (step == 4) {
    mnumaster.Enabled(true);
    SetAnswerButton(Command3D2, true);
  }
}

void MainWindow::LoadPictures() {
  shell::LoadPictureFile(calculator, "calc.bmp");
  shell::LoadResourceBitmap(Picture1, "Rovozav.bmp");
}

TaskWindow::TaskWindow() : forms::Form("Task") {
  MDIChild(true);
  // On the largest screens the texts take 12 points rather than the scaled size.
  onLoad = [this] {
    std::int16_t flag = 0;
    shell::ScaleForm(*this, flag);
    // Taken after ScaleForm, so this is the full grid height at the screen's scale. LayOutInside
    // starts from it each time; starting from the grid's current height would make a grid that was
    // once shortened stay short.
    gridHeight_ = ProbSpread.Height();
    if (!IsFontFactor(shell::state().FontFactor, 1.6)) return;
    for (forms::Control* c :
         std::initializer_list<forms::Control*>{&question, &Step, &PROBLEM, &ProbSpread})
      c->FontSize(12);
  };
  onResize = [this] { LayOutInside(); };
}

namespace {

// The height a word-wrapped label's caption takes at its width and type.
double WrappedHeight(forms::Label& label) {
  // AutoSize is switched on only to measure. The old height is put back afterwards, so the caller
  // sees the label unchanged.
  const double height = label.Height();
  label.AutoSize(true);
  const double needed = label.Height();
  label.AutoSize(false);
  label.Height(height);
  return needed;
}

// The height under a grid's last row that holds a text, in twips.
double EmptyRowsHeight(forms::Spread& grid) {
  // Counts down to the last row with text in any column, so a blank row between filled ones still
  // counts as used. A grid with no text gives 0, and its whole inner height is then free.
  int last = 0;
  for (int row = 1; row <= grid.MaxRows(); ++row)
    for (int col = 1; col <= grid.MaxCols(); ++col)
      if (!grid.GetText(col, row).empty()) last = row;
  // With nine rows in use at 12.75 points, this comes to 9 x 12.75 x 20 = 2295 twips.
  double used = 0;  // a row's height is in points, 20 twips each
  for (int row = 1; row <= last; ++row) used += grid.RowHeight(row) * 20;
  return std::max(0.0, grid.InnerHeight() - used);
}

// Each row of a grid drawn as much lower, in whole pixels, as takes `needed`
// twips off them all, none lower than `least` (a line of the window's type);
// with nothing needed the rows are drawn as the grid's type asks. Gives the
// twips taken.
double LowerRows(forms::Spread& grid, double needed, double least) {
  const int rows = grid.MaxRows();
  const double pixel = forms::Screen().TwipsPerPixelY();
  // The rows first go back to their normal height, so that lowering from an earlier layout neither
  // adds up nor stays when the room is there again.
  grid.LowRows(false);
  for (int row = 1; row <= rows; ++row) grid.RowHeight(row, kProblemRowPoints);
  if (needed <= 0 || rows < 1) return 0;
  const double drawn = grid.RowHeight(1) * 20;
  // The share of each row is rounded up to whole pixels, then capped so that the row stays at
  // least `least` high. With 15 twips a pixel, 11 rows of 255 and 100 twips needed, each row gives
  // 15 and the result is 165, more than was asked. With 300 needed and `least` at 240, the share
  // would be 30 but the cap holds it at 15, so the result is again 165, less than was asked.
  const double each = std::min(std::ceil(needed / rows / pixel) * pixel,
                               std::max(0.0, std::floor((drawn - least) / pixel) * pixel));
  if (each <= 0) return 0;
  grid.LowRows(true);
  for (int row = 1; row <= rows; ++row) grid.RowHeight(row, (drawn - each) / 20);
  return each * rows;
}

}  // namespace

// The grid stands under the problem's text, the step's label under the grid
// and the question under that, reaching down to the window's inside edge
// whatever room the window's title takes on this screen. Where that leaves
// the question less than its lines need (a window held to a short client
// area), the grid's empty rows at its foot give way to it, and then its
// rows, drawn lower.
void TaskWindow::LayOutInside() {
  // A resize can arrive before the load handler has noted the height; the grid's present height
  // then stands in for it.
  if (gridHeight_ <= 0) gridHeight_ = ProbSpread.Height();
  // At the design's sizes, with a question needing 1200, the stack is 1200 + 3360 + 240 + 1200 =
  // 6000; with the top margin of 15 it ends at 6015. An inside height of 5800 would leave it 215
  // short.
  const double stacked = PROBLEM.Height() + gridHeight_ + Step.Height() + WrappedHeight(question);
  double short_ = std::max(0.0, PROBLEM.Top() + stacked - ScaleHeight());
  // The grid gets its full height back before EmptyRowsHeight reads its inner height, which would
  // otherwise still show the last layout's shortening.
  ProbSpread.Move(ProbSpread.Left(), PROBLEM.Top() + PROBLEM.Height(), ProbSpread.Width(),
                  gridHeight_);
  const double empty = std::min(short_, EmptyRowsHeight(ProbSpread));
  short_ -= empty;
  // Empty rows are given up first and only the remainder is asked of LowerRows. The grid shrinks
  // by what the rows really gave, which may differ from that remainder.
  ProbSpread.Height(gridHeight_ - empty - LowerRows(ProbSpread, short_, Step.Height()));
  Step.Top(ProbSpread.Top() + ProbSpread.Height());
  question.Top(Step.Top() + Step.Height());
  // The question takes all that is left, including twips gained by rounding in LowerRows. If
  // nothing is left its height is 0, not negative.
  question.Height(std::max(0.0, ScaleHeight() - question.Top()));
}

void TaskWindow::design() {
  Caption("Problem");
  BackColor(forms::vbWhite);
  ControlBox(false);
  MaxButton(false);
  MinButton(false);
  font(kSansBold);
  // A left edge of 30000 lies far to the right of the main window's design width of 9600; the
  // window has to be moved before it is of use. The other child windows start the same way.
  Move(30000, 100, 3950, kTaskHeight);
  PROBLEM.Move(45, 15, 3735, 1200);
  PROBLEM.WordWrap(true);
  PROBLEM.BackStyle(0);
  PROBLEM.font(kSansBold);
  // The grid's top of 1215 is the foot of PROBLEM, 15 + 1200. LayOutInside works the same place
  // out from the label, so a change to one figure calls for the other.
  ProbSpread.Move(0, kProblemGridTop, 3840, kProblemGridHeight);
  ProbSpread.MaxCols(7);
  ProbSpread.MaxRows(11);
  ProbSpread.DisplayColHeaders(false);
  ProbSpread.DisplayRowHeaders(false);
  ProbSpread.SelectBlockOptions(0);
  ProbSpread.Protect(true);
  // "Components" runs over the empty cells of the heading row.
  ProbSpread.AllowCellOverflow(true);
  Step.Move(75, kProblemGridTop + kProblemGridHeight, 765, 240);
  Step.ForeColor(forms::RGB(0, 0, 255));
  Step.BackStyle(0);
  Step.font(kSansBold);
  // The question starts under the step's label and takes the rest of the
  // window's inside (the window fits it to its inside as it is sized).
  question.Move(75, kProblemGridTop + kProblemGridHeight + 240, 3700, 1200);
  question.WordWrap(true);
  question.BackStyle(0);
  question.font(kSansBold);
}

WorkArea::WorkArea() : forms::Form("user") {
  MDIChild(true);
  scaleOnLoad(*this);
}

void WorkArea::design() {
  Caption("Tree Construction");
  BackColor(forms::vbWhite);
  ControlBox(false);
  MaxButton(false);
  MinButton(false);
  Move(30000, 100, 5460, 5900);
  Picture1.Move(0, 0, 5340, 3975);
  Picture1.BackColor(forms::vbWhite);
  Picture1.BorderStyle(0);
  Picture1.FillStyle(0);
  Picture1.AutoRedraw(true);
  Picture1.TabStop(true);
  // The cross lies inside the tree picture, so its coordinates are the picture's and it moves
  // along when the picture is scrolled.
  for (forms::Line* l : {&Linehozl, &linevert}) {
    l->setContainer(&Picture1);
    l->BorderColor(forms::vbBlack);
    l->Visible(false);
  }
  // The two lines cross at (225, 300) with arms of 150 twips. placeCursor keeps the vertical one
  // 300 long, so the length here has to agree with it.
  linevert.X1(225);
  linevert.Y1(150);
  linevert.X2(225);
  linevert.Y2(450);
  Linehozl.X1(75);
  Linehozl.Y1(300);
  Linehozl.X2(375);
  Linehozl.Y2(300);
  // The range stays 0 to 100 whatever the size of the tree; scrollTree turns the value into an
  // offset from the picture's and the room's sizes. The casts give the two bar types the common
  // pointer type the list needs.
  for (forms::ScrollBar* bar :
       {static_cast<forms::ScrollBar*>(&VScroll1), static_cast<forms::ScrollBar*>(&HScroll1)}) {
    bar->Min(0);
    bar->Max(100);
    bar->SmallChange(5);
    bar->Visible(false);
  }
  VScroll1.LargeChange(10);
  HScroll1.LargeChange(20);
  VScroll1.Move(5460 - 350, 0, 285, 3975);
  HScroll1.Move(0, 3975 - 270, 5360, 270);
  // The grid covers the same corner as the tree picture, so it starts hidden and the two are meant
  // to be shown in turn.
  bill.Move(0, 0, 5400, 4000);
  bill.Visible(false);
  bill.SelectBlockOptions(0);

  // The panel's top falls at 5900 - 1915 = 3985, just below the tree picture's foot at 3975.
  // layoutWorkArea keeps the same distance from the foot when the window changes size.
  Picture5.Move(0, 5900 - kPanelFromFoot, 5340, kPanelHeight);
  Picture5.BackColor(forms::vbWhite);
  Picture5.BorderStyle(0);
  Label3.setContainer(&Picture5);
  Label3.Move(100, 115, 1300, 280);
  Label3.Caption("No of branches?");
  Label3.BackStyle(0);
  // The array is indexed from 1, so that a button's index is the number of branches on its
  // caption.
  for (int k = 1; k <= 4; ++k) {
    Command1.add(k).Caption("&" + std::to_string(k));
    Command1[k].setContainer(&Picture5);
    Command1[k].Move(1450 + (k - 1) * 500, 95, 450, 300);
  }
  struct Button {
    forms::CommandButton& button;
    double left, top;
    const char* caption;
  };
  const double row1 = 535, row2 = 1015;
  for (const Button& b :
       {Button{cmdreset, 100, row1, "C&lear"}, Button{CmdUndo, 1150, row1, "&Undo"},
        Button{cmddelete, 2200, row1, "&Delete"}, Button{cmdhelp, 3300, row1, "&Help"},
        Button{cmdsubmit, 100, row2, "&Submit Tree"}, Button{cmdtutor, 2000, row2, "&Tutor"},
        Button{CMDEND, 3300, row2, "&End Practice"}}) {
    b.button.setContainer(&Picture5);
    b.button.Move(b.left, b.top, 1000, 400);
    b.button.Caption(b.caption);
  }
  // The level buttons share Delete's place (only one of them shows in a step).
  struct LevelButton {
    forms::SSCommand& button;
    double left;
    const char* picture;
    const char* tag;
  };
  // Delete spans 2200 to 3200 and this pair 2200 to 3245, ending short of Help at 3300. Showing
  // Delete together with the pair would make them overlap.
  for (const LevelButton& b : {LevelButton{up3d, 2200, "levelup.bmp", "Up one level"},
                               LevelButton{down3d, 2750, "leveldown.bmp", "Down one level"}}) {
    b.button.setContainer(&Picture5);
    b.button.Move(b.left, row1 - 50, 495, 500);
    b.button.AutoSize(1);
    b.button.Tag(b.tag);
    shell::LoadPictureFile(b.button, b.picture);
  }
  // These widths must follow the loop above, which gives every button 1000. Submit then ends at
  // 1900, before Tutor at 2000, and End Practice ends at 5200, inside the panel's 5340.
  cmdsubmit.Width(1800);
  CMDEND.Width(1900);
  up3d.Visible(false);
  down3d.Visible(false);
}

CorrectBox::CorrectBox() : forms::Form("correctbox") {
  scaleOnLoad(*this);
  // Each tick draws first and flips afterwards, so wingsOpen names the position the next tick will
  // draw. The first tick draws the wings closed; at 500 milliseconds a tick, a full beat takes one
  // second.
  Timer1.onTimer = [this] {
    drawWings();
    wingsOpen = !wingsOpen;
  };
  // The picture can take the focus but has no use for it, so it hands the focus on to the OK
  // button.
  Picture1.onGotFocus = [this] { Command3D1.SetFocus(); };
}

void CorrectBox::design() {
  Caption("Material Requirements Planning ( BOMPLANNER )");
  BorderStyle(forms::vbFixedDouble);
  ControlBox(false);
  MaxButton(false);
  MinButton(false);
  ShowInTaskbar(false);
  Move(1740, 2460, 6120, 2280);
  scriptAnswerable(true);
  Label1.Move(1500, 200, 4400, 500);
  Label1.Caption("Correct Answer !");
  Label1.font(forms::Font{"MS Sans Serif", 18, true});
  Label1.BackStyle(0);
  Label2.Move(1500, 800, 4400, 500);
  Label2.WordWrap(true);
  Label2.BackStyle(0);
  Picture1.Move(150, 200, 1215, 1140);
  Picture1.BorderStyle(0);
  Picture1.AutoRedraw(true);
  Command3D1.Move(2400, 1350, 1200, 420);
  Command3D1.Caption("OK");
  Command3D1.Default(true);
  Timer1.Interval(500);
  Timer1.Enabled(true);
}

void CorrectBox::drawWings() {
  // Two wings of a bird, open or closed.
  Picture1.Cls();
  const forms::Color blue = forms::RGB(0, 0, 255);
  const double cx = 600, cy = 570;
  // Y grows downwards, so the open wings end above the body at (150, 220) and (1050, 220), the
  // closed ones below it at (150, 820) and (1050, 820).
  if (wingsOpen) {
    Picture1.Line(cx, cy, cx - 450, cy - 350, blue);
    Picture1.Line(cx, cy, cx + 450, cy - 350, blue);
  } else {
    Picture1.Line(cx, cy, cx - 450, cy + 250, blue);
    Picture1.Line(cx, cy, cx + 450, cy + 250, blue);
  }
  Picture1.Circle(cx, cy, 80, blue);
}

// design() reads caption_ and closeButton_, so it must not run until this constructor has set
// them.
TreeWindow::TreeWindow(std::string name, std::string caption, bool closeButton)
    : forms::Form(std::move(name)), caption_(std::move(caption)), closeButton_(closeButton) {
  MDIChild(true);
  scaleOnLoad(*this);
}

void TreeWindow::design() {
  Caption(caption_);
  BackColor(forms::RGB(192, 192, 192));
  ControlBox(false);
  MaxButton(false);
  MinButton(false);
  Move(30000, 100, 3950, 3300);
  Picture1.Move(0, 0, 3850, 2500);
  Picture1.BackColor(forms::vbWhite);
  Picture1.AutoRedraw(true);
  Picture1.FillStyle(0);
  Picture1.font(forms::Font{"Small Fonts", 6, true});
  Label1.Move(100, 2550, 3700, 300);
  Label1.Caption("Click on the &Next Step to Continue ...");
  Label1.BackStyle(0);
  Command1.Move(1400, 2550, 1000, 360);
  Command1.Caption("&Close");
  // The label and the button share the strip under the picture, and closeButton_ shows exactly one
  // of them.
  Label1.Visible(!closeButton_);
  Command1.Visible(closeButton_);
}

GridWindow::GridWindow(std::string name, std::string caption, bool closeMenu)
    : forms::Form(std::move(name)), caption_(std::move(caption)), closeMenu_(closeMenu) {
  // One flag selects between two kinds of window: a narrow child window with the "Next Step" line,
  // or a separate wide window with a control box and a Close menu. design() follows the same flag,
  // so the parts have to change together.
  MDIChild(!closeMenu);
  scaleOnLoad(*this);
}

void GridWindow::design() {
  Caption(caption_);
  BackColor(forms::RGB(192, 192, 192));
  MaxButton(false);
  MinButton(false);
  ControlBox(closeMenu_);
  Move(30000, 100, closeMenu_ ? 8975 : 3975, 5850);
  // The grid ends at 4900 in both kinds, leaving the strip from 5000 for the label, which only the
  // child window shows.
  bill.Move(0, 0, closeMenu_ ? 8500 : 3900, 4900);
  bill.SelectBlockOptions(0);
  bill.Protect(true);
  Label1.Move(100, 5000, 3700, 300);
  Label1.Caption("Click on the &Next Step to Continue ...");
  Label1.BackStyle(0);
  Label1.Visible(!closeMenu_);
  mnuclose.Caption("&Close");
  mnuclose.Visible(closeMenu_);
  scriptAnswerable(closeMenu_);
}

}  // namespace bomplanner::ui
