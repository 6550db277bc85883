// Exports of the class administration.
#include <cstdint>

#include "enrolment/exports/exports_api.h"
#include "enrolment/src/admin.h"

LEDGER_EXPORT std::int32_t erase_students(const char* directory, const char* code) {
  return ledger::erase_students(directory, code);
}
LEDGER_EXPORT std::int32_t copy_students(const char* directory, const char* gradebookDirectory,
                                         const char* name, std::int32_t withExtension) {
  return ledger::copy_students(directory, gradebookDirectory, name, withExtension);
}
LEDGER_EXPORT std::int32_t ShuffleGradebook(const char* directory, const char* gradebookDirectory,
                                            const char* name, std::int32_t withExtension) {
  return ledger::ShuffleGradebook(directory, gradebookDirectory, name, withExtension);
}
LEDGER_EXPORT std::int32_t remove_teacher(const char* name, const char* dbPath) {
  return ledger::remove_teacher(name, dbPath);
}
LEDGER_EXPORT std::int32_t Capture_Dovrel(const char* newDirectory, const char* passwordFileName) {
  return ledger::Capture_Dovrel(newDirectory, passwordFileName);
}
