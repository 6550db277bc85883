#pragma once
// frmTable of the normal tutor: one of the three standard normal tables with
// the standard normal curve above it; a click on a cell shades that cell's
// area. Its Help menu shows a two-page walkthrough (converting to a z-score
// and reading the table, then a worked example), and the Tutor window's
// pages use it for the table-reading explanation of one z value. Loaded
// hidden at start, shown modally over the main window.

#include <string>
#include <vector>

#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/spread.h"
#include "tutors/failuretime/lib/ui/table_host.h"

namespace gausslife {

class GaussTableWindow : public forms::Form {
 public:
  GaussTableWindow();

  forms::Spread Spread1{*this, "Spread1"};
  forms::CommandButton Command1{*this, "Command1"};  // the walkthrough's page button
  forms::Menu mnuHelp{*this, "mnuHelp"};
  forms::Menu mnuClose{*this, "mnuClose"};

  int CurrentTable = 2;  // the kind last asked for
  // -1 while a Tutor page's table-reading explanation is shown.
  int TableFromTutor = 0;

  // Fills the grid and the caption for a kind without showing the window.
  void FillNormalTable(failuretime::TableHost& host, int kind);
  // Fills the grid and shows the window modally.
  void OpenNormalTable(failuretime::TableHost& host, int kind);
  // The table-reading explanation of a z value ("1.67", "-1.67"); the caller shows the window.
  void ShowTableLookup(failuretime::TableHost& host, const std::string& zText, int kind);
  // Shows the window modally over the main window; afterwards the main
  // window stays disabled while the Tutor window is open.
  void ShowOver(failuretime::TableHost& host);
  // Draws the walkthrough page that Command1's caption selects.
  void ShowTableHelp();
  void ClickCell(int column, int row);

 protected:
  void design() override;

 private:
  void loaded();
  void activated();
  void helpClicked();
  void closeClicked();
  void plainView();
  void drawCurve(float lower, float upper);
  void colourCell(int column, int row, bool highlighted);
  void helpPage1(std::vector<std::string>& lines);
  void helpPage2(std::vector<std::string>& lines);
  void stackedFraction(const std::string& numerator, const std::string& denominator);
  void record(const std::string& text, bool withTable);
  failuretime::TableHost* host_ = nullptr;
  std::string savedCaption_;
  int highlightRow_ = 0, highlightCol_ = 0;
  int walkthroughPage_ = 1;
};

// The tutor's three tables, for the template (which = the kind).
class GaussTables final : public failuretime::TableSet {
 public:
  void Load(failuretime::TableHost& host) override;
  void Open(failuretime::TableHost& host, int which) override;
  void OpenLookup(failuretime::TableHost& host, int which, const std::string& zText) override;
  void ToggleHelp() override;
  void NextHelpPage() override;
  void Close() override;
  GaussTableWindow& window() { return window_; }

 private:
  GaussTableWindow window_;
};

}  // namespace gausslife
