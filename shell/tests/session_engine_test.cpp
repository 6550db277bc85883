// The teaching cycle's rules, each on a small row of its own. Each tutor's
// own row goes through the walks of shell/tests/session_walks.h in the
// tutor's tests.
#include "shell/session/session_engine.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/base/transcript.h"
#include "shell/tests/session_walks.h"

namespace {

using shell::Advance;
using shell::CertificateCaption;
using shell::EarlyPass;
using shell::PassLasts;
using shell::PracticeKeeps;
using shell::Response;
using shell::SessionEngine;
using shell::SessionSettings;
using shell::StrikeOut;
using shell::testing::SessionWalk;

SessionSettings Base(const char* tutor, int questions, int strikes, int steps) {
  SessionSettings s;
  s.tutor = tutor;
  s.questionsPerSession = questions;
  s.strikesAllowed = strikes;
  s.stepsPerQuestion = steps;
  return s;
}

// The shell's own row, as a tutor that changes nothing of it would run.
INSTANTIATE_TEST_SUITE_P(Default, SessionWalk,
                         ::testing::Values(shell::testing::SessionFigures{
                             "default", SessionSettings{}, 3, 5, 3, 3, {5, 1}, "&Certificate"}),
                         shell::testing::WalkName);

// Where the row counts a wrong try only when its box is left by Try Again,
// a box left for a hint keeps the count.
TEST(SessionEngine, TriesCountedOnTryAgainSkipTheBoxesLeftForAHint) {
  SessionSettings s = Base("t", 5, 2, 1);
  s.triesCountedOnTryAgain = true;
  SessionEngine e(s);
  e.StartPractice();
  e.NextQuestion();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(e.Wrong(), Response::WrongBox) << "hint " << i;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(e.Wrong(), Response::WrongBox);
    e.TriedAgain();
  }
  EXPECT_EQ(e.Wrong(), Response::OfferAnswer);
  EXPECT_EQ(e.wrongTries(), 3);
}

// The caption after the set's last shown answer by the row's rule, with no
// pass yet (the answer shown earns it where the caption names it), with a
// pass taken early, with one strike too many and with the pass registered.
TEST(SessionEngine, TheCertificateCaptionFollowsTheRow) {
  struct Case {
    CertificateCaption rule;
    bool atSetEnd, afterEarlyPass;  // "&Certificate" there
  };
  for (const Case& c : {Case{CertificateCaption::Never, false, false},
                        Case{CertificateCaption::PassPending, false, true},
                        Case{CertificateCaption::SetEnd, true, true}}) {
    const std::string name = std::to_string(static_cast<int>(c.rule));
    SessionSettings s = Base("t", 2, 1, 1);
    s.certificateCaption = c.rule;
    const auto caption = [](bool certificate) {
      return certificate ? shell::kCertificateCaption : shell::kNextProblemCaption;
    };
    SessionEngine e(s);
    e.StartCertification();
    e.NextQuestion();
    EXPECT_EQ(e.AnswerShown(), shell::kNextProblemCaption) << "not the last question";
    EXPECT_FALSE(e.pass().passed);
    e.NextQuestion();
    e.Wrong();
    EXPECT_EQ(e.AnswerShown(), caption(c.atSetEnd)) << name;
    EXPECT_EQ(e.pass().passed, c.atSetEnd) << name;
    e.HandOver({});
    EXPECT_EQ(e.AnswerShown(), shell::kNextProblemCaption) << name << ": registered";

    SessionEngine early(s);
    early.StartCertification();
    early.NextQuestion();
    early.EarlyPassAnswered(true);
    early.NextQuestion();
    EXPECT_EQ(early.CaptionAfterShownAnswer(), caption(c.afterEarlyPass)) << name;

    SessionEngine struck(s);
    struck.StartCertification();
    struck.NextQuestion();
    struck.NextQuestion();
    struck.Wrong();
    struck.Wrong();
    EXPECT_EQ(struck.AnswerShown(), shell::kNextProblemCaption) << name;
    EXPECT_FALSE(struck.pass().passed) << name;
    EXPECT_EQ(struck.MoveOn(shell::kNextProblemCaption), Advance::Failed) << name;
  }
}

