#pragma once
// Bounded appending into the lesson's fixed 8-bit text buffers.
#include <cstddef>

#include "lessons/invent/engine/ledger_math.h"

namespace inventory {

// Appends src to the NUL-terminated text in dst (size bytes in all),
// cutting what does not fit.
void AppendText(char* dst, std::size_t size, const char* src);
void SetText(char* dst, std::size_t size, const char* src);
// Appends a number through the library's formatter, cut to fit.
void AppendNumber(char* dst, std::size_t size, const LedgerMath& m, double value, int decimals,
                  bool trim);

template <std::size_t N>
void AppendText(char (&dst)[N], const char* src) {
  AppendText(dst, N, src);
}
template <std::size_t N>
void SetText(char (&dst)[N], const char* src) {
  SetText(dst, N, src);
}
template <std::size_t N>
void AppendNumber(char (&dst)[N], const LedgerMath& m, double value, int decimals, bool trim) {
  AppendNumber(dst, N, m, value, decimals, trim);
}

}  // namespace inventory
