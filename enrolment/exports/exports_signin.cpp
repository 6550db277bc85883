// Exports of the sign-in and its enrolment dialogs.
#include <cstdint>

#include "enrolment/exports/exports_api.h"
#include "enrolment/src/enrol_dialogs.h"
#include "enrolment/src/signin.h"

namespace {
win32::HWND window(LedgerHandle h) { return static_cast<win32::HWND>(h); }
}  // namespace

#define LEDGER_DIALOG_PROC(name)                                                                 \
  LEDGER_EXPORT LedgerResult name(LedgerHandle dialog, std::uint32_t msg, LedgerWParam wParam, \
                                  LedgerLParam lParam) {                                       \
    return ledger::name(window(dialog), msg, wParam, lParam);                                  \
  }

LEDGER_EXPORT std::int32_t GetNameNum(LedgerHandle owner, char* name, char* code, char* data_path,
                                      std::int32_t pcode) {
  return ledger::GetNameNum(window(owner), name, code, data_path, pcode);
}

LEDGER_DIALOG_PROC(EnrollCmd)
LEDGER_DIALOG_PROC(CheckChoiceCmd)
LEDGER_DIALOG_PROC(EnrolledCmd)
