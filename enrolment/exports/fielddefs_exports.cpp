// Exports of the gradebook field definitions, due dates and grades.
#include <cstdint>

#include "enrolment/exports/exports_api.h"
#include "enrolment/src/fielddefs.h"
#include "enrolment/src/grades.h"

namespace {
ledger::FieldDefs* as_set(void* set) { return static_cast<ledger::FieldDefs*>(set); }
}  // namespace

LEDGER_EXPORT void* get_field_defs(const char* path) { return ledger::get_field_defs(path); }
LEDGER_EXPORT std::int32_t AddField(void* set, const void* record) {
  return ledger::AddField(as_set(set), record);
}
LEDGER_EXPORT std::int32_t search_sec(const char* section, void* set, std::int32_t index) {
  return ledger::search_sec(section, as_set(set), index);
}
LEDGER_EXPORT std::int32_t field_used(void* set, const char* section, std::int32_t index) {
  return ledger::field_used(as_set(set), section, index);
}
LEDGER_EXPORT std::int32_t any_field_used(void* set, const char* section) {
  return ledger::any_field_used(as_set(set), section);
}
LEDGER_EXPORT std::int32_t save_field_defs(void* set, std::int32_t freeIt) {
  return ledger::save_field_defs(as_set(set), freeIt);
}
LEDGER_EXPORT void free_field_defs(void* set) { ledger::free_field_defs(as_set(set)); }
LEDGER_EXPORT std::int32_t get_duedate(const char* path, std::int32_t f, std::int32_t g,
                                       std::int32_t s) {
  return ledger::get_duedate(path, f, g, s);
}
LEDGER_EXPORT void calculate_grades(void* set, const void* record, std::int32_t late,
                                    std::int32_t onTime, std::int32_t missed, std::int32_t future,
                                    const char* gradebookPath, float* result) {
  ledger::calculate_grades(as_set(set), record, late, onTime, missed, future, gradebookPath,
                           result);
}
