/*
 * Runs a ChartSession on the sigma profile through practice, certification and demonstration, and
 * checks the messages shown, the certificate calls made and the controls left on. The host answers
 * questions from a scripted reply list and records each message with the problem and step it came
 * up in, while the library logs its calls as strings. A full set is five problems of seven
 * answers, one for each of steps 1, 2, 3 and 5 and three for step 4, so 35 in all, and
 * certification is reached at 32 correct. Replies have to be scripted before the action that
 * raises their question. The last test builds its own session on a profile whose problems can't be
 * accepted.
 */
#include "tutors/controlchart/lib/engine/session.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/engine/tests/kit/session_fixture.h"
#include "tutors/controlchart/sigmachart/sigma_profile.h"

namespace controlchart {
namespace {

using kit::RecordingHost;
using kit::RecordingLibrary;
using kit::Shown;
using kit::Student;

// The sigma profile, made before the run that uses it.
struct SigmaHolder {
  sigma::SigmaProfile profile;
};

// Base classes are constructed in the order listed, so SigmaHolder must stay ahead of SessionRun:
// the run's constructor is handed the profile, which has to exist by then. A plain member of Tutor
// would be constructed only after both bases.
struct Tutor : SigmaHolder, kit::SessionRun {
  explicit Tutor(std::uint32_t seed = 11) : kit::SessionRun(profile, seed) {}

