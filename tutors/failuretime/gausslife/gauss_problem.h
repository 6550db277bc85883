#pragma once
// The normal failure-time problems: the word tables, the problem generator
// (a product whose life is normal with a drawn standard deviation and a mean
// life of 11 to 20 of them, asked in three parts: one question of types 6 to
// 8 and two of types 1 to 5) and the eight question builders with their
// correct answers, worked out from areas under the standard normal curve and
// the table's z values for whole percentages. No windows: the tutor shows
// what the generator leaves in the problem.

#include <string>
#include <vector>

#include "platform/forms/language/random.h"
#include "tutors/failuretime/lib/engine/problem_state.h"
#include "tutors/failuretime/lib/engine/problem_words.h"
#include "tutors/failuretime/lib/engine/session.h"

namespace gausslife {

using failuretime::kDrawLimit;
using failuretime::NumberText;
using failuretime::Word;
using failuretime::WordTable;
using failuretime::WordTables;
// The tables, filled once.
const WordTables& Words();

// The current problem and part.
struct GaussProblem : failuretime::ProblemState {
  int ProductIndex = 0;  // 1 .. 33
  std::string ProductName;
  float StdDeviation = 0;
  float MeanLife = 0;
  float AnswerFromLowerZ = 0, AnswerFromMidZ = 0;  // types 6 to 8
  float GivenValue1 = 0, GivenValue2 = 0;
  int WordCodeA = 0, WordCodeB = 0;
  int RelationGroup = 0;
  int InverseTypeChosen = 0;  // 2 once the problem has taken its type of 6 to 8
  bool MeanTypeUsed = false;  // type 5 asked in this session
  std::string TypeHistory1, TypeHistory2;
};

// The plural of the product word: batteries, watches, buses, trucks ...
std::string ProductPlural(const GaussProblem& p);

// A draw uniform from a to b.
int Draw(forms::RandomSource& random, int a, int b);

// A single written with up to seven significant digits ("8.25", "6.675").
std::string SevenDigits(float value);

// The z of a whole percentage from 85 to 99 read from the table backwards:
// nearest entry, the upper one (High), the lower one (Low) or halfway (Mid)
// where the percentage lies between two entries; 0 for other percentages.
float ZForPercentHigh(int percent);
float ZForPercentLow(int percent);
float ZForPercentMid(int percent);

// The area between the mean life and x under the curve, as a standard
// normal area from 0 to |x - mean| / sd at four decimals.
float AreaFromMean(const GaussProblem& p, float x);

// Chooses the question type of the current part (one type of 6 to 8 in each
// problem, the histories and the rules of types 1 to 5) and records it.
int ChooseQuestionType(GaussProblem& p, forms::RandomSource& random);

// The eight question builders (1 .. 8) on the current problem.
void BuildQuestion(GaussProblem& p, int type, forms::RandomSource& random);

// The generator as the session sees it.
class GaussProblemSource final : public failuretime::ProblemSource {
 public:
  failuretime::ProblemState& State() override { return problem; }
  void StartSession() override;
  void NewProblem(int question, forms::RandomSource& random) override;
  void NextPart(int part, forms::RandomSource& random) override;

  GaussProblem problem;
};

}  // namespace gausslife
