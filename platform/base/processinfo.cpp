#include "platform/base/processinfo.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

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

namespace {

bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

std::string fileNameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The program file name of a process; empty when it cannot be read.
std::string programName(int pid) {
  char path[64];
  std::snprintf(path, sizeof path, "/proc/%d/exe", pid);
  char target[4096];
  const ssize_t n = ::readlink(path, target, sizeof target - 1);
  if (n > 0) {
    std::string file(target, static_cast<std::size_t>(n));
    // A program file replaced while it runs reads "NAME (deleted)".
    const std::string deleted = " (deleted)";
    if (file.size() > deleted.size() && file.ends_with(deleted))
      file.resize(file.size() - deleted.size());
    return fileNameOf(file);
  }
  std::snprintf(path, sizeof path, "/proc/%d/cmdline", pid);
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  char buffer[4096];
  const ssize_t read = ::read(fd, buffer, sizeof buffer - 1);
  ::close(fd);
  if (read <= 0) return {};
  buffer[read] = '\0';
  return fileNameOf(buffer);
}

}  // namespace

int findProcessByName(std::string_view fileName) {
  if (fileName.empty()) return 0;
  DIR* proc = ::opendir("/proc");
  if (proc == nullptr) return 0;
  std::vector<int> ids;
  while (const dirent* entry = ::readdir(proc)) {
    char* end = nullptr;
    const long id = std::strtol(entry->d_name, &end, 10);
    if (id > 0 && end != nullptr && *end == '\0') ids.push_back(static_cast<int>(id));
  }
  ::closedir(proc);
  std::sort(ids.begin(), ids.end());
  for (const int id : ids)
    if (sameName(programName(id), fileName) && startTime(id) != 0) return id;
  return 0;
}

}  // namespace platform::process_info
