#include "shell/forms/show_wrongbox.h"

#include <QWidget>
#include <memory>

#include "platform/forms/app.h"
#include "platform/forms/form.h"
#include "platform/gui/placement.h"
#include "shell/forms/wrongbox.h"

namespace shell {

namespace {

// Which button ended this load of the box, and its caption.
struct Press {
  int button = 0;  // 0 none yet, 1 the left one, 2 the right one
  std::string caption;
};

// The box moved off what the step asks about, within its owner's window.
void keepClearOfAsked(WrongBox& box, const WrongBoxSetup& setup) {
  if (!setup.asked || setup.owner == nullptr) return;
  const std::vector<QRect> asked = setup.asked();
  QWidget* frame = box.frame();
  QWidget* owner = setup.owner->window();
  if (asked.empty() || frame == nullptr || owner == nullptr) return;
  const QRect room(owner->mapToGlobal(QPoint(0, 0)), owner->size());
  const QRect now(frame->mapToGlobal(QPoint(0, 0)), frame->size());
  const QRect placed = platform::gui::placeClearOf(now, asked, room);
  if (placed == now) return;
  box.Move(box.Left() + (placed.x() - now.x()) * forms::Screen().TwipsPerPixelX(),
           box.Top() + (placed.y() - now.y()) * forms::Screen().TwipsPerPixelY());
}

}  // namespace

QRect OnScreen(const forms::Control& control) {
  const QWidget* shown = control.widget();
  if (shown == nullptr || !shown->isVisible()) return {};
  QRect on(shown->mapToGlobal(QPoint(0, 0)), shown->size());
  for (const QWidget* w = shown->parentWidget(); w != nullptr && !on.isEmpty();
       w = w->isWindow() ? nullptr : w->parentWidget())
    on = on.intersected(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
  return on;
}

void ShowWrongBox(const WrongBoxSetup& setup) {
  WrongBox& box = wrongbox();
  // Shared with the handlers, which outlive this call when the box is modeless.
  auto press = std::make_shared<Press>();
  box.onProgramLoad = setup.onLoad;
  box.onProgramScaled = setup.onScaled;
  const bool wait = setup.wait;
  auto handler = [&box, press, wait, setup](int which, forms::CommandButton& button) {
    return [&box, press, wait, setup, which, &button] {
      if (press->button != 0) return;
      press->button = which;
      press->caption = button.Caption();
      box.Unload();
      // A modal box acts once its loop has ended (below); a modeless one now.
      if (wait) return;
      const auto& action = which == 1 ? setup.tryAgain : setup.explain;
      if (action) action(press->caption);
    };
  };
  box.tryagain.onClick = handler(1, box.tryagain);
  box.Command2.onClick = handler(2, box.Command2);
  if (box.IsLoaded()) box.Unload();
  box.Load();
  keepClearOfAsked(box, setup);
  // Read while the box is loaded (touching a control of an unloaded form would load it again).
  const std::string leftCaption = box.tryagain.Caption();
  if (!wait) {
    box.Show(forms::vbModeless, setup.owner);
    return;
  }
  box.Show(forms::vbModal, setup.owner);
  if (press->button == 0) {
    // Closed without either button: the same as the left one.
    press->button = 1;
    press->caption = leftCaption;
  }
  if (box.IsLoaded()) box.Unload();
  const auto& action = press->button == 1 ? setup.tryAgain : setup.explain;
  if (action) action(press->caption);
}

}  // namespace shell
