// zephver3: the suite's version number and copyright year.
#include <cstring>

namespace {
constexpr double kSuiteVersion = 1.0;
constexpr const char* kCopyrightYear = "1997-2026";
}  // namespace

extern "C" __attribute__((visibility("default"))) double Ver_Info() { return kSuiteVersion; }

// Writes the copyright year, NUL-terminated, into a buffer of 15 characters;
// returns its length.
extern "C" __attribute__((visibility("default"))) int GetCopyRightYear(char* buffer) {
  if (buffer == nullptr) return 0;
  std::strncpy(buffer, kCopyrightYear, 14);
  buffer[14] = '\0';
  return static_cast<int>(std::strlen(buffer));
}

// The ordinal table: the lesson programs bind the version by ordinal 1.
#include "platform/base/ordinaltable.h"

extern "C" __attribute__((visibility("default"))) const MarlowickOrdinal*
marlowick_ordinal_table() {
  static const MarlowickOrdinal table[] = {{1, "Ver_Info"}, {2, "GetCopyRightYear"}, {0, nullptr}};
  return table;
}
