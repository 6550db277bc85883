#include "setup/actions/service_units.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include "setup/actions/accounts.h"
#include "setup/actions/system_places.h"

namespace setup {
namespace {

const char kUnitMark[] = "# Written by a setup; its removal takes it back.\n";

// A script's text as the value of one setting: no line ends, no specifiers,
// no continuation at its end.
QString withoutControls(QString text) {
  for (QChar& c : text)
    if (c.unicode() < 32 || c.unicode() == 127) c = u' ';
  return text;
}
QString settingValue(const QString& raw) {
  QString text = withoutControls(raw).trimmed().replace(u'%', QLatin1String("%%"));
  while (text.endsWith(u'\\')) text.chop(1);
  return text;
}

UnitStep unitFailure(const QString& why) { return {false, {why}}; }

UnitStep writeUnit(const QString& file, const QString& text) {
  const QString folder = QFileInfo(file).absolutePath();
  if (!QDir().mkpath(folder)) return unitFailure(QStringLiteral("%1 cannot be made").arg(folder));
  if (QFileInfo(file).isSymLink())
    return unitFailure(QStringLiteral("%1 is a link and is not written through").arg(file));
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0 || !out.commit())
    return unitFailure(QStringLiteral("%1 cannot be written: %2").arg(file, out.errorString()));
  QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ReadGroup | QFileDevice::ReadOther);
  return {true, {QStringLiteral("%1 written").arg(file)}};
}

void addStep(UnitStep& into, const UnitStep& step) {
  into.ok = into.ok && step.ok;
  into.notes << step.notes;
}

UnitScope unitScopeOf(bool system) { return system ? UnitScope::System : UnitScope::User; }

QString folderOfScope(UnitScope scope) {
  return scope == UnitScope::Global ? GlobalUserUnitFolder()
                                    : UnitFolder(scope == UnitScope::System);
}

// The file of cron's that stands for a system task where there is no systemd.
QString cronFile(const QString& name) {
  return CronFolder() + QStringLiteral("/marlowick-task-") +
         QString::fromLatin1(name.toUtf8().toHex());
}

// One word of a shell line: cron gives its lines to the shell, and reads "%"
// as a line end.
QString shellWord(const QString& text) {
  return u'\'' +
         QString(text).replace(u'\'', QLatin1String("'\\''")).replace(u'%', QLatin1String("\\%")) +
         u'\'';
}

}  // namespace

bool IsUnitName(const QString& name) {
  static const QRegularExpression good(QStringLiteral("^[A-Za-z0-9:_.@][A-Za-z0-9:_.@-]{0,200}$"));
  return good.match(name).hasMatch();
}

QString EscapeUnitName(const QString& text) {
  QString out;
  const QByteArray bytes = text.toUtf8();
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == ':' || c == '_' || (c == '.' && i > 0);
    if (plain)
      out += QLatin1Char(c);
    else if (c == '/')
      out += u'-';
    else
      out += QStringLiteral("\\x%1").arg(static_cast<unsigned char>(c), 2, 16, QLatin1Char('0'));
  }
  return out;
}

QString ExecLine(const QString& program, const QStringList& arguments) {
  QStringList words;
  for (const QString& item : QStringList{program} + arguments) {
    QString w;
    for (const QChar c : item) {
      if (c == u'\\' || c == u'"')
        w += u'\\';
      else if (c == u'%' || c == u'$')
        w += c;  // doubled: no specifier, no variable
      else if (c.unicode() < 32 || c.unicode() == 127) {
        w += u' ';
        continue;
      }
      w += c;
    }
    words << u'"' + w + u'"';
  }
  return words.join(u' ');
}

UnitStep Systemctl(UnitScope scope, const QStringList& arguments) {
  QStringList all = arguments;
  const ServiceManager manager = SystemdState();
  // Enabling and disabling are links, which systemctl makes without a running
  // manager; the rest waits for one.
  const bool links = !all.isEmpty() && (all[0] == u"enable" || all[0] == u"disable");
  if (manager != ServiceManager::Running) all.removeAll(QStringLiteral("--now"));
  if (scope == UnitScope::User) all.prepend(QStringLiteral("--user"));
  if (scope == UnitScope::Global) all.prepend(QStringLiteral("--global"));
  const QString shown = QStringLiteral("systemctl ") + all.join(u' ');
  if (manager != ServiceManager::Running &&
      !(links && manager == ServiceManager::Present && scope != UnitScope::User))
    return {true,
            {QStringLiteral("systemd does not run here, so \"%1\" is not done; the units "
                            "take effect when it next starts")
                 .arg(shown)}};
  const ToolResult r = RunTool(QStringLiteral("systemctl"), all);
  if (r.ok()) return {true, {QStringLiteral("%1: done").arg(shown)}};
  return {false, {QStringLiteral("%1 failed (%2): %3").arg(shown).arg(r.exitCode).arg(r.output)}};
}

QString ServiceUnitFile(const QString& name, bool system) {
  return UnitFolder(system) + u'/' + name + QStringLiteral(".service");
}

