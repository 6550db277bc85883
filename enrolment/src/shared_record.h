// The shared student record: one block that every process with the library
// loaded sees, kept in the layer's per-user shared-memory segment. It is
// created with its initial contents when the first process attaches and
// starts again from them after the last one detaches.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace ledger {

struct SharedStudentData {
  char gbStudentName[90];
  char gbStudentCode[50];
  char gbDataPath[260];
  std::int32_t gbSeries;
  char gbServerType[26];
  char gbServerIPAddress[21];
  char gbOptionalPorts[260];
  char gbTimeOutLimit[6];
  std::int32_t gbNetworkState;
  char gbTimeZone[6];
  char gbTimeZoneDLS[6];
  std::int32_t gbDebugOn;
  char gbDebugFile[260];
};

static_assert(offsetof(SharedStudentData, gbSeries) == 400);
static_assert(offsetof(SharedStudentData, gbNetworkState) == 720);
static_assert(offsetof(SharedStudentData, gbDebugOn) == 736);
static_assert(sizeof(SharedStudentData) == 1000);

// gbNetworkState before the network-time settings are read.
inline constexpr std::int32_t kNetworkStateNotRead = 5;

// Room the callers of GetStudentDetails provide.
inline constexpr std::size_t kCallerNameSize = 50;
inline constexpr std::size_t kCallerCodeSize = 50;
inline constexpr std::size_t kCallerPathSize = 255;

// The record's initial image: every text empty (a NUL, then blanks), the
// series 0, the network state 5, tracing off.
SharedStudentData initial_student_data();

// The shared record of this process, attached on first use. The segment's
// name is "classledger-student" unless MARLOWICK_STUDENT_SEGMENT names
// another (tests use their own). When the segment cannot be attached the
// record is private to the process and student_data_problem() says why.
SharedStudentData& shared_student_data();

// Attaches now (the library does this when it is loaded). The first attach
// registers the one end of the attachment, run at exit or when the library
// is unloaded; after it the process keeps a private record.
void attach_student_data();
// Detaches this process; the next use attaches again. When it was the last
// process, the record starts again from its initial contents.
void detach_student_data();
// Why the record is private to this process (the shared segment or its lock
// file cannot be used), or empty when it is shared.
std::string student_data_problem();
// Number of live processes attached to the record's segment (0 when the
// record is private).
int student_data_processes();

// GetStudentDetails: 1 and the student copied into the caller's buffers
// (50, 50 and 255 bytes; longer texts are cut to fit), or 0 when no student
// is signed in or an output is null.
std::int32_t get_student_details(char* name, char* code, char* path, std::int32_t* series);
// SetStudentName: stores the student; an empty path becomes the current
// directory with a trailing backslash. Texts are cut to their fields.
std::int32_t set_student_name(const char* name, const char* code, const char* path,
                              std::int32_t series);

}  // namespace ledger
