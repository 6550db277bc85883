#pragma once
// The window script of reliable (MARLOWICK_SCRIPT), besides the verbs of
// every tutor (practice = Level A, certification, submit, end, quit):
//
//   level A | level B          the Practice menu's levels
//   answer TEXT                types TEXT key by key into the answer box
//                              through its key filter (emptied first)
//   paste TEXT                 puts TEXT on the clipboard and pastes it
//                              into the answer box with Ctrl+V
//   tryagain, explain          the wrong-answer box's two buttons
//   tutor                      the Tutor button (answer box or work area)
//   solution                   the tutor window's Solution
//   closetutor                 the tutor window's Close
//   component X Y R            the Component tool at (X, Y), R answering the
//   backup X Y R               input dialog (without R the dialog asks)
//   switch X1 Y1 X2 Y2 R       a switch dragged from (X1, Y1) to (X2, Y2)
//   line X1 Y1 X2 Y2 [IDS]     a line dragged so (IDS answers the numbers' dialog)
//   move, erase X1 Y1 X2 Y2    the Move and Erase tools dragged so
//   edit X Y R                 the Edit tool at (X, Y), R the new value
//   tool N, undo, clearwork,   tool button N (0..7), Undo, Clear, the
//   axes                       Draw Tool menu's Show/Hide Axes
//   workanswer TEXT            types TEXT into the work area's answer box
//
// Coordinates are work-area units (4220 x 2675).

namespace reliable::ui {

class ReliableTutor;

void StartReliableScript(ReliableTutor& app);

}  // namespace reliable::ui
