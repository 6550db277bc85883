/*
 * Builds the windows that stand around the Work Area and fills them with a problem's text, tables
 * and results. Each window's design() sets captions and unscaled positions, and its load handler
 * runs shell::ScaleForm; sizes that depend on the scaled result are set after that call. The scale
 * factors come from the shared shell::state(). The score board has no window class here and is
 * described as plain layout data instead.
 */
#include "tutors/network/netdiagram/ui/session_windows.h"

#include <algorithm>

#include "platform/forms/app.h"
#include "platform/forms/language/format.h"
#include "platform/forms/picture.h"
#include "platform/win/constants.h"
#include "platform/win/qt_bridge.h"
#include "platform/win/window.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "tutors/network/lib/model.h"
#include "tutors/network/lib/raised_border.h"
#include "tutors/network/lib/side_window_parts.h"
#include "tutors/network/lib/tool_pictures.h"

namespace netdiagram::ui {

// ---------------------------------------------------------------- the problem

ProblemWindow::ProblemWindow() : forms::Form("frmProblem") {
  onLoad = [this] {
    // These are unscaled twips, so the move has to come before ScaleForm.
    Move(30000, 0, 3780, 4800);
    BackColor(forms::QBColor(15));
    shell::ScaleForm(*this);
  };
}

void ProblemWindow::design() {
  Caption("Problem Description");
  MDIChild(true);
  BorderStyle(forms::vbFixedSingle);
  ControlBox(false);
  MaxButton(false);
  MinButton(false);
  lblProblem.Move(90, 135, 3525, 915);
  lblProblem.WordWrap(true);
  lblProblem.BackStyle(0);
  lblProblem.font({"MS Sans Serif", 8.25, true});
  Grid1.Move(0, 1170, 3645, 3120);
  Grid1.DisplayRowHeaders(false);
}

// The grid is filled first, because the widths below depend on its column count.
void ProblemWindow::ShowProblem(const std::string& text, const TableRows& rows) {
  lblProblem.Caption(text);
  network::FillTableGrid(Grid1, rows);
  // Each column the grid's width over three, the first two narrower and the
  // times' column wider.
  const double third = Grid1.TwipsToColWidth(Grid1.Width() / 3);
  // Widths are worked out in twips and converted to the grid's column unit. With a grid 3645 twips
  // wide and XFactor 1, a third is 1215, so the columns get 1065, 1065 and 1445. That is 3575 in
  // all, 70 less than the grid.
  const double shift = Grid1.TwipsToColWidth(150 * shell::state().XFactor);
  if (Grid1.MaxCols() == 3) {
    Grid1.ColWidth(1, third - shift);
    Grid1.ColWidth(2, third - shift);
    Grid1.ColWidth(3, third + Grid1.TwipsToColWidth(230 * shell::state().XFactor));
  }
}

// ---------------------------------------------------------------- status

StatusWindow::StatusWindow() : forms::Form("frmStatus") {
  onLoad = [this] {
    Move(30000, 4800, 3780, 1100);
    shell::ScaleForm(*this);
  };
}

void StatusWindow::design() {
  Caption("Status");
  MDIChild(true);
  ControlBox(false);
  MaxButton(false);
  MinButton(false);
  BorderStyle(forms::vbFixedSingle);
  BackColor(forms::vbButtonFace);
  network::DesignStatusLabels({{&headLevel, &headQuestion, &headStep}, {&level, &question, &step}},
                              {90, 1230, 2370}, {"1", "1 of 5", "1 of 3"});
}

// ---------------------------------------------------------------- the answer

AnswerWindow::AnswerWindow() : forms::Form("frmAns") {
  onLoad = [this] {
    Move(0, 0, 5640, 4890);
    shell::ScaleForm(*this);
    // Set after ScaleForm, so that this size is the one that stands.
    Draw_Area.FontSize(8.25f * shell::state().FontFactor);
  };
}

void AnswerWindow::design() {
  Caption("Precedence Diagram--Answer");
  MDIChild(true);
  ControlBox(false);
  MaxButton(false);
  MinButton(false);
  Draw_Area.Move(0, 0, 5640, 4000);
  // 3 is the pixel scale: drawing coordinates are pixels, while the control's own place on the
  // form is given in twips.
  Draw_Area.ScaleMode(3);
  Draw_Area.AutoRedraw(true);
  Draw_Area.BackColor(forms::vbWhite);
  Draw_Area.font({"Courier New", 8.25, true});
  Label1.Caption("Click on &Next Step button to continue ...");
  Label1.Move(120, 4080, 5000, 300);
  Label1.ForeColor(forms::vbRed);
  Label1.BackStyle(0);
}

// Node positions come in pixels and are turned into twips at 15 a pixel; only the margins and the
// minimum follow XFactor. With XFactor 1 and the problem's last node at 300, no drawing gives 300
// * 15 + 400 = 4900, and a drawing reaching 320 gives 320 * 15 + 300 = 5100. A last node at 200
// gives 3400, which is raised to 3540.
void AnswerWindow::FitTo(int problemLastX, int drawingMaxX) {
  const float xf = shell::state().XFactor;
  double width =
      drawingMaxX > problemLastX ? drawingMaxX * 15.0 + 300 * xf : problemLastX * 15.0 + 400 * xf;
  width = std::max(width, 3540.0 * xf);
  Width(width);
  Draw_Area.Width(width);
}

// ---------------------------------------------------------------- the student's table

StudentTableWindow::StudentTableWindow(const char* name, bool demonstrationTwin)
    : forms::Form(name), twin_(demonstrationTwin) {
  onLoad = [this] {
    if (twin_) {
      // The twin only shows the table, so it takes no input from the student.
      Enabled(false);
      Move(30000, 60, 2475, 1350);
    } else {
      placeAtScreenCorner();
    }
    shell::ScaleForm(*this);
    const float ff = shell::state().FontFactor;
    // At 15 twips a pixel the 162 pixels of placeAtScreenCorner are 2430 twips; at this font
    // factor the window is made a little wider.
    if (ff == 1.0f && !twin_) Width(2550);
    // Read only now that the window has its final width, so that the grid fills the whole inner
    // area.
    spd1.Move(0, 0, ScaleWidth(), ScaleHeight());
    // Three font factors have widths of their own, and others are scaled from 9.065: a factor of
    // 1.5 gives about 13.6. Both columns get the same width.
    const double column = ff == 1.6f ? 14.5 : ff == 1.25f ? 11.328 : ff == 1.0f ? 9.0 : 9.065 * ff;
    spd1.ColWidth(1, column);
    spd1.ColWidth(2, column);
  };
  mTop.onClick = [this] {
    // The check mark is flipped first, and the code below reads the new state from it. Without a
    // window handle only the mark and the placing change.
    mTop.Checked(!mTop.Checked());
    win32::HWND hwnd = win32::WindowFromWidget(window());
    if (hwnd != nullptr)
      win32::SetWindowPos(hwnd, mTop.Checked() ? win32::HWND_TOPMOST : win32::HWND_NOTOPMOST, 0, 0,
                          0, 0, win32::SWP_NOMOVE | win32::SWP_NOSIZE);
    // The flags above make SetWindowPos ignore its zero position and size; the placing is done
    // here. A window the student has dragged away therefore goes back to its corner at each
    // toggle.
    placeAtScreenCorner();
  };
}

void StudentTableWindow::placeAtScreenCorner() {
  // 400, 0 and 162 x 144 pixels of the screen.
  const double tpp = forms::Screen().TwipsPerPixelX();
  // Multiplying by the screen's twips per pixel keeps the size fixed in pixels. At 15 this is left
  // 6000, width 2430 and height 2160.
  Move(400 * tpp, 0, 162 * tpp, 144 * tpp);
}

void StudentTableWindow::design() {
  Caption("SPT");
  BackColor(forms::vbWhite);
  BorderStyle(forms::vbFixedSingle);
  MaxButton(false);
  MinButton(false);
  ShowInTaskbar(false);
  ScaleMode(forms::vbPixels);
  spd1.DisplayRowHeaders(false);
  spd1.MaxCols(2);
  spd1.SetText(1, 0, "Activity");
  spd1.SetText(2, 0, "Precedes");
  mOptions.Caption("&Options");
  mTop.setParentMenu(&mOptions);
  mTop.Caption("&Always on Top");
  // The twin has no usable menu, so its onClick for staying on top is not reached by the student.
  if (twin_) {
    MDIChild(true);
    mOptions.Visible(false);
  }
}

void StudentTableWindow::ShowRows(const std::vector<std::pair<std::string, std::string>>& rows,
                                  int rowCount) {
  // Redrawing is off until the last line, so the grid is not repainted for each cell.
  spd1.ReDraw(false);
  spd1.ClearAll();
  spd1.MaxCols(2);
  // The grid never has fewer rows than there is data. With rowCount 8, three rows of data leave
  // five blank ones, and ten rows of data make it ten.
  spd1.MaxRows(std::max(rowCount, static_cast<int>(rows.size())));
  spd1.SetText(1, 0, "Activity");
  spd1.SetText(2, 0, "Precedes");
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // Row 0 holds the headings, so data index 0 goes to grid row 1.
    const int row = static_cast<int>(r) + 1;
    spd1.SetText(1, row, rows[r].first);
    spd1.SetText(2, row, rows[r].second);
  }
  for (int row = 1; row <= spd1.MaxRows(); ++row)
    for (int c = 1; c <= 2; ++c) {
      spd1.SetCellAlign(c, row, forms::vbCenter);
      // Blank rows are coloured and locked as well. Setting white here is also what removes a mark
      // left by MarkRow.
      spd1.SetCellColors(c, row, forms::vbWhite, forms::vbBlack);
      spd1.Lock(c, row, true);
    }
  spd1.ReDraw(true);
}

