// The run-time variables every script starts with, and the command line's
// presets over them.

#include "setup/core/truth.h"
#include "setup/script/interpreter.h"

namespace setup::script {
namespace {

// The writer of the defaults, as of DATE and TIME before every line.
const QString kDefaultsWriter = QStringLiteral("Initialization");

// The folder of a Windows path, with its trailing "\"; empty for an empty path.
QString folderOf(const QString& path) {
  const qsizetype slash = path.lastIndexOf(u'\\');
  return slash < 0 ? QString() : path.left(slash + 1);
}

QString fileNameOf(const QString& path) { return path.mid(path.lastIndexOf(u'\\') + 1); }

}  // namespace

void Interpreter::defineRunTimeDefaults() {
  const CommandLine& c = state_.commandLine;
  auto define = [&](const char* name, const QString& value) {
    vars_.DefineVariable(QLatin1String(name), value, kDefaultsWriter);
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

}  // namespace setup::script
