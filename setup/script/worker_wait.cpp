// The interpreter's side of a worker thread: the wait that keeps the wizard
// alive, the user's Cancel passed on to the worker, the watchdog that gives
// up a worker that stops answering, and the report of a cancelled run.
#include <QByteArray>
#include <QElapsedTimer>
#include <utility>

#include "setup/core/thread_progress.h"
#include "setup/core/truth.h"
#include "setup/script/interpreter.h"

namespace setup::script {

bool Interpreter::cancelled() const {
  return TextToBool(vars_.GetVariableValue(QStringLiteral("ZORB_IsCancelled")));
}

void Interpreter::processMessagesOrWait(WorkerThread& worker) {
  if (state_.silent) {
    worker.waitFor(-1);  // nobody can cancel a silent run: its worker runs to its end
    return;
  }
  if (host.waitEvents) {
    host.waitEvents();
    return;
  }
  worker.waitFor(20);
  if (host.pumpEvents) host.pumpEvents();
}

bool Interpreter::waitForWorker(WorkerThread& worker, const WorkerKind& kind, bool report) {
  TVariableManager& store = state_.variables;
  const QString timer = QLatin1String(kind.timer);
  state_.workerRunning = true;
  bool armed = false;
  // The watchdog's tick: the worker goes on while it reports, else it is given up.
  std::function<void()> tick = [&] {
    if (WatchdogTick(store, kind.heartbeat)) {
      if (host.watchdogs) host.watchdogs->enable(timer, tick);
    } else {
      worker.abandon();
    }
  };
  QElapsedTimer sinceArmed;
  while (!worker.finished()) {
    if (kind.programProgress) {
      // What the script set stays on the page while another program runs.
      bool numeric = false;
      const qint64 percent =
          vars_.GetVariableValue(QStringLiteral("PROGRESS")).toLongLong(&numeric);
      SetThreadProgress(store, vars_.GetVariableValue(QStringLiteral("PROGRESSTEXT")),
                        numeric ? percent : 0, 100, 0);
    }
    processMessagesOrWait(worker);
    if (worker.finished()) break;
    if (cancelled() && !armed) {
      if (kind.tickCopied)
        store.SetItem(QStringLiteral("ZORB_LastActiveTick"),
                      store.GetItem(QStringLiteral("ZORB_LastDelegateTick")));
      worker.requestTerminate();
      armed = true;
      if (host.watchdogs) host.watchdogs->enable(timer, tick);
      sinceArmed.start();
    } else if (armed && !host.watchdogs && sinceArmed.elapsed() >= host.watchdogInterval) {
      sinceArmed.restart();
      tick();
    }
  }
  if (host.watchdogs) host.watchdogs->disable(timer);
  state_.workerRunning = false;
  if (!cancelled() || !report) return true;
  if (!TextToBool(vars_.GetVariableValue(QStringLiteral("ABORTEDONERROR"))) && !state_.silent &&
      host.showError)
    host.showError(state_.messages.text(116), state_.wizardTitle());
  if (TextToBool(vars_.GetVariableValue(QStringLiteral("ABORTONERROR")))) {
    ended_ = true;
    return false;
  }
  vars_.SetVariable(QStringLiteral("ABORTEDONERROR"), QStringLiteral("TRUE"),
                    QLatin1String(kind.cancelMarker));
  return true;
}

WorkerOutcome Interpreter::runWorker(WorkerJob job, const QString& cancelMarker,
                                     bool reportCancel) {
  // The watchdog of each command's kind of worker, as the host form names them.
  static const std::pair<const char*, const char*> kTimers[] = {
      {"Cancel at Extract-7Zip Time", "tdemTimer"}, {"Cancel at Compress-7Zip Time", "tcemTimer"},
      {"Cancel at Delete-7Zip Time", "teemTimer"},  {"Cancel at Find-Files Time", "tfafTimer"},
      {"Cancel at Plug-In Time", "plugTimer"},      {"Cancel at Web-Download Time", "thyTimer"},
      {"Cancel at Web-Copy Time", "thzTimer"},      {"Cancel at Web-Extract Time", "thxTimer"},
  };
  // Programs run by other programs report nothing: their watchdog ends the
  // wait at its first tick.
  static const std::pair<const char*, const char*> kProgramTimers[] = {
      {"Cancel at Run-Program Time", "traTimer"},
      {"Cancel at Run-As Time", "traxTimer"},
      {"Cancel at Light-Mode Time", "traTimer"},
  };
  const QByteArray marker = cancelMarker.toUtf8();
  WorkerKind kind{"spoolTimer", true, true, marker.constData()};
  for (const auto& [name, timer] : kTimers)
    if (cancelMarker == QLatin1String(name)) kind.timer = timer;
  for (const auto& [name, timer] : kProgramTimers)
    if (cancelMarker == QLatin1String(name)) kind = {timer, false, false, marker.constData(), true};
  WorkerThread worker(std::move(job), host.wakeEvents);
  waitForWorker(worker, kind, reportCancel);
  return {cancelled(), worker.abandoned()};
}

}  // namespace setup::script
