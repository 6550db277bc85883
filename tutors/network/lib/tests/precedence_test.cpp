/*
 * Checks how the activities that follow an activity are read off a network, directly or through a
 * dummy, and how two lists of letters are compared. Successors are found by matching the node
 * where one activity ends with the node where others start, so the node numbers in each small
 * network decide the expected texts.
 */
#include "tutors/network/lib/precedence.h"

#include <gtest/gtest.h>

#include "tutors/network/lib/tests/network_fixtures.h"

namespace network {
namespace {

using testing::MakeNetwork;

TEST(NetworkPrecedence, StudentRowsLookThroughTheDummyOneLevel) {
  // A 1-2, dummy 2-3, B 1-3, C 3-4.
  const Network drawing =
      MakeNetwork(4, {{"A", 1, 2, 0}, {"DUMMY", 2, 3, 0}, {"B", 1, 3, 0}, {"C", 3, 4, 0}});
  const auto table = BuildStudentPrecedence(drawing);
  ASSERT_EQ(table.rows.size(), 3u);
  // Only the dummy leaves node 2, so A's row shows what leaves the dummy's head, node 3. The dummy
  // gets no row of its own; its table index goes into dummyIndexes.
  EXPECT_EQ(table.rows[0], (std::pair<std::string, std::string>{"A", "C"}));
  EXPECT_EQ(table.rows[1], (std::pair<std::string, std::string>{"B", "C"}));
  EXPECT_EQ(table.rows[2], (std::pair<std::string, std::string>{"C", "End"}));
  EXPECT_EQ(table.dummyIndexes, std::vector<int>{1});
  EXPECT_FALSE(table.empty);
  EXPECT_EQ(StudentSuccessors(table, "b"), "C");
  EXPECT_EQ(StudentSuccessors(table, "Q"), "");
  EXPECT_TRUE(BuildStudentPrecedence(Network{}).empty);
}

TEST(NetworkPrecedence, ADummyWhoseHeadSendsTwoActivitiesGivesBoth) {
  // A 1-2, B 1-3, dummy 2-3, C 2-4, D 3-4, E 3-5, F 4-5: A is followed by
  // C and, through the dummy, by D and E.
  const Network problem = MakeNetwork(5, {{"A", 1, 2, 0},
                                          {"B", 1, 3, 0},
                                          {"dummy", 2, 3, 0},
                                          {"C", 2, 4, 0},
                                          {"D", 3, 4, 0},
                                          {"E", 3, 5, 0},
                                          {"F", 4, 5, 0}});
  struct Row {
    const char* name;
    const char* precedes;
  };
  // The dummy stands before C in the table, so what lies beyond it, d and e, is written before c.
  // Letters come out in lower case, but End keeps its capital.
  const Row rows[] = {{"A", "d,e,c"}, {"B", "d,e"}, {"C", "f"},
                      {"D", "f"},     {"E", "End"}, {"F", "End"}};
  for (const auto& row : rows)
    EXPECT_EQ(ProblemPrecedesText(problem, problem.activityIndex(row.name)), row.precedes)
        << row.name;
  EXPECT_EQ(ProblemPrecedesText(problem, 0, ", "), "d, e, c");
  EXPECT_EQ(DummySuccessorText(problem, ", "), "D, E");
}

TEST(NetworkPrecedence, ASecondDummyBeyondTheFirstIsWrittenUnderItsName) {
  const Network drawing =
      MakeNetwork(5, {{"A", 1, 2, 0}, {"DUMMY", 2, 3, 0}, {"DUMMY", 3, 4, 0}, {"B", 4, 5, 0}});
  // The first dummy leads to node 3, where only another dummy starts. The search stops there and
  // does not reach B.
  EXPECT_EQ(SuccessorText(drawing, 0, LetterCase::AsStored), "DUMMY");
}

TEST(NetworkPrecedence, SameActivitySetTable) {
  struct Case {
    const char* first;
    const char* second;
    bool strip;
    int expected;
  };
  // Order does not matter but case does, and spaces count unless stripped. Repeats are not
  // counted, so aab matches abb.
  const Case cases[] = {{"a c", "ca", true, 1}, {"a c", "ca", false, -1}, {"ab", "abc", true, -1},
                        {"A", "a", true, -1},   {"aab", "abb", true, 1},  {"ab", "ba", false, 1},
                        {"", "", false, 1},     {"c,d", "d,c", false, 1}, {"ab", "Ab", false, -1}};
  for (const auto& c : cases)
    EXPECT_EQ(SameActivitySet(c.first, c.second, c.strip), c.expected)
        << "'" << c.first << "' '" << c.second << "' strip " << c.strip;
}

}  // namespace
}  // namespace network
