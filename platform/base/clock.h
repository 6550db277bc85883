#pragma once
// The injectable clock of the layer: wall time, local date and time, a monotonic
// clock and sleeping. Code that waits or dates things asks platform::clock();
// tests install a FakeClock so that a ten-second wait takes no time.

#include <chrono>
#include <cstdint>

namespace platform {

struct LocalDateTime {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  int hour = 0;   // 0..23
  int minute = 0;
  int second = 0;

  // The date as year * 10000 + month * 100 + day, e.g. 19980416.
  std::int32_t dateNumber() const { return year * 10000 + month * 100 + day; }
};

class Clock {
 public:
  using WallTime = std::chrono::system_clock::time_point;
  using Instant = std::chrono::steady_clock::time_point;

  virtual ~Clock() = default;
  virtual WallTime now() const = 0;
  virtual Instant monotonic() const = 0;
  virtual void sleep(std::chrono::milliseconds duration) = 0;
  // The local date and time of now(), in the machine's time zone.
  virtual LocalDateTime local() const;
};

// The real clock.
class SystemClock final : public Clock {
 public:
  WallTime now() const override;
  Instant monotonic() const override;
  void sleep(std::chrono::milliseconds duration) override;
};

// A clock that moves only when told to; sleep() advances it at once.
class FakeClock final : public Clock {
 public:
  explicit FakeClock(WallTime start = WallTime{std::chrono::hours(24 * 365 * 30)});
  WallTime now() const override { return wall_; }
  Instant monotonic() const override { return mono_; }
  void sleep(std::chrono::milliseconds duration) override;
  LocalDateTime local() const override;

  void advance(std::chrono::milliseconds duration);
  // Fixes the local date and time that local() reports (until the next advance or sleep).
  void setLocal(const LocalDateTime& value);
  // Total time slept through this clock.
  std::chrono::milliseconds slept() const { return slept_; }

 private:
  WallTime wall_;
  Instant mono_{};
  std::chrono::milliseconds slept_{0};
  bool localFixed_ = false;
  LocalDateTime fixedLocal_{};
};

// The clock in use in this process (the system clock unless a test installed another).
Clock& clock();
// Installs a clock for this process; nullptr restores the system clock. Returns the previous one
// (nullptr when it was the system clock).
Clock* setClock(Clock* replacement);

// Installs a clock for the lifetime of the object.
class ScopedClock {
 public:
  explicit ScopedClock(Clock& replacement) : previous_(setClock(&replacement)) {}
  ~ScopedClock() { setClock(previous_); }
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;

 private:
  Clock* previous_;
};

// Local date and time of a wall-clock time point in the machine's time zone.
LocalDateTime toLocal(Clock::WallTime time);

}  // namespace platform
