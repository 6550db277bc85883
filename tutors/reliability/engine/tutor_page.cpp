/*
 * Builds a tutor page as an ordered list of steps and can reduce that list to plain words. Each
 * builder method appends to steps_ and returns the page, so calls can be chained and their order
 * is the printing order. Nothing is measured or drawn here; positions, marks and colours are only
 * recorded. The fields of a step are shared between kinds, so their meaning depends on the kind.
 */
#include "tutors/reliability/engine/tutor_page.h"

namespace reliable {

TutorPage& TutorPage::text(const std::string& t, std::uint32_t color, bool underline) {
  // A new step has kind Text by default, which is why this method sets none.
  PageStep s;
  s.text = t;
  s.color = color;
  s.underline = underline;
  steps_.push_back(s);
  return *this;
}

TutorPage& TutorPage::column(int n) {
  PageStep s;
  s.kind = PageStep::Kind::Column;
  s.amount = n;
  steps_.push_back(s);
  return *this;
}

TutorPage& TutorPage::endLine() {
  PageStep s;
  s.kind = PageStep::Kind::EndLine;
  steps_.push_back(s);
  return *this;
}

TutorPage& TutorPage::gap(int lines) {
  // Every line end is a step of its own, so gap(3) appends three; zero or a negative count appends
  // nothing.
  for (int i = 0; i < lines; ++i) endLine();
  return *this;
}

TutorPage& TutorPage::down(double units) {
  PageStep s;
  s.kind = PageStep::Kind::Down;
  s.amount = units;
  steps_.push_back(s);
  return *this;
}

TutorPage& TutorPage::downUnscaled(double units) {
  down(units);
  // down() has just appended its step, so back() is that step. Adding anything between the two
  // lines would flag the wrong one.
  steps_.back().unscaled = true;
  return *this;
}

TutorPage& TutorPage::boxed(const std::string& t) {
  PageStep s;
  s.kind = PageStep::Kind::Boxed;
  s.text = t;
  steps_.push_back(s);
  return *this;
}

TutorPage& TutorPage::atY(double y) {
  PageStep s;
  s.kind = PageStep::Kind::AtY;
  s.amount = y;
  steps_.push_back(s);
  return *this;
}

TutorPage& TutorPage::atX(double x) {
  PageStep s;
  s.kind = PageStep::Kind::AtX;
  s.amount = x;
  steps_.push_back(s);
  return *this;
}

TutorPage& TutorPage::box(double x1, double y1, double x2, double y2, std::uint32_t fill,
                          std::uint32_t outline) {
  PageStep s;
  s.kind = PageStep::Kind::Box;
  s.x1 = x1, s.y1 = y1, s.x2 = x2, s.y2 = y2;
  // For a box the common colour field holds the fill; the outline has its own field.
  s.color = fill;
  s.outline = outline;
  steps_.push_back(s);
  return *this;
}

TutorPage& TutorPage::segment(double x1, double y1, double x2, double y2, std::uint32_t color) {
  PageStep s;
  s.kind = PageStep::Kind::Segment;
  s.x1 = x1, s.y1 = y1, s.x2 = x2, s.y2 = y2;
  s.color = color;
  steps_.push_back(s);
  return *this;
}

TutorPage& TutorPage::centred(const std::string& t, double x, double y, std::uint32_t color) {
  PageStep s;
  s.kind = PageStep::Kind::Centred;
  s.text = t;
  // Only the first point is used; x2 and y2 keep their defaults.
  s.x1 = x, s.y1 = y;
  s.color = color;
  steps_.push_back(s);
  return *this;
}

TutorPage& TutorPage::markStart(int mark) {
  PageStep s;
  s.kind = PageStep::Kind::MarkStart;
  s.mark = mark;
  steps_.push_back(s);
  return *this;
}

TutorPage& TutorPage::markEnd(int mark) {
  PageStep s;
  s.kind = PageStep::Kind::MarkEnd;
  s.mark = mark;
  steps_.push_back(s);
  return *this;
}

TutorPage& TutorPage::under(int mark, const std::string& t, std::uint32_t color) {
  PageStep s;
  s.kind = PageStep::Kind::Under;
  s.mark = mark;
  s.text = t;
  s.color = color;
  steps_.push_back(s);
  return *this;
}

TutorPage& TutorPage::underToEnd(int mark, const std::string& t, std::uint32_t color) {
  under(mark, t, color);
  // Changes the step that under() has just appended, so it must follow directly.
  steps_.back().toSpanEnd = true;
  return *this;
}

TutorPage& TutorPage::underRuns(int mark, std::vector<std::pair<std::string, std::uint32_t>> runs,
                                bool toEnd) {
  std::string all;
  // The joined words go into the step's text as well, because plainText() reads only that field
  // and would otherwise miss the coloured runs.
  for (const auto& r : runs) all += r.first;
  under(mark, all, 0);
  // The runs are moved out of the parameter, so this has to come after the loop that joins them.
  steps_.back().runs = std::move(runs);
  steps_.back().toSpanEnd = toEnd;
  return *this;
}

TutorPage& TutorPage::label(const std::string& t, double x, double y, std::uint32_t color) {
  PageStep s;
  s.kind = PageStep::Kind::Label;
  s.text = t;
  s.x1 = x, s.y1 = y;
  s.color = color;
  steps_.push_back(s);
  return *this;
}

TutorPage& TutorPage::showGrid(int mark) {
  PageStep s;
  s.kind = PageStep::Kind::Grid;
  // The step holds only the mark. The cells stay in the page's grid member, so plainText() shows
  // whatever that holds when it is called.
  s.mark = mark;
  steps_.push_back(s);
  return *this;
}

TutorPage& TutorPage::halfLineUp() {
  PageStep s;
  s.kind = PageStep::Kind::HalfLineUp;
  steps_.push_back(s);
  return *this;
}

TutorPage& TutorPage::atMark(int mark) {
  PageStep s;
  s.kind = PageStep::Kind::AtMark;
  s.mark = mark;
  steps_.push_back(s);
  return *this;
}

TutorPage& TutorPage::margin(int widths) {
  PageStep s;
  s.kind = PageStep::Kind::Margin;
  // The margin is counted in widths and kept in the same field that holds a column, a distance or
  // a point size for other kinds.
  s.amount = widths;
  steps_.push_back(s);
  return *this;
}

TutorPage& TutorPage::points(double size) {
  PageStep s;
  s.kind = PageStep::Kind::Points;
  s.amount = size;
  steps_.push_back(s);
  return *this;
}

TutorPage& TutorPage::centreLine(const std::string& t, std::uint32_t color) {
  PageStep s;
  s.kind = PageStep::Kind::CentreLine;
  s.text = t;
  s.color = color;
  steps_.push_back(s);
  return *this;
}

TutorPage& TutorPage::toolPicture(int tool, const std::string& name) {
  PageStep s;
  s.kind = PageStep::Kind::ToolPicture;
  // The tool number travels in the mark field here, so it must not be looked up as a factor mark.
  s.mark = tool;
  s.text = name;
  steps_.push_back(s);
  return *this;
}

// Walks the steps in order and keeps only words and line ends. Column and position moves add
// nothing, so texts on either side of them run together. Empty lines are dropped: text "A",
// gap(2), text "B" gives "A\nB".
std::string TutorPage::plainText() const {
  std::string out;
  for (const PageStep& s : steps_) {
    if (s.kind == PageStep::Kind::Text || s.kind == PageStep::Kind::Boxed ||
        s.kind == PageStep::Kind::Under || s.kind == PageStep::Kind::ToolPicture)
      out += s.text;
    if (s.kind == PageStep::Kind::CentreLine) out += s.text + "\n";
    // These texts are placed freely on the page, so a space keeps neighbours apart. It also stays
    // at the end of the result, since only line ends are trimmed there.
    if (s.kind == PageStep::Kind::Centred || s.kind == PageStep::Kind::Label) out += s.text + " ";
    if (s.kind == PageStep::Kind::Grid)
      for (const auto& row : grid.rows) {
        // Each row starts on a fresh line, and its cells are joined as "A | 0.9". The last row is
        // left open until a later line end closes it.
        if (!out.empty() && out.back() != '\n') out += '\n';
        for (std::size_t c = 0; c < row.size(); ++c) out += (c ? " | " : "") + row[c];
      }
    // A line end at the very start or right after another adds nothing, which also covers a
    // CentreLine, as that brings its own.
    if (s.kind == PageStep::Kind::EndLine && !out.empty() && out.back() != '\n') out += '\n';
  }
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

}  // namespace reliable
