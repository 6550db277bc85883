#pragma once
// What the mean-chart tutor using s puts into the template's windows besides
// its profile: the pages of its help window.

#include "tutors/controlchart/ui/tutor_content.h"

namespace controlchart::sigma {

class SigmaContent final : public ui::TutorContent {
 public:
  void DrawHelpPage(ui::HelpWindow& window, int page) const override;
};

}  // namespace controlchart::sigma
