/*
 * Walks a view's lines once from top to bottom, cutting each too-wide flowing line in two by
 * character positions in the joined text of its pieces. The remainder always lands on the line
 * after, either merged into it or inserted, so the same walk reaches it next and breaks it again
 * if it is still too wide. The caller's view is untouched, since the work is done on a copy.
 */
#include "tutors/payoff/perfectinfo/engine/view_wrap.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace perfectinfo {

namespace {

bool flowing(const ViewLine& l) {
  if (l.table || l.centred || l.sameRow || l.at >= 0 || l.y >= 0 || l.rule) return false;
  for (const Piece& p : l.pieces)
    if (!p.mark.empty()) return false;
  return true;
}

std::string textOf(const std::vector<Piece>& pieces) {
  std::string all;
  for (const Piece& p : pieces) all += p.text;
  return all;
}

// The pieces from character `from` up to (not including) `to` of their text.
std::vector<Piece> slice(const std::vector<Piece>& pieces, std::size_t from, std::size_t to) {
  std::vector<Piece> out;
  std::size_t at = 0;
  for (const Piece& p : pieces) {
    const std::size_t begin = std::max(at, from), end = std::min(at + p.text.size(), to);
    if (begin < end) {
      // Copying the whole piece keeps its styling when a break falls inside it.
      Piece part = p;
      part.text = p.text.substr(begin - at, end - begin);
      out.push_back(std::move(part));
    }
    at += p.text.size();
  }
  return out;
}

// The non-blank test also means the text is not empty, which WrapLines needs before it calls
// front() on it.
bool carriesOn(const ViewLine& next, const ViewLine& line) {
  return flowing(next) && next.gap == 0 && next.indent == line.indent && next.size == line.size &&
         textOf(next.pieces).find_first_not_of(' ') != std::string::npos;
}

// Breaks `line` into the head that fits and the rest; false when no blank lets it fit.
bool breakLine(const ViewLine& line, const LineFits& fits, ViewLine& head,
               std::vector<Piece>& rest) {
  const std::string text = textOf(line.pieces);
  // Stopping at position 0 keeps blank - 1 from wrapping round to npos, which would restart the
  // search from the end.
  for (std::size_t blank = text.find_last_of(' '); blank != std::string::npos && blank > 0;
       blank = text.find_last_of(' ', blank - 1)) {
    // The whole run of blanks is dropped at the break: in "pay 10  now" blank is 7, end 5 and next
    // 8, giving "pay 10" and "now".
    const std::size_t end = text.find_last_not_of(' ', blank);
    if (end == std::string::npos) break;
    head = line;
    head.pieces = slice(line.pieces, 0, end + 1);
    if (!fits(head)) continue;
    const std::size_t next = text.find_first_not_of(' ', blank);
    if (next == std::string::npos) return false;  // only blanks run over
    rest = slice(line.pieces, next, text.size());
    return true;
  }
  return false;
}

}  // namespace

TutorView WrapLines(const TutorView& view, const LineFits& fits) {
  TutorView out = view;
  std::vector<ViewLine>& lines = out.lines;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!flowing(lines[i]) || fits(lines[i])) continue;
    ViewLine head;
    std::vector<Piece> rest;
    if (!breakLine(lines[i], fits, head, rest)) continue;
    // A copy, because lines[i] is overwritten next and the insert below may move the vector's
    // storage.
    const ViewLine whole = lines[i];
    lines[i] = head;
    if (i + 1 < lines.size() && carriesOn(lines[i + 1], whole)) {
      ViewLine& next = lines[i + 1];
      if (rest.back().text.back() != ' ' && textOf(next.pieces).front() != ' ')
        rest.back().text += ' ';
      next.pieces.insert(next.pieces.begin(), rest.begin(), rest.end());
    } else {
      ViewLine own = whole;
      own.pieces = rest;
      own.gap = 0;
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(own));
    }
  }
  return out;
}

}  // namespace perfectinfo
