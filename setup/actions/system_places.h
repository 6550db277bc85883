#pragma once
// Where the system commands of a setup write, and the system's tools they
// run. Every place can be redirected, so that tests never touch the machine:
//   MARLOWICK_SETUP_ETC            the folder standing for /etc (system units,
//                                  global user units, cron files)
//   XDG_CONFIG_HOME                the user's units below systemd/user
//   ODBCSYSINI, ODBCINSTINI        unixODBC's own: the folder of the system
//   ODBCINI                        ini files, the driver file's name, the user's
//                                  data source file
//   MARLOWICK_SETUP_ACCOUNTS_ROOT  the root whose etc/ holds the account files
//                                  (given to the account tools as --prefix)
//   MARLOWICK_SETUP_TOOLS          a folder searched first for the tools
//   MARLOWICK_SETUP_SYSTEMD        "running", "present" or "absent": what the
//                                  service manager is, instead of asking
// A tool runs with an argument list, never through a shell, and is waited for
// without an event loop, so it may run on any thread.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace setup {

QString EtcFolder();
// The folder of system units (true) or of the user's own units (false).
QString UnitFolder(bool system);
// The folder of units that every user's own service manager runs.
QString GlobalUserUnitFolder();
QString CronFolder();
QString OdbcDriverFile();
// The data sources of the machine (true) or of the user (false).
QString OdbcDataSourceFile(bool system);
// Empty: the machine's own accounts.
QString AccountsRoot();

enum class ServiceManager { Running, Present, Absent };
ServiceManager SystemdState();

// The tool's native path; empty when it is not installed.
QString ToolPath(const QString& name);

struct ToolResult {
  int exitCode = -1;  // -1: it could not be started or was ended for taking too long
  QString output;     // what it wrote to its output and error streams, trimmed
  bool ok() const { return exitCode == 0; }
};
// Runs the tool with its arguments, feeding it the input; ends it after the
// time-out (milliseconds).
ToolResult RunTool(const QString& name, const QStringList& arguments, const QByteArray& input = {},
                   int timeoutMs = 60000);

}  // namespace setup
