/*
 * Turns the from and to nodes of an activity table into lists of immediate successors, and
 * compares such lists. SuccessorText does the lookup for both the problem's text and the student's
 * table, while DummySuccessorText scans by itself from the dummy's head. Successors are found by
 * scanning the whole table, so their names come out in table order.
 */
#include "tutors/network/lib/precedence.h"

#include "platform/forms/language/format.h"

namespace network {

namespace {

std::string Written(const std::string& name, LetterCase letterCase) {
  return letterCase == LetterCase::Lower ? ToLower(name) : name;
}

void Join(std::string& text, const std::string& name, std::string_view separator) {
  if (!text.empty()) text += separator;
  text += name;
}

}  // namespace

// If A ends at node 2, and B and a dummy to node 4 leave it, with D leaving node 4, the result for
// A is "B,D". An index outside the table gives the same empty text as an activity with no
// follower.
std::string SuccessorText(const Network& network, int index, LetterCase letterCase,
                          std::string_view separator) {
  if (index < 0 || index >= network.activityCount) return {};
  const int head = network.activities[static_cast<std::size_t>(index)].to;
  std::string text;
  for (int k = 0; k < network.activityCount; ++k) {
    const auto& next = network.activities[static_cast<std::size_t>(k)];
    if (next.from != head) continue;
    if (!IsDummyName(next.name)) {
      Join(text, Written(next.name, letterCase), separator);
      continue;
    }
    for (int j = 0; j < network.activityCount; ++j) {
      const auto& beyond = network.activities[static_cast<std::size_t>(j)];
      if (beyond.from == next.to) Join(text, Written(beyond.name, letterCase), separator);
    }
  }
  return text;
}

std::string ProblemPrecedesText(const Network& problem, int index, std::string_view separator) {
  if (index < 0 || index >= problem.activityCount) return {};
  if (problem.activities[static_cast<std::size_t>(index)].to == problem.lastNodeNumber())
    return "End";
  return SuccessorText(problem, index, LetterCase::Lower, separator);
}

std::string DummySuccessorText(const Network& problem, std::string_view separator) {
  for (int i = 0; i < problem.activityCount; ++i) {
    const auto& dummy = problem.activities[static_cast<std::size_t>(i)];
    if (dummy.name.size() != 5) continue;
    std::string text;
    for (int k = 0; k < problem.activityCount; ++k) {
      const auto& next = problem.activities[static_cast<std::size_t>(k)];
      if (next.from == dummy.to) Join(text, next.name, separator);
    }
    return text;
  }
  return {};
}

StudentPrecedence BuildStudentPrecedence(const Network& drawing) {
  StudentPrecedence table;
  table.empty = drawing.activityCount == 0;
  for (int i = 0; i < drawing.activityCount; ++i) {
    const auto& activity = drawing.activities[static_cast<std::size_t>(i)];
    if (IsDummyName(activity.name)) {
      table.dummyIndexes.push_back(i);
      continue;
    }
    std::string successors = SuccessorText(drawing, i, LetterCase::AsStored);
    // "End" stands here for an empty successor list, whereas ProblemPrecedesText tests whether the
    // head is the last node.
    table.rows.emplace_back(activity.name, successors.empty() ? std::string("End") : successors);
  }
  return table;
}

std::string StudentSuccessors(const StudentPrecedence& table, std::string_view letter) {
  // The first matching row wins.
  for (const auto& [name, successors] : table.rows)
    if (SameName(forms::Trim(name), letter)) return forms::Trim(successors);
  return {};
}

int SameActivitySet(std::string_view first, std::string_view second, bool stripBlanks) {
  std::string set(first);
  if (stripBlanks) std::erase(set, ' ');
  // Lengths are compared after the strip, and blanks in `second` still count: "c a" and "ac" match
  // with `stripBlanks`, but not without it.
  if (set.size() != second.size()) return -1;
  for (char c : set)
    if (second.find(c) == std::string_view::npos) return -1;
  return 1;
}

}  // namespace network
