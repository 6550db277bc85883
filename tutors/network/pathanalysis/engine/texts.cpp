/*
 * Builds the tutor's variable texts from plain step, phase and flag values; nothing is stored
 * between calls, so the caller supplies the current state each time. Phases 0, 1 and 2 stand for
 * ES/EF, LS/LF and slack throughout, and an unlisted phase or step falls into a default branch
 * instead of failing. The several-times message and the wrong-answer captions choose between hint
 * and solution by the same hint flags, so the two have to change together.
 */
#include "tutors/network/pathanalysis/engine/texts.h"

#include <cctype>

#include "shell/frame/launch_token.h"
#include "tutors/network/lib/model.h"
#include "tutors/network/lib/paths.h"
#include "tutors/network/lib/precedence.h"
#include "tutors/network/lib/schedule.h"

namespace pathanalysis {

namespace {

// Both tips end in "allows you to " with the trailing space, because severalTimesMessage appends
// the rest of the sentence directly.
constexpr const char* kSolutionTip =
    "At any time, selecting \"Display Solution\" followed by \"Close\" allows you to ";
constexpr const char* kHintTip =
    "At any time, selecting \"Display Hint\" followed by \"Solution\" and then \"Close\" allows "
    "you to ";

}  // namespace

SessionNumbers sessionNumbersFor(std::string_view commandLine) {
  // The token counts wherever it occurs in the command line, even inside a longer word.
  if (commandLine.find(shell::kShortTestToken) != std::string_view::npos) return {true, 2, 1};
  return {false, 6, 2};
}

std::string timesQuestion(int phase, const std::string& activityName) {
  const bool dummy = network::IsDummyName(activityName);
  const std::string x = network::ToLower(activityName);
  switch (phase) {
    case 0:
      return dummy ? "What are the ES and EF of the dummy?"
                   : "What are the ES and EF of the activity \"" + x + "\"?";
    case 1:
      return dummy ? "What are the LS and LF of the dummy?"
                   : "What are the LS and LF of the activity \"" + x + "\"?";
    default:
      return dummy ? "What is the SLACK time of dummy activity?"
                   : "What is the SLACK time of activity \"" + x + "\"?";
  }
}

std::string timesLead(int phase, float xFactor) {
  switch (phase) {
    case 0:
      return "Find ES and EF for each activity given in the precedence diagram.";
    case 1:
      return "Find LS and LF for each activity given in the precedence diagram.";
    default:
      // Only the run of spaces depends on xFactor: exactly 1 still gets 24, anything larger gets
      // 35.
      return "Find Slack for each activity given in the" + std::string(xFactor > 1 ? 35 : 24, ' ') +
             "precedence diagram.";
  }
}

std::string timesCaption(int phase, int box) {
  // Slack is a single value, so the second box gets an empty caption.
  if (phase == 2) return box == 0 ? "SLACK" : "";
  if (phase == 1) return box == 0 ? "LS" : "LF";
  return box == 0 ? "ES" : "EF";
}

std::string emptyEntryReminder(int visibleStep) {
  // Visible steps 3, 4 and 5 are the three phases of what severalTimesMessage takes as currentStep
  // 3.
  switch (visibleStep) {
    case 1:
      return "Please choose the critical activities and then press \"Submit Answer\"!";
    case 2:
      return "Please enter the length of the critical path in the box and then press \"Submit "
             "Answer\"!";
    case 3:
      return "Please enter the values of ES, EF and then press \"Submit Answer\"!";
    case 4:
      return "Please enter the values of LS, LF and then press \"Submit Answer\"!";
    default:
      return "Please enter the value of SLACK and then press \"Submit Answer\"!";
  }
}

std::string severalTimesMessage(int currentStep, int phase, bool lastActivity,
                                const HintFlags& hints) {
  // Slack of the last activity ends the problem; this switches both the tip's ending and the
  // closing question from "step" to "problem".
  const bool lastOfProblem = currentStep == 3 && phase == 2 && lastActivity;
  const std::string ending =
      lastOfProblem ? "move on to the next problem." : "move on to the next step.";
  std::string tip;
  if (currentStep == 1) {
    tip =
        "At any time, selecting \"Explain Error\" followed by \"Solution\" and then \"Close\" "
        "allows you to move on to the next step.";
  } else {
    // Slack needs one hint, the other two phases need both: in phase 0 with only timesHint1 set,
    // the tip still says "Display Hint".
    bool solution = false;
    if (currentStep == 2)
      solution = hints.lengthHint;
    else if (phase == 2)
      solution = hints.timesHint1;
    else
      solution = hints.timesHint1 && hints.timesHint2;
    tip = std::string(solution ? kSolutionTip : kHintTip) + ending;
  }
  return tip + "\r\r" +
         "You have incorrectly answered this step several times.  Do you wish to have the answer "
         "displayed and move on to the next" +
         (lastOfProblem ? " problem?" : " step?");
}

WrongBoxCaptions wrongBoxCaptions(bool certification, int currentStep, int phase,
                                  const HintFlags& hints) {
  WrongBoxCaptions c{"Try &Again", "E&xplain Error"};
  if (certification) {
    // Certification ignores the hint flags, and step 1 keeps "E&xplain Error" in either mode.
    c.tryAgain = "Display &Answer";
    if (currentStep == 2 || currentStep == 3) c.viewAnswer = "Display &Solution";
    return c;
  }
  if (currentStep == 2) {
    c.viewAnswer = hints.lengthHint ? "Display &Solution" : "Display &Hint";
  } else if (currentStep == 3) {
    const bool solution = phase == 2 ? hints.timesHint1 : hints.timesHint1 && hints.timesHint2;
    c.viewAnswer = solution ? "Display &Solution" : "Display &Hint";
  }
  return c;
}

}  // namespace pathanalysis
