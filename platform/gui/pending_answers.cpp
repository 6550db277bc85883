#include "platform/gui/pending_answers.h"

namespace platform::gui {
namespace {

int& held() {
  static int count = 0;
  return count;
}

}  // namespace

std::shared_ptr<void> holdForAnswer() {
  ++held();
  // The token's deleter gives the hold back, however the token ends: when the
  // answer has been given, or when the timer that carried it is dropped.
  return std::shared_ptr<void>(nullptr, [](void*) { --held(); });
}

bool answerPending() { return held() > 0; }

}  // namespace platform::gui
