#pragma once
// The empty form of the start-up benchmark: on its first paint it writes
// "shown" and its processor time in microseconds to standard output and ends
// the program.

#include <QWidget>

namespace bench {

class FirstWindow : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool reported_ = false;
};

}  // namespace bench
