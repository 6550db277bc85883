/*
 * Formats a button's index into its icon's name: 3 gives indexicon03.png.
 */
#include "launcher/icons.h"

#include <cstdio>

namespace launcher {

std::string moduleIconFile(int i) {
  char name[32];
  std::snprintf(name, sizeof name, "indexicon%02d.png", i);
  return name;
}

}  // namespace launcher
