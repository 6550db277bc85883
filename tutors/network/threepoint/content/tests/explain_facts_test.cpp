// The facts Explain Error reads, gathered from a seeded problem, the step
// state and the record the checks leave: the precedence rows compare a right
// drawing as right and a drawing short of an activity as wrong, the rows and
// activities follow the problem's letters, and the item's path and value are
// the ones asked.
#include "tutors/network/threepoint/content/explain_facts.h"

#include <gtest/gtest.h>

#include "platform/forms/language/random.h"
#include "tutors/network/lib/precedence.h"

namespace threepoint::content {
namespace {

struct Fixture {
  Fixture() {
    forms::TwisterRandom random(11);
    GeneratorState state;
    GenerateProblem(problem, state, GenerationInputs{}, random);
    drawing = problem.network();
  }
  explain::ExplainFacts Gather() { return GatherExplainFacts({&s, &f, &e, &problem, &drawing}); }
  GeneratedProblem problem;
  SessionState s;
  FlowState f;
  ExplainInputs e;
  network::Network drawing;
};

int MismatchedRows(const explain::ExplainFacts& facts) {
  int wrong = 0;
  for (const explain::PrecedenceFacts& row : facts.precedence)
    if (network::SameActivitySet(row.problemPrecedes, row.studentPrecedes, true) == -1) ++wrong;
  return wrong;
}

TEST(ExplainFacts, PrecedenceRowsCompareTheDrawingWithTheProblem) {
  Fixture fx;
  fx.s.currentStep = 1;
  const network::Network& net = fx.problem.network();
  explain::ExplainFacts facts = fx.Gather();
  ASSERT_FALSE(facts.precedence.empty());
  EXPECT_EQ(MismatchedRows(facts), 0) << "the problem's own network is drawn right";
  for (std::size_t k = 0; k < facts.precedence.size(); ++k) {
    const std::string letter(1, static_cast<char>('A' + k));
    EXPECT_EQ(facts.precedence[k].letter, letter);
    ASSERT_LT(k, facts.activities.size());
    const network::NetActivity& a =
        net.activities[static_cast<std::size_t>(net.activityIndexExact(letter))];
    EXPECT_EQ(facts.activities[k].letter, letter);
    EXPECT_EQ(facts.activities[k].optimistic, a.optimistic);
    EXPECT_EQ(facts.activities[k].pessimistic, a.pessimistic);
    EXPECT_FLOAT_EQ(facts.activities[k].time, a.time);
  }
  EXPECT_EQ(facts.nodeCount, net.nodeCount);

  // The last activity left out of the drawing breaks at least one row.
  --fx.drawing.activityCount;
  facts = fx.Gather();
  EXPECT_GE(MismatchedRows(facts), 1);
  EXPECT_EQ(facts.drawnNames.size(), static_cast<std::size_t>(net.activityCount - 1));
}

TEST(ExplainFacts, TheItemAskedAndTheValueAsTheCheckTookIt) {
  Fixture fx;
  fx.s.currentStep = 2;
  fx.f.stepPart = 1;
  fx.f.stepItem = 2;
  fx.e.studentValue = 5.0004;
  fx.e.errorCode = 21;
  explain::ExplainFacts facts = fx.Gather();
  EXPECT_EQ(facts.step, 2);
  EXPECT_EQ(facts.item, 2);
  EXPECT_DOUBLE_EQ(facts.submittedValue, 5.0f);

  ASSERT_GE(fx.problem.paths.count, 2);
  fx.s.currentStep = 6;
  fx.s.cycle.StartCertification();
  fx.f.stepPart = 3;
  fx.e.answerText = "0.5";
  facts = fx.Gather();
  EXPECT_TRUE(facts.certification);
  EXPECT_EQ(facts.path.letters, fx.problem.paths.letters[1]);
  EXPECT_FLOAT_EQ(facts.path.z, fx.problem.z[1]);
  EXPECT_FLOAT_EQ(facts.path.probability, fx.problem.probability[1]);
  EXPECT_EQ(facts.pathLetters, fx.problem.paths.letters[1]);
  EXPECT_EQ(facts.answerText, "0.5");
  ASSERT_NE(facts.zForProbability, nullptr);
  EXPECT_NEAR(facts.zForProbability(0.9525f), 1.67f, 0.011f);
}

}  // namespace
}  // namespace threepoint::content
