#pragma once
// The lecture of the mean-chart tutor using s: twenty pages on control charts,
// the Center Line, the control limits and z, the use of a chart, the Type I
// error and the application of mean charts, with the Tamsey Cola example whose
// data lie in the grid file "Tutor2.SS".

#include <string>

#include "tutors/controlchart/lib/pages/page_content.h"

namespace controlchart::sigma {

// The tutor's page content (attach it with ChartProfile::SetPages).
const PageContent& LecturePages();

// Columns 7 and 8 of the example grid for rows 3 to 17: the mean of columns 2
// to 6 and the sample standard deviation (divisor 4) around that mean as read
// back from its four-decimal text, both as "0.0000". Returns why the grid
// cannot serve the lecture (an observation that is not a number), "" when it can.
std::string CompleteExampleGrid(forms::GridData& grid);

}  // namespace controlchart::sigma
