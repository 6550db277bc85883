// The walks of the teaching cycle, run on each tutor's row with the figures
// its students meet (see session_walks.h).
#include "shell/tests/session_walks.h"

#include <string>
#include <vector>

#include "platform/base/transcript.h"

namespace shell::testing {

void PrintTo(const SessionFigures& figures, std::ostream* os) { *os << figures.name; }

std::string WalkName(const ::testing::TestParamInfo<SessionFigures>& info) {
  return info.param.name;
}

namespace {

// Starts the next question with the figures' steps.
Advance Next(SessionEngine& e, const SessionFigures& r) {
  const Advance a = e.NextQuestion();
  if (a == Advance::NextQuestion) e.SetSteps(r.steps);
  return a;
}

}  // namespace

TEST_P(SessionWalk, PracticeSetEndsWithTheOfferToGoOn) {
  const SessionFigures& r = GetParam();
  SessionEngine e(r.settings);
  e.StartPractice();
  int asked = 0;
  while (Next(e, r) == Advance::NextQuestion) {
    ++asked;
    EXPECT_EQ(e.question(), asked);
    EXPECT_EQ(e.step(), 1);
    ASSERT_LE(asked, 50);
  }
  EXPECT_EQ(asked, r.practiceSet);
  EXPECT_EQ(e.ContinuePracticing(), Advance::NextQuestion);
  EXPECT_EQ(e.question(), 1);
}

TEST_P(SessionWalk, PracticeWrongTriesAndFormatsBringTheOffer) {
  const SessionFigures& r = GetParam();
  SessionEngine e(r.settings);
  e.StartPractice();
  Next(e, r);
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < r.boxesBeforeOffer; ++i) {
      EXPECT_EQ(e.Wrong(), Response::WrongBox) << i;
      e.TriedAgain();
    }
    EXPECT_EQ(e.Wrong(), Response::OfferAnswer);
    // Declined (the first round) or left standing, the offer's tries count afresh.
    if (round == 0) e.CountTriesAfresh();
    if (r.settings.triesCountedOnTryAgain && round > 0) e.CountTriesAfresh();
  }
  EXPECT_EQ(e.strikes(), 0);
  // A right answer closes the step's tries.
  e.Wrong();
  e.Right();
  EXPECT_EQ(e.wrongTries(), 0);
  if (r.formatsBeforeOffer > 0) {
    for (int i = 0; i < r.formatsBeforeOffer; ++i)
      EXPECT_EQ(e.ImproperFormat(), Response::FormatBack) << i;
    EXPECT_EQ(e.ImproperFormat(), Response::FormatOffer);
    EXPECT_EQ(e.ImproperFormat(), Response::FormatBack);
    // A hint or a solution viewed counts the wrong tries afresh; the
    // improper formats of the step go on toward their offer.
    e.Wrong();
    e.CountTriesAfresh();
    EXPECT_EQ(e.wrongTries(), 0);
    for (int i = 1; i < r.formatsBeforeOffer; ++i)
      EXPECT_EQ(e.ImproperFormat(), Response::FormatBack) << i;
    EXPECT_EQ(e.ImproperFormat(), Response::FormatOffer);
  }
  // A new step counts afresh.
  e.Wrong();
  e.NextStep();
  EXPECT_EQ(e.wrongTries(), 0);
}

// Slips (a rounding to put right, a percentage for a probability): practice
// sends them back, then offers the answer and counts afresh; certification
// gives the step one chance, then takes each as a wrong answer. A right
// answer leaves them counted (the step may be submitted again), a new step
// counts afresh; they are no wrong tries.
TEST_P(SessionWalk, SlipsAreSentBackThenOfferedOrStruck) {
  const SessionFigures& r = GetParam();
  if (r.slipsBeforeOffer == 0) GTEST_SKIP() << "the tutor sends no slips back";
  SessionEngine e(r.settings);
  e.StartPractice();
  Next(e, r);
  for (int i = 0; i < r.slipsBeforeOffer; ++i) EXPECT_EQ(e.Slip(), Response::SlipBack) << i;
  EXPECT_EQ(e.Slip(), Response::SlipOffer);
  EXPECT_EQ(e.Slip(), Response::SlipBack);
  EXPECT_EQ(e.wrongTries(), 0);
  e.Right();
  EXPECT_EQ(e.slips(), 1);
  e.NextStep();
  EXPECT_EQ(e.slips(), 0);
  EXPECT_EQ(e.strikes(), 0);

  SessionEngine c(r.settings);
  c.StartCertification();
  Next(c, r);
  EXPECT_EQ(c.Slip(), Response::SlipBack);
  EXPECT_EQ(c.strikes(), 0);
  EXPECT_EQ(c.Slip(), Response::WrongBox);
  EXPECT_EQ(c.Slip(), Response::WrongBox);
  EXPECT_EQ(c.strikes(), 2);
  c.NextStep();
  EXPECT_EQ(c.Slip(), Response::SlipBack) << "a new step's chance";
}