// Where the row lets a pass taken early stand whatever the strikes after it,
// the set's last shown answer names the certificate with one strike too
// many, and moving on hands the pass over; where the strikes count, the
// same set fails.
TEST(SessionEngine, AnEarlyPassStandsOverLaterStrikesWhereTheRowSaysSo) {
  for (const bool heedsStrikes : {true, false}) {
    SessionSettings s = Base("t", 2, 1, 1);
    s.certificateCaptionHeedsStrikes = heedsStrikes;
    SessionEngine e(s);
    e.StartCertification();
    e.NextQuestion();
    e.EarlyPassAnswered(true);
    e.NextQuestion();
    e.Wrong();
    e.Wrong();
    ASSERT_TRUE(e.tooManyStrikes());
    const std::string caption = e.CaptionAfterShownAnswer();
    EXPECT_EQ(caption, heedsStrikes ? shell::kNextProblemCaption : shell::kCertificateCaption);
    EXPECT_EQ(e.MoveOn(caption), heedsStrikes ? Advance::Failed : Advance::HandOverPass);
  }
}

// A pass mark of right answers: the early pass when they reach it, whatever
// the answers left; the set's end fails short of it, strikes or none.
TEST(SessionEngine, APassMarkOfRightAnswersDecidesThePass) {
  SessionSettings s = Base("t", 2, 3, 2);
  s.passMark = 3;
  s.certificationTriesOffer = true;
  SessionEngine e(s);
  e.StartCertification();
  e.NextQuestion();
  // Four wrong tries of a step: three strikes, then the offer without one.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(e.Wrong(), Response::WrongBox);
  EXPECT_EQ(e.Wrong(), Response::OfferAnswer);
  EXPECT_EQ(e.strikes(), 3);
  e.NextStep();
  e.CountTry();  // a partly right answer
  EXPECT_EQ(e.strikes(), 3);
  e.Right();
  e.NextQuestion();
  e.Right();
  EXPECT_FALSE(e.EarlyPassDue());
  e.NextStep();
  e.Right();
  EXPECT_FALSE(e.EarlyPassDue()) << "not on the last answer";
  EXPECT_EQ(e.NextQuestion(), Advance::HandOverPass);

  SessionEngine shortOf(s);
  shortOf.StartCertification();
  shortOf.NextQuestion();
  shortOf.Right();
  shortOf.NextStep();
  shortOf.Right();
  EXPECT_FALSE(shortOf.EarlyPassDue());
  shortOf.NextQuestion();
  shortOf.Right();
  EXPECT_TRUE(shortOf.EarlyPassDue()) << "the third right answer";
  shortOf.NextStep();
  shortOf.Wrong();
  EXPECT_EQ(shortOf.NextQuestion(), Advance::HandOverPass);
  // Two right answers, one strike: within the strikes, short of the mark.
  SessionEngine failed(s);
  failed.StartCertification();
  failed.NextQuestion();
  failed.Right();
  failed.NextStep();
  failed.Right();
  failed.NextQuestion();
  failed.Wrong();
  failed.NextStep();
  failed.CountTry();
  EXPECT_EQ(failed.NextQuestion(), Advance::Failed);
}

