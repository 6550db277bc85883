/*
 * Turns a question and a step number into a short hint that gives the method and leaves the result
 * to the student.
 */
#include "tools/tutortemplate/page.h"

#include <string>

namespace tutortemplate {

shell::TextRuns HintPage(const Question& q, int step) {
  const std::string w = std::to_string(q.width), h = std::to_string(q.height);
  shell::TextRuns runs = {
      shell::EndingLine(shell::BoldRun("Hint", shell::InkColour(shell::Ink::Blue)))};
  switch (step) {
    case 1:
      runs.push_back(shell::EndingLine(shell::Run("The area is the width times the height:")));
      runs.push_back(shell::EndingLine(shell::Run("   " + w + " x " + h)));
      break;
    case 2:
      runs.push_back(shell::EndingLine(shell::Run("The perimeter runs round all four sides:")));
      runs.push_back(shell::EndingLine(shell::Run("   2 x (" + w + " + " + h + ")")));
      break;
    // Step 3 and any number other than 1 or 2 land here, as in StepPrompt and StepAnswer, so hint
    // and prompt keep to the same step.
    default:
      runs.push_back(shell::EndingLine(shell::Run("A square's four sides are equal:")));
      runs.push_back(shell::EndingLine(shell::Run("   the perimeter divided by 4")));
      break;
  }
  return runs;
}

}  // namespace tutortemplate
