/*
 * Shows a student's strikes and sections as red ticks in a modeless dialog. StartScore makes the
 * dialog and notes it beside its owner in a list, UpdateScore finds it there and sends it command
 * messages, and ScoreboardCmd turns each message into ticks drawn on the boxes. EndScore removes
 * the entry and the window. Ticks are only ever added, so a board begins clean only with a new
 * StartScore.
 */
#include "enrolment/src/scoreboard.h"

#include <algorithm>
#include <vector>

#include "enrolment/src/dialog_templates.h"
#include "enrolment/src/dialog_utils.h"
#include "enrolment/src/strings.h"
#include "platform/win/win32.h"

namespace ledger {
namespace {

constexpr int kStrikesCommand = 101;
constexpr int kSectionCommand = 102;

struct Board {
  win32::HWND owner;
  win32::HWND board;
};
std::vector<Board>& boards() {
  static std::vector<Board> b;
  return b;
}

// Draws directly on the box's own device context, which must be released to the same window. A box
// that the dialog lacks is passed over.
void tick(win32::HWND board, int id) {
  const win32::HWND box = win32::GetDlgItem(board, id);
  if (box == nullptr) return;
  const win32::HDC dc = win32::GetDC(box);
  CheckMark(dc, 4, 4);
  win32::ReleaseDC(box, dc);
}

}  // namespace

// Two strikes tick 2 boxes, five tick 3, and a negative value ticks none.
int strike_ticks(std::int32_t strikes) { return std::clamp<std::int32_t>(strikes, 0, 3); }
// The first section ticks nothing: section 1 gives 0, section 3 gives 2, and section 4 or above
// gives 3.
int section_ticks(std::int32_t section) { return std::clamp<std::int32_t>(section - 1, 0, 3); }

win32::HWND StartScore(win32::HWND owner, std::int32_t x, std::int32_t y) {
  const win32::HWND board =
      win32::CreateDialogParam(ledger_instance(), "SCOREBOARD", owner, ScoreboardCmd, 0);
  if (board == nullptr) return nullptr;
  // SWP_NOSIZE makes the two zeros after the position count for nothing, so the template's size
  // stays.
  win32::SetWindowPos(board, nullptr, x, y, 0, 0,
                      win32::SWP_NOSIZE | win32::SWP_NOZORDER | win32::SWP_NOACTIVATE);
  win32::ShowWindow(board, win32::SW_SHOWNOACTIVATE);
  boards().push_back({owner, board});
  return board;
}

win32::HWND score_board_of(win32::HWND owner) {
  for (const Board& b : boards())
    if (b.owner == owner) return b.board;
  return nullptr;
}

void UpdateScore(win32::HWND owner, std::int32_t strikes, const char* section) {
  const win32::HWND board = score_board_of(owner);
  if (board == nullptr) return;
  if (strikes != 0) win32::SendMessage(board, win32::WM_COMMAND, kStrikesCommand, strikes);
  if (section != nullptr && std::string_view(section) != "0")
    win32::SendMessage(board, win32::WM_COMMAND, kSectionCommand, faratol(section));
}

void EndScore(win32::HWND owner) {
  auto& all = boards();
  const auto it =
      std::find_if(all.begin(), all.end(), [&](const Board& b) { return b.owner == owner; });
  if (it == all.end()) return;
  // The handle is copied out first because erase invalidates the iterator. With the entry gone
  // before the window is destroyed, a lookup made during the destruction no longer finds this
  // board.
  const win32::HWND board = it->board;
  all.erase(it);
  win32::DestroyWindow(board);
}

win32::INT_PTR ScoreboardCmd(win32::HWND board, win32::UINT msg, win32::WPARAM wParam,
                             win32::LPARAM lParam) {
  switch (msg) {
    case win32::WM_INITDIALOG:
      return win32::TRUE;
    case win32::WM_COMMAND: {
      const int id = win32::LOWORD(wParam);
      const auto value = static_cast<std::int32_t>(lParam);
      if (id == kStrikesCommand) {
        for (int i = 1; i <= strike_ticks(value); ++i) tick(board, kStrikeBoxBase + i);
        return win32::TRUE;
      }
      if (id == kSectionCommand) {
        for (int i = 1; i <= section_ticks(value); ++i) tick(board, kSectionBoxBase + i);
        return win32::TRUE;
      }
      return win32::FALSE;
    }
    default:
      return win32::FALSE;
  }
}

std::int32_t CheckMark(win32::HDC dc, std::int32_t x, std::int32_t y) {
  if (dc == nullptr) return 0;
  const win32::HPEN pen = win32::CreatePen(win32::PS_SOLID, 2, win32::RGB(255, 0, 0));
  if (pen == nullptr) return 0;
  const win32::HGDIOBJ old = win32::SelectObject(dc, pen);
  // Two strokes make the mark. From (4, 4) the short one runs from (4, 7) to (4, 10) and the long
  // one from (5, 10) up to (11, 4).
  const bool ok = win32::MoveToEx(dc, x, y + 3, nullptr) && win32::LineTo(dc, x, y + 6) &&
                  win32::MoveToEx(dc, x + 1, y + 6, nullptr) && win32::LineTo(dc, x + 7, y);
  // The former pen goes back first, since GDI does not delete a pen that is still selected into a
  // device context.
  win32::SelectObject(dc, old);
  win32::DeleteObject(pen);
  return ok ? 1 : 0;
}

}  // namespace ledger
