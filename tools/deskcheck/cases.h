#pragma once
// The desktop check's scripted cases (cases.txt): what a student did when a
// fault showed, with what must then hold besides the check's invariants.
//
//   case NAME PROGRAM   starts a case of PROGRAM (started from the index program)
//   step STEP           a step of the window script
//   press STEP          a step of the index program's MARLOWICK_PRESS: a case
//                       with press steps runs them in place of starting the
//                       program, with the test module standing in for PROGRAM
//   signin STEP         a step taken while the sign-in box is up (signin_steps.h);
//                       in a case with signin steps the box waits for them
//                       (real input) and the rest of the sign-in is answered
//   signin answer LINE  a line of the answers file for a box that the sign-in
//                       steps bring up, before the rest of the sign-in's
//   answer LINE         a line of the answers file, after the sign-in's
//   pause MS            the pause between two steps (default 300)
//   limit MS            the longest the run may take (default 90000)
//   second MS [LIMIT]   MS after the start, a second copy of PROGRAM is started
//                       alone; it must end, refused, within LIMIT ms (default 15000)
//   expect judged N     exactly N answers judged
//   expect box TEXT     a box whose text holds TEXT was shown
//   expect nobox TEXT   no box whose text holds TEXT was shown
//   expect boxes N TEXT exactly N boxes whose text holds TEXT were shown
//   expect soon MS TEXT a box whose text holds TEXT came up within MS ms of
//                       the box before it (nothing waited for more input)
//   expect modules N    the test module ran N times (a press case)
#include <filesystem>
#include <string>
#include <vector>

#include "tools/programkit/tutor_flow_kit.h"

namespace deskcheck {

struct Case {
  std::string name, program;
  std::vector<std::string> steps, answers, press, signIn, signInAnswers;
  int pause = 300;
  int limitMs = 0;
  int secondCopyAfterMs = 0;
  int secondCopyLimitMs = 15000;
  std::vector<std::pair<std::string, std::string>> expects;  // what, argument
};

std::vector<Case> readCases(const std::filesystem::path& file, std::string& error);
// What the case expects that the records do not show.
// `modulesRun` is how often the test module ran (a press case).
std::vector<std::string> checkExpectations(const Case& c, const launcher::kit::Records& records,
                                           int modulesRun);

}  // namespace deskcheck
