#pragma once
// The typed answers of the three-estimate tutor: the well-formedness rule,
// the bare forms that "Submit Answer" treats as ill-formed, the answer box's
// key, paste and change filters, and the tolerance of every typed step,
// compared in single precision as the tutor compares them.

#include <string>
#include <string_view>

namespace threepoint {

// Ill-formed: "-.", ".", "-", or a text holding a "-" that does not begin with one.
bool IsIllFormed(std::string_view text);
// The bare forms: ".", "-", ".-", "-." (steps 2, 4, 6); only "." and "-" at step 7.
bool IsBareForm(std::string_view text, int step);

// What the answer box makes of one key.
struct KeyVerdict {
  bool keep = true;         // the character goes into the box
  bool submit = false;      // Enter: the answer is submitted
  bool checkPaste = false;  // Ctrl+V: the clipboard check runs (nothing is pasted)
  std::string message;      // a refusal to show ("" none)
  std::string title;        // its title
};
// `selected` is the text the key would type over.
KeyVerdict FilterAnswerKey(int key, std::string_view text, std::string_view selected);

// The clipboard check: "" when the trimmed text may be pasted, else the refusal.
std::string ClipboardRefusal(std::string_view clipboard);

// The change check: "" when the text is kept, else the refusal (title
// "Improper Format"); the box then goes back to the last good text.
std::string ChangeRefusal(std::string_view text);

// The value a typed text reads as (its leading numeric part).
float ReadAnswer(std::string_view text);

// The tolerance of each typed value: true when the answer counts as right.
// `correct` is the tutor's unrounded value; each rule rounds as the tutor does.
bool ActivityValueRight(std::string_view text, double correct);  // step 2
bool PathValueRight(std::string_view text, double correct);      // step 4, one-sided
bool DeviationRight(std::string_view text, double correct);      // step 6, standard deviation
bool ZValueRight(std::string_view text, double correct);         // step 6, Z
bool ProbabilityRight(std::string_view text, double correct);    // step 6, probability
bool CompletionRight(std::string_view text, float correct);      // step 7, band rule

// The band rule of step 7 on a value already rounded to four decimals.
bool CompletionBand(float value, float correct);

// A Z answer with more than two characters after its point (the whole text
// when it has none): the right answer brings the "Use Z = " reminder.
bool ZNeedsReminder(std::string_view text);

}  // namespace threepoint
