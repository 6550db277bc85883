#pragma once
// The interpreter: checks the script, defines the predefined variables,
// applies the command-line presets and runs the script line by line on the
// main thread, dispatching each line's command by its exact name. Blocks are
// found at run time by scanning the lines and counting nesting.

#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "setup/actions/file_sync.h"
#include "setup/actions/installation.h"
#include "setup/actions/native_engine.h"
#include "setup/actions/native_log.h"
#include "setup/actions/seven_zip.h"
#include "setup/actions/swid_tags.h"
#include "setup/actions/web_download.h"
#include "setup/core/page_file.h"
#include "setup/core/setup_state.h"
#include "setup/script/cache_run_state.h"
#include "setup/script/components.h"
#include "setup/script/flow_state.h"
#include "setup/script/localisation.h"
#include "setup/script/native_run_state.h"
#include "setup/script/script_host.h"
#include "setup/script/script_lines.h"
#include "setup/script/text_file.h"
#include "setup/script/variable_access.h"
#include "setup/script/web_run_state.h"
#include "setup/script/worker.h"

namespace setup::script {

// How the script run ended.
enum class ScriptEnd {
  Finished,        // the last line ran, or a command ended the script
  StructureError,  // the check refused the script (exit code 314)
  SecondInstance,  // another run of this setup holds the single-instance marker
  RuntimeError,    // a command raised; the run-time error message was shown
};

class Interpreter {
 public:
  Interpreter(SetupState& state, const ScriptLines& lines);

  // Runs the whole script once.
  ScriptEnd run();

  VariableAccess& variables() { return vars_; }
  ComponentModel& components() { return components_; }
  // What the wizard or the silent run gives the script: its pages, boxes,
  // event pump and watchdogs.
  ScriptHost host;

  // Worker threads (worker_wait.cpp).
  struct WorkerKind {
    const char* timer;             // the host form's watchdog timer
    bool heartbeat;                // the watchdog gives up only a silent worker
    bool tickCopied;               // the heartbeat is noted when the cancel is seen
    const char* cancelMarker;      // the writer of ABORTEDONERROR
    bool programProgress = false;  // the script's own progress kept on the page meanwhile
  };
  // Waits for the worker, keeping the wizard alive; a cancel asks it to stop
  // and arms its watchdog. Afterwards a cancel is reported once; false when
  // the script is to end (ABORTONERROR), true when the command goes on.
  // Without report the command handles a cancel itself (true).
  bool waitForWorker(WorkerThread& worker, const WorkerKind& kind, bool report = true);
  void processMessagesOrWait(WorkerThread& worker);

  // All variables as a comma text of alternating names and values, and such
  // a list taken back: every variable named is set, except those whose value
  // is the one the list sent out gave them.
  QString GetVariablesAsList() const;
  void SetVariablesFromList(const QString& list, const QString& sent = {});

  // Makes sure the web package block is in place in the data folder (the
  // cache folder of the setup's revision); throws std::runtime_error with the
  // message to show when it cannot be.
  bool EnsureWebPackageBlock(const QString& blockName);

 private:
  using Handler = void (Interpreter::*)();
  // Runs the job on a worker thread and waits for it (worker_wait.cpp); a
  // cancel is reported and recorded with the marker as writer label, the
  // watchdog is the one of the marker's command. Without reportCancel the
  // command handles a cancel itself.
  WorkerOutcome runWorker(WorkerJob job, const QString& cancelMarker, bool reportCancel = true);
  // The run of the lines (interpreter.cpp); the dispatch table is the
  // constructor (dispatch_table.cpp).
  void initialise();
  void refreshRunWideValues();
  bool fetch();
  void dispatch();
  void runtimeError(const QString& what);
  void releaseScriptResources();
  // Syncs what the run wrote since the last time (written_); false, with a
  // line in the setup log (and the path in failed), when something cannot be
  // synced.
  bool syncWritten(QString* failed = nullptr);
  void refreshClockTexts();
  // The run-time variables and the command line's presets (run_defaults.cpp).
  void defineRunTimeDefaults();
  void applyCommandLine();
  QString f(int n) const { return lines_.field(current_, n); }
  // Field n of the current line as text number `number` of its translatable
  // texts, translated while a language is chosen (localisation.cpp).
  QString tr(int n, int number) const;
  QString localized(const QString& text, const QString& key, int number) const;
  // The language the setup starts in (initialisation); false when the user
  // cancelled the language choice.
  bool chooseStartLanguage();
  // Loads the translations of LANGUAGE when it changed (before every line).
  void followLanguage();
  QString writer() const { return lines_.command(current_) + QStringLiteral(" Action"); }

