#pragma once
// Lines of a view that are too wide for their window, broken at a blank: the
// printer measures, this decides where a line breaks and where its rest goes.

#include <functional>

#include "tutors/payoff/perfectinfo/engine/tutor_views.h"

namespace perfectinfo {

// Whether the line, as printed, fits its window across.
using LineFits = std::function<bool(const ViewLine&)>;

// The view with every flowing line (printed from the margin in the flow of
// lines, of plain pieces) that does not fit broken after its last blank
// that lets it fit. The rest goes in front of the next line when that one
// carries on the paragraph (a flowing line at the same indent and size, with
// no gap above it and some text), and on a line of its own under it
// otherwise. A line that no blank lets fit is left whole.
TutorView WrapLines(const TutorView& view, const LineFits& fits);

}  // namespace perfectinfo
