// "Set Access Control" on files and folders, as POSIX access lists. Everyone
// and Authenticated Users are the list's "other" entry (every account of this
// machine is authenticated), the setup's user is its own account, a named
// account a user or else a group. Shares, registry keys, services and
// printers have no access lists here: such a line changes nothing and says so.
#include <unistd.h>

#include "setup/actions/accounts.h"
#include "setup/actions/posix_acl.h"
#include "setup/core/native_paths.h"
#include "setup/core/truth.h"
#include "setup/script/interpreter.h"

namespace setup::script {

void Interpreter::cmdSetAccessControl() {
  auto flag = [this](int n) { return TextToBool(vars_.NormalizePath(f(n))); };
  const QString object = vars_.NormalizePath(vars_.ExpandVariables(tr(1, 1)));
  int kind = 0;  // the last kind flag that is set wins
  for (int n = 12; n <= 16; ++n)
    if (flag(n)) kind = n;
  if (kind == 0) {
    state_.log.append(
        QStringLiteral("      Set Access Control: no kind of object is given for %1").arg(object));
    return;
  }
  if (kind != 12) {
    static const char* const kKinds[] = {"shares", "registry keys", "services", "printers"};
    return refuseSystem(QStringLiteral("%1 have no access lists here (%2)")
                            .arg(QLatin1String(kKinds[kind - 13]), object));
  }
  const QString path = nativeFile(object);
  QString why;
  bool ok = true;
  if (flag(9)) {
    std::vector<AclGrant> grants;
    const bool full = flag(8);
    if (!full && !flag(7)) return;
    if (flag(2) || flag(4)) grants.push_back({AclGrant::Who::Everyone, 0, full});
    if (flag(3)) grants.push_back({AclGrant::Who::User, static_cast<unsigned>(::geteuid()), full});
    if (flag(5)) {
      const QString account = vars_.NormalizePath(vars_.ExpandVariables(tr(6, 2)));
      if (const auto user = AccountNumber(account, true))
        grants.push_back({AclGrant::Who::User, *user, full});
      else if (const auto group = AccountNumber(account, false))
        grants.push_back({AclGrant::Who::Group, *group, full});
      else
        state_.log.append(QStringLiteral("      Set Access Control: there is no account or "
                                         "group %1; it is granted nothing")
                              .arg(account));
    }
    if (!grants.empty()) ok = GrantAccess(path, grants, why);
  } else if (flag(10) || flag(11)) {
    ok = ResetAccess(path, !flag(10), why);
  }
  if (!ok) return refuseSystem(why);
  state_.log.append(
      QStringLiteral("      Set Access Control: %1 is %2").arg(object, AccessText(path)));
}

}  // namespace setup::script
