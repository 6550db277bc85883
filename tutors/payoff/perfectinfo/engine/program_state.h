#pragma once
// The expected-value tutor's own program-wide state beside the family's
// session state: the current problem and its values, the step counters and
// flags of the answer flow, the tutor window's requests and the
// demonstration's page (flags hold 0 or -1, 0/1 values 0 or 1).

#include <cstdint>
#include <string>

#include "tutors/payoff/perfectinfo/engine/info_problem.h"

namespace perfectinfo {

struct ProgramState {
  std::int16_t ShortSessionMode = 0;  // flag: the short test mode token was given
  ProblemMemory memory;
  InfoProblem problem;
  InfoSolution solution;
  std::int16_t WrongKind = 0;  // 1 improper format, 3 wrong value
  std::string NextWhat = "next step";
  std::int16_t Hint1Shown = 0;        // flag
  std::int16_t Hint2Shown = 0;        // flag
  std::int16_t TutorActive = 0;       // flag: the tutor window was set up on activation
  std::int16_t TutorHintRequest = 0;  // flag: the wrong-answer box asked for a hint
  std::int16_t LecturePage = 1;
  std::int16_t HintNumber = 1;
  std::int16_t SolutionShown = 0;  // 0/1: the tutor window showed the solution
  std::int16_t DemoStep = 0;
  std::int16_t FocusedDemoButton = 0;  // 1 Prior Step, 2 Next Step, 3 End Demo
  std::int16_t DemoSavedButton = 0;    // 1 Submit, 2 Tutor, 4 End
  std::int16_t FlashPhase = 2;
  std::int16_t CaptionPhase = 0;
};

}  // namespace perfectinfo