  // A wrong answer in certification: the strike, the answer displayed from
  // the wrong-answer box, and on to the next step.
  void Strike() {
    // Fatal assertions in a helper return from the helper alone, so a missing wrong-answer box
    // ends Strike() early while the calling test carries on with its next line.
    Answer(false);
    ASSERT_TRUE(engine.WrongBoxUp());
    EXPECT_EQ(engine.WrongBoxLeftCaption(), "Display &Answer");
    engine.WrongBoxLeftButton();
    EXPECT_FALSE(engine.WrongBoxUp());
    // Displaying the answer turns the submit button into the way onward, so one more Submit()
    // moves to the next step or extra sample. When the caption is "&Certificate" the helper leaves
    // that press to the caller.
    if (engine.Controls().answer.submitCaption != "&Certificate") engine.Submit();
  }
};

// Answers a whole practice set correctly and declines to continue. The scripted No is what brings
// the session back to idle and so ends AnswerRightUntilIdle().
TEST(Session, PracticeSetEndToEnd) {
  Tutor t;
  t.host.replies = {{"You have completed the practice session.", Reply::No}};
  t.engine.Commands().StartPractice();
  EXPECT_EQ(t.engine.Mode(), SessionMode::Practice);
  EXPECT_EQ(t.engine.Controls().main.caption, "Mean Charts:  Using s--Practice Mode");
  EXPECT_FALSE(t.engine.Controls().menus.practice);
  EXPECT_FALSE(t.engine.Controls().menus.quit);
  EXPECT_TRUE(t.engine.Controls().menus.options);
  EXPECT_EQ(t.engine.ProblemCounter(), 1);
  EXPECT_EQ(t.engine.Question(),
            "What is the Center Line (rounded to at least three decimal places)?");
  EXPECT_EQ(t.engine.StepCaption(), "Step 1");
  t.AnswerRightUntilIdle();
  EXPECT_EQ(t.host.Events(EventKind::ProblemMade), 5);
  // The praise comes with two different indents, so both counts are added. Steps 1, 2, 3 and 5
  // give one each and step 4 gives three, so 5 problems x 7 = 35.
  EXPECT_EQ(t.host.Count("    Correct Answer!") + t.host.Count("      Correct Answer!"), 35);
  const Shown* done = t.host.Find("You have completed the practice session.");
  ASSERT_NE(done, nullptr);
  EXPECT_EQ(done->message.text,
            "You have completed the practice session.\nWould you like to continue practicing?");
  EXPECT_EQ(done->message.title, "Next Session");
  EXPECT_EQ(done->problem, 5);
  // Practice must never reach the certificate library, even when each answer was right.
  EXPECT_TRUE(t.library.calls.empty());
  EXPECT_TRUE(t.engine.Controls().menus.practice);
  EXPECT_EQ(t.engine.Controls().main.caption, "Mean Charts:  Using s");
  EXPECT_TRUE(t.engine.Controls().main.backdropVisible);
}

// With no reply scripted the host lets the question go ahead, so a new set begins at problem 1,
// step 1, without leaving practice mode.
TEST(Session, PracticeGoesOnWithYes) {
  Tutor t;
  int asked = 0;
  t.host.replies = {};
  t.engine.Commands().StartPractice();
  // The cap of 400 answers is far above the 35 a set needs; it stops the loop if the question
  // never comes. The break leaves the session right after the question, before an answer to the
  // new set can move the counters.
  for (int i = 0; i < 400 && t.engine.Mode() == SessionMode::Practice; ++i) {
    t.Answer(true);
    asked = t.host.Count("You have completed the practice session.");
    if (asked == 1) break;
  }
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(t.engine.Mode(), SessionMode::Practice);
  EXPECT_EQ(t.engine.ProblemCounter(), 1);
  EXPECT_EQ(t.engine.CurrentStep(), 1);
}

// Three wrong answers each open the box and leave the student on step 1. The fourth skips the box:
// it asks a yes/no question and the answer is shown, after which the only way on is "&Next Step".
TEST(Session, PracticeWrongAnswersTryAgainThenTheQuestion) {
  Tutor t;
  t.engine.Commands().StartPractice();
  for (int i = 0; i < 3; ++i) {
    t.Answer(false);
    ASSERT_TRUE(t.engine.WrongBoxUp());
    EXPECT_EQ(t.engine.WrongBoxLeftCaption(), "Try &Again");
    EXPECT_FALSE(t.engine.Controls().menus.options);  // the box holds the controls
    t.engine.WrongBoxLeftButton();
    EXPECT_FALSE(t.engine.WrongBoxUp());
    EXPECT_TRUE(t.engine.Controls().menus.options);
    EXPECT_EQ(t.engine.CurrentStep(), 1);
  }
  EXPECT_EQ(t.engine.StrikeCount(), 0);  // no strikes in practice
  // The fourth evaluated submission asks instead of opening the box.
  t.Answer(false);
  EXPECT_FALSE(t.engine.WrongBoxUp());
  const Shown* q = t.host.Find("At any time, selecting \"Explain Error\"");
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->message.buttons, Buttons::YesNo);
  EXPECT_EQ(q->message.icon, Icon::Question);
  EXPECT_TRUE(t.engine.AnswerShown(1));
  EXPECT_FALSE(t.engine.Controls().answer.answerBox);
  EXPECT_EQ(t.engine.Controls().answer.submitCaption, "&Next Step");
  EXPECT_TRUE(t.engine.Controls().main.dataButton);
  t.engine.Submit();
  EXPECT_EQ(t.engine.CurrentStep(), 2);
  // The answer box was switched off when the answer was displayed, so the new step has to switch
  // it on again or nothing could be typed.
  EXPECT_TRUE(t.engine.Controls().answer.answerBox);
}

// Neither an empty nor a badly written answer is judged as wrong. Blanks count as empty and leave
// the attempts at 0. Format errors have their own allowance: three plain messages, then a fourth
// that also displays the answer.
TEST(Session, EmptyAndFormatErrors) {
  Tutor t;
  t.engine.Commands().StartPractice();
  t.engine.SetAnswerText("  ");
  t.engine.Submit();
  EXPECT_EQ(t.host.Count("Please submit an answer in the box labeled \"Answer\"!"), 1);
  EXPECT_EQ(t.engine.Counters().attempts, 0);
  // A lone point holds no digit, so it isn't a number. The text is set once and stays in the box,
  // which is why the repeated submissions below hit the same error.
  t.engine.SetAnswerText(".");
  for (int i = 0; i < 3; ++i) t.engine.Submit();
  EXPECT_EQ(
      t.host.Count("The answer which you have submitted is not written in the proper format."), 3);
  EXPECT_EQ(t.host.Find("The answer which you have submitted")->message.title, "Improper Format");
  t.engine.Submit();
  EXPECT_EQ(t.host.Count("You have entered this in an improper format several times."), 1);
  EXPECT_TRUE(t.engine.AnswerShown(1));
}

// Step 4 is answered by picking an option, so the text box is hidden there and comes back at step
// 5.
TEST(Session, StepFourWantsAnOption) {
  Tutor t;
  t.engine.Commands().StartPractice();
  for (int i = 0; i < 3; ++i) t.Answer(true);
  ASSERT_EQ(t.engine.CurrentStep(), 4);
  EXPECT_EQ(t.engine.Question(), "If the sample taken in the next time period is");
  EXPECT_FALSE(t.engine.Controls().answerBoxVisible);
  // Passing -1 clears the choice. The submission is then turned down with a message, and the extra
  // sample index stays at 1 because nothing was judged.
  t.engine.SelectOption(-1);
  t.engine.Submit();
  EXPECT_EQ(t.host.Count("Please select an option and then select \"Submit Answer\"!"), 1);
  EXPECT_EQ(t.engine.Extra().index, 1);
  // This is a reference into the engine, so the checks after the three answers read its current
  // state. Slot 0 repeats the last statistic already on the chart; the three samples asked about
  // are in slots 1 to 3.
  const ExtraSamples& e = t.engine.Extra();
  EXPECT_FLOAT_EQ(e.statistics[0], t.engine.CurrentProblem().statistics.back());
  for (int i = 0; i < 3; ++i) t.Answer(true);
  EXPECT_EQ(t.engine.CurrentStep(), 5);
  EXPECT_TRUE(t.engine.Controls().answerBoxVisible);
  // The three cases are never all the same.
  EXPECT_FALSE(e.cases[1] == e.cases[2] && e.cases[2] == e.cases[3]);
}

TEST(Session, PracticeTwoPlaceRounding) {
  Tutor t;
  t.engine.Commands().StartPractice();
  // The skip below depends on the drawn centre line. At 12.010 the short form "12.01" plus "0"
  // equals "12.010", so there is no rounding error to provoke; at 12.013 it gives "12.010" against
  // "12.013" and the test goes ahead.
  const Problem& p = t.engine.CurrentProblem();
  // A centre line whose two-decimal form differs from it at three decimals.
  if (Format(p.centerLine, "0.00") + "0" == Format(p.centerLine, "0.000")) GTEST_SKIP();
  for (int i = 0; i < 3; ++i) {
    t.engine.SetAnswerText(Format(p.centerLine, "0.00"));
    t.engine.Submit();
  }
  EXPECT_EQ(
      t.host.Count(
          "You have rounded your answer to 2 decimal places rather than 3 decimal places.  Please"),
      3);
  // The fourth rounded answer uses up the allowance: the wording changes to "several" and the
  // answer is displayed without the wrong-answer box opening.
  t.engine.Submit();
  EXPECT_EQ(
      t.host.Count(
          "You have rounded your answer to 2 decimal places rather than 3 decimal places several"),
      1);
  EXPECT_TRUE(t.engine.AnswerShown(1));
  EXPECT_FALSE(t.engine.Controls().answer.answerBox);  // kept off through the pair
  EXPECT_FALSE(t.engine.WrongBoxUp());
}

// With no strikes the count of 32 comes early: four problems give 28, steps 1 to 3 of the fifth
// make 31, and its first step 4 answer is the 32nd. Replying Yes lets the set run to its end, and
// the certificate is recorded there.
TEST(Session, CertificationWithoutStrikes) {
  Tutor t;
  t.host.replies = {{"You have answered enough problems correctly to certify.", Reply::Yes}};
  t.engine.Commands().StartCertification();
  EXPECT_EQ(t.engine.Controls().main.caption, "Mean Charts:  Using s--Certification Mode");
  EXPECT_FALSE(t.engine.Controls().answer.tutor);
  EXPECT_TRUE(t.engine.Controls().main.strikeFrame);
  t.AnswerRightUntilIdle();
  // The threshold comes at the first step-4 answer of the fifth problem.
  const Shown* q = t.host.Find("You have answered enough problems correctly to certify.");
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->message.text,
            "You have answered enough problems correctly to certify.  Would you like to finish the "
            "problems?");
  EXPECT_EQ(q->message.title, "Congratulations!");
  EXPECT_EQ(q->problem, 5);
  EXPECT_EQ(q->step, 4);
  EXPECT_EQ(q->extraIndex, 1);
  EXPECT_EQ(t.host.Count("You have answered enough"), 1);
  // The order matters as well as the content: the code is shown first and registered second. The
  // closing 1 marks the first showing; a reprint has 0 in that place.
  const std::vector<std::string> expected = {"show_cert_code Ada Byron 29 17 1",
                                             "register_cert_code S-1001 29 17"};
  EXPECT_EQ(t.library.calls, expected);
  EXPECT_TRUE(t.engine.Flags().recorded);
  EXPECT_TRUE(t.engine.Flags().earned);
  EXPECT_FALSE(t.engine.Controls().main.certificationSeries);
  EXPECT_EQ(t.engine.StrikeCount(), 0);
  // Quitting afterwards calls nothing more.
  EXPECT_TRUE(t.engine.Quit());
  EXPECT_EQ(t.library.calls, expected);
  // Print Certificate now shows the code with the reprint wording and registers again.
  t.engine.PrintCertificate();
  ASSERT_EQ(t.library.calls.size(), 4u);
  EXPECT_EQ(t.library.calls[2], "show_cert_code Ada Byron 29 17 0");
  EXPECT_EQ(t.library.calls[3], "register_cert_code S-1001 29 17");
}

