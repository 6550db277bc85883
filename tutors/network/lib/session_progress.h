#pragma once
// Where a network tutor's session stands, as every such tutor counts it: the
// mode and level, the question and step, the tries, the strikes and right
// answers of a certification and what became of its certificate, and the
// texts the windows show for it. A program's own state adds what its steps
// need; the starts of a practice and of a certification set these counts
// alike in every program.

#include <string>

#include "shell/session_skeleton.h"
#include "tutors/network/lib/session_kinds.h"

namespace network {

struct SessionProgress {
  Mode mode = Mode::Idle;
  int level = 0;
  int currentQuestion = 0;
  int currentStep = 0;
  int attemptNumber = 1;
  bool answerShown = false;
  bool wrongBoxUp = false;
  int strikeCount = 0;
  int correctCount = 0;  // right answers of the running certification
  bool certificationPassed = false;
  bool certificateRegistered = false;
  bool certificateEarned = false;
  bool endCancelled = false;

  std::string submitCaption = shell::kSubmitAnswerCaption;
  std::string questionText;
  std::string problemText;

  bool Running() const { return InSession(mode); }
  // A practice at `practiceLevel` before its first question.
  void BeginPractice(int practiceLevel);
  // A certification (at the upper level) before its first question: no right
  // answer and no strike counted, nothing passed.
  void BeginCertification();
};

}  // namespace network
