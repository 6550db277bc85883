#include "tutors/learnrate/ui/lecture_writer.h"

#include <algorithm>
#include <cmath>

#include "platform/forms/form.h"
#include "shell/run_writer.h"
#include "shell/state.h"
#include "tutors/learnrate/ui/page_writer.h"

namespace learnrate::ui {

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
bool LectureWriter::at(double factor) const {
  return ff() > factor - 0.001 && ff() < factor + 0.001;
}

LectureWriter& LectureWriter::T(std::string_view text, forms::Color colour) {
  shell::PrintRun(form_, shell::Run(std::string(text), colour));
  plain_ += text;
  reached(std::string(text));
  return *this;
}

void LectureWriter::reached(const std::string& text) {
  right_ = std::max(right_, form_.CurrentX());
  bottom_ = std::max(bottom_, form_.CurrentY() + form_.TextHeight(text.empty() ? "X" : text));
}

LectureWriter& LectureWriter::U(std::string_view text, forms::Color colour) {
  form_.FontUnderline(true);
  T(text, colour);
  form_.FontUnderline(false);
  return *this;
}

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

double PrintSubscript(forms::Form& form, std::string_view sub) {
  const float ff = shell::state().FontFactor;
  auto at = [ff](double factor) { return ff > factor - 0.001 && ff < factor + 0.001; };
  const std::string name = form.FontName();
  const float size = form.FontSize();
  const double y = form.CurrentY();
  if (at(1.25) || at(1.28) || at(1.6)) {
    form.FontName("MS Sans Serif");
    form.FontSize(8.25f);
    form.CurrentY(y + (at(1.25) ? 2 : at(1.28) ? 2.5 : 3));
  } else {
    form.FontName("Small Fonts");
    form.FontSize(7 * ff);
    form.CurrentY(y + 2);
  }
  form.PrintPart(std::string(sub));
  const double bottom = form.CurrentY() + form.TextHeight(sub.empty() ? "X" : std::string(sub));
  form.FontName(name);
  form.FontSize(size);
  form.CurrentY(y);
  return bottom;
}

LectureWriter& LectureWriter::Sub(std::string_view text, std::string_view sub) {
  form_.ForeColor(forms::vbBlack);
  form_.PrintPart(std::string(text));
  reached(std::string(text));
  const double bottom = PrintSubscript(form_, sub);
  right_ = std::max(right_, form_.CurrentX());
  bottom_ = std::max(bottom_, bottom);
  plain_ += std::string(text) + std::string(sub);
  return *this;
}

LectureWriter& LectureWriter::Sup(std::string_view text, std::string_view sup) {
  const std::string name = form_.FontName();
  const float size = form_.FontSize();
  const double y = std::round(form_.CurrentY());
  form_.ForeColor(forms::vbBlack);
  form_.FontSize(static_cast<float>(9.75 * ff()));
  form_.PrintPart(std::string(text));
  form_.CurrentY(form_.CurrentY() - 1 * yf());
  form_.FontName("MS Serif");
  form_.FontSize(static_cast<float>(8 * ff()));
  form_.PrintPart(std::string(sup));
  reached(std::string(sup));
  form_.FontSize(size);
  form_.FontName(name);
  form_.CurrentY(y);
  plain_ += std::string(text) + "^" + std::string(sup);
  return *this;
}

LectureWriter& LectureWriter::Times() {
  const std::string name = form_.FontName();
  form_.CurrentX(form_.CurrentX() + 0.3);
  form_.FontName("Symbol");
  form_.PrintPart(" \xB4 ");
  form_.FontName(name);
  plain_ += " \xD7 ";
  return *this;
}

LectureWriter& LectureWriter::Symbol(std::string_view text, double points, std::string_view plain) {
  const std::string name = form_.FontName();
  const float size = form_.FontSize();
  form_.FontName("Symbol");
  form_.FontSize(static_cast<float>(points * ff()));
  form_.PrintPart(std::string(text));
  reached(std::string(text));
  form_.FontName(name);
  form_.FontSize(size);
  plain_ += plain;
  return *this;
}

LectureWriter& LectureWriter::Note() {
  T("Note", kRed);
  T(":  ");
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

LectureWriter& LectureWriter::Blank() {
  form_.Print();
  form_.CurrentX(margin_);
  plain_ += "\n";
  return *this;
}

LectureWriter& LectureWriter::At(double x) {
  form_.CurrentX(x);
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
void LectureWriter::Italic(bool on) { form_.FontItalic(on); }

}  // namespace learnrate::ui
