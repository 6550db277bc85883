/*
 * Builds the lecture's example on the first call of Lecture and returns that same solved problem
 * on later calls. A fixed table fills the network, then the paths, the specified time and the
 * probabilities are computed in that order, since the later steps read what the earlier ones leave
 * in the shared problem.
 */
#include "tutors/network/threepoint/content/lecture_example.h"

#include "platform/forms/language/format.h"
#include "tutors/network/lib/model.h"
#include "tutors/network/lib/paths.h"

namespace threepoint::content {

namespace {

// One activity: its two node numbers and its three estimates. For A, 3, 5 and 7 give an expected
// time of (3 + 4 * 5 + 7) / 6 = 5.
struct Row {
  char letter;
  int from, to;
  int o, m, p;
};

// a-c-e-g over the upper nodes, b-d-f-h over the lower ones.
constexpr Row kRows[] = {{'A', 1, 2, 3, 5, 7}, {'B', 1, 3, 2, 3, 4}, {'C', 2, 4, 1, 2, 3},
                         {'D', 3, 5, 4, 6, 8}, {'E', 4, 6, 3, 4, 5}, {'F', 5, 7, 2, 4, 6},
                         {'G', 6, 8, 4, 5, 6}, {'H', 7, 8, 2, 4, 6}};

LectureExample build() {
  LectureExample e;
  network::Network& net = e.problem.problem.network;
  net.nodeCount = 8;
  for (int i = 0; i < 8; ++i)
    net.nodes[static_cast<std::size_t>(i)].number = static_cast<std::int16_t>(i + 1);
  net.activityCount = 8;
  for (int i = 0; i < 8; ++i) {
    network::NetActivity& a = net.activities[static_cast<std::size_t>(i)];
    const Row& r = kRows[i];
    a.name = std::string(1, r.letter);
    a.from = static_cast<std::int16_t>(r.from);
    a.to = static_cast<std::int16_t>(r.to);
    a.optimistic = static_cast<std::int16_t>(r.o);
    a.mostLikely = static_cast<std::int16_t>(r.m);
    a.pessimistic = static_cast<std::int16_t>(r.p);
    SetActivityTimes(e.problem, i);
  }
  network::EnumeratePaths(net, e.problem.paths);
  ComputeSpecifiedTime(e.problem);
  // Stored after ComputeSpecifiedTime, so that the lecture's 18 weeks stand whatever that call
  // leaves in the field.
  e.problem.specifiedTime = kLectureTimeLimit;
  e.problem.timeUnit = "weeks";
  ComputePathProbabilities(e.problem, kLectureTimeLimit);
  for (int j = 0; j < e.problem.paths.count; ++j) {
    // The slots are found by their letters, so the pages don't depend on the order in which the
    // paths are listed.
    const std::string& letters = e.problem.paths.letters[static_cast<std::size_t>(j)];
    if (letters == "aceg") e.first = j;
    if (letters == "bdfh") e.second = j;
  }
  return e;
}

}  // namespace

// Returns -1 when no name matches. The table holds 'A' to 'H' while the pages ask for 'a' to 'h',
// so the lookup relies on SameName to match across case.
int LectureExample::Index(char letter) const {
  const network::Network& net = problem.network();
  for (int i = 0; i < net.activityCount; ++i)
    if (network::SameName(net.activities[static_cast<std::size_t>(i)].name, std::string(1, letter)))
      return i;
  return -1;
}

const LectureExample& Lecture() {
  static const LectureExample example = build();
  return example;
}

std::string Fixed3(double v) { return forms::Format(v, "0.000"); }
std::string Fixed2(double v) { return forms::Format(v, "0.00"); }
std::string Fixed4(double v) { return forms::Format(v, "0.0000"); }
std::string Plain(double v) { return forms::ShortestText(static_cast<forms::Single>(v)); }

}  // namespace threepoint::content
