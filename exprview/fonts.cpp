// Rounding helpers and the font and pen bookkeeping of one call.

#include <cmath>

#include "exprview/layout.h"

namespace exprview {

namespace {
// Far beyond anything drawable, yet far from the 64-bit limits.
constexpr double kClamp = 1e15;
}  // namespace

Px nearest(double x) {
  if (std::isnan(x)) return 0;
  if (x > kClamp) x = kClamp;
  if (x < -kClamp) x = -kClamp;
  return Px(std::nearbyint(x));
}

Px floorPx(double x) {
  if (std::isnan(x)) return 0;
  if (x > kClamp) x = kClamp;
  if (x < -kClamp) x = -kClamp;
  return Px(std::floor(x));
}

Px parenInset(Px a) {
  // An arc of height 0 or 1 has no depth (and no root of a negative number).
  if (a <= 1) return 0;
  const double b = std::round(double(a + 1) / 2.0);  // halves away from zero
  const double square = double(a) * double(a) - b * b;
  return a - nearest(std::sqrt(square < 0 ? 0 : square));
}

FontKeeper::~FontKeeper() { restore(); }

void FontKeeper::select(const FontRequest& request) {
  // The font of ours selected now goes before the next is made (the entry
  // font stands in between), so that one created font at most is alive.
  if (holdingEntry_ && created_ != 0) {
    dc_.selectFont(entry_);
    dc_.deleteFont(created_);
    created_ = 0;
  }
  const FontHandle font = dc_.createFont(request);
  const FontHandle previous = dc_.selectFont(font);
  // The first font selected in a call replaces the entry font, which is held
  // to be selected back at the end.
  if (!holdingEntry_) {
    entry_ = previous;
    holdingEntry_ = true;
  }
  created_ = font;
}

void FontKeeper::restore() {
  if (!holdingEntry_) return;
  const FontHandle selected = dc_.selectFont(entry_);
  if (created_ != 0 && selected == created_) dc_.deleteFont(created_);
  created_ = 0;
  holdingEntry_ = false;
}

ScopedPen::ScopedPen(Device& dc, Colour colour)
    : dc_(dc), pen_(dc.createPen(colour)), previous_(dc.selectPen(pen_)) {}

ScopedPen::~ScopedPen() {
  dc_.selectPen(previous_);
  dc_.deletePen(pen_);
}

}  // namespace exprview
