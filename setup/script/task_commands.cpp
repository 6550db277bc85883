// "Schedule Task" and "Delete Scheduled Task" as systemd units (a timer for a
// daily or weekly task, a unit wanted at start-up or at logon), or a file of
// cron's where the machine has no systemd. An administrator's tasks are the
// machine's, anyone else's their own. A task this run made is recorded, so
// its removal takes it back. The account's password is never kept: a unit
// runs as its account without one.
#include <QLocale>
#include <QTime>

#include "setup/actions/service_units.h"
#include "setup/core/native_paths.h"
#include "setup/core/truth.h"
#include "setup/script/interpreter.h"

namespace setup::script {
namespace {

// The first day named in the text, 1 Monday to 7 Sunday; 0: none (daily).
int weekdayOf(const QString& text) {
  static const char* const kDays[] = {"monday", "tuesday",  "wednesday", "thursday",
                                      "friday", "saturday", "sunday"};
  const QString lower = text.toLower();
  for (int d = 0; d < 7; ++d)
    if (lower.contains(QLatin1String(kDays[d]))) return d + 1;
  return 0;
}

// A time as US English writes it ("9:30 PM"); midnight when it is none.
QTime timeOf(const QString& text) {
  const QLocale us(QLocale::English, QLocale::UnitedStates);
  for (const char* format : {"h:mm AP", "h:mm:ss AP", "h:mmAP", "H:mm", "H:mm:ss"}) {
    const QTime t = us.toTime(text.trimmed(), QLatin1String(format));
    if (t.isValid()) return t;
  }
  return QTime(0, 0);
}

}  // namespace

void Interpreter::cmdScheduleTask() {
  auto field = [this](int n) { return vars_.NormalizePath(f(n)); };
  TaskUnit task;
  task.name = vars_.NormalizePath(vars_.ExpandVariables(tr(1, 1)));
  if (isOtherComputer(field(2)))
    return refuseSystem(QStringLiteral("the tasks of other computers are not scheduled"));
  if (task.name.trimmed().isEmpty()) return refuseSystem(QStringLiteral("the task has no name"));
  if (field(3) == u"TRUE")
    task.when = TaskUnit::When::StartUp;
  else if (field(4) == u"TRUE")
    task.when = TaskUnit::When::Logon;
  // Only a weekly task has a day and a time; any other runs daily at midnight.
  if (field(5) == u"TRUE") {
    task.weekday = weekdayOf(field(6));
    const QTime at = timeOf(field(7));
    task.hour = at.hour();
    task.minute = at.minute();
  }
  task.needsNetwork = field(8) == u"TRUE";
  task.program = nativeFile(field(10));
  if (!field(11).isEmpty()) task.workingFolder = nativeFile(field(11));
  task.arguments = SplitCommandLine(field(12));
  task.account = field(13);
  if (!field(14).isEmpty())
    state_.log.append(
        QStringLiteral("      Schedule Task: the account's password is not kept; "
                       "the task runs as its account without one"));
  const bool system = state_.system.administrator;
  const bool existed = TaskUnitExists(task.name, system);
  if (!existed &&
      !recordSystemChange(QStringLiteral("Create Scheduled Task"),
                          {task.name, system ? QStringLiteral("system") : QStringLiteral("user")}))
    return;
  const UnitStep done = ScheduleTaskUnit(task, system);
  for (const QString& note : done.notes)
    state_.log.append(QStringLiteral("      Schedule Task: ") + note);
  if (!done.ok) {
    if (!existed) takeBackSystemChange();
    return refuseSystem(done.notes.value(done.notes.size() - 1));
  }
}

void Interpreter::cmdDeleteScheduledTask() {
  const QString name = vars_.NormalizePath(vars_.ExpandVariables(tr(1, 1)));
  if (isOtherComputer(vars_.NormalizePath(f(2))))
    return refuseSystem(QStringLiteral("the tasks of other computers are not changed"));
  const UnitStep done = DeleteTaskUnit(name, state_.system.administrator);
  for (const QString& note : done.notes)
    state_.log.append(QStringLiteral("      Delete Scheduled Task: ") + note);
  if (!done.ok) refuseSystem(done.notes.value(done.notes.size() - 1));
}

}  // namespace setup::script
