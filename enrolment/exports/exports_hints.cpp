// Exports of the hint window, the help list and the score board.
#include <cstdint>

#include "enrolment/exports/exports_api.h"
#include "enrolment/src/dialog_utils.h"
#include "enrolment/src/helplist.h"
#include "enrolment/src/hints.h"
#include "enrolment/src/scoreboard.h"

LEDGER_EXPORT std::int32_t StartHints(LedgerHandle owner, std::int32_t pages, std::int32_t width,
                                      std::int32_t height) {
  return ledger::StartHints(ledger::as_window(owner), pages, width, height);
}
LEDGER_EXPORT LedgerHandle GetHintDC(std::int32_t set, std::int32_t page) {
  return ledger::GetHintDC(set, page);
}
LEDGER_EXPORT void ReleaseHintDC(std::int32_t set) { ledger::ReleaseHintDC(set); }
LEDGER_EXPORT std::int32_t ShowHints(std::int32_t set, std::int32_t first_page,
                                     std::int32_t modal) {
  return ledger::ShowHints(set, first_page, modal);
}
LEDGER_EXPORT void EndHints(std::int32_t set) { ledger::EndHints(set); }
LEDGER_EXPORT std::int32_t GrayedItemAtPos(LedgerHandle w, std::int16_t x, std::int16_t y) {
  return ledger::GrayedItemAtPos(ledger::as_window(w), x, y);
}
LEDGER_EXPORT std::int32_t show_help(LedgerHandle owner, LedgerHandle instance, const char* list) {
  return ledger::show_help(ledger::as_window(owner), static_cast<win32::HINSTANCE>(instance), list);
}
LEDGER_EXPORT LedgerHandle StartScore(LedgerHandle owner, std::int32_t x, std::int32_t y) {
  return ledger::StartScore(ledger::as_window(owner), x, y);
}
LEDGER_EXPORT void UpdateScore(LedgerHandle owner, std::int32_t strikes, const char* section) {
  ledger::UpdateScore(ledger::as_window(owner), strikes, section);
}
LEDGER_EXPORT void EndScore(LedgerHandle owner) { ledger::EndScore(ledger::as_window(owner)); }
LEDGER_EXPORT std::int32_t CheckMark(LedgerHandle dc, std::int32_t x, std::int32_t y) {
  return ledger::CheckMark(static_cast<win32::HDC>(dc), x, y);
}

LEDGER_DIALOG_PROC(HintCmd)
LEDGER_DIALOG_PROC(HelpCmd)
LEDGER_DIALOG_PROC(ScoreboardCmd)
