#pragma once
// The walks of the teaching cycle that every tutor's row goes through: a
// tutor's test instantiates them with the row its program runs and the
// figures its students meet,
//
//   INSTANTIATE_TEST_SUITE_P(Tutor, SessionWalk,
//                            ::testing::Values(shell::testing::SessionFigures{...}),
//                            shell::testing::WalkName);
//
// and the walks check that the row gives those figures.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "shell/session/session_engine.h"

namespace shell::testing {

// A place in a set: the question and its step.
struct Where {
  int question = 0;
  int step = 0;
};

struct SessionFigures {
  std::string name;            // the test's name (the program's)
  SessionSettings settings;    // the program's own row
  int steps = 0;               // the steps of each question in the walks (tutors whose steps vary)
  int practiceSet = 0;         // questions before "continue practicing?"
  int boxesBeforeOffer = 0;    // practice: wrong-answer boxes of a step before the offer
  int formatsBeforeOffer = 0;  // practice: improper formats sent back before the offer (0: none)
  Where earlyPassAt;           // a clean certification is offered the early pass here
  std::string lastCaption;     // after the last answer shown, the pass still to hand over
  int slipsBeforeOffer = 0;    // practice: slips sent back before the offer (0: none)
};

class SessionWalk : public ::testing::TestWithParam<SessionFigures> {};

// The figures by their name in gtest's messages.
void PrintTo(const SessionFigures& figures, std::ostream* os);

// The instantiation's test names: the figures' name.
std::string WalkName(const ::testing::TestParamInfo<SessionFigures>& info);

}  // namespace shell::testing
