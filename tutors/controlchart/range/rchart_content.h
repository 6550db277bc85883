#pragma once
// What the R-chart tutor puts into the template's windows besides its
// profile: the three pages of its help window (the Average tool, copying the
// sample data, rounding) and its windows' icon.

#include <memory>

#include "tutors/controlchart/lib/ui/tutor_content.h"

namespace controlchart::rchart {

class RChartContent final : public ui::TutorContent {
 public:
  void DrawHelpPage(ui::HelpWindow& window, int page) const override;
  // The icon of the tutor's button in the index program.
  std::string WindowIcon() const override { return "indexicon12.png"; }
  // The factor table window in place of the z table.
  ui::TableWindow* OwnTable(ui::ChartTutor& tutor) const override;

 private:
  mutable std::unique_ptr<ui::TableWindow> factors_;
};

}  // namespace controlchart::rchart
