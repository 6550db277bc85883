#include "tools/deskcheck/desktop.h"

#include <QStandardPaths>

namespace deskcheck {

bool Desktop::available(std::string* missing) {
  for (const char* tool : {"Xvfb", "openbox", "xdotool", "wmctrl"})
    if (QStandardPaths::findExecutable(tool).isEmpty()) {
      if (missing) *missing = tool;
      return false;
    }
  return true;
}

}  // namespace deskcheck
