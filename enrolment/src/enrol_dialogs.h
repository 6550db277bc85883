// The three enrolment dialogs: professor and section choice ("ENROLL"), the
// choice confirmation ("CHECKCHOICE") and the enrolment confirmation
// ("ENROLLED").
#pragma once

#include <cstdint>

#include "platform/win/types.h"

namespace ledger {

// What the three dialog procedures receive (the creation parameter).
struct EnrolParams {
  const char* name = nullptr;  // first name first
  const char* code = nullptr;
  unsigned char* master = nullptr;  // the working MasterRecord (156 bytes)
  std::int32_t pcode = 0;
};

// 1 chosen (professor and section in the MasterRecord), 0 cancelled.
std::int32_t run_enroll_dialog(win32::HWND owner, EnrolParams& params);
// 1 Yes, 0 No.
std::int32_t run_check_choice_dialog(win32::HWND owner, EnrolParams& params);
void run_enrolled_dialog(win32::HWND owner, EnrolParams& params);

win32::INT_PTR EnrollCmd(win32::HWND, win32::UINT, win32::WPARAM, win32::LPARAM);
win32::INT_PTR CheckChoiceCmd(win32::HWND, win32::UINT, win32::WPARAM, win32::LPARAM);
win32::INT_PTR EnrolledCmd(win32::HWND, win32::UINT, win32::WPARAM, win32::LPARAM);

}  // namespace ledger
