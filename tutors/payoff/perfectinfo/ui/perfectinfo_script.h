#pragma once
// The window script of perfectinfo (MARLOWICK_SCRIPT), besides the verbs
// every tutor has (practice, certification, submit, end, quit) and those of
// the payoff family (cell, answer, clearanswer, tryagain, view: see
// tutors/payoff/lib/ui/payoff_script.h):
//
//   paste TEXT         TEXT on the clipboard and Ctrl+V in the answer box
//   emv V1 V2 [V3]     the EMV column of the answer grid, row by row
//   gridenter          Enter in the answer grid
//   data               the toolbar's Previous Values button
//   tutor              the answer window's Tutor button (practice)
//   lecture N, nextpage, prevpage
//                      the tutor window's lecture page N (1..6) and its page buttons
//   hint1, hint2, hint, nexthint, solution, closetutor
//                      its Hints items, the single Hint of step 3, the hint
//                      button, Solution and Close (a hidden or grayed one does nothing)
//   about              Options About Module (its box takes the next answer)
//   demo, demonext, demoprior, demoend
//                      the Demonstration menu and the demonstration's buttons

#include "platform/gui/script.h"

namespace perfectinfo::ui {

class PerfectInfoTutor;

void AddPerfectInfoVerbs(platform::gui::Script& script, PerfectInfoTutor& tutor);

}  // namespace perfectinfo::ui
