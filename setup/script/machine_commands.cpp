// Questions about the machine and its other programs: "Check Process",
// "Check Service", "Check Computer" and "Is MSI Setup Installed"; and the two
// commands that talk to the user through the tray, "MessageBalloon" and
// "System Tray".
//
// Processes are read from /proc through the layer; a service's state comes
// from systemd. This system has no WMI: no computer
// answers a WMI check. The tray commands use the desktop's system tray where
// it has one; where it has none they write to the setup log what they did not
// show. An installed product is one whose identity record names its cache
// folder.
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSysInfo>
#include <algorithm>

#include "platform/base/processinfo.h"
#include "setup/actions/service_units.h"
#include "setup/actions/system_places.h"
#include "setup/core/native_paths.h"
#include "setup/core/path_helpers.h"
#include "setup/core/thread_progress.h"
#include "setup/core/truth.h"
#include "setup/script/interpreter.h"

namespace setup::script {

bool IsProcessRunning(const QString& name) {
  if (name.isEmpty() || name.contains(u'\\') || name.contains(u'/')) return false;
  if (platform::process_info::findProcessByName(name.toStdString()) != 0) return true;
  // A Windows program name "X.exe" is the program X here.
  if (name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive) && name.size() > 4)
    return platform::process_info::findProcessByName(name.chopped(4).toStdString()) != 0;
  return false;
}

void Interpreter::setResult(const QString& field, const QString& value) {
  const QString name = ResultVariableName(field);
  if (name.isEmpty()) return;
  vars_.EnsureDefined(name, writer());
  vars_.SetVariable(name, value, writer());
}

void Interpreter::cmdCheckProcess() {
  setResult(f(2), BoolToText(IsProcessRunning(vars_.ExpandVariables(f(1)))));
}

// The state of a service, from the system's service manager when one runs
// (the machine's units, then the user's own); where none runs, a service
// whose unit the setup's folders hold is STOPPED. NOTINSTALLED when the
// service is unknown or another computer is asked.
void Interpreter::cmdCheckService() {
  const QString service = vars_.ExpandVariables(f(1));
  const QString computer = vars_.ExpandVariables(f(2));
  QString state = QStringLiteral("NOTINSTALLED");
  if (isOtherComputer(computer)) {
    state_.log.append(QStringLiteral("      Check Service: services of other computers are not "
                                     "asked; %1 on %2 counts as not installed")
                          .arg(service, computer));
  } else if (!IsUnitName(service)) {
    state_.log.append(
        QStringLiteral("      Check Service: \"%1\" names no service here").arg(service));
  } else if (SystemdState() != ServiceManager::Running) {
    for (const bool system : {true, false})
      if (QFileInfo::exists(ServiceUnitFile(service, system))) state = QStringLiteral("STOPPED");
    state_.log.append(QStringLiteral("      Check Service: no service manager runs here; %1 is %2")
                          .arg(service, state));
  } else {
    for (const QStringList& scope : {QStringList{}, QStringList{QStringLiteral("--user")}}) {
      const ToolResult r =
          RunTool(QStringLiteral("systemctl"),
                  scope + QStringList{QStringLiteral("show"),
                                      QStringLiteral("--property=LoadState,ActiveState"),
                                      QStringLiteral("--"), service},
                  {}, 5000);
      const QStringList lines = r.output.split(u'\n');
      if (!r.ok() || lines.contains(QLatin1String("LoadState=not-found"))) continue;
      static const std::pair<const char*, const char*> kStates[] = {
          {"ActiveState=active", "RUNNING"},      {"ActiveState=reloading", "RUNNING"},
          {"ActiveState=activating", "STARTING"}, {"ActiveState=deactivating", "STOPPING"},
          {"ActiveState=inactive", "STOPPED"},    {"ActiveState=failed", "STOPPED"}};
      for (const auto& [line, text] : kStates)
        if (lines.contains(QLatin1String(line))) state = QLatin1String(text);
      break;
    }
    state_.log.append(QStringLiteral("      Check Service: %1 is %2").arg(service, state));
  }
  setResult(f(3), state);
}

