#include "platform/base/sharedfile.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

#include "platform/base/clock.h"

namespace platform {

namespace {

// The share modes lock the bytes that a file can hold. The bytes far beyond,
// which no file reaches, hold the writers' queue (see waitInTurn below).
constexpr off_t kQueueBase = off_t(1) << 62;
constexpr off_t kQueueGate = kQueueBase;
constexpr int kQueueSlots = 1024;

off_t slotByte(int slot) { return kQueueBase + 1 + slot; }

struct flock rangeLock(short type, off_t start, off_t length) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = start;
  lock.l_len = length;
  lock.l_pid = 0;  // required for open-file-description locks
  return lock;
}

struct flock wholeFileLock(ShareAccess access) {
  return rangeLock(access == ShareAccess::Write ? F_WRLCK : F_RDLCK, 0, kQueueBase);
}

bool isBusyError(int error) { return error == EAGAIN || error == EACCES; }

// Waiting for a lock in the kernel's queue keeps a waiter's turn: a writer that polls can lose
// every time to others that come back at once. The wait is cut at the deadline by a timer that
// signals this thread; the signal's handler does nothing, so the wait ends with EINTR.
const int kWakeSignal = SIGRTMIN + 6;

void onWake(int) {}

// Installs the do-nothing handler once; false when the signal belongs to someone else.
bool wakeSignalReady() {
  static const bool installed = [] {
    struct sigaction current {};
    if (::sigaction(kWakeSignal, nullptr, &current) != 0) return false;
    const bool ours = !(current.sa_flags & SA_SIGINFO) && current.sa_handler == onWake;
    if (!ours && ((current.sa_flags & SA_SIGINFO) || current.sa_handler != SIG_DFL)) return false;
    struct sigaction action {};
    action.sa_handler = onWake;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: the wait must end
    return ::sigaction(kWakeSignal, &action, nullptr) == 0;
  }();
  if (!installed) return false;
  sigset_t blocked;
  return ::pthread_sigmask(SIG_BLOCK, nullptr, &blocked) == 0 &&
         sigismember(&blocked, kWakeSignal) == 0;
}

timespec toTimespec(std::chrono::nanoseconds d) {
  timespec t{};
  t.tv_sec = static_cast<time_t>(d.count() / 1000000000);
  t.tv_nsec = static_cast<long>(d.count() % 1000000000);
  return t;
}

enum class Waited { Locked, TimedOut, Failed, Unavailable };

// Waits in the kernel's lock queue for a lock for at most `limit`. Unavailable: this thread
// cannot be woken at the deadline (the caller polls instead).
Waited waitForLock(int fd, struct flock lock, std::chrono::nanoseconds limit, int* error) {
  if (!wakeSignalReady()) return Waited::Unavailable;
  sigevent event{};
  event.sigev_notify = SIGEV_THREAD_ID;
  event.sigev_signo = kWakeSignal;
  event._sigev_un._tid = ::gettid();  // sigev_notify_thread_id, which this C library does not name
  timer_t timer{};
  if (::timer_create(CLOCK_MONOTONIC, &event, &timer) != 0) return Waited::Unavailable;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // Fires at the deadline, then every 20 ms in case a signal came just before the wait began.
  itimerspec when{};
  when.it_value = toTimespec(limit.count() > 0 ? limit : std::chrono::nanoseconds(1));
  when.it_interval = toTimespec(std::chrono::milliseconds(20));
  Waited result = Waited::Failed;
  if (::timer_settime(timer, 0, &when, nullptr) != 0) {
    result = Waited::Unavailable;
  } else {
    for (;;) {
      if (::fcntl(fd, F_OFD_SETLKW, &lock) == 0) {
        result = Waited::Locked;
        break;
      }
      if (errno != EINTR) {
        *error = errno;
        result = isBusyError(errno) ? Waited::TimedOut : Waited::Failed;
        break;
      }
      if (std::chrono::steady_clock::now() >= deadline) {
        *error = EAGAIN;
        result = Waited::TimedOut;
        break;
      }
    }
  }
  ::timer_delete(timer);
  return result;
}

// The slots in [from, to) that other opens of the file hold, added to `taken`.
// One query finds one holder's lock, so the search costs about two queries a
// waiting writer, not one a slot.
bool takenSlots(int fd, int from, int to, std::vector<int>* taken) {
  if (from >= to) return true;
  struct flock probe = rangeLock(F_WRLCK, slotByte(from), to - from);
  if (::fcntl(fd, F_OFD_GETLK, &probe) != 0) return false;
  if (probe.l_type == F_UNLCK) return true;
  const off_t start = std::max<off_t>(probe.l_start, slotByte(from));
  const off_t end =
      probe.l_len == 0 ? slotByte(to) : std::min<off_t>(probe.l_start + probe.l_len, slotByte(to));
  const auto first = static_cast<int>(start - slotByte(0));
  const auto last = static_cast<int>(end - slotByte(0));  // one past
  if (first >= last) return false;
  for (int slot = first; slot < last; ++slot) taken->push_back(slot);
  return takenSlots(fd, from, first, taken) && takenSlots(fd, last, to, taken);
}

// The slot of the writer that asked last: the taken slot after which the
// longest run of free slots follows round the ring (the writers take slots in
// turn, so the run of taken ones ends there), or -1 when none is taken.
int lastInLine(std::vector<int> taken) {
  if (taken.empty()) return -1;
  std::sort(taken.begin(), taken.end());
  int last = taken.back();
  int longest = -1;
  for (std::size_t i = 0; i < taken.size(); ++i) {
    const int next = taken[(i + 1) % taken.size()];
    const int gap = (next - taken[i] - 1 + kQueueSlots) % kQueueSlots;
    if (taken.size() == 1 || gap > longest) {
      longest = taken.size() == 1 ? kQueueSlots - 1 : gap;
      last = taken[i];
    }
  }
  return last;
}

// Takes the file alone in the order in which writers asked for it. A writer
// that only waited in the kernel's queue for the file could be passed any
// number of times: whoever asks while the file is free has it at once, and the
// writer that has just let go asks again before a woken waiter runs. So each
// writer first takes a ticket, a slot of a ring of byte locks beyond the file's
// bytes, the next after the last writer's (under a gate lock held for the
// moment of the choice), then waits until the writer before it lets go of its
// slot, and only then waits for the file itself. A writer holds its slot until
// it closes the file, which releases the file and the slot at once, so the next
// in line goes on; a writer that dies or gives up lets go of its slot too. The
// locks hold between machines as the share modes do.
Waited waitInTurn(int fd, std::chrono::milliseconds limit, int* error) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  auto left = [&] {
    return std::max(std::chrono::nanoseconds(0),
                    std::chrono::nanoseconds(deadline - std::chrono::steady_clock::now()));
  };
  Waited waited = waitForLock(fd, rangeLock(F_WRLCK, kQueueGate, 1), left(), error);
  if (waited != Waited::Locked) return waited;
  std::vector<int> taken;
  const int before = takenSlots(fd, 0, kQueueSlots, &taken) ? lastInLine(taken) : -1;
  const int mine = (before + 1) % kQueueSlots;
  struct flock slot = rangeLock(F_WRLCK, slotByte(mine), 1);
  const bool queued = ::fcntl(fd, F_OFD_SETLK, &slot) == 0;
  struct flock gate = rangeLock(F_UNLCK, kQueueGate, 1);
  ::fcntl(fd, F_OFD_SETLK, &gate);
  if (queued && before >= 0) {
    // The writer before lets go of its slot when it closes the file.
    waited = waitForLock(fd, rangeLock(F_RDLCK, slotByte(before), 1), left(), error);
    if (waited != Waited::Locked) return waited;
    struct flock done = rangeLock(F_UNLCK, slotByte(before), 1);
    ::fcntl(fd, F_OFD_SETLK, &done);
  }
  return waitForLock(fd, wholeFileLock(ShareAccess::Write), left(), error);
}

