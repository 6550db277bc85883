// Exports whose operations are not built yet: sign-in and enrolment,
// certificate display, registration, printing and saving, the series
// choice, user IDs and instructor passwords, the hint window and help list,
// the score board, the print helpers and the dialog utilities. Each takes
// its arguments and returns its failure value, so that every assigned
// ordinal binds and a caller sees a clean refusal.
#include <cstdint>
#include <cstring>

#include "enrolment/exports/exports_api.h"

using std::int32_t;
using Wnd = LedgerHandle;

#define DIALOG_PROC(name) \
  LEDGER_EXPORT LedgerResult name(Wnd, std::uint32_t, LedgerWParam, LedgerLParam) { return 0; }

// ---- Sign-in and enrolment ----
LEDGER_EXPORT int32_t GetNameNum(Wnd, char*, char*, char*, int32_t) { return -1; }
DIALOG_PROC(EnrollCmd)
DIALOG_PROC(CheckChoiceCmd)
DIALOG_PROC(EnrolledCmd)

// ---- Certificates ----
LEDGER_EXPORT int32_t show_cert_code(Wnd, const char*, const char*, const char*, int32_t, int32_t,
                                     int32_t, int32_t, int32_t, int32_t) {
  return 0;
}
LEDGER_EXPORT void register_cert_code(Wnd, int32_t, int32_t, int32_t, const char*, const char*) {}
LEDGER_EXPORT int32_t PrintCertFromModule(Wnd, const char*, const char*, const char*, int32_t,
                                          int32_t, int32_t) {
  return 0;
}
LEDGER_EXPORT int32_t SaveCertificate(Wnd, int32_t, int32_t, int32_t, const char*, const char*,
                                      int32_t, int32_t, char*) {
  return 0;
}
LEDGER_EXPORT int32_t PrintCertificate(Wnd, LedgerHandle*, int32_t, int32_t, int32_t, char*,
                                       const char*, int32_t, int32_t, char*) {
  return 0;
}
LEDGER_EXPORT int32_t PrintOldCertificate(Wnd, LedgerHandle*, LedgerHandle*, int32_t, int32_t,
                                          int32_t, const char*, char*, const char*) {
  return 0;
}
LEDGER_EXPORT int32_t SetEnroll_SWfile(const char*, const char*) { return 0; }
LEDGER_EXPORT int32_t show_bug_report(Wnd, int32_t, int32_t, int32_t) { return 0; }
LEDGER_EXPORT int32_t new_show_cert_code(Wnd, const char*, const char*, const char*, int32_t,
                                         int32_t, int32_t, int32_t, int32_t, int32_t,
                                         std::uint8_t) {
  return 0;
}

// CenterLine: text centred in `width` columns, framed by "*" with the border flag.
LEDGER_EXPORT char* CenterLine(char* out, int32_t width, const char* text, int32_t border) {
  if (out == nullptr) return out;
  const int32_t length = text ? static_cast<int32_t>(std::strlen(text)) : 0;
  char* p = out;
  if (border) *p++ = '*';
  const int32_t pad = width - length - (border ? 2 : 0);
  for (int32_t i = 0; i < pad / 2; ++i) *p++ = ' ';
  if (length > 0) {
    std::memcpy(p, text, static_cast<std::size_t>(length));
    p += length;
  }
  if (border) {
    for (int32_t i = 0; i < width - pad / 2 - length - 2; ++i) *p++ = ' ';
    *p++ = '*';
  }
  *p = '\0';
  return out;
}

// addchar: appends `piece` count times (nothing for a count below 1).
LEDGER_EXPORT void addchar(char* text, int32_t count, const char* piece) {
  if (text == nullptr || piece == nullptr) return;
  for (int32_t i = 0; i < count; ++i) std::strcat(text, piece);
}

// kill_space: removes trailing blanks in place; the length that remains.
LEDGER_EXPORT int32_t kill_space(char* text) {
  if (text == nullptr) return 0;
  std::size_t n = std::strlen(text);
  while (n > 0 && text[n - 1] == ' ') text[--n] = '\0';
  return static_cast<int32_t>(n);
}

