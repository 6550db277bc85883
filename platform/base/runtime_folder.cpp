/*
 * Collects possible folder paths from the environment and the effective user id, then tries them
 * in order until ensurePrivateFolder accepts one. Nothing is cached, so a changed environment can
 * change the answer between calls.
 */
#include "platform/base/runtime_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "platform/base/private_folder.h"

namespace platform {
namespace {

// An unset variable and an empty one both give "", so callers skip them alike.
std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::string homeFolder() {
  std::string home = environment("HOME");
  if (!home.empty()) return home;
  if (const passwd* entry = ::getpwuid(::geteuid()); entry != nullptr && entry->pw_dir != nullptr)
    return entry->pw_dir;
  return {};
}

std::vector<std::string> candidates() {
  const std::string uid = std::to_string(::geteuid());
  std::vector<std::string> folders;
  if (std::string set = environment("MARLOWICK_RUNTIME_DIR"); !set.empty()) folders.push_back(set);
  if (std::string xdg = environment("XDG_RUNTIME_DIR"); !xdg.empty())
    folders.push_back(xdg + "/marlowick");
  // Listed only where /dev/shm is a directory, so a system without it adds no reason to `passed`.
  if (struct stat shm{}; ::stat("/dev/shm", &shm) == 0 && S_ISDIR(shm.st_mode))
    folders.push_back("/dev/shm/marlowick-" + uid);
  folders.push_back("/tmp/marlowick-" + uid);
  if (std::string home = homeFolder(); !home.empty())
    folders.push_back(home + "/.cache/marlowick/runtime");
  return folders;
}

}  // namespace

std::string runtimeFolder(std::string* passed) {
  std::string reasons;
  for (const std::string& folder : candidates()) {
    std::string why;
    if (ensurePrivateFolder(folder, &why)) {
      if (passed != nullptr) *passed = reasons;
      return folder;
    }
    // The separator goes only between reasons: two refusals read "a; b".
    if (!reasons.empty()) reasons += "; ";
    reasons += why;
  }
  if (passed != nullptr) *passed = reasons;
  return {};
}

}  // namespace platform
