/*
 * Prints text piece by piece on a form and builds the same text in plain_ as it goes. Construction
 * clears the form and switches it to millimetres, the unit of the later positions and gaps. Runs
 * go through Print, which holds them to the margin, and End adds the line gap and returns there.
 */
#include "tutors/learnrate/ui/page_writer.h"

#include "platform/forms/form.h"
#include "shell/pages/run_writer.h"
#include "shell/frame/state.h"

namespace learnrate::ui {

PageWriter::PageWriter(forms::Form& form) : form_(form) {
  form_.Cls();
  form_.ScaleMode(forms::vbMillimeters);
  form_.CurrentX(0);
  form_.CurrentY(0);
  form_.ForeColor(forms::vbBlack);
}

void PageWriter::MarginAtColumn(int column) {
  form_.Tab(column);
  margin_ = form_.CurrentX();
}

void PageWriter::MarginAt(double x) {
  margin_ = x;
  form_.CurrentX(x);
}

PageWriter& PageWriter::Text(std::string_view text, forms::Color colour) {
  return Print(shell::Run(std::string(text), colour));
}

PageWriter& PageWriter::Underlined(std::string_view text, forms::Color colour) {
  return Print(shell::UnderlinedRun(std::string(text), colour));
}

PageWriter& PageWriter::Print(const shell::TextRun& run) {
  // Blank does not return to the margin, so the first run after it is moved there; a position
  // further right, such as one set by At, stays.
  if (form_.CurrentX() < margin_) form_.CurrentX(margin_);
  shell::PrintRun(form_, run);
  plain_ += run.text;
  return *this;
}

PageWriter& PageWriter::Comma() {
  const float ff = shell::state().FontFactor;
  const bool large = ff > 1.59f && ff < 1.61f;
  shell::RunWriting mm;
  mm.raiseUnit = form_.toPixelsH(1);
  mm.comma.raise = 1.2;
  mm.comma.points = large ? 11 : 13.5;
  shell::PrintRun(form_, shell::RaisedComma(), mm);
  plain_ += ",";
  return *this;
}

PageWriter& PageWriter::End(double extra) {
  form_.Print();
  form_.CurrentY(form_.CurrentY() + gap_ + extra);
  form_.CurrentX(margin_);
  plain_ += "\n";
  return *this;
}

PageWriter& PageWriter::Blank() {
  form_.Print();
  plain_ += "\n";
  return *this;
}

PageWriter& PageWriter::At(double x) {
  form_.CurrentX(x);
  // Pieces set apart only by position would run together in the plain text, so a space parts them,
  // except at a line start.
  if (!plain_.empty() && plain_.back() != '\n') plain_ += ' ';
  return *this;
}

PageWriter& PageWriter::Down(double mm) {
  form_.CurrentY(form_.CurrentY() + mm);
  return *this;
}

}  // namespace learnrate::ui
