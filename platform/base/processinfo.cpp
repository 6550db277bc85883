#include "platform/base/processinfo.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace platform::process_info {

std::uint64_t startTime(int pid) {
  if (pid <= 0) return 0;
  char path[64];
  std::snprintf(path, sizeof path, "/proc/%d/stat", pid);
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  char buffer[1024];
  const ssize_t n = ::read(fd, buffer, sizeof buffer - 1);
  ::close(fd);
  if (n <= 0) return 0;
  buffer[n] = '\0';
  // The command name in parentheses may hold blanks; the fields after it are plain.
  const char* close = std::strrchr(buffer, ')');
  if (close == nullptr || close[1] == '\0' || close[2] == '\0') return 0;
  const char state = close[2];
  if (state == 'Z' || state == 'X' || state == 'x') return 0;
  // After ") " come the fields from the third on; the start time is the 22nd field.
  const char* field = close + 2;
  for (int index = 3; index < 22; ++index) {
    field = std::strchr(field, ' ');
    if (field == nullptr) return 0;
    ++field;
  }
  return std::strtoull(field, nullptr, 10);
}

}  // namespace platform::process_info
