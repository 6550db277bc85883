/*
 * Turns a problem's tasks and arrows into stations that carry only letters and times.
 * ReferenceGrouping either hands over to GroupTasksInOrder or fills a fixed row of slots, with
 * ListSuccessors naming the candidates for each station. The filled slots are then ordered, the
 * last task's station is moved, and merging comes last because it joins neighbours only.
 */
#include "tutors/network/taskstations/engine/grouping.h"

#include <algorithm>

namespace taskstations {

namespace {

// Stations are numbered 0 to 10, as many as the grouping ever builds.
constexpr int kStationSlots = 11;
// The ordering pass repeats until nothing moves; stations whose tasks point
// at each other both ways would exchange for ever, so the passes are bounded.
constexpr int kOrderPasses = 64;

bool InAnyStation(const std::vector<StationRect>& stations, char letter) {
  return std::any_of(stations.begin(), stations.end(), [letter](const StationRect& s) {
    return s.tasks.find(letter) != std::string::npos;
  });
}

bool Linked(const std::vector<std::pair<char, char>>& links, char from, char to) {
  return std::find(links.begin(), links.end(), std::make_pair(from, to)) != links.end();
}

// The letter at `i` of a station's tasks, 0 past its end.
char LetterAt(const StationRect& s, std::size_t i) { return i < s.tasks.size() ? s.tasks[i] : 0; }

// Stations that must come first (a task of a later station precedes one of
// an earlier station) change places with it until a whole pass moves none.
// Each loop takes its length when it starts, and the letter of the earlier
// station stays the one read before an exchange.
void OrderStations(std::vector<StationRect>& st, int count,
                   const std::vector<std::pair<char, char>>& links) {
  for (int pass = 0; pass < kOrderPasses; ++pass) {
    bool changed = false;
    for (int v = 0; v < count; ++v) {
      const std::size_t lengthV = st[static_cast<std::size_t>(v)].tasks.size();
      for (std::size_t i = 0; i < lengthV; ++i) {
        const char x = LetterAt(st[static_cast<std::size_t>(v)], i);
        for (int k = v + 1; k < count; ++k) {
          const std::size_t lengthK = st[static_cast<std::size_t>(k)].tasks.size();
          for (std::size_t j = 0; j < lengthK; ++j) {
            const char y = LetterAt(st[static_cast<std::size_t>(k)], j);
            // After an exchange a slot may hold a shorter station than the length taken at the
            // loop's start; LetterAt then gives 0 and the pair is skipped. With CE before D and an
            // arrow D to E, the two change places.
            if (x != 0 && y != 0 && Linked(links, y, x)) {
              std::swap(st[static_cast<std::size_t>(v)], st[static_cast<std::size_t>(k)]);
              changed = true;
            }
          }
        }
      }
    }
    if (!changed) return;
  }
}

}  // namespace

// The single pass carries the smallest time to the end but leaves the rest unsorted: 2, 3, 5
// become 3, 5, 2. The greedy grouping depends on this order, so a full sort could change its
// stations.
std::vector<TaskTime> ListSuccessors(const std::vector<std::pair<char, char>>& links,
                                     const BalancingProblem& problem, char letter) {
  std::vector<TaskTime> out;
  for (const auto& [from, to] : links)
    if (from == letter) out.push_back({to, problem.timeOf(to)});
  for (std::size_t i = 0; i + 1 < out.size(); ++i)
    if (out[i].time < out[i + 1].time) std::swap(out[i], out[i + 1]);
  return out;
}

std::vector<StationRect> GroupTasksInOrder(const BalancingProblem& problem, double cycleTime) {
  std::vector<StationRect> out;
  StationRect current;
  int sum = 0;
  for (const BalancingTask& t : problem.tasks) {
    sum += t.time;
    if (cycleTime >= sum) {
      current.tasks.push_back(t.name);
      continue;
    }
    // The sum already counts the task that did not fit, so its time comes off again: at cycle 6,
    // times 4, 2, 3 reach 9, and the station closes at 9 - 3 = 6.
    current.time = sum - t.time;
    out.push_back(current);
    current = StationRect{};
    current.tasks.push_back(t.name);
    sum = t.time;
  }
  current.time = sum;
  out.push_back(current);
  return out;
}

// For the demo problem at cycle 6 the greedy passes give AB, CE, D, F; the arrow D to E puts D
// before CE; no neighbours fit together, so the result is AB, D, CE, F.
std::vector<StationRect> ReferenceGrouping(const BalancingProblem& problem, double cycleTime) {
  const std::vector<std::pair<char, char>> links = ExpectedLinks(problem);
  const auto fromA = std::count_if(links.begin(), links.end(),
                                   [](const std::pair<char, char>& l) { return l.first == 'A'; });
  if (fromA == 1 || problem.tasks.empty()) return GroupTasksInOrder(problem, cycleTime);

  // All slots exist from the start, so the reference to the current station stays valid, and
  // unused slots have no letters for InAnyStation to find.
  std::vector<StationRect> st(kStationSlots);
  int count = 1;
  st[0].tasks = "A";
  st[0].time = problem.timeOf('A');
  const char last = problem.tasks.back().name;
  const int rows = problem.taskCount() + 1;  // the task grid has a heading row
  if (cycleTime >= st[0].time) {
    for (int p = 1; p <= 10 && p != rows; ++p) {
      char letter = 'A';
      if (p > 1) {
        letter = last;
        for (const BalancingTask& t : problem.tasks)
          if (!InAnyStation(st, t.name)) {
            letter = t.name;
            break;
          }
        // The last letter doubles as the default, so finding it already placed means that no task
        // is left.
        if (letter == last && InAnyStation(st, last)) break;
      }
      if (count - 1 >= kStationSlots) break;
      StationRect& current = st[static_cast<std::size_t>(count - 1)];
      if (letter != 'A') {
        current.tasks = std::string(1, letter);
        current.time = problem.timeOf(letter);
      }
      const std::vector<TaskTime> successors = ListSuccessors(links, problem, letter);
      auto fits = [&](const TaskTime& t) { return current.time + t.time <= cycleTime; };
      for (const TaskTime& u : successors) {
        for (const TaskTime& w : successors) {
          if (!fits(w)) continue;
          // A fitting successor that is already placed ends this inner scan; those after it still
          // get their own turn through u.
          if (InAnyStation(st, w.name)) break;
          current.tasks.push_back(w.name);
          current.time += w.time;
        }
        if (!InAnyStation(st, u.name) && fits(u)) {
          current.tasks.push_back(u.name);
          current.time += u.time;
        }
      }
      if (!current.tasks.empty()) ++count;
    }
  }
  // The passes leave count one ahead, at the slot to fill next; from here it is the number of
  // stations they filled.
  --count;

  OrderStations(st, count, links);

  auto holdsLast = [last](const StationRect& s) { return s.tasks.find(last) != std::string::npos; };
  if (count > 0 && !holdsLast(st[static_cast<std::size_t>(count - 1)]))
    for (int v = 0; v < count - 1; ++v)
      if (holdsLast(st[static_cast<std::size_t>(v)])) {
        std::swap(st[static_cast<std::size_t>(v)], st[static_cast<std::size_t>(count - 1)]);
        break;
      }

  std::vector<StationRect> merged;
  int v = 0;
  // A joined pair is not tried against the next station: times 2, 2, 2 at cycle 6 give 4 and 2.
  while (v < count - 1) {
    const StationRect& a = st[static_cast<std::size_t>(v)];
    const StationRect& b = st[static_cast<std::size_t>(v + 1)];
    if (cycleTime >= a.time + b.time) {
      StationRect joined;
      joined.tasks = a.tasks + b.tasks;
      joined.time = a.time + b.time;
      merged.push_back(joined);
      v += 2;
    } else {
      merged.push_back(a);
      v += 1;
    }
  }
  // If the final two were joined, v has passed the final station and the merged list already ends
  // with the last task; otherwise that station is still to be added.
  if ((merged.empty() || !holdsLast(merged.back())) && v < kStationSlots)
    merged.push_back(st[static_cast<std::size_t>(v)]);
  merged.erase(std::remove_if(merged.begin(), merged.end(),
                              [](const StationRect& s) { return s.tasks.empty(); }),
               merged.end());
  return merged;
}

}  // namespace taskstations
