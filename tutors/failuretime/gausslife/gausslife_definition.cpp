#include "tutors/failuretime/gausslife/gausslife_definition.h"

namespace gausslife {

Definition::Definition() {
  settings_.formName = "gausslife";
  settings_.programTitle = "Reliability:  Normal Failure Times";
  settings_.productCode = 29;
  settings_.moduleCode = 22;
  settings_.questionsPerSession = 5;
  settings_.strikesAllowed = 2;
  // Table 1 is the area from 0 to z (kind 2), Table 2 from minus infinity to
  // -z (kind 3), Table 3 from minus infinity to z (kind 1).
  settings_.tables = {{"Table &1 (Area: >= 0 && <= z)", "F1", 2, "pic5.bmp"},
                      {"Table &2 (Area: <= -z)", "F2", 3, "pic6.bmp"},
                      {"Table &3 (Area: <= z)", "F3", 1, "pic4.bmp"}};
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
  failuretime::EntrySettings& entry = settings_.entry;
  entry.keyBadCharacter =
      "Sorry!  Characters, other than the decimal point and numbers, cannot be entered into the "
      "answer box.";
  entry.changeBadCharacter =
      "Sorry!  Characters, other then the decimal point and numbers, cannot be entered into the "
      "answer box.";
  entry.pasteChecksPoint = false;
  entry.restoreKeepsCaret = true;
  rules.adviceByHintsSeen = true;
  // The Tutor window: 9100 by 7000 at top 150, opened 200 from the left;
  // its pages are laid out in design twips.
  settings_.tutorWindow = {9100, 7000, 150, 200, 0, 0};
  settings_.controls.helpOnlyWithAnswerBox = true;
  settings_.controls.printKeepsSessionWindows = false;
}

}  // namespace gausslife
