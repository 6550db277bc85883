// Exports of the sign-in and its enrolment dialogs.
#include <cstdint>

#include "enrolment/exports/exports_api.h"
#include "enrolment/src/dialog_utils.h"
#include "enrolment/src/enrol_dialogs.h"
#include "enrolment/src/signin.h"

LEDGER_EXPORT std::int32_t GetNameNum(LedgerHandle owner, char* name, char* code, char* data_path,
                                      std::int32_t pcode) {
  return ledger::GetNameNum(ledger::as_window(owner), name, code, data_path, pcode);
}

LEDGER_DIALOG_PROC(EnrollCmd)
LEDGER_DIALOG_PROC(CheckChoiceCmd)
LEDGER_DIALOG_PROC(EnrolledCmd)
