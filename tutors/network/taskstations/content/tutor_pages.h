#pragma once
// What the line-balancing Tutor window prints for the step the student is
// on: the step's hints, the explanation of the last wrong answer (by the
// error code its check stored) and the worked solution, all from the current
// problem's own numbers. Pure printing on the shell's page surface; the
// window draws the pictures that go with the step 1 and step 4 solutions.

#include <string>
#include <vector>

#include "shell/pages/page_surface.h"
#include "tutors/network/taskstations/engine/diagram.h"
#include "tutors/network/taskstations/engine/problem.h"

namespace taskstations::content {

// What the pages read of the session.
struct TutorInputs {
  const BalancingProblem* problem = nullptr;
  const TaskDiagram* drawing = nullptr;
  int step = 1;
  int errorCode = 0;
  std::string typed;  // the answer as typed (steps 2, 3, 6, 7)
  double cycleTime = 0;
  int minStations = 0;
  double idlePercent = 0;
  int totalIdle = 0;
  // What the last check found: the step-1 arrows not asked for, the step-4
  // tasks outside every station, overloaded stations and the station out of
  // order, the step-5 stations whose idle time is wrong (1-based).
  std::vector<std::string> wrongLinks;
  std::string unassigned;
  std::vector<int> stationTimes;
  std::string orderStationTasks;
  int orderStation = -1;
  std::vector<int> wrongIdleStations;
};

// Hint n (1 or 2; step 7 has hint 1 only) of the step; its caption is "Hint n".
void PrintHint(shell::PageSurface& page, const TutorInputs& in, int n);
// The explanation of the error code of the step; nothing for a code the step
// does not list.
void PrintExplanation(shell::PageSurface& page, const TutorInputs& in);
// The worked solution of the step (steps 1 and 4 print the heading; the
// window draws the diagram and the grouping under it).
void PrintSolution(shell::PageSurface& page, const TutorInputs& in);

// A double as the general number format writes it (480, 2.5).
std::string NumberText(double value);

}  // namespace taskstations::content