bool isMissingError(int error) { return error == ENOENT || error == ENOTDIR; }

// Repeats a partial read or write until `size` bytes have moved, the end of the file is reached
// (a step that moves nothing) or a step fails (-1).
template <class Step>
std::ptrdiff_t transfer(std::size_t size, Step step) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = step(done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return static_cast<std::ptrdiff_t>(done);
}

}  // namespace

bool lockWholeFile(int fd, ShareAccess access, bool wait, int* error) {
  struct flock lock = wholeFileLock(access);
  while (::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &lock) != 0) {
    if (errno == EINTR) continue;
    if (error != nullptr) *error = errno;
    return false;
  }
  return true;
}

int openRegularFile(const std::string& nativePath, int flags, int* error, unsigned createMode) {
  int ignored = 0;
  int& err = error ? *error : ignored;
  err = 0;
  // Not blocking on the open itself: a pipe planted under the file's name
  // would otherwise wait for a peer before the check below could refuse it.
  const int fd = ::open(nativePath.c_str(), flags | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK,
                        static_cast<mode_t>(createMode));
  if (fd < 0) {
    err = errno;
    return -1;
  }
  struct stat info {};
  const bool statted = ::fstat(fd, &info) == 0;
  if (!statted || !S_ISREG(info.st_mode)) {
    err = !statted ? errno : (S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
    ::close(fd);
    return -1;
  }
  if ((flags & O_NONBLOCK) == 0) {
    const int status = ::fcntl(fd, F_GETFL);
    if (status >= 0) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
  }
  return fd;
}

SharedFile::~SharedFile() { close(); }

SharedFile::SharedFile(SharedFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), access_(other.access_) {}

SharedFile& SharedFile::operator=(SharedFile&& other) noexcept {
  if (this != &other) {
    close();
    fd_ = std::exchange(other.fd_, -1);
    access_ = other.access_;
  }
  return *this;
}

// Opening in two steps so that the lock can be taken at once or waited for.
struct SharedFileOpener {
  // Opens a regular file without locking it; -1 with the status on failure.
  static int openUnlocked(const std::string& nativePath, const OpenOptions& options,
                          OpenStatus* status, int& err) {
    const bool writing = options.access == ShareAccess::Write;
    int flags = writing ? O_RDWR : O_RDONLY;
    if (writing && options.create) flags |= O_CREAT;
    const int fd = openRegularFile(nativePath, flags, &err);
    if (fd < 0) *status = isMissingError(err) ? OpenStatus::Missing : OpenStatus::Failed;
    return fd;
  }

  // The opened file once its lock is held.
  static SharedFile locked(int fd, const OpenOptions& options, OpenStatus* status, int& err) {
    if (options.access == ShareAccess::Write && options.truncate && ::ftruncate(fd, 0) != 0) {
      err = errno;
      ::close(fd);
      *status = OpenStatus::Failed;
      return {};
    }
    SharedFile file;
    file.fd_ = fd;
    file.access_ = options.access;
    *status = OpenStatus::Ok;
    return file;
  }
};

SharedFile SharedFile::open(const std::string& nativePath, const OpenOptions& options,
                            OpenStatus* status, int* error) {
  int ignored = 0;
  int& err = error ? *error : ignored;
  err = 0;
  const int fd = SharedFileOpener::openUnlocked(nativePath, options, status, err);
  if (fd < 0) return {};
  if (!lockWholeFile(fd, options.access, false, &err)) {
    ::close(fd);
    *status = isBusyError(err) ? OpenStatus::Busy : OpenStatus::Failed;
    return {};
  }
  return SharedFileOpener::locked(fd, options, status, err);
}

namespace {

// One open that waits in the lock queue for at most `limit`; false when this thread cannot
// wait there (the caller polls instead). Otherwise the result holds the outcome.
bool waitInQueue(const std::string& nativePath, const OpenOptions& options,
                 std::chrono::milliseconds limit, SharedOpenResult* result) {
  int& err = result->error;
  const int fd = SharedFileOpener::openUnlocked(nativePath, options, &result->status, err);
  if (fd < 0) return true;
  const Waited waited = options.access == ShareAccess::Write
                            ? waitInTurn(fd, limit, &err)
                            : waitForLock(fd, wholeFileLock(options.access), limit, &err);
  switch (waited) {
    case Waited::Locked:
      result->file = SharedFileOpener::locked(fd, options, &result->status, err);
      return true;
    case Waited::TimedOut:
      result->status = OpenStatus::Busy;
      break;
    case Waited::Failed:
      result->status = OpenStatus::Failed;
      break;
    case Waited::Unavailable:
      ::close(fd);
      return false;
  }
  ::close(fd);
  return true;
}

}  // namespace

std::ptrdiff_t SharedFile::read(void* buffer, std::size_t size) {
  auto* out = static_cast<char*>(buffer);
  return transfer(size, [&](std::size_t done) { return ::read(fd_, out + done, size - done); });
}

std::ptrdiff_t SharedFile::write(const void* buffer, std::size_t size) {
  const auto* in = static_cast<const char*>(buffer);
  return transfer(size, [&](std::size_t done) { return ::write(fd_, in + done, size - done); });
}

std::ptrdiff_t SharedFile::readAt(std::int64_t offset, void* buffer, std::size_t size) {
  auto* out = static_cast<char*>(buffer);
  return transfer(size, [&](std::size_t done) {
    return ::pread(fd_, out + done, size - done,
                   static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
  });
}

std::ptrdiff_t SharedFile::writeAt(std::int64_t offset, const void* buffer, std::size_t size) {
  const auto* in = static_cast<const char*>(buffer);
  return transfer(size, [&](std::size_t done) {
    return ::pwrite(fd_, in + done, size - done,
                    static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
  });
}

bool SharedFile::seek(std::int64_t offset) {
  return offset >= 0 && ::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) == offset;
}

std::int64_t SharedFile::position() const { return ::lseek(fd_, 0, SEEK_CUR); }

std::int64_t SharedFile::size() const {
  struct stat info {};
  if (fd_ < 0 || ::fstat(fd_, &info) != 0) return -1;
  return info.st_size;
}

bool SharedFile::resize(std::int64_t size) {
  return fd_ >= 0 && size >= 0 && ::ftruncate(fd_, static_cast<off_t>(size)) == 0;
}

bool SharedFile::sync() { return fd_ >= 0 && ::fsync(fd_) == 0; }

void SharedFile::close() {
  if (fd_ >= 0) {
    ::close(fd_);  // closing the description releases its lock
    fd_ = -1;
  }
}

SharedOpenResult openSharedWithRetry(const std::string& nativePath, const OpenOptions& options,
                                     const RetryPolicy& policy) {
  Clock& timer = policy.clock ? *policy.clock : clock();
  const Clock::Instant first = timer.monotonic();
  SharedOpenResult result;
  const bool realClock = dynamic_cast<SystemClock*>(&timer) != nullptr;
  // A writer takes its turn in the line at once: a first attempt could take
  // the file from writers that are waiting for it.
  if (realClock && options.access == ShareAccess::Write) {
    ++result.attempts;
    if (waitInQueue(nativePath, options, policy.limit, &result)) return result;
  }
  for (;;) {
    ++result.attempts;
    result.file = SharedFile::open(nativePath, options, &result.status, &result.error);
    if (result.status != OpenStatus::Busy) return result;
    const auto waited =
        std::chrono::duration_cast<std::chrono::milliseconds>(timer.monotonic() - first);
    if (waited >= policy.limit) return result;
    if (realClock) {
      // On the real clock the rest of the time is spent in the lock queue.
      ++result.attempts;
      if (waitInQueue(nativePath, options, policy.limit - waited, &result)) return result;
    }
    timer.sleep(policy.pause);
  }
}

}  // namespace platform
