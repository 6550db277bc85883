// The baseline: a plain Qt Widgets program that shows one empty window, or
// with "text" one that also shows a line of text on a button (so it loads the
// font system as every program with text does).
//   bench_plain_form [WIDTHxHEIGHT] [text]   (default 320x240, empty)
#include <QApplication>
#include <QPushButton>
#include <QString>

#include "bench/startup/first_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int width = 320, height = 240;
  if (argc > 1) {
    const QStringList size = QString::fromLocal8Bit(argv[1]).split(QLatin1Char('x'));
    if (size.size() == 2 && size[0].toInt() > 0 && size[1].toInt() > 0) {
      width = size[0].toInt();
      height = size[1].toInt();
    }
  }
  bench::FirstWindow form;
  form.setWindowTitle(QStringLiteral("Form1"));
  form.resize(width, height);
  if (argc > 2 && QString::fromLocal8Bit(argv[2]) == QLatin1String("text")) {
    auto* button = new QPushButton(QStringLiteral("Quality Control Charts"), &form);
    button->move(8, 8);
  }
  form.show();
  return QApplication::exec();
}
