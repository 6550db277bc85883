// libFuzzer entry: the first four bytes choose alignment, scale mode, factor,
// italics, entry colour, font and exponent size; the rest is the markup. A
// failed check aborts with what failed.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "exprview/tests/markup_check.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (const char* dir = std::getenv("EXPRVIEW_SEED_CORPUS")) {
    int index = 0;
    for (const std::string& seed : exprview::testing::seedMarkups()) {
      for (const char* head : {"\x03\x03\x00\x0b", "\x00\x01\x14\x10", "\x0c\x06\x2b\x1e"}) {
        std::ofstream out(std::string(dir) + "/seed" + std::to_string(index++), std::ios::binary);
        out.write(head, 4);
        out << seed;
      }
    }
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string why = exprview::testing::checkFuzzInput(data, size);
  if (!why.empty()) {
    std::fprintf(stderr, "check failed: %s\n", why.c_str());
    std::abort();
  }
  return 0;
}
