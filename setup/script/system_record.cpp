// The records of the system changes that act at once: written to the native
// log before the change, as the native engine's own are, so that a rollback
// of a failed run or a removal takes them back.
#include <QFileInfo>

#include "setup/actions/native_log.h"
#include "setup/script/interpreter.h"

namespace setup::script {

bool Interpreter::recordSystemChange(const QString& action, const QStringList& data) {
  if (vars_.GetVariableValue(QStringLiteral("NATIVE_LOGGING"))
          .compare(u"FALSE", Qt::CaseInsensitive) == 0)
    return true;
  QString error;
  NativeLog log(nativeLogPrefix());
  if (!prepareNativeLog(error) || !log.record(action, data, platformMode_, &error)) {
    refuseSystem(QStringLiteral("its removal cannot be recorded: %1").arg(error));
    return false;
  }
  for (const QString& file : log.files())
    if (QFileInfo::exists(file)) written_.addFile(file);
  return true;
}

void Interpreter::takeBackSystemChange() {
  if (vars_.GetVariableValue(QStringLiteral("NATIVE_LOGGING"))
          .compare(u"FALSE", Qt::CaseInsensitive) != 0)
    NativeLog(nativeLogPrefix()).takeBackLast();
}

void Interpreter::refuseSystem(const QString& reason) {
  const QString text =
      QStringLiteral("%1 is not carried out: %2.").arg(lines_.command(current_), reason);
  state_.log.append(QStringLiteral("      ") + text);
  vars_.SetVariable(QStringLiteral("LASTERROR"), text, writer());
}

bool Interpreter::isOtherComputer(const QString& computer) const {
  QString c = computer.trimmed();
  while (c.startsWith(u'\\')) c.remove(0, 1);
  return !c.isEmpty() && c != u"." &&
         c.compare(state_.system.computerName, Qt::CaseInsensitive) != 0 &&
         c.compare(u"localhost", Qt::CaseInsensitive) != 0;
}

}  // namespace setup::script
