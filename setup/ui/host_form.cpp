/*
 * Builds a pop-up menu and a set of named timers from two constant tables and routes their events
 * to functions the caller supplies. The constructor creates the controls before it calls Load(),
 * so that design() finds them when it sets captions, visibility and intervals. A menu click goes
 * to the callback last given to popupFeatureMenu(), and a timer tick finds its function by name in
 * ticks_.
 */
#include "setup/ui/host_form.h"

#include "platform/base/text.h"

namespace setup::ui {
namespace {

struct MenuItem {
  const char* name;
  int line;             // the caption's message-table line; 0: the caption below
  const char* caption;  // the caption of items without a line
  bool visible;
  bool separator;
  script::FeatureAction action;
};

// The order counts: the constructor fills items_ from this table and design() pairs items_[i] with
// kItems[i]. Invisible entries are created too, so menuItem() finds them.
const MenuItem kItems[] = {
    {"InstallComponentOnly1", 113, "", true, false, script::FeatureAction::InstallOnly},
    {"InstallComponentwithSubComponents1", 114, "", true, false,
     script::FeatureAction::InstallEntire},
    {"N1", 0, "-", true, true, script::FeatureAction::UnavailableEntire},
    {"Entirefeaturewillbeunavailable1", 115, "", true, false,
     script::FeatureAction::UnavailableEntire},
    {"DoNotInstallComponentOnly1", 0, "Do Not Install Component &Only", false, false,
     script::FeatureAction::UnavailableOnly},
    {"DoNotInstallComponentorSubComponents1", 0, "Do &Not Install Component or Sub Components",
     false, false, script::FeatureAction::UnavailableEntire},
};

const char* const kWatchdogs[] = {"thzTimer",   "thyTimer",  "thxTimer",  "traxTimer",
                                  "tdemTimer",  "traTimer",  "tfafTimer", "plugTimer",
                                  "spoolTimer", "tcemTimer", "teemTimer"};

}  // namespace

HostForm::HostForm(const MessageTable& messages)
    : forms::Form("ImageListPool"), messages_(messages), popup_(*this, "Popup") {
  for (const MenuItem& item : kItems) {
    auto menu = std::make_unique<forms::Menu>(*this, item.name);
    menu->setParentMenu(&popup_);
    if (!item.separator) {
      const script::FeatureAction action = item.action;
      menu->onClick = [this, action] { choose(action); };
    }
    items_.push_back(std::move(menu));
  }
  for (const char* name : kWatchdogs) {
    auto timer = std::make_unique<forms::Timer>(*this, name);
    const QString key = QLatin1String(name);
    timer->onTimer = [this, key] {
      // The timer is off while its tick runs; the tick may start it again.
      timers_.at(key)->Enabled(false);
      if (auto found = ticks_.find(key); found != ticks_.end()) {
        // The function is copied out of the map before it runs, since the tick may call enable()
        // or disable() and so replace or erase the stored one while it is executing.
        const std::function<void()> tick = found->second;
        tick();
      }
    };
    timers_.emplace(key, std::move(timer));
  }
  Load();
}

HostForm::~HostForm() {
  // The ticks capture this form, so the timers stop before it is taken down.
  for (auto& [name, timer] : timers_) timer->Enabled(false);
  Unload();
}

void HostForm::design() {
  Caption("ImageListPool");
  popup_.Visible(false);
  popup_.Caption("Popup");
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const MenuItem& item = kItems[i];
    items_[i]->Caption(item.line ? platform::text::toCp1252(messages_.text(item.line))
                                 : std::string(item.caption));
    items_[i]->Visible(item.visible);
  }
  for (auto& [name, timer] : timers_) {
    timer->Interval(5000);
    timer->Enabled(false);
  }
}

void HostForm::popupFeatureMenu(std::function<void(script::FeatureAction)> chosen) {
  // The callback stays stored after the menu closes, until the next pop-up replaces it. What it
  // captures must outlive any click made through menuItem() in between.
  chosen_ = std::move(chosen);
  PopupMenu(popup_);
}

void HostForm::choose(script::FeatureAction action) {
  if (chosen_) chosen_(action);
}

forms::Menu* HostForm::menuItem(const QString& name) const {
  for (const auto& item : items_)
    if (QString::fromStdString(item->Name()) == name) return item.get();
  return nullptr;
}

forms::Timer* HostForm::timer(const QString& name) const {
  const auto found = timers_.find(name);
  return found == timers_.end() ? nullptr : found->second.get();
}

void HostForm::enable(const QString& name, std::function<void()> tick) {
  // An unknown name is ignored and leaves no entry in ticks_.
  forms::Timer* t = timer(name);
  if (!t) return;
  // Stored before the timer starts, so the first tick finds its function. Enabling a name again
  // replaces the earlier function.
  ticks_[name] = std::move(tick);
  t->Enabled(true);
}

void HostForm::disable(const QString& name) {
  if (forms::Timer* t = timer(name)) t->Enabled(false);
  ticks_.erase(name);
}

}  // namespace setup::ui
