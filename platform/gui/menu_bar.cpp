#include "platform/gui/menu_bar.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <QVariant>

#include "platform/gui/disabled_look.h"

namespace platform::gui {

namespace {
constexpr char kRightGroup[] = "marlowickRightJustified";
}

QAction* startRightJustified(QMenuBar* bar) {
  if (bar == nullptr) return nullptr;
  for (QAction* a : bar->actions())
    if (a->property(kRightGroup).toBool()) return a;
  QAction* separator = bar->addSeparator();
  separator->setProperty(kRightGroup, true);
  // The application's style sets the group at the right end; under another
  // one (a bare test application) the bar gets a style of its own that does.
  if (bar->style()->styleHint(QStyle::SH_DrawMenuBarSeparator, nullptr, bar) == 0) {
    if (QStyle* base = QStyleFactory::create(bar->style()->name())) {
      QStyle* own = makeClassicStyle(base);
      own->setParent(bar);
      bar->setStyle(own);
    }
  }
  return separator;
}

bool hasRightJustified(const QWidget* widget) {
  if (qobject_cast<const QMenuBar*>(widget) == nullptr) return false;
  for (const QAction* a : widget->actions())
    if (a->property(kRightGroup).toBool()) return true;
  return false;
}

}  // namespace platform::gui
