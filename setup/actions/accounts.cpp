/*
 * Creates and deletes local accounts, groups and Samba user shares by running command-line tools,
 * and reports each attempt as an AccountResult. The account functions check their input first,
 * often through AccountNumber, then go through ranAccountTool, which adds the accounts root to the
 * arguments and words the note. The share functions call RunTool directly, since the accounts root
 * plays no part in them. The accounts root is asked for afresh at each use and decides both where
 * numbers are looked up and which files the tools change. An account and a group must both exist
 * before AddUserToGroup will join them.
 */
#include "setup/actions/accounts.h"

#include <crypt.h>
#include <grp.h>
#include <pwd.h>
#include <string.h>
#include <unistd.h>

#include <QFile>
#include <QRegularExpression>
#include <vector>

#include "setup/actions/system_places.h"

namespace setup {
namespace {

// The smallest user or group number the delete functions let through: 999 is refused, 1000 passes
// this test.
constexpr unsigned kFirstOwnNumber = 1000;

// The option goes in front because callers end their lists with "--" and a name, and nothing after
// "--" is read as an option. With root /tmp/r, {"--", "ann"} becomes {"--prefix", "/tmp/r", "--",
// "ann"}.
QStringList withAccountsRoot(QStringList arguments) {
  const QString root = AccountsRoot();
  if (!root.isEmpty()) arguments = QStringList{QStringLiteral("--prefix"), root} + arguments;
  return arguments;
}

// Success is the tool's own verdict. The note begins with what was attempted either way, so
// CreateUser can join two notes into one readable line.
AccountResult ranAccountTool(const QString& what, const QString& tool, const QStringList& arguments,
                             const QByteArray& input = {}) {
  const ToolResult r = RunTool(tool, withAccountsRoot(arguments), input);
  if (r.ok()) return {true, QStringLiteral("%1: done").arg(what)};
  return {false,
          QStringLiteral("%1: %2 failed (%3): %4").arg(what, tool).arg(r.exitCode).arg(r.output)};
}

// A GECOS part: no field or line separators.
QString gecosPart(QString text) {
  // A colon would end the field in the passwd line and a comma would start the next GECOS part.
  // Each bad character becomes one blank and inner blanks stay, so "Lee, Ann" turns into "Lee
  // Ann" with two.
  static const QRegularExpression bad(QStringLiteral("[:,\\x00-\\x1f\\x7f]"));
  return text.replace(bad, QStringLiteral(" ")).trimmed();
}

// The password hashed with the system's preferred method and a fresh salt.
QByteArray passwordHash(const QString& password) {
  char salt[CRYPT_GENSALT_OUTPUT_SIZE];
  // The null prefix picks the library's preferred method, the count 0 its default cost, and the
  // null random bytes make it fetch its own from the system.
  if (!::crypt_gensalt_rn(nullptr, 0, nullptr, 0, salt, sizeof salt)) return {};
  // crypt_r needs its work area zeroed before the first use.
  crypt_data data{};
  const QByteArray clear = password.toUtf8();
  const char* hash = ::crypt_r(clear.constData(), salt, &data);
  // The returned hash can lie inside data, so it is copied before data is wiped. A result starting
  // with "*" is the library's failure mark, not a hash, and gives an empty array.
  QByteArray out = hash && hash[0] != '*' ? QByteArray(hash) : QByteArray();
  ::explicit_bzero(&data, sizeof data);
  return out;
}

}  // namespace

// A name starts with a lower-case letter or "_", so it can be mistaken neither for an option nor
// for a number. "Bob" and "Power Users" are both refused.
bool IsAccountName(const QString& name) {
  static const QRegularExpression good(QStringLiteral("^[a-z_][a-z0-9_.-]{0,30}[$]?$"));
  return good.match(name).hasMatch();
}

std::optional<unsigned> AccountNumber(const QString& name, bool user) {
  if (!IsAccountName(name)) return std::nullopt;
  const QString root = AccountsRoot();
  if (root.isEmpty()) {
    // The reentrant forms: the removal asks from its worker thread.
    const QByteArray n = name.toUtf8();
    // The entry's strings are stored in this buffer and the entry points into it. Only the number
    // is returned, so nothing refers to the buffer afterwards.
    std::vector<char> buffer(1 << 16);
    if (user) {
      passwd entry{};
      passwd* found = nullptr;
      // The call also returns 0 when there is no such entry; only a non-null found tells that one
      // exists.
      if (::getpwnam_r(n.constData(), &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return found->pw_uid;
    } else {
      group entry{};
      group* found = nullptr;
      if (::getgrnam_r(n.constData(), &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return found->gr_gid;
    }
    return std::nullopt;
  }
  // With an accounts root the files are read directly, because getpwnam_r and getgrnam_r would
  // answer for the running machine.
  QFile file(root + (user ? QStringLiteral("/etc/passwd") : QStringLiteral("/etc/group")));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  while (!file.atEnd()) {
    const QList<QByteArray> parts = file.readLine().trimmed().split(':');
    bool ok = false;
    // Both files hold the name first and the number third, as in "ann:x:1001:...", so one loop
    // serves accounts and groups. A line whose third field is no number is passed over and the
    // search goes on.
    if (parts.size() >= 3 && QString::fromUtf8(parts[0]) == name) {
      const unsigned number = parts[2].toUInt(&ok);
      if (ok) return number;
    }
  }
  return std::nullopt;
}

QString LocalGroupName(const QString& name) {
  static const std::pair<const char*, const char*> kGroups[] = {
      {"Administrators", "sudo"},     {"Users", "users"},           {"Guests", "nogroup"},
      {"Backup Operators", "backup"}, {"Event Log Readers", "adm"}, {"Power Users", "staff"}};
  for (const auto& [windows, local] : kGroups) {
    if (name.compare(QLatin1String(windows), Qt::CaseInsensitive) != 0) continue;
    // wheel is chosen only when sudo is missing and wheel exists; with neither, the answer is
    // still sudo. The result is therefore no proof that the group exists, which AddUserToGroup
    // checks for itself.
    if (QLatin1String(local) == QLatin1String("sudo") &&
        !AccountNumber(QStringLiteral("sudo"), false) &&
        AccountNumber(QStringLiteral("wheel"), false))
      return QStringLiteral("wheel");
    return QLatin1String(local);
  }
  return name;
}

AccountResult CreateUser(const NewUser& user) {
  if (!IsAccountName(user.name))
    return {false, QStringLiteral("\"%1\" cannot name an account here").arg(user.name)};
  // Both refusals come before useradd runs, so a refused request leaves no account behind.
  if (user.password.contains(u'\n') || user.password.contains(u'\r'))
    return {false, QStringLiteral("the password of %1 holds a line end").arg(user.name)};
  QString gecos = gecosPart(user.fullName);
  // The four commas skip the office and phone parts, so the comment lands in the fifth, free one:
  // "Ann Lee" with "Sales" gives "Ann Lee,,,,Sales".
  if (!gecosPart(user.comment).isEmpty()) gecos += QStringLiteral(",,,,") + gecosPart(user.comment);
  // A password that may not be changed gets a minimum age of 99999 days, some 273 years, before
  // its owner can replace it. A maximum age of -1 switches expiry off.
  QStringList arguments = {
      QStringLiteral("--create-home"),
      QStringLiteral("--comment"),
      gecos,
      QStringLiteral("--key"),
      QStringLiteral("PASS_MIN_DAYS=%1").arg(user.cannotChangePassword ? 99999 : 0),
      QStringLiteral("--key"),
      QStringLiteral("PASS_MAX_DAYS=%1").arg(user.passwordNeverExpires ? -1 : 99999)};
  // A day long past makes the account expired from the start. It is day 1 of the count from 1970,
  // as day 0 can also be read as "no expiry".
  if (user.disabled) arguments << QStringLiteral("--expiredate") << QStringLiteral("1970-01-02");
  arguments << QStringLiteral("--") << user.name;
  AccountResult made = ranAccountTool(QStringLiteral("account %1").arg(user.name),
                                      QStringLiteral("useradd"), arguments);
  // Without a password the account stays as useradd made it, with password login locked.
  if (!made.ok || user.password.isEmpty()) return made;
  // Only the password's hash leaves this program: on chpasswd's input for the
  // machine, on usermod's command line for an accounts root of a test's.
  const QByteArray hash = passwordHash(user.password);
  // From here on a failure means that the account exists but its password was not set; the note
  // keeps the first step's "done" to show that.
  if (hash.isEmpty()) return {false, made.note + QStringLiteral("; the password cannot be hashed")};
  const QString what = QStringLiteral("password of %1").arg(user.name);
  // --encrypted tells chpasswd that its input is already hashed; without it the hash itself would
  // be hashed and become the password.
  const AccountResult password =
      AccountsRoot().isEmpty()
          ? ranAccountTool(what, QStringLiteral("chpasswd"), {QStringLiteral("--encrypted")},
                           user.name.toUtf8() + ':' + hash + '\n')
          : ranAccountTool(what, QStringLiteral("usermod"),
                           {QStringLiteral("--password"), QString::fromLatin1(hash),
                            QStringLiteral("--"), user.name});
  // The reason is the tool's; the password itself is never in a note.
  return {password.ok, made.note + QStringLiteral("; ") + password.note};
}

AccountResult CreateGroup(const QString& name) {
  if (!IsAccountName(name))
    return {false, QStringLiteral("\"%1\" cannot name a group here").arg(name)};
  // groupadd fails when the group is already there, so a repeated call gives ok false.
  return ranAccountTool(QStringLiteral("group %1").arg(name), QStringLiteral("groupadd"),
                        {QStringLiteral("--"), name});
}

AccountResult AddUserToGroup(const QString& user, const QString& group) {
  // The group must be given by its local name: "Administrators" fails the name check inside
  // AccountNumber, so callers map it with LocalGroupName first.
  if (!AccountNumber(user, true) || !AccountNumber(group, false))
    return {false,
            QStringLiteral("%1 is not added to %2: no such account or group").arg(user, group)};
  // --append keeps the groups the account is already in; --groups alone would replace them.
  return ranAccountTool(
      QStringLiteral("%1 joins %2").arg(user, group), QStringLiteral("usermod"),
      {QStringLiteral("--append"), QStringLiteral("--groups"), group, QStringLiteral("--"), user});
}

AccountResult DeleteUser(const QString& name) {
  const auto number = AccountNumber(name, true);
  // An account that is already gone counts as success, so a removal can be repeated.
  if (!number) return {true, QStringLiteral("there is no account %1").arg(name)};
  // The comparison with the running user only makes sense for the machine's own accounts; a number
  // from another root's files says nothing about this process.
  if (*number < kFirstOwnNumber || (AccountsRoot().isEmpty() && *number == ::geteuid()))
    return {false, QStringLiteral("%1 is one of the system's own accounts or the setup's, and is "
                                  "not deleted")
                       .arg(name)};
  // userdel runs without its --remove option, so the home folder stays.
  return ranAccountTool(QStringLiteral("account %1 deleted").arg(name), QStringLiteral("userdel"),
                        {QStringLiteral("--"), name});
}

AccountResult DeleteGroup(const QString& name) {
  const auto number = AccountNumber(name, false);
  if (!number) return {true, QStringLiteral("there is no group %1").arg(name)};
  if (*number < kFirstOwnNumber)
    return {false,
            QStringLiteral("%1 is one of the system's own groups and is not deleted").arg(name)};
  // groupdel refuses a group that is still the primary group of an account, so accounts should be
  // deleted before their groups.
  return ranAccountTool(QStringLiteral("group %1 deleted").arg(name), QStringLiteral("groupdel"),
                        {QStringLiteral("--"), name});
}

bool SharesAvailable() { return !ToolPath(QStringLiteral("net")).isEmpty(); }

bool ShareExists(const QString& name) {
  return RunTool(QStringLiteral("net"), {QStringLiteral("usershare"), QStringLiteral("info"), name})
      .ok();
}

AccountResult CreateShare(const QString& name, const QString& folder, const QString& remark) {
  static const QRegularExpression good(
      QStringLiteral("^[^\\x00-\\x1f\\x7f%<>*?|/\\\\+=;:\",]{1,80}$"));
  // The name is passed without a "--" before it, so a leading dash would be read as an option.
  if (!good.match(name).hasMatch() || name.startsWith(u'-'))
    return {false, QStringLiteral("\"%1\" cannot name a share here").arg(name)};
  // net reads these by position, so an empty remark must still be passed as an argument. Everyone
  // gets full access to the share, but guests without an account are kept out.
  const ToolResult r =
      RunTool(QStringLiteral("net"),
              {QStringLiteral("usershare"), QStringLiteral("add"), name, folder, gecosPart(remark),
               QStringLiteral("Everyone:F"), QStringLiteral("guest_ok=n")});
  if (r.ok()) return {true, QStringLiteral("share %1 of %2: done").arg(name, folder)};
  return {false, QStringLiteral("share %1: net usershare failed (%2): %3")
                     .arg(name)
                     .arg(r.exitCode)
                     .arg(r.output)};
}

AccountResult DeleteShare(const QString& name) {
  if (name.startsWith(u'-')) return {false, QStringLiteral("\"%1\" names no share here").arg(name)};
  // Unlike DeleteUser, nothing looks beforehand whether the share exists; net's exit alone decides
  // the result.
  const ToolResult r =
      RunTool(QStringLiteral("net"), {QStringLiteral("usershare"), QStringLiteral("delete"), name});
  if (r.ok()) return {true, QStringLiteral("share %1 deleted").arg(name)};
  return {false, QStringLiteral("share %1: net usershare failed (%2): %3")
                     .arg(name)
                     .arg(r.exitCode)
                     .arg(r.output)};
}

}  // namespace setup
