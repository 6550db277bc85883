#include "setup/core/command_line.h"

namespace setup {
namespace {

bool isSwitch(const QString& arg, std::initializer_list<const char*> names) {
  if (arg.size() < 2 || (arg[0] != u'/' && arg[0] != u'-')) return false;
  const QString body = arg.mid(1);
  for (const char* name : names)
    if (body.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return true;
  return false;
}

// The first argument whose lower-cased text holds one of the markers, lower-cased,
// without its first three characters (wherever the marker stands).
QString pathSwitch(const QStringList& arguments, std::initializer_list<const char*> markers) {
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString lower = arguments[i].toLower();
    for (const char* marker : markers)
      if (lower.contains(QLatin1String(marker))) return lower.mid(3);
  }
  return {};
}

}  // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
  CommandLine c;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& arg = arguments[i];
    if (isSwitch(arg, {"s", "qn"})) c.silent = true;
    if (isSwitch(arg, {"update", "updatesetup"})) c.update = true;
  }
  c.policyPath = pathSwitch(arguments, {"/g="});
  c.sfxPath = pathSwitch(arguments, {"/m="});
  c.logPath = pathSwitch(arguments, {"/l=", "-l="});
  c.packageSource = pathSwitch(arguments, {"/p=", "-p="});
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& arg = arguments[i];
    if (arg.startsWith(u'/') || arg.startsWith(u'-')) continue;
    const qsizetype eq = arg.indexOf(u'=');
    if (eq < 0) continue;
    c.variables << arg.left(eq).toUpper() << arg.mid(eq + 1);
  }
  c.raw = rawCommandLine(joinCommandLine(arguments));
  return c;
}

QString rawCommandLine(const QString& processLine) {
  if (processLine.startsWith(u'"')) {
    const qsizetype close = processLine.indexOf(u'"', 1);
    if (close < 0) return {};
    return processLine.mid(close + 2);
  }
  const qsizetype blank = processLine.indexOf(u' ');
  return blank < 0 ? QString() : processLine.mid(blank + 1);
}

QString joinCommandLine(const QStringList& arguments) {
  QStringList parts;
  for (const QString& arg : arguments)
    parts << ((arg.isEmpty() || arg.contains(u' ')) ? u'"' + arg + u'"' : arg);
  return parts.join(u' ');
}

}  // namespace setup
