/*
 * Takes the student's mouse, keys and button clicks in the Work Area and passes them on to the
 * tutor, which does the drawing, undoing and submitting. ChooseTool sets the current tool, and
 * Press, Drag and Release then act by it, in that order. held_ is true while a drag is under way,
 * and the command buttons do nothing during that time. The length box lets through only digits and
 * checked pastes.
 */
#include "tutors/network/netdiagram/ui/work_area.h"

#include "platform/forms/app.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "tutors/network/lib/entry_rules.h"
#include "tutors/network/lib/raised_border.h"
#include "tutors/network/netdiagram/ui/netdiagram_app.h"

namespace netdiagram::ui {

WorkArea::WorkArea(NetdTutor& app)
    : forms::Form("frmWork"),
      network::WorkAreaDrawing(static_cast<forms::Form&>(*this)),
      app_(app) {
  onLoad = [this] { loaded(); };
  Draw_Area.onMouseDown = [this](int button, int, float x, float y) {
    if (button == forms::vbLeftButton) Press(x, y);
  };
  Draw_Area.onMouseMove = [this](int button, int, float x, float y) {
    // The four-way pointer for Move, a cross-hair for the other tools.
    Draw_Area.MousePointer(tool_ == Tool::None ? 0 : tool_ == Tool::Move ? 15 : 2);
    if (button == forms::vbLeftButton) Drag(x, y);
  };
  Draw_Area.onKeyDown = [this](int& key, int) {
    // 13 is Enter. Submit is made the default button again, but not in the middle of a drag.
    if (key == 13 && !held_) Command4.Default(true);
  };
  onPaint = [this] {
    if (Draw_Area.Visible()) network::DrawRaisedBorder(*this, Draw_Area, false);
  };
  Draw_Area.onMouseUp = [this](int button, int, float x, float y) {
    if (button == forms::vbLeftButton) Release(x, y);
  };
  const network::ToolBoxParts box = ToolBox();
  network::WireToolBox(
      box, [this] { return tool_; }, [this](Tool tool) { ChooseTool(tool); });
  // Like the buttons below, Undo waits for the end of a drag, so the drawing does not change under
  // a half-made stroke.
  undoTool.onClick = [this] {
    if (!held_) app_.Undo();
  };
  Command2.onClick = [this] {
    if (!held_) app_.ClearDrawing();
  };
  Command1.onClick = [this] {
    if (!held_) app_.ToolHelp();
  };
  Command4.onClick = [this] {
    if (!held_) app_.Submit();
  };
  Command5.onClick = [this] {
    if (!held_) app_.OpenTutorButton();
  };
  Command6.onClick = [this] {
    if (!held_) app_.End();
  };
  Text1.onGotFocus = [this] {
    Text1.BackColor(forms::QBColor(15));
    LblStr1.ForeColor(forms::QBColor(9));
  };
  Text1.onKeyPress = [this](int& key) {
    if (key == 13) {
      // Enter is taken out of the box and used as a click on Submit, so it goes through the same
      // held_ check.
      key = 0;
      Command4.click();
      return;
    }
    // 8 is Backspace.
    if (key == 8 || (key >= '0' && key <= '9')) return;
    if (key == 22) {  // Ctrl+V never pastes; the clipboard is only checked
      key = 0;
      pasteAllowed();
      return;
    }
    key = 0;
    // The box is disabled while the message is up. It has to be enabled again before SetFocus, and
    // focus returns only if the window can take it.
    Text1.Enabled(false);
    app_.Message("Please enter numeric characters only.", forms::vbInformation);
    Text1.Enabled(true);
    if (Visible() && Enabled()) Text1.SetFocus();
  };
  Text1.onKeyDown = [this](int& key, int shift) {
    // 45 with Shift is Shift+Insert, the other paste key. Here an allowed paste goes through and a
    // refused one is swallowed.
    if (key == 45 && (shift & 1) != 0 && !pasteAllowed()) key = 0;
  };
}

// The trimmed text is written back to the clipboard before the verdict, so the clipboard changes
// even when the paste is refused. After approval, Shift+Insert therefore pastes the trimmed text.
bool WorkArea::pasteAllowed() {
  forms::ClipboardObject& clipboard = forms::Clipboard();
  const network::PasteCheck check = network::CheckDigitsPaste(clipboard.GetText());
  clipboard.SetText(check.trimmed);
  if (check.allowed) return true;
  app_.Message(network::kPasteRefused, 0);
  return false;
}

void WorkArea::design() {
  Caption("Work Area");
  MDIChild(true);
  BorderStyle(forms::vbFixedSingle);
  ControlBox(false);
  MinButton(false);
  MaxButton(false);
  font(forms::Font{"MS Sans Serif", 8.25, true});
  Move(30000, 0, 5820, 5925);
  Draw_Area.Move(90, 90, 4950, 3960);
  Draw_Area.BackColor(forms::vbWhite);
  Draw_Area.ScaleMode(forms::vbPixels);
  Draw_Area.AutoRedraw(true);
  Draw_Area.font(forms::Font{"Courier New", 8.25, true});
  // As a child of the drawing area, the drag outline uses the same coordinates as the mouse.
  Sh1.setContainer(&Draw_Area);
  Sh1.BorderStyle(3);
  Sh1.Visible(false);
  ToolPic.Move(5130, 90, 465, 3120);
  // Select under Erase, Undo last.
  network::DesignToolBox(ToolBox(), 195, 5);

  LblStr1.Move(90, 4185, 2310, 285);
  LblStr1.Caption("Length of the Critical Path:");
  LblStr1.font(forms::Font{"MS Sans Serif", 8.25, true, false, true});
  LblStr1.Visible(false);
  Text1.Move(2520, 4140, 915, 375);
  // Three digits, so 999 is the longest length that can be typed.
  Text1.MaxLength(3);
  Text1.Alignment(forms::vbCenter);
  // Dark grey until the student clicks into it (then white).
  Text1.BackColor(forms::QBColor(8));
  Text1.Visible(false);
  lblAns.Move(3555, 4185, 700, 285);
  lblAns.Caption("Answer:");
  lblAns.ForeColor(forms::vbRed);
  lblAns.Visible(false);
  TxtAns.Move(4365, 4140, 915, 330);
  TxtAns.ForeColor(forms::vbRed);
  TxtAns.BorderStyle(1);
  TxtAns.Alignment(forms::vbCenter);
  TxtAns.Visible(false);
  struct Button {
    forms::CommandButton& button;
    double left, top, width;
    const char* caption;
  };
  for (const Button& b :
       {Button{Command2, 405, 4500, 1545, "C&lear"}, Button{Command1, 3780, 4500, 1545, "&Help"},
        Button{Command4, 405, 4995, 1545, "&Submit Answer"},
        Button{Command5, 2115, 4995, 1500, "&Tutor"},
        Button{Command6, 3780, 4995, 1545, "&End Practice"}}) {
    b.button.Move(b.left, b.top, b.width, 465);
    b.button.Caption(b.caption);
  }
  Command2.Enabled(false);
  Command4.Default(true);
}

void WorkArea::loaded() {
  std::int16_t flag = 0;
  shell::ScaleForm(*this, flag);
  BackColor(forms::QBColor(7));
  if (shell::state().FontFactor == 1.0f) {
    // At this factor the two right-hand buttons are sized in pixels: 110 at 15 twips each is 1650,
    // against 1545 in the design.
    const double px = forms::twipsPerPixelX();
    Command6.Width(110 * px);
    Command1.Width(110 * px);
  }
  tool_ = Tool::None;
  network::FollowPointerOverTools(ToolBox());
  // Comes last, so that the tutor is told the drawing area's size after scaling.
  app_.WorkAreaLoaded(Draw_Area.ScaleWidth(), Draw_Area.ScaleHeight());
}

void WorkArea::ChooseTool(Tool tool) {
  tool_ = tool;
  network::ShowChosenTool(ToolBox(), tool);
}

void WorkArea::Press(double x, double y) {
  // Only Move looks for a node under the pointer; other tools pass -1, meaning none.
  drag_.Press(x, y, tool_ == Tool::Move ? app_.NodeAt(x, y) : -1);
  // Select acts at once and returns before held_ is set, so the Drag and Release that follow it do
  // nothing.
  if (tool_ == Tool::Select) {
    app_.SelectAt(x, y);
    return;
  }
  held_ = tool_ != Tool::None;
}

void WorkArea::Drag(double x, double y) {
  if (!held_) return;
  // Without an editor there is no policy to point to, so null is passed.
  drag_.Drag(Draw_Area, Sh1, tool_, x, y, app_.Session().State().drawing,
             app_.Editor() != nullptr ? &app_.Editor()->policy() : nullptr);
}

void WorkArea::Release(double x, double y) {
  if (!held_) return;
  // Cleared before the tutor is called, because a new line or an erasure can open a dialog, and
  // mouse moves during it must not count as dragging.
  held_ = false;
  // Ends the outline; the start point is still read from drag_ below.
  drag_.Release(Sh1);
  switch (tool_) {
    case Tool::Circle:
      // Only the release point counts: a press at 50, 60 let go at 80, 90 puts the node at 80, 90.
      app_.DrawNode(x, y);
      break;
    case Tool::Line:
      app_.DrawLine(drag_.startX(), drag_.startY(), x, y);
      break;
    case Tool::Erase:
      app_.EraseArea(drag_.startX(), drag_.startY(), x, y);
      break;
    case Tool::Move:
      app_.MoveNode(drag_.startX(), drag_.startY(), x, y);
      break;
    default:
      break;
  }
}

}  // namespace netdiagram::ui