DIALOG_PROC(ShowCertCmd)
DIALOG_PROC(RegCertResultCmd)
DIALOG_PROC(SavePrintCertCmd)
DIALOG_PROC(BugReportCmd)
DIALOG_PROC(ShowCongratCmd)
DIALOG_PROC(SurveyReportCmd)
DIALOG_PROC(ModuleCertCmd)

// ---- Series choice ----
LEDGER_EXPORT int32_t CertificationSeries(Wnd) { return -1; }
DIALOG_PROC(CertSelectCmd)

// ---- User ID and instructor password ----
LEDGER_EXPORT char* create_pw(const char*, char*) { return nullptr; }
LEDGER_EXPORT int32_t verify_pw(const char*, const char*) { return 0; }
LEDGER_EXPORT int32_t init_pw(const char*, const char*, int32_t) { return 0; }
LEDGER_EXPORT int32_t set_pw(const char*, const char*, int32_t) { return 0; }
LEDGER_EXPORT char* get_pw(const char*, char*, int32_t) { return nullptr; }
LEDGER_EXPORT int32_t reset_pw_new(const char*, int32_t) { return 0; }
LEDGER_EXPORT int32_t enter_pw_new(Wnd, const char*, int32_t, int32_t) { return 2; }
LEDGER_EXPORT int32_t change_pw_new(Wnd, const char*, int32_t) { return 2; }
DIALOG_PROC(pwDlgProc)
DIALOG_PROC(ChangepwDlgProc)
DIALOG_PROC(ChangeIDPWCmd)
DIALOG_PROC(PromptForIDPWCmd)
DIALOG_PROC(PromptChangeIDPWCmd)
DIALOG_PROC(IDPWNewEditProc)

// ---- Hint window and help list ----
LEDGER_EXPORT int32_t StartHints(Wnd, int32_t, int32_t, int32_t) { return 0; }
LEDGER_EXPORT LedgerHandle GetHintDC(int32_t, int32_t) { return nullptr; }
LEDGER_EXPORT void ReleaseHintDC(int32_t) {}
LEDGER_EXPORT int32_t ShowHints(int32_t, int32_t, int32_t) { return 0; }
LEDGER_EXPORT void EndHints(int32_t) {}
DIALOG_PROC(HintCmd)
LEDGER_EXPORT int32_t GrayedItemAtPos(Wnd, std::int16_t, std::int16_t) { return 0; }
LEDGER_EXPORT int32_t show_help(Wnd, LedgerHandle, const char*) { return 0; }
DIALOG_PROC(HelpCmd)

// ---- Score board ----
LEDGER_EXPORT LedgerHandle StartScore(Wnd, int32_t, int32_t) { return nullptr; }
LEDGER_EXPORT void UpdateScore(Wnd, int32_t, const char*) {}
LEDGER_EXPORT void EndScore(Wnd) {}
DIALOG_PROC(ScoreboardCmd)
LEDGER_EXPORT int32_t CheckMark(LedgerHandle, int32_t, int32_t) { return 0; }

// ---- Print helpers ----
LEDGER_EXPORT int32_t PrintSetup(Wnd, LedgerHandle*) { return 0; }
LEDGER_EXPORT LedgerHandle StartPrint(Wnd, LedgerHandle*, const char*) { return nullptr; }
LEDGER_EXPORT int32_t PrintLine(Wnd, LedgerHandle, LedgerHandle, const char*, int32_t) { return 0; }
LEDGER_EXPORT int32_t EndPrint(Wnd, LedgerHandle, LedgerHandle) { return 0; }
LEDGER_EXPORT int32_t HandlePrintError(Wnd, LedgerHandle, LedgerHandle, int32_t) { return 0; }

// ---- Dialog utilities ----
LEDGER_EXPORT int32_t CenterDlg(Wnd, int32_t) { return 0; }
DIALOG_PROC(MyHook)
DIALOG_PROC(About)
