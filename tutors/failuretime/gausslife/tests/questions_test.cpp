// The eight question types of the normal tutor: their texts, captions and
// correct answers, seeded draw by draw on a fixed problem, and how an
// answer is checked against them.
#include <gtest/gtest.h>

#include <string>

#include "platform/forms/language/format.h"
#include "tutors/failuretime/gausslife/gauss_problem.h"
#include "tutors/failuretime/gausslife/tests/draw_script.h"
#include "tutors/failuretime/lib/engine/answer_entry.h"

namespace gausslife_questions_test {

using namespace gausslife;
using failuretime::AnswerKind;
using failuretime::CheckAnswer;
using failuretime::ShownAnswerText;
using failuretime::Verdict;
using gausslife_test::DrawScript;

// A camera of mean life 7.5 years and standard deviation 0.5.
GaussProblem camera() {
  GaussProblem p;
  p.ProductIndex = 17;
  p.ProductName = "camera";
  p.StdDeviation = 0.5f;
  p.MeanLife = 7.5f;
  p.TimeUnit = "years";
  p.QuestionNumber = 2;
  p.PartNumber = 1;
  return p;
}

struct QuestionCase {
  int type;
  DrawScript draws;
  const char* text;
  const char* caption;
  const char* shown;  // the correct answer as the Answer window shows it
  int wordCodeA, wordCodeB;
};

TEST(Questions, TextsCaptionsAndAnswersOfEveryType) {
  QuestionCase cases[] = {
      // Draws: form, subject, verb, relation, d (t = mean - d sd / 4).
      {1, DrawScript().pick(1, 1, 2).pick(1, 1, 5).pick(1, 1, 5).pick(1, 1, 8).pick(-4, -4, 4),
       "Find the probability that a given camera will last for at least 8 years.  Round your "
       "answer to at least 4 decimal places.",
       "Probability", "0.1587", 11, 11},
      {1, DrawScript().pick(2, 1, 2).pick(5, 1, 5).pick(8, 1, 8).pick(-4, -4, 4),
       "What percentage of cameras will survive for less than 8 years?  Round your answer to at "
       "least 2 decimal places.",
       "Percentage", "84.13%", 0, 85},
      // Draws: form, subject, verb, relation, d.
      {2, DrawScript().pick(1, 1, 2).pick(3, 1, 5).pick(2, 1, 3).pick(1, 1, 6).pick(2, -4, 4),
       "Find the probability that any one of these cameras will fail before 7.25 years.  Round "
       "your answer to at least 4 decimal places.",
       "Probability", "0.3085", 31, 12},
      {2, DrawScript().pick(2, 1, 2).pick(1, 1, 3).pick(4, 1, 6).pick(1, -4, 4),
       "What percentage of cameras will wear out after 7.375 years?  Round your answer to at "
       "least 2 decimal places.",
       "Percentage", "59.87%", 0, 41},
      // Draws: form, subject, verb, lower, upper, i, j (t = mean + k sd / 2).
      {3,
       DrawScript()
           .pick(1, 1, 2)
           .pick(2, 1, 5)
           .pick(5, 1, 5)
           .pick(3, 1, 4)
           .pick(1, 1, 4)
           .pick(-2, -4, 3)
           .pick(2, -3, 4),
       "Find the probability that a randomly selected camera will survive at least 7 years but "
       "at most 8 years.  Round your answer to at least 4 decimal places.",
       "Probability", "0.6826", 21, 135},
      {3,
       DrawScript()
           .pick(1, 1, 2)
           .pick(1, 1, 5)
           .pick(1, 1, 5)
           .pick(1, 1, 4)
           .pick(2, 1, 4)
           .pick(1, -4, 3)
           .pick(3, -3, 4),
       "Find the probability that a given camera will last more than 7.75 years but less than "
       "8.25 years.  Round your answer to at least 4 decimal places.",
       "Probability", "0.2417", 11, 211},
      // Draws: form, subject, verb, i, j, wording, then its words.
      {4, DrawScript().pick(2, 1, 2).pick(2, 1, 3).pick(-3, -4, 3).pick(1, -3, 4).pick(1, 1, 3),
       "What percentage of cameras will fail between 6.75 years and 7.75 years?  Round your "
       "answer to at least 2 decimal places.",
       "Percentage", "62.47%", 0, 2},
      {4,
       DrawScript()
           .pick(1, 1, 2)
           .pick(4, 1, 5)
           .pick(1, 1, 3)
           .pick(-3, -4, 3)
           .pick(-1, -3, 4)
           .pick(2, 1, 3)
           .pick(3, 1, 3)
           .pick(2, 1, 3),
       "Find the probability that a selected camera will wear out no sooner than 6.75 years but "
       "sooner than 7.25 years.  Round your answer to at least 4 decimal places.",
       "Probability", "0.2417", 41, 231},
      {4,
       DrawScript()
           .pick(2, 1, 2)
           .pick(2, 1, 3)
           .pick(-3, -4, 3)
           .pick(1, -3, 4)
           .pick(3, 1, 3)
           .pick(3, 1, 3)
           .pick(1, 1, 3),
       "What percentage of cameras will fail within 0.75 years of the mean life?  Round your "
       "answer to at least 2 decimal places.",
       "Percentage", "86.64%", 0, 1802},
      // Draws: cover, mean word, life word, subject, period end.
      {5, DrawScript().pick(2, 1, 2).pick(3, 1, 3).pick(1, 1, 3).pick(1, 1, 5).pick(7, 1, 9),
       "The manufacturer has decided to offer a warranty equal to the mean life of the camera, "
       "find the probability that a given camera will survive beyond the end of the warranty "
       "period.  Round your answer to at least 4 decimal places.",
       "Probability", "0.5", 11, 27},
      // Draws: decider, cover, k, qualifier, p.
      {6, DrawScript().pick(2, 1, 3).pick(2, 1, 2).pick(1, 1, 2).pick(1, 1, 4).pick(5, 1, 15),
       "If the production manager would like to establish a warranty such that only 5% of the "
       "cameras would be expected to fail within that period, what warranty period should be "
       "selected?  Round your answer to at least 2 decimal places.",
       "Warranty Period", "6.675", 12, 1},
      {6, DrawScript().pick(1, 1, 3).pick(1, 1, 2).pick(2, 1, 2).pick(2, 1, 3).pick(90, 85, 99),
       "If the manufacturer would like to establish a service contract such that more than 90% "
       "of the cameras would be expected to survive beyond that period, what service period "
       "should be selected?  Round your answer to at least 2 decimal places.",
       "Service Period", "6.86", 21, 2},
      // Draws: life kind, k, qualifier, p.
      {7, DrawScript().pick(2, 1, 4).pick(2, 1, 2).pick(1, 1, 3).pick(99, 85, 99),
       "Find the service life such that at least 99% of the cameras would be expected to "
       "survive beyond that time.  Round your answer to at least 2 decimal places.",
       "Service Life", "6.335", 12, 2},
      // Draws: life or period, average, failure noun, measure, p.
      {8, DrawScript().pick(4, 1, 4).pick(2, 1, 2).pick(2, 1, 2).pick(2, 1, 3).pick(12, 1, 15),
       "Find the warranty period that will produce an expected failure rate of only 12%.  Round "
       "your answer to at least 2 decimal places.",
       "Warranty Period", "6.91", 24, 22},
  };
  for (QuestionCase& c : cases) {
    GaussProblem p = camera();
    BuildQuestion(p, c.type, c.draws);
    EXPECT_EQ(p.QuestionText, c.text) << c.type;
    EXPECT_EQ(p.AnswerCaption, c.caption) << c.text;
    EXPECT_EQ(ShownAnswerText(p), c.shown) << c.text;
    EXPECT_EQ(p.WordCodeA, c.wordCodeA) << c.text;
    EXPECT_EQ(p.WordCodeB, c.wordCodeB) << c.text;
  }
}

TEST(Questions, OneTimeNeedsAtMostFourDecimals) {
  // sd 0.125: a quarter of it (0.03125) needs five decimals, so d is drawn again.
  GaussProblem p = camera();
  p.StdDeviation = 0.125f;
  p.MeanLife = 1.375f;
  DrawScript draws;
  draws.pick(1, 1, 2).pick(1, 1, 5).pick(1, 1, 5).pick(1, 1, 8).pick(1, -4, 4).pick(-3, -4, 4).pick(
      -2, -4, 4);
  BuildQuestion(p, 1, draws);
  EXPECT_FLOAT_EQ(p.GivenValue1, 1.4375f);
  EXPECT_NE(p.QuestionText.find("at least 1.4375 years"), std::string::npos) << p.QuestionText;
}

TEST(PercentZ, HalfwayPercentagesHaveThreeReadings) {
  struct Row {
    int percent;
    float high, low, mid;
  };
  const Row rows[] = {{85, 1.04f, 1.04f, 1.04f},
                      {88, 1.18f, 1.17f, 1.175f},
                      {90, 1.28f, 1.28f, 1.28f},
                      {94, 1.56f, 1.55f, 1.555f},
                      {95, 1.65f, 1.64f, 1.645f},
                      {99, 2.33f, 2.33f, 2.33f},
                      {84, 0, 0, 0},
                      {100, 0, 0, 0}};
  for (const Row& r : rows) {
    EXPECT_FLOAT_EQ(ZForPercentHigh(r.percent), r.high) << r.percent;
    EXPECT_FLOAT_EQ(ZForPercentLow(r.percent), r.low) << r.percent;
    EXPECT_FLOAT_EQ(ZForPercentMid(r.percent), r.mid) << r.percent;
  }
}

TEST(Checking, InverseQuestionsAcceptTheTimesOfAllThreeReadings) {
  // A radio of mean 110 years, sd 10: 5% failing gives 93.5, 93.6 or 93.55.
  GaussProblem p = camera();
  p.ProductIndex = 11;
  p.ProductName = "radio";
  p.StdDeviation = 10;
  p.MeanLife = 110;
  DrawScript draws;
  draws.pick(1, 1, 3).pick(2, 1, 2).pick(1, 1, 2).pick(1, 1, 4).pick(5, 1, 15);
  BuildQuestion(p, 6, draws);
  const std::pair<const char*, Verdict> entries[] = {
      {"93.5", Verdict::Correct},  {"93.50", Verdict::Correct}, {"93.6", Verdict::Correct},
      {"93.55", Verdict::Correct}, {"93.4", Verdict::Wrong},    {"0.935", Verdict::Wrong}};
  for (const auto& [entry, verdict] : entries) EXPECT_EQ(CheckAnswer(entry, p), verdict) << entry;
}

TEST(Checking, CorrectValuesRoundThroughTheirSevenDigitText) {
  // 7.5 - 1.65 x 0.5 is 6.675 as text, just below it as a single: it rounds to 6.68.
  GaussProblem p = camera();
  DrawScript draws;
  draws.pick(2, 1, 3).pick(2, 1, 2).pick(1, 1, 2).pick(1, 1, 4).pick(5, 1, 15);
  BuildQuestion(p, 6, draws);
  EXPECT_EQ(CheckAnswer("6.68", p), Verdict::Correct);
  EXPECT_EQ(CheckAnswer("6.67", p), Verdict::Wrong);
}

TEST(Checking, ScaleMistakesAreFoundOnlyInWrongAnswersOfTypes1To5) {
  GaussProblem probability = camera();
  DrawScript a;
  a.pick(1, 1, 2).pick(1, 1, 5).pick(1, 1, 5).pick(1, 1, 8).pick(-4, -4, 4);
  BuildQuestion(probability, 1, a);  // 0.1587
  GaussProblem percentage = camera();
  DrawScript b;
  b.pick(2, 1, 2).pick(5, 1, 5).pick(8, 1, 8).pick(-4, -4, 4);
  BuildQuestion(percentage, 1, b);  // 84.13
  const struct {
    const GaussProblem* part;
    const char* entry;
    Verdict verdict;
  } cases[] = {
      {&probability, "0.1587", Verdict::Correct},
      {&probability, "15.87", Verdict::ScaleMistake},
      {&probability, "15.8", Verdict::Wrong},
      {&percentage, "84.13", Verdict::Correct},
      {&percentage, "0.8413", Verdict::ScaleMistake},
      {&percentage, "0.84", Verdict::Wrong},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckAnswer(c.entry, *c.part), c.verdict) << c.entry;
}

}  // namespace gausslife_questions_test
