/*
 * Builds the fixed example problem of the demonstration and the tables its pages show. Solve loads
 * the constant network, computes times, paths and probabilities, and picks the longest path;
 * DemoProblem runs it once and shares the result. The lookups and FillDemoTable read that shared
 * problem, so the tables all show the same figures.
 */
#include "tutors/network/threepoint/demo/demo_example.h"

#include <array>

#include "platform/forms/language/format.h"

namespace threepoint::demo {
namespace {

struct ExampleNode {
  int number, x, y, selected;
};
constexpr ExampleNode kNodes[] = {{1, 50, 100, 1},  {2, 100, 50, 0},  {3, 100, 150, 1},
                                  {4, 150, 50, 0},  {5, 150, 150, 1}, {6, 200, 50, 1},
                                  {7, 200, 150, 0}, {8, 250, 100, 1}};

struct ExampleActivity {
  const char* name;
  int from, to, o, m, p;
};
// Each line holds name, start node, end node and the estimates O, M and P. The arcs form two
// separate paths from node 1 to node 8: A-C-E-G and B-D-F-H. By (O + 4M + P) / 6 they take about
// 44.167 and 45.5, so the second is the longer.
constexpr ExampleActivity kActivities[] = {{"A", 1, 2, 8, 10, 13},  {"B", 1, 3, 6, 9, 12},
                                           {"C", 2, 4, 7, 10, 11},  {"D", 3, 5, 9, 13, 15},
                                           {"E", 4, 6, 7, 12, 14},  {"F", 5, 7, 5, 9, 13},
                                           {"G", 6, 8, 10, 13, 15}, {"H", 7, 8, 12, 15, 17}};

// The "Precedes" column of the activity table.
constexpr const char* kPrecedes[] = {"c", "d", "e", "f", "g", "h", "end", "end"};

std::string Three(float v) { return forms::Format(v, "0.000"); }
std::string Four(float v) { return forms::Format(v, "0.0000"); }

// The order matters: the paths are enumerated from a loaded network with its activity times set,
// and the probabilities need the paths. Nothing in here may call ActivityOf or VarianceOf, which
// go through DemoProblem while it is still being initialised.
GeneratedProblem Solve() {
  GeneratedProblem p;
  network::Network& net = p.problem.network;
  LoadDemoNetwork(net);
  for (int i = 0; i < net.activityCount; ++i) SetActivityTimes(p, i);
  network::EnumeratePaths(net, p.paths);
  ComputeSpecifiedTime(p);
  // Assigned after ComputeSpecifiedTime, so the demo's fixed time stands whatever that call
  // stored. The probabilities below use the same constant.
  p.specifiedTime = kDemoSpecifiedTime;
  p.timeUnit = "weeks";
  ComputePathProbabilities(p, kDemoSpecifiedTime);
  // The strict comparison keeps the first of equally long paths. At least one path must exist, as
  // index 0 is read in any case.
  int longest = 0;
  for (int j = 1; j < p.paths.count; ++j)
    if (p.paths.times[static_cast<std::size_t>(j)] >
        p.paths.times[static_cast<std::size_t>(longest)])
      longest = j;
  p.criticalIndex = longest;
  p.criticalPath = p.paths.letters[static_cast<std::size_t>(longest)];
  return p;
}

// The letter must name an activity of the example, since the index found is used unchecked.
const network::NetActivity& ActivityOf(char letter) {
  const network::Network& net = DemoProblem().network();
  return net.activities[static_cast<std::size_t>(net.activityIndex(std::string(1, letter)))];
}

// The variances run parallel to the network's activities, so one index serves both.
float VarianceOf(char letter) {
  const network::Network& net = DemoProblem().network();
  return DemoProblem()
      .variances[static_cast<std::size_t>(net.activityIndex(std::string(1, letter)))];
}

}  // namespace

void LoadDemoNetwork(network::Network& drawing) {
  // Empties the caller's network first, so loading twice does not double the nodes and activities.
  drawing = network::Network{};
  for (const ExampleNode& n : kNodes)
    drawing.appendNode({static_cast<std::int16_t>(n.number), static_cast<std::int16_t>(n.x),
                        static_cast<std::int16_t>(n.y), static_cast<std::int16_t>(n.selected)});
  for (const ExampleActivity& a : kActivities) {
    network::NetActivity act;
    act.name = a.name;
    act.status = 1;
    act.from = static_cast<std::int16_t>(a.from);
    act.to = static_cast<std::int16_t>(a.to);
    act.optimistic = static_cast<std::int16_t>(a.o);
    act.mostLikely = static_cast<std::int16_t>(a.m);
    act.pessimistic = static_cast<std::int16_t>(a.p);
    drawing.appendActivity(act);
  }
}

const GeneratedProblem& DemoProblem() {
  // Solved on the first call and kept for the rest of the program; callers share one read-only
  // object.
  static const GeneratedProblem problem = Solve();
  return problem;
}

// Distance of the specified time from the path's time in standard deviations: 47 against 45 with a
// deviation of 2 gives 1. It is negative when the path takes longer than specified. The path must
// be a valid index.
float DemoPathZ(int path) {
  const GeneratedProblem& p = DemoProblem();
  const auto j = static_cast<std::size_t>(path);
  return (static_cast<float>(p.specifiedTime) - p.paths.times[j]) / p.deviations[j];
}

// Activity A, for example, reads "8-10-13".
std::string EstimatesText(const network::NetActivity& a) {
  return std::to_string(a.optimistic) + "-" + std::to_string(a.mostLikely) + "-" +
         std::to_string(a.pessimistic);
}

// Page 2 has one row per activity. The other pages have one row per activity of each path, here 2
// x 4 = 8 rows, with the path's own figures on its first row.
DemoTable FillDemoTable(int page) {
  const GeneratedProblem& p = DemoProblem();
  DemoTable t;
  if (page == 2) {
    t.headings = {"Activity", "Precedes", "O-M-P", "Exp. Time", "Variance"};
    // The row number picks both the letter and the entry of kPrecedes, so that list must stay in
    // the order a to h.
    for (int i = 0; i < 8; ++i) {
      const char letter = static_cast<char>('a' + i);
      const network::NetActivity& a = ActivityOf(letter);
      t.rows.push_back({{std::string(1, letter)},
                        {kPrecedes[i]},
                        {EstimatesText(a)},
                        {Three(a.time), true},
                        {Three(VarianceOf(letter)), true}});
    }
    return t;
  }
  // Pages 4 and 5 have the same seven columns, but ETime (Path) moves from fifth to third place.
  // The cells pushed below must keep the order of these headings.
  if (page == 4)
    t.headings = {"Path",         "Activity",  "O-M-P",     "ETime (Act)",
                  "ETime (Path)", "Var (Act)", "Var (Path)"};
  else if (page == 5)
    t.headings = {"Path",        "Activity",  "ETime (Path)", "O-M-P",
                  "ETime (Act)", "Var (Act)", "Var (Path)"};
  else
    t.headings = {"Path",         "Activity",   "O-M-P",         "ETime (Act)", "Var (Act)",
                  "ETime (Path)", "Var (Path)", "Std Dev(Path)", "Z(Path)",     "Prob"};
  if (page == 6) t.fixedColumns = 2;
  // Page 6 gives the path's time and variance and asks for deviation, Z and probability instead.
  const bool pathFiguresAsked = page != 6;
  for (int j = 0; j < p.paths.count; ++j) {
    const auto js = static_cast<std::size_t>(j);
    const std::string& letters = p.paths.letters[js];
    for (std::size_t k = 0; k < letters.size(); ++k) {
      const char letter = letters[k];
      const network::NetActivity& a = ActivityOf(letter);
      const bool first = k == 0;
      const DemoCell path{first ? letters : ""};
      const DemoCell activity{std::string(1, letter)};
      const DemoCell estimates{EstimatesText(a)};
      const DemoCell time{Three(a.time)};
      const DemoCell variance{Three(VarianceOf(letter))};
      // Later rows of a path leave the text blank but carry the same flag, so the whole column is
      // marked alike.
      const DemoCell pathTime{first ? Three(p.paths.times[js]) : "", pathFiguresAsked};
      const DemoCell pathVariance{first ? Three(p.paths.variances[js]) : "", pathFiguresAsked};
      if (page == 4)
        t.rows.push_back({path, activity, estimates, time, pathTime, variance, pathVariance});
      else if (page == 5)
        t.rows.push_back({path, activity, pathTime, estimates, time, variance, pathVariance});
      else
        t.rows.push_back({path,
                          activity,
                          estimates,
                          time,
                          variance,
                          pathTime,
                          pathVariance,
                          {first ? Three(p.deviations[js]) : "", true},
                          {first ? Three(DemoPathZ(j)) : "", true},
                          {first ? Four(p.probability[js]) : "", true}});
    }
  }
  return t;
}

}  // namespace threepoint::demo
