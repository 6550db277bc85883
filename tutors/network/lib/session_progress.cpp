#include "tutors/network/lib/session_progress.h"

namespace network {

void SessionProgress::BeginPractice(int practiceLevel) {
  mode = Mode::Practice;
  level = practiceLevel;
  currentStep = 0;
  currentQuestion = 0;
  answerShown = false;
  submitCaption = shell::kSubmitAnswerCaption;
}

void SessionProgress::BeginCertification() {
  mode = Mode::Certification;
  level = 1;
  currentStep = 0;
  currentQuestion = 0;
  answerShown = false;
  correctCount = 0;
  strikeCount = 0;
  certificationPassed = false;
  submitCaption = shell::kSubmitAnswerCaption;
}

}  // namespace network