// Stops at the first match and changes nothing if the letter is not in the table. Marks add up: a
// second call with another letter leaves the first row dark red.
void StudentTableWindow::MarkRow(const std::string& letter) {
  for (int row = 1; row <= spd1.MaxRows(); ++row) {
    if (!network::SameName(forms::Trim(spd1.GetText(1, row)), letter)) continue;
    for (int c = 1; c <= 2; ++c) spd1.SetCellColors(c, row, forms::QBColor(4), forms::vbBlack);
    return;
  }
}

std::vector<std::vector<std::string>> StudentTableWindow::Cells() const {
  std::vector<std::vector<std::string>> cells;
  // Starts at the heading row, so the result has one entry more than MaxRows.
  for (int row = 0; row <= spd1.MaxRows(); ++row)
    cells.push_back({spd1.GetText(1, row), spd1.GetText(2, row)});
  return cells;
}

// ---------------------------------------------------------------- tool help

ToolHelpWindow::ToolHelpWindow() : forms::Form("frmHelp") {
  onLoad = [this] {
    ShowTool(0);
    shell::ScaleForm(*this);
    const float ff = shell::state().FontFactor;
    hlpLbl.FontSize(9.75f * ff);
    hlpHdg.FontSize(9.75f * ff);
    // Called again because ScaleForm has moved the label and the buttons, and the red line is
    // computed from their positions.
    ShowTool(0);
    // The heading sits in a sunken border.
    network::DrawRaisedBorder(*this, hlpHdg, true);
  };
  tool1.onClick = [this](int i) {
    // A click that leaves the button up is ignored, so the last text stays.
    if (tool1.exists(i) && tool1[i].Value()) ShowTool(i);
  };
  mClose.onClick = [this] { Unload(); };
}

