#pragma once
// The narration of the six demonstration steps, printed on the Demo window
// in millimetres, and the example's problem as the Data window prints it.
// The example: a first unit of 120 hrs, a 75% learning curve, the time of
// the 16th unit asked for: 120 x 0.3164 (the LcTable's cell) = 37.968,
// entered as 38.0.

#include <string>

#include "tutors/learnrate/ui/lecture_writer.h"

namespace forms {
class Form;
}

namespace learnrate::ui {

inline constexpr int kDemoSteps = 6;
inline constexpr int kDemoUnit = 16;
inline constexpr int kDemoPercent = 75;
inline constexpr double kDemoFirstUnit = 120;
// The question above the answer box.
inline constexpr const char* kDemoQuestion =
    "Estimate the time (in hrs) required to complete the 16th unit.  Round your answer to at "
    "least 1 decimal place.";
inline constexpr const char* kDemoAnswer = "38.0";

// Prints step `step` (1..6) on the window; returns its plain text and
// reach (an empty text for another step: nothing printed). `questions` and `strikesAllowed` are the
// session's numbers that step 6 names.
PrintedPage PrintDemoStep(forms::Form& window, int step, int questions, int strikesAllowed);

// The example on the Data window, its given values in blue or, with
// `plain`, all in black; returns its plain text.
std::string PrintDemoData(forms::Form& data, bool plain);

}  // namespace learnrate::ui
