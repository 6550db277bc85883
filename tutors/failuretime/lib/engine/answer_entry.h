#pragma once
// The answer box of the failure-time tutors and the comparison of an answer
// with the correct one, as pure functions: the key filter, the paste check,
// the change check, whether a text reads as a number, and the verdict.

#include <string>
#include <string_view>

#include "tutors/failuretime/lib/engine/problem_state.h"

namespace failuretime {

inline constexpr int kMaxAnswerLength = 10;
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyCtrlV = 22;

inline constexpr const char* kImproperFormatTitle = "Improper Format";
inline constexpr const char* kPasteSecondPoint =
    "Sorry!  Once a decimal is present, another decimal cannot be entered.";
inline constexpr const char* kPasteBadCharacters =
    "Sorry!  The text you wish to copy contains some characters that are not allowed.";
inline constexpr const char* kKeyBadCharacter =
    "Sorry!  Characters, other than a decimal point and numeric characters, cannot be entered "
    "into the answer box.";
inline constexpr const char* kKeySecondPoint =
    "Sorry!  Once a decimal point is entered, another decimal point cannot be entered.";
inline constexpr const char* kChangeSecondPoint =
    "Sorry!  Once a decimal point is present, another decimal point cannot be entered.";
inline constexpr const char* kChangeBadCharacter =
    "Sorry!  Characters, other than the decimal point and numbers, cannot be entered into the "
    "answer box.";

// What one key press does to the answer box.
struct KeyVerdict {
  bool keep = true;     // the character goes into the box
  bool paste = false;   // Ctrl+V: the paste check runs instead
  bool submit = false;  // Enter: the Submit action runs
  std::string message;  // a refusal to show ("" none)
  std::string title;    // its title ("" the program's title)
  bool information = true;
};
// `text` is the box's text, `selected` the part a typed key replaces.
KeyVerdict FilterKey(int key, std::string_view text, std::string_view selected);

// The paste check: "" when the trimmed clipboard text may replace the
// selection, else the refusal (titled with the program's title).
std::string PasteRefusal(std::string_view clipboard, std::string_view text,
                         std::string_view selected);

// The change check: "" when the text passes (it becomes the last good text),
// else the refusal (title "Improper Format"); the box then goes back to the
// last good text.
std::string ChangeRefusal(std::string_view text);

// Whether a submitted text reads as a number ("." alone does not).
bool ReadsAsNumber(std::string_view text);

enum class Verdict { Correct, Wrong, ScaleMistake };

// The comparison pattern of a kind: "0.0000" or "0.00".
const char* CheckPattern(AnswerKind kind);

// An answer compared as text: the entry and the correct value (and any value
// also accepted) formatted with the kind's pattern must be equal. Before that,
// a probability asked and a percentage typed (or the other way round) that
// matches on the other scale is a scale mistake. A part that rounds through
// the text (ProblemState::RoundThroughText) is compared first and tested for
// a scale mistake only when it is wrong.
Verdict CheckAnswer(std::string_view entry, const ProblemState& part);

// The correct answer as the Answer window shows it: "0.3679", "36.79%",
// "12.35 years".
std::string ShownAnswerText(const ProblemState& part);

}  // namespace failuretime
