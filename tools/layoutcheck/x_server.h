#pragma once
// An X server of the walk's own (Xvfb) for running a walk on a real display:
// it takes the first free display number itself (-displayfd), so that runs
// side by side never share one (MARLOWICK_XVFB_DISPLAYS=FIRST-LAST keeps it
// to those numbers), and it ends with the object. A window
// manager (openbox) runs on it, started once the server accepts connections
// and ready before the constructor returns.
#include <QProcess>
#include <string>

namespace layoutcheck {

class XServer {
 public:
  // Whether Xvfb can be started at all (it is on the search path).
  static bool available();
  // Whether the window manager can be started (openbox is on the search path).
  static bool managerAvailable();
  // Starts a server with one screen of WIDTHxHEIGHT pixels; see ok() and error().
  XServer(int width, int height);
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  bool ok() const { return !display_.empty(); }
  // ":N" for DISPLAY.
  const std::string& display() const { return display_; }
  const std::string& error() const { return error_; }

 private:
  // Starts Xvfb on display `number` (-1: the first free one); false when
  // it gave no display.
  bool start(const QString& xvfb, int width, int height, int number);
  void startManager();
  QProcess process_;
  QProcess manager_;
  std::string display_, error_;
};

}  // namespace layoutcheck
