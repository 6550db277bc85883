// A version library whose copyright-year text fills all 15 characters without a NUL.
#include <cstring>

extern "C" __attribute__((visibility("default"))) double Ver_Info() { return 2.5; }

extern "C" __attribute__((visibility("default"))) int GetCopyRightYear(char* buffer) {
  std::memcpy(buffer, "1997-2026 abcde", 15);
  return 15;
}
