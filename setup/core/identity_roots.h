#pragma once
// Where the identity cache of installed products lives: the user's and the
// machine's roots, which a setup run finds at start-up and its identity
// commands read and write below.

#include <QString>

namespace setup {

// The two places of the identity cache, in Windows form ending in "\".
// Empty roots: the identity cache is not kept (a run without a home).
struct IdentityRoots {
  QString user;
  QString machine;
  // The machine's application data, where software tags are registered.
  QString commonData;
  // The machine root of an administrator's runs, where every account finds
  // what was installed for all users; the machine root itself for an
  // administrator.
  QString administrator;
  // The roots of this user and this machine.
  static IdentityRoots current();
};

}  // namespace setup
