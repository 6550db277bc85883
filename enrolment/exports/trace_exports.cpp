// Exports of the trace and the buffered line reader.
#include <cstdarg>
#include <cstdint>

#include "enrolment/exports/exports_api.h"
#include "enrolment/src/textfile.h"
#include "enrolment/src/trace.h"

LEDGER_EXPORT std::int32_t InitDebug(char* nameOut) { return ledger::InitDebug(nameOut); }

LEDGER_EXPORT void SetDebug(std::int32_t on, const char* fileName) {
  ledger::SetDebug(on, fileName);
}

LEDGER_EXPORT void dbug(const char* format, ...) {
  va_list args;
  va_start(args, format);
  ledger::vdbug(format, args);
  va_end(args);
}

LEDGER_EXPORT LedgerHandle wfopen1(const char* path, const char* mode) {
  return ledger::wfopen1(path, mode);
}

LEDGER_EXPORT std::int32_t wfgets1(char* line, std::int32_t max, LedgerHandle handle) {
  return ledger::wfgets1(line, max, static_cast<ledger::TextFile*>(handle));
}

LEDGER_EXPORT void wfclose1(LedgerHandle handle) {
  ledger::wfclose1(static_cast<ledger::TextFile*>(handle));
}
