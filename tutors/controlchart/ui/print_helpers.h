#pragma once
// The drawing helpers of the template's text pages: coloured words inside a
// sentence, centred text, the raised comma, the statistical symbols, stacked
// fractions and arrow heads. Each prints at the window's print position and
// moves it as printing does.

#include <string>

#include "platform/forms/types.h"
#include "tutors/controlchart/pages/page_colors.h"

namespace forms {
class Form;
class PictureBox;
}  // namespace forms

namespace controlchart::ui {

// Colours of the pages, from the pages' one table.
inline const forms::Color kPageRed = forms::fromQColor(pagecolor::red);
inline const forms::Color kPageGreen = forms::fromQColor(pagecolor::printGreen);
inline const forms::Color kPageBlue = forms::fromQColor(pagecolor::blue);
inline const forms::Color kPageMagenta = forms::fromQColor(pagecolor::magenta);
inline const forms::Color kTeal = forms::fromQColor(pagecolor::teal);

// Prints the value in the colour without ending the line, goes back to black,
// and ends the line when endLine is set.
void PrintRedOnForm(forms::Form& form, const std::string& text, bool endLine = false);
void PrintGreenOnForm(forms::Form& form, const std::string& text, bool endLine = false);
void PrintBlueOnForm(forms::Form& form, const std::string& text, bool endLine = false);
void PrintMagentaOnForm(forms::Form& form, const std::string& text, bool endLine = false);
void PrintColouredOnForm(forms::Form& form, const std::string& text, forms::Color colour,
                         bool endLine = false);
void PrintRedOnPicture(forms::PictureBox& box, const std::string& text, bool endLine = false);
void PrintBlueOnPicture(forms::PictureBox& box, const std::string& text, bool endLine = false);

// The print position's x so that the text printed next is centred.
void CenterTextOnForm(forms::Form& form, const std::string& text);
void CenterTextOnPicture(forms::PictureBox& box, const std::string& text);

// A comma raised a little (after "Thus", "However", "(i.e.").
void PrintRaisedComma(forms::Form& form);
// The x-bar symbol.
void PrintXBarSymbol(forms::Form& form);
// "s" (s-bar), "R" (R-bar), "z", "n", "a" (alpha), "b" (beta), "=" (approximately equal).
void PrintMathSymbol(forms::Form& form, const std::string& key);
// A fraction on a rule; the position ends at the right end of the rule.
void PrintStackedFraction(forms::Form& form, const std::string& numerator,
                          const std::string& denominator);
// Two strokes at (x2, y2) of a line coming from (x1, y1), in a palette colour.
void DrawArrowHead(double x1, double y1, double x2, double y2, forms::Form& form, int colour);

}  // namespace controlchart::ui
