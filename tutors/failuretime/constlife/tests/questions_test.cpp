// The eight question builders: their texts, captions and correct answers
// on the worked examples, the alternation of the probability and the
// percentage form, and the interval questions' two times.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/forms/language/format.h"
#include "tutors/failuretime/constlife/exp_problem.h"
#include "tutors/failuretime/constlife/tests/scripted_random.h"

namespace questions_test {

using namespace constlife;
using constlife_test::ScriptedRandom;
using failuretime::AnswerKind;

ExpProblem product(int index, float mean) {
  ExpProblem p;
  p.ProductIndex = index;
  p.ProductName = Words().ProductWords[static_cast<std::size_t>(index)];
  p.TimeUnit = index <= 22 ? "years" : "million miles";
  p.MeanLife = mean;
  return p;
}

std::string four(float v) { return forms::Format(v, "0.0000"); }
std::string two(float v) { return forms::Format(v, "0.00"); }

TEST(Questions, TypeOneAlternatesProbabilityAndPercentage) {
  ExpProblem p = product(11, 12);
  ScriptedRandom r;
  // a particular; last; at least; k = 3.
  r.pick(5, 5).pick(1, 5).pick(1, 8).pick(3, 19);
  BuildQuestion(p, 1, r);
  EXPECT_EQ(p.QuestionText,
            "Find the probability that a particular radio will last for at least 3.6 years.  "
            "Round your answer to at least 4 decimal places.");
  EXPECT_EQ(p.AnswerCaption, "Probability");
  EXPECT_EQ(p.Kind, AnswerKind::Probability);
  EXPECT_EQ(four(p.CorrectAnswer), "0.7408");
  EXPECT_EQ(p.WordCodeA, 51);
  EXPECT_EQ(p.WordCodeB, 11);
  EXPECT_EQ(p.OperatorCode1, "GTE");
  // The next question of types 1 to 4, whatever its type, asks a percentage.
  ScriptedRandom again;
  again.pick(1, 5).pick(1, 8).pick(3, 19);
  BuildQuestion(p, 1, again);
  EXPECT_EQ(p.QuestionText,
            "What percentage of radios will last for at least 3.6 years.  Round your answer to "
            "at least 2 decimal places.");
  EXPECT_EQ(p.AnswerCaption, "Percentage");
  EXPECT_EQ(two(p.CorrectAnswer), "74.08");
  EXPECT_EQ(p.WordCodeA, 0);
}

TEST(Questions, OneSidedAnswersFollowTheRelation) {
  struct Case {
    int type, relation;
    bool survival;
  };
  for (const Case& c : {Case{1, 4, true}, Case{1, 5, false}, Case{1, 8, false}, Case{2, 1, false},
                        Case{2, 3, false}, Case{2, 4, true}, Case{2, 6, true}}) {
    ExpProblem p = product(20, 7.5f);
    p.AnswerFormToggle = 2;  // the probability form next
    ScriptedRandom r;
    r.pick(2, 5);                             // subject
    r.pick(1, c.type == 1 ? 5 : 3);           // verb
    r.pick(c.relation, c.type == 1 ? 8 : 6);  // relation
    r.pick(8, 19);                            // t = 6
    BuildQuestion(p, c.type, r);
    const double e = std::exp(-6.0 / 7.5);
    EXPECT_EQ(four(p.CorrectAnswer), forms::Format(c.survival ? e : 1 - e, "0.0000"))
        << c.type << " " << c.relation << " " << p.QuestionText;
    EXPECT_FLOAT_EQ(p.GivenValue1, 6.0f);
  }
}

TEST(Questions, IntervalTimesAreApartAndRoundAlike) {
  forms::TwisterRandom random(99);
  for (int i = 0; i < 400; ++i) {
    ExpProblem p = product(1 + i % 33, 5.11f + static_cast<float>(i % 15));
    const int type = 3 + i % 2;
    BuildQuestion(p, type, random);
    EXPECT_GT(p.GivenValue2, p.GivenValue1 + 1) << p.QuestionText;
    const double e1 = std::exp(-static_cast<double>(p.GivenValue1) / p.MeanLife);
    const double e2 = std::exp(-static_cast<double>(p.GivenValue2) / p.MeanLife);
    const double roundedFirst =
        forms::Val(forms::Format(e1, "0.0000")) - forms::Val(forms::Format(e2, "0.0000"));
    const float answer = p.Kind == AnswerKind::Percentage ? p.CorrectAnswer / 100 : p.CorrectAnswer;
    EXPECT_EQ(four(answer), forms::Format(roundedFirst, "0.0000")) << p.QuestionText;
    EXPECT_EQ(four(answer), forms::Format(e1 - e2, "0.0000")) << p.QuestionText;
    // "crash" and "malfunction" only of monitors, hard drives and memory chips.
    if (p.ProductIndex > 3) {
      EXPECT_EQ(p.QuestionText.find("crash"), std::string::npos);
      EXPECT_EQ(p.QuestionText.find("malfunction"), std::string::npos);
    }
  }
}

TEST(Questions, WarrantyAtTheMeanLifeDoesNotDependOnTheProduct) {
  for (int j = 1; j <= 9; ++j) {
    ExpProblem p = product(1 + j, 5 + static_cast<float>(j));
    ScriptedRandom r;
    r.pick(2, 2).pick(1, 3).pick(1, 3).pick(1, 5).pick(j, 9);
    BuildQuestion(p, 5, r);
    EXPECT_EQ(four(p.CorrectAnswer), j <= 6 ? "0.6321" : "0.3679") << p.QuestionText;
    EXPECT_EQ(p.AnswerCaption, "Probability");
  }
  ExpProblem radio = product(11, 12);
  ScriptedRandom r;
  r.pick(2, 2).pick(1, 3).pick(1, 3).pick(1, 5).pick(5, 9);
  BuildQuestion(radio, 5, r);
  EXPECT_EQ(radio.QuestionText,
            "The manufacturer has decided to offer a warranty equal to the expected life of the "
            "radio, find the probability that a given radio will fail during the Warranty "
            "Period.  Round your answer to at least 4 decimal places.");
}

TEST(Questions, LivesAndPeriodsForAShare) {
  ExpProblem radio = product(11, 12);
  ScriptedRandom six;
  // production manager, warranty, fail within, no more than, 5%.
  six.pick(2, 3).pick(2, 2).pick(1, 2).pick(3, 4).pick(5, 15);
  BuildQuestion(radio, 6, six);
  EXPECT_EQ(radio.QuestionText,
            "If the production manager would like to establish a warranty such that no more "
            "than 5% of the radios would be expected to fail within that period, what Warranty "
            "Period should be selected?  Round your answer to at least 2 decimal places.");
  EXPECT_EQ(radio.AnswerCaption, "Warranty Period");
  EXPECT_EQ(radio.Kind, AnswerKind::Time);
  EXPECT_EQ(two(radio.CorrectAnswer), "0.62");

  ExpProblem camera = product(20, 7.5f);
  ScriptedRandom seven;
  // product life, survive beyond, at least, 90%.
  seven.pick(3, 4).pick(2, 2).pick(1, 3).pick(6, 15);
  BuildQuestion(camera, 7, seven);
  EXPECT_EQ(camera.QuestionText,
            "Find the product life such that at least 90% of the cameras would be expected to "
            "survive beyond that time.  Round your answer to at least 2 decimal places.");
  EXPECT_EQ(camera.AnswerCaption, "Product Life");
  EXPECT_EQ(two(camera.CorrectAnswer), "0.79");

  ExpProblem eight = product(11, 5);
  ScriptedRandom r8;
  // Warranty Period, average, failure, rate, 5%.
  r8.pick(4, 4).pick(1, 2).pick(2, 2).pick(2, 3).pick(5, 15);
  BuildQuestion(eight, 8, r8);
  EXPECT_EQ(eight.QuestionText,
            "Find the Warranty Period that will produce an average failure rate of only 5%.  "
            "Round your answer to at least 2 decimal places.");
  EXPECT_EQ(eight.AnswerCaption, "Warranty Period");
  EXPECT_EQ(two(eight.CorrectAnswer), "0.26");
}

TEST(Questions, TimesAreWrittenWithoutATrailingPoint) {
  ExpProblem p = product(11, 15);
  p.AnswerFormToggle = 2;
  ScriptedRandom r;
  r.pick(1, 5).pick(1, 5).pick(1, 8).pick(7, 19);
  BuildQuestion(p, 1, r);
  EXPECT_NE(p.QuestionText.find(" 10.5 years."), std::string::npos) << p.QuestionText;
  p.AnswerFormToggle = 2;
  ScriptedRandom r2;
  r2.pick(1, 5).pick(1, 5).pick(1, 8).pick(8, 19);
  BuildQuestion(p, 1, r2);
  EXPECT_NE(p.QuestionText.find(" 12 years."), std::string::npos) << p.QuestionText;
}

}  // namespace questions_test
