#include "shell/forms/show_wrongbox.h"

#include "shell/forms/wrongbox.h"

namespace shell {

void ShowWrongBox(const WrongBoxSetup& setup) {
  WrongBox& box = wrongbox();
  bool answered = false;
  box.onProgramLoad = setup.onLoad;
  auto press = [&box, &answered](forms::CommandButton& button,
                                 const std::function<void(const std::string&)>& action) {
    return [&box, &answered, &button, action] {
      if (answered) return;
      answered = true;
      const std::string caption = button.Caption();
      box.Unload();
      if (action) action(caption);
    };
  };
  box.tryagain.onClick = press(box.tryagain, setup.tryAgain);
  box.Command2.onClick = press(box.Command2, setup.explain);
  if (box.IsLoaded()) box.Unload();
  box.Load();
  box.Show(forms::vbModal, setup.owner);
  const bool closedUnanswered = !answered;
  answered = true;
  // The handlers refer to this call's frame; they must not outlive it.
  box.tryagain.onClick = nullptr;
  box.Command2.onClick = nullptr;
  if (closedUnanswered) {
    if (box.IsLoaded()) box.Unload();
    if (setup.tryAgain) setup.tryAgain(box.tryagain.Caption());
  }
}

}  // namespace shell
