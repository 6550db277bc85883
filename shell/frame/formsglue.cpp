/*
 * Connects the forms runtime to the shell's instance check and program end, and applies the system
 * menu model to real forms. The form overloads do the form's part and leave the rest to the
 * form-free functions.
 */
#include "shell/frame/formsglue.h"

#include <map>

#include "platform/forms/app.h"
#include "platform/forms/form.h"
#include "platform/forms/types.h"
#include "shell/frame/instance.h"
#include "shell/frame/state.h"

namespace shell {

void attachToForms() {
  static bool attached = false;
  if (attached) return;
  attached = true;
  forms::App().setPrevInstanceHook([] { return previousInstanceRunning(); });
  setBeforeEndHook([](bool quiet) {
    if (quiet)
      forms::discardAllForms();
    else
      forms::unloadAllForms();
  });
}

void CheckPrevInstance(forms::Form& form) {
  CheckPrevInstance(form, state().ProgramTitle.empty() ? defaultTitle() : state().ProgramTitle);
}

void CheckPrevInstance(forms::Form& form, const std::string& title) {
  // The hook must be in place before PrevInstance is asked.
  attachToForms();
  if (!forms::App().PrevInstance()) return;
  // Hidden first, because the next call shows a message and ends the program.
  form.Hide();
  CheckPrevInstanceWithTitle(title);
}

SystemMenu& systemMenuOf(const forms::Form& form) {
  // Map entries stay where they are as others are added, so a returned reference remains valid.
  static std::map<const forms::Form*, SystemMenu> menus;
  return menus[&form];
}

void TrimSystemMenu(forms::Form& form) {
  if (state().FactorSnapped == 0) return;
  TrimSystemMenu(systemMenuOf(form));
  // The window keeps the size and place its form gives it: no maximize box,
  // and a frame that does not resize.
  form.MaxButton(false);
  if (form.BorderStyle() == forms::vbSizable) form.BorderStyle(forms::vbFixedSingle);
  if (form.BorderStyle() == forms::vbSizableToolWindow) form.BorderStyle(forms::vbFixedToolWindow);
}

}  // namespace shell
