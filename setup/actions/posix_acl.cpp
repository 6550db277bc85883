#include "setup/actions/posix_acl.h"

#include <acl/libacl.h>
#include <errno.h>
#include <string.h>
#include <sys/acl.h>
#include <sys/stat.h>

#include <QDirIterator>
#include <QFile>

namespace setup {
namespace {

struct AclHandle {
  acl_t acl = nullptr;
  explicit AclHandle(acl_t a) : acl(a) {}
  AclHandle(const AclHandle&) = delete;
  AclHandle& operator=(const AclHandle&) = delete;
  ~AclHandle() {
    if (acl) acl_free(acl);
  }
};

QString aclReason(const QString& path) {
  return QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(::strerror(errno)));
}

// The entry of the tag (and qualifier for named users and groups), made when
// missing.
acl_entry_t aclEntryOf(acl_t* acl, acl_tag_t tag, unsigned id) {
  acl_entry_t entry;
  for (int which = ACL_FIRST_ENTRY; acl_get_entry(*acl, which, &entry) == 1;
       which = ACL_NEXT_ENTRY) {
    acl_tag_t t;
    if (acl_get_tag_type(entry, &t) != 0 || t != tag) continue;
    if (tag != ACL_USER && tag != ACL_GROUP) return entry;
    void* q = acl_get_qualifier(entry);
    const bool same = q && *static_cast<id_t*>(q) == id;
    if (q) acl_free(q);
    if (same) return entry;
  }
  if (acl_create_entry(acl, &entry) != 0) return nullptr;
  acl_set_tag_type(entry, tag);
  if (tag == ACL_USER || tag == ACL_GROUP) {
    const id_t q = id;
    acl_set_qualifier(entry, &q);
  }
  return entry;
}

bool setAclPermissions(acl_entry_t entry, bool read, bool write, bool execute) {
  acl_permset_t set;
  if (acl_get_permset(entry, &set) != 0) return false;
  acl_clear_perms(set);
  if (read) acl_add_perm(set, ACL_READ);
  if (write) acl_add_perm(set, ACL_WRITE);
  if (execute) acl_add_perm(set, ACL_EXECUTE);
  return acl_set_permset(entry, set) == 0;
}

bool grantOne(const QByteArray& path, const struct stat& info, const std::vector<AclGrant>& grants,
              acl_type_t type) {
  const bool folder = S_ISDIR(info.st_mode);
  AclHandle acl(acl_get_file(path.constData(), type));
  if (!acl.acl) return false;
  if (type == ACL_TYPE_DEFAULT && acl_entries(acl.acl) == 0) {
    // A folder's first default list starts from its own.
    acl_free(acl.acl);
    acl.acl = acl_get_file(path.constData(), ACL_TYPE_ACCESS);
    if (!acl.acl) return false;
  }
  for (const AclGrant& g : grants) {
    acl_tag_t tag = ACL_OTHER;
    if (g.who == AclGrant::Who::User) tag = g.id == info.st_uid ? ACL_USER_OBJ : ACL_USER;
    if (g.who == AclGrant::Who::Group) tag = ACL_GROUP;
    const acl_entry_t entry = aclEntryOf(&acl.acl, tag, g.id);
    const bool execute = folder || type == ACL_TYPE_DEFAULT || (info.st_mode & S_IXUSR) != 0;
    if (!entry || !setAclPermissions(entry, true, g.full, execute)) return false;
  }
  if (acl_calc_mask(&acl.acl) != 0) return false;
  return acl_set_file(path.constData(), type, acl.acl) == 0;
}

}  // namespace

bool GrantAccess(const QString& nativePath, const std::vector<AclGrant>& grants, QString& why) {
  QStringList objects{nativePath};
  struct stat top {};
  if (::lstat(QFile::encodeName(nativePath).constData(), &top) != 0 || S_ISLNK(top.st_mode)) {
    why = S_ISLNK(top.st_mode) ? QStringLiteral("%1 is a link").arg(nativePath)
                               : aclReason(nativePath);
    return false;
  }
  if (S_ISDIR(top.st_mode)) {
    QDirIterator it(nativePath,
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) objects << it.next();
  }
  for (const QString& object : objects) {
    const QByteArray path = QFile::encodeName(object);
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0 || S_ISLNK(info.st_mode)) continue;
    if (!grantOne(path, info, grants, ACL_TYPE_ACCESS) ||
        (S_ISDIR(info.st_mode) && !grantOne(path, info, grants, ACL_TYPE_DEFAULT))) {
      why = aclReason(object);
      return false;
    }
  }
  return true;
}

bool ResetAccess(const QString& nativePath, bool everybody, QString& why) {
  const QByteArray path = QFile::encodeName(nativePath);
  struct stat info {};
  if (::lstat(path.constData(), &info) != 0 || S_ISLNK(info.st_mode)) {
    why = S_ISLNK(info.st_mode) ? QStringLiteral("%1 is a link").arg(nativePath)
                                : aclReason(nativePath);
    return false;
  }
  const bool execute = S_ISDIR(info.st_mode) || (info.st_mode & S_IXUSR) != 0;
  const char* text = !everybody ? "u::---,g::---,o::---"
                     : execute  ? "u::rwx,g::rwx,o::rwx"
                                : "u::rw-,g::rw-,o::rw-";
  AclHandle acl(acl_from_text(text));
  if (!acl.acl || acl_set_file(path.constData(), ACL_TYPE_ACCESS, acl.acl) != 0 ||
      (S_ISDIR(info.st_mode) && acl_delete_def_file(path.constData()) != 0)) {
    why = aclReason(nativePath);
    return false;
  }
  return true;
}

QString AccessText(const QString& nativePath, bool defaults) {
  AclHandle acl(acl_get_file(QFile::encodeName(nativePath).constData(),
                             defaults ? ACL_TYPE_DEFAULT : ACL_TYPE_ACCESS));
  if (!acl.acl || acl_entries(acl.acl) <= 0) return {};
  char* text = acl_to_any_text(acl.acl, nullptr, ',', TEXT_NUMERIC_IDS);
  if (!text) return {};
  const QString out = QString::fromLocal8Bit(text);
  acl_free(text);
  return out;
}

}  // namespace setup
