#pragma once
// Printing on a form piece by piece, as the tutors' word problems and pages
// are built up: a piece of text in a colour at the form's print position
// (moved right first by a gap in the form's scale units), the colour back to
// black afterwards, and the line ended when asked; and a comma raised above
// the line in a larger size. The form's own print position, scale and font
// are used and left where printing leaves them.

#include <string_view>

#include "platform/forms/types.h"

namespace forms {
class Form;
}

namespace shell {

// Sets `colour`, moves `dx` right, prints `text` without ending the line and
// sets black again; then ends the line when `endLine` is set.
void PrintPieceInColour(forms::Form& form, forms::Color colour, double dx, std::string_view text,
                        bool endLine = false);

// Raises the print position by `raise`, prints "," at `size` points, sets
// the font to `after` points and lowers the position again.
void PrintRaisedComma(forms::Form& form, double raise, float size, float after);

}  // namespace shell
