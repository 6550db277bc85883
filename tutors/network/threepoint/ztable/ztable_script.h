#pragma once
// The window-script verbs of the z-table window (whole-program tests; also in docs/testing.md):
//   zclick COL ROW   clicks a cell of the table (columns and rows from 1)
//   ztest            presses "Test Yourself" / "Close Test"
//   zhelp            chooses "Help"
//   zcopy            chooses Edit/Copy

#include <functional>

#include "platform/gui/script.h"

namespace threepoint::ui {

class ZTableWindow;

void AddZTableVerbs(platform::gui::Script& script, std::function<ZTableWindow&()> window);

}  // namespace threepoint::ui
