#include "shell/form_print.h"

#include <string>

#include "platform/forms/form.h"

namespace shell {

void PrintPieceInColour(forms::Form& form, forms::Color colour, double dx, std::string_view text,
                        bool endLine) {
  form.ForeColor(colour);
  form.CurrentX(form.CurrentX() + dx);
  form.PrintPart(std::string(text));
  form.ForeColor(forms::vbBlack);
  if (endLine) form.Print();
}

void PrintRaisedComma(forms::Form& form, double raise, float size, float after) {
  form.CurrentY(form.CurrentY() - raise);
  form.FontSize(size);
  form.PrintPart(",");
  form.FontSize(after);
  form.CurrentY(form.CurrentY() + raise);
}

}  // namespace shell
