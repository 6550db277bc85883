#include "platform/forms/menu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "platform/forms/detail/text.h"
#include "platform/forms/form.h"
#include "platform/gui/menu_bar.h"

namespace forms {

namespace {

// The caption without its access-key mark; a doubled "&" (a shown ampersand) stays.
std::string withoutSingleAmpersands(const std::string& caption) {
  std::string out;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] != '&') {
      out += caption[i];
    } else if (i + 1 < caption.size() && caption[i + 1] == '&') {
      out += "&&";
      ++i;
    }
  }
  return out;
}

// A menu bar item whose caption starts with a backspace stands at the bar's
// right end, with the items after it; the backspace is not shown.
bool rightJustifiedCaption(const std::string& caption) {
  return !caption.empty() && caption.front() == '\b';
}
std::string shownCaption(const std::string& caption) {
  return rightJustifiedCaption(caption) ? caption.substr(1) : caption;
}

}  // namespace

Menu::Menu(Form& form, std::string name, int index)
    : Control(form, ControlKind::Menu, std::move(name), index) {}

Menu::~Menu() { releaseActions(); }

void Menu::resetProperties() {
  parent_ = nullptr;
  checked_ = false;
  shortcut_.clear();
}

void Menu::copyOwnProperties(const Control& from) {
  const auto& m = static_cast<const Menu&>(from);
  parent_ = m.parent_;
  checked_ = m.checked_;
  // A shortcut belongs to one item only.
}

QWidget* Menu::createWidget(QWidget*) { return nullptr; }

void Menu::setParentMenu(Menu* parent) {
  if (parent == this) return;
  parent_ = parent;
  if (alive()) parentForm().menuChanged();
}

std::vector<Menu*> Menu::children() const {
  std::vector<Menu*> out;
  for (Control* c : parentForm().Controls())
    if (c->kind() == ControlKind::Menu && static_cast<Menu*>(c)->parent_ == this)
      out.push_back(static_cast<Menu*>(c));
  return out;
}

bool Menu::isSeparator() const { return common().caption == "-"; }

void Menu::releaseActions() {
  if (action_) QObject::disconnect(action_, nullptr, bridge(), nullptr);
  if (submenu_) QObject::disconnect(submenu_, nullptr, bridge(), nullptr);
  action_ = nullptr;
  submenu_ = nullptr;
}

void Menu::connectAction() {
  if (submenu_) {
    // Opening a submenu raises the parent item's Click, so a program can set
    // up the items before they show.
    onSignal(submenu_, &QMenu::aboutToShow, [this] {
      if (onClick) onClick();
    });
  } else if (action_ && !isSeparator()) {
    onSignal(action_, &QAction::triggered, [this] {
      if (action_) action_->setChecked(checked_);
      if (onClick) onClick();
    });
  }
}

void Menu::buildIntoBar(QWidget* barWidget) {
  auto* bar = static_cast<QMenuBar*>(barWidget);
  rightJustified_ = rightJustifiedCaption(common().caption);
  if (rightJustified_) platform::gui::startRightJustified(bar);
  const std::vector<Menu*> kids = children();
  if (!kids.empty()) {
    submenu_ = new QMenu(bar);
    action_ = submenu_->menuAction();
    for (Menu* k : kids) k->buildInto(submenu_);
  } else {
    action_ = new QAction(bar);
  }
  bar->addAction(action_);
  connectAction();
  applyAction();
}

void Menu::buildInto(QMenu* menu) {
  if (isSeparator()) {
    action_ = menu->addSeparator();
    applyAction();
    return;
  }
  const std::vector<Menu*> kids = children();
  if (!kids.empty()) {
    submenu_ = menu->addMenu(QString());
    action_ = submenu_->menuAction();
    for (Menu* k : kids) k->buildInto(submenu_);
  } else {
    action_ = menu->addAction(QString());
  }
  connectAction();
  applyAction();
}

void Menu::applyAction() {
  if (!action_) return;
  const Common& c = common();
  if (!isSeparator()) {
    // "&" marks the access key, as in Qt's own menu texts. A disabled item of
    // the menu bar gives its access key up: the bar would take the key and do
    // nothing, where a button of the window with the same key should have it.
    const bool barItem = parent_ == nullptr;
    const std::string caption = barItem ? shownCaption(c.caption) : c.caption;
    action_->setText(
        detail::shown(Font{}, barItem && !c.enabled ? withoutSingleAmpersands(caption) : caption));
    action_->setCheckable(checked_);
    action_->setChecked(checked_);
    action_->setShortcut(shortcut_.empty() ? QKeySequence()
                                           : QKeySequence(QString::fromStdString(shortcut_)));
    action_->setShortcutContext(Qt::WindowShortcut);
  }
  action_->setEnabled(c.enabled);
  action_->setVisible(c.visible);
  if (!parent_) {
    if (auto* bar = qobject_cast<QMenuBar*>(action_->parent()); bar && alive()) {
      // The menu bar shows while any of its items is visible.
      bool any = false;
      for (QAction* a : bar->actions()) any = any || a->isVisible();
      if (bar->isVisible() != any) {
        bar->setVisible(any);
        parentForm().relayout();
      }
    }
  }
}

void Menu::applyCaption() {
  // A separator made an item or back, or a bar item moved to the right end or
  // back, builds the bar anew.
  if (action_ && (isSeparator() != action_->isSeparator() ||
                  (!parent_ && rightJustifiedCaption(common().caption) != rightJustified_)))
    parentForm().menuChanged();
  else
    applyAction();
}

void Menu::applyEnabled() { applyAction(); }

bool Menu::Checked() const {
  touch();
  return checked_;
}
void Menu::Checked(bool v) {
  touch();
  checked_ = v;
  applyAction();
}
std::string Menu::Shortcut() const {
  touch();
  return shortcut_;
}
void Menu::Shortcut(const std::string& v) {
  touch();
  shortcut_ = v;
  applyAction();
}

}  // namespace forms
