#include "setup/core/thread_progress.h"

#include <QDateTime>
#include <algorithm>

#include "setup/core/variable_manager.h"

namespace setup {

void SetThreadProgress(TVariableManager& store, const QString& text, std::int64_t position,
                       std::int64_t max, std::int64_t min) {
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
  const long double share =
      static_cast<long double>(position - min) / static_cast<long double>(max - min);
  return static_cast<int>(std::clamp<long double>(share * 100.0L, 0.0L, 100.0L));
}

}  // namespace setup
