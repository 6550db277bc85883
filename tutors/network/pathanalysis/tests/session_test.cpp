// Practice and certification sessions without windows: the order of steps
// and activities, attempts and the offer to display the answer, strikes, the
// early offer and the certificate shown and registered exactly once.
#include <gtest/gtest.h>

#include "tutors/network/pathanalysis/tests/support.h"

namespace pathanalysis {
namespace {

using testing::Rig;

// Answers right until the problem number changes; returns (visible step, activity) in order.
std::vector<std::pair<int, int>> answerProblem(Rig& rig) {
  std::vector<std::pair<int, int>> order;
  const int problem = rig.s().cycle.question();
  // The limit of 100 turns a session that no longer moves into a failed comparison instead of an
  // endless loop. Running() covers the last problem, after which the session may be over.
  for (int guard = 0; guard < 100 && rig.s().cycle.question() == problem && rig.session.Running();
       ++guard) {
    // Step and activity are read before the answer, because AnswerRight already moves the session
    // on. Steps 1 and 2 ask about no single activity and are noted with -1.
    const int step = rig.session.VisibleStep();
    order.push_back({step, step >= 3 ? rig.s().askedActivity : -1});
    rig.AnswerRight();
  }
  return order;
}

// A problem of n activities takes 2 + 3n right answers, 26 for n = 8. Step 3 goes through the
// activities forwards, step 4 backwards from the last, and step 5 forwards again.
TEST(Session, StepsAndActivitiesComeInTheirOrder) {
  Rig rig;
  rig.session.Commands().StartPractice(0);
  ASSERT_EQ(rig.s().cycle.question(), 1);
  const int n = rig.s().net.activityCount;
  const std::vector<std::pair<int, int>> order = answerProblem(rig);
  std::vector<std::pair<int, int>> expected = {{1, -1}, {2, -1}};
  for (int i = 0; i < n; ++i) expected.push_back({3, i});
  for (int i = n - 1; i >= 0; --i) expected.push_back({4, i});
  for (int i = 0; i < n; ++i) expected.push_back({5, i});
  EXPECT_EQ(order, expected);
  EXPECT_EQ(rig.s().cycle.question(), 2);
  EXPECT_EQ(rig.s().cycle.step(), 1);
  // Step 1 was answered by selecting nodes; the next problem must not inherit that selection.
  EXPECT_EQ(network::SelectedNodeCount(rig.s().net), 0);
  EXPECT_EQ(rig.host.Count("Correct Answer!"), static_cast<int>(expected.size()));
}

TEST(Session, ThreePracticeProblemsThenTheSameLevelAgainOrTheEnd) {
  for (const int reply : {forms::vbYes, forms::vbNo}) {
    Rig rig;
    // The reply is set before the first problem because the "Next Session" box opens inside the
    // last AnswerRight of the third one.
    rig.host.yesNoDefault = reply;
    rig.session.Commands().StartPractice(1);
    for (int p = 0; p < 3; ++p) answerProblem(rig);
    EXPECT_EQ(rig.host.boxes.back().title, "Next Session");
    if (reply == forms::vbYes) {
      EXPECT_EQ(rig.s().cycle.mode(), Mode::Practice);
      EXPECT_EQ(rig.s().cycle.question(), 1);
      EXPECT_EQ(rig.s().cycle.step(), 1);
      EXPECT_EQ(rig.s().level, 1);
    } else {
      EXPECT_EQ(rig.s().cycle.mode(), Mode::Idle);
      // A level of -1 means that none is chosen.
      EXPECT_EQ(rig.s().level, -1);
    }
  }
}

// Answers 1 to 3 open the box, the 4th brings the offer instead. No starts the count again, so
// answers 5 to 7 open three more boxes and the 8th brings the offer once more.
TEST(Session, ThreeBoxesThenTheOfferAndNoStartsTheCountAgain) {
  Rig rig;
  rig.session.Commands().StartPractice(0);
  rig.AnswerRight();  // step 1
  ASSERT_EQ(rig.s().cycle.step(), 2);
  const auto wrong = [&] {
    rig.AnswerWrong();
    rig.session.WrongBoxTryAgain();
  };
  for (int i = 0; i < 3; ++i) wrong();
  EXPECT_EQ(rig.host.wrongBoxes, 3);
  // One queued reply serves the next box only; later boxes fall back to the default Yes.
  rig.host.replies = {forms::vbNo};
  wrong();
  EXPECT_EQ(rig.host.wrongBoxes, 3);
  EXPECT_EQ(rig.host.boxes.back().text.substr(rig.host.boxes.back().text.size() - 6), " step?");
  // The entry is judged even when the offer takes the place of the box: one more than the project
  // length is kind 33.
  EXPECT_EQ(rig.s().errorKind, 33);
  for (int i = 0; i < 3; ++i) wrong();
  EXPECT_EQ(rig.host.wrongBoxes, 6);
  wrong();  // the offer again, answered Yes: the answer is displayed
  EXPECT_EQ(rig.host.wrongBoxes, 6);
  EXPECT_TRUE(rig.s().answerShown);
  EXPECT_EQ(rig.s().submitCaption, kNextStepCaption);
  // While the answer is displayed, Submit reads no entries and simply moves on, here to the first
  // activity of step 3.
  rig.session.Submit("", "", "");
  EXPECT_EQ(rig.session.VisibleStep(), 3);
  EXPECT_EQ(rig.s().askedActivity, 0);
}

// "abc" reads as 0 and so gets the same kind, 32, as a typed 0, while a wrong positive length gets
// 33.
TEST(Session, LengthEntriesAndTheirErrorKinds) {
  Rig rig;
  rig.session.Commands().StartPractice(0);
  rig.AnswerRight();
  const int length = rig.s().projectLength;
  struct Case {
    std::string text;
    int kind;
  };
  // Three rows stay just below the offer that a fourth wrong answer brings in practice. Another
  // row here would meet that offer instead of the box.
  for (const Case& c : {Case{"0", 32}, Case{std::to_string(length - 1), 33}, Case{"abc", 32}}) {
    rig.session.Submit(c.text, "", "");
    rig.session.WrongBoxTryAgain();
    EXPECT_EQ(rig.s().errorKind, c.kind) << c.text;
    EXPECT_EQ(rig.s().cycle.step(), 2);
  }
  rig.session.Submit("", "", "");  // empty: reminded, not judged
  EXPECT_EQ(rig.host.boxes.back().text, emptyEntryReminder(2));
  // The leading zero does not matter, as the entry is compared as a number.
  rig.session.Submit("0" + std::to_string(length), "", "");
  EXPECT_EQ(rig.s().cycle.step(), 3);
}

TEST(Session, SeventhStrikeEndsTheCertificationWhenMovingOn) {
  for (const bool shortMode : {false, true}) {
    Rig rig(11, sessionNumbersFor(shortMode ? "XHGWS|PXP" : "DADOR"));
    rig.session.Commands().StartCertification();
    const int allowed = rig.s().numbers.strikesAllowed;
    // The loop makes one strike more than allowed: seven with the ordinary numbers, three in short
    // mode. The last strike alone does not end the session; the Submit that moves on after it
    // does, so the mode is checked inside the loop only up to the allowed number.
    for (int strike = 1; strike <= allowed + 1; ++strike) {
      rig.AnswerWrong();
      EXPECT_EQ(rig.s().cycle.strikes(), strike);
      rig.session.WrongBoxTryAgain();  // "Display Answer"
      ASSERT_TRUE(rig.s().answerShown);
      rig.session.Submit("", "", "");  // Next Step
      if (strike <= allowed) {
        EXPECT_EQ(rig.s().cycle.mode(), Mode::Certification) << strike;
      }
    }
    EXPECT_EQ(rig.s().cycle.mode(), Mode::Idle) << shortMode;
    EXPECT_EQ(rig.host.boxes.back().text,
              "Sorry! You have made too many errors to certify at this time.  Please try again.");
    EXPECT_TRUE(rig.certificates.calls.empty());
  }
}

// Runs a short certification to the early offer and answers it; the rest of
// the road is `finish`.
struct Road {
  const char* title;
  // No ends the session at once with the certificate; Yes goes on with the answers still to come.
  int offerReply;
  std::function<void(Rig&)> finish;
};

TEST(Session, TheCertificateIsShownAndRegisteredOnceOverEveryRoad) {
  // Brings a short certification up to the offer and answers it with the given reply, leaving one
  // slack answer open if that reply is Yes.
  const auto toOffer = [](Rig& rig, int reply) {
    rig.session.Commands().StartCertification();
    // One strike early on, so that the offer comes before the last slack answer.
    rig.AnswerWrong();
    rig.session.WrongBoxTryAgain();
    rig.session.Submit("", "", "");
    // With one of the two allowed strikes used, the offer waits until a single answer is left: of
    // eight activities, it follows the slack of activity 6.
    for (int guard = 0; guard < 200 && !rig.s().cycle.earlyPassAsked() && rig.session.Running();
         ++guard) {
      // OK closes the box for the right answer, and the reply then goes to the offer behind it.
      // Assigning the queue afresh before each slack answer keeps unused replies from piling up.
      if (rig.session.VisibleStep() == 5) rig.host.replies = {forms::vbOK, reply};
      rig.AnswerRight();
    }
    ASSERT_TRUE(rig.s().cycle.earlyPassAsked());
  };
  const std::vector<Road> roads = {
      {"early No", forms::vbNo, [](Rig&) {}},
      {"early Yes, then End", forms::vbYes,
       [](Rig& rig) {
         // End asks before it closes a certification, and this Yes confirms it.
         rig.host.replies = {forms::vbYes};
         rig.session.End();
       }},
      {"early Yes, then the last answers", forms::vbYes,
       [](Rig& rig) {
         for (int guard = 0; guard < 100 && rig.session.Running(); ++guard) rig.AnswerRight();
       }},
      {"early Yes, Print Certificate, then the last answers", forms::vbYes,
       [](Rig& rig) {
         // Printing before the end must not lead to a second showing or registration when the last
         // answers close the session.
         rig.session.PrintCertificate();
         for (int guard = 0; guard < 100 && rig.session.Running(); ++guard) rig.AnswerRight();
       }},
      {"early Yes, last answer wrong, Certificate button", forms::vbYes,
       [](Rig& rig) {
         for (int guard = 0; guard < 100 && rig.session.Running(); ++guard) {
           if (rig.s().askedActivity == rig.s().net.activityCount - 1) {
             // This is the second strike of two allowed, so the pass still stands and the button
             // leads to the certificate instead of a next step.
             rig.AnswerWrong();
             rig.session.WrongBoxTryAgain();
             EXPECT_EQ(rig.s().submitCaption, kCertificateCaption);
             rig.session.Submit("", "", "");
             break;
           }
           rig.AnswerRight();
         }
       }},
      {"early Yes, then Quit", forms::vbYes,
       [](Rig& rig) {
         rig.host.replies = {forms::vbOK};
         EXPECT_TRUE(rig.session.ConfirmQuit());
       }},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.title);
    Rig rig(21, sessionNumbersFor("XHGWS|PXP"));
    toOffer(rig, road.offerReply);
    road.finish(rig);
    EXPECT_EQ(rig.certificates.Count("show 1"), 1);
    EXPECT_EQ(rig.certificates.Count("register"), 1);
    EXPECT_TRUE(rig.s().cycle.pass().registered);
    // The std::string makes this a comparison of texts; two plain pointers would be compared by
    // address. Quit is the one road whose mode is left unchecked.
    if (road.title != std::string("early Yes, then Quit")) {
      EXPECT_EQ(rig.s().cycle.mode(), Mode::Idle);
    }
    // Afterwards Print Certificate shows the code again and Quit registers nothing more.
    rig.session.PrintCertificate();
    rig.host.replies = {forms::vbOK};
    rig.session.ConfirmQuit();
    EXPECT_EQ(rig.certificates.Count("register"), 1);
    // After a pass, Print Certificate does not take the library's print path, which it does take
    // when nothing has been passed.
    EXPECT_EQ(rig.certificates.Count("print"), 0);
  }
}

// A failed attempt leaves the pass unregistered, and that is what makes Quit try again. The count
// therefore goes from 1 to 2 here, while a registered pass stays at 1.
TEST(Session, AFailedRegistrationIsTriedAgainAtQuit) {
  Rig rig(21, sessionNumbersFor("XHGWS|PXP"));
  rig.certificates.registers = false;
  rig.session.Commands().StartCertification();
  for (int guard = 0; guard < 200 && rig.session.Running(); ++guard) {
    if (rig.session.VisibleStep() == 5) rig.host.replies = {forms::vbOK, forms::vbNo};
    rig.AnswerRight();
  }
  EXPECT_EQ(rig.certificates.Count("register"), 1);
  EXPECT_FALSE(rig.s().cycle.pass().registered);
  rig.certificates.registers = true;
  rig.host.replies = {forms::vbOK};
  EXPECT_TRUE(rig.session.ConfirmQuit());
  EXPECT_EQ(rig.certificates.Count("register"), 2);
  // Cancel keeps the program open, so ConfirmQuit returns false.
  rig.host.replies = {forms::vbCancel};
  EXPECT_FALSE(rig.session.ConfirmQuit());
}

TEST(Session, PrintCertificateBeforeAnyPassPrintsAndSeriesFollowsTheLibrary) {
  Rig rig;
  rig.session.PrintCertificate();
  EXPECT_EQ(rig.certificates.calls, std::vector<std::string>{"print"});
  // A -1 from the library leaves the session's series as it was, while 4 replaces it.
  rig.certificates.series = -1;
  rig.session.series = 3;
  rig.session.ChooseCertificationSeries();
  EXPECT_EQ(rig.session.series, 3);
  rig.certificates.series = 4;
  rig.session.ChooseCertificationSeries();
  EXPECT_EQ(rig.session.series, 4);
}

TEST(Session, ChangingLevelAsksAndNoKeepsThePractice) {
  Rig rig;
  rig.session.Commands().StartPractice(0);
  rig.AnswerRight();
  rig.host.replies = {forms::vbNo};
  rig.session.Commands().StartPractice(1);
  EXPECT_EQ(rig.host.boxes.back().title, "Change Level?");
  EXPECT_EQ(rig.s().level, 0);
  EXPECT_EQ(rig.s().cycle.step(), 2);
  // The queued No is used up, so the default Yes answers this time and the new level starts at its
  // first problem.
  rig.session.Commands().StartPractice(1);  // Yes
  EXPECT_EQ(rig.s().level, 1);
  EXPECT_EQ(rig.s().cycle.question(), 1);
  EXPECT_EQ(rig.s().cycle.step(), 1);
}

TEST(Session, EndCertificationAnsweredNoKeepsTheSession) {
  Rig rig;
  rig.session.Commands().StartCertification();
  rig.AnswerRight();
  rig.host.replies = {forms::vbNo};
  rig.session.End();
  EXPECT_EQ(rig.s().cycle.mode(), Mode::Certification);
  EXPECT_EQ(rig.s().cycle.step(), 2);
  // The flag records that End was asked for and declined; the mode and the step stay as they were.
  EXPECT_TRUE(rig.s().endCancelled);
  rig.session.End();
  EXPECT_EQ(rig.s().cycle.mode(), Mode::Idle);
  EXPECT_TRUE(rig.certificates.calls.empty());
}

TEST(Session, TheDemonstrationRunsFromIdleAndTakesNoOtherMode) {
  Rig rig;
  rig.session.StartDemonstration();
  EXPECT_EQ(rig.s().cycle.mode(), Mode::Demonstration);
  // Levels, certification, the Work Area's buttons and a second start do nothing.
  rig.session.Commands().StartPractice(1);
  rig.session.Commands().StartCertification();
  rig.session.Submit("28", "", "");
  rig.session.End();
  rig.session.StartDemonstration();
  EXPECT_EQ(rig.s().cycle.mode(), Mode::Demonstration);
  // The refused calls leave no trace: no level, no question and not even a message box.
  EXPECT_EQ(rig.s().level, -1);
  EXPECT_EQ(rig.s().cycle.question(), 0);
  EXPECT_TRUE(rig.host.boxes.empty());
  rig.session.EndDemonstration();
  EXPECT_EQ(rig.s().cycle.mode(), Mode::Idle);
  // Only from idle: a practice is not turned into a demonstration.
  rig.session.Commands().StartPractice(0);
  rig.session.StartDemonstration();
  EXPECT_EQ(rig.s().cycle.mode(), Mode::Practice);
  // Ending a demonstration that is not running must leave the practice alone.
  rig.session.EndDemonstration();
  EXPECT_EQ(rig.s().cycle.mode(), Mode::Practice);
}

}  // namespace
}  // namespace pathanalysis
