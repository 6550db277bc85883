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

// The folder of a Windows path, with its trailing "\"; empty for an empty path.
QString folderOf(const QString& path) {
  const qsizetype slash = path.lastIndexOf(u'\\');
  return slash < 0 ? QString() : path.left(slash + 1);
}

QString fileNameOf(const QString& path) { return path.mid(path.lastIndexOf(u'\\') + 1); }

}  // namespace

Interpreter::Interpreter(SetupState& state, const ScriptLines& lines)
    : state_(state), lines_(lines), vars_(state) {
  const std::pair<const char*, Handler> table[] = {
      {"GoTo Label", &Interpreter::cmdGoToLabel},
      {"Comment", &Interpreter::cmdNothing},
      {"Ignore", &Interpreter::cmdNothing},
      {"Set Variable", &Interpreter::cmdSetVariable},
      {"Localization Variable", &Interpreter::cmdLocalizationVariable},
      {"End", &Interpreter::cmdNothing},
      {"Else", &Interpreter::cmdBranchEnd},
      {"Else If", &Interpreter::cmdElseIf},
      {"If", &Interpreter::cmdIf},
      {"While", &Interpreter::cmdWhile},
      {"Until", &Interpreter::cmdUntil},
      {"Wend", &Interpreter::cmdWend},
      {"Repeat", &Interpreter::cmdRepeat},
      {"For Each", &Interpreter::cmdForEach},
      {"Next", &Interpreter::cmdNext},
      {"Break", &Interpreter::cmdBreak},
      {"Continue", &Interpreter::cmdContinue},
      {"Wizard Loop", &Interpreter::cmdWizardLoop},
      {"Evaluate Expression", &Interpreter::cmdEvaluateExpression},
      {"Convert Path", &Interpreter::cmdConvertPath},
      {"Convert Case", &Interpreter::cmdConvertCase},
      {"Replace String", &Interpreter::cmdReplaceString},
      {"Extract Path", &Interpreter::cmdExtractPath},
      {"Parse String", &Interpreter::cmdParseString},
      {"Read from Text File", &Interpreter::cmdReadTextFile},
      {"Write to Text File", &Interpreter::cmdWriteTextFile},
      {"Mathematics", &Interpreter::cmdMathematics},
      {"MessageBox", &Interpreter::cmdMessageBox},
      {"Get Folder Location", &Interpreter::cmdGetFolderLocation},
      {"Get Environment", &Interpreter::cmdGetEnvironment},
      {"Get File Version", &Interpreter::cmdGetFileVersion},
      {"Check File Version", &Interpreter::cmdCheckFileVersion},
      {"Get Temporary File", &Interpreter::cmdGetTemporaryFile},
      {"Does File/Folder Exist", &Interpreter::cmdFileFolderExists},
      {"Check Disk Space", &Interpreter::cmdCheckDiskSpace},
      {"Get System Settings", &Interpreter::cmdGetSystemSettings},
      {"Get OS or SP Level", &Interpreter::cmdGetOSOrSPLevel},
      {"Run Program", &Interpreter::cmdRunProgram},
      {"Get INI File Settings", &Interpreter::cmdGetIniFileSettings},
      {"Get XML File Settings", &Interpreter::cmdGetXmlFileSettings},
      {"Evaluate XPath Query", &Interpreter::cmdEvaluateXPathQuery},
      {"Edit XML File", &Interpreter::cmdEditXmlFile},
      {"Find All Files", &Interpreter::cmdFindAllFiles},
      {"Find All Computers", &Interpreter::cmdFindAllComputers},
      {"Extract 7Zip Archive", &Interpreter::cmdExtract7ZipArchive},
      {"Test 7Zip Archive", &Interpreter::cmdTest7ZipArchive},
      {"Compress 7Zip Archive", &Interpreter::cmdCompress7ZipArchive},
      {"Delete 7Zip Archive", &Interpreter::cmdDelete7ZipArchive},
      {"List 7Zip Archive", &Interpreter::cmdList7ZipArchive},
      {"Web Package Block", &Interpreter::cmdWebPackageBlock},
      {"Install Files", &Interpreter::cmdInstallFiles},
      {"Create Shortcut", &Interpreter::cmdCreateShortcut},
      {"Write Registry", &Interpreter::cmdWriteRegistry},
      {"Register Library", &Interpreter::cmdRegisterLibrary},
      {"Apply Changes", &Interpreter::cmdApplyChanges},
      {"Set 64 Bit Mode", &Interpreter::cmdSet64BitMode},
      {"Display Dialog", &Interpreter::cmdDisplayDialog},
      {"Hide Dialog", &Interpreter::cmdHideDialog},
      {"Define Component", &Interpreter::cmdDefineComponent},
      {"Delete Component", &Interpreter::cmdDeleteComponent},
      {"Set Component State", &Interpreter::cmdSetComponentState},
      {"Get Component State", &Interpreter::cmdGetComponentState},
      {"Set Component Space", &Interpreter::cmdSetComponentSpace},
      {"Get Component Space", &Interpreter::cmdGetComponentSpace},
      {"Set Component Choice", &Interpreter::cmdSetComponentChoice},
      {"Set Component Visibility", &Interpreter::cmdSetComponentVisibility},
      {"Save Feature Selections", &Interpreter::cmdSaveFeatureSelections},
      {"Load Feature Selections", &Interpreter::cmdLoadFeatureSelections},
      {"Run Light Mode Setup", &Interpreter::cmdRunLightModeSetup},
      {"Transform Instance", &Interpreter::cmdTransformInstance},
      {"Check Process", &Interpreter::cmdCheckProcess},
      {"Check Service", &Interpreter::cmdCheckService},
      {"Check Computer", &Interpreter::cmdCheckComputer},
      {"Is MSI Setup Installed", &Interpreter::cmdIsMsiSetupInstalled},
      {"MessageBalloon", &Interpreter::cmdMessageBalloon},
      {"System Tray", &Interpreter::cmdSystemTray},
      {"Terminate Install", &Interpreter::cmdTerminateInstall},
      {"Terminate with Exit Code", &Interpreter::cmdTerminateWithExitCode},
      // Restarting the machine is left to the person: these end the script.
      {"Reboot Computer", &Interpreter::cmdReboot},
      {"Reboot and Resume", &Interpreter::cmdReboot},
      {"Reboot and Login", &Interpreter::cmdReboot},
      {"Create Folder", &Interpreter::cmdNativeCommand},
      {"Copy/Move Local Files", &Interpreter::cmdNativeCommand},
      {"Delete Files", &Interpreter::cmdNativeCommand},
      {"Edit INI File", &Interpreter::cmdNativeCommand},
      {"Set Environment", &Interpreter::cmdNativeCommand},
      {"Create File Type", &Interpreter::cmdNativeCommand},
      {"Advertised Shortcut", &Interpreter::cmdNativeCommand},
      {"Install Service", &Interpreter::cmdNativeCommand},
      {"Control Service", &Interpreter::cmdNativeCommand},
      {"Install ODBC Driver", &Interpreter::cmdNativeCommand},
      {"Create ODBC DSN", &Interpreter::cmdNativeCommand},
      {"Create User", &Interpreter::cmdCreateUser},
      {"Delete User", &Interpreter::cmdDeleteAccount},
      {"Create Group", &Interpreter::cmdCreateGroup},
      {"Delete Group", &Interpreter::cmdDeleteAccount},
      {"Create Share", &Interpreter::cmdCreateShare},
      {"Delete Share", &Interpreter::cmdDeleteShare},
      {"Set Access Control", &Interpreter::cmdSetAccessControl},
      {"Schedule Task", &Interpreter::cmdScheduleTask},
      {"Delete Scheduled Task", &Interpreter::cmdDeleteScheduledTask},
      {"Delete Files Recursive", &Interpreter::cmdDeleteFilesRecursive},
      {"Delete Registry", &Interpreter::cmdDeleteRegistry},
      {"Read Registry", &Interpreter::cmdReadRegistry},
      {"Check Registry", &Interpreter::cmdReadRegistry},
      {"Find All Registry", &Interpreter::cmdFindAllRegistry},
      {"Terminate Process", &Interpreter::cmdTerminateProcess},
      {"Terminate Program", &Interpreter::cmdTerminateProgram},
      {"Run Program As", &Interpreter::cmdRunProgramAs},
  };
  for (const auto& [name, handler] : table) handlers_.insert(QLatin1String(name), handler);
  for (const QString& name : RefusedCommands()) handlers_.insert(name, &Interpreter::cmdRefused);
}

