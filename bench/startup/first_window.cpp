#include "bench/startup/first_window.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

namespace bench {

void FirstWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (reported_) return;
    reported_ = true;
    std::fputs("shown\n", stdout);
    std::fflush(stdout);
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
}

}  // namespace bench
