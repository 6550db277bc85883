#pragma once
// An answer grid copied into a spreadsheet control: the headings, every
// cell's text and colour, the locked cells and the column widths.

#include "platform/forms/spread.h"
#include "tutors/network/threepoint/engine/answer_grid.h"

namespace threepoint::ui {

void ShowAnswerGrid(forms::Spread& spread, const AnswerGrid& grid);

}  // namespace threepoint::ui
