#pragma once
// The lecture of the p-chart tutor: nineteen pages on control charts, the
// p-chart's Center Line, control limits and z, the use of the chart, the
// Type I error and decision making, with the circuits example whose counts
// lie in the grid file "Tutor4.SS".

#include <string>

#include "tutors/controlchart/lib/pages/page_content.h"

namespace controlchart::pchart {

// The tutor's page content (attach it with ChartProfile::SetPages).
const PageContent& LecturePages();

// Checks the example grid: samples 1..16 in rows 1..16, each count in column
// 2 a whole number of defectives between 0 and the 100 units sampled.
// Returns why the grid cannot serve the lecture, "" when it can.
std::string CheckExampleGrid(const forms::GridData& grid);

}  // namespace controlchart::pchart
