#pragma once
// factors: the R-chart's table of control-chart factors (A2, D3, D4 for
// subgroups of 2 to 20). A click highlights a cell and makes it the one Copy
// puts on the clipboard; Help turns the window into a page on the table's
// columns, whose menu item "&Close" goes back to the table.

#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/spread.h"
#include "tutors/controlchart/lib/ui/tutor_content.h"
#include "tutors/controlchart/range/factor_table.h"

namespace controlchart::ui {
class ChartTutor;
}

namespace controlchart::rchart {

class FactorsWindow final : public forms::Form, public ui::TableWindow {
 public:
  explicit FactorsWindow(ui::ChartTutor& app);

  forms::Spread c_Limits{*this, "c_Limits"};
  forms::Label Label1{*this, "Label1"};
  forms::Menu mnucopy{*this, "mnucopy"};
  forms::Menu mnucopy1{*this, "mnucopy1"};
  forms::Menu mnuHelp{*this, "mnuHelp"};
  forms::Menu mnuTable{*this, "mnuTable"};
  forms::Menu mnuclose{*this, "mnuclose"};

  // ui::TableWindow: shown modally over the main window; Close.
  void ShowTable() override;
  void CloseTable() override;

  void ClickCell(int col, int row);
  // The text Copy puts on the clipboard.
  std::string CopyText() const;
  void HelpPage();
  void TablePage();
  bool onHelpPage() const { return helpPage_; }

 protected:
  void design() override;

 private:
  void loaded();
  void printNote(int firstLine);
  ui::ChartTutor& app_;
  int lastCol_ = 0, lastRow_ = 0;
  int copyCol_ = 0, copyRow_ = 0;
  bool helpPage_ = false;
};

}  // namespace controlchart::rchart
