/*
 * Turns a step's part and item into the activity, path and wording that the pages print. The item
 * lookups clamp their argument, so an item out of range falls on the nearest valid one, while the
 * search by letter reports a miss with -1. The two functions that print leave the surface ready
 * for the caller's next line.
 */
#include "tutors/network/threepoint/content/step_texts.h"

#include <algorithm>
#include <string>

#include "tutors/network/lib/model.h"
#include "tutors/network/threepoint/content/lecture_example.h"
#include "tutors/network/threepoint/content/tutor_drawing.h"

namespace threepoint::content {

// Items count from 1 and slots from 0: with two paths, item 5 gives slot 1. The early return is
// needed because std::clamp must not get an upper bound of -1.
int PathOfItem(const GeneratedProblem& problem, int item) {
  if (problem.paths.count <= 0) return 0;
  return std::clamp(item - 1, 0, problem.paths.count - 1);
}

// The joint goes in before each letter but the first, so "aceg" with " - " becomes "a - c - e - g"
// and an empty path stays empty.
std::string JoinedPath(const std::string& letters, const std::string& joint) {
  std::string out;
  for (char c : letters) {
    if (!out.empty()) out += joint;
    out += c;
  }
  return out;
}

const network::NetActivity& ItemActivity(const GeneratedProblem& problem, int item) {
  const network::Network& net = problem.network();
  // Kept at 0 or above so that the clamp's bounds stay in order for a network with no activities.
  const int last = std::max(0, net.activityCount - 1);
  return net.activities[static_cast<std::size_t>(std::clamp(item - 1, 0, last))];
}

// Item 2 gives "b". The limit here is three letters, whereas ItemActivity goes up to the network's
// last activity, so the two belong together for items 1 to 3 only.
std::string ItemLetter(int item) {
  return std::string(1, static_cast<char>('a' + std::clamp(item, 1, 3) - 1));
}

std::string ExpectedTimeNumerator(const network::NetActivity& a) {
  return std::to_string(a.optimistic) + " + 4(" + std::to_string(a.mostLikely) + ") + " +
         std::to_string(a.pessimistic);
}

std::string VarianceNumerator(const network::NetActivity& a) {
  return "(" + std::to_string(a.pessimistic) + " - " + std::to_string(a.optimistic) + ")";
}

// A label from the work area wins. A null problem also returns here, before it would be
// dereferenced, and then the label is empty.
std::string PathLabelOf(const StepInputs& in) {
  if (!in.pathLabel.empty() || !in.problem) return in.pathLabel;
  return JoinedPath(
      in.problem->paths.letters[static_cast<std::size_t>(PathOfItem(*in.problem, in.item))], "-");
}

int ActivityIndexOf(const GeneratedProblem& problem, char letter) {
  const network::Network& net = problem.network();
  for (int i = 0; i < net.activityCount; ++i)
    if (network::SameName(net.activities[static_cast<std::size_t>(i)].name, std::string(1, letter)))
      return i;
  return -1;
}

// The closing bracket is added here, so the prefix must bring the opening one. The last term ends
// in a space instead of a plus sign.
std::string SumOfTerms(const std::string& letters, const std::string& prefix) {
  std::string out;
  for (std::size_t i = 0; i < letters.size(); ++i)
    out += prefix + letters[i] + (i + 1 < letters.size() ? ") + " : ") ");
  return out;
}

void PathProbabilityTable(shell::PageSurface& p, const GeneratedProblem& g, bool highlight) {
  const std::string rule(53, '-');
  Col(p, 8, rule);
  ColPart(p, 8, "Path Name");
  Col(p, 30, "Probability");
  Col(p, 8, rule);
  // Colours the rows only; black is set again before the closing rule in either case.
  if (highlight) Ink(p, kLightRed);
  for (int j = 0; j < g.paths.count; ++j) {
    const std::size_t k = static_cast<std::size_t>(j);
    ColPart(p, 8, JoinedPath(g.paths.letters[k], " - "));
    Col(p, 32, Fixed4(g.probability[k]));
  }
  Ink(p, kBlack);
  Col(p, 8, rule);
}

double PrintPathSum(shell::PageSurface& p, const std::string& label, const std::string& letters,
                    bool variance) {
  Blank(p, 2);
  Col(p, 5,
      std::string(variance ? "The Variance of the path " : "The Expected Time of the path ") +
          label);
  Blank(p);
  p.Tab(5);
  // Read after the tab, so it is the exact start of the "=" lines, which the caller reuses for its
  // own.
  const double x = p.X();
  p.PrintLine(std::string(variance ? "= V(" : "= E(") + label + (variance ? ") " : ")"));
  Blank(p);
  p.X(x);
  p.PrintLine("= " + SumOfTerms(letters, variance ? "V(" : "E("));
  Blank(p);
  return x;
}

}  // namespace threepoint::content
