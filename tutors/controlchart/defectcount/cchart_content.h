#pragma once
// What the c-chart shows in the template's help window: the average tool,
// copying the data into a spreadsheet package, and rounding the answers.

#include "tutors/controlchart/lib/ui/tutor_content.h"

namespace controlchart::cchart {

class CChartContent final : public ui::TutorContent {
 public:
  void DrawHelpPage(ui::HelpWindow& window, int page) const override;
};

}  // namespace controlchart::cchart
