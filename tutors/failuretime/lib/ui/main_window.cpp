/*
 * Connects the menus and tool-bar buttons to the FailureTutor object, which carries out the
 * commands. The constructor settles a list of one to three table entries, design() turns it into
 * captions and shortcuts, and loaded() hides what the tutor has no table for before it reports to
 * the application. The top-level menus start disabled and stay so until TopMenus(true) is called.
 * The handlers keep a reference to the application, which must therefore outlive the window.
 */
#include "tutors/failuretime/lib/ui/main_window.h"

#include "shell/forms/main_window.h"
#include "shell/forms/menu_items.h"
#include "shell/frame/instance.h"
#include "tutors/failuretime/lib/ui/failure_tutor.h"

namespace failuretime::ui {

MainWindow::MainWindow(FailureTutor& app, const std::string& formName,
                       std::vector<TableEntry> tables)
    : forms::MDIForm(formName), app_(app), tables_(std::move(tables)) {
  // A default entry, added even for a tutor without tables; loaded() then hides it.
  if (tables_.empty()) tables_.push_back({"Ta&ble ", "F1", 1, "ztable.bmp"});
  // There are three table menus and three buttons, so a fourth entry would have no control and is
  // dropped.
  if (tables_.size() > 3) tables_.resize(3);
  onLoad = [this] { loaded(); };
  shell::FollowBackdrop(*this);
  // A nonzero cancel keeps the window open when the student does not confirm.
  onQueryUnload = [this](int& cancel, int) {
    if (!app_.ConfirmQuit()) cancel = 1;
  };
  mnuDemo.onClick = [this] { app_.StartDemonstration(); };
  // The session is looked up at each click, so it has to exist by the time the menu is enabled,
  // not when this handler is set.
  mnuPractice.onClick = [this] { app_.session().Commands().StartPractice(); };
  mnuCertify.onClick = [this] { app_.session().Commands().StartCertification(); };
  mnuToolbar.onClick = [this] {
    // The check mark is flipped first and the bar then follows it, which keeps the two in step.
    mnuToolbar.Checked(!mnuToolbar.Checked());
    Picture1.Visible(mnuToolbar.Checked());
  };
  mnuCal.onClick = [this] { app_.Calculator(); };
  mnuPrint.onClick = [this] { app_.PrintCertificate(); };
  cert.onClick = [this] { app_.ChangeSeries(); };
  mnuAbout.onClick = [this] { app_.About(); };
  mnuQuit.onClick = [this] { Unload(); };
  calculator.onClick = [this] {
    app_.ToolbarFocus(false);
    app_.Calculator();
  };
  Picture1.onClick = [this] { app_.ToolbarFocus(true); };
  for (std::size_t i = 0; i < 3; ++i) {
    TableMenu(i).onClick = [this, i] {
      // With one entry, positions 1 and 2 do nothing. The table opened is the entry's `which`, not
      // its position in the list.
      if (i < tables_.size()) app_.OpenTable(tables_[i].which, false);
    };
    TableButton(i).onClick = [this, i] {
      if (i < tables_.size()) app_.OpenTable(tables_[i].which, true);
    };
  }
}

// Any index above 1 gives the third menu, so callers keep i below 3; TableButton works the same
// way.
forms::Menu& MainWindow::TableMenu(std::size_t i) {
  return i == 0 ? mnuTable1 : i == 1 ? mnuTable2 : mnuTable3;
}

forms::SSCommand& MainWindow::TableButton(std::size_t i) {
  return i == 0 ? Command3D1 : i == 1 ? Command3D2 : Command3D3;
}

void MainWindow::design() {
  // The pointers returned point into the strings of tables_, which is not changed after the
  // constructor. Positions without an entry get an empty text.
  const auto tableCaption = [this](std::size_t i) {
    return i < tables_.size() ? tables_[i].caption.c_str() : "";
  };
  const auto tableKey = [this](std::size_t i) {
    return i < tables_.size() ? tables_[i].shortcut.c_str() : "";
  };
  WindowState(forms::vbMaximized);
  Move(0, 0, 9600, 7200);
  Picture1.Align(1);
  Picture1.BackColor(forms::RGB(192, 192, 192));
  Picture1.BorderStyle(0);
  Picture1.Height(675);
  // Each button is 600 wide and starts 30 right of the number given, so the table buttons stand
  // edge to edge at 1155, 1755 and 2355.
  for (auto [button, left] : {std::pair{&calculator, 0.0}, std::pair{&calcHelpButn, 540.0},
                              std::pair{&Command3D1, 1125.0}, std::pair{&Command3D2, 1725.0},
                              std::pair{&Command3D3, 2325.0}}) {
    button->setContainer(&Picture1);
    button->Move(left + 30, 70, 600, 535);
  }
  calculator.Tag("Calculator");
  calcHelpButn.Visible(false);
  for (std::size_t i = 0; i < 3; ++i) TableButton(i).Tag("Table");
  Picture2.Align(2);
  Picture2.BackColor(forms::vbWhite);
  Picture2.BorderStyle(0);
  Picture2.Height(6300);
  Picture2.Visible(false);

  mnuDemo.Caption("&Demonstration");
  mnuPractice.Caption("&Practice");
  mnuCertify.Caption("&Certification");
  mnuOptions.Caption("&Options");
  shell::AddMenuItems(mnuOptions, {{mnuToolbar, "&Toolbar", "Ctrl+T"},
                                   {mnuCal, "&Calculator", "Ctrl+C"},
                                   {mnuCalHelp, "Calculator &Help", "Ctrl+H"},
                                   {sep1, "-"},
                                   {mnuTable1, tableCaption(0), tableKey(0)},
                                   {mnuTable2, tableCaption(1), tableKey(1)},
                                   {mnuTable3, tableCaption(2), tableKey(2)},
                                   {sep2, "-"},
                                   {mnuPrint, "&Print Certificate", "Ctrl+P"},
                                   {cert, "C&ertification Series", "Ctrl+E"},
                                   {sep3, "-"},
                                   {mnuAbout, "&About Module", "Ctrl+A"}});
  mnuToolbar.Checked(true);
  mnuCalHelp.Visible(false);
  mnuQuit.Caption("&Quit");
  TopMenus(false);
}

// The demonstration menu is corrected after the loop, because the loop has just enabled it along
// with the others.
void MainWindow::TopMenus(bool enabled) {
  for (forms::Menu* m : {&mnuDemo, &mnuPractice, &mnuCertify, &mnuOptions, &mnuQuit})
    m->Enabled(enabled);
  // A tutor without a demonstration keeps its menu disabled.
  if (!app_.HasDemo()) mnuDemo.Enabled(false);
}

void MainWindow::loaded() {
  shell::PlaceMainWindow(*this);
  // A tutor without tables has no table entries.
  const bool tables = app_.HasTables();
  for (std::size_t i = 0; i < 3; ++i) {
    // The list is never empty, so its size alone cannot tell that a tutor has no tables; both
    // conditions are needed. With two entries only the third menu and button are hidden.
    const bool shown = tables && i < tables_.size();
    TableMenu(i).Visible(shown);
    TableButton(i).Visible(shown);
  }
  // sep1 stays, so without tables a single separator remains between the calculator and
  // certificate items.
  sep2.Visible(tables);
  // Comes last, so that the application finds the window placed and its table entries settled.
  app_.MainLoaded();
}

}  // namespace failuretime::ui
