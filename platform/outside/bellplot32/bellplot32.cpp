// bellplot32: the normal curve, its three shaded regions and their labels.
#include "platform/outside/bellplot32/bellplot32.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/gui/canvas.h"
#include "platform/gui/screen.h"

namespace {

constexpr double kAxisHalf = 4.0;  // the axis runs from -4 to 4

QColor fromColourRef(std::uint32_t c) {
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

double density(double z) { return std::exp(-z * z / 2.0); }

bool labelled(const char* text) {
  if (text == nullptr) return false;
  const std::string_view t(text);
  return !t.empty() && t != "0";
}

// The region between z1 and z2 under the curve, as a closed path.
QPainterPath region(double z1, double z2, double x0, double y0, double axis, double height) {
  QPainterPath path;
  auto px = [&](double z) { return x0 + (z + kAxisHalf) / (2 * kAxisHalf) * axis; };
  auto py = [&](double z) { return y0 - density(z) * height; };
  path.moveTo(px(z1), y0);
  const int steps = std::max(2, static_cast<int>(std::ceil((z2 - z1) * 40)));
  for (int i = 0; i <= steps; ++i) {
    const double z = z1 + (z2 - z1) * i / steps;
    path.lineTo(px(z), py(z));
  }
  path.lineTo(px(z2), y0);
  path.closeSubpath();
  return path;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) std::int32_t DisplayNDRozur(
    void* /*window*/, void* deviceContext, std::int32_t originX, std::int32_t originY,
    float widthFactor, float heightFactor, std::uint32_t leftColour, std::uint32_t middleColour,
    std::uint32_t rightColour, std::int32_t leftPosition, std::int32_t rightPosition,
    const char* leftLabel, const char* middleLabel, const char* rightLabel) {
  const platform::gui::ScreenMetrics screen = platform::gui::screenMetrics();
  const double axis = std::round(480.0 * widthFactor * screen.widthPixels / 640.0);
  const double height = 170.0 * heightFactor * screen.heightPixels / 480.0;
  auto* canvas = static_cast<platform::gui::Canvas*>(deviceContext);
  if (canvas == nullptr || axis <= 0) return static_cast<std::int32_t>(axis);

  const double x0 = originX, y0 = originY;
  const double z1 = std::clamp(leftPosition, 0, 1000) / 500.0 * kAxisHalf - kAxisHalf;
  const double z2 =
      std::clamp(std::max(leftPosition, rightPosition), 0, 1000) / 500.0 * kAxisHalf - kAxisHalf;
  auto px = [&](double z) { return x0 + (z + kAxisHalf) / (2 * kAxisHalf) * axis; };

  {
    QPainter p(&canvas->image());
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const std::uint32_t colours[3] = {leftColour, middleColour, rightColour};
    const double bounds[4] = {-kAxisHalf, z1, z2, kAxisHalf};
    for (int r = 0; r < 3; ++r) {
      if (bounds[r + 1] <= bounds[r]) continue;
      p.setBrush(fromColourRef(colours[r]));
      p.drawPath(region(bounds[r], bounds[r + 1], x0, y0, axis, height));
    }
    // The curve, the bounds and the baseline.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1));
    QPolygonF curve;
    for (int i = 0; i <= 320; ++i) {
      const double z = -kAxisHalf + 2 * kAxisHalf * i / 320.0;
      curve << QPointF(px(z), y0 - density(z) * height);
    }
    p.drawPolyline(curve);
    for (double z : {z1, z2})
      if (z > -kAxisHalf && z < kAxisHalf)
        p.drawLine(QPointF(px(z), y0), QPointF(px(z), y0 - density(z) * height));
    p.drawLine(QPointF(x0, y0), QPointF(x0 + axis, y0));
  }
  canvas->markChanged(QRect(static_cast<int>(x0) - 1, static_cast<int>(y0 - height) - 2,
                            static_cast<int>(axis) + 3, static_cast<int>(height) + 4));

  // The labels, in the surface's font, keeping its colours and print position.
  const QColor fore = canvas->foreColor();
  const bool transparent = canvas->fontTransparent();
  const double cx = canvas->currentX(), cy = canvas->currentY();
  canvas->setFontTransparent(true);
  canvas->setForeColor(Qt::black);
  auto put = [&](const char* text, double x, double y) {
    const std::string_view t(text);
    canvas->moveTo(x - canvas->textWidth(t) / 2, y - canvas->textHeight(t) / 2);
    canvas->print(t, false);
  };
  const double lineHeight = canvas->textHeight("X");
  if (labelled(middleLabel)) {
    const double mid = (z1 + z2) / 2;
    const std::string_view t(middleLabel);
    const double w = canvas->textWidth(t), h = canvas->textHeight(t);
    // The lowest and the highest the curve stands over the text's width
    // centred at the region's middle.
    double lowest = height, highest = 0;
    const double halfSpan = w / 2 / axis * 2 * kAxisHalf;
    for (int i = 0; i <= 16; ++i) {
      const double z = std::clamp(mid - halfSpan + 2 * halfSpan * i / 16, -kAxisHalf, kAxisHalf);
      lowest = std::min(lowest, density(z) * height);
      highest = std::max(highest, density(z) * height);
    }
    // Inside a wide enough region where the text clears the curve and the
    // axis; else above the curve at its middle, clear of it over the text's
    // width (a thin tail holds no text).
    double y = y0 - density(mid) * height * 0.4;
    const bool inside = z2 - z1 > 0.6 && y - h / 2 >= y0 - lowest + 1 && y + h / 2 <= y0 - 1;
    if (!inside) y = std::min(y0 - density(mid) * height - lineHeight, y0 - highest - h / 2 - 2);
    put(middleLabel, px(mid), y);
  }
  if (labelled(leftLabel)) put(leftLabel, px(std::max(-3.2, z1 - 0.9)), y0 - lineHeight);
  if (labelled(rightLabel)) put(rightLabel, px(std::min(3.2, z2 + 0.9)), y0 - lineHeight);
  canvas->setForeColor(fore);
  canvas->setFontTransparent(transparent);
  canvas->moveTo(cx, cy);
  return static_cast<std::int32_t>(axis);
}
