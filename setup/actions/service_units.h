#pragma once
// Services and scheduled tasks as systemd units: a service is a .service unit,
// a task a .service unit run by a .timer unit of the same name (or, where the
// machine has no systemd, a file of cron's). Units of an administrator's setup
// are system units, those of anyone else the user's own. The unit files are
// written whole and never through a link; a text from a script becomes a
// value of one line with systemd's specifiers escaped, so it cannot add a
// setting. Where systemd runs, units are loaded, enabled, started and stopped
// through systemctl; where it does not, the files are written and the log
// says that they take effect when the service manager next starts.

#include <QString>
#include <QStringList>

namespace setup {

// Whether the text is a unit name as systemd accepts one (letters, digits and
// ":_.@-", not starting with "-").
bool IsUnitName(const QString& name);
// A text as part of a unit name, escaped as systemd-escape does.
QString EscapeUnitName(const QString& text);
// The command line of an Exec setting: each item quoted, specifiers escaped.
QString ExecLine(const QString& program, const QStringList& arguments);

// What one step did, for the setup log; ok false when it failed.
struct UnitStep {
  bool ok = true;
  QStringList notes;
};

// Which service manager a unit belongs to: the machine's, the user's own, or
// every user's (units each user's manager runs at login).
enum class UnitScope { System, User, Global };
// Runs systemctl (with --user or --global) when systemd runs; otherwise notes
// what was not done.
UnitStep Systemctl(UnitScope scope, const QStringList& arguments);

struct ServiceUnit {
  QString name;  // the service's name: the unit is name + ".service"
  QString displayName;
  QString description;
  QString program;  // native, absolute
  QStringList arguments;
  QStringList dependencies;  // services it needs
  enum class Start { Automatic, OnDemand, Disabled } start = Start::OnDemand;
  QString account;  // empty: the service manager's own
};
// Writes the unit, loads it and enables it for an automatic start; false with
// the reason when it cannot be written.
UnitStep InstallServiceUnit(const ServiceUnit& unit, bool system);
// The unit file of a service in the setup's folder of units.
QString ServiceUnitFile(const QString& name, bool system);
// Stops and disables the service; its unit file goes when the setup wrote it.
UnitStep RemoveServiceUnit(const QString& name, bool system);

struct TaskUnit {
  QString name;     // the task's name, any text
  QString program;  // native, absolute
  QStringList arguments;
  QString workingFolder;  // native; empty: the home folder
  QString account;        // system tasks: the account it runs as
  enum class When { Calendar, StartUp, Logon } when = When::Calendar;
  int weekday = 0;  // 1 Monday .. 7 Sunday; 0: every day
  int hour = 0;
  int minute = 0;
  bool needsNetwork = false;
};
// The base name of a task's units ("marlowick-task-" + the escaped name).
QString TaskUnitBase(const QString& name);
// Writes the task's units (or its cron file) and enables it; a task of that
// name is replaced.
UnitStep ScheduleTaskUnit(const TaskUnit& task, bool system);
// Disables the task and deletes its units or cron file; ok when there was none.
UnitStep DeleteTaskUnit(const QString& name, bool system);
// Whether a task of that name is there.
bool TaskUnitExists(const QString& name, bool system);

}  // namespace setup
