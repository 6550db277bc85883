// The help page of the z-table window: how to read the table, a sketch of a
// table fragment for z = 1.67, the three small curves that give the area
// below -1.67 as 1 minus the area below 1.67, and the note on |z| >= 4.
#include <string>

#include "shell/stats/normal_curve.h"
#include "shell/frame/state.h"
#include "tutors/network/threepoint/ztable/curve_style.h"
#include "tutors/network/threepoint/ztable/ztable_window.h"

namespace threepoint::ui {
namespace {

constexpr forms::Color kRed = forms::RGB(255, 0, 0);

// Prints on the form in unscaled twips and points, applying the shell's factors itself. It keeps
// references to the form and the shell state and so is meant to live only for one drawing of the
// page.
class HelpPrinter {
 public:
  explicit HelpPrinter(forms::Form& f) : f_(f), s_(shell::state()) {}

  // With an XFactor of 1.6, for example, 2950 twips become 4720.
  double x(double twips) const { return twips * s_.XFactor; }
  double y(double twips) const { return twips * s_.YFactor; }
  void size(float points) { f_.FontSize(points * s_.FontFactor); }
  void down(double twips) { f_.CurrentY(f_.CurrentY() + y(twips)); }

  // Leaves the pen on the same line, so parts of different colours can follow one another, and
  // sets the colour back to black for whatever is printed next.
  void part(const std::string& text, forms::Color colour = forms::vbBlack) {
    f_.ForeColor(colour);
    f_.PrintPart(text);
    f_.ForeColor(forms::vbBlack);
  }
  void line(const std::string& text, forms::Color colour = forms::vbBlack) {
    part(text, colour);
    f_.Print();
  }
  void column(int n) { f_.Tab(n); }
  void at(double twips) { f_.CurrentX(x(twips)); }

  // A character of the Symbol font, raised by `raise` twips, in a colour.
  void symbol(int code, float points, double raise, forms::Color colour) {
    // Font name, size and height on the line are saved first, since the surrounding text goes on
    // in them after the one character.
    const std::string name = f_.FontName();
    const float was = f_.FontSize();
    const double top = f_.CurrentY();
    f_.FontName("Symbol");
    f_.FontSize(points * s_.FontFactor);
    // The raise is subtracted as it comes, without YFactor, so the caller has to scale it.
    f_.CurrentY(top - raise);
    part(std::string(1, static_cast<char>(code)), colour);
    f_.FontName(name);
    f_.FontSize(was);
    f_.CurrentY(top);
  }

  // Takes a size, while Line wants two corners; the far corner is scaled as a sum so that boxes
  // sharing an edge meet exactly.
  void box(double left, double top, double width, double height) {
    f_.Line(x(left), y(top), x(left + width), y(top + height), forms::vbBlack,
            forms::LineShape::Box);
  }
  // The text width is measured in the form's current font, so the font must be set before the
  // call.
  void centred(const std::string& text, double cx, double top, forms::Color colour) {
    f_.CurrentX(x(cx) - f_.TextWidth(text) / 2);
    f_.CurrentY(y(top));
    part(text, colour);
  }

