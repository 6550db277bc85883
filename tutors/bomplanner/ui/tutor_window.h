#pragma once
// frmanswer, the Tutor window: one drawing surface on which the solution of
// the current step is drawn (the correct tree; the low-level-coded tree with
// its move arrows, level labels and the sentences that tell the moves; the
// bill of materials with check marks beside what the student had right; the
// master schedule and requirements records), with its Solution and Close
// menus. It draws in the 640 x 480 design twips.

#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/spread.h"

namespace bomplanner::ui {

class TutorWindow : public forms::Form {
 public:
  TutorWindow();
  forms::PictureBox Picture2{*this, "Picture2"};  // where trees are drawn
  forms::Spread bill{*this, "bill"};
  forms::Menu mnuanswer{*this, "mnuanswer"};
  forms::Menu ansclose{*this, "ansclose"};

  // Clears the page: the surface, the tree area and the grid hidden.
  void ResetPage();
  // Prints text in a colour at the print position without ending the line
  // ('k' black, 'r' red, 'b' blue), and ends it when asked.
  void PrintColoured(const std::string& text, char colour, bool endLine);

 protected:
  void design() override;
};

// Registers the check-mark face of the bill's solution ("Wingdings", byte 252).
void RegisterCheckMarkFace();

}  // namespace bomplanner::ui
