#pragma once
// What a shown window that shows only its colour (platform/gui/colour_window.h)
// must be: a window with no backing store of its own whose grab is its colour
// throughout, shown and painted without a complaint from Qt's paint system.

#include <gtest/gtest.h>

#include <QBackingStore>
#include <QColor>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtGlobal>

namespace colour_window_check {

// Qt's warnings about painting while it lives (a paint that finds no paint
// engine says so).
class Warnings {
 public:
  Warnings() : previous_(qInstallMessageHandler(&Warnings::record)) { seen().clear(); }
  ~Warnings() { qInstallMessageHandler(previous_); }
  Warnings(const Warnings&) = delete;
  Warnings& operator=(const Warnings&) = delete;
  static QStringList& seen() {
    static QStringList list;
    return list;
  }

 private:
  static void record(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtDebugMsg && type != QtInfoMsg &&
        text.contains(QLatin1String("paint"), Qt::CaseInsensitive))
      seen() << text;
  }
  QtMessageHandler previous_;
};

inline void expectOnlyItsColour(QWidget* window, const QColor& colour) {
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->isVisible());
  // The window exposed and painted, children and all.
  window->update();
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  // Qt may have made the store as the window was made; it is never given a
  // size, so it holds no image.
  const QBackingStore* store = window->backingStore();
  EXPECT_TRUE(store == nullptr || store->size().isEmpty())
      << "the window keeps an image of its pixels, " << store->size().width() << "x"
      << store->size().height();
  const QImage shot = window->grab().toImage();
  ASSERT_EQ(shot.size(), window->size());
  const int w = shot.width() - 1;
  const int h = shot.height() - 1;
  for (const QPoint p :
       {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h), QPoint(w / 2, h / 2)})
    EXPECT_EQ(shot.pixelColor(p).rgb(), colour.rgb()) << "at " << p.x() << "," << p.y();
}

}  // namespace colour_window_check
