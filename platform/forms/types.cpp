/*
 * Converts between Color values and Qt colours through platform::gui; QBColor and toQColor fall
 * back to black when the palette gives no valid colour.
 */
#include "platform/forms/types.h"

#include <QColor>

#include "platform/gui/palette.h"

namespace forms {

Color QBColor(int number) {
  const QColor c = platform::gui::qbColor(number);
  return c.isValid() ? platform::gui::valueFromColor(c) : vbBlack;
}

QColor toQColor(Color color) {
  const QColor c = platform::gui::colorFromValue(color);
  return c.isValid() ? c : QColor(Qt::black);
}

Color fromQColor(const QColor& color) { return platform::gui::valueFromColor(color); }

}  // namespace forms