// Reaching the threshold and replying Yes only sets a flag. The certificate is still owed while
// the set goes on, so leaving early has to record it.
TEST(Session, ThresholdYesThenQuitRecordsOnce) {
  Tutor t;
  t.host.replies = {{"You have answered enough problems correctly to certify.", Reply::Yes}};
  t.engine.Commands().StartCertification();
  // Stops at the answer that sets the flag, with the session still in certification mode. The
  // limit of 200 keeps the test finite if the threshold is never reached.
  for (int i = 0; i < 200 && !t.engine.Flags().thresholdReached; ++i) t.Answer(true);
  ASSERT_TRUE(t.engine.Flags().thresholdReached);
  EXPECT_EQ(t.engine.Mode(), SessionMode::Certification);
  // Nothing may be recorded yet: a call made here as well as at the quit would give the student
  // two registrations.
  EXPECT_TRUE(t.library.calls.empty());
  EXPECT_TRUE(t.engine.Quit());
  const Shown* q = t.host.Find("You are about to quit");
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->message.text, "You are about to quit \nMean Charts:  Using s.");
  EXPECT_EQ(q->message.title, "Quit Module");
  EXPECT_EQ(q->message.buttons, Buttons::OkCancel);
  const std::vector<std::string> expected = {"show_cert_code Ada Byron 29 17 1",
                                             "register_cert_code S-1001 29 17"};
  EXPECT_EQ(t.library.calls, expected);
  EXPECT_EQ(t.host.Events(EventKind::ProgramEnds), 1);
}

