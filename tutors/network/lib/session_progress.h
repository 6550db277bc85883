#pragma once
// Where a network tutor's session stands beside the shell's teaching cycle
// (whose mode is the session's, and which counts the questions, steps,
// tries, strikes, right answers and the pass of the set and of the run): the
// level, whether a step's answer or the wrong-answer box is on show, and the
// texts the windows show. A program's own state adds what its steps need; the
// starts of a practice and of a certification set these alike in every
// program.

#include <string>

#include "shell/session/session_skeleton.h"

namespace network {

struct SessionProgress {
  int level = 0;
  bool answerShown = false;
  bool wrongBoxUp = false;
  bool endCancelled = false;

  std::string submitCaption = shell::kSubmitAnswerCaption;
  std::string questionText;
  std::string problemText;

  // A practice at `practiceLevel` before its first question.
  void BeginPractice(int practiceLevel);
  // A certification (at the upper level) before its first question.
  void BeginCertification();
};

}  // namespace network
