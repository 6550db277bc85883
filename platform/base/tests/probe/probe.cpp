// A small suite-style library for the binding tests: two functions and their ordinals.
#include "platform/base/ordinaltable.h"

extern "C" {

__attribute__((visibility("default"))) int probe_twice(int value) { return value * 2; }

__attribute__((visibility("default"))) const char* probe_name() { return "probe"; }

__attribute__((visibility("default"))) const MarlowickOrdinal* marlowick_ordinal_table() {
  static const MarlowickOrdinal table[] = {
      {1, "probe_twice"},
      {7, "probe_name"},
      {9, "probe_unexported"},
      {0, nullptr},
  };
  return table;
}
}
