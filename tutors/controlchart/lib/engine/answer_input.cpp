/*
 * Guards the answer box and turns its text into a number. FilterKey judges a key before it reaches
 * the box, PasteText builds the text that a paste leaves, and CheckChangedText judges a whole
 * text, whichever way it was entered. ReadAnswer then converts the text, and
 * FewerThanThreeDecimals looks at the text itself, since the number no longer shows how it was
 * typed.
 */
#include "tutors/controlchart/lib/engine/answer_input.h"

#include <cctype>

#include "tutors/controlchart/lib/engine/language.h"

namespace controlchart {

KeyVerdict FilterKey(int step, std::string_view text, int selStart, int selLength, char key) {
  KeyVerdict v;
  if (step == 4) return v;  // no answer box at step 4
  if (key == kCtrlV) {
    v.action = KeyAction::Paste;
    return v;
  }
  if (std::isdigit(static_cast<unsigned char>(key)) || key == kBackspace || key == kEnter) return v;
  if (key == '.') {
    // A second point is refused unless the first lies inside the selection
    // that the key replaces.
    for (std::size_t i = 0; i < text.size(); ++i) {
      // In "1.25" with selStart 1 and selLength 2 the point at position 1 is about to be replaced,
      // so a new one may be typed.
      int pos = static_cast<int>(i);
      bool selected = pos >= selStart && pos < selStart + selLength;
      if (text[i] == '.' && !selected) {
        v.action = KeyAction::Drop;
        v.message = InputMessage::SecondPoint;
        return v;
      }
    }
    return v;
  }
  v.action = KeyAction::Drop;
  v.message = InputMessage::Letters;
  return v;
}

// The selection is first clamped to the text, so that substr cannot be asked for a start past its
// end. Pasting " 7 " over positions 1 and 2 of "12.5" gives "175" with the caret at 2. Letters in
// the clipboard are kept here; CheckChangedText refuses them.
EditResult PasteText(std::string_view text, int selStart, int selLength,
                     std::string_view clipboard) {
  std::string trimmed = Trim(clipboard);
  auto size = static_cast<int>(text.size());
  int start = selStart < 0 ? 0 : (selStart > size ? size : selStart);
  int end = start + (selLength < 0 ? 0 : selLength);
  if (end > size) end = size;
  EditResult r;
  r.text = std::string(text.substr(0, static_cast<std::size_t>(start))) + trimmed +
           std::string(text.substr(static_cast<std::size_t>(end)));
  r.caret = start + static_cast<int>(trimmed.size());
  return r;
}

ChangeVerdict CheckChangedText(std::string_view text, std::string_view savedText,
                               bool trailingPercent) {
  ChangeVerdict v;
  std::string trimmed = Trim(text);
  // One sign is taken off, so "5%" is checked as "5", while "5%%" still holds one and is refused.
  if (trailingPercent && !trimmed.empty() && trimmed.back() == '%') trimmed.pop_back();
  int points = 0;
  for (char c : trimmed) {
    if (c == '.') {
      ++points;
    } else if (!std::isdigit(static_cast<unsigned char>(c)) && c != kBackspace && c != ' ') {
      v.accepted = false;
      v.message = InputMessage::Letters;
      break;
    }
  }
  // Points are judged after the loop, so a wrong character takes precedence: "1.2.x" reports
  // Letters, not SecondPoint.
  if (v.accepted && points > 1) {
    v.accepted = false;
    v.message = InputMessage::SecondPoint;
  }
  if (!v.accepted) v.restoredText = Trim(savedText);
  return v;
}

// At step 5 with percentAtStep5 set, "5%" gives 0.05. At steps 1 to 3, 12.3456 becomes 12.346; at
// other steps the value is not rounded to places.
Single ReadAnswer(int step, std::string_view text, int workingDecimals, bool percentAtStep5) {
  const std::size_t percent = text.find('%');
  if (step == 5 && percentAtStep5 && percent != std::string_view::npos)
    return static_cast<Single>(Val(text.substr(0, percent)) / 100.0);
  double value = Val(text);
  if (step >= 1 && step <= 3) return RoundToPlaces(value, 3, workingDecimals);
  return static_cast<Single>(value);
}

bool FewerThanThreeDecimals(std::string_view text) {
  // Counts characters, not digits: "12.5" and "12" are short, "12.500" is not, and neither is
  // "123", which has no point but three characters.
  std::size_t point = text.find('.');
  std::string_view after = point == std::string_view::npos ? text : text.substr(point + 1);
  return after.substr(0, 3).size() != 3;
}

const char* InputMessageText(InputMessage message) {
  switch (message) {
    case InputMessage::SecondPoint:
      return kSecondPointText;
    case InputMessage::Letters:
      return kLettersText;
    case InputMessage::None:
      break;
  }
  return "";
}

}  // namespace controlchart
