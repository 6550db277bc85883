// The file, folder, INI, environment, registry and shortcut commands, and the
// door to the setup's own installer (setup/actions/native_engine.h). With
// NATIVE_ENGINE true a command runs at once on a worker thread, or waits for
// "Apply Changes" with DELAYUNTIL_APPLYCHANGES true; without the native
// engine it always waits for "Apply Changes", which runs it after the
// installation's files are placed. Every change goes to the native log first,
// so a failed or cancelled run is taken back, a removal takes back exactly
// what was logged, and a run that was killed half-way is taken back by the
// next one before it changes anything.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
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

QString recordHead(const QString& field) { return field.section(u'|', 0, 0); }
QString recordTail(const QString& field) {
  const qsizetype bar = field.indexOf(u'|');
  return bar < 0 ? QString() : field.mid(bar + 1);
}

bool isTrue(const QString& text) {
  return text.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
}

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

// What a queued action adds to the queued weight.
qint64 queuedWeight(const QString& action, const QStringList& record) {
  static const std::pair<const char*, qint64> kWeights[] = {
      {"Write Registry", 512},    {"Control Service", 2097152}, {"Create Shortcut", 10240},
      {"Create File Type", 5120}, {"Create Folder", 1024},      {"Delete Files", 102400},
      {"Set Environment", 1024},  {"Edit INI File", 10240},     {"Create ODBC DSN", 5120}};
  for (const auto& [name, weight] : kWeights)
    if (action == QLatin1String(name)) return weight;
  if (action == u"Copy/Move Local Files") {
    qint64 bytes = 0;
    const QString from = IncludeBackslash(record.value(0)) + record.value(1);
    for (const QString& file : ListFilesRecursive(from, TextToBool(record.value(4)), false))
      bytes += QFileInfo(nativeFile(file)).size();
    return bytes;
  }
  return 0;
}

}  // namespace

bool Interpreter::isNativeEngine() const {
  return isTrue(vars_.GetVariableValue(QStringLiteral("NATIVE_ENGINE")));
}

bool Interpreter::isNativeRollbackWanted() const {
  return !native_.committed && vars_.GetVariableValue(QStringLiteral("NATIVE_ROLLBACK"))
                                       .compare(u"FALSE", Qt::CaseInsensitive) != 0;
}

QString Interpreter::instanceFolder() const {
  const bool allUsers = TextToBool(vars_.GetVariableValue(QStringLiteral("ALLUSERS")));
  QString root = cacheRoot(allUsers);
  // Without a cache root the log stays in the temporary folder, never in the
  // current one.
  if (root.isEmpty())
    root = IncludeBackslash(state_.tempRoot) + QStringLiteral("marlowick-setup\\");
  return nativeFile(root + vars_.GetVariableValue(QStringLiteral("REVISIONCODE")) + u'\\');
}

QString Interpreter::nativeLogPrefix() const {
  const QString logging = vars_.GetVariableValue(QStringLiteral("NATIVE_LOGGING"));
  if (!logging.isEmpty() && logging.compare(u"FALSE", Qt::CaseInsensitive) != 0)
    return nativeFile(logging);
  QString folder = instanceFolder();
  while (folder.endsWith(u'/')) folder.chop(1);
  return folder + u'/' + vars_.GetVariableValue(QStringLiteral("PRODUCTCODE"));
}

QString Interpreter::hiveFile(int root) const {
  static const char* const kHives[] = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER",
                                       "HKEY_LOCAL_MACHINE", "HKEY_USERS", "HKEY_CURRENT_CONFIG"};
  if (root < 0 || root > 4) return {};
  const QString base = root == 1 && !state_.identityRoots.user.isEmpty()
                           ? state_.identityRoots.user
                           : state_.identityRoots.machine;
  if (base.isEmpty()) return {};
  return nativeFile(IncludeBackslash(base) + QStringLiteral("registry\\")) +
         QLatin1String(kHives[root]) + QStringLiteral(".reg");
}

QString Interpreter::environmentFile(bool system) const {
  const QString name = QStringLiteral("/environment.d/60-marlowick-setup.conf");
  if (system) {
    const QString etc = qEnvironmentVariable("MARLOWICK_SETUP_ETC", QStringLiteral("/etc"));
    return etc + name;
  }
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return config.isEmpty() ? QString() : config + name;
}

// An ODBC attribute text, whose variables are written [NAME]: a defined
// variable's name between brackets is its value.
QString Interpreter::bracketed(const QString& text) const {
  static const QRegularExpression name(QStringLiteral("\\[([A-Za-z0-9_]+)\\]"));
  return vars_.ExpandVariables(
      ReplaceReferences(text, name, [this](const QString& variable) -> std::optional<QString> {
        if (!state_.variables.Contains(variable)) return std::nullopt;
        return vars_.GetVariableValue(variable);
      }));
}