// The End button is the other early way out. It must record the earned certificate by itself, and
// the later Quit() must see that this has been done; the two calls are one showing and one
// registration.
TEST(Session, ThresholdYesThenEndButtonRecordsOnce) {
  Tutor t;
  t.host.replies = {{"You have answered enough problems correctly to certify.", Reply::Yes}};
  t.engine.Commands().StartCertification();
  for (int i = 0; i < 200 && !t.engine.Flags().thresholdReached; ++i) t.Answer(true);
  t.engine.EndButton();
  const Shown* q = t.host.Find("Are you sure you want to");
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->message.text, "Are you sure you want to\nexit Certification Mode?");
  EXPECT_EQ(q->message.title, "End Certification");
  EXPECT_EQ(t.engine.Mode(), SessionMode::Idle);
  EXPECT_EQ(t.library.calls.size(), 2u);
  // Quitting later does not record again.
  t.engine.Quit();
  EXPECT_EQ(t.library.calls.size(), 2u);
}

// Declining to finish records at once and ends the mode. The counters keep the place where the set
// stopped, the first step 4 answer of problem 5.
TEST(Session, ThresholdNoRecordsAndEnds) {
  Tutor t;
  t.host.replies = {{"You have answered enough problems correctly to certify.", Reply::No}};
  t.engine.Commands().StartCertification();
  t.AnswerRightUntilIdle();
  EXPECT_EQ(t.library.calls.size(), 2u);
  EXPECT_EQ(t.engine.ProblemCounter(), 5);
  EXPECT_EQ(t.engine.CurrentStep(), 4);
}

