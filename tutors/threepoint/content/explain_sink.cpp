/*
 * Turns the calls of an explanation into printing on the Tutor window's page. Text runs from the
 * page's current position, so the order of calls decides the layout, and EndLine finishes a line
 * built from several parts. Colour, underline and symbol font are put back after each part, while
 * Bold stays until it is switched off. Pictures go to the window's drawing box instead, through a
 * hook given at construction.
 */
#include "tutors/threepoint/content/explain_sink.h"

#include "shell/state.h"
#include "tutors/threepoint/content/tutor_window.h"

namespace threepoint::content {

WindowExplainSink::WindowExplainSink(TutorWindow& window, PictureHook picture)
    : w_(window), picture_(std::move(picture)) {}

void WindowExplainSink::ClearText() {
  w_.Page().Cls();
  // The page keeps the extents of its printed text apart from the pixels, so both have to be
  // cleared.
  w_.Page().ClearTextExtents();
}

void WindowExplainSink::Part(int column, const std::string& text, forms::Color colour) {
  shell::PageSurface& p = w_.Page();
  // Column 0 means carry on at the current position, which PartAtX relies on after setting X.
  if (column > 0) p.Tab(column);
  p.Color(forms::toQColor(colour));
  p.Print(text);
  p.Color(shell::pagecolor::black);
}

void WindowExplainSink::PartAtX(double x, const std::string& text, forms::Color colour) {
  w_.Page().X(x);
  Part(0, text, colour);
}

void WindowExplainSink::SymbolPart(int column, const std::string& font, int code,
                                   forms::Color colour) {
  shell::PageSurface& p = w_.Page();
  // Copied before the font changes, so that the face in use can be restored afterwards.
  const std::string face = p.CurrentFont().name;
  p.FontName(font);
  Part(column, std::string(1, static_cast<char>(code)), colour);
  p.FontName(face);
}

void WindowExplainSink::UnderlinedPart(const std::string& text) {
  shell::PageSurface& p = w_.Page();
  p.Underline(true);
  p.Print(text);
  p.Underline(false);
}

void WindowExplainSink::EndLine() { w_.Page().EndLine(); }
void WindowExplainSink::Bold(bool on) { w_.Page().Bold(on); }
double WindowExplainSink::CurrentX() const { return w_.Page().X(); }
double WindowExplainSink::CurrentY() const { return w_.Page().Y(); }
void WindowExplainSink::SetY(double y) { w_.Page().Y(y); }
void WindowExplainSink::Down(double pixels) { w_.Page().Y(w_.Page().Y() + pixels); }
double WindowExplainSink::TextWidth(const std::string& text) const { return w_.Page().TW(text); }
void WindowExplainSink::HideDrawArea() { w_.Draw_Area.Visible(false); }

void WindowExplainSink::ShowPicture(explain::Picture picture, int left, int top,
                                    const std::string& letters) {
  const shell::ShellState& s = shell::state();
  w_.Draw_Area.Cls();
  w_.Draw_Area.Move(left * s.XFactor, top * s.YFactor);
  // The hook may be empty; the box is then shown cleared. Drawing comes before showing, so the
  // previous picture does not appear.
  if (picture_) picture_(picture, letters);
  w_.Draw_Area.Visible(true);
}

void WindowExplainSink::Curve(double x, forms::Color left, forms::Color middle, forms::Color right,
                              float z1, float z2, const std::string& leftLabel,
                              const std::string& middleLabel, const std::string& rightLabel) {
  // The curve is placed at the page's current Y, so the caller sets the height first.
  w_.DrawCurve(x, w_.Page().Y(), {left, middle, right}, z1, z2,
               {leftLabel, middleLabel, rightLabel});
}

float WindowExplainSink::XFactor() const { return shell::state().XFactor; }
float WindowExplainSink::YFactor() const { return shell::state().YFactor; }

}  // namespace threepoint::content
