/*
 * Turns the text of an answer box into a whole number and sorts typed keys into the actions a box
 * can take, with no state kept between calls.
 */
#include "tutors/network/pathanalysis/engine/entry.h"

#include <cctype>
#include <cmath>
#include <limits>

namespace pathanalysis {

int readEntry(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::string number;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) number += text[i++];
  bool point = false, digits = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      number += c;
      digits = true;
    } else if (c == '.' && !point) {
      number += c;
      point = true;
    } else {
      break;
    }
  }
  // A lone sign or point, such as "-" or ".", has no digit and reads as 0.
  if (!digits) return 0;
  const double value = std::strtod(number.c_str(), nullptr);
  // A box takes three characters; a longer text from a test still reads without overflow.
  if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<int>::max() / 2) return 0;
  // Under the default rounding mode "12.5" gives 12 and "13.5" gives 14.
  return static_cast<int>(std::nearbyint(value));
}

KeyAction keyAction(int keyAscii) {
  if (keyAscii == 22) return KeyAction::PasteCheck;
  if (keyAscii == 13) return KeyAction::Submit;
  if (keyAscii == 8 || (keyAscii >= '0' && keyAscii <= '9')) return KeyAction::Type;
  return KeyAction::Refuse;
}

}  // namespace pathanalysis
