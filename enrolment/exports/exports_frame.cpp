// The library's frame: attaching the shared student record when the library
// is loaded into a process (the attachment ends by the exit handler it
// registers, at exit or when the library is unloaded), and the two exports
// that read and write the signed-in student.
#include <cstdint>

#include "enrolment/exports/exports_api.h"
#include "enrolment/src/shared_record.h"

namespace {

__attribute__((constructor)) void library_loaded() { ledger::attach_student_data(); }

}  // namespace

LEDGER_EXPORT std::int32_t GetStudentDetails(char* name, char* code, char* path,
                                             std::int32_t* series) {
  return ledger::get_student_details(name, code, path, series);
}

LEDGER_EXPORT std::int32_t SetStudentName(const char* name, const char* code, const char* path,
                                          std::int32_t series) {
  return ledger::set_student_name(name, code, path, series);
}
