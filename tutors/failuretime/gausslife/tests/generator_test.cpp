// The normal problem generator: standard deviations and mean lives by
// product, the problem text, and the choice of the three parts' types.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/forms/language/format.h"
#include "tutors/failuretime/gausslife/gauss_problem.h"
#include "tutors/failuretime/gausslife/tests/draw_script.h"

namespace gausslife_generator_test {

using namespace gausslife;
using gausslife_test::DrawScript;

// One scripted problem: `what` labels a failure, `draws` holds the random values in the order the
// generator asks for them, and `text` is the whole expected sentence, so any change in wording,
// number format or draw order shows up here.
struct TextCase {
  const char* what;
  DrawScript draws;
  const char* text;
};

// Each pick gives the drawn value, then the low and high end of its range. The mean life is n
// standard deviations: a k of 2 halves 1 year twice to 0.25, and n = 15 gives 3.75 years. The
// radio's k of 4 counts steps of 5 years, so sd is 20 and n = 20 gives 400. For the truck k counts
// hundredths, 0.07 times 13 being 0.91, and for the jet engine tenths.
TEST(Problem, TextNamesTheDistributionMeanAndDeviation) {
  // Draws: product, life term, distribution verb, mean phrase, coin, then the
  // standard deviation's k and n.
  TextCase cases[] = {
      {"a hard drive, sd 1/4, n 15",
       DrawScript()
           .pick(2, 1, 33)
           .pick(3, 1, 6)
           .pick(2, 1, 3)
           .pick(3, 1, 3)
           .pick(0, 0, 1)
           .pick(2, 0, 3)
           .pick(15, 11, 20),
       "The product life of a hard drive is known to have a Normal distribution with an expected "
       "life of 3.75 years and a standard deviation of 0.25 years."},
      {"sd exactly 1 year: the unit is singular",
       DrawScript()
           .pick(1, 1, 33)
           .pick(1, 1, 6)
           .pick(3, 1, 3)
           .pick(1, 1, 3)
           .pick(1, 0, 1)
           .pick(0, 0, 3)
           .pick(12, 11, 20),
       "The life of a monitor has a Normal distribution with a mean life of 12 years and a "
       "standard deviation of 1 year."},
      {"a radio on tails: 20 years, up to 400",
       DrawScript()
           .pick(11, 1, 33)
           .pick(6, 1, 6)
           .pick(1, 1, 3)
           .pick(2, 1, 3)
           .pick(0, 0, 1)
           .pick(4, 1, 4)
           .pick(20, 11, 20),
       "The useful life of a radio can be modeled using a Normal distribution with an average "
       "life of 400 years and a standard deviation of 20 years."},
      {"a truck in hundred thousand miles",
       DrawScript()
           .pick(24, 1, 33)
           .pick(4, 1, 6)
           .pick(3, 1, 3)
           .pick(1, 1, 3)
           .pick(1, 0, 1)
           .pick(7, 1, 10)
           .pick(13, 11, 20),
       "The time to failure of a truck has a Normal distribution with a mean life of 0.91 "
       "hundred thousand miles and a standard deviation of 0.07 hundred thousand miles."},
      {"a jet engine of sd 1: miles stay plural",
       DrawScript()
           .pick(33, 1, 33)
           .pick(5, 1, 6)
           .pick(3, 1, 3)
           .pick(1, 1, 3)
           .pick(1, 0, 1)
           .pick(10, 1, 10)
           .pick(11, 11, 20),
       "The wear out time of a jet engine has a Normal distribution with a mean life of 11 "
       "hundred thousand miles and a standard deviation of 1 hundred thousand miles."},
  };
  for (TextCase& c : cases) {
    GaussProblemSource source;
    source.StartSession();
    source.NewProblem(1, c.draws);
    EXPECT_EQ(source.problem.ProblemText, c.text) << c.what;
    EXPECT_EQ(source.problem.QuestionNumber, 1) << c.what;
    EXPECT_EQ(source.problem.PartNumber, 1) << c.what;
  }
}

// Draws many problems from a fixed seed, so a failure can be repeated, and checks each against the
// deviations its product may have. The allowed set is rebuilt for every problem because it depends
// on the product drawn.
TEST(Problem, DeviationsAndMeanLivesStayInTheirProductsRanges) {
  forms::TwisterRandom random(22);
  GaussProblemSource source;
  for (int i = 0; i < 3000; ++i) {
    source.NewProblem(i + 1, random);
    const GaussProblem& p = source.problem;
    const float sd = p.StdDeviation;
    std::set<float> allowed;
    if (p.ProductIndex <= 10 || p.ProductIndex <= 22) allowed = {1, 0.5f, 0.25f, 0.125f};
    // Products 11 to 22 may take either kind of deviation, the halvings of a year or the multiples
    // of 5, so these values join the set instead of replacing it.
    if (p.ProductIndex >= 11 && p.ProductIndex <= 22) allowed.insert({5, 10, 15, 20});
    if (p.ProductIndex >= 23 && p.ProductIndex <= 32)
      for (int k = 1; k <= 10; ++k) allowed.insert(static_cast<float>(k) / 100.0f);
    if (p.ProductIndex == 33)
      for (int k = 1; k <= 10; ++k) allowed.insert(static_cast<float>(k) / 10.0f);
    // The look-up compares floats exactly, so the set has to hold the same rounded values as the
    // generator; that is why the hundredths and tenths are divided in float.
    EXPECT_TRUE(allowed.count(sd)) << p.ProductIndex << " " << sd;
    // Dividing the mean life by the deviation recovers n, which is drawn from 11 to 20; the margin
    // of 0.01 absorbs float rounding, as when 0.91 / 0.07 is not exactly 13.
    const float n = p.MeanLife / sd;
    EXPECT_GE(n, 10.99f);
    EXPECT_LE(n, 20.01f);
    EXPECT_EQ(p.TimeUnit, p.ProductIndex <= 22 ? "years" : "hundred thousand miles");
    // The text is a single sentence, so a point followed by a blank could only come from a badly
    // formatted number such as "1. year"; the point in "3.75" and the closing one have no blank
    // after them.
    EXPECT_EQ(p.ProblemText.find(". "), std::string::npos) << p.ProblemText;
  }
}

TEST(Problem, PluralsOfTheProducts) {
  GaussProblem p;
  const std::pair<int, const char*> cases[] = {
      {9, "batteries"}, {15, "watches"}, {27, "buses"}, {24, "trucks"}, {17, "cameras"}};
  for (const auto& [index, plural] : cases) {
    p.ProductIndex = index;
    p.ProductName = Word(Words().ProductWords, index);
    EXPECT_EQ(ProductPlural(p), plural);
  }
}

// Whether the rules of types 1 to 5 leave a type open (else the last of
// the draws is asked, whatever it is).
bool someLowTypeOpen(const GaussProblem& p) {
  // A blank stands for an empty history, so neither half of the 3-4 rule can match before a first
  // low type has been asked.
  const char last = p.TypeHistory1.empty() ? ' ' : p.TypeHistory1.back();
  for (int t = 1; t <= 5; ++t) {
    // A type is barred when its digit is already in the history, when it is 5 in the first problem
    // or after its one use, or when 3 and 4 would follow each other in either order. With history
    // "123" and type 5 used, all five are barred and the result is false.
    const bool barred = p.TypeHistory1.find(static_cast<char>('0' + t)) != std::string::npos ||
                        (t == 5 && (p.MeanTypeUsed || p.QuestionNumber == 1)) ||
                        (t == 4 && last == '3') || (t == 3 && last == '4');
    if (!barred) return true;
  }
  return false;
}

// Sessions of five problems from one seed: the rules of the part types.
TEST(QuestionTypes, EveryProblemAsksOneInverseQuestionAndKeepsTheRules) {
  forms::TwisterRandom random(1522);
  GaussProblemSource source;
  GaussProblem& p = source.problem;
  int fallbacks = 0;
  for (int session = 0; session < 400; ++session) {
    source.StartSession();
    // Both memories start afresh with the session but last across its problems, so the rules on
    // successive questions are also checked from one problem to the next.
    int lastInverse = 0, lastLow = 0;
    for (int problem = 1; problem <= 5; ++problem) {
      int inverse = 0;
      for (int part = 1; part <= 3; ++part) {
        // The rules must be judged on the state before the draw, since asking a type adds its
        // digit to the history and may set the type 5 flag.
        GaussProblem before = p;
        if (part == 1) {
          // The copy still carries the number from before NewProblem, while the rule against type
          // 5 depends on the number of the problem being made.
          before.QuestionNumber = problem;
          source.NewProblem(problem, random);
        } else {
          source.NextPart(part, random);
        }
        const int t = p.QuestionType;
        ASSERT_GE(t, 1);
        ASSERT_LE(t, 8);
        if (t >= 6) {
          ++inverse;
          EXPECT_NE(t, lastInverse) << "two successive inverse questions differ";
          lastInverse = t;
          // An inverse question leaves lastLow alone, so a 3 and a 4 with only an inverse question
          // between them still count as successive.
          continue;
        }
        // With every low type barred, whatever was drawn last is asked, so no rule can be expected
        // to hold; such cases are only counted.
        if (!someLowTypeOpen(before)) {
          ++fallbacks;
        } else {
          EXPECT_EQ(before.TypeHistory1.find(static_cast<char>('0' + t)), std::string::npos);
          EXPECT_FALSE(t == 5 && problem == 1) << "type 5 never in the first problem";
          EXPECT_FALSE(t == 5 && before.MeanTypeUsed) << "type 5 once a session";
          EXPECT_FALSE((lastLow == 3 && t == 4) || (lastLow == 4 && t == 3)) << lastLow << t;
        }
        lastLow = t;
      }
      EXPECT_EQ(inverse, 1) << "one question of types 6 to 8 in every problem";
    }
  }
  // Two low questions in each of 5 problems over 400 sessions make 4000, so the bound allows fewer
  // than one in ten to be a fallback.
  EXPECT_LT(fallbacks, 400) << "the rules rarely bar every type";
}

TEST(QuestionTypes, TheThirdPartIsInverseWhenTheFirstTwoWereNot) {
  GaussProblem p;
  p.QuestionNumber = 2;
  p.PartNumber = 3;
  p.InverseTypeChosen = 0;
  DrawScript draws;
  // The first draw of 1 would otherwise lead to types 1 to 5, but in part 3 with no inverse
  // question yet it is overruled, and the type comes from the 6 to 8 range.
  draws.pick(1, 0, 2).pick(7, 6, 8);
  EXPECT_EQ(ChooseQuestionType(p, draws), 7);
  EXPECT_EQ(p.InverseTypeChosen, 2);
  EXPECT_EQ(p.TypeHistory2, "7");
}

TEST(QuestionTypes, WhenEveryTypeIsBarredTheFiveHundredthDrawIsAsked) {
  // History 1, 2, 3 bars 1 to 3, the 3-4 rule bars 4 and type 5 was asked.
  GaussProblem p;
  p.QuestionNumber = 3;
  p.PartNumber = 2;
  // An inverse question already asked in this problem keeps this part among types 1 to 5.
  p.InverseTypeChosen = 2;
  p.MeanTypeUsed = true;
  p.TypeHistory1 = "123";
  DrawScript draws;
  draws.pick(1, 0, 2);
  // These 499 draws run through 2, 3, 4, 5, 1 over and over, and each is refused; the 500th, a 5,
  // is then accepted although it is barred too.
  for (int i = 1; i < 500; ++i) draws.pick(1 + i % 5, 1, 5);
  draws.pick(5, 1, 5);
  EXPECT_EQ(ChooseQuestionType(p, draws), 5);
  // The full history was emptied before the new digit.
  EXPECT_EQ(p.TypeHistory1, "5");
}

TEST(QuestionTypes, HistoriesLimitRepeats) {
  GaussProblem p;
  p.QuestionNumber = 2;
  p.PartNumber = 1;
  p.TypeHistory1 = "2";
  DrawScript draws;
  // a = 1 (types 1 to 5): 2 is in the history, 5 is barred in no way here.
  draws.pick(1, 0, 2).pick(2, 1, 5).pick(2, 1, 5).pick(4, 1, 5);
  EXPECT_EQ(ChooseQuestionType(p, draws), 4);
  EXPECT_EQ(p.TypeHistory1, "24");
  // Setting the history by hand to a lone 4 isolates the order rule: 3 is not in the history, so
  // only the 4 before it can refuse it, and the next draw, 1, is asked.
  p.TypeHistory1 = "4";
  draws.pick(1, 0, 2).pick(3, 1, 5).pick(1, 1, 5);
  EXPECT_EQ(ChooseQuestionType(p, draws), 1) << "3 never follows 4";
}

}  // namespace gausslife_generator_test