// A certification answered right throughout: where the early pass is
// offered, then the set finished and the pass handed over once.
TEST_P(SessionWalk, CleanCertificationOffersTheEarlyPassAndHandsItOverOnce) {
  const SessionFigures& r = GetParam();
  SessionEngine e(r.settings);
  e.StartCertification();
  Where offered;
  int answers = 0;
  Advance a = Next(e, r);
  while (a == Advance::NextQuestion) {
    for (;;) {
      ASSERT_EQ(e.Right(), Response::Correct);
      ++answers;
      if (e.EarlyPassDue()) {
        EXPECT_EQ(offered.question, 0) << "offered twice";
        offered = {e.question(), e.step()};
        EXPECT_FALSE(e.EarlyPassAnswered(true));
        EXPECT_TRUE(e.passPending());
        EXPECT_TRUE(e.pass().passedThisRun) << "earned for the run, not yet handed over";
      }
      if (e.lastStep()) break;
      e.NextStep();
    }
    a = Next(e, r);
    ASSERT_LE(answers, 200);
  }
  EXPECT_EQ(offered.question, r.earlyPassAt.question);
  EXPECT_EQ(offered.step, r.earlyPassAt.step);
  EXPECT_EQ(e.correctCount(), answers);
  ASSERT_EQ(a, Advance::HandOverPass);
  std::vector<std::string> calls;
  const shell::CertificateCalls library{
      [&calls](int first) { calls.push_back("show " + std::to_string(first)); },
      [&calls] { calls.push_back("register"); }};
  EXPECT_TRUE(e.HandOver(library));
  // A second hand-over registers again as a repeat where the row says so.
  const bool repeats = r.settings.handOverRepeats;
  EXPECT_EQ(e.HandOver(library), repeats);
  e.HandOverOnQuit(library);
  EXPECT_EQ(calls, repeats ? (std::vector<std::string>{"show 1", "register", "show 0", "register"})
                           : (std::vector<std::string>{"show 1", "register"}));
  EXPECT_EQ(e.FinishCertification(), Advance::Completed);
}

// Stopping at the early pass hands it over; a pass pending at the last
// shown answer names the certificate on Submit where the tutor does.
TEST_P(SessionWalk, PassPendingAtTheLastShownAnswer) {
  const SessionFigures& r = GetParam();
  SessionEngine stop(r.settings);
  stop.StartCertification();
  Next(stop, r);
  while (!stop.EarlyPassDue()) {
    stop.Right();
    if (stop.EarlyPassDue()) break;
    if (stop.lastStep()) {
      ASSERT_EQ(Next(stop, r), Advance::NextQuestion);
    } else {
      stop.NextStep();
    }
  }
  EXPECT_TRUE(stop.EarlyPassAnswered(false));
  EXPECT_TRUE(stop.passPending());

  SessionEngine e(r.settings);
  e.StartCertification();
  Next(e, r);
  e.EarlyPassAnswered(true);  // the pass was earned earlier in the set
  while (!(e.lastQuestion() && e.lastStep())) {
    if (e.lastStep())
      Next(e, r);
    else
      e.NextStep();
    if (!e.lastStep()) {
      EXPECT_EQ(e.CaptionAfterShownAnswer(), r.settings.nextStepCaption);
    }
  }
  EXPECT_EQ(e.CaptionAfterShownAnswer(), r.lastCaption);
  if (r.lastCaption == shell::kCertificateCaption) {
    EXPECT_EQ(e.MoveOn(r.lastCaption), Advance::HandOverPass);
  }
}

TEST_P(SessionWalk, OneStrikeTooManyEndsTheCertification) {
  const SessionFigures& r = GetParam();
  SessionEngine e(r.settings);
  e.StartCertification();
  Next(e, r);
  for (int k = 1; k <= r.settings.strikesAllowed; ++k) {
    EXPECT_EQ(e.Wrong(), Response::WrongBox) << "strike " << k;
    EXPECT_EQ(e.strikes(), k);
    EXPECT_EQ(e.CaptionAfterShownAnswer(),
              e.lastStep() ? r.settings.nextProblemCaption : r.settings.nextStepCaption);
    ASSERT_NE(e.MoveOn(e.CaptionAfterShownAnswer()), Advance::Failed);
    if (e.step() == 1 && e.question() > 1) e.SetSteps(r.steps);
  }
  const Response last = e.Wrong();
  if (r.settings.strikeOut == StrikeOut::AtStrike) {
    EXPECT_EQ(last, Response::StruckOut);
  } else {
    EXPECT_EQ(last, Response::WrongBox);
    EXPECT_EQ(e.MoveOn(e.CaptionAfterShownAnswer()), Advance::Failed);
  }
  EXPECT_FALSE(e.EarlyPassDue());
  EXPECT_FALSE(e.pass().passedThisRun);
  const auto judged =
      e.Judged("q", "7", platform::transcript::Verdict::Wrong, "Your answer is incorrect.");
  EXPECT_EQ(judged.mode, "certification");
  EXPECT_EQ(judged.strikes, r.settings.strikesAllowed + 1);
  EXPECT_EQ(judged.problem, e.question());
  EXPECT_EQ(judged.step, e.step());
  EXPECT_EQ(judged.correctCount, 0);
}

}  // namespace shell::testing
