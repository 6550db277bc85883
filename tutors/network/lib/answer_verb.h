#pragma once
// The script verb `right` of the network tutors (MARLOWICK_SCRIPT): the open
// step's right answer, as the tutor's own engine computes it from the problem
// shown, entered into the step's controls as a student enters it (nodes
// clicked, numbers put into the answer boxes, links and stations drawn) for
// `submit` to hand in, so that a walk goes through a whole problem and a
// whole certification. Nothing is judged by the verb itself.

#include <functional>

#include "platform/gui/script.h"

namespace network {

// Adds `right` to the script; `enter` does it for the tutor's current step and
// returns false where it has nothing to enter (no step open, or a step the
// verb does not answer), which the verb says on standard error so that a walk
// that meant to answer does not go on unnoticed.
void AddRightVerb(platform::gui::Script& script, std::function<bool()> enter);

}  // namespace network
