#pragma once
// The session state that the decision tutors' frames share beside the
// teaching cycle (the shell's session engine counts the questions, steps,
// strikes and the pass of the set and of the run): the mode and the
// bracket's flags (a flag holds 0 or -1, a 0/1 value 0 or 1, as each
// program's procedures test them).

#include <cstdint>

namespace payoff {

enum SessionModes : std::int16_t {
  kIdle = 0,
  kDemonstration = 1,
  kPractice = 2,
  kCertification = 3
};

struct SessionState {
  std::int16_t SessionMode = kIdle;
  std::int16_t WrongBoxOpen = 0;        // 0/1
  std::int16_t SolutionShown = 0;       // 0/1
  std::int16_t PrintingInProgress = 0;  // 0/1
  std::int16_t PrintKeepsWindows = 0;   // 0/1

  bool idle() const { return SessionMode == kIdle; }
  bool practice() const { return SessionMode == kPractice; }
  bool certification() const { return SessionMode == kCertification; }
  bool demonstration() const { return SessionMode == kDemonstration; }
  bool running() const { return practice() || certification(); }
};

}  // namespace payoff
