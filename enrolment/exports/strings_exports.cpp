// Exports of the text, memory and conversion helpers.
#include <cstdint>

#include "enrolment/exports/exports_api.h"
#include "enrolment/src/strings.h"

LEDGER_EXPORT char* farstrncpy(char* dst, const char* src, std::uint16_t n) {
  return ledger::farstrncpy(dst, src, n);
}
LEDGER_EXPORT char* farstrcat(char* dst, const char* src) { return ledger::farstrcat(dst, src); }
LEDGER_EXPORT char* farstrncat(char* dst, const char* src, std::uint16_t n) {
  return ledger::farstrncat(dst, src, n);
}
LEDGER_EXPORT char* farstrchr(const char* s, char c) { return ledger::farstrchr(s, c); }
LEDGER_EXPORT char* farstrrchr(const char* s, char c) { return ledger::farstrrchr(s, c); }
LEDGER_EXPORT char* farstrstr(const char* s, const char* tail) {
  return ledger::farstrstr(s, tail);
}
LEDGER_EXPORT char* farstrstrn(const char* s, const char* pattern, std::uint16_t n) {
  return ledger::farstrstrn(s, pattern, n);
}
LEDGER_EXPORT std::int32_t farstrncmp(const char* a, const char* b, std::uint16_t n) {
  return ledger::farstrncmp(a, b, n);
}
LEDGER_EXPORT std::int32_t farstrnicmp(const char* a, const char* b, std::int32_t n) {
  return ledger::farstrnicmp(a, b, n);
}
LEDGER_EXPORT char* farstrupr(char* s) { return ledger::farstrupr(s); }
LEDGER_EXPORT void* farmemcpy(void* dst, const void* src, std::int32_t n) {
  return ledger::farmemcpy(dst, src, n);
}
LEDGER_EXPORT void* farmemmove(void* dst, const void* src, std::int32_t n) {
  return ledger::farmemmove(dst, src, n);
}
LEDGER_EXPORT void farmemset(void* p, std::uint8_t value, std::int32_t n) {
  ledger::farmemset(p, value, n);
}
LEDGER_EXPORT void farqsort(void* base, std::int32_t count, std::int32_t size,
                            ledger::CompareRoutine compare) {
  ledger::farqsort(base, count, size, compare);
}
LEDGER_EXPORT void addchars(char* dst, std::int32_t count, const char* piece) {
  ledger::addchars(dst, count, piece);
}
LEDGER_EXPORT char* strpchr(char* s, char c) { return ledger::strpchr(s, c); }
LEDGER_EXPORT char* rplcchr(char* s, char from, char to) { return ledger::rplcchr(s, from, to); }
LEDGER_EXPORT char* strpre(char* s, const char* prefix) { return ledger::strpre(s, prefix); }
LEDGER_EXPORT char* name_reverse(char* name) { return ledger::name_reverse(name); }
LEDGER_EXPORT std::intptr_t get_address(std::intptr_t value) { return ledger::get_address(value); }
LEDGER_EXPORT std::int32_t faratoi(const char* text) { return ledger::faratoi(text); }
LEDGER_EXPORT double faratof(const char* text) { return ledger::faratof(text); }
LEDGER_EXPORT std::int32_t faratol(const char* text) { return ledger::faratol(text); }
LEDGER_EXPORT char* faritoa(std::int32_t value, char* dst, std::int32_t radix) {
  return ledger::faritoa(value, dst, radix);
}
LEDGER_EXPORT char* farltoa(std::int32_t value, char* dst, std::int32_t radix) {
  return ledger::farltoa(value, dst, radix);
}
LEDGER_EXPORT std::int32_t is_int(const char* text) { return ledger::is_int(text); }
LEDGER_EXPORT std::int32_t is_float(const char* text) { return ledger::is_float(text); }
