#pragma once
// Menu items: top-level items form the form's menu bar; an item with children
// opens a submenu. Caption "-" is a separator. A top-level caption that starts
// with a backspace ("\bLc&Table") puts the item, and the items after it, at
// the right end of the bar. Items are controls of kind
// Menu in the form's collection and may be control arrays.

#include <vector>

#include "platform/forms/control.h"

class QAction;
class QMenu;

namespace forms {

class Menu : public Control {
 public:
  Menu(Form& form, std::string name, int index = -1);
  ~Menu() override;

  // Design time: makes this item a child of `parent` (nullptr: the menu bar).
  void setParentMenu(Menu* parent);
  Menu* parentMenu() const { return parent_; }
  // The children in design order.
  std::vector<Menu*> children() const;

  bool Checked() const;
  void Checked(bool v);
  // A shortcut such as "Ctrl+L", "Ctrl+Z", "F1"; empty for none.
  std::string Shortcut() const;
  void Shortcut(const std::string& v);
  bool isSeparator() const;

  // Layer internals.
  QAction* action() const { return action_; }
  QMenu* submenu() const { return submenu_; }
  void buildInto(QMenu* menu);
  void buildIntoBar(QWidget* bar);
  void releaseActions();

 protected:
  QWidget* createWidget(QWidget* parent) override;
  void resetProperties() override;
  void copyOwnProperties(const Control& from) override;
  void applyCaption() override;
  void applyEnabled() override;
  void applyGeometry() override {}
  void applyColors() override {}
  void applyFont() override {}
  bool hasWindow() const override { return false; }
  void updateVisibility() override { applyAction(); }
  void widgetDestroying() override { releaseActions(); }

 private:
  void applyAction();
  void connectAction();
  Menu* parent_ = nullptr;
  bool checked_ = false;
  bool rightJustified_ = false;  // built into the bar's right-hand group
  std::string shortcut_;
  QAction* action_ = nullptr;
  QMenu* submenu_ = nullptr;
};

}  // namespace forms
