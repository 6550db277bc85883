#pragma once
// What the network tutors' Work Areas share about drawing: the tool box (the
// "Tools" title, the five tool ribbons and the undo button, in slots of 450
// twips down a picture box), the choice of a tool by its ribbon, and what a
// drag on the drawing area shows while the button is held: the XOR rubber
// line of the Line tool, the dotted XOR box of the Erase tool, and the lines
// and square that follow a node the Move tool took.

#include <array>
#include <functional>
#include <string>

#include "platform/forms/buttons.h"
#include "platform/forms/drawn.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/textbox.h"
#include "platform/forms/threed.h"
#include "tutors/network/lib/editor.h"
#include "tutors/network/lib/move_feedback.h"

namespace network {

enum class Tool { None = -1, Move = 0, Circle = 1, Line = 2, Erase = 3, Select = 4 };

// "Move", "Circle", "Line", "Erase", "Select": the ribbons' captions and tags.
inline constexpr const char* kToolNames[] = {"Move", "Circle", "Line", "Erase", "Select"};

struct ToolBoxParts {
  forms::PictureBox& box;                 // ToolPic
  forms::Label& title;                    // Label4
  std::array<forms::SSRibbon*, 5> tools;  // drawTool0..4, in the order of Tool
  forms::SSCommand& undo;
};

// The drawing area and the tool box as a Work Area declares them, before
// its other controls.
struct WorkAreaDrawing {
  explicit WorkAreaDrawing(forms::Form& form);

  forms::PictureBox Draw_Area;
  forms::Shape Sh1;  // the dotted square that follows a node being moved
  forms::PictureBox ToolPic;
  forms::Label Label4;  // the title "Tools"
  forms::SSRibbon drawTool0;
  forms::SSRibbon drawTool1;
  forms::SSRibbon drawTool2;
  forms::SSRibbon drawTool3;
  forms::SSRibbon drawTool4;
  forms::SSCommand undoTool;

  ToolBoxParts ToolBox() {
    return {
        ToolPic, Label4, {&drawTool0, &drawTool1, &drawTool2, &drawTool3, &drawTool4}, undoTool};
  }
};

// The design of the tool box: the title over slot 0 at `firstTop`, then the
// tools in their order with the undo button in slot `undoSlot` (the tools
// fill the others), each with its caption, tag and picture. Undo starts
// disabled.
void DesignToolBox(const ToolBoxParts& parts, double firstTop, int undoSlot);

// The tool box's title shows `caption`; where the caption is wider than the
// title in its type (the stand-in face sets "Select" a little wider than the
// design's at some screen classes), the type shrinks until it fits. Each
// caption is fitted from the title's own size, so a shorter caption after a
// longer one is set as large as it was before.
void TitleToolBox(forms::Label& title, const std::string& caption);

// A click on a tool's ribbon chooses it when the ribbon went down, and no
// tool when the chosen tool's ribbon came up. The pointer over a tool or the
// undo button puts its name into the title ("Move" ... "Select", "Undo").
void WireToolBox(const ToolBoxParts& parts, std::function<Tool()> current,
                 std::function<void(Tool)> choose);

// The tools follow the pointer while no button is held (call once the Work
// Area is loaded), so that moving over one names it.
void FollowPointerOverTools(const ToolBoxParts& parts);

// The activity-name dialog a new line opens: ticking "Dummy" empties the
// name box and disables it, unticking enables it again and gives it the focus.
void WireActivityNameBoxes(forms::TextBox& name, forms::CheckBox& dummy);

// Whether the dialog's OK may close it: a name entered or "Dummy" ticked (OK
// with neither does nothing).
bool ActivityNameGiven(const forms::TextBox& name, const forms::CheckBox& dummy);

// The ribbons show `tool` as the one down (the others up).
void ShowChosenTool(const ToolBoxParts& parts, Tool tool);

// A drag on the drawing area with a tool, from the press to the release.
class ToolDrag {
 public:
  // The press at (x, y); `node` is the number of the node a Move press took
  // (-1: none, and nothing follows the drag).
  void Press(double x, double y, int node);
  // The pointer at (x, y) with the button held: the rubber line (Line) or
  // box (Erase) drawn again from the press, or (Move, from the second move
  // on, while `policy` is known) the dotted lines and square of the node.
  void Drag(forms::PictureBox& area, forms::Shape& square, Tool tool, double x, double y,
            const Network& drawing, const EditorPolicy* policy);
  // The release: the square is hidden.
  void Release(forms::Shape& square) { moveLines_.End(square); }

  double startX() const { return startX_; }
  double startY() const { return startY_; }

 private:
  void rubber(forms::PictureBox& area, double x, double y, bool box);
  double startX_ = 0, startY_ = 0, lastX_ = 0, lastY_ = 0;
  bool rubberShown_ = false;
  int pressedNode_ = -1;
  bool moveStarted_ = false;
  MoveFeedback moveLines_;
};

}  // namespace network
