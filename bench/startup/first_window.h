#pragma once
// The window of the plain Qt baseline: once its first paint is on the screen
// it writes "shown CPU_MICROSECONDS WIDTHxHEIGHT TITLE" to standard output,
// the line the suite's programs write under MARLOWICK_FIRST_WINDOW, and goes
// on running until the benchmark ends it.

#include <QWidget>

namespace bench {

class FirstWindow : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void report();
  bool reported_ = false;
};

}  // namespace bench
