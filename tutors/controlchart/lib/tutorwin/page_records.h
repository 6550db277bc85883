#pragma once
// What the tutor, information and demonstration windows show, written to the
// transcript as a `shown` record when a page is drawn (MARLOWICK_TRANSCRIPT):
// the page's printed texts, one printed line a line, and a table "window"
// with the window's design name and caption, so that a whole-program test can
// follow the lecture, hints, explanations, solutions, information pages and
// demonstration screens that a student saw.

#include <string>

#include "tutors/controlchart/lib/pages/page_surface_fwd.h"

namespace controlchart {
class ChartSession;
}  // namespace controlchart

namespace controlchart::tutorwin {

// The texts of a page, in print order; a text printed on the line of the one
// before it continues that line.
std::string PageText(const PageSurface& page);
// The same as the student sees it, UTF-8 (each text read through its face's
// glyph table), as the transcript records it.
std::string ShownPageText(const PageSurface& page);

// Writes the record; `engine` gives the mode, problem and step (none: idle, 0).
void RecordPageShown(const std::string& window, const std::string& caption, const PageSurface& page,
                     const ChartSession* engine);

}  // namespace controlchart::tutorwin
