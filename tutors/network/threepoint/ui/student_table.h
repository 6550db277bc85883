#pragma once
// frmSpt ("SPT"): a window that is never shown; its grid holds the student's
// precedence table built from the drawing (an activity, then the activities
// it immediately precedes joined by ",", or "End"), which the drawing check
// and the error explanation read.

#include <string>

#include "platform/forms/form.h"
#include "platform/forms/spread.h"
#include "tutors/network/lib/precedence.h"

namespace threepoint::ui {

class StudentTable : public forms::Form {
 public:
  StudentTable();

  forms::Spread spd1{*this, "spd1"};

  // The grid filled from the table (the window is loaded, hidden, on first use).
  void Fill(const network::StudentPrecedence& table);
  // Column 2 of the first row whose column 1, trimmed and case-blind, is the name; "" when none.
  std::string GetStudentPrecedence(const std::string& name) const;

 protected:
  void design() override;
};

}  // namespace threepoint::ui
