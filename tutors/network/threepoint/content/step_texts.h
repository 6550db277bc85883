#pragma once
// Texts that the hints and solutions of several steps share: the asked
// activity and its formula numerators, the path label, sums of terms and the
// table of path probabilities.

#include <string>

#include "shell/pages/page_surface.h"
#include "tutors/network/threepoint/content/step_pages.h"

namespace threepoint::content {

// The activity of step 2's item (1 a, 2 b, 3 c) and its letter.
const network::NetActivity& ItemActivity(const GeneratedProblem& problem, int item);
std::string ItemLetter(int item);
// "3 + 4(5) + 7" and "(7 - 3)" of an activity's estimates.
std::string ExpectedTimeNumerator(const network::NetActivity& a);
std::string VarianceNumerator(const network::NetActivity& a);
// The path label of step 4 (the work area's, or the item's letters joined by "-").
std::string PathLabelOf(const StepInputs& in);
// The table index of the activity with this letter (any case); -1 when none.
int ActivityIndexOf(const GeneratedProblem& problem, char letter);
// "E(a) + E(c) + E(g) " for the letters and a prefix "E(" or "V(".
std::string SumOfTerms(const std::string& letters, const std::string& prefix);
// "The Expected Time (Variance) of the path a-c-g", then "= E(a-c-g)" and
// "= E(a) + E(c) + E(g)" from column 5; gives the x where the "=" lines start.
double PrintPathSum(shell::PageSurface& p, const std::string& label, const std::string& letters,
                    bool variance);
// The rule of 53 dashes, "Path Name" and "Probability", each path with its
// probability ("0.0000"), and a closing rule, from column 8.
void PathProbabilityTable(shell::PageSurface& page, const GeneratedProblem& problem,
                          bool highlight);

}  // namespace threepoint::content
