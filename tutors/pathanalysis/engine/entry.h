#pragma once
// Reading the answer boxes of the Work Area: what a key typed into a box
// does, the check of a text pasted from the clipboard, and the number an
// entry reads as.

#include <string>
#include <string_view>

namespace pathanalysis {

// The leading number of an entry (leading blanks skipped, reading stops at
// the first character that cannot continue a number; none reads 0), rounded
// to the nearest whole number with halves to the even neighbour. "028" is 28.
int readEntry(std::string_view text);

enum class KeyAction {
  Type,        // the character goes into the box (digits and Backspace)
  Submit,      // Enter: presses Submit Answer (or moves to the next box, the caller decides)
  PasteCheck,  // Ctrl+V: the clipboard is checked and the key is never typed
  Refuse,      // any other character: "Sorry letters or symbols ..."
};
KeyAction keyAction(int keyAscii);

inline constexpr const char* kLettersRefused =
    "Sorry letters or symbols cannot be entered into the answer box.";
inline constexpr const char* kPasteRefused =
    "Sorry!  The text you wish to copy contains some characters that are not allowed.";

// The clipboard check of Shift+Insert and Ctrl+V: the text trimmed of blanks
// (it goes back on the clipboard trimmed) and whether it may be pasted (only
// digits).
struct PasteCheck {
  std::string trimmed;
  bool allowed = false;
};
PasteCheck checkPaste(std::string_view clipboard);

}  // namespace pathanalysis
