/*
 * Keeps the list of boxes that wait for an answer and ends them when a quit is posted. A BoxWait
 * enters the list when it is made and leaves it when destroyed.
 */
#include "platform/gui/box_wait.h"

#include <algorithm>
#include <vector>

namespace platform::gui {
namespace {

std::function<bool()>& probe() {
  static std::function<bool()> given;
  return given;
}

// The boxes waiting, innermost last.
std::vector<BoxWait*>& waiting() {
  static std::vector<BoxWait*> boxes;
  return boxes;
}

}  // namespace

void setQuitPendingProbe(std::function<bool()> given) { probe() = std::move(given); }

bool quitPending() { return probe() && probe()(); }

void quitPosted() {
  // Innermost first: a box shown over another ends before the one below it.
  const std::vector<BoxWait*> boxes = waiting();
  for (auto it = boxes.rbegin(); it != boxes.rend(); ++it) {
    // Ending one box may destroy others, so the loop walks a copy and looks for each pointer in
    // the live list before using it.
    if (std::find(waiting().begin(), waiting().end(), *it) == waiting().end()) continue;
    BoxWait& box = **it;
    if (box.endedByQuit_) continue;
    // Set before the callback runs, so a quitPosted called from inside it skips this box.
    box.endedByQuit_ = true;
    if (box.end_) box.end_();
  }
}

QString noWaitReason(bool ownerGone) {
  if (quitPending()) return QString::fromLatin1(kQuittingNote);
  if (ownerGone) return QString::fromLatin1(kOwnerGoneNote);
  return {};
}

void recordEndedBox(TranscriptRecord record, const QString& answer, const QString& reason) {
  record.answer = answer;
  record.source = QStringLiteral("default");
  record.note = reason;
  appendTranscript(record);
}

BoxWait::BoxWait(std::function<void()> end) : end_(std::move(end)) { waiting().push_back(this); }

BoxWait::~BoxWait() { std::erase(waiting(), this); }

}  // namespace platform::gui
