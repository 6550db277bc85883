#pragma once
// parent, the decision tutors' main window: the toolbar with the calculator
// button, the backdrop picture, and the menus that start the modes and hold
// the options. A program may add one Options item of its own after
// Calculator (it is left out when the program names none).

#include <functional>
#include <string>

#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/threed.h"

namespace payoff::ui {

struct MenuItemDesign {
  std::string name;  // empty: no item
  std::string caption;
  std::string shortcut;
};

class ParentWindow : public forms::MDIForm {
 public:
  ParentWindow(std::string designCaption, MenuItemDesign extraOption);

  forms::PictureBox Picture1{*this, "Picture1"};  // the toolbar
  forms::SSCommand calculator{*this, "calculator"};
  forms::PictureBox Picture2{*this, "Picture2"};  // the backdrop

  forms::Menu mnuDemo{*this, "mnuDemo"};
  forms::Menu mnuPractice{*this, "mnuPractice"};
  forms::Menu mnuCertify{*this, "mnuCertify"};
  forms::Menu mnuOptions{*this, "mnuOptions"};
  forms::Menu mnuToolbar{*this, "mnuToolbar"};
  forms::Menu mnuCal{*this, "mnuCal"};
  forms::Menu mnuExtra;
  forms::Menu mnuSep1{*this, "mnuSep1"};
  forms::Menu mnuPrint{*this, "mnuPrint"};
  forms::Menu mnucertseries{*this, "mnucertseries"};
  forms::Menu mnuSep2{*this, "mnuSep2"};
  forms::Menu mnuAbout{*this, "mnuAbout"};
  forms::Menu mnuQuit{*this, "mnuQuit"};

  // The five top menus.
  void EnableTopMenus(bool enabled);

  // A program's own design step, run after the family's (controls of its own
  // on the toolbar).
  std::function<void(ParentWindow&)> onDesign;

 protected:
  void design() override;

 private:
  std::string designCaption_;
  MenuItemDesign extra_;
};

}  // namespace payoff::ui
