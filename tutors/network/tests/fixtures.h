#pragma once
// Small networks for the tests of the network library: nodes numbered 1..n
// at x = 40 n, y = 100, and activities given as (name, from, to, duration).

#include <vector>

#include "tutors/network/cpm_network.h"

namespace network::testing {

struct Arc {
  const char* name;
  int from, to, duration;
};

inline CpmNetwork build(int nodes, const std::vector<Arc>& arcs) {
  CpmNetwork net;
  for (int n = 1; n <= nodes; ++n)
    net.addNode({static_cast<std::int16_t>(n), static_cast<std::int16_t>(40 * n), 100, 0});
  for (const Arc& a : arcs)
    net.addActivity({a.name, static_cast<std::int16_t>(a.duration),
                     static_cast<std::int16_t>(a.from), static_cast<std::int16_t>(a.to)});
  return net;
}

// Paths measured and the schedule computed.
inline CpmNetwork solved(CpmNetwork net) {
  MeasurePaths(net);
  ComputeSchedule(net);
  return net;
}

// The demonstration: a->c->e and b->d->f, e and f end the project.
inline CpmNetwork demonstration() {
  return build(6, {{"A", 1, 2, 10},
                   {"B", 1, 3, 12},
                   {"C", 2, 4, 11},
                   {"D", 3, 5, 8},
                   {"E", 4, 6, 7},
                   {"F", 5, 6, 6}});
}

}  // namespace network::testing
