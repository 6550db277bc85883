#pragma once
// Local accounts and groups through the system's own tools (useradd,
// groupadd, usermod, chpasswd, userdel, groupdel), each given an argument
// list, never a shell; a password goes to chpasswd on its input, never on a
// command line. With an accounts root (setup/actions/system_places.h) the
// tools work on that root's etc/ files instead of the machine's. Shares are
// Samba's user shares, where Samba is installed.

#include <QString>
#include <QStringList>
#include <optional>

namespace setup {

// Whether the text can name an account or group here.
bool IsAccountName(const QString& name);
// The number of the account (user true) or group, read from the accounts
// root's files, or the machine's; empty when there is none.
std::optional<unsigned> AccountNumber(const QString& name, bool user);
// The local group that stands for a Windows group every system has
// ("Administrators" is sudo, or wheel where there is no sudo; ...), compared
// without regard to case; any other name as written.
QString LocalGroupName(const QString& name);

struct AccountResult {
  bool ok = false;
  QString note;  // for the setup log
};

struct NewUser {
  QString name;
  QString fullName;
  QString comment;
  QString password;
  bool cannotChangePassword = false;
  bool passwordNeverExpires = false;
  bool disabled = false;
};
AccountResult CreateUser(const NewUser& user);
AccountResult CreateGroup(const QString& name);
AccountResult AddUserToGroup(const QString& user, const QString& group);
// Refuses the system's own accounts and groups (numbers below 1000) and the
// account the setup runs as.
AccountResult DeleteUser(const QString& name);
AccountResult DeleteGroup(const QString& name);

// Samba's user shares: empty when Samba is not installed.
bool SharesAvailable();
bool ShareExists(const QString& name);
AccountResult CreateShare(const QString& name, const QString& folder, const QString& remark);
AccountResult DeleteShare(const QString& name);

}  // namespace setup
