#pragma once
// A student's desktop for one run of the desktop check: an X server of the
// run's own (Xvfb on a free display number) with its window manager
// (openbox, started by the layout check's X server); it ends with the object.
#include <string>

#include "tools/layoutcheck/x_server.h"

namespace deskcheck {

class Desktop {
 public:
  // Whether Xvfb, openbox, xdotool and wmctrl are all installed; else the missing one.
  static bool available(std::string* missing);
  // Whether an X server answers on DISPLAY (":N") within 10 s, asked through xdotool.
  static bool answers(const std::string& display);
  Desktop(int width, int height) : x_(width, height) {}

  bool ok() const { return x_.ok(); }
  const std::string& error() const { return x_.error(); }
  const std::string& display() const { return x_.display(); }

 private:
  layoutcheck::XServer x_;
};

}  // namespace deskcheck
