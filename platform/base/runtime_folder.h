#pragma once
// The folder of this user's runtime objects that the layer shares between one
// user's processes (the shared-memory segments and their lock files). Every
// process of the user finds the same one: the first of
//
//   MARLOWICK_RUNTIME_DIR, $XDG_RUNTIME_DIR/marlowick, /dev/shm/marlowick-UID,
//   /tmp/marlowick-UID, and the home folder's .cache/marlowick/runtime
//
// that is, or can be made, a folder private to this user. A candidate that
// another user owns, or a link or a file planted in its place, is passed over
// (another user can take a name in a shared folder such as /dev/shm, never one
// in the user's own runtime or home folder), so a planted folder never stops
// the user's programs from sharing what they share.

#include <string>

namespace platform {

// The folder's native path, or empty when no candidate can be used. `passed`
// receives why the candidates before it were passed over ("" when none was).
std::string runtimeFolder(std::string* passed = nullptr);

}  // namespace platform
