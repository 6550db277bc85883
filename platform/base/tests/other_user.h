#pragma once
// Runs a step of a test as another user of the machine ("nobody"), the way a
// fellow user of a shared folder or of /dev/shm would plant a file: in a
// child process that drops to that user's ids first. Only root can do that;
// elsewhere the step is not run and the caller skips with the reason.
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace test_support {

inline constexpr uid_t kOtherUser = 65534;   // nobody
inline constexpr gid_t kOtherGroup = 65534;  // nogroup

// Why steps cannot run as another user here, or empty when they can.
inline std::string otherUserUnavailable() {
  if (::geteuid() != 0) return "the test does not run as root, so it cannot act as another user";
  return {};
}

// Runs `step` as the other user; true when it ran and returned true.
inline bool asOtherUser(const std::function<bool()>& step) {
  if (!otherUserUnavailable().empty()) return false;
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(kOtherGroup) != 0 || ::setuid(kOtherUser) != 0)
      ::_exit(3);
    ::_exit(step() ? 0 : 1);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace test_support
