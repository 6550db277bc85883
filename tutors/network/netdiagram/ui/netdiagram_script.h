#pragma once
// The window script of netdiagram (MARLOWICK_SCRIPT), besides the verbs of
// every tutor (practice, certification, submit, end, quit):
//
//   level 1 | level 2          the Practice menu's levels (`practice` is
//                              Level 1, or the Practice menu itself in the
//                              short test mode)
//   node X Y                   a node drawn with the Circle tool at (X, Y)
//   line X1 Y1 X2 Y2 NAME      a line dragged with the Line tool; NAME (a
//                              letter or "dummy") answers the "Input " dialog
//   erase X1 Y1 X2 Y2          a rectangle dragged with the Erase tool (its
//                              OK/Cancel box takes the next answer)
//   move X1 Y1 X2 Y2           a node dragged with the Move tool
//   undo, clearwork            the Undo tool, the Work Area's Clear
//   pick X Y                   a click with the Select tool (step 2)
//   choose NAME                the pick of the next "Select the Activity"
//   length TEXT                puts TEXT into the length box (step 3)
//   tryagain, explain          the wrong-answer box's two buttons
//   spt                        Options, Student's Precedence Table
//   tutor                      the Work Area's Tutor button
//   lecture N, nextpage,       the Tutor window's lecture page N (0..10),
//   prevpage, nexthint         its page buttons and its hint button
//   hint1, hint2, hint,        its Hints items, the step-3 Hint, Solution,
//   solution, explainerror,    Explain Error and Close (a hidden or grayed
//   closetutor                 item is not chosen)
//
// Coordinates are pixels of the drawing area. `quit` closes the main window
// as its close box does, so that it also ends a run during a session.

#include <functional>

#include "platform/gui/script.h"
#include "tutors/network/lib/network_definition.h"

namespace netdiagram::ui {

class NetdTutor;

// The main window and the controls behind the verbs of every tutor.
network::ScriptParts NetdScriptParts(NetdTutor& app);
// Adds the tutor's own verbs; returns how `right` enters the open step's
// right answer.
std::function<bool()> AddNetdVerbs(platform::gui::Script& script, NetdTutor& app);

}  // namespace netdiagram::ui
