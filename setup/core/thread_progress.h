#pragma once
// The thread progress variables: the caption, position and range of the work
// going on, and the heartbeat tick, written straight into the variable store
// (no writer label; a silent run's command-line values do not hold them).
// A page on screen shows them; long work publishes through SetThreadProgress.

#include <QString>
#include <cstdint>

namespace setup {

class TVariableManager;

// Sets the heartbeat, then position, max and min unless position is -1, then
// the caption unless it is "$IGNORE$"; "$ZORB$" keeps caption and numbers.
void SetThreadProgress(TVariableManager& store, const QString& text, std::int64_t position,
                       std::int64_t max, std::int64_t min);

// The percent (0 to 100) that the thread progress variables stand for; 0 for
// an empty or broken range.
int ThreadProgressPercent(const TVariableManager& store);

// The wizard's progress while a box or a pause holds the work up:
// PROGRESSMODE becomes "PAUSE" (or "ERROR") and goes back to what it was when
// the pause ends; with restore the last pause's arguments are applied again.
// Pausing twice and resuming once brings the first mode back. Main thread.
void SetProgressPaused(TVariableManager& store, bool paused, bool error, bool restore);

// How a progress bar of a page shows the progress mode and the range: a
// marquee, a paused or failed bar, or a position within its range, a range
// beyond 32 bits scaled down by 1024.
struct ProgressBarShown {
  bool marquee = false;
  int state = 0;  // 0 normal, 1 paused, 2 error
  int min = 0, max = 100, position = 0;
};
ProgressBarShown ShowProgressBar(const QString& mode, std::int64_t position, std::int64_t max,
                                 std::int64_t min);

}  // namespace setup
