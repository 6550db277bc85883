// How a session counts answers and ends a certification.
#include "tutors/bomplanner/core/session.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace bomplanner {
namespace {

// What the Practice and Certification commands do to the session: the set
// begins, and the engine starts it.
void BeginPractice(SessionState& s) {
  s.NewSet();
  s.cycle().StartPractice();
}
void BeginCertification(SessionState& s) {
  s.NewSet();
  s.cycle().StartCertification();
}

// What the tutor's check and the session driver make of a judged answer.
enum class Verdict {
  Right,        // the correct-answer box
  Partial,      // certification: one more try, no strike
  Wrong,        // the wrong-answer box (a strike in certification)
  OfferAnswer,  // the fourth wrong try: the question whether to show the answer, no strike
};
Verdict Judge(SessionState& s, bool right, int errors = 0, int cells = 0) {
  switch (s.Take(right, errors, cells)) {
    case shell::Check::Right:
      s.cycle().Right();
      return Verdict::Right;
    case shell::Check::Slip:
      EXPECT_EQ(s.cycle().Slip(), shell::Response::SlipBack);
      return Verdict::Partial;
    default:
      return s.cycle().Wrong() == shell::Response::OfferAnswer ? Verdict::OfferAnswer
                                                               : Verdict::Wrong;
  }
}

// A certification brought to `problem` at `step`, `right` steps answered
// right on the way (the rest wrong, a strike each); after a certification
// passed earlier in the run where `earlierPass` says so.
SessionState CertificationAt(int problem, int step, int right, bool earlierPass = false) {
  SessionState s;
  if (earlierPass) {
    BeginCertification(s);
    s.cycle().EarnPass();
    s.cycle().HandOver({});
    s.EndSession();
  }
  BeginCertification(s);
  s.NextProblem();
  for (int p = 1, answered = 0; p < problem || s.step() < step; ++answered) {
    Judge(s, answered < right);
    if (s.step() < kStepsPerProblem) {
      s.BeginStep(s.step() + 1);
    } else {
      s.NextProblem();
      ++p;
    }
  }
  return s;
}

// The set's end: show_cert_code's flag as the hand-over gives it (-1: no
// code shown, the set failed), and whether the code is registered after.
struct SetEnd {
  int flag = -1;
  bool registered = false;
};
SetEnd FinishSet(SessionState& s) {
  SetEnd end;
  if (s.FinishCertification() != shell::Advance::Failed)
    s.cycle().HandOverAtSetEnd({[&end](int firstTime) { end.flag = firstTime; }, [] {}});
  end.registered = s.CertificateIssued();
  return end;
}

TEST(SessionCounting, WrongTriesStrikesAndTheOfferToShowTheAnswer) {
  SessionState practice;
  BeginPractice(practice);
  practice.NextProblem();
  const std::vector<Verdict> expected = {Verdict::Wrong, Verdict::Wrong, Verdict::Wrong,
                                         Verdict::OfferAnswer, Verdict::Wrong};
  for (Verdict v : expected) EXPECT_EQ(Judge(practice, false), v);
  EXPECT_EQ(practice.StrikeCount(), 0);
  // Practice gets no partial credit.
  practice.BeginStep(3);
  EXPECT_EQ(Judge(practice, false, 3, 27), Verdict::Wrong);

  SessionState cert;
  BeginCertification(cert);
  cert.NextProblem();
  cert.BeginStep(3);
  EXPECT_EQ(Judge(cert, false, 5, 27), Verdict::Partial);
  EXPECT_EQ(cert.StrikeCount(), 0);
  EXPECT_EQ(Judge(cert, false, 5, 27), Verdict::Wrong) << "partial credit once per step";
  EXPECT_EQ(cert.StrikeCount(), 1);
  cert.BeginStep(4);
  EXPECT_EQ(Judge(cert, false, 25, 39), Verdict::Wrong) << "more than 60 % wrong";
  cert.BeginStep(4);
  EXPECT_EQ(Judge(cert, false, 23, 39), Verdict::Partial);
  cert.BeginStep(1);
  EXPECT_EQ(Judge(cert, false, 1, 1), Verdict::Wrong) << "the tree gets no partial credit";
  EXPECT_EQ(Judge(cert, true), Verdict::Right);
  EXPECT_EQ(cert.CorrectSteps(), 1);
  // The fourth wrong try of a step offers the answer in certification too, with no strike.
  cert.BeginStep(2);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Judge(cert, false), Verdict::Wrong);
  EXPECT_EQ(cert.StrikeCount(), 6);
  EXPECT_EQ(Judge(cert, false), Verdict::OfferAnswer);
  EXPECT_EQ(cert.StrikeCount(), 6);

  // Right steps count in practice too, on into the next set; a certification starts afresh.
  SessionState run;
  BeginPractice(run);
  run.NextProblem();
  Judge(run, true);
  BeginPractice(run);
  run.NextProblem();
  Judge(run, true);
  EXPECT_EQ(run.CorrectSteps(), 2);
  BeginCertification(run);
  EXPECT_EQ(run.CorrectSteps(), 0);
}

