// The native engine's run: its log prepared before the first change, each
// action, the queue or an undo carried out on a worker thread with the
// wizard answering its questions, the rollback of a run that failed, and
// "Apply Changes" of the queued commands (the commands themselves are
// native_commands.cpp).

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <functional>
#include <memory>

#include "setup/actions/native_engine.h"
#include "setup/actions/native_log.h"
#include "setup/core/native_paths.h"
#include "setup/core/path_helpers.h"
#include "setup/core/thread_progress.h"
#include "setup/core/truth.h"
#include "setup/script/interpreter.h"

namespace setup::script {
namespace {

// Runs fn on the application's main thread and waits for it; directly when
// there is none or this is it.
void onMainThread(const std::function<void()>& fn) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || QThread::currentThread() == app->thread()) {
    fn();
    return;
  }
  QMetaObject::invokeMethod(app, fn, Qt::BlockingQueuedConnection);
}

}  // namespace

// Before the first change of this run: a log that a killed run left behind
// is taken back, and this run's own changes are marked as under way.
bool Interpreter::prepareNativeLog(QString& error) {
  if (native_.logReady) return true;
  const QString logging = vars_.GetVariableValue(QStringLiteral("NATIVE_LOGGING"));
  NativeLog log(nativeLogPrefix());
  const NativeLog::Read read = log.read();
  if (read.kind == NativeLog::Read::Damaged) {
    error = read.error;
    return false;
  }
  const QString marker = log.prefix() + QStringLiteral(".native.running");
  QFile running(marker);
  if (running.exists() && running.open(QIODevice::ReadOnly)) {
    const qsizetype from = QString::fromUtf8(running.readAll()).trimmed().toLongLong();
    running.close();
    std::vector<NativeElement> unfinished;
    for (qsizetype i = std::max<qsizetype>(0, from); i < qsizetype(read.elements.size()); ++i)
      unfinished.push_back(read.elements[i]);
    state_.log.append(QStringLiteral("      A setup run that ended half-way is taken back: %1 "
                                     "changes")
                          .arg(unfinished.size()));
    NativeHost engine = nativeHost(nullptr);
    UndoNativeElements(engine, unfinished, false);
    std::vector<NativeElement> kept(
        read.elements.begin(),
        read.elements.begin() + std::min<qsizetype>(from, read.elements.size()));
    rewriteNativeLog(log, kept);
  }
  QDir().mkpath(QFileInfo(marker).absolutePath());
  QFile mark(marker);
  const NativeLog::Read now = log.read();
  if (!mark.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      mark.write(QByteArray::number(qsizetype(now.elements.size()))) < 0) {
    error = QStringLiteral("The native log %1 cannot be written.").arg(log.prefix());
    return false;
  }
  mark.close();
  native_.runStart = static_cast<int>(now.elements.size());
  native_.logReady = true;
  Q_UNUSED(logging);
  return true;
}

void Interpreter::rewriteNativeLog(NativeLog& log, const std::vector<NativeElement>& elements) {
  log.remove();
  // Recorded again under the change that each undo action takes back.
  for (const NativeElement& e : elements)
    if (const QString made = RecordedActionOf(e.action); !made.isEmpty())
      log.record(made, e.data, e.bitness);
}

void Interpreter::finishNativeRun() {
  if (!native_.logReady) return;
  QFile::remove(NativeLog(nativeLogPrefix()).prefix() + QStringLiteral(".native.running"));
  native_.logReady = false;
}

NativeHost Interpreter::nativeHost(NativeLog* log) {
  NativeHost engine;
  engine.setupLog = &state_.log;
  engine.log = log;
  engine.bitness = platformMode_;
  engine.instanceFolder = instanceFolder();
  engine.written = &written_;
  engine.dataFolder = nativeFile(IncludeBackslash(state_.dataFolder));
  while (engine.dataFolder.size() > 1 && engine.dataFolder.endsWith(u'/'))
    engine.dataFolder.chop(1);
  engine.nativeFiles = state_.payload.nativeFiles;
  engine.hiveFile = [this](int root) { return hiveFile(root); };
  engine.environmentFile = [this](bool system) { return environmentFile(system); };
  engine.dataHome = [] {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  };
  TVariableManager& store = state_.variables;
  engine.variable = [&store](const QString& name) { return store.GetItem(name); };
  engine.setVariable = [&store](const QString& name, const QString& value, const QString&) {
    store.SetItem(name, value);
  };
  engine.silent = state_.silent;
  engine.administrator = state_.system.administrator;
  if (host.askUser && !state_.silent) {
    auto ask = host.askUser;
    const QString title = state_.wizardTitle();
    engine.ask = [ask](const QString& text, const QString& caption, bool error) {
      int answer = 0;
      // Yes, No and Cancel; the error question with the error icon, the
      // overwrite question with the question icon.
      onMainThread([&] { answer = ask(text, caption, 3u | (error ? 0x10u : 0x20u)); });
      return answer == 6   ? NativeAnswer::Yes
             : answer == 7 ? NativeAnswer::No
                           : NativeAnswer::Cancel;
    };
    Q_UNUSED(title);
  }
  MessageTable* messages = &state_.messages;
  engine.message = [messages](int line) { return messages->text(line); };
  return engine;
}

