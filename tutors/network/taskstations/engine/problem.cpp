/*
 * Builds line-balancing problems, drawn at random or as a fixed demonstration, and derives the
 * arrow list and the task table from them. Generate draws the cycle and working day first, then
 * the task count, the wording, the times and a precedence pattern. The times depend on the cycle
 * and the pattern on the task count, so these steps can't change places. The generator remembers
 * the last row count, so that consecutive problems differ in size.
 */
#include "tutors/network/taskstations/engine/problem.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace taskstations {

namespace {

// The predecessors of B, C, D, ... by number of tasks and pattern.
const std::vector<std::vector<std::vector<std::string>>>& Patterns() {
  // The first index is the task count less 5, the second the pattern less 1, and the third the
  // task counted from B. A has no entry, so each row is one shorter than its task count.
  static const std::vector<std::vector<std::vector<std::string>>> table = {
      // 5 tasks
      {{"A", "A", "B", "C,D"}, {"A", "B", "C", "D"}, {"A", "A", "B,C", "D"}},
      // 6 tasks
      {{"A", "A", "B", "D", "C,E"}, {"A", "A", "B", "C,D", "E"}, {"A", "B", "C", "D", "E"}},
      // 7 tasks
      {{"A", "A", "B", "C,D", "E", "F"},
       {"A", "A", "B", "D", "C,E", "F"},
       {"A", "A", "B", "D", "C", "E,F"},
       {"A", "B", "C", "D", "A", "E,F"}},
      // 8 tasks
      {{"A", "A", "B", "D", "C", "F", "E,G"},
       {"A", "A", "B", "D", "C,E", "F", "G"},
       {"A", "A", "B", "C,D", "A", "F", "E,G"},
       {"A", "A", "B", "D", "A", "C,F", "E,G"}},
      // 9 tasks
      {{"A", "B", "C", "D", "A", "F", "E", "G,H"},
       {"A", "A", "B", "C,D", "A", "F", "E", "G,H"},
       {"A", "A", "B", "D", "A", "F", "C,E", "G,H"},
       {"A", "B", "C", "D", "A", "F", "G", "E,H"}},
  };
  return table;
}

const char* const kVerbs[] = {"fabricate", "manufacture", "produce", "assemble", "make"};
const char* const kObjects[] = {"certain product", "tool",   "device",  "component",
                                "motor",           "gadget", "bicycle", "shoe"};
// The two leading spaces separate this from the sentence before it; DemoProblem drops one because
// its own opening already ends in a space.
const char* const kIntro =
    "  A list of tasks, the time required to complete each task, and the task(s) immediately "
    "preceding each task are given below.  Management has decided that the assembly line will "
    "operate for";

// The hours case draws again until the cycle divides the day; a run of
// unlucky draws ends on a pair that always divides.
constexpr int kHoursCaseTries = 1000;

}  // namespace

// In the default rounding mode halves go to the even neighbour: 0.5 gives 0, 1.5 gives 2. Because
// draws are rounded and not cut off, Nearest(4 * r()) can reach 4, and 0 and 4 each come up about
// half as often as 1, 2 or 3.
int Nearest(double value) { return static_cast<int>(std::nearbyint(value)); }

// The leading space stands where a minus sign would, and the problem text relies on it to separate
// words from numbers.
std::string SignText(long long value) { return (value >= 0 ? " " : "") + std::to_string(value); }

// Only the argument is made upper case, so stored names must be capitals; an unknown letter counts
// as time 0.
int BalancingProblem::timeOf(char letter) const {
  const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  for (const BalancingTask& t : tasks)
    if (t.name == up) return t.time;
  return 0;
}

int BalancingProblem::longestTime() const {
  int longest = 0;
  for (const BalancingTask& t : tasks) longest = std::max(longest, t.time);
  return longest;
}

char BalancingProblem::firstTaskOfTime(int time) const {
  for (const BalancingTask& t : tasks)
    if (t.time == time) return t.name;
  return 0;
}

std::vector<std::string> PrecedencePattern(int tasks, int pattern) {
  if (tasks < 5 || tasks > 9) return {};
  const auto& of = Patterns()[static_cast<std::size_t>(tasks - 5)];
  if (pattern < 1 || pattern > static_cast<int>(of.size())) return {};
  return of[static_cast<std::size_t>(pattern - 1)];
}

