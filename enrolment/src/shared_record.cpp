/*
 * Keeps the signed-in student in a record that several processes share. Each access goes through
 * shared_student_data(), which attaches on first use and falls back to a record private to the
 * process when the segment cannot be used. One static attachment holds the segment, the pointer in
 * use and the private copy, and release() is the one place that undoes it, on a detach or at exit.
 * Reads and writes of the fields go straight to the shared memory.
 */
#include "enrolment/src/shared_record.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "enrolment/src/trace.h"
#include "platform/base/paths.h"
#include "platform/base/sharedmemory.h"
#include "platform/base/text.h"

namespace ledger {
namespace {

// The NUL in front makes the field read as empty, whatever blanks follow it.
template <std::size_t N>
void blank_text(char (&field)[N]) {
  std::memset(field, ' ', N);
  field[0] = '\0';
}

// What this process holds of the record. It lives in static storage with a
// trivial destructor, so nothing tears it down behind the one end below: the
// exit handler that the first attach registers, which the C library runs at
// exit, or when the library is unloaded from a process that goes on.
struct Attachment {
  platform::SharedSegment* segment;  // owned; deleted only by release()
  SharedStudentData* data;           // the segment's record or private_copy
  SharedStudentData private_copy;
  bool ended;          // the process is exiting: no new attachment is made
  bool end_scheduled;  // the exit handler is registered
  char problem[400];   // why the segment could not be used, or empty
};

// constinit rules out initialisation at run time, so an attach made while the library is still
// loading already finds null pointers and false flags.
constinit Attachment attachment{};

// The null data pointer makes the next use attach afresh. Calling this while nothing is attached
// does no harm, as deleting a null segment has no effect.
void release() {
  delete std::exchange(attachment.segment, nullptr);
  attachment.data = nullptr;
  attachment.private_copy = initial_student_data();
}

void end_at_exit() {
  // Set before the release, so that any use after it gets the private record and does not open the
  // segment again.
  attachment.ended = true;
  release();
}

std::string segment_name() {
  const char* name = std::getenv("MARLOWICK_STUDENT_SEGMENT");
  return (name != nullptr && *name != '\0') ? name : "classledger-student";
}

template <std::size_t N>
std::string_view field(const char (&text)[N]) {
  return platform::text::fromBuffer(text);
}

// Copies into a caller's buffer of `room` bytes (null: nothing).
void copy_out(char* dst, std::size_t room, std::string_view text) {
  if (dst != nullptr) platform::text::copyBounded(dst, room, text);
}

void trace_fields(const SharedStudentData& d) {
  dbug("gbStudentName = |%s|\n", d.gbStudentName);
  dbug("gbStudentCode = |%s|\n", d.gbStudentCode);
  dbug("gbDataPath = |%s|\n", d.gbDataPath);
  dbug("gbSeries = |%d|\n", static_cast<int>(d.gbSeries));
}

}  // namespace

SharedStudentData initial_student_data() {
  SharedStudentData d;
  // The image goes to the segment as raw bytes, so the memset also covers what the field
  // assignments miss: the three padding bytes at 717 to 719, before gbNetworkState.
  std::memset(&d, 0, sizeof d);
  blank_text(d.gbStudentName);
  blank_text(d.gbStudentCode);
  blank_text(d.gbDataPath);
  d.gbSeries = 0;
  blank_text(d.gbServerType);
  blank_text(d.gbServerIPAddress);
  blank_text(d.gbOptionalPorts);
  blank_text(d.gbTimeOutLimit);
  d.gbNetworkState = kNetworkStateNotRead;
  blank_text(d.gbTimeZone);
  blank_text(d.gbTimeZoneDLS);
  d.gbDebugOn = 0;
  blank_text(d.gbDebugFile);
  return d;
}

void attach_student_data() {
  Attachment& a = attachment;
  // A private record counts as attached too, so a segment that failed is not tried again on each
  // call, only after a detach has cleared the pointer.
  if (a.data != nullptr) return;
  a.private_copy = initial_student_data();
  // The private record is put in place first, so each return below leaves a usable pointer.
  a.data = &a.private_copy;
  if (a.ended) return;  // past the end: the private record serves what is left
  // Registered once for the process. If atexit fails, the flag stays false and the next attach
  // tries again.
  if (!a.end_scheduled) a.end_scheduled = std::atexit(end_at_exit) == 0;
  const SharedStudentData initial = initial_student_data();
  std::string why;
  std::unique_ptr<platform::SharedSegment> segment =
      platform::SharedSegment::attach(segment_name(), std::as_bytes(std::span(&initial, 1)), &why);
  // A larger segment is accepted. A smaller one would put the last fields outside the mapping, so
  // it is left to the unique_ptr, which lets it go on return.
  if (segment && segment->size() >= sizeof(SharedStudentData)) {
    a.segment = segment.release();
    a.data = static_cast<SharedStudentData*>(a.segment->data());
    a.problem[0] = '\0';
    return;
  }
  if (why.empty()) why = "the shared segment has another size";
  platform::text::copyInto(a.problem, why);
  std::fprintf(stderr,
               "The shared student record cannot be used (%s); this program keeps its own.\n",
               a.problem);
}

// A reference taken earlier from shared_student_data() may point into the deleted segment and must
// not be used after this.
void detach_student_data() { release(); }

int student_data_processes() {
  return attachment.segment != nullptr ? attachment.segment->attachedProcesses() : 0;
}

std::string student_data_problem() {
  attach_student_data();
  return attachment.segment != nullptr ? std::string() : std::string(attachment.problem);
}

SharedStudentData& shared_student_data() {
  attach_student_data();
  return *attachment.data;
}

std::int32_t get_student_details(char* name, char* code, char* path, std::int32_t* series) {
  const SharedStudentData& d = shared_student_data();
  if (debug_on()) {
    dbug("in the function GetStudentDetails\n");
    trace_fields(d);
  }
  // What a result of 0 leaves in the buffers depends on the check that failed: a missing name or
  // code empties both of those, a missing path empties only the path, and a null series changes
  // nothing.
  auto no_student = [&] {
    copy_out(name, kCallerNameSize, "");
    copy_out(code, kCallerCodeSize, "");
    return 0;
  };
  if (field(d.gbStudentName).empty() || name == nullptr) return no_student();
  if (field(d.gbStudentCode).empty() || code == nullptr) return no_student();
  if (field(d.gbDataPath).empty() || path == nullptr) {
    copy_out(path, kCallerPathSize, "");
    return 0;
  }
  if (series == nullptr) return 0;
  // The stored name field has 90 bytes and the caller's buffer 50, so a long name comes back
  // shortened.
  copy_out(name, kCallerNameSize, field(d.gbStudentName));
  copy_out(code, kCallerCodeSize, field(d.gbStudentCode));
  copy_out(path, kCallerPathSize, field(d.gbDataPath));
  *series = d.gbSeries;
  if (debug_on()) dbug("out of the function GetStudentDetails\n");
  return 1;
}

std::int32_t set_student_name(const char* name, const char* code, const char* path,
                              std::int32_t series) {
  SharedStudentData& d = shared_student_data();
  if (debug_on()) {
    dbug("in the function SetStudentName\n");
    dbug("name = |%s|\n", name ? name : "");
    dbug("code = |%s|\n", code ? code : "");
    dbug("path = |%s|\n", path ? path : "");
    dbug("series = |%d|\n", static_cast<int>(series));
  }
  // A null name is stored as an empty one, after which get_student_details reports that no student
  // is signed in.
  platform::text::copyInto(d.gbStudentName, name ? std::string_view(name) : std::string_view());
  platform::text::copyInto(d.gbStudentCode, code ? std::string_view(code) : std::string_view());
  if (path != nullptr && *path != '\0') {
    platform::text::copyInto(d.gbDataPath, path);
  } else {
    std::string dir = platform::paths::currentDirectoryWindows();
    if (dir.empty()) {
      dir = "A:\\";
    } else {
      // 253 characters, the added backslash and the NUL make 255 bytes, just what callers of
      // get_student_details provide for the path.
      if (dir.size() > 253) dir.resize(253);
      if (dir.back() != '\\') dir.push_back('\\');
    }
    platform::text::copyInto(d.gbDataPath, dir);
  }
  d.gbSeries = series;
  if (debug_on()) {
    trace_fields(d);
    dbug("out of the function SetStudentName\n");
  }
  return 1;
}

}  // namespace ledger
