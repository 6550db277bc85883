/*
 * Prints a page piece by piece at the form's own print position, which each piece moves on for the
 * next. Alongside, it gathers the plain transcript and the right-most and lowest place reached.
 * Subscripts, powers and symbols are first built as runs with their own face, scaled size and
 * shift, then printed in millimetre units. Font and position live in the form, so a change of size
 * affects later pieces and measurements, while the margin and note indentation stay as they were
 * measured.
 */
#include "tutors/learnrate/ui/lecture_writer.h"

#include <algorithm>
#include <cmath>

#include "platform/forms/form.h"
#include "shell/pages/page_surface.h"
#include "shell/pages/run_writer.h"
#include "shell/frame/state.h"
#include "tutors/learnrate/ui/page_writer.h"

namespace learnrate::ui {

// The order matters: `top` counts in millimetres only after ScaleMode, and ColumnX measures the
// margin in the font size set before it.
LectureWriter::LectureWriter(forms::Form& form, double top, int column) : form_(form) {
  form_.ScaleMode(forms::vbMillimeters);
  form_.FontSize(static_cast<float>(9.75 * ff()));
  form_.Cls();
  form_.ForeColor(forms::vbBlack);
  form_.CurrentX(0);
  form_.CurrentY(top);
  margin_ = ColumnX(column);
  form_.CurrentX(margin_);
}

float LectureWriter::ff() const { return shell::state().FontFactor; }
float LectureWriter::xf() const { return shell::state().XFactor; }
float LectureWriter::yf() const { return shell::state().YFactor; }
// The tolerance is needed because a float 1.28 is not equal to the double 1.28; the nearest
// factors asked for, 1.25 and 1.28, stay well apart.
bool LectureWriter::at(double factor) const {
  return ff() > factor - 0.001 && ff() < factor + 0.001;
}

LectureWriter& LectureWriter::T(std::string_view text, forms::Color colour) {
  shell::PrintRun(form_, shell::Run(std::string(text), colour));
  plain_ += text;
  reached(std::string(text));
  return *this;
}

// Measures in the form's current font, so it fits body text only; runs with a font of their own go
// through R().
void LectureWriter::reached(const std::string& text) {
  right_ = std::max(right_, form_.CurrentX());
  bottom_ = std::max(bottom_, form_.CurrentY() + form_.TextHeight(text.empty() ? "X" : text));
}

LectureWriter& LectureWriter::U(std::string_view text, forms::Color colour) {
  return R(shell::UnderlinedRun(std::string(text), colour));
}

// Sets the body size afterwards whatever Size() chose, so text after a comma is at 9.75 pt again.
LectureWriter& LectureWriter::Comma() {
  shell::RunWriting mm;
  mm.raiseUnit = form_.toPixelsH(1);
  mm.comma.raise = 1.2;
  mm.comma.points = 13.5;
  shell::PrintRun(form_, shell::RaisedComma(), mm);
  // The comma leaves the form's type at the body size.
  form_.FontSize(static_cast<float>(9.75 * ff()));
  plain_ += ",";
  return *this;
}

shell::RunWriting MillimetreRuns(const forms::Surface& form) {
  shell::RunWriting mm;
  mm.raiseUnit = form.toPixelsH(1);
  mm.gapUnit = form.toPixelsW(1);
  // The runs bring sizes already multiplied by FontFactor; another scale would apply it twice.
  mm.pointsScale = 1;
  return mm;
}

double ScaledPoints(double points) {
  return static_cast<float>(points * shell::state().FontFactor);
}

shell::TextRun SubscriptRun(std::string sub) {
  const float ff = shell::state().FontFactor;
  auto at = [ff](double factor) { return ff > factor - 0.001 && ff < factor + 0.001; };
  shell::TextRun run = shell::Run(std::move(sub));
  // At these factors the size stays 8.25 pt instead of growing: 7 x 1.6 would give 11.2.
  if (at(1.25) || at(1.28) || at(1.6)) {
    run.face = "MS Sans Serif";
    run.points = 8.25;
    run.raise = at(1.25) ? -2 : at(1.28) ? -2.5 : -3;
  } else {
    run.face = "Small Fonts";
    run.points = ScaledPoints(7);
    run.raise = -2;
  }
  return run;
}

shell::TextRun SmallLoweredRun(std::string text, double lower, forms::Color colour) {
  shell::TextRun run = shell::FaceRun("Small Fonts", std::move(text), colour);
  run.points = ScaledPoints(7);
  run.raise = -lower;
  return run;
}

shell::TextRun SymbolRun(std::string text, double points) {
  shell::TextRun run = shell::FaceRun("Symbol", std::move(text));
  if (points > 0) run.points = ScaledPoints(points);
  return run;
}

shell::TextRuns PowerRuns(std::string text, std::string sup, double y) {
  shell::TextRun base = shell::Run(std::move(text));
  base.points = ScaledPoints(9.75);
  shell::TextRun power = shell::FaceRun("MS Serif", std::move(sup));
  power.points = ScaledPoints(8);
  power.raise = shell::state().YFactor;
  // From y = 41.3 the line moves up 0.3 mm, from 41.6 down 0.4. Further powers on that line start
  // at a whole millimetre and shift it no more.
  return {base, power, shell::LineDown(std::round(y) - y)};
}

RunPlace RunReach(forms::Surface& form, const shell::TextRun& run) {
  shell::PageSurface page(form, shell::PageFactors::FromShell());
  const shell::RunWriting mm = MillimetreRuns(form);
  // Not read again, but it must exist while TH and TW measure, which has to happen in the run's
  // own font.
  const shell::RunStyle style(page, run, mm);
  const double height = page.TH(run.text.empty() ? "X" : run.text);
  return {form.CurrentX() + run.gap + form.fromPixelsW(page.TW(run.text)),
          form.CurrentY() + run.down - run.raise + form.fromPixelsH(height)};
}

double RunFoot(forms::Surface& form, const shell::TextRun& run) { return RunReach(form, run).foot; }

LectureWriter& LectureWriter::R(const shell::TextRun& run) { return R(run, run.text); }

LectureWriter& LectureWriter::R(const shell::TextRun& run, std::string_view plain) {
  // Taken before printing, while the print position is still the run's start; the right edge is
  // read after it.
  const double foot = RunFoot(form_, run);
  shell::PrintRun(form_, run, MillimetreRuns(form_));
  right_ = std::max(right_, form_.CurrentX());
  bottom_ = std::max(bottom_, foot);
  plain_ += plain;
  return *this;
}

LectureWriter& LectureWriter::Sub(std::string_view text, std::string_view sub) {
  return T(text).R(SubscriptRun(std::string(sub)));
}

LectureWriter& LectureWriter::Sup(std::string_view text, std::string_view sup) {
  const shell::TextRuns runs = PowerRuns(std::string(text), std::string(sup), Y());
  const double foot = RunFoot(form_, runs[1]);
  shell::PrintRuns(form_, runs, MillimetreRuns(form_));
  right_ = std::max(right_, form_.CurrentX());
  bottom_ = std::max(bottom_, foot);
  plain_ += std::string(text) + "^" + std::string(sup);
  return *this;
}

LectureWriter& LectureWriter::Times() {
  // The form and the transcript get different bytes because the symbol font has its own code for
  // the sign.
  shell::PrintRun(form_, shell::Gapped(0.3, SymbolRun(" \xB4 ")), MillimetreRuns(form_));
  plain_ += " \xD7 ";
  return *this;
}

LectureWriter& LectureWriter::Symbol(std::string_view text, double points, std::string_view plain) {
  return R(SymbolRun(std::string(text), points), plain);
}

LectureWriter& LectureWriter::Note() {
  T("Note", kRed);
  T(":  ");
  // Counted from the margin in the current font, so call this at the margin and after any Size().
  noteIndent_ = margin_ + Width("Note:  ");
  return *this;
}

LectureWriter& LectureWriter::NoteLine(double extra) {
  End(extra);
  form_.CurrentX(noteIndent_);
  return *this;
}

LectureWriter& LectureWriter::End(double extra) {
  form_.Print();
  form_.CurrentY(form_.CurrentY() + extra);
  form_.CurrentX(margin_);
  plain_ += "\n";
  return *this;
}

// Gives an empty line only at the start of a line; on a begun line it just ends it.
LectureWriter& LectureWriter::Blank() {
  form_.Print();
  form_.CurrentX(margin_);
  plain_ += "\n";
  return *this;
}

LectureWriter& LectureWriter::At(double x) {
  form_.CurrentX(x);
  // Keeps pieces set apart by position from running together in the transcript, without doubling a
  // space or starting a line with one.
  if (!plain_.empty() && plain_.back() != '\n' && plain_.back() != ' ') plain_ += ' ';
  return *this;
}

LectureWriter& LectureWriter::Gap(double mm) {
  form_.CurrentX(form_.CurrentX() + mm);
  if (!plain_.empty() && plain_.back() != '\n' && plain_.back() != ' ') plain_ += ' ';
  return *this;
}

LectureWriter& LectureWriter::Down(double mm) {
  form_.CurrentY(form_.CurrentY() + mm);
  return *this;
}

LectureWriter& LectureWriter::Column(int column) {
  form_.CurrentX(ColumnX(column));
  return *this;
}

double LectureWriter::X() const { return form_.CurrentX(); }
double LectureWriter::Y() const { return form_.CurrentY(); }
void LectureWriter::Y(double y) { form_.CurrentY(y); }
double LectureWriter::Width(std::string_view text) const {
  return form_.TextWidth(std::string(text));
}

double LectureWriter::ColumnX(int column) const {
  // The form's own tab stops: a column is as wide as the font's average
  // character, column 1 the left edge.
  const double x = form_.CurrentX(), y = form_.CurrentY();
  // Tab is asked from the left edge so that the column cannot lie behind the print position. The
  // caller's position is put back, so measuring in mid-line is harmless to the layout.
  form_.CurrentX(0);
  form_.Tab(column);
  const double at = form_.CurrentX();
  form_.CurrentX(x);
  form_.CurrentY(y);
  return at;
}

void LectureWriter::Line(double x1, double y1, double x2, double y2, forms::Color colour) {
  form_.Line(x1, y1, x2, y2, colour);
  right_ = std::max({right_, x1, x2});
  bottom_ = std::max({bottom_, y1, y2});
}

void LectureWriter::Size(double points) { form_.FontSize(static_cast<float>(points * ff())); }

}  // namespace learnrate::ui