// Right answers counted in practice go on from set to set; a certification
// counts afresh.
// A countdown of the early pass: only right answers of the last question
// from the row's step on count (several on one step, none for a wrong one),
// it is never asked at the last step, and a new certification starts afresh.
TEST(SessionEngine, AnEarlyPassCountdownCountsTheLastQuestionsRightAnswers) {
  SessionSettings s = Base("t", 2, 2, 4);
  s.earlyPass = EarlyPass::LastQuestion;
  s.earlyPassCountdown = 5;
  s.earlyPassCountFrom = 3;
  SessionEngine e(s);
  e.StartCertification();
  e.NextQuestion();
  e.SetStep(3);
  for (int i = 0; i < 5; ++i) e.Right();
  EXPECT_EQ(e.answersLeft(), 5) << "not the last question";
  e.NextQuestion();
  e.Right();
  EXPECT_EQ(e.answersLeft(), 5) << "before the step the countdown starts at";
  e.SetStep(3);
  e.Right();
  e.Right();
  EXPECT_EQ(e.answersLeft(), 3);
  EXPECT_FALSE(e.EarlyPassDue());
  e.Wrong();
  e.Right();
  EXPECT_EQ(e.answersLeft(), 2);
  EXPECT_FALSE(e.EarlyPassDue()) << "two left, one strike left";
  e.Right();
  EXPECT_TRUE(e.EarlyPassDue());
  e.SetStep(4);
  e.Right();
  EXPECT_EQ(e.answersLeft(), 0);
  EXPECT_FALSE(e.EarlyPassDue()) << "the last step";
  e.End();
  e.StartCertification();
  EXPECT_EQ(e.answersLeft(), 5);
}

// The enrolment library's calls as a list: "show 1", "register".
struct Library {
  std::vector<std::string> calls;
  bool registers = true;
  shell::CertificateCalls Calls(bool heeded = false) {
    shell::CertificateCalls c;
    c.show = [this](int first) { calls.push_back("show " + std::to_string(first)); };
    if (heeded) {
      c.tryRecord = [this] {
        calls.push_back("register");
        return registers;
      };
    } else {
      c.record = [this] { calls.push_back("register"); };
    }
    return c;
  }
  std::vector<std::string> Take() { return std::exchange(calls, {}); }
};
using Calls = std::vector<std::string>;

// Print Certificate: nothing of the library before a pass of this run; the
// set's pending pass handed over; a pass of an earlier set of the run handed
// over again or its code shown again, by the row.
TEST(SessionEngine, PrintCertificateShowsThePassOfTheRunByTheRow) {
  for (const auto rule : {shell::PrintHandsOver::Unregistered, shell::PrintHandsOver::Pending}) {
    SCOPED_TRACE(static_cast<int>(rule));
    SessionSettings s = Base("t", 5, 2, 3);
    s.printHandsOver = rule;
    SessionEngine e(s);
    Library ledger;
    EXPECT_EQ(e.PrintCertificate(ledger.Calls()), shell::PassCode::FromRecords);
    e.StartCertification();
    e.EarlyPassAnswered(true);
    EXPECT_EQ(e.PrintCertificate(ledger.Calls()), shell::PassCode::HandedOver);
    EXPECT_EQ(ledger.Take(), (Calls{"show 1", "register"}));
    EXPECT_EQ(e.PrintCertificate(ledger.Calls()), shell::PassCode::ShownAgain);
    EXPECT_EQ(ledger.Take(), (Calls{"show 0"}));
    e.End();
    e.StartCertification();  // forgets the set's pass and its registration
    const bool again = rule == shell::PrintHandsOver::Unregistered;
    EXPECT_EQ(e.PrintCertificate(ledger.Calls()),
              again ? shell::PassCode::HandedOver : shell::PassCode::ShownAgain);
    EXPECT_EQ(ledger.Take(), (again ? Calls{"show 1", "register"} : Calls{"show 0"}));
  }
  // A code shown again may be registered again.
  SessionSettings s = Base("t", 5, 2, 3);
  s.printHandsOver = shell::PrintHandsOver::Pending;
  s.printRegistersAgain = true;
  SessionEngine e(s);
  Library ledger;
  e.StartCertification();
  e.EarlyPassAnswered(false);
  e.HandOver(ledger.Calls());
  EXPECT_EQ(e.PrintCertificate(ledger.Calls()), shell::PassCode::ShownAgain);
  EXPECT_EQ(ledger.Take(), (Calls{"show 1", "register", "show 0", "register"}));
}

