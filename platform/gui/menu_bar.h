#pragma once
// Right-justified menu bar items: the items of a bar from a given one on stand
// at the bar's right end, as a help item does on Windows. The bar carries a
// separator before them that the application's style neither draws nor
// spaces; it only moves the items after it to the right end.

class QAction;
class QMenuBar;
class QWidget;

namespace platform::gui {

// Adds the bar's right-hand group at its end: the items added to the bar
// after this call stand at its right end. A bar has one such group; a second
// call adds nothing. Returns the group's separator.
QAction* startRightJustified(QMenuBar* bar);

// Whether `widget` is a menu bar with a right-hand group.
bool hasRightJustified(const QWidget* widget);

}  // namespace platform::gui