  // Control flow (control_flow.cpp).
  bool condition();
  void pendingControlFlow();
  void scanToBranch(bool endOnly);
  int matchLoop(int from, const QString& target, int direction);
  void cmdGoToLabel();
  void cmdBranchEnd();
  void cmdElseIf();
  void cmdIf();
  void cmdWhile();
  void cmdWend();
  void cmdRepeat();
  void cmdUntil();
  void cmdForEach();
  void cmdNext();
  void cmdBreak();
  void cmdContinue();
  void cmdWizardLoop();
  void cmdNothing() {}

  // Variables, expressions and the end of the script (commands.cpp).
  void cmdSetVariable();
  void cmdLocalizationVariable();
  void cmdEvaluateExpression();
  void cmdTerminateInstall();
  void cmdTerminateWithExitCode();

  // Texts, paths and numbers (string_commands.cpp), and "MessageBox".
  void cmdConvertPath();
  void cmdConvertCase();
  void cmdReplaceString();
  void cmdExtractPath();
  void cmdParseString();
  void cmdReadTextFile();
  void cmdWriteTextFile();
  void cmdMathematics();
  void cmdMessageBox();

  // Folders, files, the environment and disk space (query_commands.cpp).
  void cmdGetFolderLocation();
  void cmdGetEnvironment();
  void cmdGetFileVersion();
  void cmdCheckFileVersion();
  void cmdGetTemporaryFile();
  void cmdFileFolderExists();
  void cmdCheckDiskSpace();

  // The machine (system_commands.cpp).
  void cmdGetSystemSettings();
  void cmdGetOSOrSPLevel();

  // Other programs (run_commands.cpp).
  void cmdRunProgram();
  void cmdRunLightModeSetup();

  // Changes to the machine (install_commands.cpp).
  QString commandHeader() const;
  void cmdInstallFiles();
  void cmdCreateShortcut();
  void cmdWriteRegistry();
  void cmdRegisterLibrary();
  void cmdApplyChanges();
  ChangeOutcome installOnWorker(const QString& folder);
  bool cancelled() const;

  // The commands the native engine carries out (native_commands.cpp).
  bool isNativeEngine() const;
  bool isNativeRollbackWanted() const;
  // The changes wait for "Apply Changes" (no native engine, or delayed).
  bool changesWaitForApply() const;
  QString instanceFolder() const;
  QString nativeLogPrefix() const;
  QString hiveFile(int root) const;
  QString environmentFile(bool system) const;
  QStringList nativeRecord(const QString& command) const;
  QString bracketed(const QString& text) const;
  void handOver(const QString& command);
  void cmdNativeCommand();
  void cmdDeleteFilesRecursive();

  // The native engine's run: its log, its actions on a worker thread, the
  // rollback and "Apply Changes" (native_run.cpp).
  bool prepareNativeLog(QString& error);
  void rewriteNativeLog(NativeLog& log, const std::vector<NativeElement>& elements);
  void finishNativeRun();
  NativeHost nativeHost(NativeLog* log);
  bool runNativeEngine(const QString& phase, const QString& action, const QStringList& record);
  void rollbackNativeIfWanted();
  int applyNativeChanges(bool install, bool uninstall, QString& error);

  // The registry store (registry_commands.cpp).
  void cmdReadRegistry();
  void cmdFindAllRegistry();
  void cmdDeleteRegistry();
  void removeRestartEntries();
  void writeStartMark();
  void removeStartMark();
  void removeStartMarkValues();
  void removeEmptyHives();
  void leaveNothingOfAFailedRun();
  void writeRestartEntry(bool everyLogin);

  // Processes and restarts (process_commands.cpp).
  void cmdTerminateProcess();
  void cmdTerminateProgram();
  void cmdRunProgramAs();
  void cmdReboot();

  // What this system does not do (refused_commands.cpp).
  void cmdRefused();

  // The system's accounts, shares, access lists and tasks, which act at once
  // (account_commands.cpp, access_commands.cpp, task_commands.cpp); what they
  // make is recorded in the native log, so a rollback or removal takes it
  // back (system_record.cpp).
  void cmdCreateUser();
  void cmdCreateGroup();
  void cmdDeleteAccount();
  void cmdCreateShare();
  void cmdDeleteShare();
  void cmdSetAccessControl();
  void cmdScheduleTask();
  void cmdDeleteScheduledTask();
  bool recordSystemChange(const QString& action, const QStringList& data);
  void takeBackSystemChange();
  // Says in the log why the line is not carried out, and in LASTERROR.
  void refuseSystem(const QString& reason);
  // A computer field that names another computer.
  bool isOtherComputer(const QString& computer) const;