// A pass left pending by a certification that failed after its early pass
// shows its code again where only a running certification hands over.
TEST(SessionEngine, APendingPassOfAFailedSetIsShownAgainWhereTheRowSaysSo) {
  for (const auto rule :
       {shell::PrintHandsOver::Pending, shell::PrintHandsOver::PendingWhileCertifying}) {
    SCOPED_TRACE(static_cast<int>(rule));
    SessionSettings s = Base("t", 5, 2, 3);
    s.printHandsOver = rule;
    SessionEngine e(s);
    Library ledger;
    e.StartCertification();
    e.EarlyPassAnswered(true);
    e.End();
    const bool handsOver = rule == shell::PrintHandsOver::Pending;
    EXPECT_EQ(e.PrintCertificate(ledger.Calls()),
              handsOver ? shell::PassCode::HandedOver : shell::PassCode::ShownAgain);
    EXPECT_EQ(ledger.Take(), (handsOver ? Calls{"show 1", "register"} : Calls{"show 0"}));
    e.StartCertification();
    e.EarlyPassAnswered(true);
    EXPECT_EQ(e.PrintCertificate(ledger.Calls()), shell::PassCode::HandedOver);
    EXPECT_EQ(ledger.Take(), (Calls{"show 1", "register"}));
  }
}

// A pass earned in a later set of the run where the registration lasts:
// handed over once more where the row says so, else left with the code of
// the earlier one (shown again on request).
TEST(SessionEngine, AnEarnedPassRegistersAgainWhereTheRowSaysSo) {
  for (const bool registersAgain : {false, true}) {
    SCOPED_TRACE(registersAgain);
    SessionSettings s = Base("t", 5, 2, 3);
    s.passLasts = PassLasts::Registration;
    s.earnedPassRegistersAgain = registersAgain;
    SessionEngine e(s);
    Library ledger;
    e.StartCertification();
    EXPECT_TRUE(e.HandOverEarned(ledger.Calls()));
    EXPECT_EQ(ledger.Take(), (Calls{"show 1", "register"}));
    e.End();
    e.StartCertification();
    EXPECT_TRUE(e.pass().registered);
    EXPECT_EQ(e.HandOverEarned(ledger.Calls()), registersAgain);
    EXPECT_EQ(ledger.Take(), (registersAgain ? Calls{"show 1", "register"} : Calls{}));
    EXPECT_EQ(e.ShowPassCode(ledger.Calls()), shell::PassCode::ShownAgain);
    EXPECT_EQ(ledger.Take(), (Calls{"show 0"}));
  }
}

// Where each hand-over registers again, the code shows as a new pass's once
// after each pass earned, and Print Certificate marks the certificate
// registered also before a pass.
TEST(SessionEngine, RepeatedHandOversShowTheCodeAsNewOncePerPass) {
  SessionSettings s = Base("t", 5, 2, 3);
  s.handOverRepeats = true;
  s.printMarksRegistered = true;
  SessionEngine e(s);
  Library ledger;
  e.StartCertification();
  EXPECT_EQ(e.PrintCertificate(ledger.Calls()), shell::PassCode::FromRecords);
  EXPECT_TRUE(e.pass().registered);
  EXPECT_TRUE(ledger.Take().empty());
  e.EarnPass();
  EXPECT_TRUE(e.HandOver(ledger.Calls()));
  EXPECT_EQ(e.PrintCertificate(ledger.Calls()), shell::PassCode::HandedOver);
  EXPECT_EQ(ledger.Take(), (Calls{"show 1", "register", "show 0", "register"}));
  e.End();
  e.StartCertification();
  e.EarlyPassAnswered(true);  // a new pass: its code is new again
  e.HandOverOnQuit(ledger.Calls());
  EXPECT_EQ(ledger.Take(), (Calls{"show 1", "register"}));
}

