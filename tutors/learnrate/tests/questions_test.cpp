// The question types: the order of types through a session, the ranges of
// every drawn value, the correct answers from the LcTable and the check of
// a submitted answer, with the examples of the lecture.
#include "tutors/learnrate/engine/questions.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/forms/language/format.h"

namespace learnrate {
namespace {

// Covers two hundred sessions of ten questions. Types 1 to 8 go into a set for the first eight
// questions, so a set of eight means that all of them came up once. Questions 9 and 10 are
// compared just with the question before them, so question 10 may bring back the type of question
// 8.
TEST(QuestionHistory, EightDifferentTypesThenTwoThatDoNotRepeatTheLast) {
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    forms::TwisterRandom random(seed);
    QuestionHistory history;
    // The remainder runs from 0 to 8, so sessions start both from a real type and from 0, which is
    // no type: seed 17 gives 8, seed 18 gives 0.
    int previous = static_cast<int>(seed % 9);  // the type the last session ended with
    std::set<int> first8;
    std::vector<int> types;
    for (int n = 1; n <= 10; ++n) {
      const int type = history.Pick(random, n, previous);
      ASSERT_GE(type, 1);
      ASSERT_LE(type, 8);
      if (n <= 8) first8.insert(type);
      if (n >= 9) {
        EXPECT_NE(type, previous) << "seed " << seed << " question " << n;
      }
      types.push_back(type);
      previous = type;
    }
    EXPECT_EQ(first8.size(), 8u) << "seed " << seed;
  }
}

TEST(Questions, DrawnValuesStayInTheirRanges) {
  forms::TwisterRandom random(77);
  for (int round = 0; round < 300; ++round)
    for (int type = 1; type <= 8; ++type) {
      const LearningQuestion q = MakeQuestion(type, random);
      ASSERT_EQ(q.type, type);
      EXPECT_TRUE(q.learningPercent == 75 || q.learningPercent == 80 || q.learningPercent == 85 ||
                  q.learningPercent == 90);
      EXPECT_FALSE(q.question.empty());
      EXPECT_GT(q.correctAnswer, 0) << "type " << type;
      switch (type) {
        case 1:
          EXPECT_GE(q.firstUnitTime, 10);
          EXPECT_LE(q.firstUnitTime, 60);
          EXPECT_GE(q.askedUnits, 3);
          EXPECT_LE(q.askedUnits, 40);
          break;
        case 2:
          EXPECT_GE(q.askedUnits, 4);
          EXPECT_LE(q.askedUnits, 40);
          break;
        case 3:
          EXPECT_GE(q.givenTime, 100);
          EXPECT_LE(q.givenTime, 200);
          EXPECT_GE(q.givenUnits, 2);
          EXPECT_LE(q.givenUnits, 16);
          break;
        case 4:
          EXPECT_GE(q.fromUnit, 5);
          EXPECT_LE(q.fromUnit, 25);
          EXPECT_GT(q.askedUnits, q.fromUnit);
          EXPECT_LE(q.askedUnits, 40);
          break;
        case 5: {
          float last = q.firstUnitTime;
          EXPECT_GE(last, 15);
          EXPECT_LE(last, 45);
          for (float t : q.unitTimes) {
            EXPECT_LT(t, last);
            last = t;
          }
          EXPECT_EQ(q.correctAnswer, static_cast<float>(q.learningPercent));
          break;
        }
        case 6:
          EXPECT_GE(q.givenUnits, 2);
          EXPECT_LE(q.givenUnits, 11);
          // At least two units are left to estimate, which suits the plural "units" in the
          // question's text; with givenUnits at its top of 11, askedUnits starts at 13.
          EXPECT_GE(q.askedUnits, q.givenUnits + 2);
          EXPECT_LE(q.askedUnits, 40);
          break;
        case 7:
          EXPECT_GE(q.askedUnits, 3);
          EXPECT_LE(q.askedUnits, 40);
          break;
        case 8:
          EXPECT_GE(q.givenTime, 100);
          EXPECT_LE(q.givenTime, 300);
          EXPECT_GE(q.givenUnits, 2);
          break;
      }
    }
}

// A question of the type with these values and its answers.
LearningQuestion made(int type, int percent, float t1, int a, int b) {
  // The meaning of a and b follows the type: units asked for 1, 2 and 7, where b is ignored; a
  // time and its units for 3 and 8; the two ends of the range for 4. Type 5 has no case here, as
  // its answer comes from unit times and percentQuestion builds it.
  LearningQuestion q;
  q.type = type;
  q.learningPercent = percent;
  q.firstUnitTime = t1;
  switch (type) {
    case 1:
    case 2:
    case 7:
      q.askedUnits = a;
      break;
    case 3:
    case 8:
      q.givenTime = a;
      q.givenUnits = b;
      break;
    case 4:
      q.fromUnit = a;
      q.askedUnits = b;
      break;
    case 6:
      // For type 6 the t1 argument is the time given for the first a units, cut to a whole number,
      // so pass whole hours. The first unit's time is then derived: 30 hrs for 3 units at 80%
      // gives 30 / 2.5021, about 11.99.
      q.givenTime = static_cast<int>(t1);
      q.givenUnits = a;
      q.askedUnits = b;
      break;
  }
  ComputeCorrectAnswer(q);
  return q;
}

// The expected answers are written out with four-decimal table values, so a changed table entry or
// formula shows here. Types 3 and 8 pass 0 for t1 because they are worked from givenTime.
TEST(Questions, CorrectAnswersReadTheTable) {
  struct Case {
    int type, percent;
    float t1;
    int a, b;
    double answer;
  };
  const Case cases[] = {
      {1, 85, 20, 8, 0, 20 * 0.6141},                 // t1 U(8)
      {2, 90, 20, 19, 0, 20 * 13.9737},               // t1 T(19)
      {3, 80, 0, 150, 16, 150 / 0.4096},              // t(k) / U(k)
      {4, 75, 20, 5, 16, 20 * 7.6353 - 20 * 2.9463},  // t1 T(n) - t1 T(k - 1): row of unit 4
      {7, 90, 30, 20, 0, 30 * 14.6079 - 30},          // t1 T(n) - t1
      {8, 75, 0, 200, 40, 200 / 13.7228},             // total / T(n)
      {6, 80, 30, 3, 8, 30 / 2.5021 * 5.3459 - 30},   // (total / T(m)) T(n) - total
  };
  for (const Case& c : cases) {
    const LearningQuestion q = made(c.type, c.percent, c.t1, c.a, c.b);
    EXPECT_NEAR(q.correctAnswer, c.answer, 1e-3) << "type " << c.type;
  }
  const LearningQuestion range = made(4, 75, 20, 5, 16);
  // The second accepted answer is built from products rounded to two decimals: 20 * 7.6353 =
  // 152.706 becomes 152.71 and 20 * 2.9463 = 58.926 becomes 58.93, leaving 93.78.
  EXPECT_NEAR(range.alternativeAnswer, 152.71 - 58.93, 1e-3);
  const LearningQuestion rest = made(6, 80, 30, 3, 8);
  EXPECT_NEAR(rest.firstUnitTime, 30 / 2.5021, 1e-4);
  EXPECT_NEAR(rest.alternativeAnswer, 11.99 * 5.3459 - 30, 6e-3);
}

// A type 5 question with two unit times and no learningPercent set, so the percent has to come out
// of the times: 24 hrs for unit 2 against 30 for unit 1 is 80%.
LearningQuestion percentQuestion(float t1, float t2) {
  LearningQuestion q;
  q.type = 5;
  q.firstUnitTime = t1;
  q.unitTimes[0] = t2;
  ComputeCorrectAnswer(q);
  return q;
}

TEST(Questions, TheAnswerCheck) {
  const LearningQuestion eighty = percentQuestion(30.0f, 24.0f);
  EXPECT_EQ(eighty.correctAnswer, 80);
  EXPECT_EQ(CorrectAnswerText(eighty), "80 ");
  const LearningQuestion eightyFive = percentQuestion(15.1f, 12.8f);
  EXPECT_EQ(eightyFive.correctAnswer, 85);
  LearningQuestion unit = made(1, 85, 20, 8, 0);  // 12.282
  EXPECT_EQ(CorrectAnswerText(unit), "12.3 ");
  // A round answer makes the limits easy to read: 0.104 to either side still passes and 0.12 does
  // not. The text check above has to come first, as it needs the computed 12.282.
  unit.correctAnswer = 50.0f;
  struct Case {
    const LearningQuestion& q;
    const char* typed;
    bool accepted;
  };
  // For type 5, 80.2 is refused but 84.8 is taken, both 0.2 away from the whole percent, so the
  // accepted band is not the same for both questions. Empty and non-numeric input counts as wrong.
  const Case cases[] = {
      {eighty, "80", true},       {eighty, "80.1", true},      {eighty, "80.2", false},
      {eightyFive, "84.8", true}, {eightyFive, "85.05", true}, {eightyFive, "84.7", false},
      {unit, "50.104", true},     {unit, "49.896", true},      {unit, "50.12", false},
      {unit, "", false},          {unit, "abc", false},        {unit, "50", true},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckLearningAnswer(c.q, c.typed), c.accepted) << c.typed;
  // Types 4 and 6 also take the answer from rounded table products.
  LearningQuestion range = made(4, 75, 20, 5, 16);
  // Moves the main answer 0.5 away so that just the alternative can explain an acceptance: 93.86
  // lies 0.08 from 93.78 but 0.42 from 94.28.
  range.correctAnswer = range.alternativeAnswer + 0.5f;
  EXPECT_TRUE(CheckLearningAnswer(range, forms::Format(range.alternativeAnswer + 0.08, "0.00")));
  // The same numbers under type 1 are refused, which shows that the alternative is tied to the
  // type and not used whenever it is filled in.
  range.type = 1;
  EXPECT_FALSE(CheckLearningAnswer(range, forms::Format(range.alternativeAnswer + 0.08, "0.00")));
}

TEST(Questions, ImproperFormats) {
  for (const char* bad : {".", "1.2.3", "..5"}) EXPECT_TRUE(IsImproperFormat(bad)) << bad;
  for (const char* good : {"12.", ".5", "12", "12.5"}) EXPECT_FALSE(IsImproperFormat(good)) << good;
}

TEST(Questions, UnitSuffixesArticlesAndSentences) {
  // 11, 12 and 13 take "th" although they end in 1, 2 and 3, while 21, 22 and 33 go back to "st",
  // "nd" and "rd".
  const std::pair<int, const char*> units[] = {
      {1, "1st unit"},   {2, "2nd unit"},   {3, "3rd unit"},   {11, "11th unit"},
      {12, "12th unit"}, {13, "13th unit"}, {21, "21st unit"}, {22, "22nd unit"},
      {32, "32nd unit"}, {33, "33rd unit"}, {40, "40th unit"}};
  for (const auto& [n, text] : units) EXPECT_EQ(OrdinalUnitText(n), text);
  EXPECT_EQ(PercentArticle(75) + "75%", "a 75%");
  EXPECT_EQ(PercentArticle(80) + "80%", "an 80%");
  EXPECT_EQ(PercentArticle(85) + "85%", "an 85%");
  EXPECT_EQ(PercentArticle(90) + "90%", "a 90%");

  forms::TwisterRandom random(5);
  const LearningQuestion rest = MakeQuestion(6, random, 1.0f);
  EXPECT_EQ(rest.question, "Estimate the installation time (in hrs) for the last " +
                               std::to_string(rest.askedUnits - rest.givenUnits) +
                               " units.  Round your answer to at least 1 decimal place.");
  EXPECT_NE(PlainDataText(rest).find("\n    units.  Suppose the first "), std::string::npos)
      << PlainDataText(rest);
  // The same seed draws the same question, so the font factor alone accounts for the change: at
  // 1.6 the continuation line is indented by three blanks instead of four.
  forms::TwisterRandom again(5);
  EXPECT_NE(PlainDataText(MakeQuestion(6, again, 1.6f)).find("\n   units.  Suppose"),
            std::string::npos);
  forms::TwisterRandom r1(9);
  const LearningQuestion first = MakeQuestion(1, r1);
  EXPECT_EQ(first.question, "Estimate the time (in hrs) required to produce the " +
                                OrdinalUnitText(first.askedUnits) +
                                ".  Round your answer to at least 1 decimal place.");
  EXPECT_EQ(PlainDataText(first),
            "    The time taken for a worker to produce the \n    first unit of an activity is " +
                forms::ShortestText(first.firstUnitTime) + " hrs and the learning\n    curve " +
                "percent is " + std::to_string(first.learningPercent) + "%.");
}

// Every word problem that names the learning curve calls it so; the
// first-unit-from-unit type breaks the line between its two words.
TEST(Questions, EveryTypeNamesTheLearningCurve) {
  forms::TwisterRandom random(31);
  for (int round = 0; round < 20; ++round)
    for (int type = 1; type <= 8; ++type) {
      const std::string text = PlainDataText(MakeQuestion(type, random));
      EXPECT_EQ(text.find("rozur"), std::string::npos) << "type " << type << ": " << text;
      if (type == 3) {
        EXPECT_NE(text.find(" learning\ncurve."), std::string::npos) << text;
      }
    }
}

}  // namespace
}  // namespace learnrate
