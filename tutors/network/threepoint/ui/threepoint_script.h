#pragma once
// The window script of threepoint (MARLOWICK_SCRIPT): the verbs every tutor
// has (practice, certification, quit) and its own:
//
//   ztable, closetable        open the z table from the tool bar, close it
//   calculator                the calculator button
//   problem, closeproblem     open the problem window, close it by its menu
//   scroll N                  the problem window's scroll bar to N (0..10)
//   submit, end               the work area's Submit Answer and End buttons
//   node X Y                  a node drawn with the circle tool at (X, Y)
//   line X1 Y1 X2 Y2          a line dragged with the line tool (the name
//                             dialog takes the next answer)
//   erase X1 Y1 X2 Y2         a rectangle dragged with the erase tool
//   move X1 Y1 X2 Y2          a node dragged with the move tool
//   undo, clearwork           the Undo tool, the Clear button
//   pick X Y                  a click with the select tool
//   tutor                     the work area's Tutor button
//   lecture N, nextpage, prevpage   the Tutor window's lecture page N (0..15)
//                             by its menu entry, its Next Page / Prev Page
//   hint N, solution          its Hints entry N (1, 2), its Solution menu
//   explainerror, closetutor  its Explain Error entry, its Close menu
//   right                     the open step's right answer in the answer box
//                             (steps 2, 4, 6, 7; network/lib/answer_verb.h)
// Coordinates are pixels of the work area's drawing area.

#include <functional>

#include "platform/gui/script.h"
#include "tutors/network/lib/network_definition.h"

namespace threepoint::ui {

class ThreePointTutor;

// The main window and the controls behind the verbs of every tutor.
network::ScriptParts ScriptParts(ThreePointTutor& app);
// Adds the tutor's own verbs; returns how `right` enters the open step's
// right answer.
std::function<bool()> AddVerbs(platform::gui::Script& script, ThreePointTutor& app);

}  // namespace threepoint::ui