// Runs one action, the queue or an undo on the worker thread. False only when
// the run was cancelled while ABORTONERROR is true.
bool Interpreter::runNativeEngine(const QString& phase, const QString& action,
                                  const QStringList& record) {
  native_.error.clear();
  QString error;
  const bool logging = vars_.GetVariableValue(QStringLiteral("NATIVE_LOGGING"))
                           .compare(u"FALSE", Qt::CaseInsensitive) != 0;
  const bool undo = phase == u"UNINSTALL" || phase == u"ROLLBACK";
  if (!prepareNativeLog(error)) {
    state_.log.append(QStringLiteral("      %1").arg(error));
    if (!state_.silent && host.showError) host.showError(error, state_.wizardTitle());
    native_.error = error;
    native_.result = -1;
    return true;
  }
  bool restoreCancel = false;
  if (phase == u"ROLLBACK" && cancelled()) {
    vars_.SetVariable(QStringLiteral("ZORB_IsCancelled"), QStringLiteral("FALSE"),
                      QStringLiteral("Native Spooler"));
    restoreCancel = true;
  }
  struct Job {
    NativeLog log;
    NativeHost host;
    std::vector<NativeElement> elements;
    std::vector<NativeRunState::Queued> queue;
    QString phase, action;
    QStringList record;
    int result = 1;
    bool reached = true;
  };
  auto job = std::make_shared<Job>();
  job->log = NativeLog(nativeLogPrefix());
  job->host = nativeHost(logging ? &job->log : nullptr);
  job->phase = phase;
  job->action = action;
  job->record = record;
  if (undo) {
    const NativeLog::Read read = job->log.read();
    if (read.kind == NativeLog::Read::Damaged) {
      state_.log.append(QStringLiteral("      %1").arg(read.error));
      if (!state_.silent && host.showError) host.showError(read.error, state_.wizardTitle());
      native_.error = read.error;
      native_.result = -1;
      return true;
    }
    qsizetype from = phase == u"ROLLBACK" ? std::max(0, native_.runStart) : 0;
    for (qsizetype i = from; i < qsizetype(read.elements.size()); ++i)
      job->elements.push_back(read.elements[i]);
  }
  if (phase == u"DELAYEDINSTALL") job->queue = native_.queue;
  TVariableManager& store = state_.variables;
  qint64 total = 0;
  if (phase == u"DELAYEDINSTALL") total = native_.queuedWeight;
  for (const NativeElement& e : job->elements) total += e.weight;
  if (total <= 0) total = 1;
  auto position = std::make_shared<qint64>(0);
  const bool backwards = phase == u"ROLLBACK";
  job->host.progress = [&store, position, total, backwards](qint64 add, const QString& caption) {
    *position += add;
    const qint64 shown = backwards ? total - *position : *position;
    store.SetItem(QStringLiteral("NATIVE_PROGRESS"), QString::number(*position));
    SetThreadProgress(store, caption == u"$IGNORE$" ? QStringLiteral("$ZORB$") : caption,
                      std::clamp<qint64>(shown, 1, total), total, 1);
    return !TextToBool(store.GetItem(QStringLiteral("ZORB_IsCancelled")));
  };
  SetupLog& log = state_.log;
  const WorkerOutcome waited = runWorker(
      [job, &log](const StopRequest& stop) {
        auto progress = job->host.progress;
        job->host.progress = [progress, &stop](qint64 add, const QString& caption) {
          return progress(add, caption) && !stop.load();
        };
        if (job->phase == u"UNINSTALL" || job->phase == u"ROLLBACK") {
          log.append(QStringLiteral("      <NATIVE %1>").arg(job->phase));
          job->reached = UndoNativeElements(job->host, job->elements, job->phase == u"UNINSTALL");
          log.append(QStringLiteral("      </NATIVE %1>").arg(job->phase));
          job->result = job->reached || job->phase == u"ROLLBACK" ? 1 : 0;
        } else if (job->phase == u"DELAYEDINSTALL") {
          log.append(QStringLiteral("      <NATIVE DELAYEDINSTALL>"));
          for (const NativeRunState::Queued& q : job->queue) {
            job->host.bitness = q.platform;
            if (!RunNativeAction(job->host, q.name, q.record)) {
              job->result = 0;
              return;
            }
          }
          log.append(QStringLiteral("      </NATIVE DELAYEDINSTALL>"));
        } else {
          log.append(QStringLiteral("      <NATIVE INSTALL>"));
          if (!RunNativeAction(job->host, job->action, job->record)) job->result = 0;
          log.append(QStringLiteral("      </NATIVE INSTALL>"));
        }
      },
      QStringLiteral("Cancel at Native Engine Time"), false);
  if (host.refreshPage && !ended_) host.refreshPage();
  // The log reaches the disk with the run's other writes.
  if (logging)
    for (const QString& file : job->log.files())
      if (QFileInfo::exists(file)) written_.addFile(file);
  bool answer = true;
  if (waited.abandoned) {
    native_.result = -1;
    native_.error = state_.messages.text(19);
  } else {
    native_.result = job->result;
    if (job->host.restartNeeded) native_.restart = true;
    for (const QString& k : job->host.kept) native_.kept << k;
  }
  if (phase == u"UNINSTALL" && job->reached && !waited.abandoned) {
    job->log.remove();
    finishNativeRun();
  }
  if (phase == u"ROLLBACK") {
    // What was taken back leaves the log.
    NativeLog again(nativeLogPrefix());
    const NativeLog::Read read = again.read();
    if (read.kind == NativeLog::Read::Whole) {
      std::vector<NativeElement> keep(
          read.elements.begin(),
          read.elements.begin() +
              std::min<qsizetype>(std::max(0, native_.runStart), read.elements.size()));
      rewriteNativeLog(again, keep);
      if (keep.empty()) again.remove();
    }
    finishNativeRun();
    // A hive the rollback emptied goes with its lock.
    removeEmptyHives();
    native_.rolledBack = true;
  }
  if (cancelled() && phase != u"ROLLBACK") {
    if (!TextToBool(vars_.GetVariableValue(QStringLiteral("ABORTEDONERROR"))) && !state_.silent &&
        host.showError)
      host.showError(state_.messages.text(116), state_.wizardTitle());
    if (TextToBool(vars_.GetVariableValue(QStringLiteral("ABORTONERROR"))))
      answer = false;
    else
      vars_.SetVariable(QStringLiteral("ABORTEDONERROR"), QStringLiteral("TRUE"),
                        QStringLiteral("Cancel at Native Engine Time"));
  }
  if (restoreCancel)
    vars_.SetVariable(QStringLiteral("ZORB_IsCancelled"), QStringLiteral("TRUE"),
                      QStringLiteral("Native Spooler"));
  return answer;
}

