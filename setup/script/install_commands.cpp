// The commands that change the machine: "Install Files", "Create Shortcut",
// "Write Registry", "Register Library" and "Apply Changes". The file and
// shortcut commands collect pending changes, which "Apply Changes" carries out
// (setup/actions/installation.h). This system has neither a registry nor
// library registration: those two commands write to the setup log what they
// would have done, and change nothing.
#include <memory>
#include <stdexcept>

#include "setup/actions/installation.h"
#include "setup/core/path_helpers.h"
#include "setup/core/thread_progress.h"
#include "setup/core/truth.h"
#include "setup/script/interpreter.h"

namespace setup::script {
namespace {

QString head(const QString& field) { return field.section(u'|', 0, 0); }

const char* const kRoots[] = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE",
                              "HKEY_USERS"};

}  // namespace

QString Interpreter::commandHeader() const {
  const QString line = QString::number(current_);
  const QStringList& headers = state_.payload.commandHeaders;
  for (qsizetype i = 1; i < headers.size(); i += 2)
    if (headers[i] == line) return headers[i - 1];
  throw std::runtime_error("Unable to obtain command headers. Please rebuild your project.");
}

void Interpreter::cmdInstallFiles() {
  const QString header = commandHeader();
  const QString target = IncludeBackslash(vars_.NormalizePath(f(3)));
  pending_.fileGroups.push_back({header, target});
}

void Interpreter::cmdCreateShortcut() {
  PendingShortcut s;
  s.target = vars_.NormalizePath(head(f(1)));
  s.name = vars_.ExpandVariables(f(2));
  s.folder = vars_.NormalizePath(head(f(3)));
  s.description = vars_.ExpandVariables(f(4));
  s.arguments = vars_.NormalizePath(f(5));
  s.workingFolder = vars_.NormalizePath(head(f(6)));
  s.icon = vars_.NormalizePath(head(f(7)));
  pending_.shortcuts.push_back(s);
}

void Interpreter::cmdWriteRegistry() {
  const QString rootField = head(f(2)).trimmed();
  bool ok = false;
  int root = rootField.toInt(&ok);
  if (ok && root == 4)
    root = TextToBool(vars_.GetVariableValue(QStringLiteral("ALLUSERS"))) ? 2 : 1;
  const QString rootName = ok && root >= 0 && root <= 3
                               ? QLatin1String(kRoots[root])
                               : QStringLiteral("(root %1)").arg(rootField);
  const QString value = f(4).isEmpty() ? QStringLiteral("(default)") : vars_.NormalizePath(f(4));
  state_.log.append(
      QStringLiteral("      Write Registry: this system has no registry; not written: "
                     "%1\\%2 %3 = %4")
          .arg(rootName, vars_.NormalizePath(f(3)), value, vars_.NormalizePath(f(5))));
}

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
  SetupLog& log = state_.log;
  SetThreadProgress(store, {}, 0, 100, 0);
  const WorkerOutcome waited = runWorker(
      [job, &store, &log](const StopRequest& stop) {
        job->outcome = ApplyInstall(
            job->changes, job->payload, job->dataFolder, job->folder, log,
            [&store](const QString& file, int placed, int total) {
              SetThreadProgress(store, file, placed, total, 0);
            },
            [&store, &stop] {
              SetThreadProgress(store, QStringLiteral("$ZORB$"), -1, 0, 0);  // the heartbeat
              return stop.load();
            });
      },
      QStringLiteral("Cancel at Native Engine Time"));
  if (refreshPage && !ended_) refreshPage();
  if (waited.abandoned) {
    ChangeOutcome given;
    given.error = QStringLiteral("The installation did not answer and was given up.");
    return given;
  }
  ChangeOutcome outcome = job->outcome;
  if (outcome.stopped || (cancelled() && !outcome.ok)) outcome.error = state_.messages.text(116);
  return outcome;
}

void Interpreter::cmdApplyChanges() {
  const bool install = TextToBool(f(3));
  const bool uninstall = !install && TextToBool(f(4));
  const QString folder = IncludeBackslash(vars_.NormalizePath(QStringLiteral("$TARGETDIR$")));
  ChangeOutcome outcome;
  if (install) {
    // A web package setup takes the files from its offline block in the cache.
    if (state_.payload.cacheMode == 2) EnsureWebPackageBlock(QStringLiteral("OFFLINE\\"));
    state_.log.append(QStringLiteral("      Apply Changes: installing into %1").arg(folder));
    outcome = installOnWorker(folder);
    if (ended_) return;  // cancelled, and the script ends with it
  } else if (uninstall) {
    state_.log.append(QStringLiteral("      Apply Changes: removing from %1").arg(folder));
    outcome = ApplyUninstall(state_.payload, folder, state_.log);
  } else {
    outcome.error = QStringLiteral("Advertised installations are not available on this system.");
  }
  if (outcome.ok && install)
    recordInstallation();
  else if (outcome.ok && uninstall)
    removeInstallationRecord();
  if (!outcome.ok) {
    state_.log.append(QStringLiteral("      Apply Changes failed: %1").arg(outcome.error));
    vars_.SetVariable(QStringLiteral("LASTERROR"), outcome.error, writer());
  }
  const QString result =
      StripVariableDelimiters(f(2)).isEmpty() ? f(2) : StripVariableDelimiters(f(2));
  if (result.isEmpty()) return;
  vars_.EnsureDefined(result, writer());
  vars_.SetVariable(result, outcome.ok ? QStringLiteral("COMPLETE") : QStringLiteral("ERROR"),
                    writer());
}

}  // namespace setup::script
