#pragma once
// Access to files and folders as POSIX access control lists (libacl). A grant
// replaces the account's earlier entry; on a folder it is also the default
// for what is made in it, and reaches what is in it already, without
// following links. Read is read and, for folders and programs, execute; full
// adds write.

#include <QString>
#include <vector>

namespace setup {

struct AclGrant {
  enum class Who { Everyone, User, Group } who = Who::Everyone;
  unsigned id = 0;  // the user's or group's number
  bool full = false;
};

// False with the reason when the object is missing or its list cannot be
// written.
bool GrantAccess(const QString& nativePath, const std::vector<AclGrant>& grants, QString& why);
// Leaves the object's list empty (nobody but its owner's right to change it;
// `everybody` false), or open to everybody (`everybody` true).
bool ResetAccess(const QString& nativePath, bool everybody, QString& why);
// The object's access list as text ("user::rwx,user:1000:r-x,..."), and its
// default list for a folder; empty when there is none.
QString AccessText(const QString& nativePath, bool defaults = false);

}  // namespace setup
