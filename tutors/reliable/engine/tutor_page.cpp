/*
 * Builds a page of the tutor as a list of steps and can turn that list back into plain words. The
 * chained calls append through add(), fill in the fields their kind needs and leave the rest at
 * the PageStep defaults. Steps stay in the order of the calls, and that order is the print order,
 * so a move has to be added before the words it places. plainText() walks the same list, but takes
 * the table's cells from the public grid member.
 */
#include "tutors/reliable/engine/tutor_page.h"

#include <utility>

namespace reliable {

// The reference points into steps_, so it holds only until the next add(), which may move the
// vector's storage. Callers finish filling one step before they start another.
PageStep& TutorPage::add(PageStep::Kind kind) {
  steps_.emplace_back();
  steps_.back().kind = kind;
  return steps_.back();
}

TutorPage& TutorPage::text(shell::TextRun run) {
  add(PageStep::Kind::Text).run = std::move(run);
  return *this;
}

TutorPage& TutorPage::column(int n) {
  add(PageStep::Kind::Column).amount = n;
  return *this;
}

TutorPage& TutorPage::endLine() {
  add(PageStep::Kind::EndLine);
  return *this;
}

TutorPage& TutorPage::gap(int lines) {
  // gap(2) appends two EndLine steps; zero or a negative count appends nothing.
  for (int i = 0; i < lines; ++i) endLine();
  return *this;
}

TutorPage& TutorPage::down(double units) {
  add(PageStep::Kind::Down).amount = units;
  return *this;
}

TutorPage& TutorPage::downUnscaled(double units) {
  PageStep& s = add(PageStep::Kind::Down);
  s.amount = units;
  s.unscaled = true;
  return *this;
}

TutorPage& TutorPage::boxed(const std::string& t) {
  add(PageStep::Kind::Boxed).run = shell::Run(t);
  return *this;
}

TutorPage& TutorPage::atY(double y) {
  add(PageStep::Kind::AtY).amount = y;
  return *this;
}

TutorPage& TutorPage::atX(double x) {
  add(PageStep::Kind::AtX).amount = x;
  return *this;
}

TutorPage& TutorPage::box(double x1, double y1, double x2, double y2, PageColour fill,
                          PageColour outline) {
  PageStep& s = add(PageStep::Kind::Box);
  s.x1 = x1, s.y1 = y1, s.x2 = x2, s.y2 = y2;
  s.color = fill.value;
  s.outline = outline.value;
  return *this;
}

TutorPage& TutorPage::segment(double x1, double y1, double x2, double y2, PageColour color) {
  PageStep& s = add(PageStep::Kind::Segment);
  s.x1 = x1, s.y1 = y1, s.x2 = x2, s.y2 = y2;
  s.color = color.value;
  return *this;
}

// A text placed at a point: centred on it or with its top left corner there.
TutorPage& TutorPage::placed(PageStep::Kind kind, const std::string& t, double x, double y,
                             PageColour color) {
  // The colour travels inside the run, so the step's own color field keeps its default here. Only
  // x1 and y1 are used for the point.
  PageStep& s = add(kind);
  s.run = shell::Run(t, color.value);
  s.x1 = x, s.y1 = y;
  return *this;
}

TutorPage& TutorPage::centred(const std::string& t, double x, double y, PageColour color) {
  return placed(PageStep::Kind::Centred, t, x, y, color);
}

TutorPage& TutorPage::label(const std::string& t, double x, double y, PageColour color) {
  return placed(PageStep::Kind::Label, t, x, y, color);
}

TutorPage& TutorPage::markStart(int mark) {
  add(PageStep::Kind::MarkStart).mark = mark;
  return *this;
}

TutorPage& TutorPage::markEnd(int mark) {
  add(PageStep::Kind::MarkEnd).mark = mark;
  return *this;
}

TutorPage& TutorPage::atMark(int mark) {
  add(PageStep::Kind::AtMark).mark = mark;
  return *this;
}

TutorPage& TutorPage::under(int mark, const std::string& t, PageColour color) {
  return underRuns(mark, {shell::Run(t, color.value)}, false);
}

TutorPage& TutorPage::underToEnd(int mark, const std::string& t, PageColour color) {
  under(mark, t, color);
  // Relies on under() appending exactly one step, so that back() is the Under step just made.
  steps_.back().toSpanEnd = true;
  return *this;
}

TutorPage& TutorPage::underRuns(int mark, shell::TextRuns runs, bool toEnd) {
  PageStep& s = add(PageStep::Kind::Under);
  s.mark = mark;
  s.runs = std::move(runs);
  s.toSpanEnd = toEnd;
  return *this;
}

TutorPage& TutorPage::showGrid(int mark) {
  // The step holds only the mark. The cells are read from grid when the page is used, so grid may
  // be filled after this call, and two Grid steps would show the same table.
  add(PageStep::Kind::Grid).mark = mark;
  return *this;
}

TutorPage& TutorPage::halfLineUp() {
  add(PageStep::Kind::HalfLineUp);
  return *this;
}

TutorPage& TutorPage::margin(int widths, const std::string& letter) {
  PageStep& s = add(PageStep::Kind::Margin);
  s.amount = widths;
  s.letter = letter;
  return *this;
}

TutorPage& TutorPage::points(double size) {
  add(PageStep::Kind::Points).amount = size;
  return *this;
}

TutorPage& TutorPage::centreLine(const std::string& t, PageColour color) {
  add(PageStep::Kind::CentreLine).run = shell::Run(t, color.value);
  return *this;
}

TutorPage& TutorPage::toolPicture(int tool, const std::string& name) {
  PageStep& s = add(PageStep::Kind::ToolPicture);
  // The mark field carries the tool number here, not a factor's mark.
  s.mark = tool;
  s.run = shell::Run(name);
  return *this;
}

// Moves add nothing, so words on either side of a column step run together: "a", column(2), "b"
// reads "ab".
std::string TutorPage::plainText() const {
  std::string out;
  for (const PageStep& s : steps_) {
    if (s.kind == PageStep::Kind::Text || s.kind == PageStep::Kind::Boxed ||
        s.kind == PageStep::Kind::ToolPicture)
      out += s.run.text;
    if (s.kind == PageStep::Kind::Under) out += shell::RunsText(s.runs);
    if (s.kind == PageStep::Kind::CentreLine) out += s.run.text + "\n";
    // The space keeps neighbouring figure texts apart, and it stays even at the end of the page.
    if (s.kind == PageStep::Kind::Centred || s.kind == PageStep::Kind::Label)
      out += s.run.text + " ";
    if (s.kind == PageStep::Kind::Grid)
      for (const auto& row : grid.rows) {
        // Starts each row on a fresh line unless the text is already at one. A row of "a" and "b"
        // reads "a | b".
        if (!out.empty() && out.back() != '\n') out += '\n';
        for (std::size_t c = 0; c < row.size(); ++c) out += (c ? " | " : "") + row[c];
      }
    // Runs of line ends collapse: "a", gap(3), "b" reads "a\nb".
    if (s.kind == PageStep::Kind::EndLine && !out.empty() && out.back() != '\n') out += '\n';
  }
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

}  // namespace reliable
