/*
 * Supplies the time through clock(), which gives the installed replacement or else the system
 * clock. The fake clock moves its wall and monotonic times together, so a sleep passes at once yet
 * shows in both.
 */
#include "platform/base/clock.h"

#include <ctime>
#include <thread>

namespace platform {

namespace {

// Not owned: whoever installs a clock keeps it alive until another is set. Null means the system
// clock.
Clock* installedClock = nullptr;

SystemClock& systemClock() {
  static SystemClock instance;
  return instance;
}

}  // namespace

LocalDateTime toLocal(Clock::WallTime time) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
  std::tm parts{};
  localtime_r(&seconds, &parts);
  LocalDateTime result;
  // std::tm counts years from 1900 and months from 0, so 98 and 3 become 1998 and 4.
  result.year = parts.tm_year + 1900;
  result.month = parts.tm_mon + 1;
  result.day = parts.tm_mday;
  result.hour = parts.tm_hour;
  result.minute = parts.tm_min;
  result.second = parts.tm_sec;
  return result;
}

LocalDateTime Clock::local() const { return toLocal(now()); }

Clock::WallTime SystemClock::now() const { return std::chrono::system_clock::now(); }

Clock::Instant SystemClock::monotonic() const { return std::chrono::steady_clock::now(); }

void SystemClock::sleep(std::chrono::milliseconds duration) {
  if (duration.count() > 0) std::this_thread::sleep_for(duration);
}

FakeClock::FakeClock(WallTime start) : wall_(start) {}

void FakeClock::advance(std::chrono::milliseconds duration) {
  wall_ += duration;
  mono_ += duration;
  // Moving time ends a date fixed by setLocal; local() follows wall_ again.
  localFixed_ = false;
}

void FakeClock::sleep(std::chrono::milliseconds duration) {
  if (duration.count() <= 0) return;
  slept_ += duration;
  advance(duration);
}

// Leaves wall_ and mono_ alone, so now() does not follow the fixed date.
void FakeClock::setLocal(const LocalDateTime& value) {
  fixedLocal_ = value;
  localFixed_ = true;
}

LocalDateTime FakeClock::local() const { return localFixed_ ? fixedLocal_ : toLocal(wall_); }

Clock& clock() { return installedClock ? *installedClock : systemClock(); }

Clock* setClock(Clock* replacement) {
  Clock* previous = installedClock;
  installedClock = replacement;
  return previous;
}

}  // namespace platform
