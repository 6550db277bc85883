// The template's sessions on the R-chart: its own suite, then what the
// R-chart's rules make of a set: no shared average range in any set of a
// run, the upper limit from the unrounded average range, the strikes that
// still pass and the Print Certificate menu.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tutors/controlchart/lib/engine/tests/kit/session_fixture.h"
#include "tutors/controlchart/lib/engine/tests/kit/session_suite.h"
#include "tutors/controlchart/range/rchart_profile.h"

namespace controlchart::kit {

// The case holds a factory instead of a profile, so each call makes a fresh one owned by its
// caller.
INSTANTIATE_TEST_SUITE_P(RChart, TemplateSession,
                         ::testing::Values(ProfileCase{
                             "RChart", [] { return std::make_unique<rchart::RChartProfile>(); }}),
                         ProfileCaseName);

namespace {

// These texts are keys in the host's scripted replies and must follow the engine's wording.
constexpr const char* kGoOn = "You have completed the practice session.";
constexpr const char* kPassMark = "You have answered enough problems correctly to certify.";

TEST(RChartSession, NoTwoProblemsOfASetShareAnAverageRangeInAnySetOfARun) {
  rchart::RChartProfile profile;
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    SessionRun run(profile, seed);
    int sets = 0;
    run.host.replies = {{kGoOn, Reply::Yes}};
    run.engine.Commands().StartPractice();
    std::vector<std::vector<Single>> centres(1);
    int counter = run.engine.ProblemCounter();
    centres.back().push_back(run.engine.CurrentProblem().centerLine);
    // The cap ends a session that never moves on; the check on sets after the loop then fails.
    for (int i = 0; i < 2000 && sets < 4; ++i) {
      run.Answer(true);
      // A right answer may lead only to the next step of the same problem, whose center line must
      // not be recorded twice.
      if (run.engine.ProblemCounter() == counter) continue;
      counter = run.engine.ProblemCounter();
      // The counter falling back to 1 marks a new set. The first set is not counted, so four sets
      // here means five lists, the last with just one problem.
      if (counter == 1) {
        ++sets;
        centres.emplace_back();
      }
      centres.back().push_back(run.engine.CurrentProblem().centerLine);
    }
    ASSERT_EQ(sets, 4);
    // Center lines are compared within a set only; different sets may repeat one.
    for (const std::vector<Single>& set : centres) {
      ASSERT_LE(set.size(), 5u);
      for (std::size_t a = 0; a < set.size(); ++a)
        for (std::size_t b = a + 1; b < set.size(); ++b) EXPECT_NE(set[a], set[b]) << seed;
    }
  }
}

TEST(RChartSession, TheUpperLimitFromTheUnroundedAverageRangeIsTakenForLaterSteps) {
  rchart::RChartProfile profile;
  for (std::uint32_t seed = 1; seed <= 400; ++seed) {
    SessionRun run(profile, seed);
    run.engine.Commands().StartPractice();
    const Problem& p = run.engine.CurrentProblem();
    const std::string exact = Format(rchart::Ranges(p).upperLimitExact, "0.000");
    // Only a seed whose two limits differ at three decimals tells anything. With n = 7 and ranges
    // summing to 0.50 over 11 samples, the average 0.04545 x 1.92 gives 0.087, but the rounded
    // 0.045 x 1.92 gives 0.086.
    if (Val(exact) == Val(Format(p.limits.upper, "0.000"))) continue;
    run.Answer(true);
    ASSERT_EQ(run.engine.CurrentStep(), 2);
    run.engine.SetAnswerText(exact);
    run.engine.Submit();
    EXPECT_EQ(run.engine.CurrentStep(), 3);
    EXPECT_EQ(run.host.shown.back().message.text, "Correct Answer!");
    // The accepted answer replaces the problem's own upper limit, so later steps work with the
    // student's figure.
    EXPECT_EQ(run.engine.CurrentProblem().limits.upper,
              RoundToPlaces(rchart::Ranges(p).upperLimitExact, 3, 6));
    return;
  }
  // Reached only when every seed was skipped, so the test cannot pass without having checked
  // anything.
  FAIL() << "no problem whose two upper limits differ";
}

TEST(RChartSession, StrikesAndThePassMark) {
  // Thirty-five answers of which 32 certify; a wrong answer is a strike and
  // the fourth strike ends the certification at the next Submit.
  struct Strikes {
    int wrong;  // answers given wrong, one each at the first steps
    bool certified;
  };
  rchart::RChartProfile profile;
  // Three strikes leave 35 - 3 = 32 right answers, just enough; a fourth leaves 31.
  for (const Strikes& c : {Strikes{0, true}, Strikes{3, true}, Strikes{4, false}}) {
    SCOPED_TRACE(c.wrong);
    SessionRun run(profile, 5);
    run.host.replies = {{kPassMark, Reply::No}};
    run.engine.Commands().StartCertification();
    for (int i = 0; i < c.wrong; ++i) {
      run.Answer(false);
      ASSERT_TRUE(run.engine.WrongBoxUp());
      // A wrong answer leaves its box up. Both calls are needed to reach the next step, and after
      // the fourth strike this Submit is the one that ends the certification.
      run.engine.WrongBoxLeftButton();  // "Display Answer"
      run.engine.Submit();              // "Next Step"
    }
    run.AnswerRightUntilIdle();
    EXPECT_EQ(run.engine.Flags().earned, c.certified);
    EXPECT_EQ(run.library.calls.empty(), !c.certified);
    if (c.certified) {
      // The count is 32 even without a strike, because the No to the pass mark message ends the
      // run there.
      EXPECT_EQ(run.engine.CorrectCount(), 32);
    }
  }
}

TEST(RChartSession, PrintCertificateBeforeAndAfterAPassedCertification) {
  rchart::RChartProfile profile;
  SessionRun run(profile, 3);
  run.engine.PrintCertificate();
  EXPECT_EQ(run.library.calls, (std::vector<std::string>{"PrintCertFromModule 29 63"}));
  // Cleared so that the next comparison sees only the calls made by the certification.
  run.library.calls.clear();
  run.host.replies = {{kPassMark, Reply::No}};
  run.engine.Commands().StartCertification();
  run.AnswerRightUntilIdle();
  ASSERT_EQ(run.library.calls, (std::vector<std::string>{"show_cert_code Ada Byron 29 63 1",
                                                         "register_cert_code S-1001 29 63"}));
  run.library.calls.clear();
  run.engine.PrintCertificate();
  // The menu repeats both calls in the same order, but the last argument of the first is now 0,
  // where passing gave 1.
  EXPECT_EQ(run.library.calls, (std::vector<std::string>{"show_cert_code Ada Byron 29 63 0",
                                                         "register_cert_code S-1001 29 63"}));
}

}  // namespace
}  // namespace controlchart::kit
