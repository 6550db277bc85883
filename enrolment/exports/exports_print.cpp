// Exports of the print helpers. The print handle is the address of the
// helpers' block; the "printer drawing context" is the started job.
#include <cstdint>

#include "enrolment/exports/exports_api.h"
#include "enrolment/src/dialog_utils.h"
#include "enrolment/src/print_helpers.h"

namespace {
ledger::PrintHandle* block_of(LedgerHandle* h) { return reinterpret_cast<ledger::PrintHandle*>(h); }
ledger::PrintJob* job_of(LedgerHandle h) { return static_cast<ledger::PrintJob*>(h); }
ledger::PrintHandle block(LedgerHandle h) { return static_cast<ledger::PrintHandle>(h); }
}  // namespace

LEDGER_EXPORT std::int32_t PrintSetup(LedgerHandle owner, LedgerHandle* handle) {
  return ledger::PrintSetup(ledger::as_window(owner), block_of(handle));
}
LEDGER_EXPORT LedgerHandle StartPrint(LedgerHandle owner, LedgerHandle* handle,
                                      const char* document) {
  return ledger::StartPrint(ledger::as_window(owner), block_of(handle), document);
}
LEDGER_EXPORT std::int32_t PrintLine(LedgerHandle owner, LedgerHandle dc, LedgerHandle handle,
                                     const char* text, std::int32_t length) {
  return ledger::PrintLine(ledger::as_window(owner), job_of(dc), block(handle), text, length);
}
LEDGER_EXPORT std::int32_t EndPrint(LedgerHandle owner, LedgerHandle dc, LedgerHandle handle) {
  return ledger::EndPrint(ledger::as_window(owner), job_of(dc), block(handle));
}
LEDGER_EXPORT std::int32_t HandlePrintError(LedgerHandle owner, LedgerHandle dc,
                                            LedgerHandle handle, std::int32_t code) {
  ledger::HandlePrintError(ledger::as_window(owner), job_of(dc), block(handle), code);
  return 0;
}
