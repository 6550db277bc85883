#include "setup/actions/system_actions.h"

#include <QRegularExpression>

#include "setup/actions/accounts.h"
#include "setup/actions/odbc_entries.h"
#include "setup/actions/service_units.h"
#include "setup/actions/system_places.h"
#include "setup/core/truth.h"

namespace setup {
namespace {

QString recordField(const QStringList& r, int n) { return r.value(n); }

void logNotes(SystemSteps& s, const QStringList& notes) {
  for (const QString& n : notes) s.log(QStringLiteral("          < %1 >").arg(n));
}

// A step on units in the engine's failure loop, its notes in the log; false
// when it finally failed.
bool unitStep(SystemSteps& s, const std::function<UnitStep()>& act, const QString& subject) {
  return s.step(
      [&](QString& why) {
        const UnitStep done = act();
        logNotes(s, done.notes);
        if (!done.ok) why = done.notes.value(done.notes.size() - 1);
        return done.ok;
      },
      subject);
}

// Records an entry, then writes it; one that cannot be written takes its
// record back, says why, and the run goes on.
bool recordedEntry(SystemSteps& s, const QString& action, const QStringList& data,
                   const QString& subject, const std::function<bool(QString&)>& write) {
  if (!s.record(action, data)) return false;
  QString why;
  if (!write(why)) {
    s.takeBack();
    s.log(QStringLiteral("          < %1 is not made: %2 >").arg(subject, why));
    return true;
  }
  s.log(QStringLiteral("        < %1 >").arg(subject));
  return true;
}

bool installService(SystemSteps& s, const QStringList& r, const std::vector<PlacedFile>& files) {
  if (files.empty() || !files.back().placed) {
    s.log(QStringLiteral("          < no service is made: its program was not placed >"));
    return true;
  }
  ServiceUnit unit;
  unit.name = recordField(r, 1);
  unit.displayName = recordField(r, 2);
  unit.description = recordField(r, 3);
  QStringList groups;
  unit.dependencies = ServiceDependencies(recordField(r, 5), &groups);
  unit.program = files.back().target;
  unit.arguments = ParseCommaText(recordField(r, 13));
  const QString start = recordField(r, 9).trimmed();
  unit.start = start == u"0"   ? ServiceUnit::Start::Automatic
               : start == u"1" ? ServiceUnit::Start::OnDemand
                               : ServiceUnit::Start::Disabled;
  QString account = recordField(r, 11).trimmed();
  if (account.startsWith(QLatin1String(".\\"))) account = account.mid(2);
  if (account.compare(u"LocalSystem", Qt::CaseInsensitive) != 0 &&
      !account.startsWith(QLatin1String("NT AUTHORITY\\"), Qt::CaseInsensitive))
    unit.account = account;
  for (const QString& g : groups)
    s.log(QStringLiteral("          < the load order group %1 has no counterpart here >").arg(g));
  if (!IsUnitName(unit.name)) {
    s.log(
        QStringLiteral("          < refused: \"%1\" cannot name a service here >").arg(unit.name));
    return true;
  }
  const bool system = s.administrator;
  if (!s.record(QStringLiteral("Create Service"),
                {unit.name, system ? QStringLiteral("system") : QStringLiteral("user")}))
    return false;
  const QString subject =
      unit.name + QStringLiteral(", ") + unit.displayName + QStringLiteral(", ") + unit.description;
  if (!unitStep(
          s, [&] { return InstallServiceUnit(unit, system); }, subject)) {
    s.takeBack();
    return true;
  }
  s.log(
      QStringLiteral("        < %1, %2, %3 >").arg(unit.name, unit.displayName, unit.description));
  return true;
}

bool controlService(SystemSteps& s, const QStringList& r) {
  const QString name = recordField(r, 0);
  const int operation = recordField(r, 2).trimmed().toInt() % 3;
  const bool wait = TextToBool(recordField(r, 3));
  const int code = recordField(r, 4).trimmed().toInt();
  const bool system = s.administrator;
  const UnitScope scope = system ? UnitScope::System : UnitScope::User;
  if (!IsUnitName(name)) {
    s.log(QStringLiteral("          < refused: \"%1\" names no service here >").arg(name));
    return true;
  }
  const QString unit = name + QStringLiteral(".service");
  if (!recordField(r, 1).isEmpty())
    s.log(
        QStringLiteral("          < the start parameter is not given: a unit's command line "
                       "is its own >"));
  const QString subject = name + QStringLiteral(", ") + recordField(r, 1);
  // Each call in the failure loop; one passed over leaves the rest to run.
  auto call = [&](QStringList arguments) {
    if (s.cancelled()) return;
    if (!wait && (arguments[0] == u"start" || arguments[0] == u"stop"))
      arguments.insert(1, QStringLiteral("--no-block"));
    arguments << QStringLiteral("--") << unit;
    unitStep(
        s, [&] { return Systemctl(scope, arguments); }, subject);
  };
  if (operation == 0) call({QStringLiteral("start")});
  if (operation == 1) call({QStringLiteral("stop")});
  if (code >= 10 && operation != 2) {
    call({code == 10 ? QStringLiteral("enable") : QStringLiteral("disable")});
    if (code >= 30)
      s.log(QStringLiteral("          < %1 is disabled; it still starts when asked by hand >")
                .arg(unit));
  }
  if (operation == 2) logNotes(s, RemoveServiceUnit(name, system).notes);
  s.log(QStringLiteral("        < %1 >").arg(subject));
  return true;
}

bool installOdbcDriver(SystemSteps& s, const QStringList& r, const std::vector<PlacedFile>& files) {
  const QString driver = recordField(r, 1);
  if (files.empty() || !files.front().placed) {
    s.log(
        QStringLiteral("          < %1 is not registered: its file was not placed >").arg(driver));
    return true;
  }
  if (!s.administrator) {
    s.log(QStringLiteral("          < %1 is not registered: drivers are the machine's, and this "
                         "setup is not an administrator's; its files are placed >")
              .arg(driver));
    return true;
  }
  QStringList names;
  QStringList values;
  SplitNameValueLines(recordField(r, 3), names, values);
  const QString folder = files.front().target.section(u'/', 0, -2);
  const QString driverFile = files.front().target;
  const QString setupFile =
      files.front().second.isEmpty() ? QString() : folder + u'/' + files.front().second;
  const QString ini = OdbcDriverFile();
  return recordedEntry(s, QStringLiteral("Install ODBC Driver"),
                       {driver, driverFile, setupFile, ini}, driver, [&](QString& why) {
                         return RegisterOdbcDriver(ini, driver, names, values, driverFile,
                                                   setupFile, why);
                       });
}

bool createOdbcDsn(SystemSteps& s, const QStringList& r) {
  const QString name = recordField(r, 0);
  const bool system = TextToBool(recordField(r, 2));
  if (system && !s.administrator) {
    s.log(QStringLiteral("          < the data source %1 is not made: a system data source is "
                         "the machine's, and this setup is not an administrator's >")
              .arg(name));
    return true;
  }
  QStringList names;
  QStringList values;
  SplitNameValueLines(recordField(r, 3), names, values);
  const QString ini = OdbcDataSourceFile(system);
  // A data source that cannot be made is no failure of the run.
  return recordedEntry(s, QStringLiteral("Create ODBC DSN"),
                       {name, recordField(r, 1), BoolToText(system), ini}, name, [&](QString& why) {
                         return AddOdbcDataSource(ini, name, recordField(r, 1), names, values, why);
                       });
}

}  // namespace

bool IsSystemAction(const QString& kind) {
  return kind == u"Install Service" || kind == u"Control Service" ||
         kind == u"Install ODBC Driver" || kind == u"Create ODBC DSN";
}

QStringList ServiceDependencies(const QString& text, QStringList* groups) {
  QString all = text;
  all.replace(
      QRegularExpression(QStringLiteral("\\$NULL\\$"), QRegularExpression::CaseInsensitiveOption),
      QStringLiteral("~"));
  QStringList services;
  for (QString item : all.split(QStringLiteral("[~]"), Qt::SkipEmptyParts)) {
    if (item.contains(u'+')) {
      if (groups) *groups << item.remove(u'+');
    } else {
      services << item;
    }
  }
  return services;
}

bool RunSystemAction(SystemSteps& steps, const QString& kind, const QStringList& record,
                     const std::vector<PlacedFile>& files) {
  if (kind == u"Install Service") return installService(steps, record, files);
  if (kind == u"Control Service") return controlService(steps, record);
  if (kind == u"Install ODBC Driver") return installOdbcDriver(steps, record, files);
  if (kind == u"Create ODBC DSN") return createOdbcDsn(steps, record);
  return true;
}

bool UndoSystemChange(SystemSteps& s, const NativeElement& e) {
  const QStringList& d = e.data;
  const QString name = recordField(d, 0);
  QString why;
  QStringList notes;
  bool ok = true;
  if (e.action == u"Delete Service") {
    notes = RemoveServiceUnit(name, recordField(d, 1) != u"user").notes;
  } else if (e.action == u"Delete ODBC Driver") {
    ok = UnregisterOdbcDriver(recordField(d, 3).isEmpty() ? OdbcDriverFile() : recordField(d, 3),
                              name, why);
  } else if (e.action == u"Remove ODBC DSN") {
    const QString ini = recordField(d, 3).isEmpty()
                            ? OdbcDataSourceFile(TextToBool(recordField(d, 2)))
                            : recordField(d, 3);
    ok = RemoveOdbcDataSource(ini, name, why);
  } else if (e.action == u"Delete Scheduled Task") {
    const UnitStep done = DeleteTaskUnit(name, recordField(d, 1) != u"user");
    ok = done.ok;
    notes = done.notes;
  } else if (e.action == u"Delete User" || e.action == u"Delete Group" ||
             e.action == u"Delete Share") {
    const AccountResult done = e.action == u"Delete User"    ? DeleteUser(name)
                               : e.action == u"Delete Group" ? DeleteGroup(name)
                                                             : DeleteShare(name);
    ok = done.ok;
    notes << done.note;
  } else {
    return false;
  }
  if (!why.isEmpty()) notes << why;
  logNotes(s, notes);
  if (ok) s.log(QStringLiteral("          < %1 >").arg(name));
  return true;
}

}  // namespace setup
