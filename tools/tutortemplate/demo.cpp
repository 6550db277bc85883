/*
 * Builds every demonstration page from the same functions the question steps use; the 4 by 6
 * example therefore answers 24, 20 and 5.
 */
#include "tools/tutortemplate/demo.h"

namespace tutortemplate {

Question DemoQuestion() { return {4, 6}; }

shell::TextRuns DemoPage(int page) {
  const Question q = DemoQuestion();
  if (page <= 0)
    return {shell::EndingLine(shell::Run(ProblemText(q))),
            shell::EndingLine(shell::Run("Each problem asks three steps in turn."))};
  return {shell::EndingLine(shell::Run(StepPrompt(page))),
          shell::EndingLine(shell::Run("The answer is " + AnswerText(q, page) + "."))};
}

}  // namespace tutortemplate
