/*
 * Sets up menu items and window keys; picking an item climbs the parent links that adding it under
 * a menu sets.
 */
#include "shell/forms/menu_items.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>
#include <utility>

#include "platform/forms/form.h"
#include "platform/forms/menu.h"

namespace shell {

void AddMenuItems(forms::Menu& parent, std::initializer_list<MenuItem> items) {
  for (const MenuItem& i : items) {
    i.item.setParentMenu(&parent);
    i.item.Caption(i.caption);
    i.item.Shortcut(i.shortcut);
  }
}

void PickMenuItem(forms::Menu& item) {
  // The walk starts at the item itself and ends at a menu without a parent.
  for (forms::Menu* m = &item; m != nullptr; m = m->parentMenu())
    if (!m->Visible() || !m->Enabled()) return;
  item.click();
}

QShortcut* BindWindowKey(forms::Form& window, const char* keys, std::function<void()> action) {
  QWidget* w = window.window();
  if (w == nullptr) return nullptr;
  // The widget owns the shortcut as its Qt parent, so the returned pointer is valid only while
  // that widget lives.
  auto* key = new QShortcut(QKeySequence(QString::fromLatin1(keys)), w);
  key->setContext(Qt::WindowShortcut);
  QObject::connect(key, &QShortcut::activated, key, std::move(action));
  return key;
}

}  // namespace shell
