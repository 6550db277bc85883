#pragma once
// tablehelp "Lc_Table Help": four pages that explain the LcTable, with Prev
// Page and Next Page, and the menus "&Show Table" (the second LcTable window,
// modal over the help) and "&Close".

#include <string>

#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/menu.h"

namespace learnrate::ui {

class TableHelp : public forms::Form {
 public:
  TableHelp();

  forms::CommandButton cmdprev{*this, "cmdprev"};
  forms::CommandButton cmdnext{*this, "cmdnext"};
  forms::Menu mnushow{*this, "mnushow"};
  forms::Menu mnuclose{*this, "mnuclose"};

  int TableHelpPage = 1;

  // Clears the window, enables both buttons and prints page TableHelpPage.
  void ShowTableHelpPage();

 protected:
  void design() override;
};

// Prints page `page` (1..4) of the table help on the form and sets its
// caption; returns the page's plain text.
std::string PrintTableHelpPage(forms::Form& form, int page);

}  // namespace learnrate::ui
