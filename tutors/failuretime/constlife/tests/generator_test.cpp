// The exponential problem generator: mean lives by product, the problem
// text, plurals, and the choice of one question type from each group.
#include <gtest/gtest.h>

#include <set>

#include "platform/forms/language/format.h"
#include "tutors/failuretime/constlife/exp_problem.h"
#include "tutors/failuretime/constlife/tests/scripted_random.h"

namespace generator_test {

using namespace constlife;
using constlife_test::ScriptedRandom;

TEST(MeanLife, StaysInItsProductsRange) {
  forms::TwisterRandom random(7);
  for (int i = 0; i < 3000; ++i) {
    const int product = 1 + i % 33;
    const float mean = DrawMeanLife(product, random);
    EXPECT_GT(mean, 5.0f) << product;
    EXPECT_LE(mean, 20.0f) << product;
    EXPECT_EQ(forms::Format(mean, "0.00"), forms::Format(mean, "0.00##")) << mean;
    if (product >= 23 && product <= 32) {
      EXPECT_GE(mean, 5.11f) << product;
      EXPECT_LE(mean, 7.0f) << product;
    }
  }
}

TEST(MeanLife, AddsFiveOnlyToASmallWholePart) {
  // A monitor halved once: 0.5 x 11 = 5.5 becomes 10.5, 0.5 x 12 = 6 stays.
  ScriptedRandom a;
  a.pick(2, 4).pick(1, 10);
  EXPECT_FLOAT_EQ(DrawMeanLife(1, a), 10.5f);
  ScriptedRandom b;
  b.pick(2, 4).pick(2, 10);
  EXPECT_FLOAT_EQ(DrawMeanLife(1, b), 6.0f);
  // A radio on tails: the factor is capped at 1.
  ScriptedRandom c;
  c.pick(2, 2).pick(4, 4).pick(2, 10);
  EXPECT_FLOAT_EQ(DrawMeanLife(11, c), 12.0f);
  // A truck: 0.07 x 13 = 0.91, then 5.91 million miles.
  ScriptedRandom d;
  d.pick(7, 10).pick(3, 10);
  EXPECT_FLOAT_EQ(DrawMeanLife(23, d), 5.91f);
}

TEST(Problem, TextWritesAWholeMeanWithoutAPoint) {
  ScriptedRandom r;
  // radio, useful life, has, a mean life, tails, 12 years.
  r.pick(11, 33).pick(6, 6).pick(3, 3).pick(1, 3).pick(2, 2).pick(1, 4).pick(2, 10);
  ExpProblemSource source;
  source.StartSession();
  source.NewProblem(1, r);
  const ExpProblem& p = source.problem;
  EXPECT_EQ(p.ProblemText,
            "The useful life of a radio has an Exponential distribution with a mean life of 12 "
            "years and a standard deviation of 12 years.");
  EXPECT_EQ(p.QuestionNumber, 1);
  EXPECT_EQ(p.PartNumber, 1);
  EXPECT_EQ(p.TimeUnit, "years");
  EXPECT_FLOAT_EQ(p.StdDeviation, p.MeanLife);
}

TEST(Problem, UnitsAndPlurals) {
  struct Case {
    int index;
    const char* plural;
    const char* unit;
  };
  for (const Case& c : {Case{9, "batteries", "years"}, Case{15, "watches", "years"},
                        Case{27, "buses", "million miles"}, Case{17, "generators", "years"},
                        Case{23, "trucks", "million miles"}, Case{8, "fax machines", "years"},
                        Case{33, "jet engines", "million miles"}}) {
    ScriptedRandom r;
    r.pick(c.index, 33);
    ExpProblemSource source;
    source.NewProblem(1, r);
    EXPECT_EQ(ProductPlural(source.problem), c.plural);
    EXPECT_EQ(source.problem.TimeUnit, c.unit);
  }
}

TEST(TypeChoice, EveryProblemAsksEachGroupOnceWithoutRecentRepeats) {
  forms::TwisterRandom random(2024);
  ExpProblemSource source;
  ExpProblem& p = source.problem;
  for (int session = 0; session < 40; ++session) {
    source.StartSession();
    int lastGroup = 0, lastGroup3Type = 0;
    std::set<int> previousLow;  // the previous problem's types of groups 1 and 2, 5 aside
    for (int n = 0; n < 5; ++n) {
      std::set<int> groups;
      std::set<int> low;
      bool firstLowSeen = false;
      source.NewProblem(n + 1, random);
      for (int part = 1; part <= 3; ++part) {
        if (part > 1) source.NextPart(part, random);
        const int g = TypeGroup(p.QuestionType);
        groups.insert(g);
        if (part == 1 && lastGroup != 0) {
          EXPECT_NE(g, lastGroup);
        }
        if (g == 3 && lastGroup3Type != 0) {
          EXPECT_NE(p.QuestionType, lastGroup3Type);
        }
        if (g == 3) lastGroup3Type = p.QuestionType;
        if (g < 3 && p.QuestionType != 5) {
          if (!firstLowSeen) {
            EXPECT_EQ(previousLow.count(p.QuestionType), 0u) << p.QuestionType;
          }
          low.insert(p.QuestionType);
        }
        if (g < 3) firstLowSeen = true;
        if (part == 3) lastGroup = g;
      }
      EXPECT_EQ(groups, (std::set<int>{1, 2, 3}));
      previousLow = low;
    }
  }
}

}  // namespace generator_test
