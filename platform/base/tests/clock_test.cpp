/*
 * Tests the fake clock's arithmetic, the swapping of the process-wide clock, the conversion to
 * local time, and one short real sleep.
 */
#include "platform/base/clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace clock_test {

using namespace std::chrono_literals;

TEST(ClockTest, FakeClockMovesOnlyWhenTold) {
  platform::FakeClock fake;
  const auto wall = fake.now();
  const auto mono = fake.monotonic();
  fake.sleep(1500ms);
  EXPECT_EQ(fake.now() - wall, 1500ms);
  EXPECT_EQ(fake.monotonic() - mono, 1500ms);
  EXPECT_EQ(fake.slept(), 1500ms);
  // advance moves both times but is not counted as sleep, so slept stays at 1500 ms while the
  // total reaches 2000.
  fake.advance(500ms);
  EXPECT_EQ(fake.slept(), 1500ms);
  EXPECT_EQ(fake.monotonic() - mono, 2000ms);
}

TEST(ClockTest, InstalledClockIsUsedAndRestored) {
  // The address is taken before the swap, to prove later that the same object is back.
  platform::Clock* system = &platform::clock();
  platform::FakeClock fake;
  fake.setLocal({1998, 4, 16, 10, 51, 29});
  {
    platform::ScopedClock installed(fake);
    EXPECT_EQ(&platform::clock(), &fake);
    EXPECT_EQ(platform::clock().local().dateNumber(), 19980416);
    platform::clock().sleep(10s);  // takes no time
    EXPECT_EQ(fake.slept(), 10s);
  }
  EXPECT_EQ(&platform::clock(), system);
}

TEST(ClockTest, LocalDateOfAWallTime) {
  ::setenv("TZ", "UTC", 1);
  ::tzset();
  // 1998-04-17 03:00 UTC
  const auto time = std::chrono::system_clock::from_time_t(892782000);
  // Holds only with TZ set to UTC above; the setting stays for the rest of the test process.
  const platform::LocalDateTime local = platform::toLocal(time);
  EXPECT_EQ(local.dateNumber(), 19980417);
  EXPECT_EQ(local.hour, 3);
  EXPECT_EQ(local.minute, 0);
  platform::FakeClock fake(time);
  EXPECT_EQ(fake.local().dateNumber(), 19980417);
  // 03:00 less five hours is 22:00 the day before, so the date number drops by one.
  fake.advance(-5h);  // the NetWare time-zone shift
  EXPECT_EQ(fake.local().dateNumber(), 19980416);
}

TEST(ClockTest, SystemClockSleeps) {
  platform::SystemClock real;
  const auto before = real.monotonic();
  real.sleep(20ms);
  // A lower bound only, since a real sleep may run longer.
  EXPECT_GE(real.monotonic() - before, 20ms);
}

}  // namespace clock_test