// Three strikes are the most that still certify: 35 answers less 3 leaves exactly 32, so each
// remaining answer has to be right.
TEST(Session, CertificationWithThreeStrikes) {
  Tutor t;
  t.engine.Commands().StartCertification();
  t.Strike();  // centre line of problem 1
  EXPECT_EQ(t.engine.StrikeCount(), 1);
  EXPECT_EQ(t.engine.CurrentStep(), 2);
  t.Strike();  // upper limit
  t.Answer(true);
  EXPECT_EQ(t.engine.CurrentStep(), 4);
  t.Strike();  // the first extra sample
  EXPECT_EQ(t.engine.StrikeCount(), 3);
  // A strike at step 4 uses up one extra sample, not the whole step, so the session moves from
  // sample 1 to sample 2.
  EXPECT_EQ(t.engine.Extra().index, 2);
  t.AnswerRightUntilIdle();
  // Only the correct step 5 of the fifth problem reaches the threshold: no question.
  EXPECT_EQ(t.host.Count("You have answered enough"), 0);
  EXPECT_EQ(t.engine.CorrectCount(), 32);
  const std::vector<std::string> expected = {"show_cert_code Ada Byron 29 17 1",
                                             "register_cert_code S-1001 29 17"};
  EXPECT_EQ(t.library.calls, expected);
}

// The fourth strike doesn't end the mode by itself. The student first sees the answer, and the
// failure message waits for the next press of the button, so the count reads 4 while certification
// is still running.
TEST(Session, FourthStrikeEndsAtTheNextSubmit) {
  Tutor t;
  t.engine.Commands().StartCertification();
  for (int i = 0; i < 3; ++i) t.Strike();
  EXPECT_EQ(t.engine.StrikeCount(), 3);
  t.Answer(false);  // the fourth strike: the answer is displayed, the set goes on
  ASSERT_TRUE(t.engine.WrongBoxUp());
  t.engine.WrongBoxLeftButton();
  EXPECT_EQ(t.engine.StrikeCount(), 4);
  EXPECT_EQ(t.engine.Mode(), SessionMode::Certification);
  t.engine.Submit();
  EXPECT_EQ(t.host.Count(
                "Sorry! You have made too many errors to certify at this time.  Please try again."),
            1);
  EXPECT_EQ(t.engine.Mode(), SessionMode::Idle);
  EXPECT_EQ(t.engine.StrikeCount(), 0);
  EXPECT_FALSE(t.engine.Controls().main.strikeFrame);
  EXPECT_FALSE(t.engine.Controls().main.resizeData);
  EXPECT_TRUE(t.library.calls.empty());
  // A new certification starts at problem 1 with no strikes and no correct answers.
  t.engine.Commands().StartCertification();
  EXPECT_EQ(t.engine.ProblemCounter(), 1);
  EXPECT_EQ(t.engine.StrikeCount(), 0);
  EXPECT_EQ(t.engine.CorrectCount(), 0);
}

// Certification is stricter than practice about format: the first badly written answer is already
// a strike and displays the answer. Rounding to two places gets one free warning, and the second
// time it is a strike.
TEST(Session, CertificationFormatErrorAndRounding) {
  Tutor t;
  t.engine.Commands().StartCertification();
  t.engine.SetAnswerText(".");
  t.engine.Submit();
  EXPECT_EQ(t.host.Count("Your answer is not in the proper format .  Click on \"OK\" to have the "
                         "answer displayed."),
            1);
  EXPECT_EQ(t.engine.StrikeCount(), 1);
  EXPECT_TRUE(t.engine.AnswerShown(1));
  EXPECT_FALSE(t.engine.Controls().answer.answerBox);
  t.engine.Submit();  // "&Next Step"
  ASSERT_EQ(t.engine.CurrentStep(), 2);
  const Problem& p = t.engine.CurrentProblem();
  std::string two = Format(p.limits.upper, "0.00");
  // A short form already within 0.001 of the accepted band can't be used to provoke the rounding
  // message. With both band ends at 12.034, "12.03" lies below 12.033 and the test goes on; at
  // 12.030 it lies inside and the test is skipped.
  if (Val(two) >= p.limits.upperLowZ - 0.001f && Val(two) <= p.limits.upperHighZ + 0.001f)
    GTEST_SKIP();
  t.engine.SetAnswerText(two);
  t.engine.Submit();
  EXPECT_EQ(t.host.Count("You have rounded your answer to 2 decimal places rather than 3 decimal "
                         "places.  You will "
                         "be given one chance"),
            1);
  EXPECT_EQ(t.engine.StrikeCount(), 1);
  EXPECT_FALSE(t.engine.WrongBoxUp());
  t.engine.Submit();  // a second rounding is wrong
  EXPECT_TRUE(t.engine.WrongBoxUp());
  EXPECT_EQ(t.engine.StrikeCount(), 2);
}

