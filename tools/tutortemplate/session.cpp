#include "tools/tutortemplate/session.h"

#include "tools/tutortemplate/question.h"

namespace tutortemplate {

shell::SessionSettings SessionRules() {
  shell::SessionSettings s;
  s.tutor = "tutortemplate";
  s.questionsPerSession = 3;
  s.practiceQuestions = 3;
  s.strikesAllowed = 2;
  s.stepsPerQuestion = kSteps;
  // An improper format is a mistake of form: a strike in certification.
  s.improperVerdict = platform::transcript::Verdict::IllFormed;
  return s;
}

}  // namespace tutortemplate
