// The archive commands: "Extract 7Zip Archive", "Test 7Zip Archive",
// "Compress 7Zip Archive" and "Delete 7Zip Archive" run the archive library on
// a worker thread with progress; "List 7Zip Archive" lists on the main
// thread. Each writes "SUCCESS" or the error text into its result variable.
#include <QFileInfo>
#include <memory>

#include "setup/actions/seven_zip.h"
#include "setup/core/delimited_text.h"
#include "setup/core/native_paths.h"
#include "setup/core/path_helpers.h"
#include "setup/core/thread_progress.h"
#include "setup/core/truth.h"
#include "setup/script/interpreter.h"

namespace setup::script {
namespace {

struct ArchiveJob {
  bool ok = false;
  QString error;
};

int percentOf(qint64 done, qint64 total) {
  if (total <= 0) return 100;
  return static_cast<int>(std::min<qint64>(done * 100 / total + 1, 100));
}

}  // namespace

int ArchiveMethodCode(int choice, int previous) {
  switch (choice) {
    case 0:
      return 0;
    case 1:
      return 5;
    case 2:
      return 4;
    case 3:
      return 6;
    case 4:
      return 130;
    case 5:
      return 132;
    case 6:
      return 1;
    default:
      return previous;
  }
}

void Interpreter::archiveResult(const QString& field, bool ok, const QString& error) {
  const QString name = ResultVariableName(field);
  if (name.isEmpty()) return;
  vars_.EnsureDefined(name, writer());
  vars_.SetVariable(name, ok ? QStringLiteral("SUCCESS") : error, writer());
}

ArchiveProgress Interpreter::archiveProgress(bool withName) {
  TVariableManager& store = state_.variables;
  const QString complete = state_.messages.text(21);
  return [&store, complete, withName](const QString& name, qint64 done, qint64 total) {
    const int percent = percentOf(done, total);
    const QString shown = QString::number(percent) + complete;
    SetThreadProgress(store,
                      withName ? QFileInfo(name).fileName() + QStringLiteral(", ") + shown : shown,
                      percent, 100, 0);
    return true;
  };
}

void Interpreter::runArchiveJob(const std::function<bool(QString&, const ArchiveProgress&)>& work,
                                const QString& cancelMarker, const QString& resultField,
                                bool withName) {
  auto job = std::make_shared<ArchiveJob>();
  const ArchiveProgress report = archiveProgress(withName);
  const WorkerOutcome outcome = runWorker(
      [job, work, report](const StopRequest& stop) {
        const ArchiveProgress progress = [&stop, report](const QString& n, qint64 d, qint64 t) {
          report(n, d, t);
          return !stop.load();
        };
        job->ok = work(job->error, progress);
      },
      cancelMarker);
  if (outcome.abandoned)
    job = std::make_shared<ArchiveJob>(ArchiveJob{false, state_.messages.text(116)});
  archiveResult(resultField, job->ok, job->error);
}

void Interpreter::cmdExtract7ZipArchive() {
  const QString archive = nativeFile(vars_.NormalizePath(f(1)));
  const QString target = nativeFile(IncludeBackslash(vars_.NormalizePath(f(2))));
  const QString password = vars_.ExpandVariables(f(4));
  const bool overwriteAll = TextToBool(f(5));
  const bool keepPaths = TextToBool(f(6));
  runArchiveJob(
      [=](QString& error, const ArchiveProgress& progress) {
        return SevenZipExtract(archive, password, target, keepPaths, overwriteAll, error, {},
                               progress);
      },
      QStringLiteral("Cancel at Extract-7Zip Time"), f(3), true);
}

void Interpreter::cmdTest7ZipArchive() {
  const QString archive = nativeFile(vars_.NormalizePath(f(1)));
  const QString password = vars_.ExpandVariables(f(2));
  runArchiveJob(
      [=](QString& error, const ArchiveProgress& progress) {
        return SevenZipTest(archive, password, error, progress);
      },
      QStringLiteral("Cancel at Extract-7Zip Time"), f(3), true);
}

void Interpreter::cmdCompress7ZipArchive() {
  const QString archive = nativeFile(vars_.NormalizePath(f(1)));
  QString textA = vars_.ExpandVariables(f(2));
  if (!textA.isEmpty()) textA = nativeFile(textA);
  QStringList first, second;
  for (const QString& n : SplitDelimitedText(vars_.NormalizePath(f(3)), u'|'))
    first << nativeFile(n);
  for (const QString& n : SplitDelimitedText(vars_.NormalizePath(f(4)), u'|')) second << n;
  bool numeric = false;
  const int choice = f(5).trimmed().toInt(&numeric);
  archiveMethod_ = ArchiveMethodCode(numeric ? choice : -1, archiveMethod_);
  const QString textB = vars_.ExpandVariables(f(6));
  if (TextToBool(f(7))) archiveUpdateMode_ = 2;
  if (TextToBool(f(8))) archiveUpdateMode_ = 0;
  if (TextToBool(f(9))) archiveUpdateMode_ = 1;
  const int method = archiveMethod_;
  const int mode = archiveUpdateMode_;
  runArchiveJob(
      [=](QString& error, const ArchiveProgress& progress) {
        return SevenZipCreate(archive, textA, textB, method, mode, error, second, first, progress);
      },
      QStringLiteral("Cancel at Compress-7Zip Time"), f(10), true);
}

void Interpreter::cmdDelete7ZipArchive() {
  const QString archive = nativeFile(vars_.NormalizePath(f(1)));
  const QString password = vars_.ExpandVariables(f(2));
  const QStringList names = SplitDelimitedText(vars_.NormalizePath(f(3)), u'|');
  runArchiveJob(
      [=](QString& error, const ArchiveProgress& progress) {
        return SevenZipDelete(archive, password, error, names, progress);
      },
      QStringLiteral("Cancel at Delete-7Zip Time"), f(4), false);
}

void Interpreter::cmdList7ZipArchive() {
  const QString archive = nativeFile(vars_.NormalizePath(vars_.ExpandVariables(f(1))));
  QString error;
  QStringList names;
  const bool ok = SevenZipList(archive, vars_.ExpandVariables(f(2)), error, names);
  const QString name = ResultVariableName(f(3));
  if (name.isEmpty()) return;
  vars_.EnsureDefined(name, writer());
  vars_.SetVariable(name, ok ? JoinDelimitedText(names, u'|') : QStringLiteral("#ERROR\\") + error,
                    writer());
}

}  // namespace setup::script
