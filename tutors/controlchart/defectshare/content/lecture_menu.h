#pragma once
// The p-chart tutor's Lecture menu as data: the items of its nineteen lecture
// pages in the tutor window, the submenus its pages pop up on a right click
// and the information buttons of the z-value example (one page a button),
// the Type I error example and the decision-making page.

#include "tutors/controlchart/lib/engine/lecture_menu.h"

namespace controlchart::pchart {

const LectureMenu& PChartLectureMenu();

}  // namespace controlchart::pchart
