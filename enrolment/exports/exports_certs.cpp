// Exports of the certificate display, registration, saving and printing,
// and of the series choice.
#include <cstdint>

#include "enrolment/exports/exports_api.h"
#include "enrolment/src/cert_display.h"
#include "enrolment/src/cert_page.h"
#include "enrolment/src/cert_print.h"
#include "enrolment/src/cert_register.h"
#include "enrolment/src/cert_save.h"
#include "enrolment/src/cert_select.h"
#include "enrolment/src/dialog_utils.h"

LEDGER_EXPORT std::int32_t show_cert_code(LedgerHandle owner, const char* name, const char* code,
                                          const char* data_path, std::int32_t pcode,
                                          std::int32_t mcode, std::int32_t series, std::int32_t n1,
                                          std::int32_t n2, std::int32_t first_time) {
  return ledger::show_cert_code(ledger::as_window(owner), name, code, data_path, pcode, mcode,
                                series, n1, n2, first_time);
}
LEDGER_EXPORT void register_cert_code(LedgerHandle owner, std::int32_t pcode, std::int32_t mcode,
                                      std::int32_t series, const char* name, const char* code) {
  ledger::register_cert_code(ledger::as_window(owner), pcode, mcode, series, name, code);
}
LEDGER_EXPORT std::int32_t cert_code_registered() { return ledger::cert_code_registered(); }
LEDGER_EXPORT std::int32_t PrintCertFromModule(LedgerHandle owner, const char* name,
                                               const char* code, const char* data_path,
                                               std::int32_t pcode, std::int32_t mcode,
                                               std::int32_t series) {
  return ledger::PrintCertFromModule(ledger::as_window(owner), name, code, data_path, pcode, mcode,
                                     series);
}
LEDGER_EXPORT std::int32_t SaveCertificate(LedgerHandle owner, std::int32_t pcode,
                                           std::int32_t mcode, std::int32_t series,
                                           const char* data_path, const char* name, std::int32_t n1,
                                           std::int32_t n2, char* code) {
  return ledger::SaveCertificate(ledger::as_window(owner), pcode, mcode, series, data_path, name,
                                 n1, n2, code);
}
LEDGER_EXPORT std::int32_t PrintCertificate(LedgerHandle owner, LedgerHandle* print,
                                            std::int32_t pcode, std::int32_t mcode,
                                            std::int32_t series, char* name,
                                            const char* student_code, std::int32_t n1,
                                            std::int32_t n2, char* code) {
  return ledger::PrintCertificate(ledger::as_window(owner),
                                  reinterpret_cast<ledger::PrintHandle*>(print), pcode, mcode,
                                  series, name, student_code, n1, n2, code);
}
LEDGER_EXPORT std::int32_t PrintOldCertificate(LedgerHandle owner, LedgerHandle* file_block,
                                               LedgerHandle* print, std::int32_t pcode,
                                               std::int32_t mcode, std::int32_t series,
                                               const char* data_path, char* name,
                                               const char* student_code) {
  return ledger::PrintOldCertificate(ledger::as_window(owner),
                                     reinterpret_cast<ledger::CertFileHandle*>(file_block),
                                     reinterpret_cast<ledger::PrintHandle*>(print), pcode, mcode,
                                     series, data_path, name, student_code);
}
LEDGER_EXPORT std::int32_t SetEnroll_SWfile(const char* path, const char* text) {
  return ledger::SetEnroll_SWfile(path, text);
}
LEDGER_EXPORT std::int32_t show_bug_report(LedgerHandle owner, std::int32_t a, std::int32_t b,
                                           std::int32_t c) {
  return ledger::show_bug_report(ledger::as_window(owner), a, b, c);
}
LEDGER_EXPORT std::int32_t new_show_cert_code(LedgerHandle owner, const char* name,
                                              const char* code, const char* data_path,
                                              std::int32_t pcode, std::int32_t mcode,
                                              std::int32_t series, std::int32_t n1, std::int32_t n2,
                                              std::int32_t first_time, std::uint8_t extra) {
  return ledger::new_show_cert_code(ledger::as_window(owner), name, code, data_path, pcode, mcode,
                                    series, n1, n2, first_time, extra);
}
LEDGER_EXPORT char* CenterLine(char* out, std::int32_t width, const char* text,
                               std::int32_t border) {
  return ledger::CenterLine(out, width, text, border);
}
LEDGER_EXPORT void addchar(char* text, std::int32_t count, const char* piece) {
  ledger::addchar(text, count, piece);
}
LEDGER_EXPORT std::int32_t kill_space(char* text) { return ledger::kill_space(text); }
LEDGER_EXPORT std::int32_t CertificationSeries(LedgerHandle owner) {
  return ledger::CertificationSeries(ledger::as_window(owner));
}

LEDGER_DIALOG_PROC(ShowCertCmd)
LEDGER_DIALOG_PROC(RegCertResultCmd)
LEDGER_DIALOG_PROC(SavePrintCertCmd)
LEDGER_DIALOG_PROC(BugReportCmd)
LEDGER_DIALOG_PROC(ShowCongratCmd)
LEDGER_DIALOG_PROC(SurveyReportCmd)
LEDGER_DIALOG_PROC(ModuleCertCmd)
LEDGER_DIALOG_PROC(CertSelectCmd)
