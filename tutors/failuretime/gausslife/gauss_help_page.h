#pragma once
// The normal tutor's page of the answer Help window: a button and a line
// for each of the three normal tables (F1 to F3), the Options menu, the
// rounding rules and the note on units.

#include "tutors/failuretime/lib/ui/help_window.h"

namespace gausslife {

class GaussHelpPage final : public failuretime::ui::AnswerHelpPage {
 public:
  void Draw(failuretime::ui::HelpWindow& window) const override;
};

}  // namespace gausslife
