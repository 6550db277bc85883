/*
 * Carries the progress of long work through the variable store as texts, and turns such figures
 * into a percent or into the 32-bit values of a bar. Pausing works beside the figures: it swaps
 * PROGRESSMODE and remembers the replaced text in one static state, shared by whichever store is
 * passed in.
 */
#include "setup/core/thread_progress.h"

#include <QDateTime>
#include <algorithm>
#include <cstdint>

#include "setup/core/variable_manager.h"

namespace setup {

void SetThreadProgress(TVariableManager& store, const QString& text, std::int64_t position,
                       std::int64_t max, std::int64_t min) {
  // The low 32 bits of the millisecond clock, so the tick wraps to 0 about every 49.7 days.
  const quint32 tick = static_cast<quint32>(QDateTime::currentMSecsSinceEpoch() & 0xFFFFFFFFu);
  store.SetItem(QStringLiteral("ZORB_LastDelegateTick"), QString::number(tick));
  if (text == u"$ZORB$") return;  // the values stay; only the heartbeat is new
  if (position != -1) {
    store.SetItem(QStringLiteral("ZORB_thMax"), QString::number(max));
    store.SetItem(QStringLiteral("ZORB_thMin"), QString::number(min));
    store.SetItem(QStringLiteral("ZORB_thProgress"), QString::number(position));
  }
  if (text != u"$IGNORE$") store.SetItem(QStringLiteral("ZORB_thProgressText"), text);
}

int ThreadProgressPercent(const TVariableManager& store) {
  bool a = false, b = false, c = false;
  const std::int64_t position = store.GetItem(QStringLiteral("ZORB_thProgress")).toLongLong(&a);
  const std::int64_t max = store.GetItem(QStringLiteral("ZORB_thMax")).toLongLong(&b);
  const std::int64_t min = store.GetItem(QStringLiteral("ZORB_thMin")).toLongLong(&c);
  if (!a || !b || !c || max <= min) return 0;
  // With min 20, max 60 and position 30 the share is 0.25, which gives 25; the cast drops
  // fractions, so 99.9 still reads 99.
  const long double share =
      static_cast<long double>(position - min) / static_cast<long double>(max - min);
  return static_cast<int>(std::clamp<long double>(share * 100.0L, 0.0L, 100.0L));
}

namespace {

// The last pause's arguments and the mode it replaced (one set for the run).
struct PauseState {
  bool paused = false;
  bool error = false;
  bool saved = false;
  QString savedMode;
};
PauseState& pauseState() {
  static PauseState state;
  return state;
}

}  // namespace

void SetProgressPaused(TVariableManager& store, bool paused, bool error, bool restore) {
  PauseState& s = pauseState();
  if (restore) {
    paused = s.paused;
    error = s.error;
  } else {
    s.paused = paused;
    s.error = error;
  }
  const QString mode = QStringLiteral("PROGRESSMODE");
  if (paused) {
    // Only the first pause saves the mode; a second one would otherwise save "PAUSE", and the
    // resume would bring that back.
    if (!s.saved) {
      s.savedMode = store.GetItem(mode);
      s.saved = true;
    }
    store.SetItem(mode, error ? QStringLiteral("ERROR") : QStringLiteral("PAUSE"));
  } else if (s.saved) {
    store.SetItem(mode, s.savedMode);
    s.saved = false;
  }
}

ProgressBarShown ShowProgressBar(const QString& mode, std::int64_t position, std::int64_t max,
                                 std::int64_t min) {
  ProgressBarShown shown;
  const QString m = mode.toUpper();
  if (m == u"MARQUEE") {
    shown.marquee = true;
    return shown;
  }
  shown.state = m == u"ERROR" ? 2 : m == u"PAUSE" ? 1 : 0;
  // All three are divided alike to keep the proportion: a range of 0 to 4294967296 becomes 0 to
  // 4194304.
  if (max > 2147483647) {
    max /= 1024;
    min /= 1024;
    position /= 1024;
  }
  shown.min = static_cast<int>(std::clamp<std::int64_t>(min, INT32_MIN, INT32_MAX));
  shown.max = static_cast<int>(std::clamp<std::int64_t>(max, INT32_MIN, INT32_MAX));
  // std::clamp needs a lower bound that is not above the upper one, so a max below min pins the
  // position to min.
  shown.position = static_cast<int>(
      std::clamp<std::int64_t>(position, shown.min, std::max(shown.min, shown.max)));
  return shown;
}

}  // namespace setup
