/*
 * Converts control text between the 8-bit form the program keeps and Qt's Unicode, and strips
 * access-key marks from captions.
 */
#include "platform/forms/detail/text.h"

#include "platform/base/text.h"
#include "platform/gui/fonts.h"

namespace forms::detail {

QString shown(const Font& font, std::string_view bytes) {
  return platform::gui::decodeForFace(font.name, bytes);
}

std::string typed(const QString& text) { return platform::text::toCp1252(text); }

std::string withoutAccessKeys(std::string_view caption) {
  std::string out;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // "&&&x" gives "&x": each "&" hands over the character after it, while a lone one at the end
    // is dropped.
    if (caption[i] == '&' && i + 1 < caption.size()) {
      ++i;
      out += caption[i];
    } else if (caption[i] != '&') {
      out += caption[i];
    }
  }
  return out;
}

}  // namespace forms::detail
