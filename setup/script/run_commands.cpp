// "Run Program": another program started with an argument list and, when the
// script asks, waited for on a worker thread. The parameters text is split into arguments as a
// Windows command line is; the program runs in its own folder. There are no
// console windows here, so the hidden field changes nothing.
#include <QFile>
#include <QFileInfo>
#include <memory>

#include "platform/base/process.h"
#include "setup/actions/light_mode.h"
#include "setup/core/native_paths.h"
#include "setup/core/truth.h"
#include "setup/script/interpreter.h"

namespace setup::script {

QStringList SplitCommandLine(const QString& text) {
  QStringList arguments;
  QString current;
  bool inArgument = false;
  bool quoted = false;
  for (qsizetype i = 0; i < text.size();) {
    const QChar c = text[i];
    if (c == u'\\') {
      qsizetype n = 0;
      while (i < text.size() && text[i] == u'\\') ++n, ++i;
      inArgument = true;
      if (i < text.size() && text[i] == u'"') {
        current += QString(n / 2, u'\\');
        if (n % 2 == 1) {
          current += u'"';
          ++i;
        }
      } else {
        current += QString(n, u'\\');
      }
      continue;
    }
    if (c == u'"') {
      inArgument = true;
      // A doubled quote inside a quoted part stands for one quote.
      if (quoted && i + 1 < text.size() && text[i + 1] == u'"') {
        current += u'"';
        i += 2;
        continue;
      }
      quoted = !quoted;
      ++i;
      continue;
    }
    if ((c == u' ' || c == u'\t') && !quoted) {
      if (inArgument) arguments << current;
      current.clear();
      inArgument = false;
      ++i;
      continue;
    }
    current += c;
    inArgument = true;
    ++i;
  }
  if (inArgument) arguments << current;
  return arguments;
}

int RunProgram(const QString& nativeProgram, const QStringList& arguments, bool wait) {
  std::vector<std::string> argv;
  argv.reserve(static_cast<std::size_t>(arguments.size()));
  for (const QString& a : arguments) argv.push_back(a.toStdString());
  platform::process::StartOptions options;
  options.workingDirectory = QFileInfo(nativeProgram).absolutePath().toStdString();
  const platform::process::StartResult started =
      platform::process::start(nativeProgram.toStdString(), argv, options);
  if (!started.ok()) return -1;
  constexpr int kStillRunning = 259;
  if (!wait) return platform::process::exitCode(started.pid).value_or(kStillRunning);
  return platform::process::waitForExit(started.pid);
}

void Interpreter::cmdRunProgram() {
  // A program file "X.exe" is the executable X, as everywhere in the suite.
  const QString windowsProgram = vars_.NormalizePath(vars_.ExpandVariables(f(1)));
  const QString program = windowsProgram.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)
                              ? nativeProgram(windowsProgram)
                              : nativeFile(windowsProgram);
  const QString parameters = vars_.NormalizePath(vars_.ExpandVariables(f(3)));
  // The program is started and waited for on a worker thread, so the wizard
  // stays alive; a cancel meanwhile gives the exit code -314 (the program
  // itself runs on).
  struct Run {
    QString program;
    QStringList arguments;
    bool wait = false;
    int code = -1;
  };
  auto run = std::make_shared<Run>(Run{program, SplitCommandLine(parameters), TextToBool(f(4))});
  const WorkerOutcome waited = runWorker(
      [run](const StopRequest&) {
        run->code = RunProgram(run->program, run->arguments, run->wait);
      },
      QStringLiteral("Cancel at Run-Program Time"));
  const int code = waited.cancelled ? -314 : run->code;
  const QString result = f(5);
  if (result.isEmpty() || ended_) return;
  vars_.EnsureDefined(result, writer());
  vars_.SetVariable(result, QString::number(code), writer());
}

// "Run Light Mode Setup": the setup's own engine with a prepared script
// content, run under the prepared file's name and waited for like "Run
// Program"; the prepared file is put back afterwards. The archive library is
// placed beside it only when that folder has none of its own, and only that
// copy is taken away again.
void Interpreter::cmdRunLightModeSetup() {
  const QString file = nativeFile(vars_.NormalizePath(vars_.ExpandVariables(f(1))));
  if (!MakeLightModeSetup(nativeFile(state_.exeFile), file)) {
    state_.log.append(
        QStringLiteral("      Run Light Mode Setup: the light-mode setup %1 cannot be made")
            .arg(file));
    setResult(f(2), QStringLiteral("-1"));
    return;
  }
  const QString library = QFileInfo(file).absolutePath() + QStringLiteral("/kel.lib");
  const bool libraryCopied =
      !QFileInfo::exists(library) &&
      QFile::copy(nativeFile(state_.exeFolder + QStringLiteral("kel.lib")), library);
  struct Run {
    QString program;
    QStringList arguments;
    bool wait = false;
    int code = -1;
  };
  auto run = std::make_shared<Run>(Run{
      file, SplitCommandLine(vars_.NormalizePath(vars_.ExpandVariables(f(3)))), TextToBool(f(4))});
  const WorkerOutcome waited = runWorker(
      [run](const StopRequest&) {
        run->code = RunProgram(run->program, run->arguments, run->wait);
      },
      QStringLiteral("Cancel at Light-Mode Time"));
  if (libraryCopied) QFile::remove(library);
  RestorePreparedFile(file);
  if (ended_) return;
  setResult(f(2), QString::number(waited.cancelled ? -314 : run->code));
}

}  // namespace setup::script
