/*
 * Runs the dialogs that show a student a certificate code and then offer to save and print it, or
 * reprint one from a saved file. The two show functions build the code text, pass it to the
 * SHOWCERT dialog through a struct on their own stack, and end in the same pair of save and print
 * questions. The dialog procedures at the end keep no state: what they need arrives as the
 * parameter of WM_INITDIALOG, and their answer goes back as the dialog's result. Null names become
 * empty text before they reach a dialog in the show functions.
 */
#include "enrolment/src/cert_display.h"

#include <cstdio>
#include <string>

#include "enrolment/src/cert_print.h"
#include "enrolment/src/cert_save.h"
#include "enrolment/src/certcode.h"
#include "enrolment/src/certcode_new.h"
#include "enrolment/src/dialog_templates.h"
#include "enrolment/src/dialog_utils.h"
#include "enrolment/src/filecovers.h"
#include "enrolment/src/ledger_constants.h"
#include "platform/base/text.h"
#include "platform/base/transcript.h"
#include "platform/win/win32.h"

namespace ledger {
namespace {

// Printing strips trailing blanks from the name in place, so the print paths work on a local copy
// of this size and the caller's const text stays as it was.
constexpr std::size_t kNameRoom = 90;

// Borrowed pointers handed to ShowCertCmd as the dialog parameter. The struct and the code buffer
// live on the caller's stack, which works because the dialog has ended before the caller goes on.
struct ShowCertTexts {
  const char* name;
  const char* code;
  std::int32_t first_time;
};

// The save and print questions and what follows them.
void offer_save_and_print(win32::HWND owner, const char* name, const char* student_code,
                          const char* data_path, std::int32_t pcode, std::int32_t mcode,
                          std::int32_t series, std::int32_t n1, std::int32_t n2, char* code) {
  // The two questions are independent: declining to save, or a save that fails, still leads to the
  // print question. Only a dialog result of 1 counts as yes.
  if (ledger_dialog(kSaveQuestionDialog, owner, SavePrintCertCmd) == 1)
    SaveCertificate(owner, pcode, mcode, series, data_path, name, n1, n2, code);
  if (ledger_dialog(kPrintQuestionDialog, owner, SavePrintCertCmd) == 1) {
    char name_copy[kNameRoom] = {};
    platform::text::copyBounded(name_copy, sizeof name_copy, name);
    PrintHandle print = nullptr;
    PrintCertificate(owner, &print, pcode, mcode, series, name_copy, student_code, n1, n2, code);
    // PrintCertificate clears the handle when it succeeds, but may leave the block in it when a
    // job stops early, so the release has to follow either way.
    free_print_block(&print);
  }
}

// A module's certificate call in the transcript, with what came of it.
void record_call(const char* call, std::int32_t pcode, std::int32_t mcode, std::int32_t series,
                 const char* result) {
  platform::transcript::write(
      platform::transcript::Certificate{call, pcode, mcode, series, result});
}

}  // namespace

std::int32_t show_cert_code(win32::HWND owner, const char* name, const char* student_code,
                            const char* data_path, std::int32_t pcode, std::int32_t mcode,
                            std::int32_t series, std::int32_t n1, std::int32_t n2,
                            std::int32_t first_time) {
  char code[kCertCodeBufferSize + 4] = {};
  // A result of -1 means no code could be made: the function stops with 0 before any dialog opens,
  // and only the transcript tells why.
  if (cert_num_new(code, student_code ? student_code : "", name ? name : "", pcode, mcode,
                   series) == -1) {
    record_call("show_cert_code", pcode, mcode, series, "no code");
    return 0;
  }
  ShowCertTexts texts{name ? name : "", code, first_time};
  ledger_dialog("SHOWCERT", owner, ShowCertCmd, reinterpret_cast<win32::LPARAM>(&texts));
  record_call("show_cert_code", pcode, mcode, series, first_time != 0 ? "shown" : "shown again");
  offer_save_and_print(owner, name ? name : "", student_code, data_path, pcode, mcode, series, n1,
                       n2, code);
  return 1;
}

std::int32_t new_show_cert_code(win32::HWND owner, const char* name, const char* student_code,
                                const char* data_path, std::int32_t pcode, std::int32_t mcode,
                                std::int32_t series, std::int32_t n1, std::int32_t n2,
                                std::int32_t first_time, std::uint8_t extra) {
  // cert_num takes single bytes, so product and module codes above 255 lose their high part here:
  // 300 would become 44. The other calls below still get the full values.
  const std::int32_t n = cert_num(name ? name : "", static_cast<std::uint8_t>(pcode),
                                  static_cast<std::uint8_t>(mcode), series);
  ledger_dialog("NEWSHOWCERT", owner, ShowCongratCmd, first_time);
  // The survey comes before the code is built because its dialog result is the last part of the
  // code.
  const auto survey = ledger_dialog("SURVEYREPORT", owner, SurveyReportCmd);
  char code[48];
  // With number 1234, extra 2 and a survey result of 1 the code reads "1234-2-1". Extra is widened
  // to int so that it prints as a number. The longest text is 11 + 1 + 3 + 1 + 11 characters,
  // which fits the 48 bytes with its terminator.
  std::snprintf(code, sizeof code, "%ld-%d-%d", static_cast<long>(n), static_cast<int>(extra),
                static_cast<int>(survey));
  ShowCertTexts texts{name ? name : "", code, first_time};
  ledger_dialog("SHOWCERT", owner, ShowCertCmd, reinterpret_cast<win32::LPARAM>(&texts));
  offer_save_and_print(owner, name ? name : "", student_code, data_path, pcode, mcode, series, n1,
                       n2, code);
  return 0;
}

std::int32_t PrintCertFromModule(win32::HWND owner, const char* name, const char* student_code,
                                 const char* data_path, std::int32_t pcode, std::int32_t mcode,
                                 std::int32_t series) {
  if (ledger_dialog("MODULE_PRINT_CERT", owner, ModuleCertCmd) != 1) {
    record_call("PrintCertFromModule", pcode, mcode, series, "cancelled");
    return 0;
  }
  char name_copy[kNameRoom] = {};
  platform::text::copyBounded(name_copy, sizeof name_copy, name);
  // Both handles start null and are filled by the calls under PrintOldCertificate; this function
  // owns them and releases them below whether or not anything was printed.
  CertFileHandle file_block = nullptr;
  PrintHandle print = nullptr;
  const std::int32_t printed = PrintOldCertificate(owner, &file_block, &print, pcode, mcode, series,
                                                   data_path, name_copy, student_code);
  record_call("PrintCertFromModule", pcode, mcode, series,
              printed != 0 ? "printed" : "not printed");
  free_cert_file_block(&file_block);
  free_print_block(&print);
  // A reprint that failed also gives 1. The difference between printed and not printed goes to the
  // transcript only.
  return 1;
}

std::int32_t show_bug_report(win32::HWND owner, std::int32_t a, std::int32_t, std::int32_t) {
  // Zero from faraccess means ENROLL.SW was found. Only then does the report dialog open, with a
  // as its parameter; otherwise the result is that of the message box.
  if (faraccess("ENROLL.SW", 0) == 0)
    return static_cast<std::int32_t>(ledger_dialog("BUGREPORT", owner, BugReportCmd, a));
  return ledger_message(owner, "Dovrel is not installed", "No Dovrel",
                        win32::MB_OK | win32::MB_ICONINFORMATION);
}

win32::INT_PTR ShowCertCmd(win32::HWND dialog, win32::UINT msg, win32::WPARAM wParam,
                           win32::LPARAM lParam) {
  switch (msg) {
    case win32::WM_INITDIALOG: {
      // lParam holds the texts only in WM_INITDIALOG. In later messages it belongs to the message
      // itself, so the pointer must not be read outside this case.
      const auto* texts = reinterpret_cast<const ShowCertTexts*>(lParam);
      if (texts != nullptr) {
        win32::SetDlgItemText(dialog, kCertNameLine, texts->name);
        win32::SetDlgItemText(dialog, kCertCodeLine, texts->code);
        if (texts->first_time == 0) win32::SetWindowText(dialog, "Reprint Certificate");
      }
      init_ledger_dialog(dialog, 0, false);
      return win32::TRUE;
    }
    case win32::WM_COMMAND:
      // The command id is not looked at: whichever command arrives closes the dialog with 1.
      win32::EndDialog(dialog, 1);
      return win32::TRUE;
    default:
      return colour_message(msg, wParam, lParam);
  }
}

// Serves both the save and the print question; offer_save_and_print compares the result with 1.
win32::INT_PTR SavePrintCertCmd(win32::HWND dialog, win32::UINT msg, win32::WPARAM wParam,
                                win32::LPARAM lParam) {
  return question_dialog(dialog, msg, wParam, lParam, win32::IDYES, win32::IDNO);
}

win32::INT_PTR ModuleCertCmd(win32::HWND dialog, win32::UINT msg, win32::WPARAM wParam,
                             win32::LPARAM lParam) {
  return question_dialog(dialog, msg, wParam, lParam, win32::IDOK, win32::IDCANCEL);
}

win32::INT_PTR ShowCongratCmd(win32::HWND dialog, win32::UINT msg, win32::WPARAM wParam,
                              win32::LPARAM lParam) {
  switch (msg) {
    case win32::WM_INITDIALOG:
      // Here lParam is the first_time flag itself, not a pointer as in ShowCertCmd. Zero means the
      // certificate has been shown before.
      if (lParam == 0) win32::SetDlgItemText(dialog, 101, "Reprint Certificate");
      init_ledger_dialog(dialog, 0, false);
      return win32::TRUE;
    case win32::WM_COMMAND:
      win32::EndDialog(dialog, 1);
      return win32::TRUE;
    default:
      return colour_message(msg, wParam, lParam);
  }
}

win32::INT_PTR BugReportCmd(win32::HWND dialog, win32::UINT msg, win32::WPARAM wParam,
                            win32::LPARAM lParam) {
  return question_dialog(dialog, msg, wParam, lParam, win32::IDOK, win32::IDCANCEL);
}

win32::INT_PTR SurveyReportCmd(win32::HWND dialog, win32::UINT msg, win32::WPARAM wParam,
                               win32::LPARAM lParam) {
  // Shares the bug report's handling of OK and Cancel; new_show_cert_code prints the result as the
  // last part of its code.
  return BugReportCmd(dialog, msg, wParam, lParam);
}

}  // namespace ledger
