#pragma once
// What the critical-path tutors read off a scheduled network (ComputeSchedule
// in paths.h): an activity's whole duration and slack, and the nodes at the
// ends of the critical activities.

#include <set>
#include <string_view>

#include "tutors/network/lib/model.h"

namespace network {

// The whole duration of an activity (the whole part of its time).
inline int DurationOf(const NetActivity& a) { return static_cast<int>(a.time); }
// Slack: LS - ES (which equals LF - EF).
inline int SlackOf(const NetActivity& a) { return a.latestStart - a.earliestStart; }

// The numbers of the nodes at either end of the activities named in
// `critical` (letters in any case).
std::set<int> CriticalNodeNumbers(const Network& network, std::string_view critical);

}  // namespace network
