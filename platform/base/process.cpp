#include "platform/base/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QSocketNotifier>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <mutex>

#include "platform/base/processinfo.h"

extern char** environ;

namespace platform::process {

namespace {

// What this process knows of a process it started or waited for.
struct Watched {
  bool child = false;  // started by this process, so its exit status can be collected
  bool ended = false;
  int exitCode = -1;
  int pidfd = -1;  // readable once the process has ended
  QPointer<QSocketNotifier> notifier;
  std::vector<QPointer<QEventLoop>> waiters;
};

// Never destroyed: an application object that ends after the static
// destructors have run still releases its watches, which look here.
std::map<int, Watched>& watched() {
  static auto* table = new std::map<int, Watched>;
  return *table;
}

// The table is shared by every thread that starts or waits for programs: a
// worker thread waits for its child while the application thread's watches
// report other ends. Entries are never erased, so a reference stays valid.
std::recursive_mutex& tableLock() {
  static auto* lock = new std::recursive_mutex;
  return *lock;
}

std::atomic_int waitsInProgress = 0;

// The event loop waits only on the application's own thread: a notifier or
// loop on any other thread would never be woken.
bool onApplicationThread() {
  QCoreApplication* app = QCoreApplication::instance();
  return app != nullptr && QThread::currentThread() == app->thread();
}

int openPidfd(int pid) {
#ifdef SYS_pidfd_open
  const long fd = ::syscall(SYS_pidfd_open, pid, 0);
  if (fd >= 0) {
    ::fcntl(static_cast<int>(fd), F_SETFD, FD_CLOEXEC);
    return static_cast<int>(fd);
  }
#endif
  (void)pid;
  return -1;
}

int codeOf(const siginfo_t& info) {
  if (info.si_code == CLD_EXITED) return info.si_status;
  return 128 + info.si_status;
}

// Collects the exit status of an ended child without blocking (or, with block, waiting).
// Returns true when the process has ended.
bool collect(int pid, Watched& entry, bool block) {
  if (entry.ended) return true;
  if (entry.child) {
    siginfo_t info{};
    int rc;
    do {
      rc = ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | (block ? 0 : WNOHANG));
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {  // not our child any more (someone else collected it)
      entry.ended = true;
      return true;
    }
    if (info.si_pid == 0) return false;
    entry.ended = true;
    entry.exitCode = codeOf(info);
    return true;
  }
  if (entry.pidfd >= 0) {
    pollfd p{entry.pidfd, POLLIN, 0};
    int rc;
    do {
      rc = ::poll(&p, 1, block ? -1 : 0);
    } while (rc < 0 && errno == EINTR);
    if (rc > 0) entry.ended = true;
    return entry.ended;
  }
  // No process file descriptor: the process exists while signals can reach it.
  if (::kill(pid, 0) != 0 && errno == ESRCH) entry.ended = true;
  return entry.ended;
}

void finish(int pid) {
  const std::lock_guard<std::recursive_mutex> guard(tableLock());
  auto found = watched().find(pid);
  if (found == watched().end()) return;
  Watched& entry = found->second;
  if (!collect(pid, entry, false)) return;
  if (entry.notifier) {
    entry.notifier->setEnabled(false);
    entry.notifier->deleteLater();  // its destruction closes the descriptor
    entry.notifier = nullptr;
  } else if (entry.pidfd >= 0) {
    ::close(entry.pidfd);
  }
  entry.pidfd = -1;
  for (auto& loop : entry.waiters)
    if (loop) loop->quit();
  entry.waiters.clear();
}

// Watches the process's descriptor in the event loop, when there is one. The
// application object owns the notifier, so a watch still running when the
// program ends (a calculator left open) is released with the application; the
// notifier's end closes the descriptor, and the entry then no longer names it.
void watch(int pid, Watched& entry) {
  QCoreApplication* app = QCoreApplication::instance();
  if (entry.notifier || entry.pidfd < 0 || !onApplicationThread()) return;
  const int fd = entry.pidfd;
  auto* notifier = new QSocketNotifier(static_cast<qintptr>(fd), QSocketNotifier::Read, app);
  QObject::connect(notifier, &QObject::destroyed, [pid, fd] {
    const std::lock_guard<std::recursive_mutex> guard(tableLock());
    ::close(fd);
    auto found = watched().find(pid);
    if (found != watched().end() && found->second.pidfd == fd) found->second.pidfd = -1;
  });
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [pid] { finish(pid); });
  entry.notifier = notifier;
}

Watched& entryFor(int pid) {
  auto found = watched().find(pid);
  if (found != watched().end()) return found->second;
  Watched& entry = watched()[pid];
  entry.pidfd = openPidfd(pid);
  if (entry.pidfd < 0 && errno == ESRCH) entry.ended = true;
  return entry;
}

bool zombieOrGone(int pid) { return process_info::startTime(pid) == 0; }

}  // namespace

