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
// run after the command has gone on: a thread cannot be ended safely from
// outside, so a worker given up runs on until it sees its stop request at its
// next step, and what it still does is never read.

#include <QString>
#include <atomic>
#include <functional>
#include <memory>

namespace setup {
class TVariableManager;
}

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

class WorkerThread {
 public:
  using Work = WorkerJob;
  // Starts the work at once; wake is called on the worker's thread after it
  // has finished, to rouse a waiting message loop.
  WorkerThread(Work work, std::function<void()> wake);
  // A worker that has finished is joined; one given up runs out on its own.
  ~WorkerThread();
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  bool finished() const;
  // Whether the watchdog gave the worker up (its results are not to be read).
  bool abandoned() const;
  void requestTerminate();
  // The watchdog's forced end.
  void abandon();
  // Waits up to ms milliseconds (-1: without limit) for the end; true when finished.
  bool waitFor(int ms) const;

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
};

// Waits up to ms milliseconds until every worker given up has returned from
// its work; false when one still runs.
bool WaitForWorkersGivenUp(int ms);

// The watchdog timers of the host form by name ("tdemTimer", ...): enable
// starts one that calls tick every interval on the main thread until it is
// disabled (tick may enable it again).
class WatchdogTimers {
 public:
  virtual ~WatchdogTimers() = default;
  virtual void enable(const QString& timer, std::function<void()> tick) = 0;
  virtual void disable(const QString& timer) = 0;
};

// One watchdog tick. With the heartbeat test: when the worker has reported
// since the last look (ZORB_LastDelegateTick differs from
// ZORB_LastActiveTick) the look is noted and the watchdog goes on (true);
// else, and always without the test, the worker is given up (false).
bool WatchdogTick(TVariableManager& store, bool heartbeat);

}  // namespace setup::script