UnitStep InstallServiceUnit(const ServiceUnit& unit, bool system) {
  if (!IsUnitName(unit.name))
    return unitFailure(QStringLiteral("\"%1\" cannot name a service here").arg(unit.name));
  if (!unit.program.startsWith(u'/'))
    return unitFailure(
        QStringLiteral("the service's program %1 is no full path").arg(unit.program));
  const QString file = ServiceUnitFile(unit.name, system);
  if (UnitFolder(system).isEmpty())
    return unitFailure(QStringLiteral("there is no folder for units"));
  UnitStep done;
  QString text = QLatin1String(kUnitMark);
  if (!unit.description.isEmpty())
    text += QStringLiteral("# ") + settingValue(unit.description) + u'\n';
  text += QStringLiteral("[Unit]\nDescription=") +
          settingValue(unit.displayName.isEmpty() ? unit.name : unit.displayName) + u'\n';
  QStringList needs;
  for (const QString& d : unit.dependencies) {
    if (IsUnitName(d))
      needs << d + QStringLiteral(".service");
    else
      done.notes << QStringLiteral("the dependency \"%1\" names no service and is left out").arg(d);
  }
  if (!needs.isEmpty()) text += QStringLiteral("Requires=%1\nAfter=%1\n").arg(needs.join(u' '));
  text += QStringLiteral("\n[Service]\nType=simple\nExecStart=") +
          ExecLine(unit.program, unit.arguments) + u'\n';
  if (system && !unit.account.isEmpty()) {
    if (IsAccountName(unit.account))
      text += QStringLiteral("User=%1\n").arg(unit.account);
    else
      done.notes << QStringLiteral(
                        "the account \"%1\" is no account name here; the service runs "
                        "as the service manager's own")
                        .arg(unit.account);
  }
  text += QStringLiteral("\n[Install]\nWantedBy=%1\n")
              .arg(system ? QStringLiteral("multi-user.target") : QStringLiteral("default.target"));
  addStep(done, writeUnit(file, text));
  if (!done.ok) return done;
  const QString unitName = unit.name + QStringLiteral(".service");
  addStep(done, Systemctl(unitScopeOf(system), {QStringLiteral("daemon-reload")}));
  if (unit.start == ServiceUnit::Start::Automatic)
    addStep(done, Systemctl(unitScopeOf(system),
                            {QStringLiteral("enable"), QStringLiteral("--"), unitName}));
  if (unit.start == ServiceUnit::Start::Disabled)
    done.notes << QStringLiteral("%1 is not enabled: it is started only when asked").arg(unitName);
  return done;
}

UnitStep RemoveServiceUnit(const QString& name, bool system) {
  if (!IsUnitName(name))
    return unitFailure(QStringLiteral("\"%1\" names no service here").arg(name));
  const QString unitName = name + QStringLiteral(".service");
  UnitStep done;
  addStep(done, Systemctl(unitScopeOf(system), {QStringLiteral("disable"), QStringLiteral("--now"),
                                                QStringLiteral("--"), unitName}));
  done.ok = true;  // a service that is not there is no failure
  const QString file = ServiceUnitFile(name, system);
  QFile f(file);
  if (f.open(QIODevice::ReadOnly) && f.readLine() == kUnitMark) {
    f.close();
    if (QFile::remove(file)) done.notes << QStringLiteral("%1 deleted").arg(file);
    addStep(done, Systemctl(unitScopeOf(system), {QStringLiteral("daemon-reload")}));
  } else if (QFileInfo::exists(file)) {
    done.notes << QStringLiteral("%1 is not the setup's and is kept").arg(file);
  }
  return done;
}

QString TaskUnitBase(const QString& name) {
  return QStringLiteral("marlowick-task-") + EscapeUnitName(name);
}

