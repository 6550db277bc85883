/*
 * Turns cells into z values and back, draws and words the quiz questions, and judges answers
 * without touching the window. A question's z is rounded to the two decimals of the table's
 * labels, so CellOfZ can find its cell through text, and AnswerIsRight then compares the values of
 * that cell and the clicked one.
 */
#include "tutors/network/threepoint/ztable/ztable_quiz.h"

#include <cmath>

#include "platform/forms/language/format.h"

namespace threepoint::ztable {

float ZOfCell(const Cell& cell) {
  return static_cast<float>(cell.row - 1) / 10.0f + static_cast<float>(cell.column - 1) / 100.0f;
}

Cell CellOfZ(float z) {
  // Formatting rounds, so a single just below 1.67 still gives "1.67", where cutting digits off
  // could give 1.66.
  const std::string text = forms::Format(z, "0.00");
  Cell cell;
  // A z outside 0.00 to 3.99 matches no header and leaves the row at 0, which is no cell of the
  // table.
  for (int r = 1; r <= CumulativeTable::kRows; ++r)
    if (CumulativeTable::RowHeader(r) == text.substr(0, 3)) cell.row = r;
  cell.column = text.back() - '0' + 1;
  return cell;
}

float RandomValueAbove(forms::RandomSource& random, float lo, float hi, float step) {
  // Rounding keeps a quotient slightly under a whole number from losing the last step. With 0, 3
  // and 0.01 the count is 300, so k = 167 gives about 1.67 and lo itself is not drawn.
  const int count = static_cast<int>(std::lround((hi - lo) / step));
  const int k = forms::RandomIndex(random, count) + 1;
  return lo + static_cast<float>(k) * step;
}

TableQuestion DrawTableQuestion(forms::RandomSource& random) {
  TableQuestion q;
  q.form = forms::RandomIndex(random, 3) + 1;
  // z to two decimals exactly as the table labels it.
  q.z = forms::FormatToSingle(RandomValueAbove(random, 0, 3, 0.01f), "0.00");
  return q;
}

shell::TextRuns QuestionPieces(const TableQuestion& question) {
  using shell::EndingLine;
  using shell::Run;
  const std::string z = forms::ShortestText(question.z);
  switch (question.form) {
    case 1:
      return {EndingLine(Run("     Determine P(z < " + z + ")."))};
    case 2:
      return {EndingLine(Run("         Find P(z < " + z + ")."))};
    default:
      return {EndingLine(Run("   What percent of the area ")), Run("   falls between -"),
              shell::FaceRun("Symbol", "\xA5"), EndingLine(Run(" and " + z + " ?"))};
  }
}

std::string QuestionText(const TableQuestion& question) {
  std::string text;
  for (const shell::TextRun& r : QuestionPieces(question)) {
    text += r.face == "Symbol" ? std::string("infinity") : r.text;
    if (r.endLine) text += "\n";
  }
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

bool AnswerIsRight(const CumulativeTable& table, const Cell& clicked, float questionZ) {
  const Cell right = CellOfZ(questionZ);
  // Comparing values lets a neighbour count: several cells around z = 3.00 read 0.9987.
  const auto fourDecimals = [](const std::string& t) {
    return forms::Format(forms::Val(t), "0.0000");
  };
  return fourDecimals(table.Cell(clicked.row, clicked.column)) ==
         fourDecimals(table.Cell(right.row, right.column));
}

std::string CopyText(const std::string& highlightText) {
  return forms::Format(forms::Val(highlightText), "0.0#############");
}

}  // namespace threepoint::ztable
