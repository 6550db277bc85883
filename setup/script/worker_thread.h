#pragma once
// Long work of a script command on a thread of its own, while the
// interpreter keeps the wizard alive and watches for the user's Cancel. The
// work reads what the command gave it before the start, reports through the
// thread progress variables and checks its terminated flag between steps; its
// results are read once it has finished. A worker that stops answering after
// a cancel is given up by its watchdog: it counts as finished, and what it
// still does is never read (a thread cannot be ended safely from outside; the
// work sees its terminated flag at its next step and ends there).

#include <QString>
#include <atomic>
#include <functional>
#include <memory>

namespace setup {
class TVariableManager;
}

namespace setup::script {

class WorkerThread {
 public:
  using Work = std::function<void(const std::atomic_bool& terminated)>;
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
