#pragma once
// What the p-chart tutor puts into the template's windows besides its
// profile: the three pages of its help window (the Sum tool, copying the
// data, rounding) and its windows' icon.

#include "tutors/controlchart/lib/ui/tutor_content.h"

namespace controlchart::pchart {

class PChartHelp final : public ui::TutorContent {
 public:
  void DrawHelpPage(ui::HelpWindow& window, int page) const override;
  // The icon of the tutor's button in the index program (button 13).
  std::string WindowIcon() const override { return "indexicon13.png"; }
};

}  // namespace controlchart::pchart
