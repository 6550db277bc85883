/*
 * Opens a file for line reading or for appending and returns a pointer that later calls look up in
 * one locked set before using it. Reading fills the 512-byte buffer with one ::read at a time, and
 * wfgets1 copies bytes out of it across block borders; writing bypasses the buffer. The mode byte
 * set at opening keeps the halves apart, so a handle opened for one is refused by the other.
 */
#include "enrolment/src/textfile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <mutex>
#include <unordered_set>

#include "enrolment/src/filecovers.h"

namespace ledger {

struct TextFile {
  char buffer[kTextBlockSize] = {};
  int32_t count = 0;     // valid bytes in buffer
  int32_t position = 0;  // next byte to hand out
  int fd = -1;
  uint8_t mode = 0;        // 0 reading, 1 writing
  bool lastBlock = false;  // a read returned fewer than 512 bytes
  int32_t reads = 0;
};

namespace {

// Handles handed out and not yet closed: an unknown handle is refused instead
// of being used.
std::unordered_set<const TextFile*>& live() {
  static std::unordered_set<const TextFile*> handles;
  return handles;
}
std::mutex& live_mutex() {
  static std::mutex m;
  return m;
}

bool known(const TextFile* handle) {
  std::lock_guard lock(live_mutex());
  return handle != nullptr && live().count(handle) != 0;
}

TextFile* open_with(const char* path, const char* mode, char wanted, int flags, uint8_t modeByte) {
  if (path == nullptr || mode == nullptr || mode[0] != wanted) return nullptr;
  auto* file = new (std::nothrow) TextFile;
  if (file == nullptr) return nullptr;
  file->fd = ::open(native_path(path).c_str(), flags | O_CLOEXEC);
  if (file->fd < 0) {
    delete file;
    return nullptr;
  }
  file->mode = modeByte;
  // Last step, so that a handle enters the set only with an open descriptor and its final mode.
  std::lock_guard lock(live_mutex());
  live().insert(file);
  return file;
}

}  // namespace

TextFile* wfopen1(const char* path, const char* mode) {
  return open_with(path, mode, 'r', O_RDONLY, 0);
}

TextFile* wfopenw1(const char* path, const char* mode) {
  return open_with(path, mode, 'w', O_WRONLY | O_APPEND, 1);
}

int32_t wfgets1(char* line, int32_t max, TextFile* file) {
  if (!known(file) || line == nullptr || file->mode != 0) return -1;
  int32_t stored = 0;
  bool endOfFile = false;
  // With max 3, the line "abc" fills all 3 bytes before its line feed is read; the next call finds
  // that line feed and returns 0 with an empty line, not -1.
  while (stored < max) {
    if (file->position >= file->count) {
      if (file->lastBlock) {
        endOfFile = true;
        break;
      }
      ssize_t got = ::read(file->fd, file->buffer, kTextBlockSize);
      ++file->reads;
      file->count = got > 0 ? static_cast<int32_t>(got) : 0;
      file->position = 0;
      // A failed read (-1) also counts as short and ends the file. A 100-byte file takes one read;
      // one of exactly 512 bytes takes a second, which returns 0.
      if (got < kTextBlockSize) file->lastBlock = true;
      if (file->count == 0) {
        endOfFile = true;
        break;
      }
    }
    char c = file->buffer[file->position++];
    if (c == '\n') {
      line[stored] = '\0';
      return stored;
    }
    line[stored++] = c;
  }
  if (endOfFile && stored == 0) return -1;
  line[stored] = '\0';
  return stored;
}

int32_t wfputs1(const char* text, TextFile* file) {
  if (!known(file) || text == nullptr || file->mode != 1) return -1;
  size_t length = std::strlen(text);
  ssize_t written = ::write(file->fd, text, length);
  if (written < 0 || static_cast<size_t>(written) < length) return -1;
  return static_cast<int32_t>(written);
}

void wfclose1(TextFile* file) {
  {
    // Lookup and removal under one lock let just one of two closes of the same handle go on to
    // free it.
    std::lock_guard lock(live_mutex());
    if (file == nullptr || live().erase(file) == 0) return;
  }
  ::close(file->fd);
  delete file;
}

int32_t wfreads1(const TextFile* file) { return known(file) ? file->reads : 0; }

}  // namespace ledger
