#pragma once
// The three-estimate tutor's session state (one object for the program) and
// its row of the teaching cycle; the move from one question to the next and
// the set's end are the shell's session driver's (see question_flow.h).

#include <string>
#include <string_view>

#include "shell/session/session_engine.h"
#include "shell/session/session_skeleton.h"

namespace threepoint {

// The tutor's row of the teaching cycle: certifications of three questions
// with six strikes (one and two in the short test mode), practice sets of
// three; the pass is offered on the last question only, counted down over
// the right answers of its steps 5 to 7 and never at step 7. A wrong answer's strike that is one
// too many ends the session when the student moves on, an improper format's once its box is shown.
// A registration lasts for the run; practice leaves the pass alone.
shell::SessionSettings SessionRules(bool shortMode);

struct SessionState {
  bool shortSession = false;      // the command line holds the short-test token
  bool shortModeAtStart = false;  // its copy for the generator, taken after the main window shows
  // The teaching cycle: the mode, the set's questions, the strikes and the
  // pass with its certificate (passed, registered, handed over in this run).
  shell::SessionEngine cycle{SessionRules(false)};
  // The row's figures as the demonstration's score board shows them.
  int strikesAllowed = 6;
  int questionsPerSession = 3;
  int currentStep = 0;  // 1..7 inside a question, 0 between questions
  bool sessionEnded = false;
  // Window and step flags.
  bool wrongBoxUp = false;
  bool answerWindowUp = false;
  bool answerShown = false;
  bool stepFinished = false;
  bool lastAnswerCorrect = false;
  bool dragInProgress = false;

  // A session of `mode` begins, as the tutor keeps it: the demonstration is
  // the cycle's own mode beside its sets; a set is started by the shell's
  // command.
  void Begin(shell::SessionMode mode);
  // The session is over: no mode, the cycle idle.
  void Finish();
};

// The short test mode (2 strikes, 1 question) when the command line holds
// the short-test token; else 6 strikes and 3 questions.
void ReadCommandLine(SessionState& state, std::string_view commandLine);

}  // namespace threepoint
