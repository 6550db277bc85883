#pragma once
// What the mean-chart tutor using s puts into the template's windows besides
// its profile: the pages of its help window and its windows' icon.

#include "tutors/controlchart/lib/ui/tutor_content.h"

namespace controlchart::sigma {

class SigmaContent final : public ui::TutorContent {
 public:
  void DrawHelpPage(ui::HelpWindow& window, int page) const override;
  // The icon of the tutor's button in the index program (button 11).
  std::string WindowIcon() const override { return "indexicon11.png"; }
};

}  // namespace controlchart::sigma
