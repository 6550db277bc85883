// A plain Qt program that shows one empty window: the baseline.
#include <QApplication>

#include "bench/startup/first_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  bench::FirstWindow form;
  form.setWindowTitle(QStringLiteral("Form1"));
  form.resize(320, 240);
  form.show();
  return QApplication::exec();
}
