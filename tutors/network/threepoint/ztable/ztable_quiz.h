#pragma once
// What the z-table window decides without drawing: the z a cell stands for,
// the cell of a z, the Test Yourself question and its answer by equal value,
// and the text that Copy puts on the clipboard.

#include <string>
#include <vector>

#include "platform/forms/language/random.h"
#include "shell/pages/text_run.h"
#include "tutors/network/threepoint/engine/normal_table.h"

namespace threepoint::ztable {

// A cell of the z table, rows and columns from 1 (row 1 is z 0.0, column 1 adds 0.00).
struct Cell {
  int row = 0;
  int column = 0;
  bool operator==(const Cell&) const = default;
};

// z of a cell: (row - 1) / 10 + (column - 1) / 100, each part single precision.
float ZOfCell(const Cell& cell);

// The cell of a z from its text with two decimals: the row labelled with its
// first three characters, the column of its last digit ("1.67": row "1.6", column "0.07").
Cell CellOfZ(float z);

// lo + k * step for k uniform in 1 .. (hi - lo) / step rounded.
float RandomValueAbove(forms::RandomSource& random, float lo, float hi, float step);

// One question of Test Yourself: its form (1 "Determine", 2 "Find", 3 "What
// percent of the area") and its z (0.01 .. 3.00).
struct TableQuestion {
  int form = 1;
  float z = 0;
};
TableQuestion DrawTableQuestion(forms::RandomSource& random);

// The question as the box prints it, in runs: plain text, and the infinity
// sign of the Symbol face; a run that ends its line closes it.
shell::TextRuns QuestionPieces(const TableQuestion& question);
// The question as one text (the infinity sign written "-infinity"), for the transcript.
std::string QuestionText(const TableQuestion& question);

// Whether the clicked cell answers the question: its value equals the value
// of the question's own cell, both read as four-decimal numbers.
bool AnswerIsRight(const CumulativeTable& table, const Cell& clicked, float questionZ);

// The clipboard text for the last clicked cell's text: the number formatted
// "0.0#############" ("0.9525"; "0.0" for an empty text).
std::string CopyText(const std::string& highlightText);

}  // namespace threepoint::ztable
