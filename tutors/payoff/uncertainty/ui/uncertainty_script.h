#pragma once
// The window script of uncertainty (MARLOWICK_SCRIPT), besides the verbs
// every tutor has (practice, certification, submit, end, quit) and those of
// the payoff family (cell, answer, clearanswer, tryagain, view: see
// tutors/payoff/lib/ui/payoff_script.h):
//
//   choose NAME         the alternative's button with that caption (without "&"),
//                       or its index 0..2
//   tutor               the answer window's Tutor button (practice)
//   hint, solution      the tutor window's Hint and Solution menus (a grayed one does nothing)
//   closetutor          its Close menu
//   regrets             the regret answer button (after the regret table's answer is shown)
//   closeregrets        the regret answer window's Close

#include "platform/gui/script.h"

namespace uncertainty::ui {

class UncertaintyTutor;

void AddUncertaintyVerbs(platform::gui::Script& script, UncertaintyTutor& tutor);

}  // namespace uncertainty::ui