StartResult start(const std::string& nativeProgram, const std::vector<std::string>& arguments,
                  const StartOptions& options) {
  StartResult result;
  struct stat info {};
  if (::stat(nativeProgram.c_str(), &info) != 0) {
    result.error = errno;
    return result;
  }
  if (S_ISDIR(info.st_mode)) {
    result.error = EACCES;
    return result;
  }

  std::vector<std::string> argvStore;
  argvStore.push_back(nativeProgram);
  argvStore.insert(argvStore.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& a : argvStore) argv.push_back(a.data());
  argv.push_back(nullptr);

  std::vector<std::string> envStore;
  for (char** e = environ; e && *e; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    bool replaced = false;
    for (const auto& extra : options.environment)
      if (extra.substr(0, extra.find('=')) == name) replaced = true;
    if (!replaced) envStore.push_back(entry);
  }
  envStore.insert(envStore.end(), options.environment.begin(), options.environment.end());
  std::vector<char*> envp;
  for (auto& e : envStore) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!options.workingDirectory.empty())
    posix_spawn_file_actions_addchdir_np(&actions, options.workingDirectory.c_str());
  if (options.inputFd >= 0) posix_spawn_file_actions_adddup2(&actions, options.inputFd, 0);
  if (options.outputFd >= 0) {
    posix_spawn_file_actions_adddup2(&actions, options.outputFd, 1);
    posix_spawn_file_actions_adddup2(&actions, options.outputFd, 2);
  }
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // The child starts with default signal handling and an empty signal mask.
  sigset_t all;
  sigfillset(&all);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  pid_t pid = 0;
  const int rc =
      ::posix_spawn(&pid, nativeProgram.c_str(), &actions, &attributes, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (rc != 0) {
    result.error = rc;
    return result;
  }
  const std::lock_guard<std::recursive_mutex> guard(tableLock());
  Watched& entry = watched()[pid];
  if (entry.notifier) {  // an earlier process of the same id
    entry.notifier->setEnabled(false);
    entry.notifier->deleteLater();
  } else if (entry.pidfd >= 0) {
    ::close(entry.pidfd);
  }
  entry = Watched{};
  entry.child = true;
  entry.pidfd = openPidfd(pid);
  watch(pid, entry);
  result.pid = pid;
  return result;
}

bool isAlive(int pid) {
  if (pid <= 0) return false;
  const std::lock_guard<std::recursive_mutex> guard(tableLock());
  auto found = watched().find(pid);
  if (found != watched().end()) return !collect(pid, found->second, false);
  return !zombieOrGone(pid);
}

std::optional<int> exitCode(int pid) {
  const std::lock_guard<std::recursive_mutex> guard(tableLock());
  auto found = watched().find(pid);
  if (found == watched().end() || !found->second.child) return std::nullopt;
  if (!collect(pid, found->second, false) || found->second.exitCode < 0) return std::nullopt;
  return found->second.exitCode;
}

