#include "enrolment/src/trace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "enrolment/src/filecovers.h"
#include "enrolment/src/textfile.h"
#include "enrolment/src/trace_notice.h"

namespace ledger {
namespace {

// The trace switch and file name. They belong in the shared student record
// so that one process turning tracing on turns it on for all.
struct TraceFields {
  int32_t* on;
  char* file;  // kDebugFileSize bytes
};

TraceFields fields() {
  static int32_t on = 0;
  static char file[kDebugFileSize] = {};
  return {&on, file};
}

void store_file(const char* name) {
  TraceFields f = fields();
  std::strncpy(f.file, name, kDebugFileSize - 1);
  f.file[kDebugFileSize - 1] = '\0';
}

// Appends text whole, each line feed written as carriage return + line feed.
bool append_text(const char* path, const char* text) {
  int fd = ::open(native_path(path).c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  std::string out;
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p == '\n') out.push_back('\r');
    out.push_back(*p);
  }
  bool ok = ::write(fd, out.data(), out.size()) == static_cast<ssize_t>(out.size());
  ::close(fd);
  return ok;
}

}  // namespace

bool debug_on() { return *fields().on != 0; }

const char* debug_file() { return fields().file; }

void SetDebug(int32_t on, const char* fileName) {
  *fields().on = on;
  if (fileName != nullptr) store_file(fileName);
}

int32_t InitDebug(char* nameOut) {
  TextFile* file = wfopen1("debug.sw", "r");
  if (file == nullptr) return 0;
  *fields().on = 1;
  char line[kDebugFileSize + 1];
  if (wfgets1(line, kDebugFileSize, file) >= 0) store_file("dbug.txt");
  wfclose1(file);
  if (nameOut != nullptr) {
    std::strncpy(nameOut, fields().file, kDebugFileSize - 1);
    nameOut[kDebugFileSize - 1] = '\0';
  }
  return 1;
}

void dbug(const char* format, ...) {
  if (!debug_on() || format == nullptr) return;
  char text[kTraceLineSize];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);  // a longer text is cut
  va_end(args);
  std::string file = fields().file;
  if (file.empty() || !append_text(file.c_str(), text)) {
    *fields().on = 0;
    show_notice("could not open " + file, "Debug Error", NoticeIcon::None);
    show_notice("Leaving debug mode.", "Debug Error", NoticeIcon::None);
  }
}

}  // namespace ledger
