#pragma once
// The pieces the z-table window's help pages print a line from: plain text,
// coloured text, the italic z symbol in teal and underlined words.

#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "tutors/controlchart/lib/pages/page_printers.h"
#include "tutors/controlchart/lib/pages/page_surface.h"
#include "tutors/controlchart/lib/ui/ztable_window.h"

namespace controlchart::ui::ztableparts {

// Prints parts of a line; "z" parts are the italic z symbol in teal, parts
// given a colour are printed in it.
struct Part {
  std::string text;
  forms::Color colour = forms::vbBlack;
  bool symbol = false;
  bool underline = false;
};
inline const forms::Color kRed = forms::fromQColor(pagecolor::red);

inline Part Z() { return Part{"z", kCyan, true}; }
inline Part Teal(std::string t) { return Part{std::move(t), kCyan}; }
inline Part Red(std::string t) { return Part{std::move(t), kRed}; }

inline void printParts(forms::Form& f, const std::vector<Part>& parts, bool endLine = true) {
  PageSurface page(f, PageFactors::FromShell());
  for (const Part& p : parts) {
    if (p.symbol) {
      f.ForeColor(p.colour);
      PrintMathSymbol(page, p.text);
      f.ForeColor(forms::vbBlack);
    } else if (p.underline) {
      f.FontUnderline(true);
      f.PrintPart(p.text);
      f.FontUnderline(false);
    } else {
      PrintInColor(page, forms::toQColor(p.colour), p.text);
    }
  }
  if (endLine) f.Print();
}

inline void lineAt(forms::Form& f, double x, const std::vector<Part>& parts) {
  f.CurrentX(x);
  printParts(f, parts);
}

}  // namespace controlchart::ui::ztableparts