// The record of the current line for its native action.
QStringList Interpreter::nativeRecord(const QString& command) const {
  auto path = [this](int n) { return vars_.NormalizePath(f(n)); };
  auto expanded = [this](int n) { return vars_.ExpandVariables(f(n)); };
  if (command == u"Write Registry") {
    QString root = recordHead(f(2)).trimmed();
    if (root == u"4")
      root = TextToBool(vars_.GetVariableValue(QStringLiteral("ALLUSERS"))) ? QStringLiteral("2")
                                                                            : QStringLiteral("1");
    const QString type = TextToBool(f(6))   ? QStringLiteral("STRING")
                         : TextToBool(f(7)) ? QStringLiteral("INTEGER")
                                            : f(7);
    return {f(1).trimmed() == u"10" ? QStringLiteral("TRUE") : QStringLiteral("FALSE"),
            root + u'|' + recordTail(f(2)),
            path(3),
            path(4),
            path(5),
            type};
  }
  if (command == u"Install Files")
    return {commandHeader(), path(3), f(4), f(5), f(6), f(7), f(9), f(10), f(11), f(12)};
  if (command == u"Create Folder") return {path(1)};
  if (command == u"Delete Files") return {path(1), expanded(2)};
  if (command == u"Set Environment") return {expanded(1), expanded(2), f(3), f(4), f(5), f(6)};
  if (command == u"Edit INI File")
    return {IncludeBackslash(path(1)) + expanded(2), expanded(4), expanded(5), expanded(6), f(3)};
  if (command == u"Copy/Move Local Files") {
    const QString sub = recordTail(f(6));
    return {path(1), expanded(2), path(3), f(5), sub.isEmpty() ? QStringLiteral("FALSE") : sub,
            path(4)};
  }
  if (command == u"Create Shortcut" || command == u"Advertised Shortcut")
    return {vars_.ExpandVariables(tr(2, 1)),
            vars_.ExpandVariables(tr(4, 2)),
            vars_.NormalizePath(recordHead(f(3))),
            vars_.NormalizePath(recordHead(f(1))),
            path(5),
            vars_.NormalizePath(recordHead(f(6))),
            vars_.NormalizePath(recordHead(f(7))),
            recordHead(f(8)),
            recordHead(f(9))};
  if (command == u"Install Service") {
    // There is no password for a service here: it is neither kept nor logged.
    QStringList arguments = SplitCommandLine(path(15));
    return {commandHeader(),
            vars_.ExpandVariables(tr(4, 1)),
            vars_.ExpandVariables(tr(5, 2)),
            vars_.ExpandVariables(tr(6, 3)),
            vars_.ExpandVariables(tr(9, 4)),
            vars_.ExpandVariables(tr(10, 5)).replace(u'~', QLatin1String("$NULL$")),
            path(2),
            f(7),
            f(8),
            f(11),
            f(12),
            expanded(13),
            QString(),
            CommaText(arguments)};
  }
  if (command == u"Control Service")
    return {vars_.ExpandVariables(tr(1, 1)), expanded(2), f(3), f(5), f(4)};
  if (command == u"Install ODBC Driver")
    return {commandHeader(), expanded(1), path(4), bracketed(f(6))};
  if (command == u"Create ODBC DSN") return {expanded(1), expanded(2), f(3), bracketed(f(4))};
  if (command == u"Create File Type")
    return {vars_.NormalizePath(tr(1, 1)),
            path(2),
            vars_.NormalizePath(tr(3, 2)),
            path(4),
            path(5),
            f(6),
            f(7)};
  return {};
}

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

// Hands the current line to the native engine or queues it; a cancelled run
// with ABORTONERROR true is rolled back and ends the script.
void Interpreter::handOver(const QString& command) {
  const QStringList record = nativeRecord(command);
  const bool queue = !isNativeEngine() ||
                     isTrue(vars_.GetVariableValue(QStringLiteral("DELAYUNTIL_APPLYCHANGES")));
  if (queue) {
    native_.queue.push_back({command, current_ + 1, record, platformMode_});
    native_.queuedWeight += queuedWeight(command, record);
    state_.log.append(
        QStringLiteral("      %1: waits for Apply Changes (%2)").arg(command, CommaText(record)));
    return;
  }
  if (!runNativeEngine(command, command, record)) {
    if (isNativeRollbackWanted()) runNativeEngine(QStringLiteral("ROLLBACK"), {}, {});
    ended_ = true;
  }
}

void Interpreter::cmdNativeCommand() {
  const QString command = lines_.command(current_);
  if (command == u"Advertised Shortcut") {
    state_.log.append(QStringLiteral("      Advertised Shortcut: this system has no advertised "
                                     "shortcuts; none is made for %1")
                          .arg(vars_.ExpandVariables(f(2))));
    vars_.SetVariable(QStringLiteral("LASTERROR"),
                      QStringLiteral("Advertised shortcuts are not made on this system."),
                      writer());
    return;
  }
  handOver(command);
}

// Acts at once in both modes and records nothing. It never leaves the folder
// it was given: links and other file systems are not entered, and the root,
// the home folder and the system's folders are refused.
void Interpreter::cmdDeleteFilesRecursive() {
  const QString path = vars_.NormalizePath(f(1));
  const qsizetype slash = path.lastIndexOf(u'\\');
  const QString folder = slash < 0 ? QString() : path.left(slash + 1);
  QString mask = slash < 0 ? path : path.mid(slash + 1);
  if (mask.isEmpty()) mask = QStringLiteral("*");
  QString native = nativeFile(folder);
  while (native.size() > 1 && native.endsWith(u'/')) native.chop(1);
  if (folder.isEmpty() || !MayDeleteRecursively(native) || QFileInfo(native).isSymLink()) {
    const QString text = QStringLiteral(
                             "Delete Files Recursive: %1 is not emptied; the setup "
                             "never deletes the root, the home folder, a system "
                             "folder or through a link")
                             .arg(path);
    state_.log.append(QStringLiteral("      ") + text);
    vars_.SetVariable(QStringLiteral("LASTERROR"), text, writer());
    return;
  }
  const int deleted = DeleteFilesRecursive(native, mask);
  state_.log.append(QStringLiteral("      Delete Files Recursive: %1 entries deleted from %2")
                        .arg(deleted)
                        .arg(path));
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
  if (install && !native_.queue.empty() &&
      (!isNativeEngine() ||
       isTrue(vars_.GetVariableValue(QStringLiteral("DELAYUNTIL_APPLYCHANGES"))))) {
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
