#include "enrolment/src/trace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "enrolment/src/filecovers.h"
#include "enrolment/src/shared_record.h"
#include "enrolment/src/textfile.h"
#include "enrolment/src/trace_notice.h"
#include "platform/base/sharedfile.h"
#include "platform/base/text.h"

namespace ledger {
namespace {

// The trace switch and file name live in the shared student record, so one
// process turning tracing on turns it on for all.
struct TraceFields {
  int32_t* on;
  char* file;  // kDebugFileSize bytes
};

TraceFields fields() {
  SharedStudentData& shared = shared_student_data();
  static_assert(sizeof shared.gbDebugFile == kDebugFileSize);
  return {&shared.gbDebugOn, shared.gbDebugFile};
}

void store_file(const char* name) {
  platform::text::copyBounded(fields().file, kDebugFileSize, name);
}

// Appends text whole, each line feed written as carriage return + line feed.
// The trace file usually lies in the shared class folder, so a link planted
// under its name is refused rather than followed.
bool append_text(const char* path, const char* text) {
  const int fd = platform::openRegularFile(native_path(path), O_WRONLY | O_APPEND | O_CREAT);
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

int32_t show_start_point() {
  show_notice("Starting point of the process!", "Start", NoticeIcon::Exclamation);
  return 1;
}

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
    platform::text::copyBounded(nameOut, kDebugFileSize, fields().file);
  }
  return 1;
}

void dbug(const char* format, ...) {
  va_list args;
  va_start(args, format);
  vdbug(format, args);
  va_end(args);
}

void vdbug(const char* format, va_list args) {
  if (!debug_on() || format == nullptr) return;
  char text[kTraceLineSize];
  std::vsnprintf(text, sizeof text, format, args);  // a longer text is cut
  std::string file(platform::text::fromBuffer(fields().file, kDebugFileSize));
  if (file.empty() || !append_text(file.c_str(), text)) {
    *fields().on = 0;
    show_notice("could not open " + file, "Debug Error", NoticeIcon::None);
    show_notice("Leaving debug mode.", "Debug Error", NoticeIcon::None);
  }
}

}  // namespace ledger
