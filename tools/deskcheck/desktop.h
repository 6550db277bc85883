#pragma once
// A student's desktop for one run of the desktop check: an X server of the
// run's own (Xvfb on a free display number) with a small window manager
// (openbox) on it; both end with the object.
#include <QProcess>
#include <memory>
#include <string>

#include "tools/layoutcheck/x_server.h"

namespace deskcheck {

class Desktop {
 public:
  // Whether Xvfb, openbox, xdotool and wmctrl are all installed.
  static bool available(std::string* missing);
  Desktop(int width, int height);
  ~Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  const std::string& display() const { return x_.display(); }

 private:
  layoutcheck::XServer x_;
  QProcess manager_;
  std::string error_;
};

}  // namespace deskcheck
