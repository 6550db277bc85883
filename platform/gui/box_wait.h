#pragma once
// When a box may wait for a person. A message box or dialog asked for while
// the program is quitting (a quit posted that the program's own loop has not
// taken yet), or for an owner window that is gone, would wait for an answer
// no one will give: it ends at once with its Escape or default answer and
// takes no answer of the script. A box already up when a quit is posted, or
// whose owner goes, ends then. Either way the transcript records the answer
// given with `source: default` and the reason as its note.

#include <QString>
#include <functional>

#include "platform/gui/answers.h"

namespace platform::gui {

// The reasons, as the transcript's notes give them.
inline constexpr const char* kQuittingNote = "the program is quitting";
inline constexpr const char* kOwnerGoneNote = "its owner window is gone";
inline constexpr const char* kOwnerClosedNote = "the box closed with its owner window";

// The message queue that knows of a pending quit tells through this.
void setQuitPendingProbe(std::function<bool()> probe);
bool quitPending();
// The message queue tells when a quit is posted: every box waiting ends.
void quitPosted();

// Why a box asked for now must not wait, or empty when it may.
QString noWaitReason(bool ownerGone = false);

// Records a box that ended without a person's answer: `answer` given by
// default, for `reason`.
void recordEndedBox(TranscriptRecord record, const QString& answer, const QString& reason);

// A box on the screen, from the moment it waits until it is answered. A
// quit posted meanwhile calls `end`, which must end the box's wait.
class BoxWait {
 public:
  explicit BoxWait(std::function<void()> end);
  ~BoxWait();
  BoxWait(const BoxWait&) = delete;
  BoxWait& operator=(const BoxWait&) = delete;

  // Whether a quit ended the wait.
  bool endedByQuit() const { return endedByQuit_; }

 private:
  friend void quitPosted();
  std::function<void()> end_;
  bool endedByQuit_ = false;
};

}  // namespace platform::gui