namespace {

// Blocks until the process has ended, without collecting its status (another
// thread may be collecting it meanwhile), and without holding the table; at
// most timeoutMs milliseconds when that is not negative. True once it ended.
bool blockUntilEnded(int pid, int pidfd, bool child, int timeoutMs) {
  const auto start = std::chrono::steady_clock::now();
  auto left = [&] {
    if (timeoutMs < 0) return -1;
    const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::steady_clock::now() - start)
                           .count();
    return static_cast<int>(std::max<long long>(0, timeoutMs - spent));
  };
  if (pidfd >= 0) {
    pollfd p{pidfd, POLLIN, 0};
    for (;;) {
      const int rc = ::poll(&p, 1, left());
      if (rc < 0 && errno == EINTR) continue;
      return rc != 0;
    }
  }
  if (child && timeoutMs < 0) {
    siginfo_t info{};
    while (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) != 0 &&
           errno == EINTR) {
    }
    return true;
  }
  // No descriptor: tested ten times a second.
  for (;;) {
    if (child) {
      siginfo_t info{};
      if (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT | WNOHANG) != 0 ||
          info.si_pid != 0)
        return true;
    } else if (zombieOrGone(pid)) {
      return true;
    }
    const int wait = left();
    if (wait == 0) return false;
    ::usleep(static_cast<useconds_t>(std::min(wait < 0 ? 100 : wait, 100)) * 1000);
  }
}

// Whether the process has ended before a wait begins (its entry then
// finished); the table is held.
bool endedBefore(int pid, Watched& entry) {
  if (!entry.child && !entry.ended && entry.pidfd < 0 && zombieOrGone(pid)) entry.ended = true;
  if (!collect(pid, entry, false)) return false;
  finish(pid);
  return true;
}

}  // namespace

std::optional<int> waitForExitWithin(int pid, int timeoutMs) {
  if (pid <= 0) return -1;
  std::unique_lock<std::recursive_mutex> guard(tableLock());
  Watched& entry = entryFor(pid);
  if (endedBefore(pid, entry)) return entry.exitCode;
  // A descriptor of this wait's own: the entry's may be closed by the
  // application thread's watch while this one polls it.
  const int pidfd = openPidfd(pid);
  const bool child = entry.child;
  ++waitsInProgress;
  guard.unlock();
  const bool ended = blockUntilEnded(pid, pidfd, child, std::max(0, timeoutMs));
  if (pidfd >= 0) ::close(pidfd);
  guard.lock();
  --waitsInProgress;
  if (ended && !entry.child) entry.ended = true;
  if (!collect(pid, entry, false)) return std::nullopt;
  finish(pid);
  return entry.exitCode;
}

int waitForExit(int pid) {
  if (pid <= 0) return -1;
  std::unique_lock<std::recursive_mutex> guard(tableLock());
  Watched& entry = entryFor(pid);
  if (endedBefore(pid, entry)) return entry.exitCode;
  // A watch that ended with an earlier application object gave its descriptor up.
  if (entry.pidfd < 0) entry.pidfd = openPidfd(pid);
  ++waitsInProgress;
  if (onApplicationThread() && entry.pidfd >= 0) {
    watch(pid, entry);
    QEventLoop loop;
    entry.waiters.push_back(&loop);
    // The process may have ended between the test above and now.
    finish(pid);
    const bool ended = entry.ended;
    guard.unlock();
    if (!ended) loop.exec();
    guard.lock();
  } else {
    // Another thread, or no application: the wait blocks this thread. The
    // descriptor stays open while it is waited on, since only this thread's
    // finish() below closes it.
    const int pidfd = entry.notifier ? -1 : entry.pidfd;
    const bool child = entry.child;
    guard.unlock();
    blockUntilEnded(pid, pidfd, child, -1);
    guard.lock();
    if (!entry.child) entry.ended = true;
    collect(pid, entry, false);
    finish(pid);
  }
  --waitsInProgress;
  return entry.exitCode;
}

int activeWaits() { return waitsInProgress; }

}  // namespace platform::process
