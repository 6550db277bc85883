/*
 * Turns the mouse, keys and buttons of the practice window into calls on the network editor, the
 * question flow and the app, and paints their state back onto the controls. A mouse action runs
 * Press, Drag, Release; Release picks the edit by the current tool, after which the student's
 * precedence table is rebuilt where lines may have changed and the drawing and buttons are
 * refreshed. ShowStep goes the other way, copying the flow's view and the session into captions,
 * visibility and focus. The window keeps little of its own: the tool, the drag, and a few
 * remembered values that stop needless layout, clearing and recording. Scaling at load has to come
 * before the editor is told the drawing area's size.
 */
#include "tutors/network/threepoint/ui/work_window.h"

#include <QAbstractItemView>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/base/transcript.h"
#include "platform/forms/app.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/language/format.h"
#include "platform/forms/picture.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "tutors/network/lib/canvas_surface.h"
#include "tutors/network/lib/geometry.h"
#include "tutors/network/lib/painter.h"
#include "tutors/network/lib/tool_pictures.h"
#include "tutors/network/threepoint/engine/answer_checks.h"
#include "tutors/network/threepoint/engine/question_flow.h"
#include "tutors/network/threepoint/ui/grid_view.h"
#include "tutors/network/threepoint/ui/main_window.h"
#include "tutors/network/threepoint/ui/threepoint_app.h"

