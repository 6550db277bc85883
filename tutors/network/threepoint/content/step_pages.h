#pragma once
// The hints and worked solutions of threepoint's tutor window for the step
// the student is working on, applied to the current generated problem and
// to the part and item being asked.

#include <functional>
#include <string>

#include "tutors/network/threepoint/content/page_tools.h"
#include "tutors/network/threepoint/engine/problem_generator.h"

namespace threepoint::content {

struct StepInputs {
  const GeneratedProblem* problem = nullptr;
  int step = 1;  // 1..7
  // Steps 2 and 4: 1 expected time, 2 variance; step 6: 1 standard
  // deviation, 2 Z value, 3 probability.
  int part = 1;
  // Step 2: the activity asked (1, 2, 3 for a, b, c); steps 4 and 6: the path.
  int item = 1;
  // The work area's path label (step 4).
  std::string pathLabel;
  // 2 for FontFactor 1.28, 4 for 1.05 (fixed picture places of step 5).
  int layoutClass = 0;
  // The session's problem number (0 while no session runs).
  int question = 0;
};

// What the network pictures of a hint or solution are.
enum class NetworkPicture {
  Problem,   // the problem's network (step 1's solution)
  Path,      // the network with the first correct path marked (step 3's hint)
  Critical,  // the network with the critical path marked (step 5's solution)
};

// What the pages ask of the windows beyond the page surface.
struct StepHooks {
  // Draws a picture into the window's drawing box and shows it, the box's
  // left and top at (left, top) pixels; left < 0 centres it in the window.
  std::function<void(NetworkPicture picture, double left, double top)> network;
  // Step 2 once every asked activity is done: the grid of all activities.
  std::function<void()> activityGrid;
  // The work area's own drawing: step 3 lists the correct paths on the
  // problem's network, step 5 marks the critical path and names it.
  std::function<void()> workAreaPaths;
  std::function<void()> workAreaCritical;
};

// The caption of hint 1 or 2.
std::string HintCaption(int hint);

// Prints hint 1 or 2 of the step on a cleared, bold surface.
void PrintHint(PageTools& tools, const StepInputs& in, const StepHooks& hooks, int hint);
// Prints the solution of the step (and part and item).
void PrintSolution(PageTools& tools, const StepInputs& in, const StepHooks& hooks);

// The letters of a path joined by `joint` (" - " on most pages).
std::string JoinedPath(const std::string& letters, const std::string& joint);
// The path slot a step's item asks about (clamped to the problem's paths).
int PathOfItem(const GeneratedProblem& problem, int item);

}  // namespace threepoint::content
