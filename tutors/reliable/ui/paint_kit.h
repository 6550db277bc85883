#pragma once
// What the tutor's drawings share: the colours that carry meaning, the
// shell's inks (teal components, blue backups, magenta switches, red
// subsystems and outlines), a box filled in one colour and outlined in
// another, and text centred on a point, on any surface that prints (a form
// or a picture box).

#include <string>

#include "platform/forms/surface.h"
#include "platform/forms/types.h"
#include "shell/pages/text_run.h"

namespace reliable::ui {

inline constexpr forms::Color kRed = shell::InkColour(shell::Ink::Red);
inline constexpr forms::Color kBlue = shell::InkColour(shell::Ink::Blue);
inline constexpr forms::Color kTeal = shell::InkColour(shell::Ink::Teal);
inline constexpr forms::Color kMagenta = shell::InkColour(shell::Ink::Purple);
inline constexpr forms::Color kSwitchInk = shell::InkColour(shell::Ink::Magenta);
inline constexpr forms::Color kGrey = forms::RGB(192, 192, 192);
inline constexpr forms::Color kDarkGrey = forms::RGB(128, 128, 128);

template <class Target>
void FilledBox(Target& s, double x1, double y1, double x2, double y2, forms::Color fill,
               forms::Color outline) {
  s.Line(x1, y1, x2, y2, fill, forms::LineShape::BoxFill);
  s.Line(x1, y1, x2, y2, outline, forms::LineShape::Box);
}

// Text centred on x with its top at y, in a colour; `widthOf` >= 0 centres
// it by that width instead of its own.
template <class Target>
void CentredText(Target& s, const std::string& text, double x, double y, forms::Color color,
                 double widthOf = -1) {
  s.ForeColor(color);
  const double w = widthOf >= 0 ? widthOf : s.TextWidth(text);
  s.CurrentX(x - w / 2);
  s.CurrentY(y);
  s.PrintPart(text);
}

}  // namespace reliable::ui
