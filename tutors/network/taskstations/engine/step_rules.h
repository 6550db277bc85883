#pragma once
// The rules that judge the answers of the numeric steps of a line-balancing
// problem: the cycle time (step 2), the minimum number of stations (step 3),
// the idle time of each station (step 5), the idle-time percentage (step 6)
// and the efficiency (step 7). Each rule gives its verdict with the error
// code the explanation of a wrong answer reads; a code may stay set after a
// right answer (it is set before the verdict).

#include <string>
#include <vector>

#include "tutors/network/taskstations/engine/problem.h"

namespace taskstations {

struct Verdict {
  bool correct = false;
  int code = 0;
};

// Step 2: the cycle time is the operating minutes over the demand.
double CycleTimeOf(const BalancingProblem& problem);
Verdict CheckCycleTime(double answer, const BalancingProblem& problem);

// Step 3: the smallest whole number not below total task time / cycle time.
int MinStationsOf(double totalTaskTime, double cycleTime);
// `typed` is the answer as the student typed it (a point gives code 32).
Verdict CheckMinStations(double answer, const std::string& typed, const BalancingProblem& problem,
                         double cycleTime);

// Step 5: the entries of the idle-time table (an empty cell counts as 0)
// against cycle time minus each station's time; the wrong stations are
// listed 1-based.
struct IdleVerdict {
  Verdict verdict;
  std::vector<int> wrongStations;
  int totalIdle = 0;
};
IdleVerdict CheckIdleTimes(const std::vector<int>& entries, const std::vector<int>& stationTimes,
                           double cycleTime);
// The idle time of each station: cycle time minus its time, rounded.
std::vector<int> StationIdleTimes(const std::vector<int>& stationTimes, double cycleTime);

// A number rounded to one decimal as the "00.0" format writes it (halves away
// from zero).
double RoundOneDecimal(double value);

// Step 6: the percentage of idle time, sum of the idle times over cycle time
// times stations, rounded to one decimal.
double IdlePercentOf(const std::vector<int>& idleTimes, double cycleTime, int stationCount);
Verdict CheckIdlePercent(double answer, double idlePercent);

// Step 7: the efficiency is 100 minus the idle percentage; an answer that
// rounds to it passes, and so does one exactly 0.05 above it.
Verdict CheckEfficiency(double answer, bool empty, double idlePercent);

}  // namespace taskstations
