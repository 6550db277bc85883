#pragma once
// Small networks the library's tests build by hand.

#include <initializer_list>
#include <string>
#include <tuple>

#include "tutors/network/lib/model.h"

namespace network::testing {

// Nodes 1..count at (10 x number, 20), then the activities (name, from, to, time).
inline Network MakeNetwork(
    int nodeCount, std::initializer_list<std::tuple<const char*, int, int, float>> activities) {
  Network network;
  for (int n = 1; n <= nodeCount; ++n) {
    NetNode node;
    node.number = static_cast<std::int16_t>(n);
    node.x = static_cast<std::int16_t>(10 * n);
    node.y = 20;
    network.appendNode(node);
  }
  for (const auto& [name, from, to, time] : activities) {
    NetActivity activity;
    activity.name = name;
    activity.from = static_cast<std::int16_t>(from);
    activity.to = static_cast<std::int16_t>(to);
    activity.time = time;
    network.appendActivity(activity);
  }
  return network;
}

}  // namespace network::testing
