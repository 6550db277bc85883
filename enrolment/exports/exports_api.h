// What every export of the library shares: C names with default visibility
// (the library is built with hidden visibility, so only these leave it), the
// pointer-sized handle type that stands for the old 32-bit window, drawing
// context and memory handles, and the dialog-procedure argument types.
#pragma once

#include <cstdint>

#define LEDGER_EXPORT extern "C" __attribute__((visibility("default")))

// A window, drawing context or global-memory handle.
typedef void* LedgerHandle;
// The message arguments and result of a dialog or hook procedure.
typedef std::uintptr_t LedgerWParam;
typedef std::intptr_t LedgerLParam;
typedef std::intptr_t LedgerResult;
