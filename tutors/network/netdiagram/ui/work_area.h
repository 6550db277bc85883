#pragma once
// frmWork ("Work Area"): the drawing area with the tool box (Move, Circle,
// Line, Erase, Select and Undo), the length box of step 3 and the buttons
// Clear, Help, Submit Answer, Tutor and End. Pressing, dragging and
// releasing on the drawing area hands the action to the shared network
// editor (step 1) or to the selection (step 2); while a line, a rectangle or
// a node is dragged, XOR dotted lines follow the mouse.

#include "platform/forms/buttons.h"
#include "platform/forms/drawn.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/textbox.h"
#include "platform/forms/threed.h"
#include "tutors/network/lib/drawing_tools.h"

namespace netdiagram::ui {

class NetdTutor;

using network::Tool;

class WorkArea : public forms::Form, public network::WorkAreaDrawing {
 public:
  explicit WorkArea(NetdTutor& app);

  forms::Label LblStr1{*this, "LblStr1"};
  forms::TextBox Text1{*this, "Text1"};
  forms::Label lblAns{*this, "lblAns"};
  forms::Label TxtAns{*this, "TxtAns"};
  forms::CommandButton Command2{*this, "Command2"};  // Clear
  forms::CommandButton Command1{*this, "Command1"};  // Help
  forms::CommandButton Command4{*this, "Command4"};  // Submit Answer
  forms::CommandButton Command5{*this, "Command5"};  // Tutor
  forms::CommandButton Command6{*this, "Command6"};  // End

  Tool currentTool() const { return tool_; }
  void ChooseTool(Tool tool);
  bool ButtonHeld() const { return held_; }
  // The mouse on the drawing area (pixels), left button.
  void Press(double x, double y);
  void Drag(double x, double y);
  void Release(double x, double y);

 protected:
  void design() override;

 private:
  void loaded();
  // Shift+Insert or Ctrl+V in the length box: the clipboard trimmed, and
  // refused with a message unless it holds digits only.
  bool pasteAllowed();
  NetdTutor& app_;
  Tool tool_ = Tool::None;
  bool held_ = false;
  network::ToolDrag drag_;
};

}  // namespace netdiagram::ui
