#pragma once
// The hidden host form of the wizard: a form that is never shown and holds
// what no single page owns: the feature tree's pop-up menu and the watchdog
// timers that give up a worker thread which stopped answering after the user
// cancelled. One is made before the script runs and freed after it.

#include <QString>
#include <functional>
#include <map>
#include <memory>

#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/timer.h"
#include "setup/core/message_table.h"
#include "setup/script/feature_tree.h"
#include "setup/script/worker.h"

namespace setup::ui {

class HostForm : public forms::Form, public script::WatchdogTimers {
 public:
  explicit HostForm(const MessageTable& messages);
  ~HostForm() override;

  // Pops up the feature menu; a chosen item is handed to chosen (nothing
  // happens when the menu closes without a choice).
  void popupFeatureMenu(std::function<void(script::FeatureAction)> chosen);

  // The watchdogs, 5000 ms each.
  void enable(const QString& timer, std::function<void()> tick) override;
  void disable(const QString& timer) override;
  forms::Timer* timer(const QString& name) const;

  // The menu's items by name, for those that drive it without a mouse.
  forms::Menu* menuItem(const QString& name) const;

 private:
  void design() override;
  void choose(script::FeatureAction action);

  const MessageTable& messages_;
  forms::Menu popup_;
  std::vector<std::unique_ptr<forms::Menu>> items_;
  std::map<QString, std::unique_ptr<forms::Timer>> timers_;
  std::map<QString, std::function<void()>> ticks_;
  std::function<void(script::FeatureAction)> chosen_;
};

}  // namespace setup::ui
