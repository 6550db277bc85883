#pragma once
// The failure-time tutor's main window (an MDI form, maximised): the tool bar
// (calculator, calculator help never shown, the table button), the
// background picture shown while no session runs, and the menus of the
// modes and options.

#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/threed.h"
#include "tutors/failuretime/lib/ui/tutor_definition.h"

namespace failuretime::ui {

class FailureTutor;

class MainWindow : public forms::MDIForm {
 public:
  MainWindow(FailureTutor& app, const std::string& formName, std::vector<TableEntry> tables);

  forms::PictureBox Picture1{*this, "Picture1"};  // the tool bar
  forms::SSCommand calculator{*this, "calculator"};
  forms::SSCommand calcHelpButn{*this, "calcHelpButn"};
  // The table buttons, one per table entry.
  forms::SSCommand Command3D1{*this, "Command3D1"};
  forms::SSCommand Command3D2{*this, "Command3D2"};
  forms::SSCommand Command3D3{*this, "Command3D3"};
  forms::PictureBox Picture2{*this, "Picture2"};  // the background picture

  forms::Menu mnuDemo{*this, "mnuDemo"};
  forms::Menu mnuPractice{*this, "mnuPractice"};
  forms::Menu mnuCertify{*this, "mnuCertify"};
  forms::Menu mnuOptions{*this, "mnuOptions"};
  forms::Menu mnuToolbar{*this, "mnuToolbar"};
  forms::Menu mnuCal{*this, "mnuCal"};
  forms::Menu mnuCalHelp{*this, "mnuCalHelp"};
  forms::Menu sep1{*this, "sep1"};
  forms::Menu mnuTable1{*this, "mnuTable1"};
  forms::Menu mnuTable2{*this, "mnuTable2"};
  forms::Menu mnuTable3{*this, "mnuTable3"};
  forms::Menu sep2{*this, "sep2"};
  forms::Menu mnuPrint{*this, "mnuPrint"};
  forms::Menu cert{*this, "cert"};
  forms::Menu sep3{*this, "sep3"};
  forms::Menu mnuAbout{*this, "mnuAbout"};
  forms::Menu mnuQuit{*this, "mnuQuit"};

  // The five top-level menus.
  void TopMenus(bool enabled);
  // The table entries and their menu items and tool-bar buttons.
  const std::vector<TableEntry>& Tables() const { return tables_; }
  forms::Menu& TableMenu(std::size_t i);
  forms::SSCommand& TableButton(std::size_t i);

 protected:
  void design() override;

 private:
  void loaded();
  FailureTutor& app_;
  std::vector<TableEntry> tables_;
};

}  // namespace failuretime::ui
