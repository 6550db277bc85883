#pragma once
// The chart tutor fixture on the template's test-only chart of proportions,
// without help pages, its certificate calls recorded.

#include "tutors/controlchart/lib/engine/tests/kit/proportion_profile.h"
#include "tutors/controlchart/lib/engine/tests/kit/session_fixture.h"
#include "tutors/controlchart/lib/ui/tests/chart_tutor_fixture.h"

namespace controlchart::ui::testing {

// Content without help pages.
class NoHelp final : public TutorContent {
 public:
  void DrawHelpPage(HelpWindow&, int) const override {}
};

using ProportionTutorTest = ChartTutorTest<kit::ProportionProfile, NoHelp, kit::RecordingLibrary>;

}  // namespace controlchart::ui::testing
