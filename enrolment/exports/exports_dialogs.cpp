// Exports of the dialog utilities: centring, the simple About procedure and
// the file-dialog hook.
#include <cstdint>

#include "enrolment/exports/exports_api.h"
#include "enrolment/src/dialog_utils.h"

namespace {
win32::HWND window(LedgerHandle h) { return static_cast<win32::HWND>(h); }
}  // namespace

LEDGER_EXPORT std::int32_t CenterDlg(LedgerHandle dialog, std::int32_t mode) {
  return ledger::CenterDlg(window(dialog), mode);
}

LEDGER_EXPORT LedgerResult MyHook(LedgerHandle dialog, std::uint32_t msg, LedgerWParam wParam, LedgerLParam lParam) {
  return static_cast<LedgerResult>(ledger::MyHook(window(dialog), msg, wParam, lParam));
}

LEDGER_EXPORT LedgerResult About(LedgerHandle dialog, std::uint32_t msg, LedgerWParam wParam, LedgerLParam lParam) {
  return ledger::About(window(dialog), msg, wParam, lParam);
}
