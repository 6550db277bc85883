#pragma once
// Whether the colon after a page's red "Note" is printed in red: the page's
// pixels under the colon, found from the printed text that holds it (the
// text "Note:  " itself, or the ":  " printed just after "Note").

#include <QColor>
#include <QImage>
#include <optional>
#include <string>

#include "platform/gui/canvas.h"
#include "tutors/controlchart/lib/pages/page_surface.h"

namespace controlchart::testkit {

// nullopt when the page prints no "Note" with a colon.
inline std::optional<bool> NoteColonIsRed(const PageSurface& page,
                                          const platform::gui::Canvas& canvas) {
  const std::vector<TextExtent>& texts = page.TextExtents();
  std::optional<QRectF> colon;
  for (std::size_t i = 0; i < texts.size() && !colon; ++i) {
    const TextExtent& e = texts[i];
    if (e.text.rfind("Note:", 0) == 0) {
      const double perChar = e.rect.width() / static_cast<double>(e.text.size());
      colon = QRectF(e.rect.left() + 4 * perChar, e.rect.top(), perChar, e.rect.height());
    } else if (e.text == "Note" && i + 1 < texts.size() && texts[i + 1].text.rfind(":", 0) == 0) {
      const TextExtent& c = texts[i + 1];
      const double perChar = c.rect.width() / static_cast<double>(c.text.size());
      colon = QRectF(c.rect.left(), c.rect.top(), perChar, c.rect.height());
    }
  }
  if (!colon) return std::nullopt;
  const QImage& image = canvas.image();
  // Red, or the red of a smoothed edge: far more red than green or blue.
  auto reddish = [](const QColor& c) { return c.red() > 150 && c.green() < 110 && c.blue() < 110; };
  const QRect r = colon->toAlignedRect().intersected(image.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (reddish(QColor(image.pixel(x, y)))) return true;
  return false;
}

}  // namespace controlchart::testkit
