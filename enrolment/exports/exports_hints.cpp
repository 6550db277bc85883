// Exports of the hint window, the help list and the score board.
#include <cstdint>

#include "enrolment/exports/exports_api.h"
#include "enrolment/src/helplist.h"
#include "enrolment/src/hints.h"
#include "enrolment/src/scoreboard.h"

namespace {
win32::HWND window(LedgerHandle h) { return static_cast<win32::HWND>(h); }
}  // namespace

#define LEDGER_DIALOG_PROC(name)                                                                 \
  LEDGER_EXPORT LedgerResult name(LedgerHandle dialog, std::uint32_t msg, LedgerWParam wParam, \
                                  LedgerLParam lParam) {                                       \
    return ledger::name(window(dialog), msg, wParam, lParam);                                  \
  }

LEDGER_EXPORT std::int32_t StartHints(LedgerHandle owner, std::int32_t pages, std::int32_t width,
                                      std::int32_t height) {
  return ledger::StartHints(window(owner), pages, width, height);
}
LEDGER_EXPORT LedgerHandle GetHintDC(std::int32_t set, std::int32_t page) { return ledger::GetHintDC(set, page); }
LEDGER_EXPORT void ReleaseHintDC(std::int32_t set) { ledger::ReleaseHintDC(set); }
LEDGER_EXPORT std::int32_t ShowHints(std::int32_t set, std::int32_t first_page, std::int32_t modal) {
  return ledger::ShowHints(set, first_page, modal);
}
LEDGER_EXPORT void EndHints(std::int32_t set) { ledger::EndHints(set); }
LEDGER_EXPORT std::int32_t GrayedItemAtPos(LedgerHandle w, std::int16_t x, std::int16_t y) {
  return ledger::GrayedItemAtPos(window(w), x, y);
}
LEDGER_EXPORT std::int32_t show_help(LedgerHandle owner, LedgerHandle instance, const char* list) {
  return ledger::show_help(window(owner), static_cast<win32::HINSTANCE>(instance), list);
}
LEDGER_EXPORT LedgerHandle StartScore(LedgerHandle owner, std::int32_t x, std::int32_t y) {
  return ledger::StartScore(window(owner), x, y);
}
LEDGER_EXPORT void UpdateScore(LedgerHandle owner, std::int32_t strikes, const char* section) {
  ledger::UpdateScore(window(owner), strikes, section);
}
LEDGER_EXPORT void EndScore(LedgerHandle owner) { ledger::EndScore(window(owner)); }
LEDGER_EXPORT std::int32_t CheckMark(LedgerHandle dc, std::int32_t x, std::int32_t y) {
  return ledger::CheckMark(static_cast<win32::HDC>(dc), x, y);
}

LEDGER_DIALOG_PROC(HintCmd)
LEDGER_DIALOG_PROC(HelpCmd)
LEDGER_DIALOG_PROC(ScoreboardCmd)