// Where Print Certificate hands over only with no registration of the run
// standing: a registration of an earlier certification holds until an early
// pass is taken; the set's own registration outlives its early pass, and the
// set's end and each code shown again register again.
TEST(SessionEngine, AnEarlierCertificationsRegistrationHoldsUntilAnEarlyPass) {
  SessionSettings s = Base("t", 5, 2, 3);
  s.printHandsOver = shell::PrintHandsOver::NoRegistrationOfRun;
  s.earlyPassKeepsRegistration = true;
  s.earnedPassRegistersAgain = true;
  s.setEndRegistersAgain = true;
  s.printRegistersAgain = true;
  SessionEngine e(s);
  Library ledger;
  e.StartCertification();
  EXPECT_TRUE(e.EarlyPassAnswered(false));
  EXPECT_TRUE(e.HandOverEarned(ledger.Calls()));
  EXPECT_EQ(ledger.Take(), (Calls{"show 1", "register"}));
  e.End();

  e.StartCertification();
  EXPECT_TRUE(e.pass().earlierRegistered);
  EXPECT_FALSE(e.pass().registered);
  EXPECT_EQ(e.PrintCertificate(ledger.Calls()), shell::PassCode::ShownAgain);
  EXPECT_EQ(ledger.Take(), (Calls{"show 0", "register"}));
  EXPECT_FALSE(e.EarlyPassAnswered(true));
  EXPECT_FALSE(e.pass().earlierRegistered);
  EXPECT_EQ(e.PrintCertificate(ledger.Calls()), shell::PassCode::HandedOver);
  EXPECT_EQ(ledger.Take(), (Calls{"show 1", "register"}));
  e.HandOverAtSetEnd(ledger.Calls());
  EXPECT_EQ(ledger.Take(), (Calls{"show 0", "register"}));
  e.End();

  // A pass of the run never registered (its set failed after the early
  // pass): Print's registration in the next set stays over that set's early
  // pass, and stopping there hands the pass over once more.
  SessionEngine f(s);
  f.StartCertification();
  f.EarlyPassAnswered(true);
  f.End();
  f.StartCertification();
  EXPECT_FALSE(f.pass().earlierRegistered);
  EXPECT_EQ(f.PrintCertificate(ledger.Calls()), shell::PassCode::HandedOver);
  EXPECT_FALSE(f.EarlyPassAnswered(true));
  EXPECT_TRUE(f.pass().registered);
  f.HandOverOnQuit(ledger.Calls());
  EXPECT_TRUE(f.HandOverEarned(ledger.Calls()));
  EXPECT_EQ(ledger.Take(), (Calls{"show 1", "register", "show 1", "register"}));
}

// The set's end hands its pass over as new, or as a repeat where the row
// says so and the set's end earned it itself; a pass earned before the end
// shows as new either way, and each is registered once.
TEST(SessionEngine, APassTheSetsEndEarnsShowsAsARepeatWhereTheRowSaysSo) {
  struct Case {
    bool shownAgain, earnedBefore;
    Calls calls;
  };
  for (const Case& c :
       {Case{false, false, {"show 1", "register"}}, Case{true, false, {"show 0", "register"}},
        Case{true, true, {"show 1", "register"}}}) {
    SCOPED_TRACE(std::to_string(c.shownAgain) + std::to_string(c.earnedBefore));
    SessionSettings s = Base("t", 1, 2, 1);
    s.earlyPass = EarlyPass::Never;
    s.setEndPassShownAgain = c.shownAgain;
    SessionEngine e(s);
    Library ledger;
    e.StartCertification();
    e.NextQuestion();
    e.Right();
    if (c.earnedBefore) e.EarnPass();
    ASSERT_EQ(e.NextQuestion(), Advance::HandOverPass);
    e.HandOverAtSetEnd(ledger.Calls());
    EXPECT_EQ(ledger.Take(), c.calls);
    EXPECT_TRUE(e.pass().registered);
    EXPECT_TRUE(e.pass().passedThisRun);
    EXPECT_FALSE(e.HandOver(ledger.Calls()));
    EXPECT_EQ(e.FinishCertification(), Advance::Completed);
  }
}

