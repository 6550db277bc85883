// The commands this system does not carry out: web server sites, .NET
// assemblies, restore points, the games and media shells, patches and
// advertised items. Each line says so in the setup log and writes its
// command's failure value into its result variable ("ERROR" where the
// command has no failure value of its own), or the reason into LASTERROR
// when it has no result variable, so a script can test what happened.
#include "setup/script/interpreter.h"

namespace setup::script {
namespace {

struct Refusal {
  const char* command;
  const char* reason;
  int resultField;      // 0: the command has no result variable
  const char* failure;  // what the result variable receives
};

const char kShell[] = "this system has no Games Explorer or Media Center";
const char kIis[] = "this system has no IIS web server";
const char kDotNet[] = "this system has no .NET assembly cache or framework tools";

const Refusal kRefused[] = {
    {"Create Media Center", kShell, 0, ""},
    {"Delete Media Center", kShell, 0, ""},
    {"Create Games Explorer", kShell, 0, ""},
    {"Delete Games Explorer", kShell, 0, ""},
    {"System Restore", "this system has no restore points", 3, "UNINSTALLED"},
    {"Advertised File Type", "this system has no advertised file types", 0, ""},
    {"Install Assembly", kDotNet, 0, ""},
    {"Generate Native Images", kDotNet, 0, ""},
    {"Run .NET Installer Class", kDotNet, 0, ""},
    {"Register Assembly", kDotNet, 0, ""},
    {"Remove Assemblies", kDotNet, 0, ""},
    {"Apply Patch", "this system has no installer patches", 1, "ERROR"},
    {"Get IIS Site List", kIis, 1, ""},
    {"Get IIS Site Index", kIis, 2, "0"},
    {"Get IIS Property", kIis, 6, "!ERROR!"},
    {"Set IIS Property", kIis, 0, ""},
    {"Create IIS Site", kIis, 0, ""},
    {"Create Virtual Folder", kIis, 0, ""},
    {"Delete IIS Site", kIis, 0, ""},
    {"Delete Virtual Folder", kIis, 0, ""},
    {"Control IIS Site", kIis, 0, ""},
    {"IIS Anonymous User", kIis, 1, ""},
    {"Remote Run Program", "this setup starts no programs on other computers", 6, nullptr},
};

const Refusal* refusalOf(const QString& command) {
  for (const Refusal& r : kRefused)
    if (command == QLatin1String(r.command)) return &r;
  return nullptr;
}

}  // namespace

QStringList RefusedCommands() {
  QStringList names;
  for (const Refusal& r : kRefused) names << QLatin1String(r.command);
  return names;
}

void Interpreter::cmdRefused() {
  const QString command = lines_.command(current_);
  const Refusal* r = refusalOf(command);
  if (!r) return;
  const QString reason = QLatin1String(r->reason);
  const QString text = QStringLiteral("%1 is not carried out: %2.").arg(command, reason);
  state_.log.append(QStringLiteral("      ") + text);
  if (r->resultField == 0) {
    vars_.SetVariable(QStringLiteral("LASTERROR"), text, writer());
    return;
  }
  const QString name = ResultVariableName(f(r->resultField));
  if (name.isEmpty()) {
    vars_.SetVariable(QStringLiteral("LASTERROR"), text, writer());
    return;
  }
  vars_.EnsureDefined(name, writer());
  // A failure value the command does not have is the reason itself.
  const QString failure = r->failure ? QLatin1String(r->failure) : text;
  vars_.SetVariable(name, failure.isEmpty() && r->resultField ? QString() : failure, writer());
  vars_.SetVariable(QStringLiteral("LASTERROR"), text, writer());
}

}  // namespace setup::script
