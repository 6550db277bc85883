#include "tutors/network/lib/session_progress.h"

namespace network {

void SessionProgress::BeginPractice(int practiceLevel) {
  mode = Mode::Practice;
  level = practiceLevel;
  answerShown = false;
  submitCaption = shell::kSubmitAnswerCaption;
}

void SessionProgress::BeginCertification() {
  mode = Mode::Certification;
  level = 1;
  answerShown = false;
  submitCaption = shell::kSubmitAnswerCaption;
}

}  // namespace network
