/*
 * Generates the normal-life problems and keeps the percentage-to-z table that the inverse
 * questions read. StartSession comes first; NewProblem then draws the product, deviation and mean
 * and builds part 1 through NextPart. NextPart clears the previous part's values, has
 * ChooseQuestionType pick a type and passes it to BuildQuestion. The type histories and
 * MeanTypeUsed last for the session, while InverseTypeChosen starts again with each problem.
 */
#include "tutors/failuretime/gausslife/gauss_problem.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "platform/forms/language/format.h"
#include "shell/stats/normal_area.h"

namespace gausslife {

namespace {

// The z values of 85 to 99 percent: high, low and mid reading.
struct PercentZ {
  float high, low, mid;
};
// percentZ finds a row by its position, so the order must stay: 95 percent is entry 95 - 85 = 10,
// with 1.65, 1.64 and 1.645.
constexpr std::array<PercentZ, 15> kPercentZ{{{1.04f, 1.04f, 1.04f},
                                              {1.08f, 1.08f, 1.08f},
                                              {1.13f, 1.13f, 1.13f},
                                              {1.18f, 1.17f, 1.175f},
                                              {1.23f, 1.23f, 1.23f},
                                              {1.28f, 1.28f, 1.28f},
                                              {1.34f, 1.34f, 1.34f},
                                              {1.41f, 1.41f, 1.41f},
                                              {1.48f, 1.48f, 1.48f},
                                              {1.56f, 1.55f, 1.555f},
                                              {1.65f, 1.64f, 1.645f},
                                              {1.75f, 1.75f, 1.75f},
                                              {1.88f, 1.88f, 1.88f},
                                              {2.05f, 2.05f, 2.05f},
                                              {2.33f, 2.33f, 2.33f}}};

const PercentZ* percentZ(int percent) {
  if (percent < 85 || percent > 99) return nullptr;
  return &kPercentZ[static_cast<std::size_t>(percent - 85)];
}

// The rules of types 1 to 5 give up after this many draws and take the last.
constexpr int kTypeDrawLimit = 500;

// Works because a history stores one digit for each type.
bool holds(const std::string& history, int type) {
  return history.find(static_cast<char>('0' + type)) != std::string::npos;
}

// 1, 0.5, 0.25 or 0.125.
float halving(forms::RandomSource& random) {
  return 1.0f / static_cast<float>(1 << Draw(random, 0, 3));
}

}  // namespace

int Draw(forms::RandomSource& random, int a, int b) {
  return a + forms::RandomIndex(random, b - a + 1);
}

std::string SevenDigits(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
  return buffer;
}

std::string ProductPlural(const GaussProblem& p) {
  return failuretime::ProductPlural(p.ProductIndex, p.ProductName);
}

float ZForPercentHigh(int percent) {
  const PercentZ* z = percentZ(percent);
  return z != nullptr ? z->high : 0;
}
float ZForPercentLow(int percent) {
  const PercentZ* z = percentZ(percent);
  return z != nullptr ? z->low : 0;
}
float ZForPercentMid(int percent) {
  const PercentZ* z = percentZ(percent);
  return z != nullptr ? z->mid : 0;
}

// The curve is symmetric, so the distance alone matters: one deviation above or below the mean
// both give about 0.3413. StdDeviation must not be 0.
float AreaFromMean(const GaussProblem& p, float x) {
  return shell::NormalAreaBetween(0, std::fabs(x - p.MeanLife) / p.StdDeviation);
}

int ChooseQuestionType(GaussProblem& p, forms::RandomSource& random) {
  const int a = Draw(random, 0, 2);
  bool inverse = false;
  // With no inverse question after two parts, part 3 must be one. Before that an unasked inverse
  // question comes up unless a is 1, two chances in three.
  if (p.PartNumber == 3 && p.InverseTypeChosen == 0)
    inverse = true;
  else
    inverse = !(p.InverseTypeChosen == 2 || a == 1);
  int type = 0;
  if (inverse) {
    p.InverseTypeChosen = 2;
    for (int i = 0; i < kDrawLimit && type == 0; ++i) {
      const int t = Draw(random, 6, 8);
      if (!holds(p.TypeHistory2, t)) type = t;
    }
    // Should the draws run out, the lowest type not in the history is taken.
    for (int t = 6; t <= 8 && type == 0; ++t)
      if (!holds(p.TypeHistory2, t)) type = t;
    if (type == 0) type = 6;
  } else {
    // Type 5 is barred in question 1 and after its first use; types 3 and 4, both about two times,
    // may not follow each other directly.
    const auto barred = [&p](int t) {
      const char last = p.TypeHistory1.empty() ? ' ' : p.TypeHistory1.back();
      return holds(p.TypeHistory1, t) || (t == 5 && p.MeanTypeUsed) || (t == 4 && last == '3') ||
             (t == 3 && last == '4') || (t == 5 && p.QuestionNumber == 1);
    };
    // The limit is needed because all five types can be barred: history "123" bars 1 to 3, the
    // last 3 bars 4, and MeanTypeUsed bars 5. The last draw then stands.
    for (int i = 1; i <= kTypeDrawLimit; ++i) {
      type = Draw(random, 1, 5);
      if (!barred(type)) break;
    }
  }
  if (type == 5) p.MeanTypeUsed = true;
  if (type < 6) {
    // A full history of three is emptied before the new type goes in, so that type is still barred
    // next time.
    if (p.TypeHistory1.size() > 2) p.TypeHistory1.clear();
    p.TypeHistory1 += static_cast<char>('0' + type);
  } else {
    if (p.TypeHistory2.size() > 1) p.TypeHistory2.clear();
    p.TypeHistory2 += static_cast<char>('0' + type);
  }
  return type;
}

void GaussProblemSource::StartSession() {
  problem.TypeHistory1.clear();
  problem.TypeHistory2.clear();
  problem.MeanTypeUsed = false;
  problem.QuestionNumber = 0;
}

void GaussProblemSource::NewProblem(int question, forms::RandomSource& random) {
  const WordTables& w = Words();
  GaussProblem& p = problem;
  p.InverseTypeChosen = 0;
  p.QuestionNumber = question;
  p.PartNumber = 0;
  p.RelationGroup = 0;
  p.ProductIndex = Draw(random, 1, 33);
  p.ProductName = Word(w.ProductWords, p.ProductIndex);
  const int term = Draw(random, 1, 6);
  const int verb = Draw(random, 1, 3);
  const int phrase = Draw(random, 1, 3);
  const int coin = Draw(random, 0, 1);
  if (p.ProductIndex <= 10)
    p.StdDeviation = halving(random);
  else if (p.ProductIndex <= 22)
    p.StdDeviation =
        coin == 1 ? halving(random) : static_cast<float>(Draw(random, 1, 4)) / 2.0f * 10.0f;
  else if (p.ProductIndex <= 32)
    p.StdDeviation = static_cast<float>(Draw(random, 1, 10)) / 100.0f;
  else
    p.StdDeviation = static_cast<float>(Draw(random, 1, 10)) / 10.0f;
  // At 11 or more deviations the mean leaves even a time two deviations below it well above zero.
  p.MeanLife = p.StdDeviation * static_cast<float>(Draw(random, 11, 20));
  p.TimeUnit = p.ProductIndex <= 22 ? "years" : "hundred thousand miles";
  const std::string deviationUnit =
      p.TimeUnit == "years" && p.StdDeviation == 1.0f ? "year" : p.TimeUnit;
  p.ProblemText = "The " + Word(w.LifeTermWords, term) + " of a " + p.ProductName + " " +
                  Word(w.DistributionVerbWords, verb) + " a Normal distribution with " +
                  Word(w.MeanLifeWords, phrase) + " of " +
                  NumberText(p.MeanLife, "#########0.###") + " " + p.TimeUnit +
                  " and a standard deviation of " + NumberText(p.StdDeviation, "0.###") + " " +
                  deviationUnit + ".";
  NextPart(1, random);
}

void GaussProblemSource::NextPart(int part, forms::RandomSource& random) {
  GaussProblem& p = problem;
  p.PartNumber = part;
  // A builder sets only the fields of its own type, so values left from the previous part, above
  // all AlsoAccepted, must go first.
  p.GivenValue1 = 0;
  p.GivenValue2 = 0;
  p.CorrectAnswer = 0;
  p.AnswerFromLowerZ = 0;
  p.AnswerFromMidZ = 0;
  p.AlsoAccepted.clear();
  p.WordCodeA = 0;
  p.WordCodeB = 0;
  // PartNumber has to be set by now, as the choice depends on it.
  p.QuestionType = ChooseQuestionType(p, random);
  BuildQuestion(p, p.QuestionType, random);
}

}  // namespace gausslife
