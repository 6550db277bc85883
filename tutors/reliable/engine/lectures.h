#pragma once
// The lecture pages of the tutor window: series systems with two worked
// examples, a subsystem with a perfect and with an imperfect switch, the
// reliability of a system of three subsystems, and drawing a system with the
// tools of the work area. Their texts and numbers are fixed; only the
// screen's font factor moves a few figures.

#include "tutors/reliable/engine/tutor_menu.h"
#include "tutors/reliable/engine/tutor_page.h"

namespace reliable {

TutorPage LecturePage(Lecture page, float fontFactor);

}  // namespace reliable