TEST(SessionCertificate, StateTable) {
  struct Row {
    const char* what;
    bool earlierPass;      // a certification passed before this session in the run
    bool printBeforePass;  // Print Certificate during this session, before its pass
    bool passed;           // this session reached the pass mark (thirteen right steps,
                           // so in problem 4)
    bool printAfterPass;   // Print Certificate after this session's pass
    int problem;           // the problem reached without a pass
    bool endsEarly;        // a right step-4 answer ends the session at once
    int showFlag;          // show_cert_code's flag at the session's end (-1: none)
  };
  const Row rows[] = {
      {"nothing yet", false, false, false, false, 2, false, -1},
      {"an earlier pass reprinted, not passed here", true, true, false, false, 4, false, -1},
      {"an earlier pass reprinted, then passed here", true, true, true, false, 4, false, 1},
      {"passed, code not shown", false, false, true, false, 4, false, 1},
      {"passed and printed, problem 4 done", false, false, true, true, 4, true, 0},
  };
  for (const Row& r : rows) {
    SessionState s = r.passed ? CertificationAt(4, 2, kPassMark, r.earlierPass)
                              : CertificationAt(r.problem, 1, 0, r.earlierPass);
    EXPECT_EQ(s.PrintShowsCode(), r.earlierPass) << r.what;
    if (r.printBeforePass && s.PrintShowsCode()) s.PrintCertificate({});
    if (r.passed) {
      ASSERT_EQ(s.CorrectSteps(), kPassMark) << r.what;
      s.AcceptEarlyCertification(true);
    }
    if (r.printAfterPass && s.PrintShowsCode()) s.PrintCertificate({});
    EXPECT_EQ(s.StepFourEndsEarly(), r.endsEarly) << r.what;
    EXPECT_EQ(FinishSet(s).flag, r.showFlag) << r.what;
  }
}

TEST(SessionCertificate, OffersAndFinishing) {
  // The thirteenth right step brings the offer (at problem 4, step 2 with every step right).
  SessionState s = CertificationAt(4, 1, 11);
  Judge(s, true);
  EXPECT_FALSE(s.OffersEarlyCertification()) << "twelve right steps";
  s = CertificationAt(4, 2, 12);
  EXPECT_EQ(s.CorrectSteps(), 12);
  Judge(s, true);
  EXPECT_TRUE(s.OffersEarlyCertification());
  // Not at the last step of the last problem.
  s = CertificationAt(4, 4, 12);
  Judge(s, true);
  EXPECT_EQ(s.CorrectSteps(), 13);
  EXPECT_FALSE(s.OffersEarlyCertification()) << "not at the last step of the last problem";
  EXPECT_TRUE(s.LastProblemDone());
  EXPECT_FALSE(s.TooManyStrikes());
  EXPECT_EQ(s.CaptionAfterPlanAnswer(), "&Certificate");
  EXPECT_EQ(s.WrongBoxFirstCaption(), "&Certificate");
  // The set finished straight from its last step, the pass unmarked, shows
  // the code as a repeat; finished by the next problem's start, which marks
  // the pass earned first (as a right last answer does), it shows as new.
  // Either way it is registered.
  SessionState next = s;
  next.NoteProblemStart();
  for (auto [state, flag] : {std::pair<SessionState*, int>{&s, 0}, {&next, 1}}) {
    const SetEnd end = FinishSet(*state);
    EXPECT_EQ(end.flag, flag);
    EXPECT_TRUE(end.registered);
    EXPECT_TRUE(state->PrintShowsCode());
  }
  // Four strikes: no certificate.
  s = CertificationAt(4, 4, 11);
  Judge(s, false);
  EXPECT_TRUE(s.TooManyStrikes());
  EXPECT_EQ(s.CaptionAfterPlanAnswer(), "&Next Problem");
  s = CertificationAt(3, 4, 12);
  EXPECT_EQ(s.WrongBoxFirstCaption(), "&Next Problem");
  s.BeginStep(2);
  EXPECT_EQ(s.WrongBoxFirstCaption(), "&Next Step");
  // The pass mark is checked, not only the strikes: three strikes, two offers
  // of the answer, eleven right steps.
  s = CertificationAt(4, 2, 11);
  Judge(s, false);
  Judge(s, false);
  Judge(s, false);
  Judge(s, false);
  EXPECT_FALSE(s.ReachedPassMark());

  SessionState p;
  BeginPractice(p);
  p.NextProblem();
  EXPECT_EQ(p.WrongBoxViewCaption(), "Display &Hint");
  p.HintSeen[1] = p.HintSeen[2] = true;
  EXPECT_EQ(p.WrongBoxViewCaption(), "Display &Hint");
  p.HintSeen[3] = true;
  EXPECT_EQ(p.WrongBoxViewCaption(), "Display &Solution");
  EXPECT_EQ(StepOfCaption("Master Schedule & BOMPLANNER"), 4);
}

}  // namespace
}  // namespace bomplanner
