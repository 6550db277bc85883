// The eight question builders of the exponential failure-time tutor. The
// failure time T is exponential with mean m = MeanLife: it survives beyond t
// with probability e^(-t/m), fails by t with 1 - e^(-t/m), and a fraction q
// has failed by -m ln(1 - q).
#include <cmath>

#include "platform/forms/language/format.h"
#include "tutors/failuretime/constlife/exp_problem.h"
#include "tutors/failuretime/lib/engine/question_types.h"

namespace constlife {

namespace {

using failuretime::AnswerKind;

constexpr const char* kRound4 = "  Round your answer to at least 4 decimal places.";
constexpr const char* kRound2 = "  Round your answer to at least 2 decimal places.";

std::string timeText(float t) { return NumberText(t, "#########0.####"); }

// Both values are widened to double before the division, and the mean must not be zero. A time of
// 15 with a mean of 7.5 gives e^-2, about 0.1353.
double survival(float t, float mean) {
  return std::exp(-static_cast<double>(t) / static_cast<double>(mean));
}

// A time that is k tenths of the mean life.
float tenthsOfMean(const ExpProblem& p, int k) {
  // The callers pass k from 1 to 19, so the chance of surviving to this time is e^(-k/10) whatever
  // the mean life is.
  return p.MeanLife * static_cast<float>(k) / 10.0f;
}

// The opening of types 1 to 4: the probability or the percentage form, by turns.
void opening(ExpProblem& p, forms::RandomSource& random) {
  // The field starts at 0, so the first question takes the probability form and the forms then
  // alternate. The assignment to QuestionText below drops the previous text, so a builder must
  // call opening before it appends anything.
  p.AnswerFormToggle = p.AnswerFormToggle == 1 ? 2 : 1;
  if (p.AnswerFormToggle == 1) {
    const int s = Draw(random, 5);
    p.QuestionText = "Find the probability that " + Word(Words().SubjectWords, s) + " " +
                     p.ProductName + " will ";
    // The units digit 1 marks the probability form and the tens digit keeps the subject word: s =
    // 3 gives 31. The percentage form stores 0.
    p.WordCodeA = 1 + 10 * s;
  } else {
    p.WordCodeA = 0;
    p.QuestionText = "What percentage of " + ProductPlural(p) + " will ";
  }
  const bool probability = p.WordCodeA % 10 != 0;
  p.AnswerCaption = probability ? "Probability" : "Percentage";
  p.Kind = probability ? AnswerKind::Probability : AnswerKind::Percentage;
}

// Runs once and last, when Kind is set and CorrectAnswer is still a fraction: 0.5488 becomes
// 54.88, and a second call would make it 5488.
void closing(ExpProblem& p) {
  if (p.Kind == AnswerKind::Probability) {
    p.QuestionText += kRound4;
  } else {
    p.QuestionText += kRound2;
    p.CorrectAnswer *= 100;
  }
}

// Two times of an interval question: the upper more than one time unit above
// the lower, and the difference of the two survival probabilities the same
// at four decimals whether they are rounded first or only the difference.
void drawInterval(ExpProblem& p, forms::RandomSource& random) {
  float t1 = 0, t2 = 0, a = 0;
  bool found = false;
  for (int i = 0; i < kDrawLimit && !found; ++i) {
    t1 = tenthsOfMean(p, Draw(random, 19));
    t2 = tenthsOfMean(p, Draw(random, 19));
    const double e1 = survival(t1, p.MeanLife), e2 = survival(t2, p.MeanLife);
    // a rounds each probability first, as a reader of a four-decimal table would, and b rounds
    // only the difference. At 1 and 9 tenths of the mean, a is 0.9048 - 0.4066 = 0.4982 while b is
    // 0.498268 rounded to 0.4983, so that pair is drawn again.
    a = forms::FormatToSingle(e1, "0.0###") - forms::FormatToSingle(e2, "0.0###");
    const float b = forms::FormatToSingle(e1 - e2, "0.0###");
    // Equal times and times in the wrong order fail the first test. The floats are compared as
    // four-decimal text, because a subtraction can leave different last bits in equal answers.
    found = t2 > t1 + 1 && forms::Format(a, "0.0000") == forms::Format(b, "0.0000");
  }
  if (!found) {
    // A pair that always fits: a tenth and the whole of the mean life.
    t1 = tenthsOfMean(p, 1);
    t2 = tenthsOfMean(p, 10);
    a = forms::FormatToSingle(survival(t1, p.MeanLife), "0.0###") -
        forms::FormatToSingle(survival(t2, p.MeanLife), "0.0###");
  }
  p.GivenValue1 = t1;
  p.GivenValue2 = t2;
  p.CorrectAnswer = forms::FormatToSingle(a, "0.0###");
}

void type1(ExpProblem& p, forms::RandomSource& random) {
  const WordTables& w = Words();
  opening(p, random);
  const int v = Draw(random, 5);
  p.QuestionText += Word(w.SurvivalVerbWords, v) + " for ";
  const int r = Draw(random, 8);
  p.QuestionText += Word(w.DurationRelationWords, r) + " ";
  // Packs both word choices into one number, v in the units and r in the tens: v = 3 and r = 6
  // give 63.
  p.WordCodeB = v + 10 * r;
  p.RelationGroup = r <= 4 ? 1 : 2;
  // Words 1 to 4 ask for survival beyond t, 5 to 8 for survival no longer than t. Including the
  // bound changes only the operator code, since a continuous failure time has no probability at a
  // single point.
  p.OperatorCode1 = r <= 2 ? "GTE" : r <= 4 ? "GT" : r <= 7 ? "LTE" : "LT";
  const float t = tenthsOfMean(p, Draw(random, 19));
  p.GivenValue1 = t;
  p.QuestionText += timeText(t) + " " + p.TimeUnit + ".";
  const double e = survival(t, p.MeanLife);
  p.CorrectAnswer = static_cast<float>(p.RelationGroup == 1 ? e : 1 - e);
  closing(p);
}

void type2(ExpProblem& p, forms::RandomSource& random) {
  const WordTables& w = Words();
  opening(p, random);
  const int f = Draw(random, p.ProductIndex <= 3 ? 5 : 3);
  const int when = Draw(random, 6);
  const float t = tenthsOfMean(p, Draw(random, 19));
  p.QuestionText += Word(w.FailureVerbWords, f) + " " + Word(w.TimeRelationWords, when) + " " +
                    timeText(t) + " " + p.TimeUnit + ".";
  p.WordCodeB = f + 10 * when;
  // The groups run opposite to type 1: here group 1 is failure before t, answered by 1 - e, and
  // group 2 is failure after t, answered by e. RelationGroup means nothing without the question
  // type.
  p.RelationGroup = when <= 3 ? 1 : 2;
  p.OperatorCode1 = when == 2 ? "LTE" : when <= 3 ? "LT" : when == 4 ? "GTE" : "GT";
  p.GivenValue1 = t;
  const double e = survival(t, p.MeanLife);
  p.CorrectAnswer = static_cast<float>(p.RelationGroup == 1 ? 1 - e : e);
  closing(p);
}

void type3(ExpProblem& p, forms::RandomSource& random) {
  const WordTables& w = Words();
  opening(p, random);
  const int v = Draw(random, 5);
  // Sets both times and the answer, so it has to come before the sentence quotes the times and
  // before closing scales the answer.
  drawInterval(p, random);
  const int l = Draw(random, 4);
  const int u = Draw(random, 4);
  p.QuestionText += Word(w.SurvivalVerbWords, v) + " " + Word(w.LowerBoundWords, l) + " " +
                    timeText(p.GivenValue1) + " " + p.TimeUnit + " but " +
                    Word(w.UpperBoundWords, u) + " " + timeText(p.GivenValue2) + " " + p.TimeUnit +
                    ".";
  p.WordCodeB = v + 10 * l + 100 * u;
  p.OperatorCode1 = l <= 2 ? "GT" : "GTE";
  p.OperatorCode2 = u == 2 ? "LT" : "LTE";
  closing(p);
}

void type4(ExpProblem& p, forms::RandomSource& random) {
  const WordTables& w = Words();
  opening(p, random);
  const int f = Draw(random, p.ProductIndex <= 3 ? 5 : 3);
  drawInterval(p, random);
  p.QuestionText += Word(w.FailureVerbWords, f) + " ";
  const std::string t1 = timeText(p.GivenValue1), t2 = timeText(p.GivenValue2);
  if (Draw(random, 2) == 1) {
    p.QuestionText += "between " + t1 + " " + p.TimeUnit + " and " + t2 + " " + p.TimeUnit + ".";
    // x and y start at 1, so the other wording codes to at least 111; a code below 10 marks the
    // "between" wording.
    p.WordCodeB = f;
  } else {
    const int x = Draw(random, 3);
    const int y = Draw(random, 3);
    p.QuestionText += Word(w.AfterWords, x) + " " + t1 + " " + p.TimeUnit + " but " +
                      Word(w.BeforeWords, y) + " " + t2 + " " + p.TimeUnit + ".";
    p.WordCodeB = f + 10 * x + 100 * y;
    p.OperatorCode1 = x == 2 ? "GT" : "GTE";
    p.OperatorCode2 = y == 3 ? "LTE" : "LT";
  }
  closing(p);
}

void type5(ExpProblem& p, forms::RandomSource& random) {
  const WordTables& w = Words();
  // Declarators in one declaration are initialised from left to right, which fixes the order of
  // the draws. As operands of one expression their order could vary, and the same seed could give
  // another question.
  const int g = Draw(random, 2), m = Draw(random, 3), l = Draw(random, 3), s = Draw(random, 5),
            j = Draw(random, 9);
  p.QuestionText = "The manufacturer has decided to offer a " + Word(w.CoverWords, g) +
                   " equal to the " + Word(w.MeanWords, m) + " " + Word(w.LifeWords, l) +
                   " of the " + p.ProductName + ", find the probability that " +
                   Word(w.SubjectWords, s) + " " + p.ProductName + " will " +
                   Word(w.PeriodEndWords, j) + " the " + Word(w.PeriodNameWords, g) + "." + kRound4;
  p.AnswerCaption = "Probability";
  p.Kind = AnswerKind::Probability;
  p.WordCodeA = l + 10 * s;
  p.WordCodeB = j + 10 * g;
  p.GivenValue1 = p.MeanLife;
  p.RelationGroup = j <= 6 ? 1 : 2;
  // The period equals the mean life, so t/m is 1 and the mean drops out: words 1 to 6 ask for
  // failure within the period, 0.6321, and 7 to 9 for survival past it, 0.3679.
  const double e = std::exp(-1.0);
  p.CorrectAnswer = static_cast<float>(j <= 6 ? 1 - e : e);
}

// The percentage of types 6 and 7: few (1 to 15) with failing, many (85 to
// 99) with surviving; the word index w is returned through `which`.
int drawShare(int outcome, int& which, std::string& words, forms::RandomSource& random) {
  const WordTables& w = Words();
  if (outcome == 1) {
    which = Draw(random, 4);
    words = Word(w.FewWords, which);
    return Draw(random, 15);
  }
  which = Draw(random, 3);
  words = Word(w.ManyWords, which);
  // Adding 84 moves a draw of 1 to 15 up to 85 to 99. Neither branch can return 0 or 100, which
  // keeps the logarithms in lifeFor finite.
  return Draw(random, 15) + 84;
}

// The life or period by which a share fails (outcome 1) or beyond which it survives (2).
float lifeFor(const ExpProblem& p, int outcome, int percent) {
  // percent must lie strictly between 0 and 100. With a mean of 7.5, 10% failing gives -7.5 ln 0.9
  // = 0.7902, and 90% surviving gives the same life.
  const double q = percent / 100.0;
  const double m = p.MeanLife;
  return static_cast<float>(outcome == 1 ? -m * std::log(1 - q) : -m * std::log(q));
}

// A question of types 6 to 8: a life or a period in the time unit, for a percentage.
void asksLife(ExpProblem& p, const std::string& caption, int codeA, int codeB, int percent,
              int outcome) {
  p.AnswerCaption = caption;
  p.Kind = AnswerKind::Time;
  p.WordCodeA = codeA;
  p.WordCodeB = codeB;
  // In types 6 to 8 this field holds a percentage, not a time as in types 1 to 5.
  p.GivenValue1 = static_cast<float>(percent);
  p.CorrectAnswer = lifeFor(p, outcome, percent);
}

void type6(ExpProblem& p, forms::RandomSource& random) {
  const WordTables& w = Words();
  const int d = Draw(random, 3), g = Draw(random, 2), h = Draw(random, 2);
  int which = 0;
  std::string share;
  const int percent = drawShare(h, which, share, random);
  p.QuestionText = "If the " + Word(w.DeciderWords, d) + " would like to establish a " +
                   Word(w.CoverWords, g) + " such that " + share + " " + std::to_string(percent) +
                   "% of the " + ProductPlural(p) + " would be expected to " +
                   Word(w.PeriodOutcomeWords, h) + " that period, what " +
                   Word(w.PeriodNameWords, g) + " should be selected?" + kRound2;
  // The tens digit of the first code can be read only together with h in the second: a 2 there
  // means the second of the "few" words when h is 1, but the second of the "many" words when h is
  // 2.
  asksLife(p, Word(w.PeriodNameWords, g), g + 10 * which, h, percent, h);
}

void type7(ExpProblem& p, forms::RandomSource& random) {
  const WordTables& w = Words();
  const int k = Draw(random, 4), h = Draw(random, 2);
  int which = 0;
  std::string share;
  const int percent = drawShare(h, which, share, random);
  p.QuestionText = "Find the " + Word(w.LifeKindWords, k) + " such that " + share + " " +
                   std::to_string(percent) + "% of the " + ProductPlural(p) +
                   " would be expected to " + Word(w.TimeOutcomeWords, h) + " that time." + kRound2;
  static const char* const kCaptions[] = {"", "Life", "Service Life", "Product Life",
                                          "Useful Life"};
  asksLife(p, kCaptions[k], k + 10 * which, h, percent, h);
}

void type8(ExpProblem& p, forms::RandomSource& random) {
  const WordTables& w = Words();
  const int k = Draw(random, 4), a = Draw(random, 2), n = Draw(random, 2), m = Draw(random, 3),
            percent = Draw(random, 15);
  p.QuestionText = "Find the " + Word(w.LifeOrPeriodWords, k) + " that will produce an " +
                   Word(w.AverageWords, a) + " " + Word(w.FailureNounWords, n) + " " +
                   Word(w.MeasureWords, m) + " of only " + std::to_string(percent) + "%." + kRound2;
  static const char* const kCaptions[] = {"", "Service Life", "Product Life", "Service Period",
                                          "Warranty Period"};
  // The outcome is fixed at 1 because the percentage is a failure rate of 1 to 15, so the answer
  // is the time by which that share has failed.
  asksLife(p, kCaptions[k], k + 10 * a, n + 10 * m, percent, 1);
}

}  // namespace

void BuildQuestion(ExpProblem& p, int type, forms::RandomSource& random) {
  // An exponential distribution has a standard deviation equal to its mean, so MeanLife must be
  // set before a question is built.
  p.StdDeviation = p.MeanLife;
  static constexpr std::array<failuretime::QuestionBuilder<ExpProblem>, 8> kBuilders{
      type1, type2, type3, type4, type5, type6, type7, type8};
  failuretime::BuildQuestionOfType(kBuilders, type, p, random);
}

}  // namespace constlife