// The texts are in the order of the button indexes, the same order as kNames and kPictures in
// design(). A change to one list has to be made in all three. An index outside 0 to 5 gives an
// empty string.
std::string ToolHelpWindow::ToolText(int i) {
  static constexpr const char* kTexts[] = {
      "SELECT:  To choose an activity on the critical path, select the nodes connecting the "
      "activity.  To select a node, select this tool and click on the node.  To deselect a node "
      "or an activity connecting the node, click on the node again.",
      "MOVE:  To move an object once it has been drawn, select this tool, select the node you "
      "would like to move and then drag the node to where you would like to place it.  All the "
      "activities connected to the node will move accordingly.",
      "CIRCLE:  A circle represents a node.  To draw a node, select this tool with the mouse, "
      "then click in the work area where you would like to place the node.  You will see a "
      "circle with a node number in it.",
      "LINE:  A line represents an activity.  To draw a line, select this tool with the mouse, "
      "then click on the source node and drag the mouse to the destination node.",
      "ERASE:  To erase an object, select this tool with the mouse, enclose the objects which "
      "you would like to erase in the square and select OK.",
      "UNDO:  To undo the last thing you did, select UNDO.",
  };
  return i >= 0 && i < 6 ? kTexts[i] : std::string();
}

// An index out of range clears the text but still points the line at the nearest button: 9 gives
// no text and a line to button 5.
void ToolHelpWindow::ShowTool(int i) {
  hlpLbl.Caption(ToolText(i));
  // The line runs from the text's top left corner to the middle of the
  // button's right edge.
  const int index = std::clamp(i, 0, 5);
  // Until design() has added the buttons there is nothing to point at.
  if (!tool1.exists(index)) return;
  const forms::SSRibbon& b = tool1[index];
  Line1.X1(hlpLbl.Left());
  Line1.Y1(hlpLbl.Top());
  // In design twips, button 3 starts at 540, 2475 and is 450 square, so the line ends at 990,
  // 2700.
  Line1.X2(b.Left() + b.Width());
  Line1.Y2(b.Top() + b.Height() / 2);
}

