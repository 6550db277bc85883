// "Create User", "Create Group", "Delete User", "Delete Group", "Create
// Share" and "Delete Share": local accounts and groups through the system's
// account tools, which only an administrator's setup may use; shares as
// Samba's user shares. An account, group or share this run made is recorded,
// so its removal takes it back; one that was there already is left as it is.
#include "setup/actions/accounts.h"
#include "setup/actions/native_log.h"
#include "setup/core/native_paths.h"
#include "setup/core/truth.h"
#include "setup/script/interpreter.h"

namespace setup::script {
namespace {

const char kNotAdministrator[] =
    "the machine's accounts are changed only by an administrator's setup, and this one is not";

}  // namespace

void Interpreter::cmdCreateGroup() {
  const QString name = vars_.ExpandVariables(f(1));
  if (isOtherComputer(vars_.ExpandVariables(f(3))))
    return refuseSystem(QStringLiteral("the accounts of other computers are not changed"));
  if (!state_.system.administrator) return refuseSystem(QLatin1String(kNotAdministrator));
  if (AccountNumber(name, false)) {
    state_.log.append(QStringLiteral("      Create Group: %1 is there already").arg(name));
    return;
  }
  if (!IsAccountName(name))
    return refuseSystem(QStringLiteral("\"%1\" cannot name a group here").arg(name));
  if (!recordSystemChange(QStringLiteral("Create Group"), {name})) return;
  const AccountResult made = CreateGroup(name);
  state_.log.append(QStringLiteral("      Create Group: ") + made.note);
  if (!made.ok) {
    takeBackSystemChange();
    vars_.SetVariable(QStringLiteral("LASTERROR"), made.note, writer());
  }
}

void Interpreter::cmdCreateUser() {
  NewUser user;
  user.name = vars_.ExpandVariables(f(1));
  user.fullName = vars_.ExpandVariables(tr(2, 1));
  user.comment = vars_.ExpandVariables(tr(3, 2));
  user.password = vars_.ExpandVariables(f(4));
  user.cannotChangePassword = TextToBool(f(5));
  user.passwordNeverExpires = TextToBool(f(6));
  user.disabled = TextToBool(f(7));
  if (isOtherComputer(vars_.ExpandVariables(f(8))))
    return refuseSystem(QStringLiteral("the accounts of other computers are not changed"));
  if (!state_.system.administrator) return refuseSystem(QLatin1String(kNotAdministrator));
  if (AccountNumber(user.name, true)) {
    state_.log.append(QStringLiteral("      Create User: %1 is there already").arg(user.name));
  } else {
    if (!IsAccountName(user.name))
      return refuseSystem(QStringLiteral("\"%1\" cannot name an account here").arg(user.name));
    if (!recordSystemChange(QStringLiteral("Create User"), {user.name})) return;
    const AccountResult made = CreateUser(user);
    state_.log.append(QStringLiteral("      Create User: ") + made.note);
    if (!made.ok) {
      vars_.SetVariable(QStringLiteral("LASTERROR"), made.note, writer());
      if (!AccountNumber(user.name, true)) {
        takeBackSystemChange();
        return;
      }
    }
  }
  // The account joins its groups whether it was made now or was there.
  for (const QString& item : ParseCommaText(vars_.ExpandVariables(tr(9, 3)))) {
    const QString group = LocalGroupName(ParseCommaText(item).value(0).trimmed());
    if (group.isEmpty()) continue;
    state_.log.append(QStringLiteral("      Create User: ") +
                      AddUserToGroup(user.name, group).note);
  }
}

void Interpreter::cmdDeleteAccount() {
  const bool user = lines_.command(current_) == u"Delete User";
  const QString name = vars_.ExpandVariables(f(1));
  if (isOtherComputer(vars_.ExpandVariables(f(2))))
    return refuseSystem(QStringLiteral("the accounts of other computers are not changed"));
  if (!state_.system.administrator) return refuseSystem(QLatin1String(kNotAdministrator));
  const AccountResult done = user ? DeleteUser(name) : DeleteGroup(name);
  state_.log.append(QStringLiteral("      %1: %2").arg(lines_.command(current_), done.note));
  if (!done.ok) vars_.SetVariable(QStringLiteral("LASTERROR"), done.note, writer());
}

void Interpreter::cmdCreateShare() {
  const QString folder = vars_.NormalizePath(f(1).section(u'|', 0, 0));
  const QString name = vars_.ExpandVariables(tr(2, 1));
  const QString remark = vars_.ExpandVariables(tr(3, 2));
  if (isOtherComputer(vars_.ExpandVariables(f(1).section(u'|', 1))))
    return refuseSystem(QStringLiteral("the shares of other computers are not changed"));
  if (!SharesAvailable())
    return refuseSystem(QStringLiteral("Samba is not installed, so no folder is shared"));
  const bool existed = ShareExists(name);
  if (!existed && !recordSystemChange(QStringLiteral("Create Share"), {name})) return;
  const AccountResult made = CreateShare(name, nativeFile(folder), remark);
  state_.log.append(QStringLiteral("      Create Share: ") + made.note);
  if (!made.ok) {
    if (!existed) takeBackSystemChange();
    vars_.SetVariable(QStringLiteral("LASTERROR"), made.note, writer());
  }
}

void Interpreter::cmdDeleteShare() {
  const QString field = vars_.ExpandVariables(tr(1, 1));
  if (isOtherComputer(field.section(u'|', 1)))
    return refuseSystem(QStringLiteral("the shares of other computers are not changed"));
  if (!SharesAvailable())
    return refuseSystem(QStringLiteral("Samba is not installed, so there is no share to delete"));
  const AccountResult done = DeleteShare(field.section(u'|', 0, 0));
  state_.log.append(QStringLiteral("      Delete Share: ") + done.note);
  if (!done.ok) vars_.SetVariable(QStringLiteral("LASTERROR"), done.note, writer());
}

}  // namespace setup::script
