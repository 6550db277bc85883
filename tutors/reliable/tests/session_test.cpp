// Sessions without windows: the tries of a step, the improper formats, the
// caption cycle of Submit, the end of a practice session, and the strikes,
// pass point and registration of a certification.
#include "tutors/reliable/engine/session.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/forms/language/format.h"

namespace reliable {
namespace {

// Stands in for the windows a Session talks to. A test queues replies and sets the drawing flags
// before it calls Submit, then reads the counters and the asked texts. WrongBox and ExplainError
// both answer kChoiceTryAgain, so a wrong try leaves the step open for another Submit.
struct FakeHost final : SessionHost {
  std::deque<int> replies;  // answers of Ask, in order; default No/OK
  std::vector<std::string> asked;
  int wrongBoxes = 0, shownCodes = 0, registered = 0, ended = 0, locks = 0;
  bool drawingCorrect = true, drawingEmpty = false;

  // Each call uses up one reply, so a test that queues a single kYes must do so just before the
  // Submit meant to receive it; later questions get 7 again.
  int Ask(const std::string& text, int, const std::string&) override {
    asked.push_back(text);
    if (replies.empty()) return 7;
    const int r = replies.front();
    replies.pop_front();
    return r;
  }
  // Keeps a running balance rather than a count of calls: a test that ends with locks at 0 shows
  // that each lock was released.
  void Lock(bool locked) override { locks += locked ? 1 : -1; }
  int WrongBox() override {
    ++wrongBoxes;
    return kChoiceTryAgain;
  }
  int ExplainError() override { return kChoiceTryAgain; }
  void ProblemMade() override {}
  void StepAdvanced(int) override {}
  void CorrectAnswerShown() override {}
  void StrikesChanged() override {}
  void SessionEnded(bool) override { ++ended; }
  void ShowCertCode(int) override { ++shownCodes; }
  bool RegisterCertCode() override {
    ++registered;
    return true;
  }
  bool DrawingEmpty() override { return drawingEmpty; }
  bool DrawingCorrect() override { return drawingCorrect; }
  std::string DrawingListing() override { return "drawing"; }
};

// Formats the value of the step the session stands at now, so it must be called afresh before each
// Submit. The drawing step takes no number; callers send an empty string there.
std::string RightAnswer(const SessionState& s) {
  return forms::Format(CorrectValue(s.system, s.level, s.step()).value, "0.000");
}

// rfind with position 0 can match only at the very start of a text, so tests may give just the
// opening words of a long message.
bool Asked(const FakeHost& h, const std::string& start) {
  for (const std::string& a : h.asked)
    if (a.rfind(start, 0) == 0) return true;
  return false;
}

// "5" is wrong for every system, since a reliability is at most 1. Tries one to three bring the
// box; the fourth asks instead, and kYes sets the tries back to 0 and turns the caption to Next
// Problem. The Submit after that only moves on, so its empty text is not judged.
TEST(ReliableSession, WrongAnswersBringTheBoxThriceThenTheOffer) {
  FakeHost host;
  forms::TwisterRandom random(3);
  Session session(host, random);
  session.Commands().StartPractice(1);
  for (int i = 0; i < 3; ++i) session.Submit("5");
  EXPECT_EQ(host.wrongBoxes, 3);
  host.replies = {kYes};
  session.Submit("5");
  EXPECT_EQ(host.wrongBoxes, 3);
  EXPECT_TRUE(Asked(host, "At any time selecting \"Explain Error\""));
  EXPECT_EQ(session.State().submitCaption, "&Next Problem");
  EXPECT_EQ(session.State().cycle.wrongTries(), 0);
  session.Submit("");
  EXPECT_EQ(session.State().question(), 2);
  EXPECT_EQ(session.State().submitCaption, "&Submit Answer");
  EXPECT_EQ(host.locks, 0);
}

TEST(ReliableSession, AnotherLevelIsAskedForAndNoKeepsThePracticeAsItWas) {
  FakeHost host;
  forms::TwisterRandom random(6);
  Session session(host, random);
  ASSERT_TRUE(session.Commands().StartPractice(1));
  session.Submit("5");
  const SessionState& s = session.State();
  // Copied out because s refers to the live state: comparing through s alone after the refused
  // change would compare the state with itself.
  const int question = s.question(), tries = s.cycle.wrongTries();
  const std::string caption = s.submitCaption;

  // The level that runs, and Certification, do nothing during practice.
  EXPECT_FALSE(session.Commands().StartPractice(1));
  EXPECT_FALSE(session.Commands().StartCertification());
  EXPECT_TRUE(host.asked.empty());

  host.replies = {7};  // No
  EXPECT_FALSE(session.Commands().StartPractice(3));
  // Must stop the test when nothing was asked, as the next check reads asked[0].
  ASSERT_EQ(host.asked.size(), 1u);
  EXPECT_EQ(host.asked[0],
            "Would you like to end practicing in\rLevel A and begin practicing in Level C?");
  EXPECT_EQ(s.mode(), shell::SessionMode::Practice);
  EXPECT_EQ(s.level, 1);
  EXPECT_EQ(s.question(), question);
  EXPECT_EQ(s.cycle.wrongTries(), tries);
  EXPECT_EQ(s.submitCaption, caption);
  EXPECT_EQ(host.ended, 0);

  // Yes: the practice ends with its menus kept, and level C begins at question 1.
  host.replies = {kYes};
  EXPECT_TRUE(session.Commands().StartPractice(3));
  EXPECT_EQ(host.ended, 1);
  EXPECT_EQ(s.mode(), shell::SessionMode::Practice);
  EXPECT_EQ(s.level, 3);
  EXPECT_EQ(s.question(), 1);
  EXPECT_EQ(s.step(), 1);
  EXPECT_EQ(host.locks, 0);
}

// Format tries are counted apart from wrong tries. The queue is empty during the first three
// points, so only the fourth finds kYes; accepting that offer clears formatTries and leaves the
// step ready to be passed.
TEST(ReliableSession, APointAloneIsAnImproperFormatNotATry) {
  FakeHost host;
  forms::TwisterRandom random(4);
  Session session(host, random);
  session.Commands().StartPractice(2);
  for (int i = 0; i < 3; ++i) session.Submit(".");
  EXPECT_EQ(session.State().cycle.wrongTries(), 0);
  EXPECT_EQ(host.wrongBoxes, 0);
  host.replies = {kYes};
  session.Submit(".");
  EXPECT_TRUE(Asked(host, "You have entered the solution in improper format several times."));
  EXPECT_EQ(session.State().cycle.formatTries(), 0);
  EXPECT_EQ(session.State().submitCaption, "&Next Step");
}

TEST(ReliableSession, LevelBWalksItsStepsAndEndsWithTheNextSessionQuestion) {
  FakeHost host;
  forms::TwisterRandom random(5);
  Session session(host, random);
  session.Commands().StartPractice(2);
  int answered = 0;
  // The bound of 100 ends the loop if the session never leaves practice; the count below would
  // then fail instead of the test hanging.
  while (session.State().mode() == shell::SessionMode::Practice && answered < 100) {
    const SessionState& s = session.State();
    const int steps = s.steps();
    ASSERT_EQ(steps, s.system.SubsystemCount + 1);
    session.Submit(RightAnswer(s));
    ++answered;
  }
  // The first five terms are the subsystem counts of the five problems, 2 + 3 + 3 + 4 + 4 = 16,
  // whatever order they came in. The last 5 is one system step for each problem, which makes 21.
  EXPECT_EQ(answered, 2 + 3 + 3 + 4 + 4 + 5);  // subsystems + 1 step each
  EXPECT_TRUE(Asked(host, "You have completed the practice session."));
  EXPECT_EQ(host.ended, 1);
}

// Each certification problem has a drawing step, its subsystem steps and a system step, so five
// problems give 16 + 5 + 5 = 26 steps whatever the seed. Passing alone registers nothing; the code
// is shown and registered when the session ends, and HandOverOnQuit must not register it a second
// time.
TEST(ReliableSession, CertificationPassesEarlyAndRegistersOnce) {
  FakeHost host;
  forms::TwisterRandom random(6);
  Session session(host, random);
  session.Commands().StartCertification();
  int steps = 0;
  // Yes: finish the problems after the pass point.
  host.replies.assign(40, kYes);
  // Stops at the pass or at the end of the session, whichever comes first, so a session that ended
  // without passing cannot run on here.
  while (session.State().mode() == shell::SessionMode::Certification &&
         !session.State().cycle.pass().passed) {
    const SessionState& s = session.State();
    session.Submit(s.step() == 1 ? std::string() : RightAnswer(s));
    ++steps;
  }
  // With no strike the pass comes when 4 steps are left of the 26.
  EXPECT_EQ(steps, 22);
  EXPECT_TRUE(Asked(host, "You have correctly answered enough questions  to certify!"));
  EXPECT_EQ(host.registered, 0);
  while (session.State().mode() == shell::SessionMode::Certification) {
    const SessionState& s = session.State();
    session.Submit(s.step() == 1 ? std::string() : RightAnswer(s));
  }
  EXPECT_EQ(host.shownCodes, 1);
  EXPECT_EQ(host.registered, 1);
  session.HandOverOnQuit();
  EXPECT_EQ(host.registered, 1);
}

// Each problem has one drawing, so five wrong drawings need all five problems. A strike takes two
// Submits: the first judges the drawing and the second moves on from Next Step. Four strikes leave
// the certification running; after the fifth, the Submit that would move on ends it.
TEST(ReliableSession, FiveStrikesEndACertificationAtTheNextStep) {
  FakeHost host;
  forms::TwisterRandom random(8);
  Session session(host, random);
  session.Commands().StartCertification();
  host.drawingCorrect = false;
  for (int strike = 1; strike <= 4; ++strike) {
    session.Submit("");  // a wrong drawing: a strike and the drawing shown
    EXPECT_EQ(session.State().strikes(), strike);
    EXPECT_EQ(session.State().submitCaption, "&Next Step");
    session.Submit("");  // Next Step
    // The subsystem steps answered right take the session to the next drawing.
    while (session.State().step() != 1) session.Submit(RightAnswer(session.State()));
    ASSERT_EQ(session.State().mode(), shell::SessionMode::Certification);
  }
  session.Submit("");
  EXPECT_EQ(session.State().strikes(), 5);
  session.Submit("");
  EXPECT_EQ(session.State().mode(), shell::SessionMode::Idle);
  EXPECT_TRUE(Asked(host, "Sorry! You have made too many errors to certify at this time."));
  EXPECT_EQ(host.registered, 0);
}

TEST(ReliableSession, AnEmptyDrawingIsRefusedWithoutAStrike) {
  FakeHost host;
  forms::TwisterRandom random(9);
  Session session(host, random);
  session.Commands().StartCertification();
  // drawingCorrect stays true, so the refusal can come only from the drawing being empty.
  host.drawingEmpty = true;
  session.Submit("");
  EXPECT_EQ(session.State().strikes(), 0);
  EXPECT_TRUE(Asked(host, "Please draw the system in the Work area provided!"));
}

}  // namespace
}  // namespace reliable