// Choosing the explanation must not give a second try. The session notes that the answer is due,
// keeps the controls held while the tutor window is open, and displays the answer once
// TutorClosed() is called.
TEST(Session, ExplainErrorInCertificationShowsTheAnswerOnClose) {
  Tutor t;
  t.engine.Commands().StartCertification();
  t.Answer(false);
  t.engine.WrongBoxExplainError();
  EXPECT_FALSE(t.engine.WrongBoxUp());
  EXPECT_TRUE(t.engine.ShowAnswerOnTutorClose());
  EXPECT_FALSE(t.engine.Controls().menus.options);  // held while the tutor window is up
  EXPECT_EQ(t.host.Events(EventKind::ExplainError), 1);
  t.engine.TutorClosed();
  EXPECT_TRUE(t.engine.AnswerShown(1));
  EXPECT_EQ(t.engine.Controls().answer.submitCaption, "&Next Step");
  EXPECT_TRUE(t.engine.Controls().menus.options);
  EXPECT_FALSE(t.engine.Controls().answer.answerBox);
}

// Once the solution has been seen in practice the step can't be answered any more, so closing the
// tutor displays the answer and offers the next step. Submit is off while the window is open and
// has to come back with it closed.
TEST(Session, SolutionThenCloseInPractice) {
  Tutor t;
  t.engine.Commands().StartPractice();
  t.engine.OpenTutor();
  EXPECT_FALSE(t.engine.Controls().answer.submit);
  t.engine.ShowSolution();
  t.engine.TutorClosed();
  EXPECT_TRUE(t.engine.AnswerShown(1));
  EXPECT_TRUE(t.engine.Controls().answer.submit);
  EXPECT_EQ(t.engine.Controls().answer.submitCaption, "&Next Step");
}

// Cancelling must put back the state before the question, not a default one. The wrong-answer box
// is up here, so its buttons must work again while the menus it holds stay held.
TEST(Session, QuitCancelKeepsEverything) {
  Tutor t;
  t.host.replies = {{"You are about to quit", Reply::Cancel}};
  t.engine.Commands().StartPractice();
  t.Answer(false);
  ASSERT_TRUE(t.engine.WrongBoxUp());
  // Taken by value: a reference would follow the engine's changes, and the comparison after Quit()
  // would prove nothing.
  MenuStates before = t.engine.Controls().menus;
  EXPECT_FALSE(t.engine.Quit());
  EXPECT_EQ(t.engine.Mode(), SessionMode::Practice);
  EXPECT_TRUE(t.engine.WrongBoxUp());
  EXPECT_TRUE(t.engine.WrongBoxButtonsEnabled());
  EXPECT_EQ(t.engine.Controls().menus.options, before.options);
  // Idle: the backdrop is hidden during the question and back after it.
  Tutor idle;
  idle.host.replies = {{"You are about to quit", Reply::Cancel}};
  EXPECT_FALSE(idle.engine.Quit());
  EXPECT_TRUE(idle.engine.Controls().main.backdropVisible);
  EXPECT_TRUE(idle.engine.Controls().menus.practice);
}

// With nothing certified in this session, printing goes through the library's module call in place
// of showing a code. A series result of -1 leaves the student's series at 2, while 4 is stored.
TEST(Session, PrintBeforeAnyCertificationAndSeries) {
  Tutor t;
  t.engine.PrintCertificate();
  t.library.seriesResult = -1;
  t.engine.ChooseCertificationSeries();
  EXPECT_EQ(t.engine.Student().series, 2);
  t.library.seriesResult = 4;
  t.engine.ChooseCertificationSeries();
  EXPECT_EQ(t.engine.Student().series, 4);
  const std::vector<std::string> expected = {"PrintCertFromModule 29 17", "CertificationSeries",
                                             "CertificationSeries"};
  EXPECT_EQ(t.library.calls, expected);
  EXPECT_TRUE(t.engine.Controls().main.backdropVisible);
}

