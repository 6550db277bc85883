// The typed answer: the format test and the parser, by tables of lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lessons/optimize/lib/answer_parser.h"

namespace lp_parser_test {
namespace {

using namespace formulation;

// Strings rather than chars, because adding a char to a literal such as "3P" would move a pointer
// instead of joining text.
const std::string AtMost(1, kAtMostChar);
const std::string AtLeast(1, kAtLeastChar);

TEST(LpAnswerFormat, RefusesBadlyFormedLines) {
  const TutorRules rules;
  struct Case {
    std::string line;
    int ok;
  };
  // Two plus signs in a row pass, but three plus signs or two minus signs do not. A letter may
  // follow the relation only when a number stands before it, and then as a single term: 50 >= 3Q
  // passes, 50 >= 3Q+2R fails.
  const std::vector<Case> cases = {
      {"3P+2Q" + AtMost + "240", 1},
      {"3P + 2Q", 1},
      {"-P-Q" + AtLeast + "-5", 1},
      {"50" + AtLeast + "3Q", 1},
      {"P++Q", 1},
      {"", 0},
      {"   ", 0},
      {"P+++Q", 0},
      {"3P+", 0},
      {"3P" + AtMost, 0},
      {"PQ", 0},
      {"3P--Q", 0},
      {"3..5P", 0},
      {AtMost + "5", 0},
      {"3P+" + AtMost + "5", 0},
      {"3P" + AtMost + "Q", 0},
      {"3P" + AtMost + "5" + AtMost + "6", 0},
      {"3P" + AtMost + "5+2", 0},
      {"50" + AtLeast + "3Q+2R", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ValidateAnswerFormat(c.line, rules), c.ok) << c.line;
}

TEST(LpAnswerParser, ReadsTermsRelationAndRightHandSide) {
  const TutorRules rules;
  struct Case {
    std::string line;
    std::vector<double> coef;  // p, q, r
    int relation;
    double rhs;
    int rhsValid;
    int errors;
  };
  // With the number on the left the relation is turned round, so 50 >= 3Q is stored as 3Q <= 50.
  // Repeated letters add up: 2P+3P gives 5. A right-hand side of 100-5 keeps 100, while "10 20"
  // yields kNoRhs with rhsValid 0. The lone 5 in 3P + 5 is the one case that counts as an error.
  const std::vector<Case> cases = {
      {"3P+2Q" + AtMost + "240", {3, 2, 0}, kAtMost, 240, 1, 0},
      {"-P-Q" + AtLeast + "-5", {-1, -1, 0}, kAtLeast, -5, 1, 0},
      {"50" + AtLeast + "3Q", {0, 3, 0}, kAtMost, 50, 1, 0},
      {"2P+3P", {5, 0, 0}, kNoRelation, kNoRhs, 0, 0},
      {"  .25p + 3r", {0.25, 0, 3}, kNoRelation, kNoRhs, 0, 0},
      {"3P" + AtMost + "100-5", {3, 0, 0}, kAtMost, 100, 1, 0},
      {"3P" + AtMost + "10 20", {3, 0, 0}, kAtMost, kNoRhs, 0, 0},
      {"3P" + AtMost, {3, 0, 0}, kAtMost, kNoRhs, 0, 0},
      {"3P + 5", {3, 0, 0}, kNoRelation, kNoRhs, 0, 1},
  };
  for (const Case& c : cases) {
    // A new record for each line keeps one case's results out of the next.
    ParsedAnswer parsed;
    EXPECT_EQ(ParseAnswer(c.line, parsed, rules), c.errors) << c.line;
    for (std::size_t k = 0; k < 3; ++k)
      EXPECT_DOUBLE_EQ(parsed.answer.coef[k], c.coef[k]) << c.line;
    EXPECT_EQ(static_cast<int>(parsed.answer.relation), c.relation) << c.line;
    EXPECT_DOUBLE_EQ(parsed.answer.rhs, c.rhs) << c.line;
    EXPECT_EQ(parsed.rhsValid, c.rhsValid) << c.line;
  }
}

TEST(LpAnswerParser, MarksEachTermsErrors) {
  const TutorRules rules;
  struct Case {
    std::string term;
    int bits;
  };
  // The whole bit set is compared, so an extra bit fails too; 3PQ must carry both of its bits.
  const std::vector<Case> cases = {{"P3", kCoefficientAfter},
                                   {"3 4P", kTwoCoefficients},
                                   {"3P2", kTwoCoefficients},
                                   {"5", kNoVariable},
                                   {"5.5.5", kNoVariable | kBadNumber},
                                   {"PQ", kTwoVariables},
                                   {"3PQ", kTwoVariables | kTwoCoefficients},
                                   {"3P", 0},
                                   {"P", 0}};
  for (const Case& c : cases) {
    ParsedAnswer parsed;
    ParseAnswer(c.term, parsed, rules);
    EXPECT_EQ(parsed.answerTerm[0].errorBits(), c.bits) << c.term;
  }
  ParsedAnswer parsed;
  ParseAnswer("P3", parsed, rules);
  // P3 is marked for its order, yet its 3 still counts as the coefficient of p.
  EXPECT_DOUBLE_EQ(parsed.answer.coef[0], 3);
  ParseAnswer("2P+3P", parsed, rules);
  EXPECT_EQ(parsed.variableRepeated[0], 1);
  ParseAnswer("3P" + AtMost + "10Q", parsed, rules);
  // A letter in the right-hand side sets kBadRhs alone, and the slot keeps the text as typed.
  EXPECT_EQ(parsed.answerTerm[kRhsSlot].errorBits(), kBadRhs);
  EXPECT_EQ(parsed.answerTerm[kRhsSlot].text, "10Q");
}

TEST(LpAnswerParser, CutsLongTermsAndLongLines) {
  const TutorRules rules;
  ParserBoxes boxes;
  char letter = 0;
  unsigned kept = 0;
  boxes.sectionTooLong = [&](char l) { letter = l; };
  boxes.answerTooLong = [&](unsigned k) { kept = k; };
  ParsedAnswer parsed;
  // 24 digits and a letter make 25 characters. The text is cut to 20, yet the box is still given
  // the P that stood beyond the cut.
  ParseAnswer("123456789012345678901234P", parsed, rules, boxes);
  EXPECT_EQ(letter, 'P');
  EXPECT_EQ(parsed.answerTerm[0].text.size(), 20u);
  std::string fifteen = "P";
  // One P and 14 repeats make 15 terms, the most that are kept, so this line must not raise the
  // box.
  for (int i = 0; i < 14; ++i) fifteen += "+P";
  kept = 0;
  ParseAnswer(fifteen, parsed, rules, boxes);
  EXPECT_EQ(parsed.termCount, 15);
  EXPECT_EQ(kept, 0u);
  // The sixteenth term is dropped with a notice, which is why q's coefficient stays 0.
  ParseAnswer(fifteen + "+Q", parsed, rules, boxes);
  EXPECT_EQ(parsed.termCount, 15);
  EXPECT_GT(kept, 0u);
  EXPECT_DOUBLE_EQ(parsed.answer.coef[1], 0);
}

}  // namespace
}  // namespace lp_parser_test
