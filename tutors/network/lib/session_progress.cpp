/*
 * Sets the level, answer flag and submit caption for a new session; the other fields keep their
 * values.
 */
#include "tutors/network/lib/session_progress.h"

namespace network {

void SessionProgress::BeginPractice(int practiceLevel) {
  level = practiceLevel;
  answerShown = false;
  submitCaption = shell::kSubmitAnswerCaption;
}

void SessionProgress::BeginCertification() {
  level = 1;
  answerShown = false;
  submitCaption = shell::kSubmitAnswerCaption;
}

}  // namespace network
