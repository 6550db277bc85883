// Exports of the user-ID dialogs and the instructor passwords.
#include <cstdint>

#include "enrolment/exports/exports_api.h"
#include "enrolment/src/dialog_utils.h"
#include "enrolment/src/password.h"
#include "enrolment/src/userid.h"

LEDGER_EXPORT char* create_pw(const char* password, char* entry) {
  return ledger::create_pw(password, entry);
}
LEDGER_EXPORT std::int32_t verify_pw(const char* password, const char* entry) {
  return ledger::verify_pw(password, entry);
}
LEDGER_EXPORT std::int32_t init_pw(const char* file, const char* entry, std::int32_t instructor) {
  return ledger::init_pw(file, entry, instructor);
}
LEDGER_EXPORT std::int32_t set_pw(const char* file, const char* entry, std::int32_t instructor) {
  return ledger::set_pw(file, entry, instructor);
}
LEDGER_EXPORT char* get_pw(const char* file, char* entry, std::int32_t instructor) {
  return ledger::get_pw(file, entry, instructor);
}
LEDGER_EXPORT std::int32_t reset_pw_new(const char* file, std::int32_t instructor) {
  return ledger::reset_pw_new(file, instructor);
}
LEDGER_EXPORT std::int32_t enter_pw_new(LedgerHandle owner, const char* file, std::int32_t value,
                                        std::int32_t instructor) {
  return ledger::enter_pw_new(ledger::as_window(owner), file, value, instructor);
}
LEDGER_EXPORT std::int32_t change_pw_new(LedgerHandle owner, const char* file,
                                         std::int32_t instructor) {
  return ledger::change_pw_new(ledger::as_window(owner), file, instructor);
}

LEDGER_DIALOG_PROC(pwDlgProc)
LEDGER_DIALOG_PROC(ChangepwDlgProc)
LEDGER_DIALOG_PROC(ChangeIDPWCmd)
LEDGER_DIALOG_PROC(PromptForIDPWCmd)
LEDGER_DIALOG_PROC(PromptChangeIDPWCmd)
LEDGER_DIALOG_PROC(IDPWNewEditProc)
