// Exports whose operations are not built yet: sign-in and enrolment,
// certificate display, registration, printing and saving, the series
// choice, user IDs and instructor passwords, the hint window and help list,
// the score board, the print helpers and the dialog utilities. Each takes
// its arguments and returns its failure value, so that every assigned
// ordinal binds and a caller sees a clean refusal.
#include <cstdint>
#include <cstring>

#include "enrolment/exports/exports_api.h"

using std::int32_t;
using Wnd = LedgerHandle;

#define DIALOG_PROC(name) \
  LEDGER_EXPORT LedgerResult name(Wnd, std::uint32_t, LedgerWParam, LedgerLParam) { return 0; }
