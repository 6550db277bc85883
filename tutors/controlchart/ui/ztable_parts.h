#pragma once
// The pieces the z-table window's help pages print a line from: plain text,
// coloured text, the italic z symbol in teal and underlined words.

#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "tutors/controlchart/ui/print_helpers.h"

namespace controlchart::ui::ztableparts {

// Prints parts of a line; "z" parts are the italic z symbol in teal, parts
// given a colour are printed in it.
struct Part {
  std::string text;
  forms::Color colour = forms::vbBlack;
  bool symbol = false;
  bool underline = false;
};
inline Part Z() { return Part{"z", kTeal, true}; }
inline Part Teal(std::string t) { return Part{std::move(t), kTeal}; }
inline Part Red(std::string t) { return Part{std::move(t), kPageRed}; }

inline void printParts(forms::Form& f, const std::vector<Part>& parts, bool endLine = true) {
  for (const Part& p : parts) {
    if (p.symbol) {
      f.ForeColor(p.colour);
      PrintMathSymbol(f, p.text);
      f.ForeColor(forms::vbBlack);
    } else if (p.underline) {
      f.FontUnderline(true);
      f.PrintPart(p.text);
      f.FontUnderline(false);
    } else {
      PrintColouredOnForm(f, p.text, p.colour);
    }
  }
  if (endLine) f.Print();
}

inline void lineAt(forms::Form& f, double x, const std::vector<Part>& parts) {
  f.CurrentX(x);
  printParts(f, parts);
}

}  // namespace controlchart::ui::ztableparts
