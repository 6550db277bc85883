/*
 * Reads a schedule that is already computed: gathers the end nodes of named activities and turns
 * one activity's times into text.
 */
#include "tutors/network/lib/schedule.h"

namespace network {

std::set<int> CriticalNodeNumbers(const Network& network, std::string_view critical) {
  std::set<int> numbers;
  for (char c : critical) {
    const int i = network.activityIndexExact(std::string_view(&c, 1));
    // A letter without an activity adds nothing, and a node shared by two activities is kept once.
    if (i < 0) continue;
    numbers.insert(network.activities[static_cast<std::size_t>(i)].from);
    numbers.insert(network.activities[static_cast<std::size_t>(i)].to);
  }
  return numbers;
}

std::pair<std::string, std::string> TimesAnswer(const NetActivity& a, int phase) {
  switch (phase) {
    case 0:
      return {std::to_string(a.earliestStart), std::to_string(a.earliestFinish)};
    case 1:
      return {std::to_string(a.latestStart), std::to_string(a.latestFinish)};
    default:
      // Every phase but 0 and 1 lands here; ES 3 and LS 5 give "2".
      return {std::to_string(SlackOf(a)), ""};
  }
}

}  // namespace network
