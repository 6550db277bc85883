// Exports of the file covers.
#include <cstdint>
#include <cstdio>

#include "enrolment/exports/exports_api.h"
#include "enrolment/src/filecovers.h"

LEDGER_EXPORT FILE* farfopen(const char* path, const char* mode) {
  return ledger::farfopen(path, mode);
}
LEDGER_EXPORT char* farfgets(char* dst, std::int32_t n, FILE* stream) {
  return ledger::farfgets(dst, n, stream);
}
LEDGER_EXPORT std::int32_t farfputs(const char* text, FILE* stream) {
  return ledger::farfputs(text, stream);
}
LEDGER_EXPORT std::int32_t faraccess(const char* path, std::int32_t mode) {
  return ledger::faraccess(path, mode);
}
LEDGER_EXPORT std::int32_t farremove(const char* path) { return ledger::farremove(path); }
LEDGER_EXPORT std::int32_t farrename(const char* oldPath, const char* newPath) {
  return ledger::farrename(oldPath, newPath);
}
LEDGER_EXPORT char* fargetcwd(char* dst, std::int32_t size) { return ledger::fargetcwd(dst, size); }