void ToolHelpWindow::design() {
  Caption("Help");
  BackColor(forms::QBColor(7));
  ControlBox(false);
  MaxButton(false);
  MinButton(false);
  ShowInTaskbar(false);
  // The heading's border is drawn once, at load, and AutoRedraw keeps it through later repaints.
  AutoRedraw(true);
  Move(600, 600, 8280, 4470);
  font(forms::Font{"MS Sans Serif", 8.25, true});
  hlpHdg.Move(315, 315, 8130, 390);
  hlpHdg.Caption("You can use these tools only with a mouse.  Click on a tool to learn about it.");
  hlpHdg.ForeColor(forms::vbBlue);
  hlpHdg.WordWrap(true);
  hlpHdg.font(forms::Font{"MS Sans Serif", 9.75, true});
  static constexpr const char* kNames[] = {"Select", "Move", "Circle", "Line", "Erase", "Undo"};
  using network::ToolPicture;
  static constexpr ToolPicture kPictures[] = {ToolPicture::Select, ToolPicture::Move,
                                              ToolPicture::Circle, ToolPicture::Line,
                                              ToolPicture::Erase,  ToolPicture::Undo};
  for (int i = 0; i < 6; ++i) {
    forms::SSRibbon& tool = tool1.add(i);
    // The buttons are stacked without gaps, each top being 1125 plus 450 times its index.
    tool.Move(540, 1125 + 450 * i, 450, 450);
    tool.Caption(kNames[i]);
    tool.PictureUp(forms::Picture(network::DrawToolPicture(kPictures[i])));
  }
  hlpLbl.Move(1935, 1575, 6000, 2490);
  hlpLbl.WordWrap(true);
  hlpLbl.BackStyle(0);
  hlpLbl.font(forms::Font{"MS Sans Serif", 9.75, true});
  Line1.BorderColor(forms::vbRed);
  mClose.Caption("&Close");
}

// ---------------------------------------------------------------- the lecture's table

TableWindow::TableWindow() : forms::Form("frmtable") {
  onLoad = [this] {
    Move(1965, 1485, 4100, 3765);
    shell::ScaleForm(*this);
    // Comes after ScaleForm, so it replaces the scaled width at this one factor.
    if (shell::state().FontFactor == 1.6f) Width(7600);
  };
  onActivate = [this] {
    const float yf = shell::state().YFactor;
    // Printing goes on from the current position, so it is set back to the top. Without this, each
    // activation would add the table again below the last one.
    CurrentY(50 * yf);
    for (const std::string& line : PrintedLines()) Print(line);
  };
  Command1.onClick = [this] { Unload(); };
}

void TableWindow::design() {
  Caption("Table of given information");
  BorderStyle(forms::vbFixedSingle);
  ControlBox(false);
  MaxButton(false);
  MinButton(false);
  ShowInTaskbar(false);
  AutoRedraw(true);
  font({"MS Sans Serif", 8.25, false});
  Command1.Caption("C&lose");
  Command1.Move(1500, 2880, 1000, 375);
}

