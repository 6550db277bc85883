#pragma once
// The sixteen lecture pages of the Tutor window: the critical path on a
// ten-activity example, then ES and EF, LS and LF and slack worked on a
// four-activity example with a dummy. Every number is computed from the two
// example networks by the network library.

#include <string>

#include "tutors/network/pathanalysis/content/page_lines.h"

namespace pathanalysis::content {

// Page 0..15 (an empty page outside).
Page LecturePage(int page);

// The worked formulas the pages print, from the times example:
// "EF(a) = ES(a) + t(a) = 0 + 3 = 3", "LS(c) = LF(c) - t(c) = 14 - 6 = 8".
std::string EarliestFinishFormula(const std::string& letter);
std::string LatestStartFormula(const std::string& letter);

}  // namespace pathanalysis::content
