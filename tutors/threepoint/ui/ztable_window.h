#pragma once
// frmTable: the cumulative z table (0.0 to 3.9 by rows, the second decimal by
// columns), refilled each time the main window opens it; hidden, not
// unloaded, when closed.

#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/spread.h"
#include "tutors/threepoint/engine/normal_table.h"

namespace threepoint::ui {

class ThreePointTutor;

class ZTableWindow : public forms::Form {
 public:
  explicit ZTableWindow(ThreePointTutor& app);

  forms::Spread Spread1{*this, "Spread1"};
  forms::Menu mnuClose{*this, "mnuClose"};

  // Writes the table's cells into the grid.
  void ShowTable(const CumulativeTable& table);
  void Close();

 protected:
  void design() override;

 private:
  void loaded();
  ThreePointTutor& app_;
};

}  // namespace threepoint::ui
