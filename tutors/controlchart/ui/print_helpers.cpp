/*
 * Prints coloured words, centred text, symbols and fractions at the current print position of a
 * form or picture box, and draws arrow heads at given points. The public colour and centring
 * functions are thin wrappers over two templates, so forms and picture boxes behave alike. The
 * symbol and fraction printers work in pixels, then put back the scale mode and the starting
 * height and leave the position to the right of what they printed, so that a sentence can go on
 * after them. Sizes follow the shell's FontFactor and, in places, its YFactor.
 */
#include "tutors/controlchart/ui/print_helpers.h"

#include <cmath>

#include "platform/forms/form.h"
#include "platform/forms/picturebox.h"
#include "shell/state.h"

namespace controlchart::ui {
namespace {

template <class Target>
void printColoured(Target& target, const std::string& text, forms::Color colour, bool endLine) {
  target.ForeColor(colour);
  target.PrintPart(text);
  // The colour goes back to black and not to what it was before, so a caller printing in another
  // colour must set it again.
  target.ForeColor(forms::vbBlack);
  if (endLine) target.Print();
}

template <class Target>
void centerText(Target& target, const std::string& text) {
  // Only x is set, and the text is measured in the current font, so choose the font first: a width
  // of 600 and a text of 100 give x = 250.
  target.CurrentX(target.ScaleWidth() / 2 - target.TextWidth(text) / 2);
}

// Saves what a symbol printer changes and puts it back, so that the print
// position only moves to the right.
class SymbolScope {
 public:
  // The height is read after the switch to pixels, so startY() and the drawing offsets share one
  // unit.
  explicit SymbolScope(forms::Form& f)
      : f_(f),
        mode_(f.ScaleMode()),
        name_(f.FontName()),
        size_(f.FontSize()),
        bold_(f.FontBold()),
        italic_(f.FontItalic()),
        colour_(f.ForeColor()) {
    f_.ScaleMode(forms::vbPixels);
    y_ = f_.CurrentY();
  }
  ~SymbolScope() {
    // The saved height is in pixels, so it has to be put back before the old scale mode returns.
    // CurrentX is left alone on purpose: it carries the advance past the symbol.
    f_.CurrentY(y_);
    f_.FontName(name_);
    f_.FontSize(size_);
    f_.FontBold(bold_);
    f_.FontItalic(italic_);
    f_.ScaleMode(mode_);
  }
  // A copy would restore the form a second time, at the wrong moment.
  SymbolScope(const SymbolScope&) = delete;
  SymbolScope& operator=(const SymbolScope&) = delete;
  double startY() const { return y_; }

