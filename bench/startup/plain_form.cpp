// The baseline: a plain Qt Widgets program that shows one empty window; with
// "text" one that also shows a line of text on a button (so it loads the
// font system as every program with text does); with "texts FILE" one that
// shows the texts a program of the suite showed in its first window, each in
// the font and on the kind of widget (label, button, menu bar) it was shown on
// (the lines MARLOWICK_FIRST_WINDOW_TEXTS writes), so that it renders the same
// glyphs in the same fonts.
//   bench_plain_form [WIDTHxHEIGHT] [text | texts FILE]   (default 320x240, empty)
#include <QApplication>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QString>

#include "bench/startup/first_window.h"

namespace {

// The texts in FILE on the kinds of widget that showed them: menu titles in a
// menu bar along the top, buttons and labels placed in columns below it.
void showTexts(QWidget& form, const QString& file) {
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) return;
  QMenuBar* bar = nullptr;
  int x = 8, top = 8, y = 8, columnWidth = 0;
  while (!in.atEnd()) {
    const QStringList fields = QString::fromUtf8(in.readLine()).chopped(1).split(QLatin1Char('\t'));
    if (fields.size() < 7) continue;
    QFont font(fields[5]);
    font.setPixelSize(std::max(1, fields[1].toInt()));
    font.setWeight(QFont::Weight(fields[2].toInt()));
    font.setItalic(fields[3] == QLatin1String("1"));
    if (fields[4] != QLatin1String("1"))
      font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    QString text = fields.mid(6).join(QLatin1Char('\t'));
    text.replace(QLatin1String("\\n"), QLatin1String("\n"));
    if (fields[0] == QLatin1String("menu")) {
      if (bar == nullptr) {
        bar = new QMenuBar(&form);
        bar->setFont(font);
      }
      bar->addMenu(text);
      bar->adjustSize();
      bar->resize(form.width(), bar->height());
      top = y = std::max(top, bar->height() + 8);
      continue;
    }
    QWidget* shown = fields[0] == QLatin1String("button")
                         ? static_cast<QWidget*>(new QPushButton(text, &form))
                         : new QLabel(text, &form);
    shown->setFont(font);
    shown->adjustSize();
    if (y > top && y + shown->height() > form.height()) {
      x += columnWidth;
      y = top;
      columnWidth = 0;
    }
    shown->move(x, y);
    y += shown->height();
    columnWidth = std::max(columnWidth, shown->width());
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
