// How a session counts answers and ends a certification.
#include "tutors/bomplanner/core/session.h"

#include <gtest/gtest.h>

#include <vector>

namespace bomplanner {
namespace {

TEST(SessionCounting, WrongTriesStrikesAndTheOfferToShowTheAnswer) {
  SessionState practice;
  practice.StartPractice();
  practice.step = 1;
  const std::vector<Verdict> expected = {Verdict::Wrong, Verdict::Wrong, Verdict::Wrong,
                                         Verdict::OfferAnswer, Verdict::Wrong};
  for (Verdict v : expected) EXPECT_EQ(practice.Judge(false), v);
  EXPECT_EQ(practice.StrikeCount, 0);
  // Practice gets no partial credit.
  practice.WrongTries = 0;
  practice.step = 3;
  EXPECT_EQ(practice.Judge(false, 3, 27), Verdict::Wrong);

  SessionState cert;
  cert.StartCertification();
  cert.step = 3;
  EXPECT_EQ(cert.Judge(false, 5, 27), Verdict::Partial);
  EXPECT_TRUE(cert.PartialRetry);
  EXPECT_EQ(cert.StrikeCount, 0);
  EXPECT_EQ(cert.Judge(false, 5, 27), Verdict::Wrong) << "partial credit once per step";
  EXPECT_EQ(cert.StrikeCount, 1);
  cert.WrongTries = 0;
  cert.PartialRetry = false;
  cert.step = 4;
  EXPECT_EQ(cert.Judge(false, 25, 39), Verdict::Wrong) << "more than 60 % wrong";
  cert.WrongTries = 0;
  EXPECT_EQ(cert.Judge(false, 23, 39), Verdict::Partial);
  EXPECT_FALSE(cert.PartialRetry) << "left alone in step 4";
  cert.WrongTries = 0;
  cert.step = 1;
  EXPECT_EQ(cert.Judge(false, 1, 1), Verdict::Wrong) << "the tree gets no partial credit";
  EXPECT_EQ(cert.Judge(true), Verdict::Right);
  EXPECT_EQ(cert.CorrectSteps, 1);
}

TEST(SessionCertificate, StateTable) {
  struct Row {
    const char* what;
    bool earlierPass;      // a certification passed before this session in the run
    bool printBeforePass;  // Print Certificate during this session, before its pass
    bool passed;           // this session reached the pass mark
    bool printAfterPass;   // Print Certificate after this session's pass
    int problem;
    bool endsEarly;  // a right step-4 answer ends the session at once
    int showFlag;    // show_cert_code's flag at the session's end
  };
  const Row rows[] = {
      {"nothing yet", false, false, false, false, 2, false, 0},
      {"an earlier pass reprinted, not passed here", true, true, false, false, 4, false, 0},
      {"an earlier pass reprinted, then passed here", true, true, true, false, 4, false, 1},
      {"passed, code not shown", false, false, true, false, 4, false, 1},
      {"passed and printed during problem 2", false, false, true, true, 2, false, 0},
      {"passed and printed, problem 4 done", false, false, true, true, 4, true, 0},
  };
  for (const Row& r : rows) {
    SessionState s;
    s.CertificateEarned = r.earlierPass;
    s.StartCertification();
    s.problem = r.problem;
    if (r.printBeforePass && s.PrintShowsCode()) s.NotePrintShown();
    if (r.passed) {
      s.CorrectSteps = kPassMark;
      s.AcceptEarlyCertification();
    }
    if (r.printAfterPass && s.PrintShowsCode()) s.NotePrintShown();
    EXPECT_EQ(s.StepFourEndsEarly(), r.endsEarly) << r.what;
    EXPECT_EQ(s.ShowCertFlag(), r.showFlag) << r.what;
  }
}

TEST(SessionCertificate, OffersAndFinishing) {
  SessionState s;
  s.StartCertification();
  s.step = 2;
  s.CorrectSteps = 12;
  EXPECT_FALSE(s.OffersEarlyCertification());
  s.CorrectSteps = 13;
  EXPECT_TRUE(s.OffersEarlyCertification());
  s.step = 4;
  s.problem = 4;
  EXPECT_FALSE(s.OffersEarlyCertification()) << "not at the last step of the last problem";
  EXPECT_TRUE(s.FinishesAtNextProblem());
  s.StrikeCount = 4;
  EXPECT_FALSE(s.FinishesAtNextProblem());
  EXPECT_EQ(s.CaptionAfterPlanAnswer(), "&Next Problem");
  s.StrikeCount = 3;
  EXPECT_EQ(s.CaptionAfterPlanAnswer(), "&Certificate");
  EXPECT_EQ(s.WrongBoxFirstCaption(), "&Certificate");
  s.problem = 3;
  EXPECT_EQ(s.WrongBoxFirstCaption(), "&Next Problem");
  s.step = 2;
  EXPECT_EQ(s.WrongBoxFirstCaption(), "&Next Step");
  // The pass mark is checked, not only the strikes.
  s.CorrectSteps = 12;
  EXPECT_FALSE(s.ReachedPassMark());

  SessionState p;
  p.StartPractice();
  p.step = 1;
  EXPECT_EQ(p.WrongBoxViewCaption(), "Display &Hint");
  p.HintSeen[1] = p.HintSeen[2] = true;
  EXPECT_EQ(p.WrongBoxViewCaption(), "Display &Hint");
  p.HintSeen[3] = true;
  EXPECT_EQ(p.WrongBoxViewCaption(), "Display &Solution");
  EXPECT_EQ(StepOfCaption("Master Schedule & BOMPLANNER"), 4);
}

}  // namespace
}  // namespace bomplanner
