/*
 * Holds the help wording as literal data and picks the blocks of one page by number. Each block is
 * filled by position: heading, picture number, then the lines on purpose, mouse use and keyboard
 * use. The vectors are built anew on each call, so a caller may change its copy without affecting
 * later calls. The closing note of page 1 is not among the blocks; it stands in kToolHelpNote.
 */
#include "tutors/reliable/engine/tool_help.h"

namespace reliable {

// The initialisers follow the member order of ToolHelpBlock, and the last three lists have the
// same type, so swapping the mouse and keyboard texts would still compile. Each string is one line
// of text, already broken by hand. Keep the comma between strings: without it the compiler joins
// two neighbours into a single line.
std::vector<ToolHelpBlock> ToolHelpPage(int page) {
  if (page == 1)
    return {
        {"Move",
         0,
         {"Select this button to move an object.  This button can be selected by clicking the",
          "object with the mouse, from the \"Draw Tool\" pull-down menu, or by pressing Ctrl+M."},
         {"Place the mouse cursor on the object, press down the left button and drag the  ",
          "object by moving the cursor to the required position and then release the left",
          "button."},
         {"To select the object to be moved, place the intersection of the two axes on the  ",
          "object and press 'Enter'.  Then, move the intersection to the required position by ",
          "using the arrow keys and press enter again to position the object at that place."}},
        {"Component",
         1,
         {"Select this button to add a component.  This button can be selected by clicking the",
          "object with the mouse, from the ''Draw Tool'' pull-down menu, or by pressing Ctrl+O."},
         {"Click the mouse where the component is to be inserted and press 'Enter'.  Then, ",
          "enter the reliability of the component in the input box which comes up."},
         {"Place the intersection of the two axes where the component is to be inserted.  Then,",
          "enter in the input box which comes up, the reliability of the component."}},
        {"Backup",
         2,
         {"Select this button to add a backup.  This button can be selected by clicking the",
          "object with the mouse, from the ''Draw Tool'' pull-down menu, or by pressing Ctrl+B."},
         {"Similar to that of component tool. "},
         {"Similar to that of component tool."}},
    };
  // Picture numbers run on across the pages: 0 to 2 on page 1, 3 and 4 here, 5 to 7 on page 3.
  // They are tied to the tool, not to the position in the list, so a block that moves keeps its
  // number. The Line block refers the reader to the Switch tool, as Backup does to Component on
  // page 1, so each such pair belongs together and in this order.
  if (page == 2)
    return {
        {"Switch",
         3,
         {"Select this button to draw a switch between a component and a backup.  This ",
          "button can be selected by clicking the object with the mouse, from the \"Draw Tool\"  ",
          "pull-down menu, or by pressing Ctrl+W."},
         {"Select the two objects between which the switch is to be drawn by dragging the",
          "mouse from one object and releasing it on the other object.  If the mouse is not",
          "clicked on an object or not released on an object, then you will be asked to enter ",
          "the IDs of the objects separated by a comma."},
         {"Here each object is selected by placing the intersection of the axes on each object",
          "and then pressing 'Enter'.  This way, both the objects between which the switch is to",
          "be drawn are selected.  If any of the objects is not selected, then a message box ",
          "comes up asking you to enter the objects' IDs separated by a comma."}},
        {"Line",
         4,
         {"Select this button to draw a line between two objects.  This button can be selected",
          "by clicking the object with the mouse, from the \"Draw Tool\" pull-down menu, or by  ",
          "pressing Ctrl+L."},
         {"Similar to that of Switch Tool."},
         {"Similar to that of Switch Tool."}},
    };
  // Undo repeats one sentence for mouse and keyboard because selecting the tool is already the
  // whole action, with no object or area to point at. Edit and Erase do need a place, so their two
  // texts differ.
  if (page == 3)
    return {
        {"Edit",
         5,
         {"Select this button to edit the reliability of a component or a backup or a switch.  ",
          "This button can be selected by clicking the object with the mouse, from the ",
          "\"Draw Tool\" pull-down menu, or by pressing Ctrl+D."},
         {"Click the mouse on the component (or backup or switch), whose reliability is to ",
          "be changed."},
         {"Place the intersection of the two axes on the component (or backup or switch), ",
          "whose reliability has to be changed and press 'Enter'."}},
        {"Erase",
         6,
         {"Select this button to erase some part of the system.  This button can be selected ",
          "by clicking the object with the mouse, from the \"Draw Tool\" pull-down menu, or by  ",
          "pressing Ctrl+R."},
         {"The eraser is in the shape of a rectangle.  Whatever comes under this rectangle ",
          "is erased.  Draw the rectangle by clicking the mouse on one corner, dragging the ",
          "mouse to the opposite corner and then releasing the mouse button."},
         {"Press 'Enter' at the two opposite corners of the area in which you wish to draw the ",
          "rectangle."}},
        {"Undo",
         7,
         {"Select this button to undo the previous action.  This button can be selected by ",
          "clicking on the object with the mouse, from the \"Draw Tool\" pull-down menu, or by  ",
          "pressing Ctrl+U."},
         {"By just selecting the tool, the previous action is undone."},
         {"By just selecting the tool, the previous action is undone."}},
    };
  // Any other number, 0 and negatives included, gives an empty vector, so a caller can test for
  // empty instead of knowing the page count.
  return {};
}

}  // namespace reliable
