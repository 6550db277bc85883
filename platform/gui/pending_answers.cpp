#include "platform/gui/pending_answers.h"

#include <QThread>
#include <map>

namespace platform::gui {
namespace {

int& held() {
  static int count = 0;
  return count;
}

std::map<const void*, int>& endingLoops() {
  static std::map<const void*, int> loops;
  return loops;
}

}  // namespace

std::shared_ptr<void> holdForAnswer() {
  ++held();
  // The token's deleter gives the hold back, however the token ends: when the
  // answer has been given, or when the timer that carried it is dropped.
  return std::shared_ptr<void>(nullptr, [](void*) { --held(); });
}

void loopEnding(const void* loop, int level) { endingLoops()[loop] = level; }

void loopEnded(const void* loop) { endingLoops().erase(loop); }

bool answerPending() {
  if (held() > 0) return true;
  const int level = QThread::currentThread()->loopLevel();
  for (const auto& [loop, at] : endingLoops())
    if (at == level) return true;
  return false;
}

}  // namespace platform::gui
