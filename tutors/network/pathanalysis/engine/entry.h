#pragma once
// Reading the answer boxes of the Work Area: what a key typed into a box
// does and the number an entry reads as. A paste is checked by the network
// tutors' rule (tutors/network/lib/entry_rules.h).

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

}  // namespace pathanalysis
