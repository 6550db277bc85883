// The p-chart's certification rules on the session engine: the threshold of
// 34 correct answers, the three strikes a set allows, and the short test
// mode's one problem with one strike; then what Print Certificate does after
// each way a run can stand.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tutors/controlchart/defectshare/pchart_profile.h"
#include "tutors/controlchart/lib/engine/tests/kit/session_fixture.h"

namespace controlchart::pchart {
namespace {

using kit::SessionRun;

constexpr const char* kThreshold = "You have answered enough problems correctly to certify.";
constexpr const char* kTooMany =
    "Sorry! You have made too many errors to certify at this time.  Please try again.";
const std::vector<std::string> kFirstShowing = {"show_cert_code Ada Byron 29 88 1",
                                                "register_cert_code S-1001 29 88"};

// Whether the answer window's main button moves on rather than takes an answer.
bool Advance(const ChartSession& engine) {
  const std::string& caption = engine.Controls().answer.submitCaption;
  return caption == "&Next Step" || caption == "&Next Problem" || caption == "&Certificate";
}

// Answers a certification: the answers numbered in `wrong` (1-based, in the
// order given) wrong, each followed by the wrong-answer box's left button
// (the answer displayed) and the move on; every other answer right. The
// threshold question is answered Yes (finish the problems). Returns the
// number of answers given.
int Certify(SessionRun& run, const std::set<int>& wrong) {
  run.host.replies = {{kThreshold, Reply::Yes}};
  run.engine.Commands().StartCertification();
  int given = 0;
  for (int i = 0; i < 200 && run.engine.Mode() != SessionMode::Idle; ++i) {
    if (Advance(run.engine)) {
      run.engine.Submit();
      continue;
    }
    ++given;
    if (wrong.count(given)) {
      run.Answer(false);
      EXPECT_TRUE(run.engine.WrongBoxUp()) << "answer " << given;
      run.engine.WrongBoxLeftButton();
    } else {
      run.Answer(true);
    }
  }
  EXPECT_EQ(run.engine.Mode(), SessionMode::Idle);
  return given;
}

TEST(PChartCertification, StrikeAndThresholdSequences) {
  struct Case {
    const char* name;
    bool shortMode;
    std::set<int> wrong;
    int thresholdAfterCorrect;  // the correct answers when it is reached; 0: never
    bool certified;
  };
  const Case cases[] = {
      {"34 correct answers reach the threshold", false, {}, 34, true},
      {"three strikes, then finishing the set passes", false, {1, 9, 20}, 0, true},
      {"the fourth strike ends the session", false, {1, 2, 3, 4}, 0, false},
      {"short mode: 6 of 7 with one strike", true, {7}, 6, true},
      {"short mode: a strike early, then the set finished", true, {3}, 0, true},
      {"short mode: the second strike ends it", true, {1, 2}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PChartProfile profile;
    profile.ReadCommandLine(c.shortMode ? "DEFECTSHARE.EXE XHGWS|PXP" : "DEFECTSHARE.EXE DADOR");
    SessionRun run(profile);
    Certify(run, c.wrong);
    const kit::Shown* threshold = run.host.Find(kThreshold);
    if (c.thresholdAfterCorrect == 0) {
      EXPECT_EQ(threshold, nullptr);
    } else {
      ASSERT_NE(threshold, nullptr);
      EXPECT_EQ(run.host.Count(kThreshold), 1);
    }
    EXPECT_EQ(run.host.Count(kTooMany), c.certified ? 0 : 1);
    EXPECT_EQ(run.library.calls, c.certified ? kFirstShowing : std::vector<std::string>{});
    EXPECT_EQ(run.engine.Flags().earned, c.certified);
  }
}

// The threshold question comes right after the answer that makes 34 (6 in the
// short test mode), not one earlier or later.
TEST(PChartCertification, ThresholdComesWithTheAnswerThatReachesIt) {
  for (const bool shortMode : {false, true}) {
    SCOPED_TRACE(shortMode ? "short mode" : "plain");
    PChartProfile profile;
    profile.ReadCommandLine(shortMode ? "X XHGWS|PXP" : "X DADOR");
    SessionRun run(profile);
    run.host.replies = {{kThreshold, Reply::Yes}};
    run.engine.Commands().StartCertification();
    const int needed = shortMode ? 6 : 34;
    int correctBefore = -1;
    for (int i = 0; i < 200 && run.engine.Mode() != SessionMode::Idle; ++i) {
      if (Advance(run.engine)) {
        run.engine.Submit();
        continue;
      }
      const int before = run.engine.CorrectCount();
      const std::size_t shownBefore = run.host.shown.size();
      run.Answer(true);
      for (std::size_t k = shownBefore; k < run.host.shown.size(); ++k)
        if (run.host.shown[k].message.text.rfind(kThreshold, 0) == 0) correctBefore = before;
    }
    EXPECT_EQ(correctBefore + 1, needed);
  }
}

// Print Certificate: without a passed certification in this run it prints
// from the student's records; after one it shows the code again, first-time
// (and then counted as registered) only while the code of the session that
// reached the threshold is not registered yet; each showing registers it.
TEST(PChartCertification, PrintCertificateDecisionTable) {
  using Prepare = void (*)(SessionRun&);
  struct Case {
    const char* name;
    Prepare setup;
    std::vector<std::string> first, second;  // the calls of two prints in a row
  };
  const std::vector<std::string> print = {"PrintCertFromModule 29 88"};
  const std::vector<std::string> again = {"show_cert_code Ada Byron 29 88 0",
                                          "register_cert_code S-1001 29 88"};
  const Case cases[] = {
      {"no certification", [](SessionRun&) {}, print, print},
      {"a certification that failed",
       [](SessionRun& run) {
         Certify(run, {1, 2, 3, 4});
       },
       print, print},
      {"a passed set, registered when it ended", [](SessionRun& run) { Certify(run, {}); }, again,
       again},
      {"a passed set, then a new certification begun",
       [](SessionRun& run) {
         Certify(run, {});
         run.engine.Commands().StartCertification();
       },
       again, again},
      {"the threshold reached in the running session, not yet registered",
       [](SessionRun& run) {
         run.host.replies = {{kThreshold, Reply::Yes}};
         run.engine.Commands().StartCertification();
         for (int i = 0; i < 200 && run.host.Count(kThreshold) == 0; ++i) {
           if (Advance(run.engine))
             run.engine.Submit();
           else
             run.Answer(true);
         }
         ASSERT_EQ(run.engine.Mode(), SessionMode::Certification);
       },
       kFirstShowing, again},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PChartProfile profile;
    SessionRun run(profile);
    c.setup(run);
    run.library.calls.clear();
    run.engine.PrintCertificate();
    EXPECT_EQ(run.library.calls, c.first);
    run.library.calls.clear();
    run.engine.PrintCertificate();
    EXPECT_EQ(run.library.calls, c.second);
    if (c.first != print) {
      EXPECT_FALSE(run.engine.Controls().main.certificationSeries);
    }
  }
}

}  // namespace
}  // namespace controlchart::pchart
