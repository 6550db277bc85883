// The student's choice of a certification series.
#pragma once

#include <cstdint>

#include "platform/win/types.h"

namespace ledger {

// -1 when the student declines, otherwise the chosen series 0 to 5.
std::int32_t CertificationSeries(win32::HWND owner);
win32::INT_PTR CertSelectCmd(win32::HWND, win32::UINT, win32::WPARAM, win32::LPARAM);

}  // namespace ledger
