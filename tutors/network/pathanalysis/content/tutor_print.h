#pragma once
// What the Tutor window prints for its view: the lecture page, the hint or
// the solution of the step, or the explanation of the rejected choice, with
// their network drawings; each view is written to the transcript.

#include "tutors/network/lib/page_printer.h"
#include "tutors/network/pathanalysis/content/page_lines.h"

namespace pathanalysis::content {

class TutorWindow;

// The page of the window's view (nothing for the title view).
Page TutorViewPage(const TutorWindow& w);
// Prints the view; returns how far its text reached.
network::pages::PrintedExtent PrintTutorView(TutorWindow& w);

}  // namespace pathanalysis::content
