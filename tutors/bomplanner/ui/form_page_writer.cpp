#include "tutors/bomplanner/ui/form_page_writer.h"

#include <QColor>

#include "shell/page_printers.h"
#include "shell/page_surface.h"
#include "shell/state.h"

namespace bomplanner::ui {

namespace {
QColor qcolor(content::Rgb c) { return QColor(c.r, c.g, c.b); }
forms::Color formColor(content::Rgb c) { return forms::RGB(c.r, c.g, c.b); }
}  // namespace

content::PageFactors ShellPageFactors() {
  const shell::ShellState& s = shell::state();
  return {s.FontFactor, s.XFactor, s.YFactor};
}

FormPageWriter::FormPageWriter(forms::Form& form, const content::PageFactors& factors)
    : form_(form), factors_(factors) {
  const shell::ShellState& s = shell::state();
  page_ = std::make_unique<shell::PageSurface>(
      form, shell::PageFactors{factors.x, factors.y, factors.font, s.XPixelFactor, s.YPixelFactor});
}

FormPageWriter::~FormPageWriter() = default;

void FormPageWriter::note(std::string_view text) {
  if (!lineOpen_) lines_.emplace_back();
  lines_.back() += text;
  lineOpen_ = true;
}

void FormPageWriter::Text(std::string_view text, content::Rgb colour) {
  if (text.empty()) return;
  note(text);
  // Trailing blanks draw nothing: they only move the position on.
  const std::size_t end = text.find_last_not_of(' ');
  const std::string_view ink =
      end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
  const std::string_view blanks = text.substr(ink.size());
  if (!ink.empty()) shell::PrintInColor(*page_, qcolor(colour), ink);
  if (!blanks.empty()) page_->X(page_->X() + page_->TW(blanks));
}

void FormPageWriter::Underlined(std::string_view text) {
  note(text);
  page_->Underline(true);
  page_->Print(text);
  page_->Underline(false);
}

void FormPageWriter::RaisedComma() {
  note(",");
  shell::PrintRaisedComma(*page_);
  page_->FontSize(9.75 * factors_.font);
}

void FormPageWriter::EndLine() {
  page_->EndLine();
  lineOpen_ = false;
}

void FormPageWriter::Tab(int column) {
  const double before = page_->Y();
  page_->Tab(column);
  if (page_->Y() != before) lineOpen_ = false;
}

double FormPageWriter::X() const { return form_.fromPixelsX(page_->X()); }
double FormPageWriter::Y() const { return form_.fromPixelsY(page_->Y()); }
void FormPageWriter::X(double x) { page_->X(form_.toPixelsX(x)); }

void FormPageWriter::Y(double y) {
  const double px = form_.toPixelsY(y);
  if (px != page_->Y()) lineOpen_ = false;
  page_->Y(px);
}

void FormPageWriter::FontSize(double points) { page_->FontSize(points); }

void FormPageWriter::Font(std::string_view name, double points, bool bold) {
  page_->Font(name, points, bold);
}

double FormPageWriter::TextWidth(std::string_view text) const {
  return form_.fromPixelsW(page_->TW(text));
}

double FormPageWriter::TextHeight() const { return form_.fromPixelsH(page_->TH("X")); }

void FormPageWriter::Line(double x1, double y1, double x2, double y2, content::Rgb colour) {
  const double x = X(), y = Y();
  form_.Line(x1, y1, x2, y2, formColor(colour));
  // Lines leave the print position where it was, so text goes on after a drawing.
  X(x);
  Y(y);
}

void FormPageWriter::Box(double x1, double y1, double x2, double y2, content::Rgb outline,
                         content::Rgb fill) {
  const double x = X(), y = Y();
  const forms::Color keep = form_.FillColor();
  const int style = form_.FillStyle();
  form_.FillColor(formColor(fill));
  form_.FillStyle(0);
  if (outline == fill)
    form_.Line(x1, y1, x2, y2, formColor(fill), forms::LineShape::BoxFill);
  else
    form_.Line(x1, y1, x2, y2, formColor(outline), forms::LineShape::Box);
  form_.FillColor(keep);
  form_.FillStyle(style);
  X(x);
  Y(y);
}

std::string FormPageWriter::PrintedText() const {
  std::string text;
  for (const std::string& l : lines_) text += (text.empty() ? "" : "\n") + l;
  return text;
}

std::vector<std::string> FormPageWriter::TextOutside() const {
  std::vector<std::string> out;
  for (const shell::TextExtent& e : page_->TextOutside()) out.push_back(e.text);
  return out;
}

std::vector<QRectF> FormPageWriter::TextRects() const {
  std::vector<QRectF> out;
  for (const shell::TextExtent& e : page_->TextExtents()) out.push_back(e.rect);
  return out;
}

}  // namespace bomplanner::ui
