#pragma once
// The demonstration's fixed example: eight activities on eight nodes in two
// chains (a-c-e-g over the top, b-d-f-h below), their three time estimates,
// and what the demonstration's tables show of it at the specified time of
// 46 weeks. The figures are worked out by the same routines as every
// generated problem's, so the example always agrees with what the steps teach.

#include <string>
#include <vector>

#include "tutors/network/lib/model.h"
#include "tutors/network/threepoint/engine/problem_generator.h"

namespace threepoint::demo {

inline constexpr int kDemoSpecifiedTime = 46;

// The example's network as the drawing tables hold it: nodes with their
// places in drawing-area pixels and selected flags, activities with their
// estimates (the whole network is written; the drawing emptied first).
void LoadDemoNetwork(network::Network& drawing);

// The example as a solved problem: expected times and variances of the
// activities, both paths with their sums, standard deviations, Z values and
// probabilities at 46 weeks, and the critical path.
const GeneratedProblem& DemoProblem();

// The z of a path as the tables show it: (T - E) / SD before any rounding.
float DemoPathZ(int path);

// The "O-M-P" text of an activity ("8-10-13").
std::string EstimatesText(const network::NetActivity& activity);

// One cell of a demonstration table: its text and whether it is one of the
// figures the page asks about (shown in light red).
struct DemoCell {
  std::string text;
  bool highlighted = false;
};
struct DemoTable {
  std::vector<std::string> headings;
  std::vector<std::vector<DemoCell>> rows;  // rows 1..8
  int fixedColumns = 0;                     // columns that stay when the grid scrolls
};

// The fixed table of a page: 2 (activities), 4 and 5 (paths), 6 (probabilities).
DemoTable FillDemoTable(int page);

}  // namespace threepoint::demo
