/*
 * Gives the tutor's windows their starting layout, captions, fonts and colours, draws the light
 * bulb face, and supplies the score board layout and the heights of the details window.
 * Constructors pass a form name to the base class, while the controls get their places in the
 * design() overrides. Six child windows begin design() with designChild, so whatever a window sets
 * after that call replaces the shared setting. The control arrays declared by these windows are
 * filled with add() in design(), and their elements are indexed only after that. One window also
 * works at run time: each resize recomputes which detail rows fit, and the height functions depend
 * on those row positions.
 */
#include "tutors/network/taskstations/ui/windows.h"

#include <algorithm>
#include <cmath>

#include "platform/forms/picture.h"
#include "platform/forms/types.h"
#include "shell/forms/menu_items.h"
#include "shell/pages/page_surface.h"
#include "shell/pages/page_window.h"
#include "shell/frame/state.h"
#include "tutors/network/lib/tool_pictures.h"

namespace taskstations::ui {

namespace {

const forms::Font kSansBold{"MS Sans Serif", 8.25, true};

// A child window of the main window with a fixed border and no control box.
void designChild(forms::Form& f, const char* caption, double width, double height) {
  f.Caption(caption);
  f.MDIChild(true);
  f.BorderStyle(forms::vbFixedSingle);
  f.ControlBox(false);
  f.MaxButton(false);
  f.MinButton(false);
  f.font(kSansBold);
  // Left 30000 lies far beyond the 9600 width given to the main window, so this sets the size and
  // only a parking position. A window has to be moved before it is in view.
  f.Move(30000, 0, width, height);
}

}  // namespace

// Everything is scaled from the box's own size, so the bulb keeps its proportions in a box of
// another size. The caller chooses the face through lit; no state is kept between calls.
void DrawHintBulb(forms::PictureBox& box, bool lit) {
  shell::PageSurface page(box, shell::PageFactors::FromShell());
  // Clearing comes first because the grey face draws no rays: without it, going from lit to grey
  // would leave the red rays behind.
  page.Cls();
  const double w = page.Width(), h = page.Height();
  // The radius is limited by the width or by 80% of the height, whichever is smaller. In a box 480
  // wide and 570 high that is min(480, 456) * 0.3 = 136.8.
  const double r = std::min(w, h * 0.8) * 0.3;
  const double cx = w / 2, cy = h * 0.12 + r;
  const QColor outline = lit ? shell::pagecolor::black : QColor(128, 128, 128);
  if (lit) {
    // Rays round the glass.
    for (int k = 0; k < 5; ++k) {
      // The angles run from 162 to 378 degrees in steps of 54. As y grows downwards, k = 2 (270
      // degrees) points straight up and the others spread evenly to both sides, leaving the
      // underside free for the neck.
      const double a = 3.14159265358979 * (0.9 + 0.3 * k);
      page.Line(cx + std::cos(a) * r * 1.2, cy + std::sin(a) * r * 1.2, cx + std::cos(a) * r * 1.55,
                cy + std::sin(a) * r * 1.55, QColor(255, 0, 0));
    }
  }
  page.SolidFill(lit ? QColor(255, 255, 0) : QColor(224, 224, 224));
  page.Circle(cx, cy, r, outline);
  // The neck and the screw base.
  const double neck = r * 0.5, top = cy + r * 0.75, bottom = top + r * 0.9;
  page.SolidFill(QColor(160, 160, 160));
  page.Box(cx - neck, top, cx + neck, bottom, outline);
  // Two lines at one third and two thirds of the neck's height suggest the screw thread.
  page.Line(cx - neck, top + (bottom - top) / 3, cx + neck, top + (bottom - top) / 3, outline);
  page.Line(cx - neck, top + 2 * (bottom - top) / 3, cx + neck, top + 2 * (bottom - top) / 3,
            outline);
  page.NoFill();
}

MainWindow::MainWindow() : forms::MDIForm("MDIForm1") {}

void MainWindow::design() {
  Caption("Line Balancing");
  WindowState(forms::vbMaximized);
  BackColor(forms::vbWhite);
  Move(0, 0, 9600, 7200);

  Panel3D1.Align(1);
  Panel3D1.BackColor(forms::QBColor(7));
  Panel3D1.BorderStyle(0);
  Panel3D1.Height(690);
  // Controls placed in the panel take their coordinates from the panel's corner, not from the main
  // window's.
  Command3D1.setContainer(&Panel3D1);
  Command3D1.Move(0, 45, 600, 600);
  Command3D1.Tag("Calculator");
  // Both pictures share one place and size, so changing which of them is visible swaps the
  // button's face without anything moving. Picture1 is hidden below, so the idle image shows
  // first.
  for (forms::PictureBox* p : {&Picture1, &Picture2}) {
    p->setContainer(&Panel3D1);
    p->Move(1170, 45, 480, 570);
    p->BackColor(forms::QBColor(7));
    p->AutoRedraw(true);
  }
  Picture1.Visible(false);
  HintBox.setContainer(&Panel3D1);
  // The hint line ends at 2070 + 4335 = 6405, just short of the DATA button at 6435. Widening it
  // means moving that button too.
  HintBox.Move(2070, 45, 4335, 555);
  HintBox.BorderStyle(1);
  HintBox.WordWrap(true);
  HintBox.BackColor(forms::QBColor(7));
  HintBox.font({"MS Sans Serif", 8.25, false});
  cmdStepAns.setContainer(&Panel3D1);
  cmdStepAns.Move(6435, 45, 600, 600);
  cmdStepAns.Tag("DATA");
  ProfPic.Align(2);
  ProfPic.BackColor(forms::vbWhite);
  ProfPic.BorderStyle(0);
  ProfPic.Height(5600);
  ProfPic.Visible(false);

  demomenu.Caption("&Demonstration");
  pracmenu.Caption("&Practice");
  certmode.Caption("&Certification");
  optionmenu.Caption("&Options");
  // The order of the list is the order in the menu. An ampersand marks the access key, and a
  // caption of a single hyphen gives a separator.
  shell::AddMenuItems(optionmenu, {{mnuSolData, "Solution &Data", "Ctrl+D"},
                                   {mnuPreChart, "P&recedence Chart"},
                                   {mnuAxes, "A&xes", "Ctrl+X"},
                                   {mnuoptcal, "&Calculator", "Ctrl+C"},
                                   {mSep1, "-"},
                                   {mnuprint, "&Print Certificate", "Ctrl+P"},
                                   {cert, "C&ertification Series", "Ctrl+E"},
                                   {mSep2, "-"},
                                   {mnuoptabt, "&About Module", "Ctrl+A"}});
  mnuDrawTool.Caption("&Draw Tool");
  shell::AddMenuItems(mnuDrawTool, {{mDrawUndo, "&Undo", "Ctrl+U"},
                                    {mDrawMove, "&Move", "Ctrl+M"},
                                    {mDrawLine, "&Line", "Ctrl+L"},
                                    {mDrawRect, "&Rectangle", "Ctrl+R"},
                                    {mDrawErase, "&Erase"}});
  mnuDrawTool.Visible(false);
  mnuPreChart.Enabled(false);
  quitmenu.Caption("&Quit");
}

ProblemWindow::ProblemWindow() : forms::Form("problem") {}

void ProblemWindow::design() {
  designChild(*this, "Problem Description", 4095, 4455);
  BackColor(forms::vbWhite);
  Label1.Move(90, 45, 3690, 1770);
  Label1.WordWrap(true);
  Label1.BackStyle(0);
  Label1.font(kSansBold);
  Grid1.Move(90, 1845, 3705, 2175);
  Grid1.DisplayRowHeaders(false);
  Grid1.UserResizeCols(false);
}

StatusWindow::StatusWindow() : forms::Form("STATUS") {}

void StatusWindow::design() {
  designChild(*this, "Status", 4095, 1240);
  BackColor(forms::vbWhite);
  const forms::Font counter{"MS Sans Serif", 18, true};
  // Each entry holds its label by reference, so the loop changes the window's own labels although
  // the entries themselves are const.
  struct Place {
    forms::Label& label;
    double left, top, width, height;
    const char* caption;
  };
  for (const Place& p :
       {Place{Label1, 0, 45, 1950, 200, "Question"}, Place{prob_lbl, 0, 225, 1950, 510, "1 of 5"},
        Place{Label2, 2025, 45, 1950, 200, "Step"},
        Place{step_lbl, 2025, 225, 1950, 510, "1 of 7"}}) {
    p.label.Move(p.left, p.top, p.width, p.height);
    p.label.Caption(p.caption);
    p.label.Alignment(forms::vbCenter);
  }
  for (forms::Label* l : {&prob_lbl, &step_lbl}) {
    l->font(counter);
    l->BackColor(forms::QBColor(11));
  }
  prob_lbl.ForeColor(forms::QBColor(1));
  step_lbl.ForeColor(forms::QBColor(5));
}

WorkArea::WorkArea() : forms::Form("workarea") {}

void WorkArea::design() {
  designChild(*this, "Work Area", 5235, 5805);
  BackColor(forms::vbWhite);
  Draw_Area.Move(90, 90, 4425, 2400);
  Draw_Area.BackColor(forms::vbWhite);
  // Drawing in this box is measured in pixels, while the box itself is placed in twips like the
  // other controls.
  Draw_Area.ScaleMode(forms::vbPixels);
  Draw_Area.AutoRedraw(true);
  Draw_Area.BorderStyle(1);
  Draw_Area.font({"MS Sans Serif", 8.25, true});
  // The three arrays run in parallel and their index is the imgtool index. Circle and Line share
  // the top 720, which is harmless only because Circle is hidden below; its entry stays so that
  // Line, Rect and Erase keep indexes 2, 3 and 4.
  const char* captions[] = {"Move", "Circle", "Line", "Rect", "Erase"};
  const double tops[] = {240, 720, 720, 1200, 1680};
  using network::ToolPicture;
  const ToolPicture pictures[] = {ToolPicture::Move, ToolPicture::Circle, ToolPicture::Line,
                                  ToolPicture::Rect, ToolPicture::Erase};
  for (int i = 0; i < 5; ++i) {
    forms::SSRibbon& t = imgtool.add(i);
    t.Move(4590, tops[i], 480, 480);
    t.Caption(captions[i]);
    t.PictureUp(forms::Picture(network::DrawToolPicture(pictures[i])));
    t.Tag(captions[i]);
    // Buttons in one group release each other when pressed. Allowing all up lets the user also
    // release the pressed one, leaving no tool chosen.
    t.GroupNumber(1);
    t.GroupAllowAllUp(true);
  }
  imgtool[1].Visible(false);
  // Undo continues the column's 480 spacing after Erase at 1680, but is a plain command button
  // outside the group, as it acts once and does not stay down.
  cmdUndo.Move(4590, 2160, 480, 480);
  cmdUndo.Caption("Undo");
  Label5.Move(4560, 0, 600, 240);
  Label5.BackColor(forms::QBColor(14));
  Label5.Visible(false);

  Command3.Move(105, 2535, 1000, 360);
  Command3.Caption("C&lear");
  Command1.Move(1200, 2535, 1000, 360);
  Command1.Caption("&Help");
  Label7.Move(2500, 2580, 1500, 300);
  Label7.Caption("Number of Stations");
  lbl_stcount.Move(4050, 2560, 400, 300);
  lbl_stcount.BorderStyle(1);
  lbl_stcount.Alignment(forms::vbCenter);
  Label7.Visible(false);
  lbl_stcount.Visible(false);

  QuestionLbl.Move(135, 3000, 4830, 855);
  QuestionLbl.WordWrap(true);
  QuestionLbl.ForeColor(forms::QBColor(1));
  QuestionLbl.BackColor(forms::QBColor(7));
  QuestionLbl.BorderStyle(1);
  forms::Label& answerLabel = lblAns.add(0);
  answerLabel.Move(135, 4020, 750, 300);
  answerLabel.Caption("Answer:");
  forms::Label& correctLabel = lblAns.add(1);
  correctLabel.Move(2160, 4020, 1400, 300);
  correctLabel.Caption("Correct Answer:");
  correctLabel.ForeColor(forms::QBColor(12));
  submitText.Move(900, 3975, 795, 375);
  submitText.MaxLength(6);
  for (int i = 0; i < 2; ++i) {
    forms::Label& percent = Label1.add(i);
    // Each sign stands 105 to the right of its value: submitText ends at 900 + 795 = 1695 and
    // a_text at 3600 + 855 = 4455.
    percent.Move(i == 0 ? 1800 : 4560, 4005, 300, 330);
    percent.Caption("%");
    percent.font({"MS Sans Serif", 12, true});
    percent.Visible(false);
  }
  a_text.Move(3600, 3975, 855, 375);
  a_text.BorderStyle(1);
  a_text.ForeColor(forms::QBColor(12));
  // The whole answer row starts hidden, including the percent signs above.
  lblAns[0].Visible(false);
  lblAns[1].Visible(false);
  submitText.Visible(false);
  a_text.Visible(false);

  Command4.Move(90, 4905, 1545, 465);
  Command4.Caption("&Submit Answer");
  Command5.Move(1800, 4905, 1500, 465);
  Command5.Caption("&Tutor");
  Command5.Enabled(false);
  Command6.Move(3465, 4905, 1545, 465);
  Command6.Caption("&End Practice");
}

IdleTableWindow::IdleTableWindow() : forms::Form("frmIdleTable") {}

void IdleTableWindow::design() {
  designChild(*this, "Idle Times", 4095, 3945);
  BackColor(forms::QBColor(7));
  Label1.Move(45, 45, 3840, 600);
  Label1.BorderStyle(1);
  Label1.WordWrap(true);
  Label1.BackColor(forms::QBColor(14));
  // The doubled ampersand shows as one; a single one would be taken as an access key mark.
  Label1.Caption("Fill the TABLE below && press Submit Answer  or  Press ENTER in the last row.");
  grid1.Move(90, 810, 3750, 2500);
  grid1.DisplayRowHeaders(false);
}

StepDetailsWindow::StepDetailsWindow() : forms::Form("frmStepAns") {
  onResize = [this] { ShowRowsThatFit(); };
}

void StepDetailsWindow::ShowRowsThatFit() {
  const double room = ScaleHeight();
  for (int i = 0; i < 6; ++i) {
    // Row bottoms are 600, 1050, 1500, 1950, 2400 and 2850 down the window. Index 5 stands fourth,
    // so as the window shrinks, rows 4 and 3 go before it. A caption and its value always show or
    // hide together.
    const bool fits = Label1[i].Top() + Label1[i].Height() <= room;
    Label1[i].Visible(fits);
    Label2[i].Visible(fits);
  }
}

double StepDetailsHeight(int step, float fontFactor) {
  // Rows shown: one at steps 1 and 2, then one more a step. The larger
  // fonts' title bar keeps its size, so those screens take a little less.
  const bool large = fontFactor == 1.6f;
  const bool wider = large || fontFactor == 1.25f;
  // Each height must leave room for the last wanted row but not for the next. At step 3, 1450
  // shows the row ending at 1050 if title bar and borders take no more than 400, and can never
  // show the one ending at 1500. Changing the row tops in design() means redoing these numbers.
  switch (step) {
    case 1:
    case 2:
      return large ? 900 : 1000;
    case 3:
      return large ? 1350 : 1450;
    case 4:
      return large ? 1800 : 1900;
    case 5:
      return wider ? 2300 : 2450;
    case 6:
      return wider ? 2750 : 2900;
    case 7:
      return 3400;
    default:
      // Any other step gets the same height as design() gives the window.
      return 3045;
  }
}

const shell::ScoreBoardLayout& ScoreBoardDesign() {
  // Built on the first call and then shared, so the returned reference stays valid for callers to
  // keep.
  static const shell::ScoreBoardLayout layout = [] {
    shell::ScoreBoardLayout l;
    l.designWidth = l.width = 4095;
    l.designHeight = l.height = 1240;
    l.formFont = kSansBold;
    // Captions take their text's size; the numbers are centred over their underlines.
    l.labels[0] = {"Question", 90, 30, 0, 0, kSansBold};
    l.labels[1] = {"1", 1000, 30, 260, 255, kSansBold, forms::vbBlue, true};
    l.labels[2] = {"out of 5", 1290, 30, 0, 0, kSansBold};
    l.labels[3] = {"Step", 2190, 30, 0, 0, kSansBold};
    l.labels[4] = {"1", 2700, 30, 270, 255, kSansBold, forms::vbBlue, true};
    l.labels[5] = {"out of 7", 3000, 30, 0, 0, kSansBold};
    l.labels[6] = {"Strikes allowed:", 90, 420, 0, 0, kSansBold};
    l.labels[7] = {"3", 1700, 420, 315, 255, kSansBold, forms::vbBlack, true};
    l.labels[8] = {"Strikes:", 2190, 420, 0, 0, kSansBold};
    l.labels[9] = {"0", 2880, 420, 270, 255, kSansBold, forms::vbRed, true};
    // Each underline repeats its number's box: the strikes allowed start at 1700 with width 315
    // and end at 2015, and 420 + 255 gives the height 675. Move or resize a number and its line
    // must follow.
    l.underlines = {{0, {1000, 285, 1260, 285}},
                    {1, {2700, 285, 2970, 285}},
                    {3, {1700, 675, 2015, 675}},
                    {4, {2880, 675, 3150, 675}}};
    l.line2 = {0, 315, 4095, 315};
    l.line3 = {2100, 0, 2100, 1240};
    l.demoLeft = 4700;
    l.demoTop = 2010;
    l.otherTop = 4600;
    l.questionsPrefix = "out of ";
    return l;
  }();
  return layout;
}

// Both heights suit three rows, whose last bottom is 1500; the fourth ends at 1950 and stays
// hidden.
double DemoStepDetailsHeight(float fontFactor) { return fontFactor == 1.6f ? 1750 : 1900; }

void StepDetailsWindow::design() {
  designChild(*this, "Details of Previous Steps", 4095, 3045);
  // Has to follow designChild, which turns the control box off.
  ControlBox(true);
  BackColor(forms::QBColor(7));
  const char* captions[] = {"Total Task Time", "Cycle Time",           "Minimum Number of Stations",
                            "Total Idle Time", "Idle Time Percentage", "Actual Number of Stations"};
  // Rows from the top: 0, 1, 2, 5, 3, 4.
  const double tops[] = {270, 720, 1170, 2070, 2520, 1620};
  for (int i = 0; i < 6; ++i) {
    forms::Label& caption = Label1.add(i);
    caption.Move(135, tops[i], 2445, 330);
    caption.Caption(captions[i]);
    forms::Label& value = Label2.add(i);
    value.Move(2655, tops[i], 915, 330);
    value.BorderStyle(1);
    value.BackColor(forms::QBColor(14));
    value.Alignment(forms::vbCenter);
  }
}

AnswerWindow::AnswerWindow() : forms::Form("frmAnswer") {}

void AnswerWindow::design() {
  designChild(*this, "Answer", 4515, 2790);
  // Same size and pixel scale as the work area's drawing box; keep the two in step if one drawing
  // has to fit both.
  Draw_Area.Move(0, 0, 4425, 2400);
  Draw_Area.BackColor(forms::vbWhite);
  Draw_Area.ScaleMode(forms::vbPixels);
  Draw_Area.AutoRedraw(true);
  Draw_Area.font({"MS Sans Serif", 8.25, true});
}

namespace {

// Runs while DemoWindow is being constructed, so the shell's font factor must be set by then; a
// later change does not reach these settings.
shell::DemoFrameSettings DemoSettings() {
  shell::DemoFrameSettings s;
  s.lastPage = 7;
  s.timerIntervals = {1000, 0, 0};
  s.left = 30000;
  s.top = 70;
  s.width = 5235;
  s.height = 5805;
  // The narration is 8.25 points times the font factor, 12 at factor 1.6.
  s.fontPoints = shell::state().FontFactor == 1.6f ? 7.5 : 8.25;
  return s;
}

}  // namespace

HelpWindow::HelpWindow() : forms::Form("frmHelp") {}

void HelpWindow::design() {
  shell::DesignPageWindow(*this, "Help", forms::vbWhite);
  Move(0, 0, 8010, 4470);
  Picture1.Move(0, 0, 7935, 1020);
  Picture1.BackColor(forms::vbWhite);
  Picture1.BorderStyle(0);
  Picture1.AutoRedraw(true);
  Picture1.ScaleMode(forms::vbPixels);
  Picture1.font({"MS Sans Serif", 9.75, true});
  // Indexes here differ from the work area's imgtool: 0 is Rect here but Move there. The tops put
  // the visible buttons in the order Move, Line, Rect, Erase, Undo, as in the work area.
  const char* captions[] = {"Rect", "Move", "Circle", "Line", "Erase", "Undo"};
  const double tops[] = {2175, 1335, 1785, 1800, 2610, 3045};
  using network::ToolPicture;
  const ToolPicture pictures[] = {ToolPicture::Rect, ToolPicture::Move,  ToolPicture::Circle,
                                  ToolPicture::Line, ToolPicture::Erase, ToolPicture::Undo};
  for (int i = 0; i < 6; ++i) {
    forms::SSRibbon& t = tool1.add(i);
    t.Move(540, tops[i], 450, 450);
    t.Caption(captions[i]);
    t.PictureUp(forms::Picture(network::DrawToolPicture(pictures[i])));
    t.GroupNumber(1);
  }
  tool1[2].Visible(false);
  hlpLbl.Move(1935, 1575, 6000, 2490);
  hlpLbl.WordWrap(true);
  hlpLbl.BackColor(forms::vbWhite);
  hlpLbl.font({"MS Sans Serif", 8.25, false});
  // Only the colour is set here, because the line's ends depend on which button is pressed.
  Line1.BorderColor(forms::QBColor(12));
  mnuClose.Caption("&Close");
}

DemoWindow::DemoWindow() : shell::DemoFrame(DemoSettings(), "frmDemo1") {}

void DemoWindow::design() {
  // The frame's own design runs first so that the background and button places set here are the
  // ones that remain.
  shell::DemoFrame::design();
  BackColor(forms::vbWhite);
  const double lefts[] = {360, 1890, 3420};
  for (int i = 0; i < 3; ++i) cmddemo[i].Move(lefts[i], 4725, 1200, 465);
}

}  // namespace taskstations::ui
