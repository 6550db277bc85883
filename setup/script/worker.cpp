#include "setup/script/worker.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "setup/core/variable_manager.h"

namespace setup::script {

struct WorkerThread::Shared {
  std::atomic_bool terminated{false};
  std::atomic_bool finished{false};
  std::atomic_bool abandoned{false};
  mutable std::mutex lock;
  mutable std::condition_variable ended;
  bool done = false;     // the work itself has returned (under lock)
  bool counted = false;  // counted among the workers given up that still run (under lock)
  std::thread thread;
};

namespace {
// The workers given up that have not returned yet: the program waits for them
// before the run's state goes away.
std::mutex givenUpLock;
std::condition_variable givenUpEnded;
int givenUpRunning = 0;
}  // namespace

WorkerThread::WorkerThread(Work work, std::function<void()> wake)
    : shared_(std::make_shared<Shared>()) {
  std::shared_ptr<Shared> shared = shared_;
  shared_->thread = std::thread([shared, work = std::move(work), wake = std::move(wake)] {
    try {
      work(shared->terminated);
    } catch (...) {
      // What the work let through stays here: its command sees missing results.
    }
    {
      std::lock_guard<std::mutex> guard(shared->lock);
      shared->done = true;
      if (shared->counted) {
        std::lock_guard<std::mutex> count(givenUpLock);
        --givenUpRunning;
        givenUpEnded.notify_all();
      }
    }
    shared->finished.store(true, std::memory_order_release);
    shared->ended.notify_all();
    if (wake && !shared->abandoned.load()) wake();
  });
}

WorkerThread::~WorkerThread() {
  if (!shared_->thread.joinable()) return;
  if (shared_->abandoned.load())
    shared_->thread.detach();
  else
    shared_->thread.join();
}

bool WorkerThread::finished() const { return shared_->finished.load(std::memory_order_acquire); }
bool WorkerThread::abandoned() const { return shared_->abandoned.load(); }
void WorkerThread::requestTerminate() { shared_->terminated.store(true); }

void WorkerThread::abandon() {
  shared_->terminated.store(true);
  {
    std::lock_guard<std::mutex> guard(shared_->lock);
    if (shared_->done) return;  // it has just finished: nothing to give up
    shared_->counted = true;
    std::lock_guard<std::mutex> count(givenUpLock);
    ++givenUpRunning;
  }
  shared_->abandoned.store(true);
  shared_->finished.store(true, std::memory_order_release);
  shared_->ended.notify_all();
}

bool WorkerThread::waitFor(int ms) const {
  std::unique_lock<std::mutex> guard(shared_->lock);
  auto over = [this] { return shared_->done || shared_->abandoned.load(); };
  if (ms < 0)
    shared_->ended.wait(guard, over);
  else
    shared_->ended.wait_for(guard, std::chrono::milliseconds(ms), over);
  return finished();
}

bool WaitForWorkersGivenUp(int ms) {
  std::unique_lock<std::mutex> guard(givenUpLock);
  return givenUpEnded.wait_for(guard, std::chrono::milliseconds(ms),
                               [] { return givenUpRunning == 0; });
}

bool WatchdogTick(TVariableManager& store, bool heartbeat) {
  const QString delegate = store.GetItem(QStringLiteral("ZORB_LastDelegateTick"));
  if (heartbeat && store.GetItem(QStringLiteral("ZORB_LastActiveTick")) != delegate) {
    store.SetItem(QStringLiteral("ZORB_LastActiveTick"), delegate);
    return true;
  }
  return false;
}

}  // namespace setup::script
