#pragma once
// frmprob1 "Problem Description" of the demonstration: the sample problem's
// story printed on the window and its precedence table below, on dark cyan.
// Disabled, so the student only reads it.

#include "platform/forms/form.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/spread.h"

namespace pathanalysis::content {

class DemoProblemWindow : public forms::Form {
 public:
  DemoProblemWindow();
  forms::Spread grid1{*this, "grid1"};
  forms::Spread sp{*this, "sp"};
  forms::PictureBox draw_area{*this, "draw_area"};

  // The story line by line and the table (the demonstration's first screen).
  void PrintProblem();

 protected:
  void design() override;
};

}  // namespace pathanalysis::content
