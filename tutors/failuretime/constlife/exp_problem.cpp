/*
 * Draws a random exponential-life problem and then its parts one at a time, keeping everything in
 * the source's one ExpProblem. NewProblem resets the per-problem state, draws product, mean and
 * wording, and starts part 1 through NextPart, which chooses a question type and has BuildQuestion
 * fill in the rest. The type histories and LastPartGroup outlive a problem, so they steer the
 * choices in the next one; StartSession clears the histories.
 */
#include "tutors/failuretime/constlife/exp_problem.h"

#include "platform/forms/language/format.h"

namespace constlife {

// Gives 1 to n, so a draw can index the 1-based word tables and GroupUsed directly.
int Draw(forms::RandomSource& random, int n) { return forms::RandomIndex(random, n) + 1; }

// Types 1, 2 and 5 form group 1, types 3 and 4 group 2, and 6 upward group 3, the same split
// ChooseQuestionType draws from.
int TypeGroup(int type) {
  if (type == 3 || type == 4) return 2;
  if (type >= 6) return 3;
  return 1;
}

std::string ProductPlural(const ExpProblem& p) {
  return failuretime::ProductPlural(p.ProductIndex, p.ProductName);
}

// The mean is a factor of at most 1 times a whole number from 11 to 20, rounded to two decimals.
// The product index decides how the factor is drawn.
float DrawMeanLife(int productIndex, forms::RandomSource& random) {
  float factor = 1;
  const auto halving = [&] { return 1.0f / static_cast<float>(1 << (Draw(random, 4) - 1)); };
  if (productIndex <= 10) {
    factor = halving();
  } else if (productIndex <= 22) {
    // Heads halves as above; tails draws 5, 10, 15 or 20, which the cap makes 1.
    factor = Draw(random, 2) == 1 ? halving() : static_cast<float>(Draw(random, 4)) / 2 * 10;
  } else if (productIndex <= 32) {
    factor = static_cast<float>(Draw(random, 10)) / 100;
  } else {
    factor = static_cast<float>(Draw(random, 10)) / 10;
  }
  if (factor > 1) factor = 1;
  const int n = Draw(random, 10) + 10;
  float mean = forms::FormatToSingle(factor * static_cast<float>(n), "#########0.##");
  // Lifts means below 6: a factor of 1/8 with n = 12 gives 1.5, which becomes 6.5.
  if (forms::Int(mean) <= 5) mean += 5;
  return mean;
}

// Picks a group not yet used in this problem, then a type within it that the history lacks. On
// part 1 the group that ended the previous problem is barred too, by marking it used for the
// length of this call.
int ChooseQuestionType(ExpProblem& p, forms::RandomSource& random) {
  const bool barLast = p.PartNumber == 1 && p.LastPartGroup >= 1 && p.LastPartGroup <= 3 &&
                       !p.GroupUsed[static_cast<std::size_t>(p.LastPartGroup)];
  if (barLast) p.GroupUsed[static_cast<std::size_t>(p.LastPartGroup)] = true;
  int g = 0;
  for (int i = 0; i < kDrawLimit && g == 0; ++i) {
    const int d = Draw(random, 3);
    if (!p.GroupUsed[static_cast<std::size_t>(d)]) g = d;
  }
  // Bounded drawing may find nothing, so the lowest free group is taken; if all three are used,
  // group 1 is.
  for (int d = 1; d <= 3 && g == 0; ++d)
    if (!p.GroupUsed[static_cast<std::size_t>(d)]) g = d;
  if (g == 0) g = 1;
  // A type drawn from first .. first + count - 1 until its digit is not in the history.
  const auto fresh = [&](int first, int count, const std::string& history) {
    for (int i = 0; i < kDrawLimit; ++i) {
      const int t = first + Draw(random, count) - 1;
      if (history.find(static_cast<char>('0' + t)) == std::string::npos) return t;
    }
    for (int t = first; t < first + count; ++t)
      if (history.find(static_cast<char>('0' + t)) == std::string::npos) return t;
    return first;
  };
  int type = 0;
  if (g == 1)
    type = Draw(random, 2) == 1 ? 5 : fresh(1, 2, p.TypeHistory1);
  else if (g == 2)
    type = fresh(3, 2, p.TypeHistory1);
  else
    type = fresh(6, 3, p.TypeHistory2);
  p.GroupUsed[static_cast<std::size_t>(g)] = true;
  if (p.PartNumber == 3) p.LastPartGroup = g;
  // Lifts the temporary bar, so that group is open again for parts 2 and 3.
  if (barLast) p.GroupUsed[static_cast<std::size_t>(p.LastPartGroup)] = false;
  std::string& history = type < 6 ? p.TypeHistory1 : p.TypeHistory2;
  // A history holds at most two digits: after "67" type 8 is chosen, and the history restarts as
  // "8".
  if (history.size() > 1) history.clear();
  history += static_cast<char>('0' + type);
  return type;
}

void ExpProblemSource::StartSession() {
  problem.TypeHistory1.clear();
  problem.TypeHistory2.clear();
  problem.QuestionNumber = 0;
}

void ExpProblemSource::NewProblem(int question, forms::RandomSource& random) {
  const WordTables& w = Words();
  ExpProblem& p = problem;
  p.GroupUsed = {};
  p.QuestionNumber = question;
  p.PartNumber = 0;
  p.RelationGroup = 0;
  p.ProductIndex = Draw(random, 33);
  p.ProductName = w.ProductWords[static_cast<std::size_t>(p.ProductIndex)];
  const int term = Draw(random, 6);
  const int verb = Draw(random, 3);
  const int phrase = Draw(random, 3);
  p.MeanLife = DrawMeanLife(p.ProductIndex, random);
  p.StdDeviation = p.MeanLife;
  p.TimeUnit = p.ProductIndex <= 22 ? "years" : "million miles";
  p.ProblemText = "The " + w.LifeTermWords[static_cast<std::size_t>(term)] + " of a " +
                  p.ProductName + " " + w.DistributionVerbWords[static_cast<std::size_t>(verb)] +
                  " an Exponential distribution with " +
                  w.MeanLifeWords[static_cast<std::size_t>(phrase)] + " of " +
                  NumberText(p.MeanLife, "#########0.##") + " " + p.TimeUnit +
                  " and a standard deviation of " + NumberText(p.StdDeviation, "0.###") + " " +
                  p.TimeUnit + ".";
  NextPart(1, random);
}

// PartNumber must be set before the type is chosen, since ChooseQuestionType tests it for parts 1
// and 3.
void ExpProblemSource::NextPart(int part, forms::RandomSource& random) {
  ExpProblem& p = problem;
  p.PartNumber = part;
  p.GivenValue1 = 0;
  p.GivenValue2 = 0;
  p.CorrectAnswer = 0;
  p.AlsoAccepted.clear();
  p.QuestionType = ChooseQuestionType(p, random);
  BuildQuestion(p, p.QuestionType, random);
}

}  // namespace constlife