  // Settings files (settings_commands.cpp).
  void cmdGetIniFileSettings();
  void cmdGetXmlFileSettings();
  void cmdEvaluateXPathQuery();
  void cmdEditXmlFile();

  // Searches (search_commands.cpp).
  void cmdFindAllFiles();
  void cmdFindAllComputers();

  // Archives (archive_commands.cpp).
  void archiveResult(const QString& field, bool ok, const QString& error);
  ArchiveProgress archiveProgress(bool withName);
  void runArchiveJob(const std::function<bool(QString&, const ArchiveProgress&)>& work,
                     const QString& cancelMarker, const QString& resultField, bool withName);
  void cmdExtract7ZipArchive();
  void cmdTest7ZipArchive();
  void cmdCompress7ZipArchive();
  void cmdDelete7ZipArchive();
  void cmdList7ZipArchive();

  // Plug-in commands (plugin_commands.cpp).
  void runPluginLine();
  // Shows the error (unless silent), then ends the script when ABORTONERROR
  // is true, else records ABORTEDONERROR with the marker.
  void abortOnError(const QString& message, const QString& marker);

  // Web package blocks (web_commands.cpp), fetched by web_fetch.cpp.
  void cmdWebPackageBlock();
  QString webDataFolder() const;
  QString blockMarkerName() const;
  bool acquireWebPackageBlock(const QString& blockName);
  bool downloadBlock();

  // The identity cache (identity_commands.cpp).
  bool identityCacheKept() const;
  QString identityRecordPath(bool machine, const QString& kind, const QString& product) const;
  QString identityRecordPath(bool machine, const QString& kind) const {
    return identityRecordPath(machine, kind, state_.payload.productCode);
  }
  QString recordedCacheFolder(const QString& product) const;
  QString recordedCacheFolder() const { return recordedCacheFolder(state_.payload.productCode); }
  QString cacheRoot(bool perMachine) const;
  bool cacheScopeFor() const;
  // The program the product's uninstall entry starts (Windows form, its
  // quotes and arguments taken off); empty when there is no entry.
  QString modifyPath(bool allUsers, const QString& keptSetup) const;
  QString uninstallProgram(bool allUsers) const;
  // The name of this setup's identity-cache folder: the package code, or with
  // cache mode 3 the folder of the installed revision's uninstall entry.
  QString cacheIdentity() const;
  // Where the setup's sources are, for "Apply Changes": the data folder, or
  // one the user points to in a maintenance run when the data folder does
  // not hold them (its marker file is missing). False when they were not
  // found: LASTERROR says so and the result variable is CANCEL.
  bool locateSources(bool install, const QString& result);
  // The setup's sources carry a marker file named by the product code.
  QString sourceMarkerName() const;
  bool hasSources(const QString& folder) const;
  // Asks for the folder of the sources until one holds them (that folder or
  // its "data" folder, returned); nullopt when cancelled or silent.
  std::optional<QString> askForSources();
  QString cacheFolder(bool perMachine) const;
  void readInstanceBeside();
  void bootstrap();
  // A run of an account that is not an administrator which finds the
  // product installed for all users in the administrator's machine root:
  // neither a second installation nor a change the account may not make. It
  // says so and ends with exit code 5; true when it ended the run.
  bool refuseAnAdministratorsInstallation();
  void cmdTransformInstance();
  struct SwidTags {
    SwidProduct product;
    QStringList folders;  // the installation folder, the registration folder
    QString fileName;
  };
  std::optional<SwidTags> swidTags() const;
  void writeSwidTags();
  void deleteSwidTags();

  // The identity cache's records of an installation (cache_record.cpp).
  // Syncs what the installation wrote, then records it in the identity
  // cache; false, with the path in failed, when it cannot be synced.
  bool recordInstallation(QString* failed);
  void removeInstallationRecord();
  void saveCachedSelections();
  void trimCachedSources();

  // The machine and the tray (machine_commands.cpp).
  void setResult(const QString& field, const QString& value);
  void cmdCheckProcess();
  void cmdCheckService();
  void cmdCheckComputer();
  void cmdIsMsiSetupInstalled();
  void cmdMessageBalloon();
  void cmdSystemTray();

  // Wizard pages (dialog_commands.cpp).
  void cmdDisplayDialog();
  void cmdHideDialog();

