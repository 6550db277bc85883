#include "setup/script/worker.h"

#include <QDateTime>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "setup/core/truth.h"
#include "setup/script/interpreter.h"

namespace setup::script {
namespace {

struct Control {
  std::mutex lock;
  std::condition_variable finished;
  bool done = false;
  StopRequest stop{false};
  WorkerJob job;
};

qint64 now() { return QDateTime::currentMSecsSinceEpoch(); }

}  // namespace

WorkerOutcome Interpreter::runWorker(WorkerJob job, const QString& cancelMarker,
                                     bool reportCancel) {
  auto control = std::make_shared<Control>();
  control->job = std::move(job);
  state_.workerRunning = true;
  std::thread worker([control] {
    // What the job raises stays in the worker; the command sees missing results.
    try {
      control->job(control->stop);
    } catch (...) {
    }
    {
      const std::lock_guard<std::mutex> guard(control->lock);
      control->done = true;
    }
    control->finished.notify_all();
  });
  WorkerOutcome outcome;
  const QString cancelled = QStringLiteral("ZORB_IsCancelled");
  const QString delegateTick = QStringLiteral("ZORB_LastDelegateTick");
  bool stopAsked = false;
  QString lastTick;
  qint64 quietSince = 0;
  if (state_.silent) {
    worker.join();
  } else {
    for (;;) {
      {
        std::unique_lock<std::mutex> guard(control->lock);
        if (control->finished.wait_for(guard, std::chrono::milliseconds(20),
                                       [&] { return control->done; }))
          break;
      }
      if (refreshPage) refreshPage();
      if (pumpEvents) pumpEvents();
      if (!TextToBool(vars_.GetVariableValue(cancelled))) continue;
      const QString tick = vars_.GetVariableValue(delegateTick);
      if (!stopAsked) {
        stopAsked = true;
        state_.variables.SetItem(QStringLiteral("ZORB_LastActiveTick"), tick);
        control->stop = true;
        lastTick = tick;
        quietSince = now();
      } else if (tick != lastTick) {
        lastTick = tick;
        quietSince = now();
      } else if (now() - quietSince >= kWatchdogMs) {
        worker.detach();
        outcome.abandoned = true;
        break;
      }
    }
    if (worker.joinable()) worker.join();
  }
  state_.workerRunning = false;
  outcome.cancelled = TextToBool(vars_.GetVariableValue(cancelled));
  if (outcome.cancelled && reportCancel) {
    if (!TextToBool(vars_.GetVariableValue(QStringLiteral("ABORTEDONERROR"))) && !state_.silent &&
        showError)
      showError(state_.messages.text(116), state_.wizardTitle());
    if (TextToBool(vars_.GetVariableValue(QStringLiteral("ABORTONERROR"))))
      ended_ = true;
    else
      vars_.SetVariable(QStringLiteral("ABORTEDONERROR"), QStringLiteral("TRUE"), cancelMarker);
  }
  return outcome;
}

}  // namespace setup::script
