#pragma once
// The answer box's key filter: which typed keys and pasted texts the box
// takes, and the message that refuses the others.

#include <string>
#include <string_view>

namespace learnrate {

// What a key or a paste does to the answer box.
struct EntryVerdict {
  bool accept = true;
  bool silent = false;  // dropped without a message (a blank)
  bool beep = false;
  std::string message;  // shown when refused and not silent
};

// The title of the filter's messages.
inline constexpr const char* kEntryTitle = "Zidovive curves";

// Whether a text reads as a number: blanks around it, one sign before or
// after the digits, digits with at most one point, an optional exponent.
bool IsNumericText(std::string_view text);

// A key typed into the box (Ctrl+V is 22; the paste is judged by PasteByCtrlV).
// `box` is the box's text and `selection` its selected text.
EntryVerdict TypedKey(int keyAscii, std::string_view box, std::string_view selection);

// A paste by Ctrl+V of the clipboard text (trimmed): refused when it is not
// a number, holds a sign or "%", or brings a second point.
EntryVerdict PasteByCtrlV(std::string_view clipboard, std::string_view box,
                          std::string_view selection);

// A paste by Shift+Insert: refused when it is not a number, ends with a sign,
// or brings a second point.
EntryVerdict PasteByShiftInsert(std::string_view clipboard, std::string_view box,
                                std::string_view selection);

}  // namespace learnrate
