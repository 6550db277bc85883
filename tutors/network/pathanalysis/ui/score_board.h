#pragma once
// pathanalysis' own score board: the shell's board with this tutor's layout
// (question and step side by side on the upper row, the strikes below) and
// load rule (cyan at 4850, 2110 in the demonstration, 4150 x 1095 twips,
// "of   N", twelve-point labels at font factor 1.28).

#include "shell/forms/scoreboard.h"

namespace pathanalysis::ui {

const shell::ScoreBoardLayout& PathScoreBoardLayout();

}  // namespace pathanalysis::ui
