#pragma once
// frmProblem: the problem description window: the word problem, the
// precedence table (at the drawing step without the dummy's row and the
// estimates) and, from the second step on, the problem's network, scrolled
// together by one scroll bar in ten steps.

#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/scrollbar.h"
#include "platform/forms/spread.h"
#include "tutors/network/threepoint/engine/problem_tables.h"

namespace threepoint::ui {

class ThreePointTutor;

class ProblemWindow : public forms::Form {
 public:
  explicit ProblemWindow(ThreePointTutor& app);

  forms::Label lblProblem{*this, "lblProblem"};
  forms::Spread Grid1{*this, "Grid1"};
  forms::PictureBox Draw_Area{*this, "Draw_Area"};
  forms::VScrollBar VScroll1{*this, "VScroll1"};
  forms::Menu mClose{*this, "mClose"};

  // Fills text, table and drawing for the current step.
  void Fill();
  // The table as displayed, heading row included.
  TableRows DisplayedTable() const;
  // Columns of equal width, each the grid's width / columns - 50 x XFactor.
  void EqualColumns();
  // The scroll bar's place: label, grid and drawing moved by value v (0..10).
  void Scrolled();
  void Close();

 protected:
  void design() override;

 private:
  void loaded();
  void resized();
  ThreePointTutor& app_;
};

}  // namespace threepoint::ui