  // Components (component_commands.cpp).
  QString componentName() const;
  void cmdDefineComponent();
  void cmdDeleteComponent();
  void cmdSetComponentState();
  void cmdGetComponentState();
  void cmdSetComponentSpace();
  void cmdGetComponentSpace();
  void cmdSetComponentChoice();
  void cmdSetComponentVisibility();
  void cmdSaveFeatureSelections();
  void cmdLoadFeatureSelections();
  void cmdSet64BitMode();

  SetupState& state_;
  const ScriptLines& lines_;
  VariableAccess vars_;
  QHash<QString, Handler> handlers_;

  // Interpreter state of one run.
  int next_ = 0;      // the line to fetch next
  int current_ = -1;  // the line being executed
  bool ended_ = false;
  FlowState flow_;                 // where the lines' blocks stand (control_flow.cpp)
  bool startMarkWritten_ = false;  // this run wrote the start mark
  QStringList perLineState_;
  QString singleInstanceMarker_;
  quint32 lastTick_ = 0;
  qint64 clockSecond_ = -1;  // the second that dateText_ and timeText_ show
  QString dateText_;
  QString timeText_;
  OpenTextFile openFile_;  // the file "Read from Text File" reads
  MathState math_;
  ComponentModel components_;
  QString platformMode_ = QStringLiteral("Win32");  // the script's 64-bit mode
  QString currentLanguage_;                         // empty: nothing is translated
  bool languageCancelled_ = false;                  // the language choice was cancelled
  bool accountRefused_ = false;                     // an administrator's installation ended the run
  QString loadedLanguage_;                          // whose translations are loaded
  TranslationLists translations_;
  PendingChanges pending_;     // what "Apply Changes" carries out
  int archiveMethod_ = 0;      // of the last "Compress 7Zip Archive"
  int archiveUpdateMode_ = 0;  // of the last "Compress 7Zip Archive"
  // What this run wrote that is not yet on the disk (the installation record,
  // the native log, the identity cache), synced before the run records the
  // installation and at its end.
  DiskSync written_;
  WebRunState web_;      // the web package block of the run (web_commands.cpp)
  CacheRunState cache_;  // the identity cache in the run (identity_commands.cpp, cache_record.cpp)
  NativeRunState native_;  // the native engine's run (native_run.cpp)

 public:
  // Whether a command name has a handler (every name of the dispatch table has).
  bool handles(const QString& command) const { return handlers_.contains(command); }
};

// The commands this system refuses, each with its log line and result.
QStringList RefusedCommands();

// A whole number of a field; anything else throws the conversion error that
// ends the script as a run-time error.
int StrToInt(const QString& text);
// The folder of a "Get Folder Location" id (0 to 29) in Windows form: the
// user's own folders from the desktop's standard locations, the machine's on
// drive C: as Windows lays them out; empty for 10, 29 and unknown ids.
QString FolderLocation(int id, bool allUsers);
// The answer of "Get System Settings" number n (0 to 94), and the release
// name of "Get OS or SP Level".
QString SystemSetting(const SystemInfo& system, int n);
QString ReleaseName(const SystemInfo& system);
// Whether a process runs the program of that file name (letter case aside;
// "X.exe" also finds the program X); a name with a folder finds none.
bool IsProcessRunning(const QString& name);
// A Windows command line split into its arguments: blanks separate them,
// double quotes group, backslashes stand for themselves except before a quote.
QStringList SplitCommandLine(const QString& text);
// Starts a program with its arguments in the program's own folder: its exit
// code when waiting, 259 while it still runs otherwise, -1 when it cannot start.
int RunProgram(const QString& nativeProgram, const QStringList& arguments, bool wait);
// The text with each match of the reference replaced by the value of its
// first captured part; a match without a value stays as it is.
QString ReplaceReferences(const QString& text, const QRegularExpression& reference,
                          const std::function<std::optional<QString>(const QString&)>& valueOf);
// %NAME% references replaced by the environment's values (unknown ones stay).
QString ExpandEnvironment(const QString& text);

// The value of a key of an INI file section (at most 25,999 characters);
// empty when the section or key is empty or missing.
QString IniFileSetting(const QString& nativeFile, const QString& section, const QString& key);

// The "|"-separated list form of paths (quoted where they hold blanks,
// quotes or "|").
QString FileListText(const QStringList& paths);

// The archive library's method code of a compression choice (0 to 6); other
// choices keep the previous code.
int ArchiveMethodCode(int choice, int previous);

// The folder under which a web package setup keeps its blocks, one folder a
// revision (Windows form, ending in "\").
QString WebCacheRoot(const ScriptPayload& payload);

// The version test of condition code 6: up to four dot-separated parts; a
// part before a "." that is no number throws std::invalid_argument.
bool IsVersionGreater(const QString& a, const QString& b);

}  // namespace setup::script
