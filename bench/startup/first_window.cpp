#include "bench/startup/first_window.h"

#include <QTimer>
#include <cstdio>
#include <ctime>

namespace bench {

void FirstWindow::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (reported_) return;
  reported_ = true;
  // Written when the event loop is back, after the window has been flushed.
  QTimer::singleShot(0, this, [this] { report(); });
}

void FirstWindow::report() {
  // The process's processor time so far, which load on the machine hardly changes.
  timespec cpu{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
  std::printf("shown %lld %dx%d %s\n",
              static_cast<long long>(cpu.tv_sec) * 1000000 + cpu.tv_nsec / 1000, width(), height(),
              windowTitle().toUtf8().constData());
  std::fflush(stdout);
}

}  // namespace bench
