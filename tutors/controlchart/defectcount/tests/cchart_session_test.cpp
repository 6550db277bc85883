// The template's sessions on the c-chart: its own threshold of 32 correct
// answers, module code 0 in every certificate call, the certification paths.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tutors/controlchart/defectcount/cchart_profile.h"
#include "tutors/controlchart/lib/engine/tests/kit/session_fixture.h"
#include "tutors/controlchart/lib/engine/tests/kit/session_suite.h"

namespace controlchart {
namespace kit {
namespace {

// Runs the shared TemplateSession tests on this profile. The factory builds a new profile on each
// call, so no draw counter passes from one test to the next. It stands in namespace kit because
// the suite must be instantiated where it is defined.
INSTANTIATE_TEST_SUITE_P(CChart, TemplateSession,
                         ::testing::Values(ProfileCase{
                             "CChart", [] { return std::make_unique<cchart::CChartProfile>(); }}),
                         ProfileCaseName);

}  // namespace
}  // namespace kit

namespace {

struct ProfileHolder {
  cchart::CChartProfile profile;
};

// Bases are built in the order listed, so ProfileHolder comes first and the profile exists when
// SessionRun receives it. As a member of CChartRun it would be built too late.
struct CChartRun : ProfileHolder, kit::SessionRun {
  explicit CChartRun(std::uint32_t seed = 23) : kit::SessionRun(profile, seed) {}
  // Gives a wrong answer, closes the box with its left button and submits to move on, except when
  // the submit button has become "&Certificate", where the caller decides. A failed ASSERT leaves
  // only this function, not the test.
  void Strike() {
    Answer(false);
    ASSERT_TRUE(engine.WrongBoxUp());
    engine.WrongBoxLeftButton();
    if (engine.Controls().answer.submitCaption != "&Certificate") engine.Submit();
  }
};

const std::vector<std::string> kRecorded = {"show_cert_code Ada Byron 29 0 1",
                                            "register_cert_code S-1001 29 0"};

TEST(CChartSession, NoAtTheThresholdRegistersAtOnce) {
  CChartRun t;
  t.host.replies = {{"You have answered enough problems correctly to certify.", Reply::No}};
  t.engine.Commands().StartCertification();
  // The bound of 200 keeps a session that never ends from hanging the test.
  for (int i = 0; i < 200 && t.engine.Mode() == SessionMode::Certification; ++i) t.Answer(true);
  const kit::Shown* q = t.host.Find("You have answered enough problems correctly to certify.");
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->message.title, "Congratulations!");
  EXPECT_EQ(t.engine.CorrectCount(), 32);
  EXPECT_EQ(t.library.calls, kRecorded);
  EXPECT_EQ(t.engine.Mode(), SessionMode::Idle);
  EXPECT_TRUE(t.engine.Flags().earned);
}

TEST(CChartSession, QuitAfterTheThresholdRegistersOnce) {
  CChartRun t;
  t.host.replies = {{"You have answered enough problems correctly to certify.", Reply::Yes}};
  t.engine.Commands().StartCertification();
  for (int i = 0; i < 200 && !t.engine.Flags().thresholdReached; ++i) t.Answer(true);
  ASSERT_TRUE(t.engine.Flags().thresholdReached);
  // After Yes the session goes on and nothing is recorded yet; the calls come only with Quit.
  EXPECT_TRUE(t.library.calls.empty());
  EXPECT_TRUE(t.engine.Quit());
  const kit::Shown* q = t.host.Find("You are about to quit");
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->message.text, "You are about to quit \nc-Chart.");
  EXPECT_EQ(q->message.title, "Quit Module");
  EXPECT_EQ(t.library.calls, kRecorded);
  // Asking again (a second close) records nothing more.
  t.engine.Quit();
  EXPECT_EQ(t.library.calls, kRecorded);
}

TEST(CChartSession, FinishingWithFourStrikesDoesNothing) {
  CChartRun t;
  t.engine.Commands().StartCertification();
  for (int i = 0; i < 3; ++i) t.Strike();
  // The fourth strike is given by hand, without Strike's final Submit, so the count can be checked
  // before the session is finished.
  t.Answer(false);
  ASSERT_TRUE(t.engine.WrongBoxUp());
  t.engine.WrongBoxLeftButton();
  EXPECT_EQ(t.engine.StrikeCount(), 4);
  t.engine.Submit();
  EXPECT_EQ(t.host.Count(
                "Sorry! You have made too many errors to certify at this time.  Please try again."),
            1);
  EXPECT_EQ(t.engine.Mode(), SessionMode::Idle);
  EXPECT_TRUE(t.library.calls.empty());
  EXPECT_FALSE(t.engine.Flags().earned);
}

TEST(CChartSession, PrintCertificateBeforeAndAfterAPassedCertification) {
  CChartRun t;
  t.engine.PrintCertificate();
  ASSERT_EQ(t.library.calls.size(), 1u);
  EXPECT_EQ(t.library.calls[0], "PrintCertFromModule 29 0");
  t.library.calls.clear();
  t.engine.Commands().StartCertification();
  t.AnswerRightUntilIdle();
  EXPECT_EQ(t.library.calls, kRecorded);
  t.engine.PrintCertificate();
  // The first two calls are those of the certification itself; printing adds two more, and its
  // show_cert_code ends in 0 where the certification's ended in 1.
  ASSERT_EQ(t.library.calls.size(), 4u);
  EXPECT_EQ(t.library.calls[2], "show_cert_code Ada Byron 29 0 0");
}

}  // namespace
}  // namespace controlchart
