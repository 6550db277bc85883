/*
 * Fills in the settings that make the shared chart template a mean chart using s, and answers its
 * questions about a set's plan, the spread behind the limits and the value axis. The sample
 * statistics are kept with the problem and not in the profile, so the drawing code can fill them
 * and the limits and solutions read them back.
 */
#include "tutors/controlchart/sigmachart/sigma_profile.h"

#include <cmath>

#include "tutors/controlchart/lib/engine/language.h"

namespace controlchart::sigma {

SigmaStatistics& Spreads(Problem& problem) { return ChartStatistics<SigmaStatistics>(problem); }

const SigmaStatistics& Spreads(const Problem& problem) {
  return ChartStatistics<SigmaStatistics>(problem);
}

SigmaProfile::SigmaProfile() {
  settings_.title = kTitle;
  settings_.productCode = 29;
  settings_.moduleCode = kModuleCode;
  settings_.questionsPerSession = 5;
  settings_.answersPerProblem = 7;
  settings_.strikesAllowed = 3;
  // Five questions of seven answers less three strikes give 32, so this changes together with the
  // three counts above.
  settings_.certThreshold = 5 * 7 - 3;
  settings_.workingDecimals = 6;
  settings_.zCutoff = 0.4986f;
  settings_.areaRule = AreaRule{10, 4, 4, false, 6};
  ToolSettings& tool = settings_.tool;
  tool.kind = ToolKind::Average;
  tool.averagePattern = "0.000000";
  tool.keptDecimals = 4;
  tool.menuCaption = "&Mean X";
  tool.shortcut = "Ctrl+M";
  tool.picture = "X-bar.bmp";
  tool.pictureOff = "NoX-bar.bmp";
  tool.resultLead = "The average of the selected cells is ";
  tool.copyNote = ":  To copy the value to the answer box:";
  tool.noSelection =
      "Please select a block of cells and then click to get the average of the selected cells.";
  tool.resultPattern = "0.000";
  settings_.chartSymbolWord = "x-chart";
  settings_.nextSample = NextSampleDisplay{"Observations", "##0.00", 6, "Sample mean", "#0.0000"};
}

SetPlan SigmaProfile::DrawSetPlan(RandomSource& random) const {
  return DrawFiveKindPlan(random, settings_.maxDrawRounds);
}

Single SigmaProfile::LimitSpread(const Problem& problem, Single centre) const {
  (void)centre;
  // spreadBar must be filled before limits are computed. With s-bar 0.024 and n = 4 this gives
  // 0.012, still without the factor z.
  return Spreads(problem).spreadBar / std::sqrt(static_cast<Single>(problem.sampleSize));
}

ValueAxis SigmaProfile::Axis(const Problem& problem) const {
  ValueAxis axis;
  // Eighteen steps of 0.01 reach from 0.08 below the target to 0.10 above it, which holds the
  // widest extra samples, 0.07 below to 0.09 above.
  axis.bottom = problem.targetValue - 0.08f;
  axis.step = 0.01f;
  axis.steps = 18;
  axis.labelEvery = 2;
  axis.labelFormat = "##0.00";
  // Starts from the target as shown to two decimals: 1.3333 counts as 1.33 here and gives 1.25,
  // while bottom keeps 1.2533.
  axis.lineBottom = static_cast<Single>(Val(Format(problem.targetValue, "00.##"))) - 0.08f;
  return axis;
}

}  // namespace controlchart::sigma
