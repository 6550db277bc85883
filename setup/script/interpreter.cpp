/*
 * Runs a script from start to finish: the lines are checked, the variables and start state are set
 * up, then one loop refreshes the run-wide values, fetches a line and dispatches it until ended_
 * is set or the lines run out. next_ and current_ hold the position, and settings kept in vars_
 * are read anew before each line. A std::exception that leaves the loop becomes a run-time error
 * with a rollback, while a normal end keeps the native changes. Writes gathered in written_ are
 * flushed however the run ends.
 */
#include "setup/script/interpreter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <exception>

#include "platform/base/registry_store.h"
#include "setup/core/native_paths.h"
#include "setup/core/truth.h"
#include "setup/script/compile_script.h"

namespace setup::script {
namespace {

const QString kInit = QStringLiteral("Initialization");
const QString kPreInit = QStringLiteral("Pre-Initialization");

quint32 tickCount() {
  return static_cast<quint32>(QDateTime::currentMSecsSinceEpoch() & 0xFFFFFFFFu);
}

// While a run goes, the registry's changes are synced with its other writes
// in its rounds (before the records that say an installation is made), not
// each on its own; what is left is synced when the run ends.
class RegistrySyncRound {
 public:
  // The taker keeps a reference to the DiskSync, so that object must outlive this one.
  explicit RegistrySyncRound(DiskSync& written)
      : written_(written),
        previous_(platform::registry::SetSyncTaker(
            [&written](const QString& nativeFile) { written.addFile(nativeFile); })) {}
  // The previous taker is put back before the flush. As a local of run(), this also covers the
  // early returns, which do not call syncWritten().
  ~RegistrySyncRound() {
    platform::registry::SetSyncTaker(previous_);
    written_.flush();
  }
  RegistrySyncRound(const RegistrySyncRound&) = delete;
  RegistrySyncRound& operator=(const RegistrySyncRound&) = delete;

