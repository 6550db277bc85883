/*
 * Walks a network's activity table depth first to collect the letters of each path, sums times and
 * variances over those letters, settles which path is longest, and works out earliest and latest
 * times in a separate schedule. The path steps share one PathSet: EnumeratePaths empties and fills
 * it, MeasurePaths needs its letters, and ChooseLongestPath needs the measured times. Two of the
 * tie rules add time to an activity in the caller's Network, so a schedule taken earlier no longer
 * matches it. ComputeSchedule uses no paths and writes its times into the activities themselves.
 */
#include "tutors/network/lib/paths.h"

#include <cmath>

#include "platform/forms/language/format.h"

namespace network {

namespace {

std::string TrimBlanks(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

// Needs one character per activity in `working`. From "a c" it stores "ac" in `letters` and "azc"
// in `withDummy`. A dummy that comes first or last is trimmed away, so " bc" is stored as "bc" in
// both and is not noted as a dummy path.
void RecordPath(const std::string& working, PathSet& paths) {
  const int k = paths.count;
  if (k >= PathSet::kSlots) {
    paths.overflow = true;
    return;
  }
  std::string text = TrimBlanks(working);
  const auto blank = text.find(' ');
  auto& letters = paths.letters[static_cast<std::size_t>(k)];
  auto& coded = paths.withDummy[static_cast<std::size_t>(k)];
  if (blank == std::string::npos) {
    letters = text;
    coded = text;
  } else {
    coded = text;
    coded[blank] = kDummyLetter;
    letters = text.erase(blank, 1);
    if (paths.dummyPathCount < PathSet::kDummySlots)
      paths.dummyPaths[static_cast<std::size_t>(paths.dummyPathCount++)] = k;
  }
  ++paths.count;
}

// Depth first from node `number`; `depth` bounds the walk by the table size,
// so a table with a cycle cannot recurse for ever.
void Walk(const Network& problem, int number, int endNode, std::string& working, PathSet& paths,
          int depth) {
  if (number == endNode) {
    RecordPath(working, paths);
  } else {
    if (number == 1) working.clear();
    if (depth <= kTableSlots) {
      for (int i = 0; i < problem.activityCount; ++i) {
        const auto& activity = problem.activities[static_cast<std::size_t>(i)];
        if (activity.from != number) continue;
        // One character goes on per activity, because the call below takes exactly one off when it
        // returns; a lettered name must therefore be a single character.
        working += IsDummyName(activity.name) ? std::string(" ") : ToLower(activity.name);
        Walk(problem, activity.to, endNode, working, paths, depth + 1);
      }
    }
  }
  // Takes off the letter of the activity that led to this node, so the caller's loop goes on with
  // its own prefix. No activity led to the start node, hence the test for empty text.
  if (!working.empty()) working.pop_back();
}

float RoundThree(double value) { return forms::FormatToSingle(value, "0.000"); }

}  // namespace

bool PathSet::passesDummy(int path) const {
  for (int i = 0; i < dummyPathCount; ++i)
    if (dummyPaths[static_cast<std::size_t>(i)] == path) return true;
  return false;
}

void EnumeratePaths(const Network& problem, PathSet& paths) {
  paths = PathSet{};
  std::string working;
  Walk(problem, 1, problem.lastNodeNumber(), working, paths, 0);
}

float PathTime(const Network& problem, std::string_view letters) {
  float sum = 0;
  for (char letter : letters) {
    const int index = problem.activityIndexExact(std::string_view(&letter, 1));
    if (index >= 0) sum += problem.activities[static_cast<std::size_t>(index)].time;
  }
  return sum;
}

void MeasurePaths(const Network& problem, PathSet& paths,
                  const std::array<float, kTableSlots>* variances) {
  for (int j = 0; j < paths.count; ++j) {
    const auto& letters = paths.letters[static_cast<std::size_t>(j)];
    paths.times[static_cast<std::size_t>(j)] = PathTime(problem, letters);
    // Without variances the stored ones keep their values, so a tie rule can measure the times
    // again without losing them.
    if (!variances) continue;
    float sum = 0;
    for (char letter : letters) {
      const int index = problem.activityIndexExact(std::string_view(&letter, 1));
      if (index >= 0) sum += (*variances)[static_cast<std::size_t>(index)];
    }
    paths.variances[static_cast<std::size_t>(j)] = RoundThree(sum);
  }
}

void RemoveDuplicatePaths(PathSet& paths) {
  // `j` moves on only when its path stays: after a removal the next path has slid into slot `j`
  // and must be tested too. With "ab", "ab", "ab" slot 1 is removed twice and `count` ends at 1.
  for (int j = 1; j < paths.count;) {
    bool duplicate = false;
    for (int e = 0; e < j && !duplicate; ++e)
      duplicate =
          paths.letters[static_cast<std::size_t>(e)] == paths.letters[static_cast<std::size_t>(j)];
    if (!duplicate) {
      ++j;
      continue;
    }
    for (int k = j; k + 1 < paths.count; ++k) {
      const auto to = static_cast<std::size_t>(k);
      const auto from = static_cast<std::size_t>(k + 1);
      paths.letters[to] = paths.letters[from];
      paths.withDummy[to] = paths.withDummy[from];
      paths.times[to] = paths.times[from];
      paths.variances[to] = paths.variances[from];
    }
    const auto last = static_cast<std::size_t>(--paths.count);
    paths.letters[last].clear();
    paths.withDummy[last].clear();
    paths.times[last] = 0;
    paths.variances[last] = 0;
  }
}

namespace {

bool HoldsLetter(std::string_view text, char letter) {
  for (char c : text)
    if (SameName(std::string_view(&c, 1), std::string_view(&letter, 1))) return true;
  return false;
}

// The letter that parts the first two of the tied paths, 0 when none does.
char PartingLetter(const std::string& first, const std::string& second) {
  // A letter that differs in place may still lie on both paths, and lengthening it would keep them
  // tied. For "bde" and "abe" the b is passed over and d is returned.
  for (std::size_t i = 0; i < first.size(); ++i)
    if ((i >= second.size() ||
         !SameName(std::string_view(&first[i], 1), std::string_view(&second[i], 1))) &&
        !HoldsLetter(second, first[i]))
      return first[i];
  // Reached when every letter of the first path is on the second: "ad" and "abd" give b.
  for (char c : second)
    if (!HoldsLetter(first, c)) return c;
  return 0;
}

// Expects the ties already listed in `result`. If "ab" and "ac" both take 7, b gains 1, the times
// become 8 and 7, and the loop ends. The tie is left standing when no letter parts the two or the
// letter is not in the table.
LongestPath LengthenUntilOneLongest(PathSet& paths, Network& problem, LongestPath result) {
  // A round parts two paths for good; the bound only keeps a table with
  // repeated letters from going round for ever.
  for (int round = 0; round < 4 * kTableSlots && result.longest.size() > 1; ++round) {
    const char letter = PartingLetter(paths.letters[static_cast<std::size_t>(result.longest[0])],
                                      paths.letters[static_cast<std::size_t>(result.longest[1])]);
    const int index = letter == 0 ? -1 : problem.activityIndexExact(std::string_view(&letter, 1));
    if (index < 0) break;
    problem.activities[static_cast<std::size_t>(index)].time += 1;
    if (result.lengthened < 0) result.lengthened = index;
    MeasurePaths(problem, paths);
    result.index = 0;
    for (int j = 1; j < paths.count; ++j)
      if (paths.times[static_cast<std::size_t>(j)] >
          paths.times[static_cast<std::size_t>(result.index)])
        result.index = j;
    result.length = paths.times[static_cast<std::size_t>(result.index)];
    // The list is rebuilt because tied paths without the lengthened letter drop out, while others
    // that share it stay tied and need another round.
    result.longest.clear();
    for (int j = 0; j < paths.count; ++j)
      if (paths.times[static_cast<std::size_t>(j)] == result.length) result.longest.push_back(j);
  }
  return result;
}

}  // namespace

LongestPath ChooseLongestPath(PathSet& paths, Network& problem, TieRule rule, float tolerance) {
  LongestPath result;
  if (paths.count <= 0) return result;
  result.index = 0;
  for (int j = 1; j < paths.count; ++j)
    if (paths.times[static_cast<std::size_t>(j)] >
        paths.times[static_cast<std::size_t>(result.index)])
      result.index = j;
  result.length = paths.times[static_cast<std::size_t>(result.index)];
  for (int j = 0; j < paths.count; ++j)
    if (paths.times[static_cast<std::size_t>(j)] == result.length) result.longest.push_back(j);

  if (rule == TieRule::RejectNearTie) {
    // Times are sums of values of three decimals: they are compared in whole
    // thousandths, so that 45.501 is a thousandth longer than 45.5 although
    // the singles differ by a little less.
    const long long limit = std::llround(static_cast<double>(tolerance) * 1000);
    for (int j = 0; j < paths.count; ++j) {
      const double gap =
          std::fabs(static_cast<double>(paths.times[static_cast<std::size_t>(j)]) - result.length);
      // The test is strict: a tolerance of 0.001 makes the limit 1, so a gap of 0 rejects the
      // problem and a gap of one thousandth does not.
      if (j != result.index && std::llround(gap * 1000) < limit) result.rejected = true;
    }
    return result;
  }

  if (rule == TieRule::LengthenUntilOne) return LengthenUntilOneLongest(paths, problem, result);
  if (result.longest.size() < 2) return result;
  const auto& first = paths.letters[static_cast<std::size_t>(result.longest[0])];
  const auto& second = paths.letters[static_cast<std::size_t>(result.longest[1])];
  // If "abd" and "acd" tie at 12, b gains 1 and the first path becomes 13; only that path's stored
  // time is renewed. When one text is the start of the other, no activity is lengthened.
  for (std::size_t i = 0; i < first.size() && i < second.size(); ++i) {
    if (SameName(std::string_view(&first[i], 1), std::string_view(&second[i], 1))) continue;
    result.lengthened = problem.activityIndexExact(std::string_view(&first[i], 1));
    if (result.lengthened >= 0)
      problem.activities[static_cast<std::size_t>(result.lengthened)].time += 1;
    break;
  }
  result.index = result.longest[0];
  result.length = PathTime(problem, first);
  paths.times[static_cast<std::size_t>(result.index)] = result.length;
  return result;
}

Schedule ComputeSchedule(Network& problem) {
  Schedule schedule;
  const int count = problem.activityCount;
  auto at = [&](int i) -> NetActivity& { return problem.activities[static_cast<std::size_t>(i)]; };
  auto duration = [&](int i) { return static_cast<int>(at(i).time); };
  // Must come before both passes, which read their durations from these entries; it changes the
  // caller's table.
  for (int i = 0; i < count; ++i)
    if (IsDummyName(at(i).name)) at(i).time = 0;

  for (int i = 0; i < count; ++i) {
    auto& activity = at(i);
    // An activity starts when the last of those entering its from-node finishes: finishes of 4 and
    // 7 give 7. Those entries must stand earlier in the table, or their finishes are not yet
    // worked out.
    int start = 0;
    if (activity.from != 1) {
      bool found = false;
      for (int k = 0; k < count; ++k) {
        if (at(k).to != activity.from) continue;
        if (!found || at(k).earliestFinish > start) start = at(k).earliestFinish;
        found = true;
      }
    }
    activity.earliestStart = static_cast<std::int16_t>(start);
    activity.earliestFinish = static_cast<std::int16_t>(start + duration(i));
  }

  const int endNode = problem.lastNodeNumber();
  bool found = false;
  for (int i = count - 1; i >= 0; --i) {
    if (at(i).to != endNode) continue;
    if (!found || at(i).earliestFinish > schedule.projectEnd)
      schedule.projectEnd = at(i).earliestFinish;
    found = true;
  }

  for (int i = count - 1; i >= 0; --i) {
    auto& activity = at(i);
    // The smallest latest start among the followers decides: 9 and 6 give a finish of 6, and a
    // duration of 2 then gives a latest start of 4. Without followers the project end stands.
    int finish = schedule.projectEnd;
    if (activity.to != endNode) {
      bool any = false;
      for (int k = 0; k < count; ++k) {
        if (at(k).from != activity.to) continue;
        if (!any || at(k).latestStart < finish) finish = at(k).latestStart;
        any = true;
      }
    }
    activity.latestFinish = static_cast<std::int16_t>(finish);
    activity.latestStart = static_cast<std::int16_t>(finish - duration(i));
  }

  for (int i = 0; i < count; ++i)
    if (!IsDummyName(at(i).name) && at(i).latestFinish == at(i).earliestFinish)
      schedule.criticalActivities += at(i).name;
  schedule.projectLength = count > 0 ? at(count - 1).latestFinish : 0;
  return schedule;
}

}  // namespace network
