#include "tutors/failuretime/gausslife/gausslife_definition.h"

namespace gausslife {

Definition::Definition() {
  settings_.formName = "gausslife";
  settings_.programTitle = "Reliability:  Normal Failure Times";
  settings_.productCode = 29;
  settings_.moduleCode = 22;
  settings_.questionsPerSession = 5;
  settings_.strikesAllowed = 2;
  failuretime::SessionSettings& rules = settings_.session;
  rules.correctText = "            Correct Answer!";
  rules.continuePracticeText =
      "You have completed the practice session.  Would you like to continue practicing?";
  rules.improperCertificationText =
      "The answer you have submitted is not in the\nproper format.  Click on OK to have the "
      "answer\ndisplayed.";
  rules.improperPracticeText =
      "The answer you have submitted is not in the\nproper format.  Please correct your answer "
      "and\nsubmit it again.";
  rules.scaleMistakeIsWrongTry = true;
  rules.adviceByHintsSeen = true;
}

}  // namespace gausslife
