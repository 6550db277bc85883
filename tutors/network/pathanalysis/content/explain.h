#pragma once
// Explain Error: what is wrong with a rejected choice of critical activities
// (step 1), by the code of the check, with a drawing of the choice for a
// wrong path and for several paths.

#include <string>

#include "tutors/network/lib/critical_selection.h"
#include "tutors/network/pathanalysis/content/page_lines.h"

namespace pathanalysis::content {

// The text of a code (21, 22, 23, 25, 26, 40); an unknown code gives an
// empty page. `criticalActivities` in any case; the hint line of code 23
// is left out in certification.
Page ExplainSelectionError(int code, const network::SelectionVerdict& verdict,
                           const std::string& criticalActivities, bool certification);

// How a chosen path or chain is listed: letters joined by `separator`, the
// dummy as "z", a dummy alone as "Dummy"; complete paths leave the dummy out.
std::string ChosenPathText(const std::string& code, bool complete, const std::string& separator);

}  // namespace pathanalysis::content
