#include "lessons/invent/engine/text_buffer.h"

#include <cstring>

namespace inventory {

void AppendText(char* dst, std::size_t size, const char* src) {
  if (size == 0) return;
  std::size_t used = ::strnlen(dst, size - 1);
  while (*src != '\0' && used + 1 < size) dst[used++] = *src++;
  dst[used] = '\0';
}

void SetText(char* dst, std::size_t size, const char* src) {
  if (size == 0) return;
  dst[0] = '\0';
  AppendText(dst, size, src);
}

void AppendNumber(char* dst, std::size_t size, const LedgerMath& m, double value, int decimals,
                  bool trim) {
  char number[64] = {};
  // The formatter writes at most a sign, 10 integer digits, the point and
  // the decimals; the lesson never asks for more than 8 decimals.
  m.catdbl(number, value, decimals, trim ? 1 : 0);
  AppendText(dst, size, number);
}

}  // namespace inventory
