/*
 * Measures label captions in their own fonts and moves the labels of a form by the result. Pixel
 * measures are turned into the form's scale before they meet a label's position or size, so that
 * the sums stay in one unit. KeepClearOf takes the end of the first text from LabelTextRight,
 * while KeepLineHeight stands alone.
 */
#include "shell/pages/label_fit.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/gui/fonts.h"

namespace shell {

namespace {

// The width of `text` in the font of `label`, in the scale of `form`.
double textWidth(const forms::Form& form, const forms::Label& label, const std::string& text) {
  const forms::Font& f = label.font();
  const QFontMetricsF fm(platform::gui::makeFont(f));
  const double pixels = fm.horizontalAdvance(platform::gui::decodeForFace(f.name, text));
  return form.ScaleX(pixels, forms::vbPixels, forms::vbUser);
}

}  // namespace

double LabelTextRight(const forms::Form& form, const forms::Label& label) {
  const double text = textWidth(form, label, label.Caption());
  switch (label.Alignment()) {
    case forms::vbRightJustify:
      return label.Left() + label.Width();
    case forms::vbCenter:
      // Half the spare room lies on each side: Left 100, Width 60 and a text of 40 end at 150.
      return label.Left() + (label.Width() + text) / 2;
    default:
      return label.Left() + text;
  }
}

void KeepLineHeight(const forms::Form& form, forms::Label& label) {
  const QFontMetricsF fm(platform::gui::makeFont(label.font()));
  const double line = form.ScaleY(std::ceil(fm.height()), forms::vbPixels, forms::vbUser);
  if (label.Height() >= line) return;
  // Top falls by what the height gains, so Top 100 and Height 10 with a line of 13 become 97 and
  // 13, the foot still at 110.
  label.Move(label.Left(), label.Top() + label.Height() - line, label.Width(), line);
}

void KeepClearOf(const forms::Form& form, forms::Label& first, forms::Label& second) {
  const std::string caption = second.Caption();
  const double blank =
      !caption.empty() && caption.front() == ' ' ? 0 : textWidth(form, second, " ");
  const double start = LabelTextRight(form, first) + blank;
  // The text of a centred or right-aligned second label begins inside its box.
  double lead = 0;
  if (second.Alignment() != forms::vbLeftJustify) {
    const double room = second.Width() - textWidth(form, second, caption);
    lead = second.Alignment() == forms::vbCenter ? room / 2 : room;
    // A caption wider than its box gives negative room; it then counts as starting at the box's
    // left edge.
    lead = std::max(0.0, lead);
  }
  if (second.Left() + lead >= start) return;
  second.Left(start - lead);
  const double excess = second.Left() + second.Width() - form.ScaleWidth();
  // An excess of 20 with the first label at 15 moves both by 15. A negative excess means that the
  // second label fits, and nothing moves.
  const double back = std::min(excess, first.Left());
  if (back > 0) {
    first.Left(first.Left() - back);
    second.Left(second.Left() - back);
  }
}

}  // namespace shell