namespace threepoint::ui {

// The app is held by reference and the handlers set below capture this window, so the app must
// outlive it. Form is the first base, hence already built when WorkAreaDrawing receives it.
WorkWindow::WorkWindow(ThreePointTutor& app)
    : forms::Form("frmWork"),
      network::WorkAreaDrawing(static_cast<forms::Form&>(*this)),
      app_(app) {
  onLoad = [this] { loaded(); };
  onKeyPress = [this](int& key) {
    // Enter anywhere in the window submits once: the form sees each key
    // before its control does, so it takes the Enter it acts on, or the grid
    // with the focus would press Submit a second time, for the next item.
    // The answer box handles its own Enter (through its key filter).
    if (key == 13 && !pnltxtans.hasFocus()) {
      key = 0;
      Command4.click();
    }
  };
  Draw_Area.onMouseDown = [this](int button, int, float x, float y) {
    if (button == forms::vbLeftButton) Press(x, y);
  };
  Draw_Area.onMouseMove = [this](int button, int, float x, float y) {
    if (button == forms::vbLeftButton) Drag(x, y);
  };
  Draw_Area.onMouseUp = [this](int button, int, float x, float y) {
    if (button == forms::vbLeftButton) Release(x, y);
  };
  network::WireToolBox(
      ToolBox(), [this] { return tool_; }, [this](Tool tool) { ChooseTool(tool); });
  // Off the tools, in step 1, the title reads "Tools" again.
  onMouseMove = [this](int, int, float, float) {
    if (app_.session.currentStep == 1) network::TitleToolBox(Label4, "Tools");
  };
  undoTool.onClick = [this] { undo(); };
  // Command buttons do nothing while a drag is under way: a dialog, a submit or a clear between
  // Press and Release could change the network or the step under the rubber band.
  Command3.onClick = [this] {
    if (!dragging_) app_.OpenProblemModal();
  };
  Command2.onClick = [this] {
    if (!dragging_) clearAnswer();
  };
  Command4.onClick = [this] {
    if (!dragging_) app_.Submit();
  };
  Command6.onClick = [this] {
    if (!dragging_) app_.EndSession();
  };
  Command5.onClick = [this] {
    if (!dragging_) app_.OpenTutor();
  };
  Command1.onClick = [this] {
    if (!dragging_) app_.OpenToolHelp();
  };
  pnltxtans.onKeyPress = [this](int& key) { answerKey(key); };
  // This paste key is handled on key down; setting key to 0 drops it, so clipboard text that is
  // refused never reaches the box.
  pnltxtans.onKeyDown = [this](int& key, int shift) {
    if (key == 45 && (shift & 1) != 0 && !pasteAllowed()) key = 0;
  };
  // Checks the text after each change, however it was made, and so also covers input that does not
  // pass through the key filter.
  pnltxtans.onChange = [this] { answerChanged(); };
  // A click in the grid sends the student back to the answer box.
  auto toAnswerBox = [this] {
    if (pnlquestion.Visible() && pnltxtans.Enabled()) pnltxtans.SetFocus();
  };
  Spread1.onClick = toAnswerBox;
  Spread1.onDblClick = toAnswerBox;
  // Leaving a cell makes it the current one; one that holds text lets Clear
  // empty the step's answers.
  Spread1.onLeaveCell = [this](int col, int row, int, int) {
    Spread1.Col(col);
    Spread1.Row(row);
    if (!Spread1.GetText(col, row).empty() && !app_.session.wrongBoxUp &&
        !app_.session.cycle.demonstration())
      Command2.Enabled(true);
  };
}

// Sets the design sizes in twips, before loaded() scales them. The places given here to the grid,
// the drawing area and the palette are only starting ones: layOut() moves them by step, or the
// pages do in a demonstration.
void WorkWindow::design() {
  Caption("Work Area");
  MDIChild(true);
  BorderStyle(3);
  ControlBox(false);
  MinButton(false);
  MaxButton(false);
  // Needed for the form's onKeyPress to see Enter before the focused control does.
  KeyPreview(true);
  font(forms::Font{"MS Sans Serif", 8.25, true});
  Move(0, 0, 9540, 5925);
  Draw_Area.Move(405, 90, 8235, 3420);
  Draw_Area.BackColor(forms::vbWhite);
  // Mouse positions, node positions and the editor's bounds are all in pixels, so the drawing area
  // must be too.
  Draw_Area.ScaleMode(forms::vbPixels);
  Draw_Area.AutoRedraw(true);
  Draw_Area.font(forms::Font{"Courier New", 6.75, true});
  // Placed inside the drawing area so that the band shares its coordinates; it stays hidden until
  // a drag uses it.
  Sh1.setContainer(&Draw_Area);
  Sh1.BorderStyle(3);
  Sh1.Visible(false);
  ToolPic.Move(8685, 585, 465, 2940);
  // Undo under Erase; Select, below it, shows only in the selection steps.
  network::DesignToolBox(ToolBox(), 180, 4);
  drawTool4.Visible(false);
  undoTool.picture(forms::Picture(network::DrawToolPicture(network::ToolPicture::Undo)));

  Spread1.Move(405, 90, 2895, 4020);
  Spread1.Visible(false);
  pnlquestion.Move(405, 3840, 6900, 555);
  pnlquestion.Visible(false);
  pnlquestion.Alignment(1);
  pnlquestion.font(forms::Font{"MS Sans Serif", 9.75, true});
  pnllbl.setContainer(&pnlquestion);
  pnllbl.Move(4095, 135, 1200, 240);
  pnllbl.Caption("a");
  pnllbl.ForeColor(forms::RGB(255, 0, 0));
  pnllbl.BackColor(forms::RGB(192, 192, 192));
  pnllbl.AutoSize(true);
  pnllbl.font(forms::Font{"MS Sans Serif", 9.75, true});
  pnltxtans.setContainer(&pnlquestion);
  pnltxtans.Move(5640, 165, 1110, 300);
  // TypeAnswer() applies this limit by itself, since it sets the text directly.
  pnltxtans.MaxLength(9);
  lblcorrect.Move(7380, 3870, 1950, 495);
  lblcorrect.BorderStyle(1);
  // The value goes under "Correct Answer" when the line is too long for the label.
  lblcorrect.WordWrap(true);
  lblcorrect.ForeColor(forms::RGB(255, 0, 0));
  lblcorrect.font(forms::Font{"MS Sans Serif", 9.75, true});
  lblcorrect.Caption("Correct Answer          0.9999");
  lblcorrect.Visible(false);
  // The score panel and the buttons stand below the question panel.
  Picture1.Move(405, 4440, 8655, 1005);
  Picture1.BorderStyle(0);
  designScorePanels();
  struct Button {
    forms::CommandButton& button;
    double left, top;
    const char* caption;
  };
  // Places are relative to Picture1, so moving that panel carries all the buttons. Columns are
  // 1665 apart for a width of 1545, leaving 120 between them; the lower row ends at 520 + 465 =
  // 985, just inside the panel's height of 1005.
  for (const Button& b :
       {Button{Command3, 3690, 0, "P&roblem"}, Button{Command2, 5355, 0, "C&lear"},
        Button{Command1, 7020, 0, "&Help"}, Button{Command4, 3690, 520, "&Submit Answer"},
        Button{Command5, 5355, 520, "&Tutor"}, Button{Command6, 7020, 520, "&End Practice"}}) {
    b.button.setContainer(&Picture1);
    b.button.Move(b.left, b.top, 1545, 465);
    b.button.Caption(b.caption);
  }
}

// Builds both score panels on the same spot inside Picture1; loaded() then shows one of them.
// ShowStep() later writes to the array labels by the indexes added here, so the indexes must stay
// in step with it.
void WorkWindow::designScorePanels() {
  const forms::Font heading{"MS Sans Serif", 12, true};
  const forms::Font large{"MS Sans Serif", 18, true};
  const forms::Font bold{"MS Sans Serif", 8.25, true};
  forms::Font number{"Arial", 9, true};
  number.underline = true;
  // Makes a label transparent inside its panel; a label that needs its own background has to
  // switch it on afterwards.
  auto label = [](forms::Label& l, forms::SSPanel& panel, const char* caption, double left,
                  double top, double width, double height, const forms::Font& font) {
    l.setContainer(&panel);
    l.Move(left, top, width, height);
    l.Caption(caption);
    l.font(font);
    l.BackStyle(0);
  };
  for (forms::SSPanel* p : {&Panel3D1, &Panel3D2}) {
    p->setContainer(&Picture1);
    p->Move(0, 0, 3345, 1005);
  }
  label(Label6, Panel3D1, "Question", 120, 150, 1400, 330, heading);
  label(Label7, Panel3D1, "Step", 120, 615, 1400, 330, heading);
  forms::Label& question = lblSt.add(1);
  forms::Label& step = lblSt.add(2);
  label(question, Panel3D1, "1 of 3", 1560, 75, 1650, 435, large);
  label(step, Panel3D1, "1 of 7", 1560, 525, 1650, 435, large);
  for (auto [l, back] : {std::pair{&question, forms::RGB(255, 255, 128)},
                         std::pair{&step, forms::RGB(128, 255, 128)}}) {
    // Undoes the transparent style set by label(), as otherwise the back colour would not show.
    l->BackStyle(1);
    l->BackColor(back);
    l->ForeColor(forms::vbBlue);
    l->Alignment(forms::vbCenter);
  }
  label(Label2, Panel3D2, "Question", 90, 150, 850, 255, bold);
  label(currentQnum, Panel3D2, " 1 ", 930, 135, 330, 255, number);
  // Index 3 gets its caption again from the session settings in ShowStep(), while index 0 keeps
  // the fixed "of 7".
  label(Label1.add(3), Panel3D2, "of 3", 1290, 150, 450, 255, bold);
  label(Label3, Panel3D2, "Step", 1800, 150, 500, 255, bold);
  label(currentStep, Panel3D2, " 1 ", 2280, 135, 330, 255, number);
  label(Label1.add(0), Panel3D2, "of 7", 2640, 150, 450, 255, bold);
  label(Label8, Panel3D2, "Strikes allowed:", 90, 615, 1350, 255, bold);
  label(MaxStrikes, Panel3D2, "0", 1440, 600, 330, 255, number);
  label(Label9, Panel3D2, "Strikes:", 1800, 615, 700, 255, bold);
  label(NoStrikes, Panel3D2, "0", 2520, 600, 330, 255, number);
  NoStrikes.ForeColor(forms::vbRed);
  for (forms::Label* l : {&currentQnum, &currentStep, &MaxStrikes, &NoStrikes})
    l->Alignment(forms::vbCenter);
}

// Runs on load. The demonstration size is set before ScaleForm so that it is scaled with the rest,
// whereas the limit to the main window's room comes after, because that room is already in screen
// terms.
void WorkWindow::loaded() {
  // A demonstration's work area spans the design screen's width (its pages
  // place the drawing and the tools up to its right edge), as far as the
  // main window's work area reaches from the 15 twips its pages leave at its
  // left, and is low.
  const bool demonstration = app_.session.cycle.demonstration();
  if (demonstration) Move(Left(), 0, 9600, 2500);
  std::int16_t flag = 0;
  shell::ScaleForm(*this, flag);
  // With a scaled width of 9600, a room of 9000 narrows the window to 8985, and a room of 12000
  // leaves it at 9600. A room of zero or less is ignored.
  if (const double room = app_.frmMDI().WorkAreaWidth(); demonstration && room > 0)
    Width(std::min(Width(), room - 15));
  const shell::ShellState& s = shell::state();
  BackColor(forms::QBColor(7));
  Picture1.BackColor(forms::QBColor(7));
  if (s.FontFactor == 1.0f) Command6.Width(1575);
  Command6.Caption(app_.session.cycle.certification() ? "&End Certification" : "&End Practice");
  // Certification counts its strikes on the second panel, in the first's place.
  const bool certification = app_.session.cycle.certification();
  Panel3D2.Top(Panel3D1.Top());
  Panel3D1.Visible(!certification);
  Panel3D2.Visible(certification);
  tool_ = Tool::None;
  network::FollowPointerOverTools(ToolBox());
  if (QWidget* inside = clientWidget()) inside->setMouseTracking(true);
  // Forget what the last showing left: -1 is no step number, so the next ShowStep() lays the step
  // out afresh, and the answer box is emptied again once the flow's reset count differs from -1.
  lastGoodAnswer_.clear();
  answerResets_ = -1;
  laidOutStep_ = -1;
  // Comes after scaling, since the editor works with the area's final size in pixels.
  app_.ConfigureEditor(Draw_Area.ScaleWidth(), Draw_Area.ScaleHeight());
}

// Leaving Select repaints because the selection colouring is looked up each time the network is
// drawn. Before the window is loaded, Redraw() returns at once.
void WorkWindow::ChooseTool(Tool tool) {
  const Tool previous = tool_;
  tool_ = tool;
  network::ShowChosenTool(ToolBox(), tool);
  if (previous == Tool::Select && tool != Tool::Select) Redraw();
}

// Starts a drag and marks it both here and in the session, where the rest of the app can see it.
// The node under the pointer is looked up only for Move; other tools pass -1.
void WorkWindow::Press(double x, double y) {
  dragging_ = true;
  app_.session.dragInProgress = true;
  drag_.Press(x, y,
              tool_ == Tool::Move ? network::NodeNear(app_.drawing, x, y, app_.Policy().pick) : -1);
  // Selecting is complete on the press. The flags are dropped before the app is called, so
  // whatever the selection sets off finds no drag, and the Release that follows returns at once.
  if (tool_ == Tool::Select) {
    dragging_ = false;
    app_.session.dragInProgress = false;
    app_.SelectNodeAt(x, y);
  }
}

void WorkWindow::Drag(double x, double y) {
  if (!dragging_) return;
  drag_.Drag(Draw_Area, Sh1, tool_, x, y, app_.drawing, &app_.editor().policy());
}

// Ends the drag and applies the tool's edit. The flags are cleared and the rubber band is finished
// first, because the name question and the message boxes below can run while the mouse is no
// longer dragging.
void WorkWindow::Release(double x, double y) {
  if (!dragging_) return;
  dragging_ = false;
  app_.session.dragInProgress = false;
  drag_.Release(Sh1);
  const double startX = drag_.startX(), startY = drag_.startY();
  // Less than one pixel in both directions counts as a click: from (50, 50) to (50.5, 50.9) is no
  // move, to (51, 50) is one.
  const bool moved = std::fabs(x - startX) >= 1 || std::fabs(y - startY) >= 1;
  network::EditResult result;
  switch (tool_) {
    case Tool::Circle:
      // A release on or beyond the edge of the picture never places a node. It brings the message
      // only when the point is also outside the policy's node area; otherwise nothing is said.
      if (x <= 0 || y <= 0 || x >= Draw_Area.ScaleWidth() || y >= Draw_Area.ScaleHeight()) {
        if (!app_.editor().policy().nodeArea.contains(x, y))
          result = {false, app_.editor().policy().texts.outsideArea, true};
      } else {
        result = app_.editor().PlaceNode(x, y);
      }
      break;
    // A plain click cannot join two nodes, so it gets the hint. The name is passed as a function,
    // which leaves it to the editor when, or whether, to ask for it.
    case Tool::Line:
      if (!moved)
        result = {false, app_.editor().policy().texts.lineNeedsNodes, true};
      else
        result = app_.editor().AddActivity(startX, startY, x, y,
                                           [this] { return app_.AskActivityName(); });
      app_.RebuildStudentPrecedence();
      break;
    case Tool::Erase:
      // Returns here because releaseErase() shows its own boxes and does its own redraw and button
      // refresh.
      releaseErase(x, y);
      return;
    case Tool::Move:
      result = app_.editor().MoveNode(startX, startY, x, y);
      break;
    // Without a drawing tool there is nothing to edit, so neither a repaint nor a refresh is
    // needed.
    default:
      return;
  }
  if (!result.message.empty()) app_.Tell(result.message);
  if (result.redraw || result.changed) Redraw();
  refreshButtons();
}

// Asks before erasing. An empty network or a click without movement gives the hint instead. Each
// box is bracketed by DisableControls and EnableControls, and every way out redraws, Cancel
// included.
void WorkWindow::releaseErase(double x, double y) {
  const char* hint =
      "To erase an object, enclose the objects which you would like to erase in the square and "
      "select OK.";
  if ((app_.drawing.nodeCount == 0 && app_.drawing.activityCount == 0) ||
      (std::fabs(x - drag_.startX()) < 1 && std::fabs(y - drag_.startY()) < 1)) {
    app_.DisableControls();
    forms::MsgBox(hint, 0, kProgramTitle);
    app_.EnableControls();
    Redraw();
    return;
  }
  app_.DisableControls();
  const int answer =
      forms::MsgBox("If you press 'OK', all the ACTIVITIES and NODES in this area will be erased.",
                    forms::vbOKCancel + forms::vbQuestion, kProgramTitle);
  app_.EnableControls();
  if (answer == forms::vbOK) {
    // The corners go over as dragged, start first, so the end may lie above or to the left of the
    // start.
    app_.editor().EraseRect(drag_.startX(), drag_.startY(), x, y,
                            network::Area{0, 0, Draw_Area.ScaleWidth(), Draw_Area.ScaleHeight()});
    app_.RebuildStudentPrecedence();
  }
  Redraw();
  refreshButtons();
}

// Ignored during a drag, since the band or the node being moved refers to the network as it was at
// the press.
void WorkWindow::undo() {
  if (dragging_) return;
  app_.editor().Undo();
  app_.RebuildStudentPrecedence();
  Redraw();
  refreshButtons();
}

void WorkWindow::clearAnswer() {
  // Step 1 clears the drawing through the editor; the other steps clear typed values in the flow's
  // grid.
  if (app_.session.currentStep != 1) {
    // The typed steps: the step's answer columns emptied, the grid taking
    // the focus on the first of them; Clear rests until a cell with text is
    // left again, and Submit Answer takes the focus.
    AnswerGrid& grid = app_.flow().View().grid;
    // The grid is a reference to the flow's own, so clearing it changes the answers themselves and
    // ShowGrid() then copies them to the screen. When there was nothing to clear, focus and
    // buttons stay as they are.
    if (!ClearAnswerColumns(grid, app_.session.currentStep)) return;
    ShowGrid();
    if (Spread1.Visible() && Spread1.Enabled()) Spread1.SetFocus();
    Spread1.MakeActive(grid.activeCol, grid.activeRow);
    Command2.Enabled(false);
    if (Command4.Enabled()) Command4.SetFocus();
    // Comes last so that the record holds the grid and the active cell as the student now sees
    // them.
    recordClearedGrid();
    return;
  }
  app_.editor().Clear();
  app_.RebuildStudentPrecedence();
  Redraw();
  refreshButtons();
}

// ShowStep() asks for this record on each pass, so the question, step, column and row are compared
// with the last ones recorded. Question 2, step 4, cell (3, 5) is written once until one of the
// four changes. The zeros in the initial key match no real cell, as columns and rows start at 1.
void WorkWindow::recordAskedCell(int col, int row) {
  if (!platform::transcript::enabled()) return;
  const std::array<int, 4> key{app_.session.cycle.question(), app_.session.currentStep, col, row};
  if (key == lastAsked_) return;
  lastAsked_ = key;
  // Wholly in view: the cell's rectangle inside the grid's visible part.
  bool inView = false;
  QWidget* w = Spread1.widget();
  auto* view = qobject_cast<QAbstractItemView*>(w);
  // The grid's widget may be the item view itself or may hold it as a child.
  if (view == nullptr && w != nullptr) view = w->findChild<QAbstractItemView*>();
  if (view != nullptr && view->model() != nullptr) {
    // The grid counts from 1 and the Qt model from 0: column 3, row 5 is index(4, 2). A cell cut
    // off at the edge counts as out of view.
    const QRect cell = view->visualRect(view->model()->index(row - 1, col - 1));
    inView = !cell.isEmpty() && view->viewport()->rect().contains(cell);
  }
  shell::ShownPiece asked{"", {}};
  asked.tables.push_back(
      {"window",
       {{"asked", std::to_string(col), std::to_string(row), inView ? "in view" : "out of view"}}});
  app_.flow().Driver().WriteShown(asked, app_.session.currentStep);
}

void WorkWindow::recordClearedGrid() const {
  if (!platform::transcript::enabled()) return;
  shell::ShownPiece r{"", {}};
  r.tables.push_back({"window", {{"cleared", "Clear"}}});
  platform::transcript::Table grid{"grid", {}};
  // Starts at row 0 to take in the headings, so a grid of 10 rows gives 11 records; columns start
  // at 1.
  for (int row = 0; row <= Spread1.MaxRows(); ++row) {
    std::vector<std::string> cells;
    for (int col = 1; col <= Spread1.MaxCols(); ++col) cells.push_back(Spread1.GetText(col, row));
    grid.rows.push_back(cells);
  }
  r.tables.push_back(grid);
  r.tables.push_back({"active", {{std::to_string(Spread1.Col()), std::to_string(Spread1.Row())}}});
  app_.flow().Driver().WriteShown(r, app_.session.currentStep);
}

// Matches Undo to the editor's history and Clear to the drawing. Outside step 1 this turns Clear
// off; leaving a grid cell that holds text turns it on again.
void WorkWindow::refreshButtons() {
  const bool undoable = app_.editor().canUndo();
  undoTool.Enabled(undoable);
  undoTool.picture(forms::Picture(network::DrawToolPicture(
      undoable ? network::ToolPicture::Undo : network::ToolPicture::UndoDisabled)));
  // While the wrong-answer box is up its two buttons are the only choice.
  Command2.Enabled(app_.session.currentStep == 1 && !app_.session.wrongBoxUp &&
                   (app_.drawing.nodeCount > 0 || app_.drawing.activityCount > 0));
}

// Paints in a fixed order: network first, then the prompt and the lists, so that the text lies on
// top. Does nothing until the window is loaded and has a canvas.
void WorkWindow::Redraw() {
  if (!IsLoaded() || Draw_Area.canvas() == nullptr) return;
  const WorkView& v = app_.flow().View();
  const shell::ShellState& s = shell::state();
  const int step = app_.session.currentStep;
  // Set before the text is measured, since the line height and the wrapping below depend on the
  // font.
  Draw_Area.FontSize(9.75f * s.FontFactor);
  // The lists at the drawing's foot step by the type's own line height where
  // it is taller than 15 pixels (at 120 dpi), so that their last line ends
  // inside the drawing area.
  const double lineHeight = std::max<double>(15 * s.YFactor, Draw_Area.TextHeight());
  // While a shown answer lists its lines at the foot, the network is drawn
  // as far up as keeps its lower circles and labels clear of them.
  network::Network drawn = app_.drawing;
  if (!v.areaLines.empty()) {
    // The last argument is the height kept for the lines, with half a line to spare: three lines
    // of 15 need 52.5 pixels. The list further down starts by the same formula, so the two must
    // change together.
    const double rise = network::RiseClearOfFoot(
        drawn, app_.Policy().painter.nodeRadius * s.XFactor, lineHeight, Draw_Area.ScaleHeight(),
        lineHeight * (static_cast<double>(v.areaLines.size()) + 0.5));
    for (int i = 0; i < drawn.nodeCount; ++i) {
      auto& node = drawn.nodes[static_cast<std::size_t>(i)];
      node.y = static_cast<std::int16_t>(std::lround(node.y - rise));
    }
  }
  network::CanvasSurface surface(*Draw_Area.canvas());
  network::DrawNetwork(surface, drawn, network::kColourNode, app_.Policy().painter,
                       app_.SelectionColouring());
  // The prompt gives way once the answer is shown.
  if (!v.areaPrompt.empty() && !app_.session.answerShown) {
    Draw_Area.ForeColor(forms::QBColor(1));
    // A prompt wider than the drawing area goes on over more lines.
    const double left = (step == 5 ? 4 : 20) * s.XFactor;
    Draw_Area.CurrentY(4 * s.YFactor);
    // At a factor of 1, an area 350 wide with a left edge of 20 wraps at 328, keeping 2 pixels
    // free on the right.
    for (const std::string& line :
         WrapToWidth(v.areaPrompt, Draw_Area.ScaleWidth() - left - 2 * s.XFactor,
                     [this](const std::string& t) { return Draw_Area.TextWidth(t); })) {
      // Print moves on to the next line by itself but goes back to the left edge, so the indent is
      // set for each line.
      Draw_Area.CurrentX(left);
      Draw_Area.Print(line);
    }
  }
  Draw_Area.ForeColor(forms::QBColor(12));
  const FlowState& f = app_.flow().State();
  // Skipped while answer lines are shown, as both lists use the foot of the area. Two paths with a
  // line height of 15 in an area 235 high start at 235 - 45 = 190: one line for the heading and
  // two for the paths.
  if (step == 3 && f.enteredPathCount > 0 && v.areaLines.empty()) {
    Draw_Area.CurrentX(20 * s.XFactor);
    Draw_Area.CurrentY(Draw_Area.ScaleHeight() - (f.enteredPathCount + 1) * lineHeight);
    Draw_Area.Print("Already Submitted Path(s):");
    for (int i = 0; i < f.enteredPathCount; ++i) {
      Draw_Area.CurrentX(30 * s.XFactor);
      Draw_Area.Print(JoinedPath(f.enteredPaths[static_cast<std::size_t>(i)]));
    }
  }
  if (!v.areaLines.empty()) {
    double y =
        Draw_Area.ScaleHeight() - lineHeight * (static_cast<double>(v.areaLines.size()) + 0.5);
    // The first line acts as a heading at 20; the rest are indented to 40. The height is set each
    // time, so the spacing follows lineHeight and not Print.
    for (std::size_t i = 0; i < v.areaLines.size(); ++i, y += lineHeight) {
      Draw_Area.CurrentX((i == 0 ? 20 : 40) * s.XFactor);
      Draw_Area.CurrentY(y);
      Draw_Area.Print(v.areaLines[i]);
    }
  }
  // Back to black, so the next drawing does not start in red.
  Draw_Area.ForeColor(forms::QBColor(0));
  Draw_Area.Refresh();
}

// Places the grid, drawing area and palette for the current step. ShowStep() calls it only when
// the step changes, or on the first showing after a load.
void WorkWindow::layOut() {
  const shell::ShellState& s = shell::state();
  const int step = app_.session.currentStep;
  const int layout = app_.layoutClass();
  // The window's own scale is pixels: a place of the step layout is pixels
  // of this screen times the factors, set here in twips.
  auto px = [&](double x) { return x * s.XFactor * forms::twipsPerPixelX(); };
  // With a factor of 1.25 and 15 twips to the pixel, 6 becomes 112.5 twips.
  auto py = [&](double y) { return y * s.YFactor * forms::twipsPerPixelY(); };
  // Already in twips and already scaled, so it must not go through py().
  const double questionTop = pnlquestion.Top();
  if (step == 1) {
    Spread1.Move(px(27), py(6), px(layout == 4 ? 233 : 193), py(235));
    Draw_Area.Move(px(layout == 4 ? 270 : 220), py(6), px(355), py(235));
    ToolPic.Move(px(layout == 4 ? 630 : 585), py(39), ToolPic.Width(),
                 py(layout == 2 || layout == 4 ? 204 : 163));
    Draw_Area.Visible(true);
    ToolPic.Visible(true);
    network::TitleToolBox(Label4, "Tools");
  } else if (step == 3 || step == 5) {
    // The select tool is taken for the student; the palette stays hidden.
    const bool wide = layout == 2 || layout == 4;
    // Only step 5 in layouts 2 and 4 has a wider grid. Otherwise the grid runs from 5 to 270 and
    // the drawing area begins at 273.
    const double gridWidth = step == 5 && layout == 4 ? 320 : step == 5 && layout == 2 ? 305 : 265;
    const double areaLeft = step == 5 && layout == 4 ? 323 : step == 5 && layout == 2 ? 313 : 273;
    // The top is at 6 and the height is 10 less than the panel's top, so the grid ends 4 scaled
    // pixels above the question panel.
    Spread1.Move(px(5), py(6), px(gridWidth), questionTop - py(10));
    Draw_Area.Move(px(areaLeft), py(6), px(wide ? 450 : 350), questionTop - py(10));
    Draw_Area.Visible(true);
    ToolPic.Visible(false);
    network::TitleToolBox(Label4, "Tool");
  } else {
    Spread1.Move(px(27), py(6), pnlquestion.Width(), questionTop - py(15));
    Draw_Area.Visible(false);
    ToolPic.Visible(false);
  }
  // The area may have a new size, and the editor has to judge positions by it.
  app_.ConfigureEditor(Draw_Area.ScaleWidth(), Draw_Area.ScaleHeight());
}

void WorkWindow::PlaceButtonPanel(double left, double top) {
  // At a vertical factor of 1.25 the band adds 1075 twips.
  Picture1.Move(left, top + kButtonPanelBand * shell::state().YFactor);
}

void WorkWindow::ShowGrid() {
  ShowAnswerGrid(Spread1, app_.flow().View().grid);
  Spread1.Visible(true);
}

// Brings every control in line with the flow and the session; it may be called at any time and as
// often as needed. showing_ blocks a second pass while one is running, since setting text, tools
// or focus can set off handlers that lead back here.
void WorkWindow::ShowStep() {
  // In a demonstration the pages arrange the work area themselves.
  if (!IsLoaded() || showing_ || app_.session.cycle.demonstration()) return;
  showing_ = true;
  const SessionState& s = app_.session;
  const WorkView& v = app_.flow().View();
  const FlowState& f = app_.flow().State();
  const shell::ShellState& sh = shell::state();
  // Numbers written as the language's Str writes them: a leading blank.
  const auto str = [](int n) { return (n < 0 ? "" : " ") + std::to_string(n); };
  const shell::SessionEngine& cycle = s.cycle;
  // Both score panels are filled, whichever one loaded() left visible.
  lblSt[1].Caption(std::to_string(cycle.question()) + " of " + std::to_string(3));
  lblSt[2].Caption(std::to_string(s.currentStep) + " of 7");
  currentQnum.Caption(str(cycle.question()) + " ");
  Label1[3].Caption("of " + std::to_string(cycle.settings().questionsPerSession));
  currentStep.Caption(str(s.currentStep) + " ");
  MaxStrikes.Caption(std::to_string(cycle.settings().strikesAllowed));
  NoStrikes.Caption(str(cycle.strikes()));
  if (laidOutStep_ != s.currentStep) {
    laidOutStep_ = s.currentStep;
    layOut();
  }
  const bool drawing = s.currentStep == 1;
  const bool selecting = v.area == WorkView::Area::Selecting;
  for (forms::SSRibbon* t : {&drawTool0, &drawTool1, &drawTool2, &drawTool3}) t->Visible(drawing);
  undoTool.Visible(drawing);
  drawTool4.Visible(selecting);
  // Visible but disabled once the answer is shown, so the selection can no longer change.
  drawTool4.Enabled(selecting && !s.answerShown);
  Draw_Area.Enabled(!s.answerShown && (drawing || selecting));
  if (drawing)
    for (forms::SSRibbon* t : {&drawTool0, &drawTool1, &drawTool2, &drawTool3})
      t->Enabled(!s.answerShown);
  // A selecting step takes up Select by itself, and a step with neither drawing nor selecting
  // drops the tool, so no later press acts with one left over.
  if (selecting && tool_ != Tool::Select && !s.answerShown) ChooseTool(Tool::Select);
  if (!drawing && !selecting && tool_ != Tool::None) ChooseTool(Tool::None);
  ShowGrid();
  // The cell of the value asked is scrolled into view.
  if ((s.currentStep == 2 || s.currentStep == 4 || s.currentStep == 6) && v.panelVisible) {
    // Used here only for the place of the value; a column or row below 1 means there is no cell to
    // scroll to.
    const ItemValue asked =
        CorrectItemValue(app_.problem, v.grid, s.currentStep, f.stepPart, f.stepItem);
    if (asked.col >= 1 && asked.row >= 1) {
      Spread1.ShowCell(asked.col, asked.row);
      recordAskedCell(asked.col, asked.row);
    }
  }
  pnlquestion.Visible(v.panelVisible);
  pnlquestion.Caption(v.panelCaption);
  pnllbl.Caption(v.itemLabel);
  pnllbl.Visible(v.itemLabelVisible);
  // Zero leaves the label where it is. Wide layouts take their own position unscaled; the others
  // scale the common one.
  if (v.itemLabelLeft != 0) {
    const int layout = app_.layoutClass();
    if (layout == 2 || layout == 4)
      pnllbl.Left(v.itemLabelLeftWide);
    else
      pnllbl.Left(v.itemLabelLeft * sh.XFactor);
  }
  // Set before the focus is given below, which depends on it.
  pnltxtans.Enabled(v.answerEnabled && !s.answerShown);
  // The flow's reset count tells a new item from a mere repaint: while the count stays the same,
  // what the student has typed is kept.
  if (answerResets_ != v.answerResets) {
    answerResets_ = v.answerResets;
    pnltxtans.Text("");
    lastGoodAnswer_.clear();
    if (v.panelVisible && pnltxtans.Enabled()) pnltxtans.SetFocus();
  }
  lblcorrect.Caption(v.correctText);
  lblcorrect.Visible(v.correctVisible);
  Command4.Caption(f.submitCaption);
  Command1.Enabled(drawing && !s.stepFinished);
  Command3.Enabled(!s.stepFinished);
  Command5.Enabled(!s.cycle.certification());
  Command4.Enabled(true);
  Command6.Enabled(true);
  // In the typed steps Clear starts disabled and waits for a cell with text to be left.
  Command2.Enabled(drawing && !s.stepFinished &&
                   (app_.drawing.nodeCount > 0 || app_.drawing.activityCount > 0));
  app_.frmMDI().lblQ0.Caption(v.instruction);
  Redraw();
  // While the wrong-answer box is up its two buttons are the only choice.
  if (s.wrongBoxUp) LockButtons(true);
  showing_ = false;
}

// Unlocking remembers no earlier states; it runs ShowStep(), which works them out anew. The
// session's wrongBoxUp must therefore be cleared first, or ShowStep() locks everything again.
void WorkWindow::LockButtons(bool locked) {
  if (locked) {
    for (forms::CommandButton* b :
         {&Command1, &Command2, &Command3, &Command4, &Command5, &Command6})
      b->Enabled(false);
    pnltxtans.Enabled(false);
    return;
  }
  if (!showing_) ShowStep();
}

// ---------------------------------------------------------------- the answer box

void WorkWindow::answerKey(int& key) {
  // The filter judges the key against the text and selection before the key takes effect. A key
  // set to 0 is dropped, and submitting comes last, after any message.
  const KeyVerdict v = FilterAnswerKey(key, pnltxtans.Text(), pnltxtans.SelText());
  if (v.checkPaste) pasteAllowed();
  if (!v.message.empty()) app_.Refuse(v.message, v.title);
  if (!v.keep) key = 0;
  if (v.submit) Command4.click();
}

// Also changes the clipboard: the trimmed text is written back, so " 0.95 " is both checked and
// pasted as "0.95". A refusal is shown to the student before false is returned.
bool WorkWindow::pasteAllowed() {
  forms::ClipboardObject& clipboard = forms::Clipboard();
  clipboard.SetText(forms::Trim(clipboard.GetText()));
  const std::string refusal = ClipboardRefusal(clipboard.GetText());
  if (refusal.empty()) return true;
  app_.Refuse(refusal, "THREEPOINT", 0);
  return false;
}

// Keeps the last accepted text and returns to it when a change is refused. If "0.45" was accepted
// and the next text is not, the box shows "0.45" again with the caret at 4, behind the last
// character.
void WorkWindow::answerChanged() {
  const std::string text = pnltxtans.Text();
  const std::string refusal = ChangeRefusal(text);
  if (refusal.empty()) {
    lastGoodAnswer_ = text;
    return;
  }
  app_.Refuse(refusal, "Improper Format");
  pnltxtans.Text(lastGoodAnswer_);
  pnltxtans.SelStart(static_cast<int>(lastGoodAnswer_.size()));
}

// Types at the end of the text, wherever the caret is, and sends each character through the same
// filter as the keyboard. A disabled box takes nothing.
void WorkWindow::TypeAnswer(const std::string& keys) {
  if (!pnltxtans.Enabled()) return;
  for (char c : keys) {
    // Through unsigned char, so characters above 127 do not become negative key codes.
    int key = static_cast<unsigned char>(c);
    answerKey(key);
    // Zero means the filter dropped the key, so there is nothing to add.
    if (key == 0) continue;
    if (key == 8) {
      std::string text = pnltxtans.Text();
      if (!text.empty()) text.pop_back();
      pnltxtans.Text(text);
    } else if (static_cast<int>(pnltxtans.Text().size()) < pnltxtans.MaxLength()) {
      pnltxtans.Text(pnltxtans.Text() + static_cast<char>(key));
    }
  }
}

}  // namespace threepoint::ui
