#pragma once
// The parts the z-table window's help pages print a line from, as text
// runs: plain text, coloured text, the italic z symbol in teal, underlined
// words and the raised comma.

#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/types.h"
#include "shell/pages/run_writer.h"
#include "shell/pages/text_run.h"
#include "tutors/controlchart/lib/pages/page_printers.h"
#include "tutors/controlchart/lib/pages/page_surface.h"
#include "tutors/controlchart/lib/ui/ztable_window.h"

namespace controlchart::ui::ztableparts {

// The parts of a line are text runs: plain or coloured text, underlined
// words, the raised comma, and the italic z symbol in teal (the mark "z").
using Part = shell::TextRun;
inline const forms::Color kRed = forms::fromQColor(pagecolor::red);

inline Part Z() {
  Part z = shell::MarkRun("z", "z");
  z.colour = kCyan;
  return z;
}
inline Part Teal(std::string t) { return shell::Run(std::move(t), kCyan); }
inline Part Red(std::string t) { return shell::Run(std::move(t), kRed); }

// Prints the parts of a line at the print position, the line ended when asked.
inline void printParts(forms::Form& f, const shell::TextRuns& parts, bool endLine = true) {
  PageSurface page(f, PageFactors::FromShell());
  shell::RunWriting how;
  how.marks.draw = [](PageSurface& surface, const shell::TextRun& symbol) {
    PrintMathSymbol(surface, symbol.mark);
  };
  shell::PrintRuns(page, parts, how);
  if (endLine) f.Print();
}

inline void lineAt(forms::Form& f, double x, const shell::TextRuns& parts) {
  f.CurrentX(x);
  printParts(f, parts);
}

}  // namespace controlchart::ui::ztableparts