namespace {

// While a run goes, the registry's changes are synced with its other writes
// in its rounds (before the records that say an installation is made), not
// each on its own; what is left is synced when the run ends.
class RegistrySyncRound {
 public:
  explicit RegistrySyncRound(DiskSync& written)
      : written_(written),
        previous_(platform::registry::SetSyncTaker(
            [&written](const QString& nativeFile) { written.addFile(nativeFile); })) {}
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
  if (ended_ && (languageCancelled_ || accountRefused_)) {
    releaseScriptResources();
    return ScriptEnd::Finished;
  }
  if (ended_) return ScriptEnd::SecondInstance;

  try {
    lastTick_ = tickCount();
    next_ = 0;
    while (!ended_ && next_ < lines_.count()) {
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
  syncWritten();
  log.append(QStringLiteral("    </ExitScript>"));
  return ScriptEnd::Finished;
}

// The texts show whole seconds, so they are made (and the time zone looked
// up) once a second rather than before every line.
void Interpreter::refreshClockTexts() {
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  const qint64 second = now / 1000;
  if (second == clockSecond_ && !dateText_.isEmpty()) return;
  clockSecond_ = second;
  const QDateTime local = QDateTime::fromMSecsSinceEpoch(now);
  const QLocale locale = QLocale::system();
  dateText_ = locale.toString(local.date(), QLocale::ShortFormat);
  timeText_ = locale.toString(local.time(), QLocale::LongFormat);
}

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
  accountRefused_ = refuseAnAdministratorsInstallation();
  log.append(QStringLiteral("    </BootStrap>"));
  if (accountRefused_) return;
  removeRestartEntries();
  writeStartMark();

  flow_.labelIndex.clear();
  for (int i = 0; i < lines_.count(); ++i)
    if (lines_.command(i) == u"Label") flow_.labelIndex.insert(lines_.field(i, 1).toUpper(), i);

  if (vars_.ExpandCompilerVariables(QStringLiteral("#SINGLEINSTANCE#"))
          .compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0) {
    const QString marker =
        nativeFile(state_.tempRoot + state_.payload.identityGuid + QStringLiteral(".kel"));
    if (QFile::exists(marker)) {
      ended_ = true;
      return;
    }
    QFile create(marker);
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

void Interpreter::defineRunTimeDefaults() {
  const CommandLine& c = state_.commandLine;
  auto define = [&](const char* name, const QString& value) {
    vars_.DefineVariable(QLatin1String(name), value, kInit);
  };
  auto defineOnce = [&](const char* name, const QString& value) {
    if (!vars_.IsVariableDefined(QLatin1String(name))) define(name, value);
  };
  const QString t = QStringLiteral("TRUE");
  const QString f = QStringLiteral("FALSE");
  define("ZORB_TIMEOUT", QStringLiteral("10"));
  define("ZORB_COMPRESS_INSTALLER_CACHE", t);
  define("ZORB_DISABLE_ROLLBACK", f);
  define("ZORB_DISABLE_VISTA_RESTART_MANAGER", f);
  define("CHARSET_OVERRIDE", {});
  defineOnce("NATIVE_ENGINE", f);
  define("NATIVE_LOGGING", {});
  define("NATIVE_ROLLBACK", t);
  define("NATIVE_ERROR", QStringLiteral("PROMPT"));
  define("NATIVE_OVERWRITE", QStringLiteral("PROMPT"));
  define("NATIVE_OVERWRITE_OLDER", f);
  define("NATIVE_PROGRESS", QStringLiteral("0"));
  define("DELAYUNTIL_APPLYCHANGES", f);
  define("NATIVE_OVERRIDE_PERMISSIONS", f);
  define("NATIVE_OVERRIDE_NON_RESTORABLE_PERMISSIONS", f);
  define("IISHOST", QStringLiteral("localhost"));
  defineOnce("OVERRIDECACHE", {});
  define("ZORBLOGO", {});
  define("SELECTED", QStringLiteral("0"));
  define("WINDOWHANDLE", QStringLiteral("0"));
  define("EXEFILE", state_.exeFile);
  define("EXEDIR", state_.exeFolder);
  define("PROGRESSTEXT", {});
  define("PROGRESSMODE", {});
  define("CUSTOM_TASKBAR_PROGRESS_ENABLED", f);
  define("CUSTOM_TASKBAR_PROGRESS_PERCENT", QStringLiteral("0"));
  define("CUSTOM_TASKBAR_PROGRESS_MAX", QStringLiteral("100"));
  define("ABORT", f);
  define("PROGRESS", QStringLiteral("0"));
  define("LASTERROR", {});
  define("USERNAME", state_.system.userName);
  define("USERCOMPANY", {});
  define("COPYWEBLOCK", {});
  define("REBOOTCOMPUTER", f);
  define("RUNAPP", t);
  define("WIZARD", QStringLiteral("NEXT"));
  define("VERSION", state_.payload.productVersion);
  define("SILENT", BoolToText(c.silent));
  define("LOGGED", c.logPath);
  define("CMDLINE", c.raw);
  define("REBOOTNOW", QStringLiteral("OK"));
  define("SFXPATH", folderOf(c.sfxPath));
  define("SFXFILE", fileNameOf(c.sfxPath));
  define("GPOPATH", folderOf(c.policyPath));
  define("SETUPPATH", !c.policyPath.isEmpty() ? QStringLiteral("$GPOPATH$")
                      : !c.sfxPath.isEmpty()  ? QStringLiteral("$SFXPATH$")
                                              : QStringLiteral("$EXEDIR$"));
  define("COMPLETE", t);
  define("NEWLINE", QStringLiteral("\r\n"));
  define("MINIMUM", f);
  define("PERSONALIZED", f);
  define("MODIFY", t);
  define("GLASS", f);
  define("REPAIR", f);
  define("REMOVE", f);
  define("ROOTDIR", state_.exeFolder);
  define("TITLE", state_.payload.productTitle);
  define("COMPANY", state_.payload.publisher);
  define("ADVERTISE", f);
  define("TEMPDIR", state_.tempRoot);
  define("ABORTONERROR", t);
  define("ABORTEDONERROR", f);
  define("SAVEDATA", f);
  define("SUPPORTDIR", state_.supportFolder);
  define("MSIFILE", state_.supportFolder + state_.setupName + QStringLiteral(".msi"));
}

void Interpreter::applyCommandLine() {
  const QStringList& pairs = state_.commandLine.variables;
  const QString writer = QLatin1String(kInjectOverride);
  for (qsizetype i = 0; i + 1 < pairs.size(); i += 2) {
    const QString name = pairs[i].toUpper();
    if (vars_.IsVariableDefined(name))
      vars_.SetVariable(name, pairs[i + 1], writer);
    else
      vars_.DefineVariable(name, pairs[i + 1], writer);
  }
}

void Interpreter::refreshRunWideValues() {
  state_.log.setPath(vars_.GetVariableValue(QStringLiteral("LOGGED")));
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
  releaseScriptResources();
  // A run that stopped half-way is no success.
  if (state_.exitCode == 0) state_.exitCode = 11;
}

void Interpreter::releaseScriptResources() {
  if (!singleInstanceMarker_.isEmpty()) QFile::remove(singleInstanceMarker_);
  singleInstanceMarker_.clear();
  openFile_.close();
  flow_.loopStack.clear();
  flow_.forEachState.clear();
}

}  // namespace setup::script
