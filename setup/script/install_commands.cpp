// The commands that change the machine: "Install Files", "Create Shortcut",
// "Write Registry", "Register Library" and "Apply Changes". Without the native
// engine the file and shortcut commands collect pending changes, which "Apply
// Changes" carries out (setup/actions/installation.h); with it they go to the
// native engine (native_commands.cpp), as registry values always do. This
// system registers no libraries: that command writes to the setup log what it
// would have done, and changes nothing.
#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>
#include <memory>
#include <stdexcept>

#include "setup/actions/identity_cache.h"
#include "setup/actions/installation.h"
#include "setup/core/native_paths.h"
#include "setup/core/path_helpers.h"
#include "setup/core/thread_progress.h"
#include "setup/core/truth.h"
#include "setup/script/interpreter.h"

namespace setup::script {
namespace {

QString head(const QString& field) { return field.section(u'|', 0, 0); }

}  // namespace

QString Interpreter::commandHeader() const {
  const QString line = QString::number(current_);
  const QStringList& headers = state_.payload.commandHeaders;
  for (qsizetype i = 1; i < headers.size(); i += 2)
    if (headers[i] == line) return headers[i - 1];
  throw std::runtime_error("Unable to obtain command headers. Please rebuild your project.");
}

void Interpreter::cmdInstallFiles() {
  if (isNativeEngine()) {
    handOver(QStringLiteral("Install Files"));
    return;
  }
  const QString header = commandHeader();
  const QString target = IncludeBackslash(vars_.NormalizePath(f(3)));
  pending_.fileGroups.push_back({header, target});
}

void Interpreter::cmdCreateShortcut() {
  if (isNativeEngine()) {
    handOver(QStringLiteral("Create Shortcut"));
    return;
  }
  PendingShortcut s;
  s.target = vars_.NormalizePath(head(f(1)));
  s.name = vars_.ExpandVariables(f(2));
  s.folder = vars_.NormalizePath(head(f(3)));
  s.description = vars_.ExpandVariables(f(4));
  s.arguments = vars_.NormalizePath(f(5));
  s.workingFolder = vars_.NormalizePath(head(f(6)));
  s.icon = vars_.NormalizePath(head(f(7)));
  pending_.shortcuts.push_back(s);
  state_.log.append(QStringLiteral("      Create Shortcut: %1 in %2 waits for Apply Changes")
                        .arg(s.name, s.folder));
}

void Interpreter::cmdWriteRegistry() { handOver(QStringLiteral("Write Registry")); }

void Interpreter::cmdRegisterLibrary() {
  const QString file = vars_.NormalizePath(f(1));
  state_.log.append(
      QStringLiteral("      Register Library: this system registers no libraries; %1 is loaded "
                     "from the program folder as it is (%2)")
          .arg(file, TextToBool(f(2)) ? QStringLiteral("register") : QStringLiteral("unregister")));
  const QString result = f(3);
  if (result.isEmpty()) return;
  vars_.EnsureDefined(result, writer());
  vars_.SetVariable(result, QStringLiteral("FALSE"), writer());
}

// The files are copied on a worker thread while the page on screen follows
// them through the thread progress variables; the worker reads only the
// copies it was given and stops at its next piece when asked to.
ChangeOutcome Interpreter::installOnWorker(const QString& folder) {
  struct Job {
    PendingChanges changes;
    ScriptPayload payload;
    QString dataFolder;
    QString folder;
    ChangeOutcome outcome;
  };
  auto job = std::make_shared<Job>(Job{pending_, state_.payload, state_.dataFolder, folder, {}});
  TVariableManager& store = state_.variables;
  DiskSync* written = &written_;
  SetupLog& log = state_.log;
  SetThreadProgress(store, {}, 0, 100, 0);
  // The user is asked on the main thread; a silent run keeps a copy instead.
  ReplaceOwnFile replaceOwn;
  if (!state_.silent && host.askUser) {
    auto ask = host.askUser;
    const QString caption = state_.wizardTitle();
    replaceOwn = [ask, caption](const QString& nativeTarget) {
      int answer = 0;
      auto question = [&] {
        answer = ask(windowsForm(nativeTarget) +
                         QStringLiteral("\r\rThis file was not installed by this setup. Would you "
                                        "like to replace it? It is kept and put back when the "
                                        "suite is removed."),
                     caption, 4u | 0x20u);
      };
      QCoreApplication* app = QCoreApplication::instance();
      if (!app || QThread::currentThread() == app->thread())
        question();
      else
        QMetaObject::invokeMethod(app, question, Qt::BlockingQueuedConnection);
      return answer == 6;
    };
  }
  const WorkerOutcome waited = runWorker(
      [job, &store, &log, replaceOwn, written](const StopRequest& stop) {
        job->outcome = ApplyInstall(
            job->changes, job->payload, job->dataFolder, job->folder, log,
            [&store](const QString& file, int placed, int total) {
              SetThreadProgress(store, file, placed, total, 0);
            },
            [&store, &stop] {
              SetThreadProgress(store, QStringLiteral("$ZORB$"), -1, 0, 0);  // the heartbeat
              return stop.load();
            },
            replaceOwn, written);
      },
      QStringLiteral("Cancel at Native Engine Time"));
  if (host.refreshPage && !ended_) host.refreshPage();
  if (waited.abandoned) {
    ChangeOutcome given;
    given.error = QStringLiteral("The installation did not answer and was given up.");
    return given;
  }
  ChangeOutcome outcome = job->outcome;
  if (outcome.stopped || (cancelled() && !outcome.ok)) outcome.error = state_.messages.text(116);
  return outcome;
}

bool Interpreter::hasSources(const QString& folder) const {
  const QString marker = sourceMarkerName();
  return !folder.isEmpty() && IsSafeName(marker) &&
         QFileInfo(nativeFile(IncludeBackslash(folder) + marker)).isFile();
}

std::optional<QString> Interpreter::askForSources() {
  while (!state_.silent && host.askSourceFolder) {
    SetProgressPaused(state_.variables, true, false, false);
    if (host.refreshPage) host.refreshPage();
    const QString chosen = host.askSourceFolder(state_.messages.text(17));
    SetProgressPaused(state_.variables, false, false, false);
    if (host.refreshPage) host.refreshPage();
    if (chosen.isEmpty()) break;  // cancelled
    // The folder itself, or the data folder in it.
    for (const QString& folder :
         {IncludeBackslash(chosen), IncludeBackslash(chosen) + QStringLiteral("data\\")})
      if (hasSources(folder)) {
        state_.log.append(QStringLiteral("      The setup sources are in %1").arg(folder));
        return folder;
      }
    // Not this setup's sources: asked again.
  }
  return std::nullopt;
}

bool Interpreter::locateSources(bool install, const QString& result) {
  const bool modeThree = state_.payload.cacheMode == 3;
  // The media: the folder of the installed setup, or the one given with "/p=".
  QString media = ExtractFilePath(
      uninstallProgram(TextToBool(vars_.GetVariableValue(QStringLiteral("ALLUSERS")))));
  if (!state_.commandLine.packageSource.isEmpty())
    media = IncludeBackslash(state_.commandLine.packageSource);
  if (modeThree && !hasSources(media) && hasSources(state_.dataFolder)) media = state_.dataFolder;
  if (modeThree ? hasSources(media) : hasSources(state_.dataFolder)) {
    if (modeThree) state_.dataFolder = IncludeBackslash(media);
    return true;
  }
  // Only the repair or change of an installed product needs its sources.
  if (!TextToBool(vars_.GetVariableValue(QStringLiteral("MAINTENANCE"))) ||
      state_.payload.cacheMode == 2 || !install)
    return true;
  state_.log.append(QStringLiteral("      Apply Changes: the setup sources (%1) are not in %2")
                        .arg(sourceMarkerName(), state_.dataFolder));
  if (const std::optional<QString> found = askForSources()) {
    state_.dataFolder = *found;
    return true;
  }
  vars_.SetVariable(QStringLiteral("LASTERROR"), state_.messages.text(18), writer());
  state_.log.append(QStringLiteral("      Apply Changes: %1").arg(state_.messages.text(18)));
  const QString name = ResultVariableName(result);
  if (!name.isEmpty()) {
    vars_.EnsureDefined(name, writer());
    vars_.SetVariable(name, QStringLiteral("CANCEL"), writer());
  }
  return false;
}

void Interpreter::cmdApplyChanges() {
  const bool install = TextToBool(f(3));
  const bool uninstall = TextToBool(f(4));
  const QString folder = IncludeBackslash(vars_.NormalizePath(QStringLiteral("$TARGETDIR$")));
  ChangeOutcome outcome;
  int code = -1;
  // The sources are looked for unless the native engine already made the changes.
  const bool delayed =
      TextToBool(vars_.GetVariableValue(QStringLiteral("DELAYUNTIL_APPLYCHANGES")));
  if ((!isNativeEngine() || delayed) && !locateSources(install, f(2))) return;
  if (isNativeEngine()) {
    // The native engine made the changes as the lines ran (or runs the queue now).
    state_.log.append(
        QStringLiteral("      Apply Changes: native engine, %1")
            .arg(uninstall ? QStringLiteral("removing") : QStringLiteral("installing")));
    code = applyNativeChanges(install, uninstall, outcome.error);
    if (ended_) return;
  } else if (install) {
    // A web package setup takes the files from its offline block in the cache.
    if (state_.payload.cacheMode == 2) EnsureWebPackageBlock(QStringLiteral("OFFLINE\\"));
    state_.log.append(QStringLiteral("      Apply Changes: installing into %1").arg(folder));
    outcome = installOnWorker(folder);
    if (ended_) return;  // cancelled, and the script ends with it
    code = outcome.ok ? 1 : outcome.stopped ? 0 : -1;
    // The other changes of the script follow the files.
    if (outcome.ok && !native_.queue.empty()) code = applyNativeChanges(true, false, outcome.error);
  } else if (uninstall) {
    state_.log.append(QStringLiteral("      Apply Changes: removing from %1").arg(folder));
    outcome = ApplyUninstall(state_.payload, folder, state_.log);
    const bool logged = NativeLog(nativeLogPrefix()).present();
    QString nativeError;
    const int nativeCode = logged ? applyNativeChanges(false, true, nativeError) : 1;
    code = outcome.ok ? nativeCode : -1;
    if (outcome.error.isEmpty()) outcome.error = nativeError;
  } else {
    outcome.error = QStringLiteral("Advertised installations are not available on this system.");
  }
  QString unsynced;
  if (code >= 1 && install && !recordInstallation(&unsynced)) {
    // Files that may not last are no installation.
    code = -1;
    outcome.error = QStringLiteral("%1 cannot be written to the disk.").arg(unsynced);
  } else if (code >= 1 && uninstall) {
    removeInstallationRecord();
  }
  if (code < 1) {
    if (outcome.error.isEmpty()) outcome.error = state_.messages.text(19);
    state_.log.append(QStringLiteral("      Apply Changes failed: %1").arg(outcome.error));
    vars_.SetVariable(QStringLiteral("LASTERROR"), outcome.error, writer());
  }
  if (code == 2)
    vars_.SetVariable(QStringLiteral("REBOOTCOMPUTER"), QStringLiteral("TRUE"), writer());
  const QString result = ResultVariableName(f(2));
  if (result.isEmpty()) return;
  vars_.EnsureDefined(result, writer());
  vars_.SetVariable(result,
                    code == 2   ? QStringLiteral("REBOOT")
                    : code == 1 ? QStringLiteral("COMPLETE")
                    : code == 0 ? QStringLiteral("CANCEL")
                                : QStringLiteral("ERROR"),
                    writer());
}

}  // namespace setup::script