 private:
  DiskSync& written_;
  platform::registry::SyncTaker previous_;
};

}  // namespace

ScriptEnd Interpreter::run() {
  const RegistrySyncRound registryRound(written_);
  SetupLog& log = state_.log;
  log.append(QStringLiteral("    <Variables>"));
  flow_.loopStack.clear();
  flow_.forEachState.clear();
  log.append(QStringLiteral("    </Variables>"));

  log.append(QStringLiteral("    <CompileScript>"));
  const CompileResult compiled = CompileScript(lines_, vars_, perLineState_);
  if (!compiled.ok()) {
    // The script's author reads the fault in the setup log.
    log.append(QStringLiteral("      Line %1: %2")
                   .arg(compiled.line == kCountMismatch ? -1 : compiled.line + 1)
                   .arg(compiled.message));
    return ScriptEnd::StructureError;
  }
  log.append(QStringLiteral("    </CompileScript>"));

  initialise();
  // A cancelled language choice, a refused account and a second instance all set ended_, so the
  // two flags must be tested first; what remains is the second instance.
  if (ended_ && (languageCancelled_ || accountRefused_)) {
    releaseScriptResources();
    return ScriptEnd::Finished;
  }
  if (ended_) return ScriptEnd::SecondInstance;

  try {
    lastTick_ = tickCount();
    next_ = 0;
    while (!ended_ && next_ < lines_.count()) {
      // The unsigned subtraction stays right when the 32-bit count wraps: from 0xFFFFFFF0 to
      // 0x00000150 gives 0x160, that is 352 ms, and the events are pumped.
      if (tickCount() - lastTick_ > 314) {
        if (host.pumpEvents) host.pumpEvents();
        lastTick_ = tickCount();
      }
      refreshRunWideValues();
      refreshClockTexts();
      vars_.DefineVariable(QStringLiteral("DATE"), dateText_, kInit);
      vars_.DefineVariable(QStringLiteral("TIME"), timeText_, kInit);
      followLanguage();
      pendingControlFlow();
      if (!fetch()) break;
      // The round trip through bool turns whatever text the cancel flag holds into the standard
      // form before the command sees ABORT.
      vars_.SetVariable(
          QStringLiteral("ABORT"),
          BoolToText(TextToBool(vars_.GetVariableValue(QStringLiteral("ZORB_IsCancelled")))),
          QStringLiteral("Cancel State"));
      dispatch();
    }
  } catch (const std::exception& e) {
    runtimeError(QString::fromUtf8(e.what()));
    // A run that stopped half-way takes its native changes back.
    try {
      // A failing rollback is swallowed here so that the clean-up and the sync below still take
      // place.
      rollbackNativeIfWanted();
    } catch (const std::exception&) {
    }
    leaveNothingOfAFailedRun();
    syncWritten();
    return ScriptEnd::RuntimeError;
  }
  // The changes of a native run that ended normally are kept.
  finishNativeRun();
  log.append(QStringLiteral("    </zorb>"));
  log.append(QStringLiteral("    <ExitScript>"));
  trimCachedSources();
  saveCachedSelections();
  releaseScriptResources();
  leaveNothingOfAFailedRun();
  // Comes after the cache and clean-up steps, so that anything they add to written_ is synced too.
  syncWritten();
  log.append(QStringLiteral("    </ExitScript>"));
  return ScriptEnd::Finished;
}

// The texts show whole seconds, so they are made (and the time zone looked
// up) once a second rather than before every line.
void Interpreter::refreshClockTexts() {
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  const qint64 second = now / 1000;
  // Times 5,000 and 5,999 ms both give second 5, so the second call returns early. The test for an
  // empty text forces the texts to be made at least once.
  if (second == clockSecond_ && !dateText_.isEmpty()) return;
  clockSecond_ = second;
  const QDateTime local = QDateTime::fromMSecsSinceEpoch(now);
  const QLocale locale = QLocale::system();
  dateText_ = locale.toString(local.date(), QLocale::ShortFormat);
  timeText_ = locale.toString(local.time(), QLocale::LongFormat);
}

// On failure failedPath is filled only when the caller passed one; the log line is written either
// way.
bool Interpreter::syncWritten(QString* failedPath) {
  QString failed;
  if (written_.flush(&failed)) return true;
  state_.log.append(QStringLiteral("      %1 cannot be written to the disk.").arg(failed));
  if (failedPath) *failedPath = failed;
  return false;
}

void Interpreter::initialise() {
  SetupLog& log = state_.log;
  vars_.ClearAllVariables();
  TVariableManager& store = state_.variables;
  const QString tick = QString::number(tickCount());
  const std::pair<const char*, QString> thread[] = {{"ZORB_thProgress", QStringLiteral("0")},
                                                    {"ZORB_thMax", QStringLiteral("100")},
                                                    {"ZORB_thMin", QStringLiteral("0")},
                                                    {"ZORB_thProgressText", {}},
                                                    {"ZORB_thFinished", QStringLiteral("FALSE")},
                                                    {"ZORB_thCancelled", QStringLiteral("FALSE")},
                                                    {"ZORB_IsCancelled", QStringLiteral("FALSE")},
                                                    {"ZORB_LastDelegateTick", tick},
                                                    {"ZORB_LastActiveTick", tick}};
  for (const auto& [name, value] : thread) store.Add(QLatin1String(name), value);
  components_.reset(state_.payload.components);
  readInstanceBeside();

  const QString home = windowsForm(QDir::homePath() + u'/');
  vars_.DefineVariable(QStringLiteral("TARGETDIR"), home + state_.payload.productTitle + u'\\',
                       kPreInit);
  vars_.DefineVariable(QStringLiteral("STARTMENU"), state_.payload.productTitle, kPreInit);
  vars_.DefineVariable(QStringLiteral("ALLUSERS"), BoolToText(state_.system.administrator),
                       kPreInit);

  log.append(QStringLiteral("    <BootStrap>"));
  bootstrap();
  // Decided before the restart entries are removed and the start mark is written, so a refused run
  // does neither.
  accountRefused_ = refuseAnAdministratorsInstallation();
  log.append(QStringLiteral("    </BootStrap>"));
  if (accountRefused_) return;
  removeRestartEntries();
  writeStartMark();

  // Label names are stored in upper case, so a lookup must use upper case as well. When two labels
  // share a name, the later line replaces the earlier one.
  flow_.labelIndex.clear();
  for (int i = 0; i < lines_.count(); ++i)
    if (lines_.command(i) == u"Label") flow_.labelIndex.insert(lines_.field(i, 1).toUpper(), i);

  if (vars_.ExpandCompilerVariables(QStringLiteral("#SINGLEINSTANCE#"))
          .compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0) {
    const QString marker =
        nativeFile(state_.tempRoot + state_.payload.identityGuid + QStringLiteral(".kel"));
    // singleInstanceMarker_ is still empty on this return, so the second instance does not claim
    // or remove the marker of the run that holds it.
    if (QFile::exists(marker)) {
      ended_ = true;
      return;
    }
    QFile create(marker);
    // Only a marker this run managed to create is remembered, and that is the one
    // releaseScriptResources() deletes.
    if (create.open(QIODevice::WriteOnly)) singleInstanceMarker_ = marker;
  }

  log.append(QStringLiteral("    <zorb>"));
  defineRunTimeDefaults();
  if (!chooseStartLanguage()) {
    languageCancelled_ = true;
    ended_ = true;
    return;
  }
  applyCommandLine();
}

void Interpreter::refreshRunWideValues() {
  state_.log.setPath(vars_.GetVariableValue(QStringLiteral("LOGGED")));
  // Without a window the run is silent whatever SILENT says.
  state_.silent = state_.windowless || TextToBool(vars_.GetVariableValue(QStringLiteral("SILENT")));
  state_.title = vars_.GetVariableValue(QStringLiteral("TITLE"));
  state_.brandingOff = vars_.GetVariableValue(QStringLiteral("ZORBLOGO"))
                           .compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
}

bool Interpreter::fetch() {
  const int last = lines_.count() - 1;
  current_ = next_++;
  while (current_ < last && lines_.passedOver(current_)) current_ = next_++;
  if (current_ > last) return false;
  return true;
}

void Interpreter::dispatch() {
  if (lines_.commented(current_)) return;
  // Plug-in names are looked up first, so a plug-in with the name of a built-in command takes its
  // place. A command found in neither table is skipped silently.
  if (state_.payload.pluginNames.contains(lines_.command(current_))) {
    runPluginLine();
    return;
  }
  const auto found = handlers_.constFind(lines_.command(current_));
  if (found != handlers_.constEnd()) (this->**found)();
}

void Interpreter::runtimeError(const QString& what) {
  if (!state_.silent && host.showError) {
    const QString text =
        state_.messages.text(20) + QStringLiteral("\r\r") + QStringLiteral("Source File: ") +
        lines_.sourceFile(current_) + u'\r' + QStringLiteral("Line Number: ") +
        QString::number(lines_.sourceLine(current_) + 1) + QStringLiteral("\r\r") + what;
    host.showError(text, state_.wizardTitle());
  }
  // The message above needs current_ still on the failing line. An exit code that was already set
  // is kept; only 0 becomes 11.
  releaseScriptResources();
  // A run that stopped half-way is no success.
  if (state_.exitCode == 0) state_.exitCode = 11;
}

// Can be called again without harm: the marker's name is cleared once the file is removed, so a
// second call deletes nothing.
void Interpreter::releaseScriptResources() {
  if (!singleInstanceMarker_.isEmpty()) QFile::remove(singleInstanceMarker_);
  singleInstanceMarker_.clear();
  openFile_.close();
  flow_.loopStack.clear();
  flow_.forEachState.clear();
}

}  // namespace setup::script
