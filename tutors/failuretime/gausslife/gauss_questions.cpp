// The eight question builders of the normal failure-time tutor. The failure
// time T is normal with mean MeanLife and standard deviation StdDeviation;
// every area is the standard normal area between the mean and a time, at
// four decimals, as the table gives it. The inverse questions read the z of
// a whole percentage from the table backwards.
#include <cmath>
#include <string>

#include "platform/forms/language/format.h"
#include "tutors/failuretime/gausslife/gauss_problem.h"
#include "tutors/failuretime/lib/engine/question_types.h"

namespace gausslife {

namespace {

using failuretime::AnswerKind;

// Both endings begin with two spaces because they are appended directly after the sentence's
// closing mark.
constexpr const char* kRound4 = "  Round your answer to at least 4 decimal places.";
constexpr const char* kRound2 = "  Round your answer to at least 2 decimal places.";

// Four decimals are enough for the times drawn here, so the printed time is the one the answer is
// worked out from.
std::string timeText(float t) { return NumberText(t, "#########0.####"); }

// Decimals of a value written with up to seven significant digits.
int writtenDecimals(float value) {
  const std::string text = SevenDigits(value);
  const std::size_t point = text.find('.');
  // For "6.675" the size is 5 and the point is at 1, which gives 3 decimals.
  return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

// The opening of types 1 to 4: the probability or the percentage form.
void opening(GaussProblem& p, forms::RandomSource& random) {
  if (Draw(random, 1, 2) == 1) {
    const int s = Draw(random, 1, 5);
    // The tens digit keeps the subject word and the units digit 1 marks the probability form, so
    // subject 3 gives 31; the percentage form is 0.
    p.WordCodeA = 1 + 10 * s;
    p.QuestionText = "Find the probability that " + Word(Words().SubjectWords, s) + " " +
                     (s == 3 ? ProductPlural(p) : p.ProductName) + " will ";
    p.Kind = AnswerKind::Probability;
  } else {
    p.WordCodeA = 0;
    p.QuestionText = "What percentage of " + ProductPlural(p) + " will ";
    p.Kind = AnswerKind::Percentage;
  }
}

// Expects CorrectAnswer as a fraction of 1 and the question text without its end mark. It must run
// last and once, since the percentage form multiplies the answer by 100: 0.1587 becomes 15.87.
void closing(GaussProblem& p) {
  p.QuestionText += p.QuestionText.find("What") != std::string::npos ? "?" : ".";
  if (p.Kind == AnswerKind::Probability) {
    p.QuestionText += kRound4;
    p.AnswerCaption = "Probability";
  } else {
    p.QuestionText += kRound2;
    p.AnswerCaption = "Percentage";
    p.CorrectAnswer *= 100;
  }
}

// One time 0.25, 0.5, 0.75 or 1 standard deviation from the mean, written
// with at most four decimals.
float oneTime(const GaussProblem& p, forms::RandomSource& random) {
  for (int i = 0; i < kDrawLimit; ++i) {
    // Zero is drawn again because it would put the time on the mean itself, which is the question
    // of type 5.
    int d = 0;
    while (d == 0) d = Draw(random, -4, 4);
    // A positive d gives a time below the mean, a negative one a time above it.
    const float t = p.MeanLife - static_cast<float>(d) * p.StdDeviation / 4.0f;
    // A deviation of 0.125 has quarter steps of 0.03125, so with a mean of 2.5 a d of 1 gives
    // 2.46875 and is refused, while a d of 2 gives 2.4375 and passes.
    if (writtenDecimals(t) <= 4) return t;
  }
  return p.MeanLife - p.StdDeviation;
}

// Two times t1 < t2, each 0.5 to 2 standard deviations from the mean.
void twoTimes(GaussProblem& p, forms::RandomSource& random) {
  int i = 0;
  for (int n = 0; n < kDrawLimit && i == 0; ++n) i = Draw(random, -4, 3);
  if (i == 0) i = -4;
  int j = 0;
  for (int n = 0; n < kDrawLimit && (j == 0 || j <= i); ++n) j = Draw(random, -3, 4);
  // The fallback 4 is greater than every possible i, so the times stay in order even when the
  // draws run out.
  if (j == 0 || j <= i) j = 4;
  p.GivenValue1 = p.MeanLife + static_cast<float>(i) * p.StdDeviation / 2.0f;
  p.GivenValue2 = p.MeanLife + static_cast<float>(j) * p.StdDeviation / 2.0f;
}

// The area between two times: on one side of the mean the difference of
// their areas from the mean, across it the sum.
float intervalArea(const GaussProblem& p, float t1, float t2) {
  // Times one deviation below and 1.5 above the mean add up, 0.3413 + 0.4332 = 0.7745; times one
  // and two above it subtract, 0.4772 - 0.3413 = 0.1359. The areas from the mean carry no sign,
  // hence the side test.
  const float a1 = AreaFromMean(p, t1), a2 = AreaFromMean(p, t2);
  const bool sameSide = (t1 > p.MeanLife) == (t2 > p.MeanLife);
  return sameSide ? std::fabs(a1 - a2) : a1 + a2;
}

void type1(GaussProblem& p, forms::RandomSource& random) {
  const WordTables& w = Words();
  opening(p, random);
  const int v = Draw(random, 1, 5);
  const int r = Draw(random, 1, 8);
  // Relation words 1 to 4 ask for the area beyond t, words 5 to 8 for the area below it.
  p.RelationGroup = r <= 4 ? 1 : 2;
  // The units digit is the verb and the tens digit the relation word: verb 3 with relation 6 gives
  // 63.
  p.WordCodeB = v + 10 * r;
  const float t = oneTime(p, random);
  p.GivenValue1 = t;
  p.QuestionText += Word(w.SurvivalVerbWords, v) + " for " + Word(w.DurationRelationWords, r) +
                    " " + timeText(t) + " " + p.TimeUnit;
  const bool above = t > p.MeanLife;
  const float a = AreaFromMean(p, t);
  // The asked region is a tail when it leads away from the mean, and otherwise takes in the other
  // half of the curve too. For t one deviation above the mean, group 1 gives 0.5 - 0.3413 = 0.1587
  // and group 2 gives 0.8413.
  p.CorrectAnswer =
      (above && p.RelationGroup == 1) || (!above && p.RelationGroup == 2) ? 0.5f - a : 0.5f + a;
  closing(p);
}

void type2(GaussProblem& p, forms::RandomSource& random) {
  const WordTables& w = Words();
  opening(p, random);
  // Failure verbs 4 and 5 are kept for products 1 to 3; type 4 has the same limit.
  const int v = Draw(random, 1, p.ProductIndex <= 3 ? 5 : 3);
  const int q = Draw(random, 1, 6);
  // The groups run opposite to those of type 1: here group 1 asks for the area below t and group 2
  // for the area beyond it, so the test for the tail is reversed as well.
  p.RelationGroup = q <= 3 ? 1 : 2;
  p.WordCodeB = v + 10 * q;
  const float t = oneTime(p, random);
  p.GivenValue1 = t;
  p.QuestionText += Word(w.FailureVerbWords, v) + " " + Word(w.TimeRelationWords, q) + " " +
                    timeText(t) + " " + p.TimeUnit;
  const bool above = t > p.MeanLife;
  const float a = AreaFromMean(p, t);
  p.CorrectAnswer =
      (above && p.RelationGroup == 2) || (!above && p.RelationGroup == 1) ? 0.5f - a : 0.5f + a;
  closing(p);
}

void type3(GaussProblem& p, forms::RandomSource& random) {
  const WordTables& w = Words();
  opening(p, random);
  const int v = Draw(random, 1, 5);
  const int l = Draw(random, 1, 4);
  const int u = Draw(random, 1, 4);
  // One decimal digit for each word: verb 2, lower bound 3 and upper bound 1 give 132.
  p.WordCodeB = v + 10 * l + 100 * u;
  twoTimes(p, random);
  p.QuestionText += Word(w.SurvivalVerbWords, v) + " " + Word(w.LowerBoundWords, l) + " " +
                    timeText(p.GivenValue1) + " " + p.TimeUnit + " but " +
                    Word(w.UpperBoundWords, u) + " " + timeText(p.GivenValue2) + " " + p.TimeUnit;
  // Surviving past the first time but not past the second is the same event as failing between
  // them, so type 4 uses the same area.
  p.CorrectAnswer = intervalArea(p, p.GivenValue1, p.GivenValue2);
  closing(p);
}

void type4(GaussProblem& p, forms::RandomSource& random) {
  const WordTables& w = Words();
  opening(p, random);
  const int v = Draw(random, 1, p.ProductIndex <= 3 ? 5 : 3);
  twoTimes(p, random);
  const int wording = Draw(random, 1, 3);
  // The code's range tells the wordings apart: up to 5 for the first, 111 to 335 for the second,
  // and 1601 or more for the third.
  p.WordCodeB = v;
  p.QuestionText += Word(w.FailureVerbWords, v) + " ";
  if (wording == 1) {
    p.QuestionText += "between " + timeText(p.GivenValue1) + " " + p.TimeUnit + " and " +
                      timeText(p.GivenValue2) + " " + p.TimeUnit;
  } else if (wording == 2) {
    const int after = Draw(random, 1, 3);
    const int before = Draw(random, 1, 3);
    p.WordCodeB += 10 * after + 100 * before;
    p.QuestionText += Word(w.AfterWords, after) + " " + timeText(p.GivenValue1) + " " + p.TimeUnit +
                      " but " + Word(w.BeforeWords, before) + " " + timeText(p.GivenValue2) + " " +
                      p.TimeUnit;
  } else {
    // This wording needs times equally far from the mean, so the second drawn time is dropped and
    // the first gives the distance on both sides. It may have been above the mean, which is why
    // both values are set again.
    const float delta = std::fabs(p.MeanLife - p.GivenValue1);
    p.GivenValue1 = p.MeanLife - delta;
    p.GivenValue2 = p.MeanLife + delta;
    const int mean = Draw(random, 1, 3);
    const int life = Draw(random, 1, 3);
    p.WordCodeB += 500 + 100 * mean + 1000 * life;
    p.QuestionText += "within " + timeText(delta) + " " + p.TimeUnit + " of the " +
                      Word(w.MeanWords, mean) + " " + Word(w.LifeWords, life);
  }
  // The symmetric region is twice one side: at 1.5 deviations 2 * 0.4332 = 0.8664.
  p.CorrectAnswer = wording == 3 ? 2 * AreaFromMean(p, p.GivenValue2)
                                 : intervalArea(p, p.GivenValue1, p.GivenValue2);
  closing(p);
}

// Does not go through opening and closing: it is always a probability, and its text already
// carries the rounding request.
void type5(GaussProblem& p, forms::RandomSource& random) {
  const WordTables& w = Words();
  const int s = Draw(random, 1, 2);
  const int b = Draw(random, 1, 3);
  const int c = Draw(random, 1, 3);
  const int d = Draw(random, 1, 5);
  const int f = Draw(random, 1, 9);
  p.WordCodeA = c + 10 * d;
  p.WordCodeB = f + 10 * s;
  p.QuestionText = "The manufacturer has decided to offer a " + Word(w.CoverWords, s) +
                   " equal to the " + Word(w.MeanWords, b) + " " + Word(w.LifeWords, c) +
                   " of the " + p.ProductName + ", find the probability that " +
                   Word(w.SubjectWords, d) + " " + (d == 3 ? ProductPlural(p) : p.ProductName) +
                   " will " + Word(w.PeriodEndWords, f) + " the " + Word(w.PeriodNameWords, s) +
                   "." + kRound4;
  p.GivenValue1 = p.MeanLife;
  // The cover ends exactly at the mean, with half the area on each side, so the answer is the same
  // whether the drawn words ask for failure before it or survival beyond it.
  p.CorrectAnswer = 0.5f;
  p.AnswerCaption = "Probability";
  p.Kind = AnswerKind::Probability;
}

// The few-fail or many-survive qualifier and percentage of types 6 and 7:
// returns k (1 fail, 2 survive) and sets the qualifier's words and p.
int fewOrMany(forms::RandomSource& random, std::string& qualifier, int& qualifierIndex, int& p) {
  const WordTables& w = Words();
  const int k = Draw(random, 1, 2);
  if (k == 1) {
    qualifierIndex = Draw(random, 1, 4);
    qualifier = Word(w.FewWords, qualifierIndex);
    p = Draw(random, 1, 15);
  } else {
    qualifierIndex = Draw(random, 1, 3);
    qualifier = Word(w.ManyWords, qualifierIndex);
    p = Draw(random, 85, 99);
  }
  return k;
}

// The answers of an inverse question: the time below which (failure) or
// beyond which (survival) the asked share lies, for the three readings of
// the table's z for the survival percentage q.
void inverseAnswers(GaussProblem& p, int percent, int q) {
  const float high = ZForPercentHigh(q), low = ZForPercentLow(q), mid = ZForPercentMid(q);
  // With mean 10, deviation 0.5 and q = 95, the z values 1.65, 1.64 and 1.645 give 9.175, 9.18 and
  // 9.1775. The first is the correct answer and the other two are accepted as well; for most
  // percentages the three are equal.
  p.CorrectAnswer = p.MeanLife - high * p.StdDeviation;
  p.AnswerFromLowerZ = p.MeanLife - low * p.StdDeviation;
  p.AnswerFromMidZ = p.MeanLife - mid * p.StdDeviation;
  p.AlsoAccepted = {p.AnswerFromLowerZ, p.AnswerFromMidZ};
  // Keeps the percentage as the question words it, not q: 5 percent failing stays 5.
  p.GivenValue1 = static_cast<float>(percent);
  // The time lies below the mean, so its z is negative.
  p.GivenValue2 = -high;
  p.Kind = AnswerKind::Time;
  p.QuestionText += kRound2;
}

void type6(GaussProblem& p, forms::RandomSource& random) {
  const WordTables& w = Words();
  const int decider = Draw(random, 1, 3);
  const int cover = Draw(random, 1, 2);
  std::string qualifier;
  int qualifierIndex = 0, percent = 0;
  const int k = fewOrMany(random, qualifier, qualifierIndex, percent);
  p.WordCodeA = cover + 10 * qualifierIndex;
  p.WordCodeB = k;
  p.QuestionText = "If the " + Word(w.DeciderWords, decider) + " would like to establish a " +
                   Word(w.CoverWords, cover) + " such that " + qualifier + " " +
                   std::to_string(percent) + "% of the " + ProductPlural(p) +
                   " would be expected to " + Word(w.PeriodOutcomeWords, k) +
                   " that period, what " + Word(w.PeriodNameWords, cover) + " should be selected?";
  p.AnswerCaption = cover == 2 ? "Warranty Period" : "Service Period";
  // A share that fails is turned into the share that survives: 10 percent failing means q = 90.
  inverseAnswers(p, percent, k == 1 ? 100 - percent : percent);
}

void type7(GaussProblem& p, forms::RandomSource& random) {
  const WordTables& w = Words();
  const int kind = Draw(random, 1, 4);
  std::string qualifier;
  int qualifierIndex = 0, percent = 0;
  const int k = fewOrMany(random, qualifier, qualifierIndex, percent);
  p.WordCodeA = kind + 10 * qualifierIndex;
  p.WordCodeB = k;
  p.QuestionText = "Find the " + Word(w.LifeKindWords, kind) + " such that " + qualifier + " " +
                   std::to_string(percent) + "% of the " + ProductPlural(p) +
                   " would be expected to " + Word(w.TimeOutcomeWords, k) + " that time.";
  // The empty first entry lets the drawn kind, which starts at 1, serve as the index.
  static const char* const kCaptions[] = {"", "Life", "Service Life", "Product Life",
                                          "Useful Life"};
  p.AnswerCaption = kCaptions[kind];
  inverseAnswers(p, percent, k == 1 ? 100 - percent : percent);
}

void type8(GaussProblem& p, forms::RandomSource& random) {
  const WordTables& w = Words();
  const int what = Draw(random, 1, 4);
  const int b = Draw(random, 1, 2);
  const int c = Draw(random, 1, 2);
  const int d = Draw(random, 1, 3);
  // This type is worded for failures only, so the survival share is always 100 - percent: 15
  // percent gives q = 85 and a z of 1.04.
  const int percent = Draw(random, 1, 15);
  p.WordCodeA = what + 10 * b;
  p.WordCodeB = c + 10 * d;
  p.QuestionText = "Find the " + Word(w.LifeOrPeriodWords, what) + " that will produce an " +
                   Word(w.AverageWords, b) + " " + Word(w.FailureNounWords, c) + " " +
                   Word(w.MeasureWords, d) + " of only " + std::to_string(percent) + "%.";
  static const char* const kCaptions[] = {"", "Service Life", "Product Life", "Service Period",
                                          "Warranty Period"};
  p.AnswerCaption = kCaptions[what];
  inverseAnswers(p, percent, 100 - percent);
}

}  // namespace

// Sets what all types share and then runs the builder of the given type. The builders fill in the
// text, caption, answer kind and correct answer, and expect the product, mean, deviation and time
// unit to be there already.
void BuildQuestion(GaussProblem& p, int type, forms::RandomSource& random) {
  // The correct values are compared and shown through their seven-digit text,
  // and the shown answer is a plain number.
  p.RoundThroughText = true;
  p.ShownPattern = "0.####";
  // The order follows the type numbers, beginning with type 1, so a new builder must go in at the
  // place of its number.
  static constexpr std::array<failuretime::QuestionBuilder<GaussProblem>, 8> kBuilders{
      type1, type2, type3, type4, type5, type6, type7, type8};
  failuretime::BuildQuestionOfType(kBuilders, type, p, random);
}

}  // namespace gausslife