// A registration the library could not make (the records were busy) leaves
// the pass to register: the next hand-over (on quitting) tries again. The
// answer comes from the tutor's registration call, under either name.
TEST(SessionEngine, AFailedRegistrationIsHandedOverAgain) {
  for (const bool answeredByRecord : {false, true}) {
    SCOPED_TRACE(answeredByRecord ? "record" : "tryRecord");
    SessionEngine e(Base("t", 5, 2, 3));
    Library ledger;
    auto calls = [&] {
      shell::CertificateCalls c = ledger.Calls(true);
      if (answeredByRecord) c.record = std::exchange(c.tryRecord, nullptr);
      return c;
    };
    ledger.registers = false;
    e.StartCertification();
    e.EarlyPassAnswered(true);
    EXPECT_TRUE(e.HandOver(calls()));
    EXPECT_TRUE(e.passPending());
    ledger.registers = true;
    e.HandOverOnQuit(calls());
    EXPECT_EQ(ledger.Take(), (Calls{"show 1", "register", "show 1", "register"}));
    EXPECT_TRUE(e.pass().registered);
  }
}

TEST(SessionEngine, PracticeKeepsItsRightAnswersFromSetToSetWhereTheRowSaysSo) {
  SessionSettings s = Base("t", 1, 1, 1);
  s.practiceCountsRightAnswers = true;
  s.practiceKeeps = PracticeKeeps::RightAnswers;
  SessionEngine e(s);
  e.StartPractice();
  e.NextQuestion();
  e.Right();
  e.StartPractice();
  e.NextQuestion();
  e.Right();
  EXPECT_EQ(e.correctCount(), 2);
  e.StartCertification();
  EXPECT_EQ(e.correctCount(), 0);
  s.practiceCountsRightAnswers = false;
  SessionEngine plain(s);
  plain.StartPractice();
  plain.NextQuestion();
  plain.Right();
  EXPECT_EQ(plain.correctCount(), 0);
}

// Cases the rows do not reach.
TEST(SessionEngine, ImproperFormatInCertificationCostsAStrikeUnlessSentBack) {
  SessionSettings s = Base("t", 5, 1, 3);
  SessionEngine e(s);
  e.StartCertification();
  e.NextQuestion();
  EXPECT_EQ(e.ImproperFormat(), Response::FormatShowAnswer);
  EXPECT_EQ(e.strikes(), 1);
  s.formatIsStrike = false;
  SessionEngine back(s);
  back.StartCertification();
  back.NextQuestion();
  EXPECT_EQ(back.ImproperFormat(), Response::FormatBack);
  EXPECT_EQ(back.strikes(), 0);
}

// The improper formats of a certification with one strike allowed, by when
// a strike too many ends it.
TEST(SessionEngine, ImproperFormatStrikesEndTheCertificationByTheRow) {
  struct Case {
    const char* name;
    StrikeOut strikeOut;
    bool afterBox;
    std::vector<Response> formats;  // the responses to improper formats one after another
  };
  const std::vector<Case> cases = {
      {"on the move on",
       StrikeOut::OnMoveOn,
       false,
       {Response::FormatShowAnswer, Response::FormatShowAnswer, Response::FormatShowAnswer}},
      {"at the strike",
       StrikeOut::AtStrike,
       false,
       {Response::FormatShowAnswer, Response::StruckOut, Response::StruckOut}},
      {"after the box",
       StrikeOut::OnMoveOn,
       true,
       {Response::FormatShowAnswer, Response::FormatStruckOut, Response::StruckOut}},
      {"after the box, at the strike",
       StrikeOut::AtStrike,
       true,
       {Response::FormatShowAnswer, Response::FormatStruckOut, Response::StruckOut}},
  };
  for (const Case& c : cases) {
    SessionSettings s = Base("t", 5, 1, 3);
    s.strikeOut = c.strikeOut;
    s.formatStrikeOutAfterBox = c.afterBox;
    SessionEngine e(s);
    e.StartCertification();
    e.NextQuestion();
    for (std::size_t i = 0; i < c.formats.size(); ++i)
      EXPECT_EQ(e.ImproperFormat(), c.formats[i]) << c.name << ", format " << i + 1;
    EXPECT_EQ(e.strikes(), 3) << c.name;
    // A wrong answer's strike follows strikeOut alone.
    SessionEngine w(s);
    w.StartCertification();
    w.NextQuestion();
    w.Wrong();
    EXPECT_EQ(w.Wrong(),
              c.strikeOut == StrikeOut::AtStrike ? Response::StruckOut : Response::WrongBox)
        << c.name;
  }
}

