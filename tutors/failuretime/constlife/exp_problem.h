#pragma once
// The exponential failure-time problems: the word tables, the problem
// generator (a product, a life term and a mean life, asked in three parts of
// one question type from each of three groups, recent types not repeated)
// and the eight question builders with their correct answers. No windows:
// the tutor shows what the generator leaves in the problem.

#include <array>
#include <string>
#include <vector>

#include "platform/forms/language/random.h"
#include "tutors/failuretime/lib/engine/problem_state.h"
#include "tutors/failuretime/lib/engine/problem_words.h"
#include "tutors/failuretime/lib/engine/session.h"

namespace constlife {

using failuretime::kDrawLimit;
using failuretime::NumberText;
using failuretime::Word;
using failuretime::WordTable;
using failuretime::WordTables;
// The tables, filled once.
const WordTables& Words();

// The current problem and part.
struct ExpProblem : failuretime::ProblemState {
  int ProductIndex = 0;  // 1 .. 33
  std::string ProductName;
  float MeanLife = 0;
  float StdDeviation = 0;
  float GivenValue1 = 0, GivenValue2 = 0;
  int WordCodeA = 0, WordCodeB = 0;
  std::string OperatorCode1, OperatorCode2;
  int RelationGroup = 0;
  int AnswerFormToggle = 0;         // 1 probability, 2 percentage; alternates over types 1 to 4
  std::array<bool, 4> GroupUsed{};  // by group 1 .. 3
  int LastPartGroup = 0;
  std::string TypeHistory1, TypeHistory2;
};

// The plural of the product word: batteries, watches, buses, trucks ...
std::string ProductPlural(const ExpProblem& p);

// A draw uniform from 1 to n.
int Draw(forms::RandomSource& random, int n);

// The group of a question type: 1 (types 1, 2, 5), 2 (3, 4), 3 (6, 7, 8).
int TypeGroup(int type);

// The mean life of a product: the life factor drawn by its index, times a
// draw from 11 to 20, at two decimals, 5 added when its whole part is 5 or less.
float DrawMeanLife(int productIndex, forms::RandomSource& random);

// Chooses the question type of the current part by the groups and histories
// and records it.
int ChooseQuestionType(ExpProblem& p, forms::RandomSource& random);

// The eight question builders (1 .. 8) on the current problem.
void BuildQuestion(ExpProblem& p, int type, forms::RandomSource& random);

// The generator as the session sees it.
class ExpProblemSource final : public failuretime::ProblemSource {
 public:
  failuretime::ProblemState& State() override { return problem; }
  void StartSession() override;
  void NewProblem(int question, forms::RandomSource& random) override;
  void NextPart(int part, forms::RandomSource& random) override;

  ExpProblem problem;
};

}  // namespace constlife
