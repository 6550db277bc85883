#pragma once
// The template tutor's problem, without windows: a rectangle of whole sides
// and its three steps (the area, the perimeter, the side of the square with
// that perimeter), what each step asks, its answer and the check of a typed
// answer.

#include <string>

#include "platform/forms/language/random.h"
#include "shell/session/session_driver.h"

namespace tutortemplate {

inline constexpr int kSteps = 3;

struct Question {
  int width = 0;
  int height = 0;
};

// A rectangle of sides 2 to 9, not a square.
Question MakeQuestion(forms::RandomSource& random);

// The problem as the student reads it, and what step 1..3 asks.
std::string ProblemText(const Question& q);
std::string StepPrompt(int step);
// The step's answer, as the answer shown writes it ("12.5").
double StepAnswer(const Question& q, int step);
std::string AnswerText(const Question& q, int step);

using shell::Check;
// A typed answer: a number (blanks around it allowed) right to two
// places (within half a hundredth), a wrong number, or no number at all
// (ImproperFormat).
Check CheckAnswer(const Question& q, int step, const std::string& typed);

}  // namespace tutortemplate
