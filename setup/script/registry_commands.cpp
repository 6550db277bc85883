// The commands that read and delete registry values, on the layer's registry
// store (platform/base/registry_store.h): one file per hive, the user's in
// the user's setup data folder, the machine's in the common application data
// folder. A remote computer's registry is never reached: its name is dropped
// and the local store is read, as for the roots a computer does not apply to.
// Also the restart entries of "Reboot and Resume" and "Reboot and Login".
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/base/registry_store.h"
#include "setup/core/native_paths.h"
#include "setup/core/path_helpers.h"
#include "setup/core/truth.h"
#include "setup/script/interpreter.h"

namespace setup::script {
namespace {

using platform::registry::Hive;
using platform::registry::ValueType;

QString fieldHead(const QString& field) { return field.section(u'|', 0, 0); }

const QString kRun = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run");
const QString kRunOnce = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnce");

}  // namespace

void Interpreter::cmdReadRegistry() {
  const bool check = lines_.command(current_) == u"Check Registry";
  const QString name = fieldHead(f(1));
  vars_.EnsureDefined(name, writer());
  bool numeric = false;
  const int root = f(2).trimmed().toInt(&numeric);
  const QString file = numeric ? hiveFile(root) : QString();
  QString result;
  QString error;
  const Hive hive(file);
  if (file.isEmpty() || !hive.keyExists(vars_.NormalizePath(f(3)), &error)) {
    result = error.isEmpty() ? QStringLiteral("NO$KEY") : QStringLiteral("READ$ERROR");
  } else {
    const auto value = hive.read(vars_.NormalizePath(f(3)), vars_.NormalizePath(f(4)), &error);
    if (!error.isEmpty()) {
      result = QStringLiteral("READ$ERROR");
    } else if (!value) {
      result = QStringLiteral("NO$VALUE");
    } else {
      switch (value->type) {
        case ValueType::String:
        case ValueType::ExpandString:
          result = value->text;
          break;
        case ValueType::Integer:
          result = QString::number(value->number);
          break;
        case ValueType::Binary:
          result = QString::fromLatin1(value->bytes.toHex().toUpper());
          break;
        case ValueType::MultiString: {
          QStringList items;
          for (const QString& item : value->items) {
            if (item.isEmpty()) break;
            items << item;
          }
          result = items.join(QStringLiteral("$NEWLINE$"));
          break;
        }
      }
    }
  }
  if (!error.isEmpty()) {
    state_.log.append(QStringLiteral("      ") + error);
    if (!state_.silent && host.showError) host.showError(error, state_.wizardTitle());
  }
  static const QStringList kMarkers = {"NO$COMPUTER", "NO$KEY", "NO$VALUE", "UNKNOWN$TYPE",
                                       "READ$ERROR"};
  if (!check && kMarkers.contains(result)) result.clear();
  vars_.SetVariable(name, result, writer());
}

void Interpreter::cmdFindAllRegistry() {
  const QString name = fieldHead(f(1));
  vars_.EnsureDefined(name, writer());
  bool numeric = false;
  const int root = f(2).trimmed().toInt(&numeric);
  const QString file = numeric ? hiveFile(root) : QString();
  QString error;
  QStringList names;
  if (!file.isEmpty()) {
    const Hive hive(file);
    const QString key = vars_.NormalizePath(f(3));
    const auto found = TextToBool(f(4)) ? hive.subkeys(key, &error) : hive.valueNames(key, &error);
    if (found) names = *found;
    if (!TextToBool(f(4)))
      for (QString& n : names)
        if (n.isEmpty()) n = QStringLiteral("(Default)");
  }
  if (!error.isEmpty()) {
    state_.log.append(QStringLiteral("      ") + error);
    if (!state_.silent && host.showError) host.showError(error, state_.wizardTitle());
  }
  vars_.SetVariable(name, names.join(QStringLiteral("$NEWLINE$")), writer());
}

// Acts at once in both modes and records nothing.
void Interpreter::cmdDeleteRegistry() {
  bool numeric = false;
  int root = fieldHead(f(1)).trimmed().toInt(&numeric);
  if (!numeric || root < 0 || root > 4) root = 1;
  const QString file = hiveFile(root);
  const QString key = vars_.NormalizePath(f(2));
  QString error;
  Hive hive(file);
  bool done = false;
  if (TextToBool(f(4)))
    done = hive.deleteKey(key, &error);
  else
    done = hive.deleteValue(key, vars_.NormalizePath(f(3)), &error);
  if (done) {
    state_.log.append(QStringLiteral("      Delete Registry: %1\\%2")
                          .arg(key, TextToBool(f(4)) ? QString() : vars_.NormalizePath(f(3))));
  } else {
    state_.log.append(QStringLiteral("      Delete Registry failed: ") + error);
    if (!state_.silent && host.showError) host.showError(error, state_.wizardTitle());
  }
}

// The restart entry: a value in the Run or RunOnce key of the store, and an
// autostart entry of the desktop that starts the kept setup again at the
// next login; the next start of the setup removes both.
void Interpreter::writeRestartEntry(bool everyLogin) {
  const QString code = vars_.GetVariableValue(QStringLiteral("PRODUCTCODE")).mid(1, 8);
  if (code.isEmpty()) return;
  const bool allUsers = TextToBool(vars_.GetVariableValue(QStringLiteral("ALLUSERS")));
  const CommandLine& c = state_.commandLine;
  QString program = !c.sfxPath.isEmpty() ? c.sfxPath : state_.exeFile;
  QStringList arguments = SplitCommandLine(c.raw);
  QString command = program;
  if (!c.raw.trimmed().isEmpty()) command += u' ' + c.raw.trimmed();
  Hive hive(hiveFile(allUsers ? 2 : 1));
  QString error;
  if (!hive.write(everyLogin ? kRun : kRunOnce, code, platform::registry::Value::string(command),
                  &error))
    state_.log.append(QStringLiteral("      ") + error);
  const QString autostart = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (autostart.isEmpty()) return;
  QDir().mkpath(autostart + QStringLiteral("/autostart"));
  PendingShortcut entry;
  entry.name =
      state_.payload.productTitle.isEmpty() ? QStringLiteral("Setup") : state_.payload.productTitle;
  entry.description = QStringLiteral("Goes on with the setup after the restart");
  entry.arguments = arguments.join(u' ');
  const QString file =
      autostart + QStringLiteral("/autostart/marlowick-setup-") + code + QStringLiteral(".desktop");
  QFile out(file);
  if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
    out.write(DesktopEntry(entry, nativeProgram(program), {}).toUtf8());
  state_.log.append(QStringLiteral("      The setup starts again at the next login: %1").arg(file));
}

// The mark a setup program leaves for itself at each start: the empty
// "IsHostApp" value of its program's key under the classes root, which a
// script may read. It is written once; a store that cannot be written (the
// machine's, for a user who is not an administrator) is passed over.
void Interpreter::writeStartMark() {
  const QString program = nativeFile(state_.exeFile).section(u'/', -1);
  const QString file = hiveFile(0);
  if (program.isEmpty() || file.isEmpty()) return;
  Hive hive(file);
  const QString key = QStringLiteral("Applications\\") + program;
  QString error;
  if (hive.read(key, QStringLiteral("IsHostApp"), &error) || !error.isEmpty()) return;
  QString folder = QFileInfo(file).absolutePath();
  while (!QFileInfo::exists(folder) && QFileInfo(folder).absolutePath() != folder)
    folder = QFileInfo(folder).absolutePath();
  if (!QFileInfo(folder).isWritable()) return;
  startMarkWritten_ =
      hive.write(key, QStringLiteral("IsHostApp"), platform::registry::Value::string(QString()));
}

// A removal takes the start mark away again, both the running program's and
// that of the copy kept in the identity cache, and then every hive of the
// setup's stores that is left holding nothing, with the store's folder when
// it is empty: the suite's removal leaves nothing of the setup behind.
void Interpreter::removeStartMark() {
  removeStartMarkValues();
  removeEmptyHives();
}

// A run that ends failed leaves the machine as it was: the start mark it
// wrote itself goes (one an earlier run wrote stays), and so do the hives
// left holding nothing.
void Interpreter::leaveNothingOfAFailedRun() {
  if (state_.exitCode == 0 && !native_.rolledBack) return;
  if (startMarkWritten_) removeStartMarkValues();
  startMarkWritten_ = false;
  removeEmptyHives();
  // The run's own folder in the cache and the cache roots, when empty.
  QDir().rmdir(instanceFolder());
  for (const QString& root : {state_.identityRoots.user, state_.identityRoots.machine})
    if (!root.isEmpty()) QDir().rmdir(nativeFile(IncludeBackslash(root)));
}

void Interpreter::removeStartMarkValues() {
  const QString file = hiveFile(0);
  if (!file.isEmpty() && QFile::exists(file)) {
    Hive hive(file);
    QStringList programs{nativeFile(state_.exeFile).section(u'/', -1), QStringLiteral("setup")};
    programs.removeDuplicates();
    for (const QString& program : programs) {
      if (program.isEmpty()) continue;
      const QString key = QStringLiteral("Applications\\") + program;
      QString error;
      if (hive.deleteValue(key, QStringLiteral("IsHostApp"), &error))
        hive.deleteKeyIfEmpty(key, &error);
      if (!error.isEmpty()) {
        state_.log.append(QStringLiteral("      ") + error);
        break;
      }
    }
  }
}

void Interpreter::removeEmptyHives() {
  QStringList folders;
  for (int root = 0; root <= 4; ++root) {
    const QString hive = hiveFile(root);
    if (hive.isEmpty()) continue;
    QString error;
    Hive(hive).removeFileIfEmpty(&error);
    if (!error.isEmpty()) state_.log.append(QStringLiteral("      ") + error);
    folders << QFileInfo(hive).absolutePath();
  }
  folders.removeDuplicates();
  for (const QString& folder : folders) QDir().rmdir(folder);  // only when empty
}

void Interpreter::removeRestartEntries() {
  const QString code = vars_.GetVariableValue(QStringLiteral("PRODUCTCODE")).mid(1, 8);
  if (code.isEmpty()) return;
  for (const int root : {1, 2}) {
    const QString file = hiveFile(root);
    if (file.isEmpty() || !QFile::exists(file)) continue;
    Hive hive(file);
    for (const QString& key : {kRunOnce, kRun}) {
      QString error;
      if (hive.read(key, code, &error)) {
        hive.deleteValue(key, code, &error);
      }
      if (!error.isEmpty()) {
        state_.log.append(QStringLiteral("      ") + error);
        if (!state_.silent && host.showError) host.showError(error, state_.wizardTitle());
        break;
      }
    }
  }
  const QString autostart = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (!autostart.isEmpty())
    QFile::remove(autostart + QStringLiteral("/autostart/marlowick-setup-") + code +
                  QStringLiteral(".desktop"));
}

}  // namespace setup::script