  forms::Form& f_;
  const shell::ShellState& s_;
};

}  // namespace

// Text flows down from the top through CurrentY, while the table fragment and the curves stand at
// fixed places that the text has to fit around. Cls wipes the curve of the table view, which the
// way back therefore has to draw again.
void ZTableWindow::drawTableHelpPage() {
  HelpPrinter p(*this);
  const shell::ShellState& s = shell::state();
  Cls();
  Print();
  CurrentY(CurrentY() - p.y(150));
  FontName("MS Sans Serif");
  p.size(9.75f);
  p.column(5);
  p.part("The table gives the area under the curve between ");
  p.part("-", kTableTeal);
  p.symbol(165, 12, s.FontFactor == 1.6f ? 80 : p.y(30), kTableTeal);
  p.part(" and ");
  p.part("z", kTableTeal);
  p.line(".");

  p.down(75);
  for (const char* text :
       {"Round the z-value to 2 decimal places and then look it up in the table by ",
        "looking down the leftmost column until you find the number to the first decimal ",
        "place and then looking across the table to the column for the second decimal ",
        "place.  The number at this intersection is a probability that represents the ",
        "area between minus infinity and that z-value."}) {
    p.column(5);
    p.line(text);
  }
  Print();
  p.at(2950);
  p.line("For positive values of z.  ", kRed);
  p.at(2950);
  p.line("Say, z = 1.67");
  Print();

  // A fragment of the table: the corner, the data area, the row of 1.6 and
  // the column of 0.07 crossing at the cell 0.9525.
  const double frameLeft = 480, frameTop = 2240;
  // The frame runs from 480 to 2680 across and from 2240 to 4440 down. The corner takes 300 by 200
  // of it, which leaves 1900 by 2000 for the data area.
  p.box(frameLeft, frameTop, 2200, 2200);
  p.box(frameLeft, frameTop, 300, 200);
  p.box(frameLeft + 300, frameTop + 200, 1900, 2000);
  const double textTop = frameTop + 20;
  // The row band starts at 2260 + 1400 = 3660 and the column band covers 1550 to 2050, so the
  // column's texts are centred on 1800.
  p.box(frameLeft, textTop + 1400, 2200, 200);
  p.box(1550, frameTop, 500, 2200);
  // Grey marks the cell where the two bands cross. FillStyle 1 (transparent) is set afterwards so
  // that later boxes are not filled.
  FillStyle(0);
  FillColor(forms::RGB(192, 192, 192));
  Line(p.x(1550), p.y(textTop + 1400), p.x(2050), p.y(textTop + 1600), forms::vbBlack,
       forms::LineShape::BoxFill);
  p.box(1550, textTop + 1400, 500, 200);
  FillStyle(1);
  // The fragment's labels use a small face of their own; name and size are kept to be put back
  // after them. They are printed after the grey cell, which would otherwise cover 0.9525.
  const std::string face = FontName();
  const float points = FontSize();
  FontName("MS Serif");
  p.size(6);
  p.centred("z", frameLeft + 150, textTop, forms::vbBlack);
  p.centred("0.07", 1800, textTop, forms::vbBlack);
  p.centred("1.6", 630, textTop + 1500, forms::vbBlack);
  p.centred("0.9525", 1800, textTop + 1500, kRed);
  FontName(face);
  FontSize(points);

  // The labels moved the pen down into the fragment, so it returns to the frame's top. The
  // explanation then runs beside the frame, at 2950, clear of its right edge at 2680.
  CurrentY(p.y(frameTop));
  p.down(100);
  FontName("MS Sans Serif");
  p.size(9.75f);
  for (const char* text :
       {"To find the area from minus infinity to 1.67,  look down ",
        "the z column to the row labeled 1.6 and then across to ", "the column labeled .07."}) {
    p.at(2950);
    p.line(text);
  }
  p.at(2950);
  p.line("For negative values of z.  ", kRed);
  p.at(2950);
  p.line("Say, z = -1.67");
  p.down(100);
  p.at(2950);
  p.line("To find the area from minus infinity to -1.67, ");

  // Area below -1.67 = whole area - area below 1.67.
  const double base = 4800;
  const shell::AreaRule rule = CurveAreaRule();
  const shell::RozurStyle style = CurveStyle();
  const shell::RozurColours colours{forms::vbWhite, forms::vbMagenta, forms::vbWhite};
  // The three curves share one height and differ in their upper bound: -1.67 for the wanted tail,
  // 4 for the whole area and 1.67 for the area to take away. The signs printed at 4500 and 6500
  // stand between them.
  shell::DrawNormalRozur(*this, p.x(3000), p.y(base), 0.25f, 0.25f, colours, 0, 4, -4, -1.67f, "0",
                         "0", "0", rule, style);
  shell::DrawNormalRozur(*this, p.x(5000), p.y(base), 0.25f, 0.25f, colours, 0, 4, -4, 4, "0", "0",
                         "0", rule, style);
  shell::DrawNormalRozur(*this, p.x(7000), p.y(base), 0.25f, 0.25f, colours, 0, 4, -4, 1.67f, "0",
                         "0", "0", rule, style);
  CurrentY(p.y(base - 500));
  p.at(4500);
  p.part(" = ");
  CurrentY(p.y(base - 500));
  p.at(6500);
  p.line(" - ");

  CurrentY(p.y(base));
  p.down(100);
  // Kept because printing the end of this row moves the pen; the result row is placed one text
  // height below it. The figures are 1.0000 - 0.9525 = 0.0475.
  const double row1 = CurrentY();
  p.at(4500);
  p.part(" = ");
  p.at(5300);
  p.part("1.0000");
  p.at(6500);
  p.part(" - ");
  p.at(7300);
  p.line("0.9525");
  CurrentY(row1 + TextHeight("X"));
  p.down(100);
  p.at(4500);
  p.part(" = ");
  p.at(5300);
  p.line("0.0475", kRed);

  p.down(50);
  p.size(8.25f);
  p.column(5);
  p.part("Note", kRed);
  p.part(":  For Z ");
  // Codes 179 and 163 are the signs for "greater than or equal" and "less than or equal" in the
  // Symbol encoding; they sit on the line, so the raise is 0.
  p.symbol(179, 8.25f, 0, forms::vbBlack);
  p.part(" 4, the probability is equal to 1 and for Z ");
  p.symbol(163, 8.25f, 0, forms::vbBlack);
  p.line(" -4, the probability is equal to 0.");
  p.size(9.75f);
}

}  // namespace threepoint::ui
