#pragma once
// What the critical-path tutors read off a scheduled network (ComputeSchedule
// in paths.h): an activity's whole duration and slack, and the nodes at the
// ends of the critical activities, and the times a student types for one.

#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "tutors/network/lib/model.h"

namespace network {

// The whole duration of an activity (the whole part of its time).
inline int DurationOf(const NetActivity& a) { return static_cast<int>(a.time); }
// Slack: LS - ES (which equals LF - EF).
inline int SlackOf(const NetActivity& a) { return a.latestStart - a.earliestStart; }

// The numbers of the nodes at either end of the activities named in
// `critical` (letters in any case).
std::set<int> CriticalNodeNumbers(const Network& network, std::string_view critical);

// The right entries of an activity's times question as the two time boxes
// take them: phase 0 ES and EF, 1 LS and LF, 2 the slack alone (the second
// box empty).
std::pair<std::string, std::string> TimesAnswer(const NetActivity& a, int phase);

}  // namespace network
