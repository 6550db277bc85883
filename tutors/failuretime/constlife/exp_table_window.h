#pragma once
// frmTable: the values of e to the power minus x for x = 0.1 to 7.0, with a
// picture of the exponential curve, and a walkthrough of reading the table
// with a worked example (the Help menu). Modal over the main window.

#include <string>
#include <vector>

#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/spread.h"
#include "tutors/failuretime/lib/ui/table_host.h"

namespace constlife {

// The table's rows as the grid shows them: x ("0.0") and e^-x ("0.0000").
std::vector<std::vector<std::string>> ExpTableRows();

class ExpTableWindow : public forms::Form {
 public:
  ExpTableWindow();

  forms::Spread Spread1{*this, "Spread1"};
  forms::Spread Spread2{*this, "Spread2"};
  forms::PictureBox Image1{*this, "Image1"};
  forms::CommandButton Command1{*this, "Command1"};
  forms::Menu mnuHelp{*this, "mnuHelp"};
  forms::Menu mnuClose{*this, "mnuClose"};

  // OpenExpTable: fills the grid and shows the window modally.
  void OpenExpTable(failuretime::TableHost& host);
  // The walkthrough page.
  void ShowTableHelp();

 protected:
  void design() override;

 private:
  void loaded();
  void activated();
  void helpClicked();
  void closeClicked();
  void drawCurve();
  failuretime::TableHost* host_ = nullptr;
  std::string savedCaption_;
  int walkthroughHalf_ = 1;
};

// The tutor's one table, for the template.
class ExpTables final : public failuretime::TableSet {
 public:
  void Load(failuretime::TableHost& host) override;
  void Open(failuretime::TableHost& host, int which) override;
  void ToggleHelp() override;
  void Close() override;
  ExpTableWindow& window() { return window_; }

 private:
  ExpTableWindow window_;
};

}  // namespace constlife