// `gridRows` goes in and out and includes the heading row: 6 to 10 rows mean 5 to 9 tasks. An
// incoming value that differs from the last one is kept without a draw.
BalancingProblem ProblemGenerator::Generate(forms::RandomSource& random, bool shortMode,
                                            int& gridRows) {
  auto r = [&random] { return static_cast<double>(random.Rnd()); };
  BalancingProblem p;
  const int k = Nearest(4 * r());
  int j = 0;
  switch (k) {
    case 0:
      j = Nearest(6 * r());
      // The cycles are 4, 6, 8, 10, 12, 15 and 16, which all divide 480; j = 5 would give 14,
      // which does not.
      p.cycle = j == 5 ? 15 : 2 * j + 4;
      p.operatingMinutes = 480;
      break;
    case 1:
      j = Nearest(3 * r());
      p.cycle = 3 * j + 3;
      p.operatingMinutes = 360;
      break;
    case 2:
      j = Nearest(r());
      p.cycle = 3 * j + 2;
      p.operatingMinutes = 420;
      break;
    case 3:
      j = Nearest(2 * r());
      p.cycle = 3 * j + 3;
      p.operatingMinutes = 540;
      break;
    default: {
      int day = 0;
      for (int tries = 0;; ++tries) {
        p.cycle = 2 * Nearest(4 * r()) + 4;
        day = 60 * (Nearest(4 * r()) + 4);
        // A cycle of 8 in a day of 300 minutes leaves 4 over, so both are drawn again; 10 in 300
        // is accepted.
        if (day % p.cycle == 0) break;
        if (tries >= kHoursCaseTries) {
          p.cycle = 4;
          day = 240;
          break;
        }
      }
      p.operatingMinutes = day;
      p.problemVariant = 4;
      break;
    }
  }
  // Every branch above leaves a cycle that divides the day, so this division is exact.
  p.demandPerDay = p.operatingMinutes / p.cycle;

  while (gridRows == lastRowCount_) gridRows = Nearest(4 * r()) + 6;
  lastRowCount_ = gridRows;
  const int n = gridRows - 1;

  const int verb = Nearest(4 * r());
  const int object = Nearest(7 * r());
  const int wording = Nearest(100 * r());
  p.managementGoal = p.problemVariant == 4 ? 1 : 0;
  // Drawn even when the hours case ignores it, so the draws that follow keep their place in the
  // random sequence.
  const int goal = Nearest(2 * r());
  if (p.problemVariant != 4) p.managementGoal = goal;

  const std::string hours =
      wording > 49 ? SignText(static_cast<long long>(p.operatingMinutes / 60)) + " hours"
                   : SignText(static_cast<long long>(p.operatingMinutes)) + " minutes";
  std::string goalText;
  switch (p.managementGoal) {
    case 0:
      goalText = " that the cycle time should be minimum length possible.";
      break;
    case 1:
      goalText = " that it should produce" + SignText(static_cast<long long>(p.demandPerDay)) +
                 " units per day.";
      break;
    default:
      goalText = " that it should produce the maximum possible output.";
      break;
  }
  p.text = std::string("To ") + kVerbs[verb] + " a " + kObjects[object] + "," + SignText(n) +
           " tasks must be completed." + kIntro + hours + " per day and" + goalText;

  for (int i = 1; i <= n; ++i) {
    BalancingTask t;
    t.name = static_cast<char>('A' + i - 1);
    // With Rnd() between 0 and 1 the time runs from 1 to cycle - 1, so no task is longer than the
    // cycle.
    const float raw = 1.0f + random.Rnd() * static_cast<float>(p.cycle - 2);
    t.time = Nearest(raw);
    p.tasks.push_back(t);
  }
  if (p.problemVariant != 4) {
    // One task gets exactly the cycle as its time, making it the longest; a draw of 0 falls to
    // task A, as 1 does.
    const int m = Nearest(r() * n);
    p.tasks[static_cast<std::size_t>(std::max(m, 1) - 1)].time = p.cycle;
  }

  int pattern = 1;
  if (n <= 6) {
    const int draw = Nearest(2 * r());
    pattern = draw + 1;
    // Short mode replaces the patterns in which the tasks form one straight chain: pattern 2 for
    // five tasks, pattern 3 for six.
    if (shortMode && n == 5 && draw == 1) pattern = 1;
    if (shortMode && n == 6 && draw == 2) pattern = 2;
  } else {
    pattern = Nearest(3 * r()) + 1;
  }
  const std::vector<std::string> preds = PrecedencePattern(n, pattern);
  for (std::size_t i = 0; i < preds.size(); ++i) p.tasks[i + 1].predecessors = preds[i];

  // Summed only now because one time may have been raised to the cycle above.
  for (const BalancingTask& t : p.tasks) p.totalTaskTime += t.time;
  return p;
}

BalancingProblem DemoProblem() {
  BalancingProblem p;
  const int times[] = {4, 2, 3, 6, 3, 3};
  const char* preds[] = {"", "A", "A", "B", "C,D", "E"};
  for (int i = 0; i < 6; ++i) {
    BalancingTask t;
    t.name = static_cast<char>('A' + i);
    t.time = times[i];
    t.predecessors = preds[i];
    p.tasks.push_back(t);
    p.totalTaskTime += t.time;
  }
  // These values and the numbers written out in the text must agree: 240 minutes / 40 units =
  // cycle 6.
  p.operatingMinutes = 240;
  p.demandPerDay = 40;
  p.cycle = 6;
  p.managementGoal = 1;
  p.text = "To manufacture a device, 6 tasks must be completed. " + std::string(kIntro).substr(1) +
           " 240 minutes per day and that it should produce 40 units per day.";
  return p;
}

// Takes the first and last characters of the predecessor text, so "C,D" before E gives C to E and
// D to E. A third letter in the middle would get no arrow.
std::vector<std::pair<char, char>> ExpectedLinks(const BalancingProblem& problem) {
  std::vector<std::pair<char, char>> links;
  for (const BalancingTask& t : problem.tasks) {
    if (t.predecessors.empty()) continue;
    links.emplace_back(t.predecessors.front(), t.name);
    if (t.predecessors.size() > 1) links.emplace_back(t.predecessors.back(), t.name);
  }
  return links;
}

std::vector<std::vector<std::string>> TaskTable(const BalancingProblem& problem) {
  std::vector<std::vector<std::string>> rows{{"Task Name", "Time (min)", "Predecessor"}};
  for (const BalancingTask& t : problem.tasks)
    rows.push_back({std::string(1, t.name), SignText(t.time), t.predecessors});
  return rows;
}

}  // namespace taskstations