// DisableControls() and EnableControls() work as a save and restore. A control that was off
// beforehand must stay off, so the answer box is switched off by hand first; enabling everything
// would reopen a finished answer.
TEST(Session, ControlPairRestoresExactly) {
  Tutor t;
  t.engine.Commands().StartPractice();
  t.engine.Controls().answer.answerBox = false;  // a finished answer box
  MenuStates menus = t.engine.Controls().menus;
  t.engine.DisableControls();
  EXPECT_FALSE(t.engine.Controls().menus.options);
  EXPECT_FALSE(t.engine.Controls().answer.submit);
  EXPECT_TRUE(t.engine.Controls().answer.labelsGreyed);
  t.engine.EnableControls();
  EXPECT_FALSE(t.engine.Controls().answer.answerBox);
  EXPECT_TRUE(t.engine.Controls().answer.submit);
  EXPECT_EQ(t.engine.Controls().menus.options, menus.options);
  EXPECT_EQ(t.engine.Controls().menus.quit, menus.quit);
  EXPECT_EQ(t.engine.Controls().focus, Focus::Submit);
}

TEST(Session, DemonstrationModeMenus) {
  Tutor t;
  t.engine.StartDemonstration();
  EXPECT_EQ(t.engine.Mode(), SessionMode::Demonstration);
  EXPECT_FALSE(t.engine.Controls().menus.demonstration);
  EXPECT_FALSE(t.engine.Controls().menus.quit);
  t.engine.Commands().StartPractice();  // refused while a mode runs
  EXPECT_EQ(t.engine.Mode(), SessionMode::Demonstration);
  t.engine.EndDemonstration();
  EXPECT_EQ(t.engine.Mode(), SessionMode::Idle);
  EXPECT_TRUE(t.engine.Controls().menus.demonstration);
}

// The tool divides by the number of cells and rounds to three places: 36.07 / 3 = 12.02333, given
// as 12.023. Cells without a number still count in the divisor, so "Period", "3" and "" give 3 / 3
// = 1.
TEST(Session, MeanToolAveragesCells) {
  Tutor t;
  EXPECT_FLOAT_EQ(t.engine.ToolResult({"12.01", "12.02", "12.04"}), 12.023f);
  EXPECT_FLOAT_EQ(t.engine.ToolResult({"Period", "3", ""}), 1.0f);  // text and empty cells count 0
  EXPECT_FLOAT_EQ(t.engine.ToolResult({"1", "2"}), 1.5f);
}

// A profile whose limits are always far too narrow for its data.
class NarrowProfile final : public ChartProfile {
 public:
  // Members are initialised in the order they are declared, so sigma_ must stay declared above
  // settings_, whose initialiser reads from it. The lower round limit makes the drawing give up
  // quickly.
  NarrowProfile() : settings_(sigma_.Settings()) { settings_.maxDrawRounds = 300; }
  const ProfileSettings& Settings() const override { return settings_; }
  SetPlan DrawSetPlan(RandomSource& random) const override { return sigma_.DrawSetPlan(random); }
  bool DrawProblem(RandomSource& random, const SetPlan& plan, int number,
                   Problem& p) const override {
    sigma_.DrawProblem(random, plan, number, p);
    // Overwrites the average spread after the normal draw, then works out the limits again from
    // it. With samples of 4 and a z of 3 the limits lie 3 x 0.0001 / 2 = 0.00015 from the centre
    // line, which vanishes at three decimals, so the sample means can't fit between them.
    sigma::Spreads(p).spreadBar = 0.0001f;
    p.limits = ComputeLimits(p, p.centerLine);
    return sigma_.Acceptable(p);
  }
  Single LimitSpread(const Problem& p, Single centre) const override {
    return sigma_.LimitSpread(p, centre);
  }
  bool DrawExtraSample(RandomSource& random, const Problem& p, ExtraSamples& e) const override {
    return sigma_.DrawExtraSample(random, p, e);
  }
  ValueAxis Axis(const Problem& p) const override { return sigma_.Axis(p); }

 private:
  sigma::SigmaProfile sigma_;
  ProfileSettings settings_;
};

// When the rounds run out, starting practice must report it once and fall back to idle with the
// practice menu usable, not loop on or stay in a mode without a problem.
TEST(Session, NoProblemCanHangTheTutor) {
  NarrowProfile profile;
  RecordingHost host;
  RecordingLibrary library;
  TwisterRandom random(3);
  ChartSession engine(profile, host, library, random, Student());
  engine.Commands().StartPractice();
  EXPECT_EQ(engine.Mode(), SessionMode::Idle);
  EXPECT_EQ(host.Count("A problem could not be made"), 1);
  EXPECT_TRUE(engine.Controls().menus.practice);
}

}  // namespace
}  // namespace controlchart
