#pragma once
// The z tables. frmTable shows the stored standard normal table (area between
// 0 and z): clicking a cell shades that area under a normal curve above the
// grid, Copy puts the area on the clipboard, and Help turns the window into a
// two-page lesson on reading the table. It is hidden between uses, not
// unloaded, and its grid is also what the z lookups read. `factors` holds the
// same table computed when it loads; it is never shown.

#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/spread.h"
#include "tutors/controlchart/lib/engine/language.h"

namespace controlchart::ui {

class ChartTutor;

// The teal of the z symbol and of the shaded areas, in the table and its help.
inline const forms::Color kCyan = forms::QBColor(3);

class ZTableWindow : public forms::Form {
 public:
  explicit ZTableWindow(ChartTutor& app);

  forms::Spread Spread2{*this, "Spread2"};
  forms::CommandButton Command1{*this, "Command1"};
  forms::Menu mnuhelp{*this, "mnuhelp"};
  forms::Menu mnuedit{*this, "mnuedit"};
  forms::Menu mnucopy{*this, "mnucopy"};
  forms::Menu mnuclose{*this, "mnuclose"};

  // What each showing starts with (the table view and an unshaded curve).
  void Activate();
  void ClickCell(int col, int row);
  void Copy();
  void HelpView();
  void Close();
  void ToggleHelpPage();
  bool inHelpView() const { return helpView_; }
  Single selectedZ() const { return selectedZ_; }

  // The two pages of the help view (the profile chooses which walkthrough).
  void ShowTableHelp();
  void ShowZDefinitionInfo();
  void ShowDefectChartTableHelp();
  void ShowDefectChartZDefinition();

 protected:
  void design() override;

 private:
  void loaded();
  void unshadedCurve();
  void colourCell(int col, int row, bool highlighted);
  void tableSketch(bool redHeadings);
  void tailSums();
  ChartTutor& app_;
  Single selectedZ_ = 0;
  int lastRow_ = 0, lastCol_ = 0;
  bool helpView_ = false;
};

class FactorsWindow : public forms::Form {
 public:
  FactorsWindow();
  forms::Spread C_limits{*this, "C_limits"};
  // Back to the top-left cell (loads the window when needed).
  void HomeCell();

 protected:
  void design() override;
};

}  // namespace controlchart::ui
