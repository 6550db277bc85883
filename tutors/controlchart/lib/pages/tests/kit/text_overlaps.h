#pragma once
// The printed texts of a page that stand over one another: what a student
// sees as lines printed over lines. Two texts overlap when their boxes share
// more than a sliver: over a quarter of the lower one's height and more than
// two pixels across (a subscript touching the next line is no overlap); the
// blanks at either end of a text print nothing and count as its width's
// share of the text. Texts of blanks alone, and texts of one character (the
// symbols set in taller faces and raised or lowered by design, such as z,
// the barred letters and the enlarged comma), are passed over.

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "tutors/controlchart/lib/pages/page_surface.h"

namespace controlchart::testkit {

struct TextOverlap {
  TextExtent first, second;
};

inline bool PrintsSomething(const TextExtent& e) {
  const auto first = e.text.find_first_not_of(' ');
  return first != std::string::npos && e.text.find_last_not_of(' ') > first;
}

// The box of a text without the blanks at its ends.
inline QRectF InkBox(const TextExtent& e) {
  const double perChar = e.rect.width() / static_cast<double>(e.text.size());
  const auto lead = e.text.find_first_not_of(' ');
  const auto trail = e.text.size() - 1 - e.text.find_last_not_of(' ');
  return e.rect.adjusted(perChar * static_cast<double>(lead), 0,
                         -perChar * static_cast<double>(trail), 0);
}

inline std::vector<TextOverlap> OverlappingTexts(const std::vector<TextExtent>& texts) {
  std::vector<TextOverlap> found;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (!PrintsSomething(texts[i])) continue;
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      if (!PrintsSomething(texts[j])) continue;
      const QRectF shared = InkBox(texts[i]).intersected(InkBox(texts[j]));
      const double lower = std::min(texts[i].rect.height(), texts[j].rect.height());
      if (shared.width() > 2 && shared.height() > lower / 4) found.push_back({texts[i], texts[j]});
    }
  }
  return found;
}

inline std::vector<TextOverlap> OverlappingTexts(const PageSurface& page) {
  return OverlappingTexts(page.TextExtents());
}

// A printed text and where it stands, for a test's message.
inline std::string Describe(const TextExtent& e) {
  std::ostringstream out;
  out << "\"" << e.text << "\" at (" << e.rect.left() << ", " << e.rect.top() << ") to ("
      << e.rect.right() << ", " << e.rect.bottom() << ")";
  return out.str();
}

inline std::string Describe(const TextOverlap& o) {
  auto one = [](const TextExtent& e) {
    return "\"" + e.text + "\" (" + std::to_string(static_cast<int>(e.rect.left())) + ", " +
           std::to_string(static_cast<int>(e.rect.top())) + ")-(" +
           std::to_string(static_cast<int>(e.rect.right())) + ", " +
           std::to_string(static_cast<int>(e.rect.bottom())) + ")";
  };
  return one(o.first) + " over " + one(o.second);
}

}  // namespace controlchart::testkit
