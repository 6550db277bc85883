/*
 * Shows the work area and turns mouse actions into edits of the tutor's drawing. Press notes the
 * start point, Drag draws a temporary line or box, and Release hands the gesture to the editor
 * according to the chosen tool, then redraws. The drag flag is kept here and in the session, where
 * it holds back menu commands. The tutor calls ShowStep when the step changes, and that decides
 * which tools are on view.
 */
#include "tutors/threepoint/ui/work_window.h"

#include <cmath>

#include "platform/forms/dialogs.h"
#include "shell/scaling.h"
#include "shell/state.h"
#include "tutors/network/canvas_surface.h"
#include "tutors/network/painter.h"
#include "tutors/threepoint/ui/main_window.h"
#include "tutors/threepoint/ui/threepoint_app.h"
#include "tutors/threepoint/ui/tool_pictures.h"

namespace threepoint::ui {

WorkWindow::WorkWindow(ThreePointTutor& app) : forms::Form("frmWork"), app_(app) {
  onLoad = [this] { loaded(); };
  // Key 13 is Enter; KeyPreview lets the form see it before its controls, so it submits from
  // anywhere in the window.
  onKeyPress = [this](int& key) {
    if (key == 13) Command4.click();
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
  forms::SSRibbon* tools[] = {&drawTool0, &drawTool1, &drawTool2, &drawTool3, &drawTool4};
  // The index doubles as the Tool value, so the ribbons must stand in the order of that enum. The
  // array is copied into each handler and stays valid after the constructor ends.
  for (int i = 0; i < 5; ++i)
    tools[i]->onClick = [this, i, tools] {
      if (tools[i]->Value())
        ChooseTool(static_cast<Tool>(i));
      else if (tool_ == static_cast<Tool>(i))
        ChooseTool(Tool::None);
    };
  undoTool.onClick = [this] { undo(); };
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
}

// Positions are in the unscaled layout; loaded scales the form afterwards.
void WorkWindow::design() {
  Caption("Work Area");
  MDIChild(true);
  BorderStyle(3);
  ControlBox(false);
  MinButton(false);
  MaxButton(false);
  KeyPreview(true);
  font(forms::Font{"MS Sans Serif", 8.25, true});
  Move(0, 0, 9540, 5925);
  Draw_Area.Move(405, 90, 8235, 3420);
  Draw_Area.BackColor(forms::vbWhite);
  // Mouse positions and the editor's areas are in pixels because of this mode.
  Draw_Area.ScaleMode(forms::vbPixels);
  Draw_Area.AutoRedraw(true);
  Draw_Area.font(forms::Font{"Courier New", 6.75, true});
  ToolPic.Move(8685, 585, 465, 2940);
  Label4.setContainer(&ToolPic);
  Label4.Move(0, 0, 450, 195);
  Label4.Caption("Tools");
  Label4.ForeColor(forms::vbWhite);
  Label4.BackColor(forms::RGB(0, 0, 192));
  Label4.Alignment(forms::vbCenter);
  const char* names[] = {"Move", "Circle", "Line", "Erase", "Select"};
  forms::SSRibbon* tools[] = {&drawTool0, &drawTool1, &drawTool2, &drawTool3, &drawTool4};
  for (int i = 0; i < 5; ++i) {
    tools[i]->setContainer(&ToolPic);
    // The first four tools sit at 180, 630, 1080 and 1530. Select takes slot 5 at 2430, leaving
    // 1980 for Undo.
    tools[i]->Move(0, 180 + 450 * (i < 4 ? i : 5), 450, 450);
    tools[i]->Caption(names[i]);
    tools[i]->Tag(names[i]);
  }
  const ToolPicture pictures[] = {ToolPicture::Move, ToolPicture::Circle, ToolPicture::Line,
                                  ToolPicture::Erase, ToolPicture::Select};
  for (int i = 0; i < 5; ++i) tools[i]->PictureUp(DrawToolPicture(pictures[i]));
  // Hidden until ShowStep reaches step 3 or 5, where activities are selected.
  drawTool4.Visible(false);
  undoTool.setContainer(&ToolPic);
  undoTool.picture(DrawToolPicture(ToolPicture::Undo));
  undoTool.Move(0, 1980, 450, 450);
  undoTool.Tag("Undo");
  undoTool.Enabled(false);

  Picture1.Move(405, 3555, 8655, 1860);
  Picture1.BorderStyle(0);
  lblQuestion.setContainer(&Picture1);
  lblQuestion.Move(0, 900, 3300, 400);
  lblQuestion.font(forms::Font{"MS Sans Serif", 12, true});
  lblStep.setContainer(&Picture1);
  lblStep.Move(0, 1350, 3300, 400);
  lblStep.font(forms::Font{"MS Sans Serif", 12, true});
  struct Button {
    forms::CommandButton& button;
    double left, top;
    const char* caption;
  };
  for (const Button& b :
       {Button{Command3, 3690, 855, "P&roblem"}, Button{Command2, 5355, 840, "C&lear"},
        Button{Command1, 7020, 860, "&Help"}, Button{Command4, 3690, 1380, "&Submit Answer"},
        Button{Command5, 5355, 1380, "&Tutor"}, Button{Command6, 7020, 1380, "&End Practice"}}) {
    b.button.setContainer(&Picture1);
    b.button.Move(b.left, b.top, 1545, 465);
    b.button.Caption(b.caption);
  }
  // The tool help and the tutor window are not part of this program yet.
  Command1.Enabled(false);
  Command5.Enabled(false);
}

// Scaling comes first, because ConfigureEditor at the end needs the final size of the drawing
// area.
void WorkWindow::loaded() {
  std::int16_t flag = 0;
  shell::ScaleForm(*this, flag);
  const shell::ShellState& s = shell::state();
  BackColor(forms::QBColor(7));
  Picture1.BackColor(forms::QBColor(7));
  if (s.FontFactor == 1.0f) Command6.Width(1575);
  Command6.Caption(app_.session.mode == SessionMode::Certification ? "&End Certification"
                                                                   : "&End Practice");
  tool_ = Tool::None;
  app_.ConfigureEditor(Draw_Area.ScaleWidth(), Draw_Area.ScaleHeight());
}

// Keeps at most one ribbon pressed and in step with tool_.
void WorkWindow::ChooseTool(Tool tool) {
  const Tool previous = tool_;
  // Set before the ribbons change. If releasing the Move ribbon raises its click handler while
  // Line is being chosen, the handler finds that tool_ is no longer Move and does not reset the
  // choice.
  tool_ = tool;
  forms::SSRibbon* tools[] = {&drawTool0, &drawTool1, &drawTool2, &drawTool3, &drawTool4};
  for (int i = 0; i < 5; ++i)
    if (static_cast<Tool>(i) != tool && tools[i]->Value()) tools[i]->Value(false);
  if (tool != Tool::None && !tools[static_cast<int>(tool)]->Value())
    tools[static_cast<int>(tool)]->Value(true);
  // Leaving Select redraws the network.
  if (previous == Tool::Select && tool != Tool::Select) Redraw();
}

// Select acts at once on the press and needs no drag; the other tools wait for Release.
void WorkWindow::Press(double x, double y) {
  dragging_ = true;
  app_.session.dragInProgress = true;
  startX_ = x;
  startY_ = y;
  // A lastX_ of 0 means that no temporary line has been drawn yet.
  lastX_ = lastY_ = 0;
  if (tool_ == Tool::Select) {
    // Cleared before the call, which may open a message box, so the session is not left in a drag.
    // Release then returns at once for this click.
    dragging_ = false;
    app_.session.dragInProgress = false;
    app_.SelectNodeAt(x, y);
  }
}

// Draws in XOR mode, where a second pass over the same line restores the pixels. White on a white
// ground gives 255 ^ 255 = 0, a black line, and repeating it gives 255 again. So the previous line
// is drawn once more to remove it, then the new one is added.
void WorkWindow::rubberLine(double x, double y) {
  Draw_Area.DrawMode(7);
  if (lastX_ != 0) Draw_Area.Line(startX_, startY_, lastX_, lastY_, forms::QBColor(15));
  Draw_Area.Line(startX_, startY_, x, y, forms::QBColor(15));
  Draw_Area.DrawMode(13);
}

// Works like rubberLine, but with a dotted, unfilled box. The fill style is saved and put back
// because a filled box would invert everything inside it.
void WorkWindow::rubberBox(double x, double y) {
  Draw_Area.DrawMode(7);
  Draw_Area.DrawStyle(2);
  const int fill = Draw_Area.FillStyle();
  Draw_Area.FillStyle(1);
  if (lastX_ != 0)
    Draw_Area.Line(startX_, startY_, lastX_, lastY_, forms::QBColor(15), forms::LineShape::Box);
  Draw_Area.Line(startX_, startY_, x, y, forms::QBColor(15), forms::LineShape::Box);
  Draw_Area.FillStyle(fill);
  Draw_Area.DrawStyle(0);
  // Mode 13 is the normal copy pen; left in XOR, later drawing would mix with what is already
  // there.
  Draw_Area.DrawMode(13);
}

void WorkWindow::Drag(double x, double y) {
  if (!dragging_ || tool_ == Tool::None) return;
  if (tool_ == Tool::Line) rubberLine(x, y);
  if (tool_ == Tool::Erase) rubberBox(x, y);
  // Kept after drawing, since the next move needs this point to remove the line or box.
  lastX_ = x;
  lastY_ = y;
}

void WorkWindow::Release(double x, double y) {
  if (!dragging_) return;
  // Both flags are cleared before any edit, because the edits can open dialogs and the commands
  // behind them refuse to run during a drag.
  dragging_ = false;
  app_.session.dragInProgress = false;
  // A gesture counts as a move from one pixel in either direction: from 100,50 to 100.5,50 it does
  // not.
  const bool moved = std::fabs(x - startX_) >= 1 || std::fabs(y - startY_) >= 1;
  network::EditResult result;
  switch (tool_) {
    case Tool::Circle:
      if (x <= 0 || y <= 0 || x >= Draw_Area.ScaleWidth() || y >= Draw_Area.ScaleHeight()) {
        if (!app_.editor().policy().nodeArea.contains(x, y))
          result = {false, app_.editor().policy().texts.outsideArea, true};
      } else {
        result = app_.editor().PlaceNode(x, y);
      }
      break;
    case Tool::Line:
      // A click without movement cannot join two nodes, so it is refused before the editor would
      // ask for a name.
      if (!moved)
        result = {false, app_.editor().policy().texts.lineNeedsNodes, true};
      else
        result = app_.editor().AddActivity(startX_, startY_, x, y,
                                           [this] { return app_.AskActivityName(); });
      app_.RebuildStudentPrecedence();
      break;
    // Erase asks for confirmation and does its own redraw and button update, so it skips the
    // common ending.
    case Tool::Erase:
      releaseErase(x, y);
      return;
    case Tool::Move:
      result = app_.editor().MoveNode(startX_, startY_, x, y);
      break;
    // With no tool chosen the release changes nothing.
    default:
      return;
  }
  if (!result.message.empty()) app_.Tell(result.message);
  // Also wipes the temporary line, which was drawn straight onto the canvas.
  if (result.redraw || result.changed) Redraw();
  refreshButtons();
}

void WorkWindow::releaseErase(double x, double y) {
  const char* hint =
      "To erase an object, enclose the objects which you would like to erase in the square and "
      "select OK.";
  // With nothing to erase, or a box under one pixel both ways, the student gets the instruction
  // instead of the question.
  if ((app_.drawing.nodeCount == 0 && app_.drawing.activityCount == 0) ||
      (std::fabs(x - startX_) < 1 && std::fabs(y - startY_) < 1)) {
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
    // The two corners go in as dragged, with the whole drawing area as the limit.
    app_.editor().EraseRect(startX_, startY_, x, y,
                            network::Area{0, 0, Draw_Area.ScaleWidth(), Draw_Area.ScaleHeight()});
    app_.RebuildStudentPrecedence();
  }
  // Runs after Cancel too, since the dotted box is still on the canvas.
  Redraw();
  refreshButtons();
}

void WorkWindow::undo() {
  if (dragging_) return;
  app_.editor().Undo();
  // The precedence must follow the drawing back to its earlier state.
  app_.RebuildStudentPrecedence();
  Redraw();
  refreshButtons();
}

void WorkWindow::clearAnswer() {
  // Later steps show the problem's own network, which the student may not clear.
  if (app_.session.currentStep != 1) return;
  app_.editor().Clear();
  app_.RebuildStudentPrecedence();
  Redraw();
  refreshButtons();
}

// Clear is offered only in step 1 and only when there is something drawn; Undo follows the
// editor's own state.
void WorkWindow::refreshButtons() {
  const bool undoable = app_.editor().canUndo();
  undoTool.Enabled(undoable);
  undoTool.picture(DrawToolPicture(undoable ? ToolPicture::Undo : ToolPicture::UndoDisabled));
  Command2.Enabled(app_.session.currentStep == 1 &&
                   (app_.drawing.nodeCount > 0 || app_.drawing.activityCount > 0));
}

void WorkWindow::Redraw() {
  // May be called before the form is loaded or has a canvas, in which case there is nothing to
  // draw on.
  if (!IsLoaded() || Draw_Area.canvas() == nullptr) return;
  network::CanvasSurface surface(*Draw_Area.canvas());
  network::DrawNetwork(surface, app_.drawing, network::kColourNode, app_.Policy().painter,
                       app_.SelectionColouring());
  Draw_Area.Refresh();
}

void WorkWindow::ShowStep() {
  const SessionState& s = app_.session;
  // The total comes from the session only in certification, so a short one reads "Question 1 of
  // 1"; practice shows 3.
  lblQuestion.Caption(
      "Question " + std::to_string(s.questionNumber) + " of " +
      std::to_string(s.mode == SessionMode::Certification ? s.questionsPerSession : 3));
  lblStep.Caption("Step " + std::to_string(s.currentStep) + " of 7");
  const bool drawing = s.currentStep == 1;
  for (forms::SSRibbon* t : {&drawTool0, &drawTool1, &drawTool2, &drawTool3}) t->Visible(drawing);
  undoTool.Visible(drawing);
  drawTool4.Visible(s.currentStep == 3 || s.currentStep == 5);
  Command2.Enabled(drawing && (app_.drawing.nodeCount > 0 || app_.drawing.activityCount > 0));
  // The drawing tools are hidden after step 1, so a chosen one is dropped here; otherwise the
  // mouse could still edit the problem's network.
  if (!drawing && tool_ != Tool::Select) ChooseTool(Tool::None);
  Redraw();
}

}  // namespace threepoint::ui
