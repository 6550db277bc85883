#pragma once
// The typed answer of the linear-programming lessons: the format test a
// line must pass before it is read, and the parser that splits it into
// terms, finds each term's variable and coefficient, sums the coefficients
// per variable into an answer row and reads the relation and right-hand
// side. The parser reports what it finds in each term as error bits; it
// does not judge the answer.

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "lessons/optimize/lib/lp_problem.h"

namespace formulation {

inline constexpr double kNoRhs = -999.999;
inline constexpr int kTermSlots = 15;
inline constexpr int kRelationSlot = 15;
inline constexpr int kRhsSlot = 16;

// Parse error bits (kept in bits 8 to 15 of a term's status).
enum TermError {
  kNoVariable = 1,
  kTwoVariables = 2,
  kTwoCoefficients = 4,
  kCoefficientAfter = 8,
  kBadNumber = 16,
  kBadRhs = 0x20,
};

struct AnswerTerm {
  std::string text;  // at most 20 characters
  int status = 0;    // bits 8-15 parse errors, bits 0-7 the coefficient diagnosis
  double coefficient = 0;
  int variable = -1;
  int errorBits() const { return (status >> 8) & 0xFF; }
  int diagnosis() const { return status & 0xFF; }
};

struct ParsedAnswer {
  LpRow answer;
  int rhsValid = 0;
  std::array<int, kMaxVariables> variableUsed{};
  std::array<int, kMaxVariables> variableRepeated{};
  int termCount = 0;
  std::array<AnswerTerm, 17> answerTerm{};
};

// The boxes the parser shows: a term cut to 20 characters (with the term's
// first variable letter, or 0), and a line cut after fifteen terms (with the
// kept length).
struct ParserBoxes {
  std::function<void(char letter)> sectionTooLong;
  std::function<void(unsigned keptLength)> answerTooLong;
};

// Character classes of the lessons' answers.
bool IsRelationSign(char c);
int RelationCode(char c);
// A variable letter (P to V, either case) and its slot 0-6, or -1.
int VariableSlot(char c);
// A letter the keyboard and the format test accept (P to U, or P to R in optimize1).
bool IsKeyLetter(char c, const TutorRules& rules);
bool IsNumberChar(char c);

// 1 when the line may be read, 0 for "Your answer is in improper format.".
int ValidateAnswerFormat(std::string_view text, const TutorRules& rules);

// Reads a number: an optional "-", digits, an optional "." and digits.
bool ParseNumber(std::string_view text, bool negate, double* value);

// Parses a line; the number of terms whose parse error bits are neither 0
// nor 8 (-1 for an empty line).
int ParseAnswer(std::string_view text, ParsedAnswer& parsed, const TutorRules& rules,
                const ParserBoxes& boxes = {});

}  // namespace formulation