void Interpreter::rollbackNativeIfWanted() {
  if (native_.logReady && isNativeRollbackWanted())
    runNativeEngine(QStringLiteral("ROLLBACK"), {}, {});
}

// "Apply Changes" of a native setup, and the queued commands of any setup:
// gives the result code (1 done, 2 done and a restart is needed, 0 cancelled,
// -1 failed) and the error text.
int Interpreter::applyNativeChanges(bool install, bool uninstall, QString& error) {
  native_.result = 1;
  native_.error.clear();
  int code = 1;
  if (uninstall) {
    runNativeEngine(QStringLiteral("UNINSTALL"), {}, {});
    code = native_.result;
  }
  if (install && !native_.queue.empty() && changesWaitForApply()) {
    if (!runNativeEngine(QStringLiteral("DELAYEDINSTALL"), {}, {}) || native_.result != 1) {
      if (isNativeRollbackWanted()) runNativeEngine(QStringLiteral("ROLLBACK"), {}, {});
      code = native_.result == 1 ? 0 : native_.result;
    } else {
      code = 1;
    }
  }
  error = native_.error;
  if (error.isEmpty() && code == 0) error = state_.messages.text(116);
  if (code == 1 && native_.restart) code = 2;
  if (!native_.kept.isEmpty()) {
    state_.log.append(QStringLiteral("      Kept because they were changed after the "
                                     "installation: %1")
                          .arg(native_.kept.join(QStringLiteral(", "))));
  }
  if (code >= 1 && install) {
    native_.committed = true;
    finishNativeRun();
  }
  return code;
}

}  // namespace setup::script
