#pragma once
// The pages of netdiagram's Tutor window that speak of the current problem:
// the hints of steps 1 to 3 (the start activities, what activity a precedes,
// the first path and all paths with their lengths), the Solution pages (the
// problem's own network, every path with the longest in red, the length as a
// sum) and Explain Error for the drawing (codes 11 to 13) and for the chosen
// critical activities (codes 21 to 27). The network pictures go into the
// window's drawing box through a hook.

#include <functional>
#include <string>
#include <vector>

#include "shell/pages/page_surface.h"
#include "tutors/network/lib/model.h"
#include "tutors/network/lib/selection.h"
#include "tutors/network/netdiagram/engine/problem.h"
#include "tutors/network/netdiagram/engine/session.h"

namespace netdiagram::content {

// What a page reads of the session.
struct PageInputs {
  const PrecedenceProblem* problem = nullptr;
  const network::Network* drawing = nullptr;  // the Work Area's diagram
  const network::Selection* selection = nullptr;
  AnswerError error;  // the diagnosis of the last wrong answer
  int step = 1;
  bool certification = false;
};

// The network pictures of the drawing box.
enum class BoxPicture {
  GivenNetwork,     // the problem's own network
  CriticalPath,     // the Work Area's diagram with the critical path in light red
  WrongActivities,  // the student's diagram, the activities `darkRed` in dark red
  SelectedPaths,    // the student's diagram with the first chosen path selected
};

struct BoxRequest {
  BoxPicture picture = BoxPicture::GivenNetwork;
  double left = -1;     // pixels; -1 keeps the box's left edge
  double top = 0;       // pixels
  std::string darkRed;  // upper-case letters (WrongActivities)
};

// Where a picture's box goes: `top` design pixels down (times YFactor), or
// below the printed text when the text reaches further (a long path list,
// the larger fonts).
double BoxTop(const shell::PageSurface& page, double top);

struct PageHooks {
  // Draws a picture into the drawing box, placed as asked, and shows it.
  std::function<void(const BoxRequest&)> box;
  // The student's precedence table filled again from the drawing (every cell white).
  std::function<void()> refillStudentTable;
  // The row of an activity letter in the student's precedence table goes dark red.
  std::function<void(const std::string& letter)> markStudentRow;
};

// The start activities of Hint 1: "a and b" when activity a's first
// successor is c, else the letters from a up to the one before it, the last
// two joined by " and " and a blank after ("a, b and c "); "" when a
// precedes nothing.
std::string StartActivityList(const PrecedenceProblem& problem);
// The first letter of activity a's "Precedes" text ("" when empty).
std::string HeadLetter(const PrecedenceProblem& problem);

// The hints (printed on a cleared surface, bold, 9.75 x FontFactor points).
void PrintHintOne(shell::PageSurface& page, const PageInputs& in, const PageHooks& hooks);
void PrintHintTwo(shell::PageSurface& page, const PageInputs& in, const PageHooks& hooks);
void PrintStepThreeHint(shell::PageSurface& page);

// The Solution page of the step; ShowLengthSolution is step 3's.
void PrintSolution(shell::PageSurface& page, const PageInputs& in, const PageHooks& hooks);
void PrintLengthSolution(shell::PageSurface& page, const PageInputs& in, const PageHooks& hooks);

// The paths of the problem as the hints and solutions list them: in the
// problem's order, a path equal to the one just before it (case-blind) left out.
std::vector<int> ListedPaths(const PrecedenceProblem& problem);
// The longest path: the first whose length is greater than every earlier one's.
int LongestListedPath(const PrecedenceProblem& problem);
// Whether the step-2 Solution prints path k in light red: the longest path
// and every path as long as the project.
bool SolutionPathInRed(const PrecedenceProblem& problem, int k);
// The durations of a path's activities joined by " + " (-1 for a letter the
// problem does not hold).
std::string DurationSum(const PrecedenceProblem& problem, const std::string& letters);

// Explain Error: the page of the step's diagnosis (steps 1 and 2; nothing in
// step 3 or for a code outside the step's range).
void PrintErrorExplanation(shell::PageSurface& page, const PageInputs& in, const PageHooks& hooks);

}  // namespace netdiagram::content
