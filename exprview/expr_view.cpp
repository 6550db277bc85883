// The members of the expression display that change the shared settings,
// and the sink of its failure messages.

#include "exprview/expr_view.h"

#include <cmath>

#include "exprview/layout.h"
#include "platform/gui/message_box.h"

namespace exprview {

namespace {
// A function-local static is built on first use, so a sink can be installed even during the
// start-up of other static objects.
MessageSink& sink() {
  static MessageSink current;
  return current;
}
}  // namespace

void setMessageSink(MessageSink s) { sink() = std::move(s); }

void showLayerMessage(std::string_view text) {
  platform::gui::MessageBox(nullptr, text, kMessageTitle, platform::gui::Buttons::OK,
                            platform::gui::Icon::Critical);
}

void reportMessage(std::string_view text) {
  // An empty sink selects the message box, so passing an empty function to setMessageSink brings
  // the default back.
  if (sink())
    sink()(text);
  else
    showLayerMessage(text);
}

bool ExprView::SetExpoColorPalette(std::int32_t lngColorVal) {
  settings().exponent = lngColorVal;
  return true;
}

bool ExprView::SetNthRootIndexColorPalette(std::int32_t lngColorVal) {
  settings().rootIndex = lngColorVal;
  return true;
}

void ExprView::SetItalicCharacters(std::string_view strItalicChars) {
  settings().italicChars = std::string(strItalicChars);
}

void ExprView::SetResolutionFactor(float sngFontFactor) {
  settings().resolutionFactor = sngFontFactor;
}

void ExprView::SetStrikeColor(std::int32_t lngColor) { settings().strikeColour = lngColor; }

bool ExprView::AddSpeclChar(std::string_view strFontName, std::string_view strCharCode,
                            std::int32_t lngIndex) {
  // The ten slots match the digits 0 to 9 that drawCharacter looks up; any other index is refused
  // and changes nothing.
  if (lngIndex < 0 || lngIndex > 9) return false;
  settings().specialChars[std::size_t(lngIndex)] = {std::string(strFontName),
                                                    std::string(strCharCode)};
  return true;
}

std::int16_t ExprView::AddColor(std::int32_t lngColorVal, double lngIndex) {
  // NaN and infinities are turned away before the conversion to an index, which would be undefined
  // for them.
  if (!std::isfinite(lngIndex)) return 0;
  // In the default rounding mode halves go to the even neighbour: 2.5 picks slot 2, while 9.5
  // becomes 10 and is ignored. The result is 0 either way, so callers can't tell whether a slot
  // changed.
  const double index = std::nearbyint(lngIndex);
  if (index >= 0 && index <= 9) settings().palette[std::size_t(index)] = lngColorVal;
  return 0;
}

// The slots are reset on every call; the result only tells whether there were character entries to
// remove. The numbered palette, the strike colour and the special characters keep their values.
bool ExprView::FreeColorPalette() {
  Settings& s = settings();
  for (Colour* slot : {&s.openParen, &s.closeParen, &s.openBracket, &s.closeBracket, &s.nthRootSign,
                       &s.rootIndex, &s.squareRootSign, &s.exponent, &s.overline, &s.fractionBar})
    *slot = kNoColour;
  s.baseSpecial.fill(kNoColour);
  s.exponentSpecial.fill(kNoColour);
  if (s.charColours.empty()) return false;
  s.charColours.clear();
  return true;
}

std::optional<bool> ExprView::SetCharColorPalette(std::string_view strCharString,
                                                  std::int32_t lngColorVal,
                                                  std::int16_t intExpFlag) {
  Settings& s = settings();
  // A "^" must name a colour slot or a special character; anything else
  // refuses the whole text before anything changes.
  for (std::size_t k = 0; k + 1 < strCharString.size(); ++k) {
    // A '^' at the very end isn't examined here and is accepted; the switch below then gives it no
    // slot.
    if (strCharString[k] != '^') continue;
    const char next = strCharString[k + 1];
    if (next != 'E' && next != 'S' && next != 'N' && next != 'L' && !isDigit(next))
      return std::nullopt;
  }
  if (!s.charColours.empty()) {
    if (strCharString.empty()) return std::nullopt;
    for (const CharColour& entry : s.charColours) {
      // Only entries with the same flag and another colour can conflict. After "ab" in one colour,
      // "bc" in another is refused for the shared 'b', but accepted under a different flag. '^'
      // counts as a shared character too.
      if (entry.expFlag != intExpFlag || entry.colour == lngColorVal) continue;
      if (entry.chars.find_first_of(strCharString) != std::string::npos) return std::nullopt;
    }
  }
  // Has to be read before the push_back, after which the list is never empty.
  const bool firstEntry = s.charColours.empty();
  s.charColours.push_back({std::string(strCharString), lngColorVal, intExpFlag});
  // The character after a '^' is visited again on the next pass, where letters and digits fall
  // through to the default case and change nothing.
  for (std::size_t k = 0; k < strCharString.size(); ++k) {
    switch (strCharString[k]) {
      case '(':
        s.openParen = lngColorVal;
        break;
      case ')':
        s.closeParen = lngColorVal;
        break;
      case '[':
        s.openBracket = lngColorVal;
        break;
      case ']':
        s.closeBracket = lngColorVal;
        break;
      case '/':
        s.fractionBar = lngColorVal;
        break;
      case '^': {
        if (k + 1 >= strCharString.size()) break;
        const char next = strCharString[k + 1];
        if (next == 'E')
          s.exponent = lngColorVal;
        else if (next == 'S')
          s.squareRootSign = lngColorVal;
        else if (next == 'N')
          s.nthRootSign = lngColorVal;
        else if (next == 'L')
          s.overline = lngColorVal;
        else {
          const std::size_t d = std::size_t(next - '0');
          auto& colours = firstEntry || intExpFlag == 1 ? s.baseSpecial : s.exponentSpecial;
          colours[d] = lngColorVal;
        }
        break;
      }
      default:
        break;
    }
  }
  return true;
}

}  // namespace exprview
