#pragma once
// Starting programs and waiting for them. A program is started with an argument
// list (never through a shell). The child runs on its own: it is not killed when the
// caller lets go of it. Waiting on the application's thread keeps the caller's
// windows alive: the wait runs a nested event loop that wakes when the child's exit
// is reported through a process file descriptor (no spinning). Waits may nest; an
// inner wait ends before the outer one returns, as nested event loops do. Any other
// thread (a worker) blocks on the descriptor itself, with no event loop, as a
// wait with a time limit does on any thread.

#include <optional>
#include <string>
#include <vector>

namespace platform::process {

struct StartResult {
  int pid = 0;    // 0 when the start failed
  int error = 0;  // errno of a failed start (ENOENT for a missing program, ENOMEM, EACCES, ...)
  bool ok() const { return pid > 0; }
};

struct StartOptions {
  // The child's working directory (native); empty keeps the caller's.
  std::string workingDirectory;
  // Extra environment entries "NAME=VALUE" added to (or replacing those of) the caller's.
  std::vector<std::string> environment;
  // Descriptors that become the child's input, and its output and error
  // streams; -1 keeps the caller's.
  int inputFd = -1;
  int outputFd = -1;
};

// Starts a native program with its arguments (argv[1..]); argv[0] is the program path.
StartResult start(const std::string& nativeProgram, const std::vector<std::string>& arguments,
                  const StartOptions& options = {});

// True while the process exists (a child of this process that has ended counts as ended
// even before anyone waited for it).
bool isAlive(int pid);

// The exit code of a process started by start() that has ended: its exit status, or
// 128 + the signal number when a signal ended it. Empty while it runs or when unknown.
std::optional<int> exitCode(int pid);

// Waits until the process ends and returns its exit code (-1 when unknown, e.g. for a process
// this one did not start). On the thread of a Qt application object, the wait runs a nested
// event loop so that windows, timers and sockets keep working; elsewhere it blocks.
int waitForExit(int pid);

// Waits on the calling thread, with no event loop, at most timeoutMs
// milliseconds for the process to end: its exit code as waitForExit gives
// it, or empty while it still runs.
std::optional<int> waitForExitWithin(int pid, int timeoutMs);

// Number of waits in progress in this process (nested waits count each).
int activeWaits();

}  // namespace platform::process
