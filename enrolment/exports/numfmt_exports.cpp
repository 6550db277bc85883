// Exports of rounding and the appending number formatters. The C names round
// and trunc are also the C library's: this file includes no math header, and
// the library's own code calls round_places and trunc_places.
#include <cstdint>

#include "enrolment/exports/exports_api.h"
#include "enrolment/src/numfmt.h"

// The suite's round and trunc take a number of decimals; the compiler knows
// the C library's one-argument functions of the same names.
#pragma GCC diagnostic ignored "-Wbuiltin-declaration-mismatch"

LEDGER_EXPORT double round(double x, std::int32_t places) {
  return ledger::round_places(x, places);
}
LEDGER_EXPORT double trunc(double x, std::int32_t places) {
  return ledger::trunc_places(x, places);
}
LEDGER_EXPORT char* catint(char* dst, std::int32_t value) { return ledger::catint(dst, value); }
LEDGER_EXPORT char* catlong(char* dst, std::int32_t value) { return ledger::catlong(dst, value); }
LEDGER_EXPORT void catdbl(char* dst, double value, std::int32_t places, std::int32_t trim) {
  ledger::catdbl(dst, value, places, trim);
}
LEDGER_EXPORT void itoadd(std::int32_t value, char* dst, std::int32_t width) {
  ledger::itoadd(value, dst, width);
}
LEDGER_EXPORT void ltoadd(std::int32_t value, char* dst, std::int32_t width) {
  ledger::ltoadd(value, dst, width);
}
LEDGER_EXPORT void ltoadd_new(std::int32_t value, char* dst, std::int32_t width) {
  ledger::ltoadd_new(value, dst, width);
}
LEDGER_EXPORT void ftoadd(double value, char* dst, std::int32_t width, std::int32_t places) {
  ledger::ftoadd(value, dst, width, places);
}
LEDGER_EXPORT void justify(std::int32_t pad, char* dst, std::int32_t width, const char* src) {
  ledger::justify(pad, dst, width, src);
}
