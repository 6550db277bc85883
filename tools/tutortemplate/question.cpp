/*
 * Makes a rectangle, words its three steps and judges typed answers, keeping no state of its own.
 * AnswerText and CheckAnswer both take their result from StepAnswer, so the answer shown and the
 * answer accepted agree.
 */
#include "tools/tutortemplate/question.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace tutortemplate {

Question MakeQuestion(forms::RandomSource& random) {
  Question q;
  q.width = 2 + forms::RandomIndex(random, 8);
  // Only the height is drawn again, so the number of draws varies: width 5 with heights 5, 5, 8
  // takes four.
  do {
    q.height = 2 + forms::RandomIndex(random, 8);
  } while (q.height == q.width);
  return q;
}

std::string ProblemText(const Question& q) {
  return "A rectangle is " + std::to_string(q.width) + " m wide and " + std::to_string(q.height) +
         " m high.";
}

std::string StepPrompt(int step) {
  switch (step) {
    case 1:
      return "Step 1:  What is its area (square metres)?";
    case 2:
      return "Step 2:  What is its perimeter (metres)?";
    default:
      return "Step 3:  How long is the side of a square with the same perimeter (metres)?";
  }
}

double StepAnswer(const Question& q, int step) {
  switch (step) {
    case 1:
      return q.width * q.height;
    case 2:
      return 2.0 * (q.width + q.height);
    default:
      // A quarter of the perimeter: sides 3 and 4 give 14 / 4 = 3.5, and dividing by 2.0 keeps the
      // half.
      return (q.width + q.height) / 2.0;
  }
}

std::string AnswerText(const Question& q, int step) {
  std::ostringstream out;
  out << StepAnswer(q, step);
  return out.str();
}

Check CheckAnswer(const Question& q, int step, const std::string& typed) {
  // Read with the C locale's point whatever the student's locale says.
  const auto first = typed.find_first_not_of(' ');
  const auto last = typed.find_last_not_of(' ');
  if (first == std::string::npos) return Check::ImproperFormat;
  const char* begin = typed.data() + first;
  const char* end = typed.data() + last + 1;
  double value = 0;
  const auto [stop, error] = std::from_chars(begin, end, value, std::chars_format::fixed);
  // Text left over after the number is refused: 12m parses as 12 but stops before the end.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return Check::ImproperFormat;
  return std::fabs(value - StepAnswer(q, step)) < 0.005 ? Check::Right : Check::Wrong;
}

}  // namespace tutortemplate
