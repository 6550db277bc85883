// The hint pages of the R-chart's five steps, worked on the current problem.
#include <string>

#include "tutors/controlchart/engine/language.h"
#include "tutors/controlchart/engine/session.h"
#include "tutors/controlchart/pages/page_printers.h"
#include "tutors/controlchart/pages/page_surface.h"
#include "tutors/controlchart/rchart/formula_printers.h"
#include "tutors/controlchart/rchart/rchart_profile.h"
#include "tutors/controlchart/rchart/tutor_pages.h"

namespace controlchart::rchart {

// Every page number of a step draws the same page. The counts in the text come from the current
// problem, so a problem has to be under way.
void RChartTutorPages::DrawHintPage(tutorwin::TutorPageTarget& target, const SessionEngine& engine,
                                    int step, int page) const {
  PageSurface& surface = target.Page();
  const Problem& p = engine.CurrentProblem();
  (void)page;
  BlankLines(surface, 1);
  switch (step) {
    case 1:
      PrintAt(surface, 4, "The ");
      PrintBlueOnForm(surface, "Center Line");
      surface.PrintLine(" of an R-chart is the average of the " + std::to_string(p.sampleCount) +
                        " sample ranges.");
      BlankLines(surface, 2);
      // Leaves the line open at column 10, where the formula starts; PrintRBarFormula ends the
      // line itself after the denominator.
      surface.Tab(10);
      PrintRBarFormula(surface, true);
      break;
    case 2:
    case 3:
      PrintAt(surface, 4, step == 2 ? "The Upper Control Limit:  " : "The Lower Control Limit:  ");
      // The name picks the factor as well as the label: UCL brings D4 and LCL brings D3. The
      // formula leaves its line open, so the EndLine after it is needed before the blank line.
      PrintControlLimitFormula(surface, step == 2 ? "UCL" : "LCL", true);
      surface.EndLine();
      BlankLines(surface, 1);
      // The sample size tells the student which row of the table to read, so it is taken from the
      // problem and not written out.
      LineAt(surface, 4,
             "The samples hold " + std::to_string(p.sampleSize) +
                 " observations each; read the factor for that subgroup size");
      LineAt(surface, 4, "from the Factor Table on the toolbar.");
      break;
    case 4:
      LineAt(surface, 4, "A sample whose range lies between the Lower Control Limit and the Upper");
      LineAt(surface, 4,
             "Control Limit is In Control; one on or beyond a limit is Out of Control.");
      break;
    // Step 5 lands here, and so would any number outside 1 to 4.
    default:
      LineAt(surface, 4, "The limits of an R-chart are three-sigma control limits.");
      break;
  }
}

}  // namespace controlchart::rchart
