/*
 * Builds the tutors' common main window. The constructor keeps the caption and the optional menu
 * item, and design() lays out the toolbar, the backdrop and the menus from them. design() also
 * switches the top menus off, so EnableTopMenus(true) has to be called before they can be used.
 */
#include "tutors/payoff/lib/ui/parent_window.h"

#include "platform/forms/types.h"
#include "shell/forms/main_window.h"

namespace payoff::ui {

// Members are initialised in declaration order, so mnuExtra reads the option's name before extra_
// takes the option by move. Declaring extra_ ahead of mnuExtra would break that.
ParentWindow::ParentWindow(std::string designCaption, MenuItemDesign extraOption)
    : forms::MDIForm("parent"),
      mnuExtra(*this, extraOption.name.empty() ? "mnuExtra" : extraOption.name),
      designCaption_(std::move(designCaption)),
      extra_(std::move(extraOption)) {
  // On a snapped screen the window stands at its standard size over the black backdrop.
  onLoad = [this] { shell::PlaceMainWindow(*this); };
  shell::FollowBackdrop(*this);
}

void ParentWindow::design() {
  Caption(designCaption_);
  WindowState(forms::vbMaximized);
  BackColor(forms::vbWhite);
  Move(0, 0, 9600, 7200);

  Picture1.Align(1);
  Picture1.BackColor(forms::RGB(192, 192, 192));
  Picture1.BorderStyle(0);
  Picture1.Height(675);
  calculator.setContainer(&Picture1);
  calculator.Move(0, 50, 600, 535);
  calculator.Tag("Calculator");

  Picture2.Align(2);
  Picture2.BackColor(forms::vbWhite);
  Picture2.BorderStyle(0);
  Picture2.Height(6000);
  Picture2.Visible(false);

  struct Item {
    forms::Menu& menu;
    forms::Menu* parent;
    std::string caption;
    std::string shortcut;
  };
  // Entries with a null parent are the top menus; the others hang under mnuOptions.
  for (const Item& i :
       {Item{mnuDemo, nullptr, "&Demonstration", ""}, Item{mnuPractice, nullptr, "&Practice", ""},
        Item{mnuCertify, nullptr, "&Certification", ""}, Item{mnuOptions, nullptr, "&Options", ""},
        Item{mnuToolbar, &mnuOptions, "&Toolbar", "Ctrl+T"},
        Item{mnuCal, &mnuOptions, "&Calculator", "Ctrl+C"},
        Item{mnuExtra, &mnuOptions, extra_.caption, extra_.shortcut},
        Item{mnuSep1, &mnuOptions, "-", ""},
        Item{mnuPrint, &mnuOptions, "&Print Certificate", "Ctrl+P"},
        Item{mnucertseries, &mnuOptions, "C&ertification Series", "Ctrl+E"},
        Item{mnuSep2, &mnuOptions, "-", ""}, Item{mnuAbout, &mnuOptions, "&About Module", "Ctrl+A"},
        Item{mnuQuit, nullptr, "&Quit", ""}}) {
    i.menu.setParentMenu(i.parent);
    // Without an extra option mnuExtra has an empty caption and gets "-" in its place.
    i.menu.Caption(i.caption.empty() ? "-" : i.caption);
    if (!i.shortcut.empty()) i.menu.Shortcut(i.shortcut);
  }
  // The name decides whether the extra item shows, not its caption.
  mnuExtra.Visible(!extra_.name.empty());
  mnuToolbar.Checked(true);
  EnableTopMenus(false);
  // Running last, this step can override anything set above; it must be assigned before design()
  // runs to have an effect.
  if (onDesign) onDesign(*this);
}

void ParentWindow::EnableTopMenus(bool enabled) {
  for (forms::Menu* m : {&mnuDemo, &mnuPractice, &mnuCertify, &mnuOptions, &mnuQuit})
    m->Enabled(enabled);
}

}  // namespace payoff::ui
