// The certificate flows a module calls: the code shown with the offer to
// save and print it, and the reprint from a saved file.
#pragma once

#include <cstdint>

#include "platform/win/types.h"

namespace ledger {

// Gives 1 once the code has been shown and 0 when none could be made; the answers to the save and
// print questions do not change the result. A first_time of 0 titles the dialog as a reprint.
std::int32_t show_cert_code(win32::HWND owner, const char* name, const char* student_code,
                            const char* data_path, std::int32_t pcode, std::int32_t mcode,
                            std::int32_t series, std::int32_t n1, std::int32_t n2,
                            std::int32_t first_time);
// Gives 0 on its only path, so the result carries no news. The extra value becomes the middle part
// of the code shown.
std::int32_t new_show_cert_code(win32::HWND owner, const char* name, const char* student_code,
                                const char* data_path, std::int32_t pcode, std::int32_t mcode,
                                std::int32_t series, std::int32_t n1, std::int32_t n2,
                                std::int32_t first_time, std::uint8_t extra);
// 0 when the student cancels, otherwise 1.
std::int32_t PrintCertFromModule(win32::HWND owner, const char* name, const char* student_code,
                                 const char* data_path, std::int32_t pcode, std::int32_t mcode,
                                 std::int32_t series);
// Only a is used, as the dialog's parameter; b and c are ignored.
std::int32_t show_bug_report(win32::HWND owner, std::int32_t a, std::int32_t b, std::int32_t c);

// Must be opened with a pointer to a struct private to cert_display.cpp, or with null, which
// leaves the lines unfilled.
win32::INT_PTR ShowCertCmd(win32::HWND, win32::UINT, win32::WPARAM, win32::LPARAM);
win32::INT_PTR SavePrintCertCmd(win32::HWND, win32::UINT, win32::WPARAM, win32::LPARAM);
win32::INT_PTR ModuleCertCmd(win32::HWND, win32::UINT, win32::WPARAM, win32::LPARAM);
// Takes the first_time flag as its dialog parameter.
win32::INT_PTR ShowCongratCmd(win32::HWND, win32::UINT, win32::WPARAM, win32::LPARAM);
win32::INT_PTR BugReportCmd(win32::HWND, win32::UINT, win32::WPARAM, win32::LPARAM);
win32::INT_PTR SurveyReportCmd(win32::HWND, win32::UINT, win32::WPARAM, win32::LPARAM);

}  // namespace ledger
