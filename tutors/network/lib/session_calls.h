#pragma once
// What the network tutors on the shell's session driver share around it: how
// they show its boxes, End Practice and End Certification, quitting, Print
// Certificate and the enrolment library's calls of a pass.

#include <functional>
#include <string>

#include "shell/session/session_driver.h"
#include "tutors/network/lib/session_kinds.h"
#include "tutors/network/lib/session_progress.h"

namespace network {

// The forms flags (buttons and icon) of a box of the teaching cycle: Yes and
// No with the question mark for a question, the information mark for a
// reminder to give an answer (and, where `endsInformed`, for the boxes that
// end a certification), the exclamation mark where the box has one, else OK.
int CycleBoxFlags(const shell::SessionMessage& message, bool endsInformed);

// The enrolment library's calls for the engine's hand-over of a pass.
shell::CertificateCalls PassCalls(CertificateCalls& certificates);

// A message box: text, forms flags and title; returns vbOK, vbYes, ...
using AskBox = std::function<int(const std::string&, int, const std::string&)>;

// End Practice ends the set; End Certification asks first ("Are you sure you
// want to exit Certification Mode?"), and a pass still pending is handed over
// once the set has ended. `progress.endCancelled` tells whether the student
// stayed.
void EndSet(shell::SessionDriver& driver, SessionProgress& progress, const AskBox& ask,
            CertificateCalls& certificates);

// "You are about to quit TITLE.": true when the student quits, a pass still
// pending handed over first.
bool ConfirmQuit(shell::SessionEngine& engine, const std::string& title, const AskBox& ask,
                 CertificateCalls& certificates);

// Print Certificate: the code of the run's pass, else the certificate
// printed from the records.
void PrintCertificate(shell::SessionEngine& engine, CertificateCalls& certificates);

}  // namespace network
