// Exports of the data-path look-ups.
#include <cstdint>

#include "enrolment/exports/exports_api.h"
#include "enrolment/src/datapaths.h"

LEDGER_EXPORT char* get_teacher_path(const char* name, char* out) {
  return ledger::get_teacher_path(name, out);
}
LEDGER_EXPORT char* get_teacher_dirpath(const char* name, const char* pathFile, char* out) {
  return ledger::get_teacher_dirpath(name, pathFile, out);
}
LEDGER_EXPORT std::int32_t get_mfile_path(char* out) { return ledger::get_mfile_path(out); }
