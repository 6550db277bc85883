#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <memory>

#include "platform/gui/disabled_look.h"
#include "platform/gui/palette.h"
#include "platform/gui/tests/gui_test_support.h"

namespace {

// The button's panel as `style` draws it, on a magenta ground so that every
// pixel the style leaves alone shows too.
QImage panel(const QStyle& style, const QStyleOptionButton& option, const QSize& canvas,
             bool smooth) {
  QImage image(canvas, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::magenta);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, smooth);
  style.drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter, nullptr);
  return image;
}

// The classic style draws a push button's panel pixel for pixel as the
// toolkit's Windows style does: raised, pressed, held on, default, too small
// for the inner shades, in a rectangle that does not start at the corner,
// and with a smoothing painter.
TEST(ClassicStyle, PushButtonPanelsAreTheWindowsStylesPixels) {
  const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
  ASSERT_NE(windows, nullptr);
  const std::unique_ptr<QStyle> classic(
      platform::gui::makeClassicStyle(QStyleFactory::create(QStringLiteral("Windows"))));
  QPalette palette;
  palette.setColor(QPalette::Button, platform::gui::systemColor(15));
  palette.setColor(QPalette::Light, platform::gui::systemColor(20));
  palette.setColor(QPalette::Dark, platform::gui::systemColor(16));
  palette.setColor(QPalette::Shadow, platform::gui::systemColor(21));
  struct Case {
    QRect rect;
    QStyle::State state;
    QStyleOptionButton::ButtonFeatures features;
    bool smooth;
  };
  const QStyle::State enabled = QStyle::State_Enabled;
  const Case cases[] = {
      {{0, 0, 75, 23}, enabled | QStyle::State_Raised, {}, false},
      {{3, 2, 75, 23}, enabled | QStyle::State_Sunken, {}, false},
      {{3, 2, 40, 20}, enabled | QStyle::State_On, {}, false},
      {{3, 2, 40, 20}, enabled | QStyle::State_On | QStyle::State_Sunken, {}, false},
      {{1, 1, 60, 25}, enabled | QStyle::State_Raised, QStyleOptionButton::DefaultButton, false},
      {{1, 1, 60, 25}, enabled | QStyle::State_Sunken, QStyleOptionButton::DefaultButton, false},
      {{0, 0, 4, 4}, enabled | QStyle::State_Raised, {}, false},
      {{2, 2, 5, 3}, enabled | QStyle::State_Sunken, {}, false},
      {{2, 2, 1, 9}, enabled | QStyle::State_Raised, {}, false},
      {{0, 0, 400, 33}, QStyle::State_Raised, {}, false},
      {{1, 1, 30, 12}, enabled, {}, false},
      {{1, 1, 30, 12}, enabled | QStyle::State_Raised, {}, true},
  };
  for (const Case& c : cases) {
    QStyleOptionButton option;
    option.rect = c.rect;
    option.state = c.state;
    option.features = c.features;
    option.palette = palette;
    const QSize canvas(c.rect.right() + 4, c.rect.bottom() + 4);
    EXPECT_EQ(panel(*classic, option, canvas, c.smooth), panel(*windows, option, canvas, c.smooth))
        << c.rect.x() << "," << c.rect.y() << " " << c.rect.width() << "x" << c.rect.height()
        << " state " << int(c.state) << " features " << int(c.features);
  }
}

}  // namespace
