#pragma once
// Precedence texts of a network: for each lettered activity the activities
// that immediately follow it ("Precedes"), looking one level through a dummy,
// the student's precedence table built from a drawing, and the comparison of
// two sets of activity letters.

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tutors/network/lib/model.h"

namespace network {

enum class LetterCase { AsStored, Lower };

// The names, joined by `separator` ("," for the student's table), of the
// activities whose from-node is the to-node of activity `index`, in table
// order. A dummy among them is
// replaced by the activities leaving the dummy's head (one level only: a
// dummy found there is written under its own name). Empty when none follows.
std::string SuccessorText(const Network& network, int index, LetterCase letterCase,
                          std::string_view separator = ",");

// The problem's "Precedes" text of activity `index`: "End" when its head is
// the end node, else SuccessorText in lower case.
std::string ProblemPrecedesText(const Network& problem, int index,
                                std::string_view separator = ",");
// The names as stored of the activities leaving the dummy's head (the first
// activity of five characters), joined by `separator`; "" without a dummy.
std::string DummySuccessorText(const Network& problem, std::string_view separator);

// The student's precedence table, one row a lettered activity in table order:
// its name as stored and its successors as stored ("End" when none).
struct StudentPrecedence {
  std::vector<std::pair<std::string, std::string>> rows;
  std::vector<int> dummyIndexes;  // the drawing's dummies, in table order
  bool empty = true;              // the drawing has no activities
};
StudentPrecedence BuildStudentPrecedence(const Network& drawing);

// The successors the student's table gives an activity letter (row matched
// case-blind on its trimmed name), "" when no row matches.
std::string StudentSuccessors(const StudentPrecedence& table, std::string_view letter);

// 1 when the two texts hold the same set of letters, -1 otherwise: the texts
// must be as long as each other and every character of the first must occur
// in the second (case counts; repeated letters are not counted). With
// `stripBlanks` the blanks of the first text are removed first.
int SameActivitySet(std::string_view first, std::string_view second, bool stripBlanks);

}  // namespace network
