#pragma once
// The window script of threepoint (MARLOWICK_SCRIPT): the verbs every tutor
// has (practice, certification, quit) and its own:
//
//   ztable, closetable        open the z table from the tool bar, close it
//   calculator                the calculator button
//   problem, closeproblem     open the problem window, close it by its menu
//   scroll N                  the problem window's scroll bar to N (0..10)

namespace threepoint::ui {

class ThreePointTutor;

void StartScript(ThreePointTutor& app);

}  // namespace threepoint::ui
