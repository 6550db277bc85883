#include "tutors/bomplanner/ui/form_page_writer.h"

#include "platform/gui/layout_check.h"
#include "shell/pages/page_surface.h"
#include "shell/pages/run_writer.h"
#include "shell/frame/scaling.h"

namespace bomplanner::ui {

namespace {
// The raised comma leaves the body type; a run's own size is in design
// points, as the page's type, times the type scale.
shell::RunWriting Writing(const shell::PageFactors& factors, double typeScale) {
  shell::RunWriting how;
  how.comma.after = 9.75;
  how.pointsScale = factors.font * typeScale;
  return how;
}
}  // namespace

FormPageWriter::FormPageWriter(forms::Form& form, const shell::PageFactors& factors,
                               double typeScale)
    : form_(form), factors_(factors), typeScale_(typeScale) {
  page_ = std::make_unique<shell::PageSurface>(form, factors);
}

FormPageWriter::~FormPageWriter() = default;

void FormPageWriter::note(std::string_view text) {
  if (!lineOpen_) lines_.emplace_back();
  lines_.back() += text;
  lineOpen_ = true;
}

void FormPageWriter::Print(const shell::TextRun& run) {
  const bool comma = run.mark == shell::kRaisedCommaMark;
  if (comma || !run.text.empty()) {
    note(comma ? std::string_view(",") : std::string_view(run.text));
    shell::TextRun body = run;
    body.endLine = false;
    // Trailing blanks of a plain run draw nothing: they only move the position on.
    std::string blanks;
    if (!comma && !run.underline) {
      const std::size_t end = body.text.find_last_not_of(' ');
      const std::size_t keep = end == std::string::npos ? 0 : end + 1;
      blanks = body.text.substr(keep);
      body.text.resize(keep);
    }
    if (comma || !body.text.empty()) {
      // A plain run is drawn in the page's type (its underline draws no
      // letters); of a run in a type of its own the line box stands for its ink.
      const QFont font = page_->canvas().qfont();
      const bool plain = run.points <= 0 && run.face.empty() && !run.bold && !run.italic &&
                         run.raise == 0 && run.mark.empty();
      const std::size_t first = page_->TextExtents().size();
      shell::PrintRun(*page_, body, Writing(factors_, typeScale_));
      const std::vector<shell::TextExtent>& printed = page_->TextExtents();
      for (std::size_t i = first; i < printed.size() && !comma; ++i) {
        if (!plain) {
          inks_.push_back(printed[i].rect.toAlignedRect());
          continue;
        }
        const platform::gui::TextInk ink = platform::gui::inkOfText(
            font, QString::fromStdString(printed[i].shown), printed[i].rect.topLeft().toPoint());
        const std::vector<QRect> boxes = ink.boxes();
        inks_.insert(inks_.end(), boxes.begin(), boxes.end());
      }
    }
    if (!blanks.empty()) page_->X(page_->X() + page_->TW(blanks));
  }
  if (run.endLine) EndLine();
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

void FormPageWriter::FontSize(double points) { page_->FontSize(points * typeScale_); }

void FormPageWriter::Font(std::string_view name, double points, bool bold) {
  // A page printed smaller to fit its room keeps its type readable.
  page_->Font(name, shell::ReadablePoints(points * typeScale_), bold);
}

double FormPageWriter::TextWidth(std::string_view text) const {
  return form_.fromPixelsW(page_->TW(text));
}

double FormPageWriter::TextHeight() const { return form_.fromPixelsH(page_->TH("X")); }

void FormPageWriter::Line(double x1, double y1, double x2, double y2, forms::Color colour) {
  const double x = X(), y = Y();
  form_.Line(x1, y1, x2, y2, colour);
  // Lines leave the print position where it was, so text goes on after a drawing.
  X(x);
  Y(y);
}

void FormPageWriter::Box(double x1, double y1, double x2, double y2, forms::Color outline,
                         forms::Color fill) {
  const double x = X(), y = Y();
  const forms::Color keep = form_.FillColor();
  const int style = form_.FillStyle();
  form_.FillColor(fill);
  form_.FillStyle(0);
  if (outline == fill)
    form_.Line(x1, y1, x2, y2, fill, forms::LineShape::BoxFill);
  else
    form_.Line(x1, y1, x2, y2, outline, forms::LineShape::Box);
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
