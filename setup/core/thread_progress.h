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

}  // namespace setup
