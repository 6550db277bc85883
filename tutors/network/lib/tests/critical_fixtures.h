#pragma once
// Small critical-path problems for the tests: nodes numbered 1..n at
// x = 40 n, y = 100, activities given as (name, from, to, duration), and the
// problem solved as the critical-path tutors solve theirs.

#include <vector>

#include "tutors/network/lib/model.h"
#include "tutors/network/lib/paths.h"
#include "tutors/network/lib/schedule.h"

namespace network::testing {

struct Arc {
  const char* name;
  int from, to, duration;
};

inline Network build(int nodes, const std::vector<Arc>& arcs) {
  Network net;
  for (int n = 1; n <= nodes; ++n) {
    NetNode node;
    node.number = static_cast<std::int16_t>(n);
    node.x = static_cast<std::int16_t>(40 * n);
    node.y = 100;
    net.appendNode(node);
  }
  for (const Arc& a : arcs) {
    NetActivity activity;
    activity.name = a.name;
    activity.time = static_cast<float>(a.duration);
    activity.from = static_cast<std::int16_t>(a.from);
    activity.to = static_cast<std::int16_t>(a.to);
    net.appendActivity(activity);
  }
  return net;
}

struct Solved {
  Network net;
  PathSet paths;
  LongestPath longest;
  Schedule schedule;
  bool throughDummy = false;
  int criticalNodes() const {
    return 1 + static_cast<int>(schedule.criticalActivities.size()) + (throughDummy ? 1 : 0);
  }
};

// Paths listed and measured, the longest made unique, the schedule computed.
inline Solved solve(Network net) {
  Solved s{net, {}, {}, {}, false};
  EnumeratePaths(s.net, s.paths);
  MeasurePaths(s.net, s.paths);
  s.longest = ChooseLongestPath(s.paths, s.net, TieRule::LengthenUntilOne);
  for (int k : s.longest.longest) s.throughDummy = s.throughDummy || s.paths.passesDummy(k);
  s.schedule = ComputeSchedule(s.net);
  return s;
}

// The demonstration: a->c->e and b->d->f, e and f end the project.
inline Network demonstration() {
  return build(6, {{"A", 1, 2, 10},
                   {"B", 1, 3, 12},
                   {"C", 2, 4, 11},
                   {"D", 3, 5, 8},
                   {"E", 4, 6, 7},
                   {"F", 5, 6, 6}});
}

}  // namespace network::testing
