/*
 * Runs a small help window where pressing a tool button puts that tool's text in a label and
 * points a red line from the label to the button. One index from 0 to 5 links the texts, the
 * buttons and the pictures, so their three orders must agree. The load handler scales the window
 * and then selects Move through Press, the same path a click takes.
 */
#include "tutors/network/threepoint/ui/tool_help.h"

#include "platform/forms/picture.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "tutors/network/lib/raised_border.h"
#include "tutors/network/lib/tool_pictures.h"

namespace threepoint::ui {

std::string ToolHelp::Text(int index) {
  switch (index) {
    case 0:
      return "SELECT:  To choose an activity on the critical path, select the nodes connecting the "
             "activity.  To select a node, select this tool and click on the node.  To deselect a "
             "node or an activity connecting the node, click on the node again.";
    case 1:
      return "MOVE:  To move an object once it has been drawn, select this tool, select the node "
             "you would like to move and then drag the node to where you would like to place it.  "
             "All the activities connected to the node will move accordingly.";
    case 2:
      return "CIRCLE:  A circle represents a node.  To draw a node, select this tool with the "
             "mouse, then click in the Work Area where you would like to place the node.  You will "
             "see a circle with a node number in it.";
    case 3:
      return "LINE:  A line represents an activity.  To draw a line, select this tool with the "
             "mouse, then click on the source node and drag the mouse to the destination node.";
    case 4:
      return "ERASE:  To erase an object, select this tool with the mouse, enclose the objects "
             "which you would like to erase in the square and select OK.";
    case 5:
      return "UNDO:  To undo the last thing you did, select UNDO.";
    // Any other index gives an empty text, which leaves the label blank.
    default:
      return {};
  }
}

// An index outside 0 to 5 yields the Move button, so -1 and 6 both give tool1 and the array is not
// read out of bounds.
forms::SSRibbon& ToolHelp::button(int index) {
  forms::SSRibbon* buttons[] = {&tool0, &tool1, &tool2, &tool3, &tool4, &tool5};
  return *buttons[index < 0 || index > 5 ? 1 : index];
}

ToolHelp::ToolHelp() : forms::Form("frmHelp") {
  onLoad = [this] {
    std::int16_t flag = 0;
    shell::ScaleForm(*this, flag);
    const shell::ShellState& s = shell::state();
    // A factor of 1.25 gives 12.1875 points; 1.6 would give 15.6 and is held to 14.
    const float size = s.FontFactor == 1.6f ? 14.0f : 9.75f * s.FontFactor;
    hlpLbl.FontSize(size);
    hlpHdg.FontSize(size);
    // Must follow the scaling, because Press takes the line's ends from where the controls stand
    // at that moment.
    Press(1);
    // The heading sits in a sunken frame.
    network::DrawRaisedBorder(*this, hlpHdg, true);
  };
  for (int i = 0; i < 6; ++i)
    button(i).onClick = [this, i] {
      // A click that leaves the button up is ignored, so releasing a button in Press cannot start
      // a Press for it.
      if (button(i).Value()) Press(i);
    };
  mClose.onClick = [this] { Unload(); };
}

void ToolHelp::design() {
  Caption("Help");
  BackColor(forms::RGB(192, 192, 192));
  ControlBox(false);
  MinButton(false);
  MaxButton(false);
  ShowInTaskbar(false);
  AutoRedraw(true);
  Move(540, 1950, 8010, 4470);
  hlpHdg.Move(48, 276, 7800, 420);
  hlpHdg.Caption("You can use these tools only with a mouse.  Click on a tool to learn about it.");
  hlpHdg.ForeColor(forms::RGB(0, 0, 255));
  hlpHdg.WordWrap(true);
  hlpHdg.BackStyle(0);
  hlpHdg.font(forms::Font{"MS Sans Serif", 12, true});
  const network::ToolPicture pictures[] = {
      network::ToolPicture::Select, network::ToolPicture::Move,  network::ToolPicture::Circle,
      network::ToolPicture::Line,   network::ToolPicture::Erase, network::ToolPicture::Undo};
  for (int i = 0; i < 6; ++i) {
    button(i).Move(540, 1125 + 450 * i, 450, 450);
    button(i).PictureUp(forms::Picture(network::DrawToolPicture(pictures[i])));
  }
  // Select stays in the array and keeps its size, which Press reads.
  tool0.Visible(false);
  hlpLbl.Move(1935, 1575, 5800, 2490);
  hlpLbl.WordWrap(true);
  hlpLbl.BackStyle(0);
  Line1.BorderColor(forms::RGB(255, 0, 0));
  mClose.Caption("&Close");
  scriptAnswerable(true);
}

void ToolHelp::Press(int index) {
  forms::SSRibbon& b = button(index);
  // The other buttons are released first, so one button at most stays down.
  for (int i = 0; i < 6; ++i)
    if (i != index && button(i).Value()) button(i).Value(false);
  if (!b.Value()) b.Value(true);
  hlpLbl.Caption(Text(index));
  // Before scaling, Move's line runs from (1935, 1575) to (990, 1800): the button's right edge,
  // halfway down. The buttons share one height, so tool0's serves for each.
  Line1.X1(hlpLbl.Left());
  Line1.Y1(hlpLbl.Top());
  Line1.X2(b.Left() + b.Width());
  Line1.Y2(b.Top() + tool0.Height() / 2);
}

}  // namespace threepoint::ui
