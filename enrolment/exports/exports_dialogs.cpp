// Exports of the dialog utilities: centring, the simple About procedure and
// the file-dialog hook.
#include <cstdint>

#include "enrolment/exports/exports_api.h"
#include "enrolment/src/dialog_utils.h"

LEDGER_EXPORT std::int32_t CenterDlg(LedgerHandle dialog, std::int32_t mode) {
  return ledger::CenterDlg(ledger::as_window(dialog), mode);
}

LEDGER_EXPORT LedgerResult MyHook(LedgerHandle dialog, std::uint32_t msg, LedgerWParam wParam,
                                  LedgerLParam lParam) {
  return static_cast<LedgerResult>(ledger::MyHook(ledger::as_window(dialog), msg, wParam, lParam));
}

LEDGER_EXPORT LedgerResult About(LedgerHandle dialog, std::uint32_t msg, LedgerWParam wParam,
                                 LedgerLParam lParam) {
  return ledger::About(ledger::as_window(dialog), msg, wParam, lParam);
}
