#pragma once
// The index form `launcher`: the menu of the 23 module buttons with their
// icons, the copyright line and the bottom buttons. Its load handler signs the
// student in; a module button starts its module and waits for it while the form
// keeps answering; the form refuses to close while a module runs.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "launcher/launcher_state.h"
#include "launcher/module_start.h"
#include "platform/forms/buttons.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/threed.h"

namespace launcher {

class LauncherForm : public forms::Form {
 public:
  explicit LauncherForm(LauncherState& state);
  ~LauncherForm() override;

  forms::ControlArray<forms::Label> Label1{*this, "Label1"};
  forms::SSPanel Panel3D1{*this, "Panel3D1"};
  forms::ControlArray<forms::CommandButton> Command1{*this, "Command1"};
  forms::ControlArray<forms::Image> Image1{*this, "Image1"};
  forms::SSPanel Panel3D2{*this, "Panel3D2"};
  forms::ControlArray<forms::SSCommand> Command3D1{*this, "Command3D1"};

  LauncherState& launcherState() { return state_; }

  // StartModule for button i, as a click on it does.
  void StartModule(int i);
  // A click on bottom button i (0 Quit, 1 Progress Report, 2 Download).
  void BottomButton(int i);

  // Whether the sign-in refused the student (the program then ends).
  bool signInRefused() const { return signInRefused_; }

  // The services module starts use; tests replace parts of them.
  LaunchServices& services() { return services_; }

  // Where the form's program folder comes from (App.Path) and the sign-in call
  // (GetNameNum of the enrolment library); tests replace them.
  std::function<std::string()> programFolderSource;
  std::function<std::optional<std::int32_t>(LauncherState&, void* owner, std::string* error)>
      signInCall;
  // Runs when the form has unloaded: ends the program's event loop.
  std::function<void()> programEnd;

 protected:
  void design() override;

 private:
  void formLoad();
  void formResize();
  void formQueryUnload(int& cancel, int unloadMode);
  void moduleEnded();
  void loadIcons();
  void signIn();
  void addFontFile();
  void removeFontFile();

  LauncherState& state_;
  LaunchServices services_;
  bool signInRefused_ = false;
  bool endingProgram_ = false;
  std::function<void(int)> previousEndHook_;
  int fontId_ = -1;
};

// The fixed copyright line shown until the copyright year is known.
std::string fixedCopyrightLine();

}  // namespace launcher
