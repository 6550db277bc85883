#pragma once
// A folder that only this user may enter and write, for what the layer shares
// between one user's processes (the window table and its sockets). A folder of
// that name that another user owns, or a link planted in its place, is refused:
// whoever owns the folder could rewrite what is kept in it.

#include <string>

namespace platform {

// Creates the folder (and its missing parents) when it does not exist and makes it
// private to this user. False, with the reason in `error`, when the path is not a
// folder of this user.
bool ensurePrivateFolder(const std::string& nativePath, std::string* error = nullptr);

}  // namespace platform
