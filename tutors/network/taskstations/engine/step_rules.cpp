/*
 * Judges typed answers by working out the expected figure and comparing it, with no state kept
 * between calls. Error codes are set by successive assignments, so a later test overrides an
 * earlier one and the order of the tests is their priority. Correctness is decided apart from the
 * code, and figures from earlier steps come in as arguments.
 */
#include "tutors/network/taskstations/engine/step_rules.h"

#include <cmath>

#include "platform/forms/language/format.h"

namespace taskstations {

double CycleTimeOf(const BalancingProblem& problem) {
  // Zero demand gives a cycle time of 0, which the station and percentage functions test before
  // they divide by it.
  return problem.demandPerDay == 0 ? 0 : problem.operatingMinutes / problem.demandPerDay;
}

Verdict CheckCycleTime(double answer, const BalancingProblem& problem) {
  Verdict v;
  const double cycle = CycleTimeOf(problem);
  if (problem.problemVariant == 4) {
    if (answer < cycle)
      v.code = answer < problem.longestTime() ? 27 : 25;
    else
      v.code = 26;
  } else {
    v.code = answer < cycle ? 22 : 23;
  }
  // These two replace the codes chosen above: 0 ends as 24, and 0.5 as 21.
  if (answer == 0) v.code = 24;
  if (answer > 0 && answer < 1) v.code = 21;
  v.correct = answer == cycle;
  return v;
}

int MinStationsOf(double totalTaskTime, double cycleTime) {
  if (cycleTime == 0) return 0;
  // 9 minutes at cycle 4 is 2.25, so 3 stations; at cycle 3 it is exactly 3.
  return static_cast<int>(std::ceil(totalTaskTime / cycleTime));
}

Verdict CheckMinStations(double answer, const std::string& typed, const BalancingProblem& problem,
                         double cycleTime) {
  Verdict v;
  if (cycleTime == 0) return v;
  const int min = MinStationsOf(problem.totalTaskTime, cycleTime);
  // The last match wins: with five tasks, "2.5" goes from 1 to 32, while "12.5" goes on to 31.
  if (answer != 0) v.code = 1;
  if (typed.find('.') != std::string::npos) v.code = 32;
  if (answer > problem.taskCount()) v.code = 31;
  if (answer == 0) v.code = 33;
  v.correct = answer == min;
  return v;
}

std::vector<int> StationIdleTimes(const std::vector<int>& stationTimes, double cycleTime) {
  std::vector<int> idle;
  for (int t : stationTimes) idle.push_back(static_cast<int>(std::nearbyint(cycleTime - t)));
  return idle;
}

IdleVerdict CheckIdleTimes(const std::vector<int>& entries, const std::vector<int>& stationTimes,
                           double cycleTime) {
  IdleVerdict out;
  for (std::size_t i = 0; i < stationTimes.size(); ++i) {
    // Missing entries count as 0, and entries beyond the last station are ignored.
    const int entry = i < entries.size() ? entries[i] : 0;
    out.totalIdle += entry;
    if (cycleTime - stationTimes[i] != entry) {
      out.verdict.code = 51;
      out.wrongStations.push_back(static_cast<int>(i) + 1);
    }
  }
  out.verdict.correct = out.wrongStations.empty();
  return out;
}

double RoundOneDecimal(double value) { return forms::Val(forms::Format(value, "00.0")); }

double IdlePercentOf(const std::vector<int>& idleTimes, double cycleTime, int stationCount) {
  if (cycleTime == 0 || stationCount == 0) return 0;
  double sum = 0;
  for (int i : idleTimes) sum += i;
  return RoundOneDecimal(sum / (cycleTime * stationCount) * 100);
}

Verdict CheckIdlePercent(double answer, double idlePercent) {
  Verdict v;
  if (answer >= 100) v.code = 61;
  const double a = answer == 0 ? 0 : RoundOneDecimal(answer);
  // Tenths compared as whole numbers, so that 16.6 against 16.7 counts as
  // within 0.1 whatever the binary forms of the two.
  if (std::llround(std::fabs(a - idlePercent) * 10) <= 1) v.code = 62;
  v.correct = std::llround(a * 10) == std::llround(idlePercent * 10);
  // A wrong answer with no more specific code gets the general 60.
  if (!v.correct && v.code == 0) v.code = 60;
  return v;
}

Verdict CheckEfficiency(double answer, bool empty, double idlePercent) {
  Verdict v;
  if (answer == 0) v.code = 71;
  if (answer > 100) v.code = 72;
  // An empty box is never correct. Otherwise, against 83.3, an answer of 83.35 that rounds up to
  // 83.4 still passes through the 0.05 test.
  if (!empty) {
    const double e = 100 - idlePercent;
    if (std::llround(RoundOneDecimal(answer) * 10) == std::llround(e * 10))
      v.correct = true;
    else
      v.correct = forms::Format(answer - e, "0.00") == "0.05";
  }
  if (!v.correct && v.code == 0) v.code = 60;
  return v;
}

}  // namespace taskstations
