// The score board: a small modeless child window of three strike boxes and
// three section boxes, ticked with red check marks.
#pragma once

#include <cstdint>

#include "platform/win/types.h"

namespace ledger {

// How many boxes a value ticks: strikes min(s, 3); sections min(n - 1, 3).
int strike_ticks(std::int32_t strikes);
int section_ticks(std::int32_t section);

win32::HWND StartScore(win32::HWND owner, std::int32_t x, std::int32_t y);
void UpdateScore(win32::HWND owner, std::int32_t strikes, const char* section);
void EndScore(win32::HWND owner);
win32::INT_PTR ScoreboardCmd(win32::HWND, win32::UINT, win32::WPARAM, win32::LPARAM);
std::int32_t CheckMark(win32::HDC dc, std::int32_t x, std::int32_t y);

// For tests: the score board of an owner, or null.
win32::HWND score_board_of(win32::HWND owner);

}  // namespace ledger
