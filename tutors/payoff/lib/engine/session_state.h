#pragma once
// The session state that the decision tutors' frames share beside the
// teaching cycle (the shell's session engine holds the mode and counts the
// questions, steps, strikes and the pass of the set and of the run): the
// bracket's flags (a flag holds 0 or -1, a 0/1 value 0 or 1, as each
// program's procedures test them).

#include <cstdint>

namespace payoff {

struct SessionState {
  std::int16_t WrongBoxOpen = 0;        // 0/1
  std::int16_t SolutionShown = 0;       // 0/1
  std::int16_t PrintingInProgress = 0;  // 0/1
  std::int16_t PrintKeepsWindows = 0;   // 0/1
};

}  // namespace payoff
