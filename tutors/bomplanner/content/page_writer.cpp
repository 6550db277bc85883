/*
 * Keeps whatever is printed or drawn in memory so that it can be read back as text, colours and
 * shapes. Each printed run advances x_ by a fixed character width, and its line number goes into
 * runLine_ at the same index as its entry in runs_. Lines() rebuilds the text from those two
 * vectors, so they must grow together.
 */
#include "tutors/bomplanner/content/page_writer.h"

namespace bomplanner::content {

void PageRecorder::put(std::string_view text, forms::Color colour, bool underlined) {
  if (text.empty()) return;
  runs_.push_back({std::string(text), colour, x_, y_, underlined});
  runLine_.push_back(line_);
  x_ += TextWidth(text);
}

void PageRecorder::Print(const shell::TextRun& run) {
  if (run.mark == shell::kRaisedCommaMark) {
    put(",", shell::kRunBlack, false);
    BodyType();
  } else {
    put(run.text, run.colour, run.underline);
  }
  if (run.endLine) EndLine();
}

void PageRecorder::EndLine() {
  x_ = 0;
  y_ += TextHeight();
  ++line_;
}

// A new height starts a new line, while setting the present height again leaves later runs joined
// to the same line.
void PageRecorder::Y(double y) {
  if (y != y_) ++line_;
  y_ = y;
}

void PageRecorder::Tab(int column) {
  // At 9.75 points a character is 117 twips wide, so column 11 lies at 1170; a position beyond
  // that moves down a line first.
  const double target = (column - 1) * TextWidth("x");
  if (x_ > target) EndLine();
  x_ = target;
}

double PageRecorder::TextWidth(std::string_view text) const {
  return static_cast<double>(text.size()) * points_ * 20 * 0.6;
}

void PageRecorder::Line(double x1, double y1, double x2, double y2, forms::Color colour) {
  shapes_.push_back({'l', x1, y1, x2, y2, colour, colour});
}

void PageRecorder::Box(double x1, double y1, double x2, double y2, forms::Color outline,
                       forms::Color fill) {
  shapes_.push_back({'b', x1, y1, x2, y2, outline, fill});
}

std::vector<std::string> PageRecorder::Lines() const {
  std::vector<std::string> out;
  int last = -1;
  for (std::size_t i = 0; i < runs_.size(); ++i) {
    if (runLine_[i] != last || out.empty()) out.emplace_back();
    out.back() += runs_[i].text;
    last = runLine_[i];
  }
  return out;
}

std::string PageRecorder::All() const {
  std::string all;
  for (const std::string& l : Lines()) all += (all.empty() ? "" : "\n") + l;
  return all;
}

std::vector<std::string> PageRecorder::RunsIn(forms::Color colour) const {
  std::vector<std::string> out;
  for (const Run& r : runs_)
    if (r.colour == colour) out.push_back(r.text);
  return out;
}

}  // namespace bomplanner::content
