#pragma once
// How the network tutors on the shell's session driver show its boxes and
// make the enrolment library's calls of a pass.

#include "shell/session/session_driver.h"
#include "tutors/network/lib/session_kinds.h"

namespace network {

// The forms flags (buttons and icon) of a box of the teaching cycle: Yes and
// No with the question mark for a question, the information mark for a
// reminder to give an answer (and, where `endsInformed`, for the boxes that
// end a certification), the exclamation mark where the box has one, else OK.
int CycleBoxFlags(const shell::SessionMessage& message, bool endsInformed);

// The enrolment library's calls for the engine's hand-over of a pass.
shell::CertificateCalls PassCalls(CertificateCalls& certificates);

}  // namespace network
