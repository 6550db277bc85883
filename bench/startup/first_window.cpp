#include "bench/startup/first_window.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <ctime>

namespace bench {

void FirstWindow::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (reported_) return;
  reported_ = true;
  // The process's processor time so far, which load on the machine hardly changes.
  timespec cpu{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
  std::printf("shown %lld\n", static_cast<long long>(cpu.tv_sec) * 1000000 + cpu.tv_nsec / 1000);
  std::fflush(stdout);
  QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
}

}  // namespace bench