TEST(SessionEngine, StrikesCountedToTheSetsEndFailItThere) {
  SessionSettings s = Base("t", 1, 0, 2);
  s.strikeOut = StrikeOut::AtSetEnd;
  SessionEngine e(s);
  e.StartCertification();
  e.NextQuestion();
  e.Wrong();
  EXPECT_EQ(e.MoveOn(e.CaptionAfterShownAnswer()), Advance::NextStep);
  e.Right();
  EXPECT_EQ(e.MoveOn(e.CaptionAfterShownAnswer()), Advance::Failed);
}

// A one-question certification answered right, its pass handed over.
SessionEngine HandedOver(const SessionSettings& s) {
  SessionEngine e(s);
  e.StartCertification();
  e.NextQuestion();
  e.Right();
  EXPECT_EQ(e.NextQuestion(), Advance::HandOverPass);
  e.HandOver({});
  return e;
}

// What a new set forgets of the last one's pass, by the row; a registered
// pass is not handed over again by the second set's end.
TEST(SessionEngine, ANewSetForgetsThePassUnlessItLastsForTheRun) {
  struct Case {
    PassLasts lasts;
    bool passed, registered;  // still there when the next set starts
  };
  for (const Case& c :
       {Case{PassLasts::Set, false, false}, Case{PassLasts::Registration, false, true},
        Case{PassLasts::Run, true, true}}) {
    const std::string name = std::to_string(static_cast<int>(c.lasts));
    SessionSettings s = Base("t", 1, 0, 1);
    s.passLasts = c.lasts;
    SessionEngine e = HandedOver(s);
    e.End();
    e.StartCertification();
    EXPECT_EQ(e.pass().passed, c.passed) << name;
    EXPECT_EQ(e.pass().registered, c.registered) << name;
    EXPECT_TRUE(e.pass().passedThisRun) << name;
    EXPECT_EQ(e.strikes(), 0) << name;
    EXPECT_EQ(e.question(), 0) << name;
    e.NextQuestion();
    e.Right();
    EXPECT_EQ(e.NextQuestion(), c.registered ? Advance::Completed : Advance::HandOverPass) << name;
  }
}

