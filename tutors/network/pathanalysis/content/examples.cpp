/*
 * Holds the worked networks of the tutor and small helpers that turn their activities into text.
 * An example is written as plain tables of nodes and arcs; build turns these into a network, lists
 * and measures its paths and schedules it, so the results are derived and not typed in. The text
 * helpers take a string in which one character names one activity, the form criticalActivities
 * has.
 */
#include "tutors/network/pathanalysis/content/examples.h"

#include <cmath>
#include <numeric>

#include "tutors/network/lib/schedule.h"

namespace pathanalysis::content {

namespace {

struct Arc {
  const char* name;
  // The two ends are node numbers counted from 1, in the order of the node table.
  int time, from, to;
};
struct Place {
  int x, y, flag;
};

Example build(const std::vector<Place>& nodes, const std::vector<Arc>& arcs, float xf, float yf) {
  Example e;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    network::NetNode n;
    // Numbers follow the position in the table, so inserting a node shifts the later ones and the
    // arcs must be renumbered.
    n.number = static_cast<std::int16_t>(i + 1);
    // Scaled positions are rounded, not cut: 75 at a factor of 1.25 is 93.75 and becomes 94.
    n.x = static_cast<std::int16_t>(std::lround(nodes[i].x * xf));
    n.y = static_cast<std::int16_t>(std::lround(nodes[i].y * yf));
    n.selected = static_cast<std::int16_t>(nodes[i].flag);
    e.net.appendNode(n);
  }
  for (const Arc& a : arcs) {
    network::NetActivity act;
    act.name = a.name;
    act.status = 1;
    act.time = static_cast<float>(a.time);
    act.from = static_cast<std::int16_t>(a.from);
    act.to = static_cast<std::int16_t>(a.to);
    e.net.appendActivity(act);
  }
  // The paths must be listed before they can be measured, and both steps need the complete set of
  // activities.
  network::EnumeratePaths(e.net, e.paths);
  network::MeasurePaths(e.net, e.paths);
  const network::Schedule s = network::ComputeSchedule(e.net);
  e.criticalActivities = s.criticalActivities;
  e.projectLength = s.projectLength;
  return e;
}

}  // namespace

Example DemoExample(float xFactor, float yFactor) {
  return build(
      {{75, 100, 1}, {125, 50, 1}, {125, 150, 0}, {175, 50, 1}, {175, 150, 0}, {225, 100, 1}},
      {{"A", 10, 1, 2},
       {"B", 12, 1, 3},
       {"C", 11, 2, 4},
       {"D", 8, 3, 5},
       {"E", 7, 4, 6},
       {"F", 6, 5, 6}},
      xFactor, yFactor);
}

std::vector<std::string> DemoProblemLines() {
  return {"Corvella Motors is planning to launch a",
          "family car targeted at the middle class. ",
          "The car is sophisticated with a computer",
          "controlled steering wheel.  The following ",
          "are the activities, precedent relationships",
          "and expected times involved in the ",
          "manufacture of this car.  Find the critical",
          "path, the length of the project, ES, EF, LS,",
          "LF and Slack for each activity."};
}

// The positions are zero, as this network serves for its paths. The longest is A, B, F with 15 +
// 12 + 8 = 35, ahead of A, C, G with 29.
Example CriticalPathExample() {
  return build(
      {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
      {{"A", 15, 1, 2},
       {"B", 12, 2, 5},
       {"C", 6, 2, 6},
       {"D", 5, 1, 3},
       {"E", 3, 1, 4},
       {"F", 8, 5, 8},
       {"G", 8, 6, 8},
       {"H", 9, 3, 7},
       {"I", 7, 4, 7},
       {"J", 14, 7, 8}},
      1, 1);
}

// The dummy takes no time but makes C wait for D as well as B: C can start at 8, after 3 + 5, not
// at 7.
Example TimesExample() {
  return build({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
               {{"A", 3, 1, 2}, {"B", 4, 2, 4}, {"D", 5, 2, 3}, {"dummy", 0, 3, 4}, {"C", 6, 4, 5}},
               1, 1);
}

// The pointer leads into the network's own vector, so it is good until that vector changes or the
// network goes away.
const network::NetActivity* Find(const network::Network& net, std::string_view letter) {
  const int i = net.activityIndex(letter);
  return i < 0 ? nullptr : &net.activities[static_cast<std::size_t>(i)];
}

std::vector<int> Durations(const network::Network& net, std::string_view letters) {
  std::vector<int> out;
  for (char c : letters) {
    const network::NetActivity* a = Find(net, std::string_view(&c, 1));
    // An unknown letter gives -1 and keeps its place, so the results still match the letters one
    // to one.
    out.push_back(a == nullptr ? -1 : network::DurationOf(*a));
  }
  return out;
}

// The letters must name existing activities, because a -1 from Durations would enter the total. An
// empty string gives just the equals text and 0.
std::string SumText(const network::Network& net, std::string_view letters, std::string_view plus,
                    std::string_view equals) {
  const std::vector<int> d = Durations(net, letters);
  std::string text;
  for (std::size_t i = 0; i < d.size(); ++i) {
    if (i > 0) text += plus;
    text += std::to_string(d[i]);
  }
  return text + std::string(equals) + std::to_string(std::accumulate(d.begin(), d.end(), 0));
}

std::string JoinLetters(std::string_view letters, std::string_view separator) {
  std::string text;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (i > 0) text += separator;
    text += letters[i];
  }
  return text;
}

}  // namespace pathanalysis::content
