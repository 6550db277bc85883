// The file, folder, INI, environment, registry and shortcut commands, and the
// door to the setup's own installer (setup/actions/native_engine.h). With
// NATIVE_ENGINE true a command runs at once on a worker thread, or waits for
// "Apply Changes" with DELAYUNTIL_APPLYCHANGES true; without the native
// engine it always waits for "Apply Changes", which runs it after the
// installation's files are placed. Every change goes to the native log first,
// so a failed or cancelled run is taken back, a removal takes back exactly
// what was logged, and a run that was killed half-way is taken back by the
// next one before it changes anything. The engine's run itself is
// native_run.cpp.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include "setup/actions/native_engine.h"
#include "setup/actions/native_log.h"
#include "setup/core/file_search.h"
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

bool Interpreter::changesWaitForApply() const {
  return !isNativeEngine() ||
         isTrue(vars_.GetVariableValue(QStringLiteral("DELAYUNTIL_APPLYCHANGES")));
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

// Hands the current line to the native engine or queues it; a cancelled run
// with ABORTONERROR true is rolled back and ends the script.
void Interpreter::handOver(const QString& command) {
  const QStringList record = nativeRecord(command);
  if (changesWaitForApply()) {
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

}  // namespace setup::script