// What a practice set keeps of the certification before it, by the row: a
// pass still to hand over (taken early) outlasts it for the quit to hand
// over, a registered one stays registered. The next certification starts
// afresh whatever the row.
TEST(SessionEngine, APracticeSetKeepsWhatTheRowSays) {
  struct Case {
    PracticeKeeps keeps;
    int strikes, correct;
    bool earlyPassAsked, pass;
  };
  for (const Case& c : {Case{PracticeKeeps::Nothing, 0, 0, false, false},
                        Case{PracticeKeeps::RightAnswers, 0, 1, false, false},
                        Case{PracticeKeeps::Pass, 0, 0, false, true},
                        Case{PracticeKeeps::Certification, 1, 1, true, true}}) {
    const std::string name = std::to_string(static_cast<int>(c.keeps));
    SessionSettings s = Base("t", 1, 1, 1);
    s.practiceKeeps = c.keeps;
    s.practiceCountsRightAnswers = true;
    // A right answer, a strike and the early pass taken; the pass left to hand over.
    SessionEngine e(s);
    e.StartCertification();
    e.NextQuestion();
    e.Right();
    e.Wrong();
    e.EarlyPassAnswered(true);
    e.End();
    e.StartPractice();
    EXPECT_EQ(e.question(), 0) << name;
    EXPECT_EQ(e.strikes(), c.strikes) << name;
    EXPECT_EQ(e.correctCount(), c.correct) << name;
    EXPECT_EQ(e.earlyPassAsked(), c.earlyPassAsked) << name;
    EXPECT_EQ(e.passPending(), c.pass) << name;
    e.NextQuestion();
    e.Right();
    EXPECT_EQ(e.correctCount(), c.correct + 1) << name << ": counted on";
    int handedOver = 0;
    e.HandOverOnQuit({nullptr, [&handedOver] { ++handedOver; }});
    EXPECT_EQ(handedOver, c.pass ? 1 : 0) << name;

    SessionEngine registered = HandedOver(s);
    registered.StartPractice();
    EXPECT_EQ(registered.pass().registered, c.pass) << name;
    registered.StartCertification();
    EXPECT_EQ(registered.strikes(), 0) << name;
    EXPECT_EQ(registered.correctCount(), 0) << name;
    EXPECT_FALSE(registered.earlyPassAsked()) << name;
    EXPECT_FALSE(registered.pass().passed) << name;
    EXPECT_FALSE(registered.pass().registered) << name;
  }
}

// A registration lasting for the run is not handed over again by a later
// set's end; an early pass taken there is.
TEST(SessionEngine, ARegistrationMayLastForTheRun) {
  SessionSettings s = Base("t", 1, 0, 1);
  s.passLasts = PassLasts::Registration;
  SessionEngine e = HandedOver(s);
  e.StartCertification();
  EXPECT_FALSE(e.pass().passed);
  EXPECT_TRUE(e.pass().registered);
  EXPECT_FALSE(e.HandOver({}));
  EXPECT_FALSE(e.EarlyPassAnswered(true));
  EXPECT_TRUE(e.passPending());
}

// A rounding sent back counts among the step's tries: two of them and a
// wrong answer use up the wrong-answer boxes.
TEST(SessionEngine, ATrySentBackCountsTowardTheOffer) {
  SessionEngine e(Base("t", 5, 2, 3));
  e.StartPractice();
  e.NextQuestion();
  e.CountTry();
  e.CountTry();
  EXPECT_EQ(e.Wrong(), Response::WrongBox);
  EXPECT_EQ(e.Wrong(), Response::OfferAnswer);
  EXPECT_EQ(e.wrongTries(), 0);
}

TEST(SessionEngine, PracticeMayCountRightAnswersOnFromTheCertification) {
  SessionSettings s = Base("t", 1, 0, 1);
  s.practiceKeeps = PracticeKeeps::Certification;
  s.practiceCountsRightAnswers = true;
  SessionEngine e = HandedOver(s);
  e.StartPractice();
  e.NextQuestion();
  e.Right();
  EXPECT_EQ(e.correctCount(), 2);
  e.Reset();
  EXPECT_FALSE(e.running());
  EXPECT_EQ(e.question(), 0);
  EXPECT_EQ(e.step(), 0);
}

TEST(SessionEngine, RecordsNameTheModeAndPlace) {
  SessionEngine e(Base("t", 5, 2, 3));
  e.StartPractice();
  e.NextQuestion();
  e.NextStep();
  const auto shown = e.Shown("Step two", e.step());
  EXPECT_EQ(shown.mode, "practice");
  EXPECT_EQ(shown.problem, 1);
  EXPECT_EQ(shown.step, 2);
  EXPECT_EQ(shown.text, "Step two");
  e.End();
  EXPECT_EQ(shell::SessionModeName(e.mode()), "idle");
  EXPECT_EQ(shell::SessionModeNumber(e.mode()), 0);
  e.StartDemonstration();
  EXPECT_EQ(shell::SessionModeNumber(e.mode()), 1);
  e.StartCertification();
  EXPECT_EQ(shell::SessionModeNumber(e.mode()), 3);
}

}  // namespace
