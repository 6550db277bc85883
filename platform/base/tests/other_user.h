#pragma once
// Runs a step of a test as another account of the machine, the way a fellow
// user of a shared folder or of /dev/shm would plant a file: in a child
// process that drops to that account's ids first. The accounts are the
// test's own: ids that the machine lists for no account and no group, so no
// account of the machine is ever acted as. Only root can do that; elsewhere
// the step is not run and the caller skips with the reason.
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace test_support {

// An account of the test's own.
struct TestAccount {
  uid_t uid = 0;
  gid_t gid = 0;
};

// The n-th id (from 0) from 61000 up that names no account and no group of
// the machine; each account has the group of the same number.
inline TestAccount testAccount(int n) {
  int found = -1;
  for (unsigned id = 61000; id < 65000; ++id) {
    if (::getpwuid(id) != nullptr || ::getgrgid(id) != nullptr) continue;
    if (++found == n) return {static_cast<uid_t>(id), static_cast<gid_t>(id)};
  }
  return {};
}

// The other account of the tests that need only one.
inline const TestAccount kOtherAccount = testAccount(0);
inline const uid_t kOtherUser = kOtherAccount.uid;
inline const gid_t kOtherGroup = kOtherAccount.gid;

// Why steps cannot run as another account here, or empty when they can.
inline std::string otherUserUnavailable() {
  if (::geteuid() != 0) return "the test does not run as root, so it cannot act as another user";
  if (kOtherUser == 0) return "no free account id for the test";
  return {};
}

// Runs `step` as an account (its group and no other); true when it ran and
// returned true.
inline bool asAccount(const TestAccount& account, const std::function<bool()>& step) {
  if (!otherUserUnavailable().empty() || account.uid == 0) return false;
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(account.gid) != 0 || ::setuid(account.uid) != 0)
      ::_exit(3);
    ::_exit(step() ? 0 : 1);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

inline bool asOtherUser(const std::function<bool()>& step) {
  return asAccount(kOtherAccount, step);
}

}  // namespace test_support