UnitStep ScheduleTaskUnit(const TaskUnit& task, bool system) {
  if (!task.program.startsWith(u'/'))
    return unitFailure(QStringLiteral("the task's program %1 is no full path").arg(task.program));
  // A task of that name is replaced.
  UnitStep done = DeleteTaskUnit(task.name, system);
  if (!done.ok) return done;
  const bool account = system && !task.account.isEmpty() && IsAccountName(task.account);
  if (system && !task.account.isEmpty() && !account)
    done.notes << QStringLiteral("the account \"%1\" is no account name here").arg(task.account);

  if (SystemdState() == ServiceManager::Absent) {
    if (!system)
      return unitFailure(
          QStringLiteral("this machine has no systemd, and cron files are the "
                         "administrator's: the task is not scheduled"));
    if (task.when == TaskUnit::When::Logon)
      return unitFailure(
          QStringLiteral("this machine has no systemd, and cron knows no logon: the "
                         "task is not scheduled"));
    QString line =
        task.when == TaskUnit::When::StartUp
            ? QStringLiteral("@reboot")
            : QStringLiteral("%1 %2 * * %3")
                  .arg(task.minute)
                  .arg(task.hour)
                  .arg(task.weekday == 0 ? QStringLiteral("*") : QString::number(task.weekday % 7));
    line += u' ' + (account ? task.account : QStringLiteral("root")) + u' ';
    if (!task.workingFolder.isEmpty())
      line += QStringLiteral("cd ") + shellWord(withoutControls(task.workingFolder)) +
              QStringLiteral(" && ");
    QStringList words;
    for (const QString& w : QStringList{task.program} + task.arguments)
      words << shellWord(withoutControls(w));
    line += words.join(u' ') + u'\n';
    addStep(done, writeUnit(cronFile(task.name), QLatin1String(kUnitMark) + line));
    return done;
  }

  const QString base = TaskUnitBase(task.name);
  const UnitScope scope =
      task.when == TaskUnit::When::Logon && system ? UnitScope::Global : unitScopeOf(system);
  QString service = QLatin1String(kUnitMark) + QStringLiteral("[Unit]\nDescription=") +
                    settingValue(task.name) + u'\n';
  if (task.needsNetwork)
    service += QStringLiteral("Wants=network-online.target\nAfter=network-online.target\n");
  service += QStringLiteral("\n[Service]\nType=oneshot\nExecStart=") +
             ExecLine(task.program, task.arguments) + u'\n';
  if (!task.workingFolder.isEmpty())
    service += QStringLiteral("WorkingDirectory=") + settingValue(task.workingFolder) + u'\n';
  if (account && scope == UnitScope::System)
    service += QStringLiteral("User=%1\n").arg(task.account);
  QString enabled = base + QStringLiteral(".timer");
  if (task.when == TaskUnit::When::Calendar) {
    static const char* const kDays[] = {"", "Mon ", "Tue ", "Wed ", "Thu ", "Fri ", "Sat ", "Sun "};
    const QString timer = QLatin1String(kUnitMark) + QStringLiteral("[Unit]\nDescription=") +
                          settingValue(task.name) + QStringLiteral("\n\n[Timer]\nOnCalendar=") +
                          QLatin1String(kDays[std::clamp(task.weekday, 0, 7)]) +
                          QStringLiteral("*-*-* %1:%2:00\n")
                              .arg(task.hour, 2, 10, QLatin1Char('0'))
                              .arg(task.minute, 2, 10, QLatin1Char('0')) +
                          QStringLiteral("\n[Install]\nWantedBy=timers.target\n");
    addStep(done,
            writeUnit(folderOfScope(scope) + u'/' + base + QStringLiteral(".service"), service));
    if (done.ok) addStep(done, writeUnit(folderOfScope(scope) + u'/' + enabled, timer));
  } else {
    enabled = base + QStringLiteral(".service");
    service += QStringLiteral("\n[Install]\nWantedBy=%1\n")
                   .arg(scope == UnitScope::System ? QStringLiteral("multi-user.target")
                                                   : QStringLiteral("default.target"));
    addStep(done, writeUnit(folderOfScope(scope) + u'/' + enabled, service));
  }
  if (!done.ok) return done;
  if (scope != UnitScope::Global)
    addStep(done, Systemctl(scope, {QStringLiteral("daemon-reload")}));
  addStep(done, Systemctl(scope, {QStringLiteral("enable"), QStringLiteral("--"), enabled}));
  return done;
}

bool TaskUnitExists(const QString& name, bool system) {
  const QString base = TaskUnitBase(name);
  for (const QString& folder : {UnitFolder(system), GlobalUserUnitFolder()})
    if (QFileInfo::exists(folder + u'/' + base + QStringLiteral(".service"))) return true;
  return system && QFileInfo::exists(cronFile(name));
}

UnitStep DeleteTaskUnit(const QString& name, bool system) {
  UnitStep done;
  const QString base = TaskUnitBase(name);
  const std::pair<UnitScope, QString> places[] = {
      {unitScopeOf(system), UnitFolder(system)},
      {UnitScope::Global, system ? GlobalUserUnitFolder() : QString()}};
  for (const auto& [scope, folder] : places) {
    if (folder.isEmpty()) continue;
    const QString timer = folder + u'/' + base + QStringLiteral(".timer");
    const QString service = folder + u'/' + base + QStringLiteral(".service");
    if (!QFileInfo::exists(timer) && !QFileInfo::exists(service)) continue;
    const QString unit = QFileInfo::exists(timer) ? base + QStringLiteral(".timer")
                                                  : base + QStringLiteral(".service");
    QStringList off = {QStringLiteral("disable")};
    if (scope != UnitScope::Global) off << QStringLiteral("--now");
    addStep(done, Systemctl(scope, off << QStringLiteral("--") << unit));
    done.ok = true;
    for (const QString& file : {timer, service})
      if (QFileInfo::exists(file)) {
        if (QFile::remove(file))
          done.notes << QStringLiteral("%1 deleted").arg(file);
        else
          addStep(done, unitFailure(QStringLiteral("%1 cannot be deleted").arg(file)));
      }
    if (scope != UnitScope::Global)
      addStep(done, Systemctl(scope, {QStringLiteral("daemon-reload")}));
  }
  if (system && QFileInfo::exists(cronFile(name))) {
    if (QFile::remove(cronFile(name)))
      done.notes << QStringLiteral("%1 deleted").arg(cronFile(name));
    else
      addStep(done, unitFailure(QStringLiteral("%1 cannot be deleted").arg(cronFile(name))));
  }
  return done;
}

}  // namespace setup
