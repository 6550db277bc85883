/*
 * Runs the demonstration: a window of narrated pages, 0 to 10, with the main window, work area,
 * problem window, wrong-answer box and score board set up to match. DemoSession::Start() builds
 * and loads the window, and loading shows the first page. A page change runs PrintDemoPage(),
 * which arranges the other windows, prints the text and records the result. Timers animate buttons
 * on pages 1, 8 and 9. Pages build on what the page before left, so their order matters. end()
 * clears the windows away and gives the menus back.
 */
#include "tutors/network/threepoint/ui/demo_window.h"

#include <QPoint>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "platform/base/transcript.h"
#include "platform/forms/app.h"
#include "shell/forms/scoreboard.h"
#include "shell/forms/wrongbox.h"
#include "shell/frame/instance.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "shell/pages/page_printers.h"
#include "shell/session/outside_records.h"
#include "tutors/network/lib/canvas_surface.h"
#include "tutors/network/lib/side_window_parts.h"
#include "tutors/network/threepoint/demo/demo_example.h"
#include "tutors/network/threepoint/ui/main_window.h"
#include "tutors/network/threepoint/ui/threepoint_app.h"
#include "tutors/network/threepoint/ui/work_window.h"

namespace threepoint::demo {
namespace {

// Read once, when the window is constructed, so the screen factors must be settled by then. The
// factors are compared exactly, as float literals: 1.25f gives 9570 by 3435, 1.28f gives 9550 by
// 3435, and 1.0f gives 9550 by 3200.
shell::DemoFrameSettings DemoSettings() {
  const float ff = shell::state().FontFactor;
  shell::DemoFrameSettings s;
  s.lastPage = kLastDemoPage;
  // The first interval, four seconds, paces the caption change on page 9; the second, two seconds,
  // paces the moving button on pages 1 and 8.
  s.timerIntervals = {4000, 2000, 0};
  // Off the screen until loaded() brings the window to the left edge.
  s.left = 30000;
  s.top = 2735;
  s.width = (ff == 1.6f || ff == 1.25f) ? 9570 : 9550;
  s.height = (ff == 1.6f || ff == 1.25f || ff == 1.28f) ? 3435 : 3200;
  return s;
}

// Design pixels of the work area as its twips, scaled.
double PixelsX(double px) { return px * shell::state().XFactor * forms::twipsPerPixelX(); }
// With a factor of 1.25 and 15 twips to the pixel, 320 design pixels become 320 * 1.25 * 15 = 6000
// twips.
double PixelsY(double px) { return px * shell::state().YFactor * forms::twipsPerPixelY(); }

// The page's fixed table in the work area's answer grid: headings in row 0,
// the figures the page asks about in light red, the columns centred (on
// page 6 all but the last) and the path columns fixed on page 6.
void ShowDemoTable(forms::Spread& g, int page) {
  const DemoTable t = FillDemoTable(page);
  const shell::ShellState& s = shell::state();
  // Drawing is held back and protection lifted while the grid is refilled; both are restored at
  // the end, so the student sees the finished table and cannot type in it.
  g.ReDraw(false);
  g.Protect(false);
  g.ClearAll();
  const int cols = static_cast<int>(t.headings.size());
  const int rows = static_cast<int>(t.rows.size());
  g.MaxRows(rows);
  g.MaxCols(cols);
  const int centred = page == 6 ? 8 : 7;
  for (int c = 1; c <= cols; ++c) {
    // The grid counts columns and rows from 1, the vectors from 0: column 4 of row 1 is
    // rows[0][3].
    const auto col = static_cast<std::size_t>(c - 1);
    g.ColWidth(c, 10 * s.XFactor);
    g.SetText(c, 0, t.headings[col]);
    if (c <= centred) g.SetCellAlign(c, 0, forms::vbCenter);
    for (int r = 1; r <= rows; ++r) {
      const std::vector<DemoCell>& row = t.rows[static_cast<std::size_t>(r - 1)];
      // A row may be shorter than the headings; its remaining cells stay empty from ClearAll.
      if (col >= row.size()) continue;
      g.SetText(c, r, row[col].text);
      g.SetCellColors(c, r, forms::Spread::kNoCellColor,
                      forms::QBColor(row[col].highlighted ? 12 : 0));
      if (c <= centred) g.SetCellAlign(c, r, forms::vbCenter);
    }
  }
  g.ColsFrozen(t.fixedColumns);
  g.Protect(true);
  g.ReDraw(true);
}

// The demonstration's score board: "Question 1 of N", "Step 1 of 7", the
// strikes allowed and made, white, at the place its load rule gives.
const shell::ScoreBoardLayout& DemoBoardLayout() {
  // The layout is built on the first call and kept. The left edge is worked out on every call,
  // since it depends on the screen.
  static shell::ScoreBoardLayout l = [] {
    const forms::Font bold{"MS Sans Serif", 8.25, true};
    const forms::Font number{"Arial", 9.75, true};
    const forms::Font strikes{"Arial", 12, true};
    shell::ScoreBoardLayout b;
    b.designWidth = 3585;
    b.designHeight = 1095;
    b.formFont = bold;
    b.labels[0] = {"Question", 90, 120, 0, 0, bold};
    b.labels[1] = {" 1 ", 900, 105, 330, 240, number, forms::vbBlue, true};
    b.labels[2] = {"of  3", 1250, 120, 0, 0, bold};
    b.labels[3] = {"Step", 1950, 120, 0, 0, bold};
    b.labels[4] = {" 1 ", 2450, 105, 330, 240, number, forms::vbBlue, true};
    b.labels[5] = {"of  7", 2800, 120, 0, 0, bold};
    b.labels[6] = {"Strikes allowed:", 90, 540, 0, 0, bold};
    b.labels[7] = {"0", 1350, 495, 375, 300, strikes, forms::vbBlack, true};
    b.labels[8] = {"Strikes:", 1950, 540, 0, 0, bold};
    b.labels[9] = {"0", 2700, 495, 375, 300, strikes, forms::vbRed, true};
    b.line2 = {1860, 0, 1860, 1095};
    b.line3 = {0, 420, 3585, 420};
    b.demoTop = 900;
    b.width = 3780;
    b.height = 1095;
    b.questionsPrefix = "of  ";
    return b;
  }();
  // Beside the demonstration window on the larger screens, else centred on
  // the screen by the board's design width.
  const float ff = shell::state().FontFactor;
  // Centred example: a 640-pixel screen at 15 twips is 9600 wide, and (9600 - 3585) / 2 puts the
  // board at about 3007.
  l.demoLeft = (ff == 1.25f || ff == 1.6f || ff == 1.28f)
                   ? 2900
                   : (forms::Screen().Width() - l.designWidth) / 2;
  return l;
}

void ShowDemoBoard(int questionsPerSession, int strikesAllowed) {
  shell::ScoreBoard& board = shell::frmstrike();
  // A board left from an earlier showing is dropped first, so this one is loaded with the current
  // figures.
  if (board.IsLoaded()) board.Unload();
  shell::LoadScoreBoard(DemoBoardLayout(), {1, questionsPerSession, strikesAllowed});
  board.Caption("Score Board");
  board.Show();
}

void UnloadDemoBoard() {
  if (shell::frmstrike().IsLoaded()) shell::frmstrike().Unload();
}

}  // namespace

// The frame class reaches this window's own methods through these hooks; they capture `this`, and
// the frame holding them is part of the same object.
DemoWindow::DemoWindow(ui::ThreePointTutor& app) : shell::DemoFrame(DemoSettings()), app_(app) {
  onLoad = [this] { loaded(); };
  onShowPage = [this](int page) { PrintDemoPage(page); };
  onTick = [this](int timer) { tick(timer); };
  onEnd = [this] { end(); };
  onClick = [] {};
}

void DemoWindow::design() {
  shell::DemoFrame::design();
  // The panel's frame; its white inside is painted on the window's surface
  // under each page's text (a filled shape would cover the text).
  Shape1.Move(120, 255, 7710, 2895);
  Shape1.FillStyle(1);
  Shape1.BackStyle(0);
  Shape1.BorderColor(0x00800000u);
  Shape1.BorderWidth(4);
  dummy.Caption("dummy");
  dummy.Move(8010, 690, 1200, 465);
  dummy.ZOrder(1);
  cmddemo[kPrior].Move(8010, 690, 1200, 465);
  cmddemo[kNext].Move(8010, 1500, 1200, 465);
  cmddemo[kEnd].Move(8010, 2265, 1200, 465);
}

void DemoWindow::loaded() {
  std::int16_t flag = 0;
  shell::ScaleForm(*this, flag);
  // "dummy" stands under Prior Step, only there to hold the focus.
  cmddemo[kPrior].ZOrder(0);
  // On the screen at the left edge before the first page prints: a window
  // still parked off the screen has not taken its scaled inside yet, and the
  // page would print into a design-sized one.
  Left(15);
  Show();
  // This prints page 0 through onShowPage, so the other windows are arranged before loaded()
  // returns.
  StartAtFirstPage();
  LoadDemoNetwork(app_.drawing);
}

// The other windows are arranged first, then the panel is cleared, painted and printed. The record
// comes last because it needs both the finished arrangement and the measured text.
void DemoWindow::PrintDemoPage(int page) {
  arrange(page);
  ClearPage();
  shell::PageSurface& surface = Narration();
  // The shape is placed in twips and the surface counts pixels. Unscaled at 15 twips, the panel
  // starts at 8 across and 17 down.
  const double left = Shape1.Left() / forms::twipsPerPixelX();
  const double top = Shape1.Top() / forms::twipsPerPixelY();
  surface.FilledBox(left, top, left + Shape1.Width() / forms::twipsPerPixelX(),
                    top + Shape1.Height() / forms::twipsPerPixelY(), shell::pagecolor::white);
  // The text starts inside the panel, under its frame's top line.
  surface.MoveTo(0, top + Shape1.BorderWidth());
  // The session's own figures go into the text, so a page names the same number of questions and
  // strikes as the score board.
  const DemoSessionFigures figures{app_.session.questionsPerSession, app_.session.strikesAllowed};
  // The text ends above the panel's bottom frame, or the window's inside
  // bottom where the panel runs below it (the smaller screens): a page
  // taller than that prints tighter.
  const double bottom = std::min<double>(
      top + Shape1.Height() / forms::twipsPerPixelY() - Shape1.BorderWidth(), surface.Height());
  // Unscaled, the limit is 17 + 193 - 4 = 206 pixels from the top; on a surface 200 pixels high it
  // would be 200.
  shell::PrintDemoPage(surface, DemoPage(page, figures, shell::state().FontFactor),
                       8.25 * surface.FF(), bottom);
  Refresh();
  // The panel's inner top and right edge on the printed surface, the top of
  // the highest text and the right end of the longest, pixels.
  double textTop = surface.Height(), textRight = 0, textBottom = 0;
  // The starting values give way to the first text found. A page without text reports the surface
  // height as its top and 0 for its right and bottom.
  for (const shell::TextExtent& e : surface.TextExtents()) {
    textTop = std::min(textTop, e.rect.top());
    textRight = std::max(textRight, e.rect.right());
    textBottom = std::max(textBottom, e.rect.bottom());
  }
  const double panelRight =
      std::min<double>(left + Shape1.Width() / forms::twipsPerPixelX(), surface.Width()) -
      Shape1.BorderWidth();
  // Three pairs, limit first and text second: top, right, bottom. The text fits when its top is
  // not above the first limit and its right and bottom do not pass theirs.
  panel_ = {top + Shape1.BorderWidth(), textTop, panelRight, textRight, bottom, textBottom};
  recordArrangement(page);
  // arrange() has just shown the work area, so the focus is brought back to this window.
  if (page == 1) SetFocus();
}

// Writes what the student sees after arrange(): the panel's measures, then a table for each part
// that is on show. A part that is hidden or not loaded gets no table, so a missing table itself
// tells the reader something.
void DemoWindow::recordArrangement(int page) const {
  if (!platform::transcript::enabled()) return;
  platform::transcript::Shown r =
      shell::OutsideShown({.mode = "demonstration", .step = page}, {},
                          {shell::WindowTable("arranged", "page " + std::to_string(page))});
  platform::transcript::Table panel{"panel", {{}}};
  for (double v : panel_) panel.rows[0].push_back(std::to_string(std::lround(v)));
  r.tables.push_back(panel);
  ui::WorkWindow& work = app_.frmWork();
  if (work.IsLoaded() && work.Spread1.Visible()) {
    const forms::Spread& g = work.Spread1;
    platform::transcript::Table grid{"grid", {}};
    // Starts at row 0 so that the headings come first and a row's index in the record equals its
    // number in the grid.
    for (int row = 0; row <= g.MaxRows(); ++row) {
      std::vector<std::string> cells;
      for (int col = 1; col <= g.MaxCols(); ++col) cells.push_back(g.GetText(col, row));
      grid.rows.push_back(cells);
    }
    r.tables.push_back(grid);
    // Column first, then row, the order MakeActive() takes them in.
    r.tables.push_back({"active", {{std::to_string(g.Col()), std::to_string(g.Row())}}});
  }
  // The work area's six buttons when their panel shows: each whole inside
  // the window, or cut by its edge.
  const QWidget* workInside = work.IsLoaded() ? work.clientWidget() : nullptr;
  if (workInside != nullptr && work.Picture1.Visible()) {
    platform::transcript::Table buttons{"buttons", {}};
    for (const forms::CommandButton* b : {&work.Command3, &work.Command2, &work.Command1,
                                          &work.Command4, &work.Command5, &work.Command6}) {
      const QWidget* w = b->widget();
      if (w == nullptr) continue;
      // The button's place is mapped into the work window's inside before the test. In an inside
      // 600 pixels wide, a button 80 wide starting at 530 would end at 610 and be noted as cut.
      const QRect at(w->mapTo(workInside, QPoint(0, 0)), w->size());
      buttons.rows.push_back({b->Caption(), workInside->rect().contains(at) ? "whole" : "cut"});
    }
    r.tables.push_back(buttons);
  }
  const shell::WrongBox& box = shell::wrongbox();
  if (const QWidget* area = app_.frmMDI().mdiArea(); box.IsLoaded() && area != nullptr) {
    // Its place within the MDI client area, and whether it stands there on
    // the screen (under the tool bar) rather than over the tool bar.
    const QPoint origin = area->mapToGlobal(QPoint(0, 0));
    // The box's place is on the screen, so the client area's own corner is taken off: a box at
    // 2700 twips with the area starting 4 pixels in gives 2700 - 60 = 2640 at 15 twips to the
    // pixel.
    const double left = box.Left() - origin.x() * forms::twipsPerPixelX();
    const double top = box.Top() - origin.y() * forms::twipsPerPixelY();
    const bool inside = box.frame()->frameGeometry().top() >= origin.y();
    r.tables.push_back({"wrongbox",
                        {{std::to_string(std::lround(left)), std::to_string(std::lround(top)),
                          inside ? "in the client area" : "over the tool bar"}}});
  }
  const shell::ScoreBoard& board = shell::frmstrike();
  if (board.IsLoaded())
    r.tables.push_back({"scoreboard",
                        {{board.Caption()},
                         {board.currentQnum.Caption(), board.Label1[0].Caption()},
                         {board.MaxStrikes.Caption(), board.NoStrikes.Caption()}}});
  platform::transcript::write(r);
}

// Sets the other windows up for one page. Prior Step comes through here as well as Next Step, so a
// page may follow either neighbour. Pages change what they need and lean on the rest: page 3 shows
// the table of page 2, and page 7 that of page 6.
void DemoWindow::arrange(int page) {
  ui::MainWindow& main = app_.frmMDI();
  ui::WorkWindow& work = app_.frmWork();
  const shell::ShellState& s = shell::state();
  auto buttons = [&work] {
    return std::array<forms::CommandButton*, 6>{&work.Command1, &work.Command2, &work.Command3,
                                                &work.Command4, &work.Command5, &work.Command6};
  };
  // The buttons start disabled, and a page enables its own afterwards. After page 0 the work area
  // is not loaded, which is why showWork() does the same again.
  if (work.IsLoaded()) {
    work.Enabled(true);
    for (forms::CommandButton* b : buttons()) b->Enabled(false);
  }
  const std::string prompt = DemoPrompt(page);
  // A page with no prompt of its own keeps the text already showing.
  if (!prompt.empty()) main.lblQ0.Caption(prompt);
  auto showWork = [&] {
    work.Load();
    work.Show();
    work.Enabled(true);
    for (forms::CommandButton* b : buttons()) b->Enabled(false);
  };
  auto drawExample = [&](const network::Colouring& colouring) {
    // The example is loaded anew for each drawing, so the picture does not depend on what the
    // drawing held before. An empty colouring draws it plain.
    LoadDemoNetwork(app_.drawing);
    work.Draw_Area.Cls();
    if (work.Draw_Area.canvas() != nullptr) {
      network::CanvasSurface surface(*work.Draw_Area.canvas());
      network::DrawNetwork(surface, app_.drawing, network::kColourNode, app_.Policy().painter,
                           colouring);
    }
    work.Draw_Area.Refresh();
  };
  const bool wideFont = s.FontFactor == 1.05f || s.FontFactor == 1.28f;
  // Places the drawing to the right of the answer grid for pages 3 and 5. The grid there runs from
  // 5 to 305 design pixels and the drawing starts at 320; with the wide font the grid ends at 485
  // and the drawing starts at 490.
  auto layoutB = [&] {
    work.Draw_Area.Top(app_.layoutClass() == 1 ? PixelsY(-25) : 0);
    work.Draw_Area.Left(PixelsX(wideFont ? 490 : 320));
    work.ToolPic.Move(PixelsX(265), PixelsY(25), work.ToolPic.Width(), PixelsY(45));
    work.drawTool4.Top(PixelsY(14));
    work.Draw_Area.Width(PixelsX(300));
    work.Draw_Area.Cls();
    work.Draw_Area.Visible(true);
  };
  // The answer grid's place on the pages that show it.
  forms::Spread& grid = work.Spread1;
  // Without a height the grid keeps the one it has, as on pages 3 and 5.
  auto gridAt = [&](double left, double width, std::optional<double> height) {
    grid.ReDraw(false);
    grid.Left(PixelsX(left));
    grid.Width(PixelsX(width));
    if (height) grid.Height(PixelsY(*height));
    grid.ReDraw(true);
  };
  switch (page) {
    case 0:
      main.StepPrompt(true);
      // Page 0 shows the problem window alone with the narration, also when the student steps back
      // to it from page 1.
      work.Unload();
      {
        DemoProblemWindow& problem = app_.demo().frmProbDemo();
        problem.Load();
        problem.Show();
        problem.Enabled(true);  // so that its scroll bar works
      }
      break;
    case 1: {
      if (app_.demo().frmProbDemo().IsLoaded()) app_.demo().frmProbDemo().Unload();
      showWork();
      // tick() passes the enabled state between Command1 and Command2, so one of them has to be
      // enabled before Timer2 starts; with neither enabled nothing would move.
      work.Command1.Enabled(true);
      // The drawing layout of the first step: the tools beside the drawing.
      work.PlaceButtonPanel(PixelsX(-245), PixelsY(-20));
      work.Draw_Area.Top(app_.layoutClass() == 1 ? PixelsY(-25) : 0);
      double area = 330, tools = 600;
      // Layout classes 1, 3 and 5 keep the defaults, 2 and 4 shift both parts to the right, and
      // other classes go by the font factor.
      switch (app_.layoutClass()) {
        case 1:
        case 3:
        case 5:
          break;
        case 2:
        case 4:
          area = 475;
          tools = 750;
          break;
        default:
          if (wideFont) {
            area = 470;
            tools = 755;
          }
          break;
      }
      work.Draw_Area.Left(PixelsX(area));
      work.ToolPic.Left(PixelsX(tools));
      work.Height((app_.layoutClass() == 3 ? 2660 : 2730) * s.YFactor);
      work.ToolPic.Height(PixelsY(225));
      work.Draw_Area.Width(PixelsX(wideFont ? 285 : 300));
      work.drawTool4.Top(PixelsY(14));
      work.ToolPic.Top(PixelsY(-3));
      work.Draw_Area.Cls();
      work.Draw_Area.Visible(true);
      work.Left(15);
      work.Picture1.Visible(true);
      work.ToolPic.Visible(true);
      network::TitleToolBox(work.Label4, "Tools");
      work.drawTool4.Visible(false);
      work.Panel3D1.Visible(false);
      grid.Visible(false);
      drawExample({});
      Timer2.Enabled(true);
      break;
    }
    case 2:
      Timer2.Enabled(false);
      showWork();
      work.Panel3D1.Visible(true);
      work.ToolPic.Visible(false);
      work.Picture1.Visible(false);
      work.Draw_Area.Visible(false);
      grid.Visible(true);
      ShowDemoTable(grid, 2);
      if (wideFont) grid.Top(PixelsX(25));
      gridAt(wideFont ? 120 : 75, wideFont ? 570 : 445, 145);
      break;
    case 3:
      showWork();
      work.Panel3D1.Visible(true);
      grid.Visible(false);
      layoutB();
      work.drawTool4.Visible(true);
      network::TitleToolBox(work.Label4, "Select");
      work.ToolPic.Visible(false);
      drawExample({});
      // The grid as the page before left it.
      gridAt(5, wideFont ? 480 : 300, std::nullopt);
      grid.Visible(true);
      break;
    case 4:
    case 6:
      showWork();
      work.Draw_Area.Visible(false);
      grid.Visible(false);
      ShowDemoTable(grid, page);
      gridAt(wideFont ? 100 : 10, 600, wideFont ? 150 : 125);
      // Page 6 asks about the first path's z.
      if (page == 6) grid.MakeActive(9, 1);
      grid.Visible(true);
      break;
    case 5:
      showWork();
      grid.Visible(false);
      ShowDemoTable(grid, 5);
      gridAt(5, wideFont ? 480 : 300, std::nullopt);
      layoutB();
      work.drawTool4.Visible(true);
      network::TitleToolBox(work.Label4, "Select");
      work.ToolPic.Visible(false);
      {
        network::Network example;
        LoadDemoNetwork(example);
        // The colours are worked out on a separate copy of the same example that drawExample()
        // loads, so they fit the network drawn.
        drawExample(network::PathColouring(example, DemoProblem().criticalPath));
      }
      grid.Visible(true);
      break;
    case 7:
      showWork();
      // The table is not filled again: this is page 6's grid, shown once more.
      grid.Visible(true);
      work.Picture1.Visible(false);
      Timer1.Enabled(false);
      break;
    case 8:
      work.Panel3D1.Visible(true);
      work.ToolPic.Visible(false);
      main.StepPrompt(false);
      Timer1.Enabled(false);
      showWork();
      grid.Visible(false);
      // The box is still loaded when the student steps back from page 9.
      if (shell::wrongbox().IsLoaded()) shell::wrongbox().Unload();
      work.Draw_Area.Visible(false);
      work.PlaceButtonPanel(PixelsX(20), PixelsY(-20));
      work.Picture1.Visible(true);
      work.Height((app_.layoutClass() == 3 ? 2660 : 2730) * s.YFactor);
      work.Left(15);
      // Must follow showWork(), which disables the six buttons. This one is the starting point of
      // the cycle in tick().
      work.Command4.Enabled(true);
      Timer2.Enabled(true);
      main.Command3D1.Enabled(true);
      main.Command3D2.Enabled(true);
      break;
    case 9: {
      if (work.IsLoaded()) work.Picture1.Visible(false);
      Timer2.Enabled(false);
      // The board is still up when the student steps back from page 10.
      UnloadDemoBoard();
      // The wrong-answer box as a student meets it, its first button changing
      // its caption every four seconds; nothing on it can be pressed.
      shell::WrongBox& box = shell::wrongbox();
      // Its own place in design twips within the MDI client area (the box
      // scales it for the screen), and none of the steps a question's box
      // takes when it loads.
      box.onProgramLoad = [](shell::WrongBox& b) { b.Move(2600, 600); };
      box.onProgramScaled = [this](shell::WrongBox& b) {
        network::MoveIntoMainArea(b, app_.frmMDI(), network::ChildArea::MdiClient);
      };
      // Loaded after the two hooks above are set, because they take effect while the box loads.
      box.Load();
      box.Show();
      Timer1.Enabled(true);
      box.Timer1.Enabled(true);
      // Disabled as a whole, so no press gets through, while tick() can still change the caption
      // from code.
      box.Enabled(false);
      break;
    }
    case 10:
      if (shell::wrongbox().IsLoaded()) shell::wrongbox().Unload();
      Timer1.Enabled(false);
      ShowDemoBoard(app_.session.questionsPerSession, app_.session.strikesAllowed);
      break;
    default:
      break;
  }
  // Done after the switch because showWork() enables the window and page 0 unloads it. On pages 9
  // and 10 the work area can be seen but not used.
  if (work.IsLoaded()) work.Enabled(page != 9 && page != 10);
}

void DemoWindow::tick(int timer) {
  ui::WorkWindow& work = app_.frmWork();
  if (timer == 1) {
    shell::WrongBox& box = shell::wrongbox();
    // Checked because the box is loaded just for page 9 and unloaded on the pages next to it.
    if (box.IsLoaded())
      box.tryagain.Caption(box.tryagain.Caption() == "Try &Again" ? "Display &Answer"
                                                                  : "Try &Again");
    return;
  }
  if (timer != 2 || !work.IsLoaded()) return;
  if (Page() == 8) {
    // The enabled button moves Submit Answer -> Tutor -> End Practice -> Submit Answer.
    work.Enabled(true);
    std::array<forms::CommandButton*, 3> cycle{&work.Command4, &work.Command5, &work.Command6};
    for (std::size_t i = 0; i < cycle.size(); ++i)
      if (cycle[i]->Enabled()) {
        cycle[i]->Enabled(false);
        // The remainder wraps the last button to the first: (2 + 1) % 3 = 0.
        cycle[(i + 1) % cycle.size()]->Enabled(true);
        // Stops after one move. Going on would carry the state from Command4 to Command5, Command6
        // and back to Command4 within a single tick, and nothing would seem to change.
        return;
      }
  } else if (Page() == 1) {
    work.Enabled(true);
    // An either-or choice: with two separate tests, the button just enabled would be switched off
    // again in the same tick.
    if (work.Command1.Enabled()) {
      work.Command1.Enabled(false);
      work.Command2.Enabled(true);
    } else if (work.Command2.Enabled()) {
      work.Command2.Enabled(false);
      work.Command1.Enabled(true);
    }
  }
}

// Undoes what Start() and the pages set up, whichever page the student ends on; hence the loaded
// checks on windows that may not be there.
void DemoWindow::end() {
  ui::MainWindow& main = app_.frmMDI();
  for (forms::Menu* m : {&main.mDemo, &main.mPractice, &main.mCertify, &main.mQuit})
    m->Enabled(true);
  // Before the caption is set, because the caption is made from the mode the session is in now.
  app_.session.Finish();
  main.Caption(shell::ModeCaption(ui::kProgramTitle, app_.session.cycle.mode()));
  shell::TrimSystemMenu(main);
  main.ProfPic.Visible(true);
  app_.frmWork().Unload();
  if (app_.demo().frmProbDemo().IsLoaded()) app_.demo().frmProbDemo().Unload();
  if (shell::wrongbox().IsLoaded()) shell::wrongbox().Unload();
  UnloadDemoBoard();
  main.StepPrompt(false);
  // The window goes last. Its object stays until the next Start(), but running() is false from
  // here on.
  Unload();
}

DemoSession::DemoSession(ui::ThreePointTutor& app) : app_(app) {}
DemoSession::~DemoSession() = default;

// The object outlives a finished demonstration, so its existence is not enough; the window must
// also be loaded.
bool DemoSession::running() const { return window_ && window_->IsLoaded(); }

DemoWindow& DemoSession::frmDemo() {
  // Built on first use, because its constructor reads the screen factors.
  if (!window_) window_ = std::make_unique<DemoWindow>(app_);
  return *window_;
}

DemoProblemWindow& DemoSession::frmProbDemo() {
  // Built once and kept for later demonstrations, unlike the demonstration window. The painter and
  // layout class are therefore fixed at that first use, while the hooks look up the session and
  // window_ when called and so find the window of the current run.
  if (!problem_) {
    DemoProblemWindow::Hooks hooks;
    hooks.inDemonstration = [this] { return app_.session.cycle.demonstration(); };
    hooks.demoUsable = [this] {
      // The tests run left to right, so the window is asked for its state after it is known to
      // exist and be loaded.
      return window_ && window_->IsLoaded() && window_->Enabled() && window_->Visible();
    };
    hooks.focusDemo = [this] {
      if (window_ && window_->IsLoaded()) window_->SetFocus();
    };
    hooks.painter = app_.Policy().painter;
    hooks.layoutClass = app_.layoutClass();
    problem_ = std::make_unique<DemoProblemWindow>(std::move(hooks));
  }
  return *problem_;
}

// Hides the background picture, shows the problem window, locks the four menus and then loads the
// demonstration window, which prints page 0. end() gives the menus and the picture back.
void DemoSession::Start() {
  ui::MainWindow& main = app_.frmMDI();
  main.ProfPic.Visible(false);
  main.Caption(shell::ModeCaption(ui::kProgramTitle, app_.session.cycle.mode()));
  shell::TrimSystemMenu(main);
  // The window's sizes follow the screen class, known only now.
  window_.reset();
  // Taken after the reset; the problem window itself is not rebuilt.
  DemoProblemWindow& problem = frmProbDemo();
  problem.Load();
  problem.Show();
  for (forms::Menu* m : {&main.mDemo, &main.mCertify, &main.mPractice, &main.mQuit})
    m->Enabled(false);
  frmDemo().Load();
  frmDemo().Left(15);
  problem.Left(15);
  frmDemo().SetFocus();
}

// Freezes the demonstration until EnableControls(). The two must be paired: a second call in
// between would save the buttons as already disabled, and the restore would then leave them so.
void DemoSession::DisableControls() {
  if (!running()) return;
  DemoWindow& w = *window_;
  w.Enabled(true);
  // The focus moves to the hidden button before the three real ones, one of which may hold it, are
  // disabled.
  w.dummy.SetFocus();
  for (int i = 0; i < 3; ++i) {
    savedButtons_[static_cast<std::size_t>(i)] = w.cmddemo[i].Enabled();
    w.cmddemo[i].Enabled(false);
  }
  if (shell::wrongbox().IsLoaded()) {
    shell::wrongbox().tryagain.Enabled(false);
    shell::wrongbox().Command2.Enabled(false);
  }
  ui::WorkWindow& work = app_.frmWork();
  if ((w.Page() == 1 || w.Page() == 8) && work.IsLoaded()) {
    // Stopped first, since each tick on these pages enables the work area again and may pass the
    // enabled state on. Command3 is not in the list below: showWork() disabled it and the cycles
    // do not touch it.
    w.Timer2.Enabled(false);
    for (forms::CommandButton* b :
         {&work.Command1, &work.Command2, &work.Command4, &work.Command5, &work.Command6})
      b->Enabled(false);
  }
}

// Brings back the three step buttons exactly as saved: one that was disabled before stays
// disabled.
void DemoSession::EnableControls() {
  if (!running()) return;
  DemoWindow& w = *window_;
  for (int i = 0; i < 3; ++i) w.cmddemo[i].Enabled(savedButtons_[static_cast<std::size_t>(i)]);
  if (shell::wrongbox().IsLoaded()) {
    shell::wrongbox().tryagain.Enabled(true);
    shell::wrongbox().Command2.Enabled(true);
  }
  ui::WorkWindow& work = app_.frmWork();
  // The cycle starts over from its first button, Command4 on page 8 or Command1 on page 1,
  // whichever one was enabled at the freeze.
  if ((w.Page() == 1 || w.Page() == 8) && work.IsLoaded()) {
    (w.Page() == 8 ? work.Command4 : work.Command1).Enabled(true);
    w.Timer2.Enabled(true);
  }
  // Takes the focus off the hidden button, once the step buttons are enabled again.
  w.FocusOn(w.FocusButton());
}

}  // namespace threepoint::demo