void Interpreter::cmdCheckComputer() {
  const QString field = f(1);
  const qsizetype bar = field.indexOf(u'|');
  const QString computer = vars_.ExpandVariables(bar < 0 ? field : field.left(bar));
  if (bar >= 0 && !field.mid(bar + 1).isEmpty()) StrToInt(field.mid(bar + 1));
  // This computer is always reachable; another is not: there is no WMI here.
  QString name = computer.trimmed();
  if (name.startsWith(QLatin1String("\\\\"))) name.remove(0, 2);
  const QString hostName = QSysInfo::machineHostName();
  const bool here = name.isEmpty() || name == u"." ||
                    name.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
                    name == u"127.0.0.1" || name == u"::1" ||
                    name.compare(state_.system.computerName, Qt::CaseInsensitive) == 0 ||
                    name.compare(hostName, Qt::CaseInsensitive) == 0 ||
                    name.compare(hostName.section(u'.', 0, 0), Qt::CaseInsensitive) == 0;
  if (!here)
    state_.log.append(
        QStringLiteral("      Check Computer: this system has no WMI to reach %1 with").arg(name));
  setResult(f(2), BoolToText(here));
}

void Interpreter::cmdIsMsiSetupInstalled() {
  const QString code = vars_.NormalizePath(f(1));
  bool installed = false;
  if (identityCacheKept() && IsSafeName(code)) installed = !recordedCacheFolder(code).isEmpty();
  const QString name = ResultVariableName(f(2));
  if (name.isEmpty()) return;
  vars_.EnsureDefined(name, writer());
  vars_.SetVariable(name, BoolToText(installed), QStringLiteral("MsiQueryProductState"));
}

void Interpreter::cmdMessageBalloon() {
  const QString title = vars_.ExpandVariables(tr(1, 1));
  const QString text = vars_.ExpandVariables(tr(2, 2));
  const int icon = StrToInt(f(3));
  const int seconds = std::clamp(StrToInt(f(4)), 10, 30);
  if (state_.silent) return;
  if (!state_.tray) {
    state_.log.append(QStringLiteral("      MessageBalloon: the desktop has no system tray; not "
                                     "shown for %1 s: %2 - %3")
                          .arg(seconds)
                          .arg(title, text));
    return;
  }
  state_.tray->showIcon(vars_.GetExpandedVariable(QStringLiteral("TITLE")));
  // The progress waits while the balloon is up.
  SetProgressPaused(state_.variables, true, false, false);
  if (host.refreshPage) host.refreshPage();
  state_.tray->showBalloon(title, text,
                           icon == 1   ? TrayHost::Balloon::Warning
                           : icon == 2 ? TrayHost::Balloon::Error
                                       : TrayHost::Balloon::Information,
                           seconds * 1000);
  if (host.balloonEnds)
    host.balloonEnds(seconds * 1000);
  else
    SetProgressPaused(state_.variables, false, false, false);
}

void Interpreter::cmdSystemTray() {
  static const char* const kActions[] = {"hide the page into the tray", "show the tray icon",
                                         "restore the page", "remove the tray icon"};
  const QString hint = vars_.GetExpandedVariable(QStringLiteral("TITLE"));
  for (int field = 1; field <= 4; ++field) {
    if (f(field) != u"TRUE") continue;
    if (!state_.tray) {
      if (!state_.silent)
        state_.log.append(QStringLiteral("      System Tray: the desktop has no system tray; the "
                                         "page stays as it is (not done: %1)")
                              .arg(QLatin1String(kActions[field - 1])));
      continue;
    }
    switch (field) {
      case 1:
        if (!state_.silent) state_.tray->showIcon(hint);
        // Hidden only where the icon brings it back.
        if (state_.tray->iconShown()) state_.tray->hidePage();
        break;
      case 2:
        if (!state_.silent) state_.tray->showIcon(hint);
        break;
      case 3:
        state_.tray->restorePage();
        break;
      case 4:
        state_.tray->hideIcon();
        state_.tray->restorePage();
        break;
    }
  }
}

}  // namespace setup::script