 private:
  forms::Form& f_;
  int mode_;
  std::string name_;
  float size_;
  bool bold_, italic_;
  forms::Color colour_;
  double y_ = 0;
};

}  // namespace

void PrintColouredOnForm(forms::Form& form, const std::string& text, forms::Color colour,
                         bool endLine) {
  printColoured(form, text, colour, endLine);
}
void PrintRedOnForm(forms::Form& form, const std::string& text, bool endLine) {
  printColoured(form, text, kPageRed, endLine);
}
void PrintGreenOnForm(forms::Form& form, const std::string& text, bool endLine) {
  printColoured(form, text, kPageGreen, endLine);
}
void PrintBlueOnForm(forms::Form& form, const std::string& text, bool endLine) {
  printColoured(form, text, kPageBlue, endLine);
}
void PrintMagentaOnForm(forms::Form& form, const std::string& text, bool endLine) {
  printColoured(form, text, kPageMagenta, endLine);
}
void PrintRedOnPicture(forms::PictureBox& box, const std::string& text, bool endLine) {
  printColoured(box, text, kPageRed, endLine);
}
void PrintBlueOnPicture(forms::PictureBox& box, const std::string& text, bool endLine) {
  printColoured(box, text, kPageBlue, endLine);
}

void CenterTextOnForm(forms::Form& form, const std::string& text) { centerText(form, text); }
void CenterTextOnPicture(forms::PictureBox& box, const std::string& text) { centerText(box, text); }

void PrintRaisedComma(forms::Form& form) {
  const shell::ShellState& s = shell::state();
  const int mode = form.ScaleMode();
  form.ScaleMode(forms::vbPixels);
  form.FontSize(13.5f * s.FontFactor);
  form.CurrentY(form.CurrentY() - 5);
  form.PrintPart(",");
  form.CurrentY(form.CurrentY() + 5);
  // The size is set to 9.75 times FontFactor whatever it was before, so text in another size needs
  // its font size set again after the comma.
  form.FontSize(9.75f * s.FontFactor);
  form.ScaleMode(mode);
}

void PrintXBarSymbol(forms::Form& form) {
  const shell::ShellState& s = shell::state();
  SymbolScope scope(form);
  form.FontName("Times New Roman");
  form.FontItalic(true);
  form.FontSize(12 * s.FontFactor);
  form.CurrentY(scope.startY() - 2);
  const double x = form.CurrentX();
  form.PrintPart("x");
  const double end = form.CurrentX();
  const double barY = scope.startY() + 2;
  // The bar is a fixed 7 pixels long and does not grow with the font.
  form.Line(x + 1, barY, x + 1 + 7, barY);
  // Set from the saved end of the letter, so the position does not depend on where drawing the bar
  // left it.
  form.CurrentX(end + 2);
}

// Keys are case-sensitive, and an unknown key prints nothing; the scope then just restores the
// form.
void PrintMathSymbol(forms::Form& form, const std::string& key) {
  const shell::ShellState& s = shell::state();
  const float ff = s.FontFactor;
  SymbolScope scope(form);
  const double y0 = scope.startY();
  if (key == "s" || key == "R") {
    form.FontName("Times New Roman");
    form.FontItalic(true);
    form.FontSize(11 * ff);
    // Measured after the font is set, because the bar is sized in widths of this font's "a".
    const double wa = form.TextWidth("a"), ha = form.TextHeight("a");
    form.PrintPart(key);
    const double end = form.CurrentX();
    // The bar is 0.8 of that width. With a width of 10 and the letter ending at 50, "s" gets a bar
    // from 42 to 50 and "R" one from 40 to 48.
    const double barStart = key == "s" ? end - 0.5 * wa - 0.3 * wa : end - wa;
    const double barY = y0 + 0.1 * ha;
    form.Line(barStart, barY, barStart + 0.8 * wa, barY);
    form.CurrentX(end + 3.0 / 7.0 * wa);
  } else if (key == "z") {
    form.FontName("Times New Roman");
    form.FontItalic(true);
    form.FontSize(13 * ff);
    // The letter is raised by a share of the text height, a larger one at the two listed font
    // factors. These are exact comparisons, so a nearby factor gets 0.1.
    const double raise = (ff == 1.28f || ff == 1.6f ? 0.18 : 0.1) * form.TextHeight("X");
    form.CurrentY(y0 - raise);
    form.PrintPart("z");
  } else if (key == "n") {
    form.FontName("Times New Roman");
    form.FontItalic(true);
    form.FontSize(13 * ff);
    form.CurrentY(y0 - 2 * s.YFactor);
    form.PrintPart("n");
  } else if (key == "a" || key == "b" || key == "=") {
    form.FontName("Symbol");
    // At factor 1.05 the symbol keeps the current font size and is not raised.
    if (ff != 1.05f) {
      form.FontSize(12 * ff);
      form.CurrentY(y0 - 2 * s.YFactor);
    }
    // In the Symbol font the character "@" is drawn as the approximately-equal sign, while "a" and
    // "b" come out as alpha and beta.
    form.PrintPart(key == "=" ? "@" : key);
  }
}

void PrintStackedFraction(forms::Form& form, const std::string& numerator,
                          const std::string& denominator) {
  const shell::ShellState& s = shell::state();
  const int mode = form.ScaleMode();
  form.ScaleMode(forms::vbPixels);
  const double wn = form.TextWidth(numerator), wd = form.TextWidth(denominator);
  // The wider part sets the length of the rule. With widths 30 and 50 at x = 100, the numerator
  // starts at 110, the denominator at 100, and printing goes on at 150.
  const double w = std::max(wn, wd);
  const double x0 = form.CurrentX();
  const double y0 = form.CurrentY();
  const double h = form.TextHeight("X");
  // The numerator above the rule, the denominator below it, both centred.
  form.CurrentX(x0 + (w - wn) / 2);
  form.CurrentY(y0 - h / 2 - 2 * s.YFactor);
  // Remembered because the rule is black while both texts keep the caller's colour.
  const forms::Color colour = form.ForeColor();
  form.PrintPart(numerator);
  form.ForeColor(forms::vbBlack);
  const double ruleY = y0 + h / 2;
  form.Line(x0, ruleY, x0 + w, ruleY, forms::vbBlack);
  form.ForeColor(colour);
  form.CurrentX(x0 + (w - wd) / 2);
  form.CurrentY(ruleY + 1);
  form.PrintPart(denominator);
  form.CurrentX(x0 + w);
  form.CurrentY(y0);
  form.ScaleMode(mode);
}

void DrawArrowHead(double x1, double y1, double x2, double y2, forms::Form& form, int colour) {
  const forms::Color c = forms::QBColor(colour);
  // The angle between each stroke and the line, in radians, about 15 degrees.
  const double a = 0.2619047619047619;
  // Vertical lines are handled apart because the slope below would divide by zero. The tip sits 9
  // short of the end: a line down to y = 100 has its tip at 91 and strokes back to 81.
  if (x1 == x2) {
    const double dir = y2 > y1 ? 1 : -1;
    const double tip = y2 - dir * 9;
    form.Line(x2, tip, x2 - 3, tip - dir * 10, c);
    form.Line(x2, tip, x2 + 3, tip - dir * 10, c);
    return;
  }
  if (y1 == y2) {
    const double dir = x2 > x1 ? 1 : -1;
    const double tip = x2 - dir * 9;
    form.Line(tip, y2, tip - dir * 10, y2 - 3, c);
    form.Line(tip, y2, tip - dir * 10, y2 + 3, c);
    return;
  }
  const double theta = std::atan((y2 - y1) / (x2 - x1));
  // Dividing by the cosine makes each stroke reach back 10 along the line, before rounding.
  const double length = 10 / std::cos(a);
  const double d1x = std::round(length * std::cos(theta + a)),
               d1y = std::round(length * std::sin(theta + a));
  const double d2x = std::round(length * std::cos(theta - a)),
               d2y = std::round(length * std::sin(theta - a));
  // atan gives only angles that point right, so the strokes are turned round for a line running
  // right. From (0, 0) to (100, 100) the offsets (5, 9) and (9, 5) give strokes to (95, 91) and
  // (91, 95).
  const double sign = x2 > x1 ? -1 : 1;
  form.Line(x2, y2, x2 + sign * d1x, y2 + sign * d1y, c);
  form.Line(x2, y2, x2 + sign * d2x, y2 + sign * d2y, c);
}

}  // namespace controlchart::ui
