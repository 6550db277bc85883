/*
 * Makes a folder if needed, then accepts it only when what stands at the path is a real folder
 * owned by the effective user, with group and other access removed.
 */
#include "platform/base/private_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace platform {

bool ensurePrivateFolder(const std::string& nativePath, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error != nullptr) *error = why;
    return false;
  };
  if (nativePath.empty()) return fail("no folder named");
  // Failure here is not final: a folder that already exists also fails, and the checks below
  // decide. Only ENOENT leads to creating the parents, which get default rights and not 0700.
  if (::mkdir(nativePath.c_str(), 0700) != 0 && errno == ENOENT) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(nativePath).parent_path(), ignored);
    ::mkdir(nativePath.c_str(), 0700);
  }
  struct stat info {};
  if (::lstat(nativePath.c_str(), &info) != 0)
    return fail("cannot create the folder " + nativePath + ": " + std::strerror(errno));
  if (S_ISLNK(info.st_mode)) return fail("the folder " + nativePath + " is a symbolic link");
  if (!S_ISDIR(info.st_mode)) return fail(nativePath + " is not a folder");
  // Tested before the rights are changed, because root could otherwise alter another user's
  // folder.
  if (info.st_uid != ::geteuid())
    return fail("the folder " + nativePath + " belongs to another user");
  if ((info.st_mode & 077) != 0 && ::chmod(nativePath.c_str(), 0700) != 0)
    return fail("cannot make the folder " + nativePath + " private: " + std::strerror(errno));
  return true;
}

}  // namespace platform
