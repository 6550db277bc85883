#pragma once
// Long work of a command runs on a worker thread while the interpreter, on the
// main thread, keeps the page on screen alive and watches for the user's
// Cancel. A cancel asks the worker to stop (the flag it reads between steps
// and in its progress call-backs); a worker that then stays silent (no new
// ZORB_LastDelegateTick) for the watchdog's period is left behind and counts
// as finished without results. In a silent run the interpreter just waits.
//
// A job must keep what it works on in objects it owns (shared with the
// command, e.g. through a shared_ptr), since a worker left behind may still
// run after the command has gone on.

#include <atomic>
#include <functional>

namespace setup::script {

using StopRequest = std::atomic<bool>;
using WorkerJob = std::function<void(const StopRequest&)>;

// The watchdog's period: a stopped worker that reports nothing for this long
// is left behind.
inline constexpr int kWatchdogMs = 5000;

struct WorkerOutcome {
  bool cancelled = false;  // ZORB_IsCancelled was true when the wait ended
  bool abandoned = false;  // the watchdog left the worker behind: no results
};

}  // namespace setup::script