// Columns are made by padding with spaces. The window's font is proportional, so column numbers
// count characters and not printed width: the times start at character 42 or 45 under a heading
// that starts at 35.
std::vector<std::string> TableWindow::PrintedLines() {
  struct Row {
    const char *activity, *precedes, *time;
  };
  static constexpr Row kRows[] = {
      {"a", "b, c", "15"}, {"b", "f", "12"},  {"c", "g", "6"}, {"d", "h", "5"}, {"e", "i", "3"},
      {"f", "End", "8"},   {"g", "End", "8"}, {"h", "j", "9"}, {"i", "j", "7"}, {"j", "End", "14"}};
  const bool wide = shell::state().FontFactor == 1.05f;
  // Pads up to the column and then appends; a line already past the column is not cut. For the
  // first row, "a" at 5 makes 6 characters, padding to 25 and "b, c" makes 29, and padding to 42
  // puts "15" after it.
  auto at = [](std::string line, std::size_t column, const std::string& text) {
    if (line.size() < column) line.resize(column, ' ');
    return line + text;
  };
  std::vector<std::string> lines;
  const std::string rule79(79, '-');
  lines.push_back(at("", 3, rule79));
  lines.push_back(at(at(at("", 3, "Activity"), 20, "Precedes"), 35, "Expected Time"));
  lines.push_back(at("", 3, rule79));
  for (const Row& r : kRows)
    lines.push_back(at(at(at("", 5, r.activity), 25, r.precedes), wide ? 45 : 42, r.time));
  lines.push_back(at("", 3, std::string(75, '-')));
  return lines;
}

// ---------------------------------------------------------------- the score board

namespace {

// Positions are design twips inside the 3585 x 705 board. Labels with width and height 0 give no
// size of their own here.
shell::ScoreBoardLayout makeLayout() {
  const forms::Font bold{"MS Sans Serif", 9.75, true};
  const forms::Font number{"Arial", 9.75, true};
  const forms::Font strikes{"Arial", 12, true};
  shell::ScoreBoardLayout l;
  l.designWidth = 3585;
  l.designHeight = 705;
  l.formFont = forms::Font{"MS Sans Serif", 8.25, true};
  l.labels[0] = {"Question", 45, 45, 960, 285, bold};
  l.labels[1] = {" 1 ", 990, 45, 285, 210, number, forms::vbBlue, true};
  l.labels[2] = {"of   5", 1350, 45, 0, 0, bold};
  l.labels[3] = {"Step", 2250, 45, 555, 240, bold};
  l.labels[4] = {" 1 ", 2700, 45, 0, 0, number, forms::vbBlue, true};
  l.labels[5] = {"of  3", 3024, 48, 0, 0, bold};
  l.labels[6] = {"Strikes allowed:", 45, 405, 0, 0, bold};
  l.labels[7] = {"0", 1710, 360, 375, 255, strikes, forms::vbBlack, true};
  l.labels[8] = {"Strikes:", 2250, 405, 825, 300, bold};
  l.labels[9] = {"0", 3105, 360, 375, 255, strikes, forms::vbRed, true};
  // Underlines are placed by hand under their labels and have to move with them. Label 1 starts at
  // 990 and is 285 wide, so its line runs from 990 to 1275.
  l.underlines = {{0, {990, 270, 1275, 270}},  {1, {2700, 270, 2985, 270}},
                  {2, {1710, 630, 2085, 630}}, {3, {3105, 630, 3480, 630}},
                  {4, {1350, 270, 1700, 270}}, {5, {3024, 270, 3400, 270}}};
  // The two dividers span the board: one upright at 2115 over the full height of 705, one level at
  // 360 over the full width of 3585.
  l.line2 = {2115, 0, 2115, 705};
  l.line3 = {0, 360, 3585, 360};
  l.demoLeft = 4700;
  l.demoTop = 2010;
  l.demoBack = forms::QBColor(15);
  l.otherTop = 4800;
  l.width = 3780;
  l.height = 1095;
  l.questionsPrefix = "of   ";
  return l;
}

}  // namespace

// Built on the first call and shared afterwards, so the reference stays valid until the program
// ends.
const shell::ScoreBoardLayout& NetdScoreBoardLayout() {
  static const shell::ScoreBoardLayout layout = makeLayout();
  return layout;
}

}  // namespace netdiagram::ui
