#pragma once
// The menu set-up the tutors' main windows share: a run of items put under
// one menu with their captions and shortcut keys, and a key of the window for
// an item the menu hides (a hidden item takes no shortcut key of its own);
// and choosing an item as a person can, for the tutors' scripts.

#include <functional>
#include <initializer_list>

class QShortcut;

namespace forms {
class Form;
class Menu;
}  // namespace forms

namespace shell {

struct MenuItem {
  forms::Menu& item;
  const char* caption;  // "-" makes a separator
  const char* shortcut = "";
};

// Puts the items under `parent` in this order, each with its caption and shortcut.
void AddMenuItems(forms::Menu& parent, std::initializer_list<MenuItem> items);

// Chooses `item` as a person can: only when it and every menu above it are
// shown and enabled.
void PickMenuItem(forms::Menu& item);

// Gives the loaded window the key `keys` ("Ctrl+H"), which runs `action`
// while the window is active. nullptr while the window has no widget.
QShortcut* BindWindowKey(forms::Form& window, const char* keys, std::function<void()> action);

}  // namespace shell
