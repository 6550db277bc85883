#include "shell/forms/show_wrongbox.h"

#include <memory>

#include "shell/forms/wrongbox.h"

namespace shell {

void ShowWrongBox(const WrongBoxSetup& setup) {
  WrongBox& box = wrongbox();
  // Whether a button was pressed since this load; shared with the handlers,
  // which outlive this call when the box is shown modeless.
  auto answered = std::make_shared<bool>(false);
  box.onProgramLoad = setup.onLoad;
  auto press = [&box, answered](forms::CommandButton& button,
                                std::function<void(const std::string&)> action) {
    return [&box, answered, &button, action] {
      if (*answered) return;
      *answered = true;
      const std::string caption = button.Caption();
      box.Unload();
      if (action) action(caption);
    };
  };
  box.tryagain.onClick = press(box.tryagain, setup.tryAgain);
  box.Command2.onClick = press(box.Command2, setup.explain);
  if (box.IsLoaded()) box.Unload();
  box.Load();
  if (!setup.wait) {
    box.Show(forms::vbModeless, setup.owner);
    return;
  }
  box.Show(forms::vbModal, setup.owner);
  const bool closedUnanswered = !*answered;
  *answered = true;
  if (closedUnanswered) {
    if (box.IsLoaded()) box.Unload();
    if (setup.tryAgain) setup.tryAgain(box.tryagain.Caption());
  }
}

}  // namespace shell
