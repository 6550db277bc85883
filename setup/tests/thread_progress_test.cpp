// The progress a page shows: the pause around boxes and the bar's form by
// the progress mode and range.
#include "setup/core/thread_progress.h"

#include <gtest/gtest.h>

#include "setup/core/variable_manager.h"

namespace thread_progress_test {

// Checks SetProgressPaused, which swaps the mode in the variable store for PAUSE or ERROR and puts
// it back later, and ShowProgressBar, which turns a mode and a range into the numbers a bar can
// show. The first test is one sequence of calls on a single store, so each step depends on those
// before it. The second is a table of independent cases.
TEST(Progress, APauseKeepsTheModeItReplacedUntilItEnds) {
  setup::TVariableManager store{false, true};
  store.SetItem("PROGRESSMODE", "MARQUEE");
  setup::SetProgressPaused(store, true, false, false);
  EXPECT_EQ(store.GetItem("PROGRESSMODE"), "PAUSE");
  // The mode is already PAUSE here; it must not be kept as the one to return to, or the resume
  // below would not give MARQUEE.
  setup::SetProgressPaused(store, true, true, false);  // paused again, now failed
  EXPECT_EQ(store.GetItem("PROGRESSMODE"), "ERROR");
  setup::SetProgressPaused(store, false, false, false);
  EXPECT_EQ(store.GetItem("PROGRESSMODE"), "MARQUEE");
  // A resume without a pause changes nothing; a restore applies the last call again.
  setup::SetProgressPaused(store, false, false, false);
  EXPECT_EQ(store.GetItem("PROGRESSMODE"), "MARQUEE");
  setup::SetProgressPaused(store, true, false, false);
  // Wipes the mode, so the restore has something to bring back; it ignores its own false and
  // repeats the earlier pause.
  store.SetItem("PROGRESSMODE", "");
  setup::SetProgressPaused(store, false, false, true);
  EXPECT_EQ(store.GetItem("PROGRESSMODE"), "PAUSE");
  setup::SetProgressPaused(store, false, false, false);
  EXPECT_EQ(store.GetItem("PROGRESSMODE"), "MARQUEE");
}

TEST(Progress, TheBarFollowsTheModeAndFitsWideRanges) {
  const struct {
    const char* mode;
    // 64 bits, since 5000000000 does not fit an int. The last row is shown divided by 1024:
    // 4882812.5 is cut to 4882812, and 2441406.25 to 2441406.
    std::int64_t position, max, min;
    bool marquee;
    int state, shownMin, shownMax, shownPosition;
  } rows[] = {
      {"", 50, 100, 0, false, 0, 0, 100, 50},
      {"marquee", 50, 100, 0, true, 0, 0, 100, 0},
      {"PAUSE", 30, 100, 0, false, 1, 0, 100, 30},
      {"Error", 30, 100, 0, false, 2, 0, 100, 30},
      {"SOMETHING", 120, 100, 0, false, 0, 0, 100, 100},
      {"", 2500000000, 5000000000, 0, false, 0, 0, 4882812, 2441406},
  };
  for (const auto& row : rows) {
    const setup::ProgressBarShown bar =
        setup::ShowProgressBar(row.mode, row.position, row.max, row.min);
    EXPECT_EQ(bar.marquee, row.marquee) << row.mode << row.max;
    EXPECT_EQ(bar.state, row.state) << row.mode << row.max;
    // A marquee has no position to compare, so its shown numbers go unchecked.
    if (row.marquee) continue;
    EXPECT_EQ(bar.min, row.shownMin) << row.mode << row.max;
    EXPECT_EQ(bar.max, row.shownMax) << row.mode << row.max;
    // A position beyond the end is held at it: 120 of 100 shows 100.
    EXPECT_EQ(bar.position, row.shownPosition) << row.mode << row.max;
  }
}

}  // namespace thread_progress_test
