#pragma once
// The window script of pathanalysis (MARLOWICK_SCRIPT), besides the verbs of
// every tutor (practice, certification, submit, end, quit; quit closes the
// main window as its close box does, so it also works during a session):
//
//   level A | level B        the Practice menu's two levels ("practice" is Level A)
//   node N                   clicks node N of the Work Area's drawing
//   choose NAME              the pick of the SELECT question ("dummy" or a letter);
//                            given before the click that brings the question, or while it is up
//   type TEXT                types TEXT into the answer box with the focus, key by key
//   length TEXT              puts TEXT into the project-length box
//   times A [B]              puts A and B into the time boxes
//   right                    the open step's right answer (see network/lib/answer_verb.h)
//   tryagain | explain       the wrong-answer box's two buttons
//   previous | closeprevious the previous answers window
#include <functional>

#include "platform/gui/script.h"
#include "tutors/network/lib/network_definition.h"

namespace pathanalysis::ui {

class PathTutor;

// The main window and the controls behind the verbs of every tutor.
network::ScriptParts PathScriptParts(PathTutor& app);
// Adds the tutor's own verbs; returns how `right` enters the open step's
// right answer.
std::function<bool()> AddPathVerbs(platform::gui::Script& script, PathTutor& app);

}  // namespace pathanalysis::ui
