// The baseline: a plain Qt Widgets program that shows one empty window; with
// "text" one that also shows a line of text on a button (so it loads the
// font system as every program with text does); with "texts FILE" one that
// shows, as labels, the texts a program of the suite showed in its first
// window, each in the font it was shown in (the lines MARLOWICK_FIRST_WINDOW_TEXTS
// writes), so that it renders the same glyphs in the same fonts.
//   bench_plain_form [WIDTHxHEIGHT] [text | texts FILE]   (default 320x240, empty)
#include <QApplication>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QString>

#include "bench/startup/first_window.h"

namespace {

// Labels of the texts in FILE, placed in columns from the top left.
void showTexts(QWidget& form, const QString& file) {
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) return;
  int x = 8, y = 8, columnWidth = 0;
  while (!in.atEnd()) {
    const QStringList fields = QString::fromUtf8(in.readLine()).chopped(1).split(QLatin1Char('\t'));
    if (fields.size() < 6) continue;
    QFont font(fields[4]);
    font.setPixelSize(std::max(1, fields[0].toInt()));
    font.setWeight(QFont::Weight(fields[1].toInt()));
    font.setItalic(fields[2] == QLatin1String("1"));
    if (fields[3] != QLatin1String("1"))
      font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    QString text = fields.mid(5).join(QLatin1Char('\t'));
    text.replace(QLatin1String("\\n"), QLatin1String("\n"));
    auto* label = new QLabel(text, &form);
    label->setFont(font);
    label->adjustSize();
    if (y > 8 && y + label->height() > form.height()) {
      x += columnWidth;
      y = 8;
      columnWidth = 0;
    }
    label->move(x, y);
    y += label->height();
    columnWidth = std::max(columnWidth, label->width());
  }
}

}  // namespace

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
  const QString mode = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
  if (mode == QLatin1String("text")) {
    auto* button = new QPushButton(QStringLiteral("Quality Control Charts"), &form);
    button->move(8, 8);
  } else if (mode == QLatin1String("texts") && argc > 3) {
    showTexts(form, QString::fromLocal8Bit(argv[3]));
  }
  form.show();
  return QApplication::exec();
}
