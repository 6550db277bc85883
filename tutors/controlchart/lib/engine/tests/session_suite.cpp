// The session engine on any profile: a practice set, a certification that
// certifies once, too many strikes, a limit inside the tolerance band and the
// short test mode read from the command line.
#include "tutors/controlchart/lib/engine/tests/kit/session_suite.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <string>
#include <vector>

#include "platform/base/tests/transcript_file.h"
#include "tutors/controlchart/lib/engine/tests/kit/session_fixture.h"

namespace controlchart::kit {
namespace {

// Used as the key of the scripted reply, as the text to count and as the text to find, so it has
// to match the engine's wording.
constexpr const char* kThreshold = "You have answered enough problems correctly to certify.";

// The library calls one certification should leave, in order: the code is shown under the
// student's name, then registered under the student's code. With product 29 and module 17 the
// first reads "show_cert_code Ada Byron 29 17 1".
std::vector<std::string> CertificateCalls(const ProfileSettings& s) {
  const std::string codes = std::to_string(s.productCode) + " " + std::to_string(s.moduleCode);
  return {"show_cert_code Ada Byron " + codes + " 1", "register_cert_code S-1001 " + codes};
}

TEST_P(TemplateSession, PracticeSetRunsItsProblemsAndRecordsNothing) {
  SessionRun run(profile());
  const ProfileSettings& s = profile().Settings();
  // The scripted No declines the box that closes the set. The exact problem count below would fail
  // if another set began.
  run.host.replies = {{"You have completed the practice session.", Reply::No}};
  run.engine.Commands().StartPractice();
  EXPECT_EQ(run.engine.Controls().main.caption, s.title + "--Practice Mode");
  EXPECT_EQ(run.engine.Controls().main.toolPicture, s.tool.picture);
  run.AnswerRightUntilIdle();
  EXPECT_EQ(run.host.Events(EventKind::ProblemMade), s.QuestionsPerSession(false));
  // A right answer may be told with either of two texts. Where a profile uses the same text for
  // both, the second count is left out, or each box would count twice. With 4 answers per problem
  // and 10 problems, 40 boxes are expected.
  const int rightBoxes =
      run.host.Count(s.answerCheck.correct) + (s.answerCheck.correctExact == s.answerCheck.correct
                                                   ? 0
                                                   : run.host.Count(s.answerCheck.correctExact));
  EXPECT_EQ(rightBoxes, s.answersPerProblem * s.QuestionsPerSession(false));
  EXPECT_TRUE(run.library.calls.empty());
  EXPECT_EQ(run.engine.Controls().main.toolPicture, s.tool.pictureOff);
}

TEST_P(TemplateSession, CertificationWithoutStrikesCertifiesOnce) {
  SessionRun run(profile());
  run.host.replies = {{kThreshold, Reply::Yes}};
  run.engine.Commands().StartCertification();
  run.AnswerRightUntilIdle();
  EXPECT_EQ(run.host.Count(kThreshold), 1);
  // The whole list is compared, so a second certificate, a missing registration or a changed order
  // fails here.
  EXPECT_EQ(run.library.calls, CertificateCalls(profile().Settings()));
  EXPECT_TRUE(run.engine.Flags().earned);
}

TEST_P(TemplateSession, OneStrikeTooManyEndsCertification) {
  SessionRun run(profile());
  run.engine.Commands().StartCertification();
  // Gives one wrong answer more than is allowed: with 2 strikes allowed, i runs 0, 1, 2. The left
  // button closes each wrong-answer box, and Submit then moves on to the next step. On the last
  // round that Submit is held back for the line after the loop.
  for (int i = 0; i <= profile().Settings().StrikesAllowed(); ++i) {
    run.Answer(false);
    ASSERT_TRUE(run.engine.WrongBoxUp());
    run.engine.WrongBoxLeftButton();
    if (run.engine.Mode() == SessionMode::Idle) break;
    if (i < profile().Settings().StrikesAllowed()) run.engine.Submit();
  }
  // Whether the session ended inside the loop or ends with this Submit, the closing box must have
  // come exactly once.
  run.engine.Submit();
  EXPECT_EQ(run.host.Count(
                "Sorry! You have made too many errors to certify at this time.  Please try again."),
            1);
  EXPECT_EQ(run.engine.Mode(), SessionMode::Idle);
  EXPECT_TRUE(run.library.calls.empty());
}

TEST_P(TemplateSession, LimitInsideTheBandIsRightWithThePleaseUseText) {
  SessionRun run(profile());
  run.host.replies = {{"You have completed the practice session.", Reply::No}};
  run.engine.Commands().StartPractice();
  run.Answer(true);
  ASSERT_EQ(run.engine.CurrentStep(), 2);
  // Read before the answer goes in, because the message checked below names the true limit and not
  // the typed one. An upper limit of 78.012 is typed as "78.013", and the text still has to say
  // 78.012.
  const Single upper = run.engine.CurrentProblem().limits.upper;
  run.engine.SetAnswerText(Format(upper + 0.001f, "0.000"));
  run.engine.Submit();
  EXPECT_EQ(run.engine.CurrentStep(), 3);
  const AnswerCheckSettings& texts = profile().Settings().answerCheck;
  // Find gives null when no such box was shown, so the pointer is checked before its message is
  // read.
  const Shown* said = run.host.Find(texts.pleaseUseLead);
  ASSERT_NE(said, nullptr);
  EXPECT_EQ(said->message.text, texts.pleaseUseLead + ShortestText(upper) + " for " +
                                    profile().LimitName(2) + texts.pleaseUseTail);
}

// Every answer is recorded as it is taken: right, wrong (with the strike it
// costs in certification) or refused before judging, with the text of the
// box that told the student.
TEST_P(TemplateSession, EveryAnswerIsRecordedAsJudged) {
  // Declared ahead of the run, so it exists before the engine starts and is destroyed after it.
  platform::testing::TranscriptFile transcript;
  ASSERT_TRUE(transcript.valid());
  SessionRun run(profile());
  run.engine.Commands().StartCertification();
  int count = 0;
  QJsonObject j;
  // Reads the whole transcript again at each call, counts the judged records and leaves the last
  // one in j. The text helper and the direct reads of j see that record, so judged() has to be
  // called after each answer before its fields are checked.
  auto judged = [&] {
    count = 0;
    for (const QByteArray& line : transcript.lines()) {
      // A line that does not parse gives an empty object, whose kind is an empty string, and is
      // passed over.
      const QJsonObject o = QJsonDocument::fromJson(line).object();
      if (o["kind"].toString() != "judged") continue;
      ++count;
      j = o;
    }
    return count;
  };
  auto text = [&](const char* key) { return j[key].toString().toStdString(); };

  run.engine.SetAnswerText("");
  run.engine.Submit();
  EXPECT_EQ(judged(), 1);
  EXPECT_EQ(text("verdict"), "refused");
  EXPECT_EQ(text("message"), "Please submit an answer in the box labeled \"Answer\"!");
  ASSERT_FALSE(run.host.shown.empty());
  EXPECT_EQ(run.host.shown.back().message.text, text("message"));

  run.Answer(false);
  EXPECT_EQ(judged(), 2);
  EXPECT_EQ(text("verdict"), "wrong");
  EXPECT_EQ(j["step"].toInt(), 1);
  EXPECT_EQ(text("typed"), run.engine.AnswerText());
  EXPECT_EQ(text("message"), "Your answer is incorrect.") << "the wrong-answer box's caption";
  // One strike after a refused and a wrong answer: the refusal cost nothing.
  EXPECT_EQ(j["strikes"].toInt(), 1);
  run.engine.WrongBoxLeftButton();  // the answer displayed
  run.engine.Submit();              // next step
  ASSERT_EQ(run.engine.CurrentStep(), 2);

  run.Answer(true);
  EXPECT_EQ(judged(), 3);
  EXPECT_EQ(text("verdict"), "correct");
  EXPECT_EQ(j["step"].toInt(), 2);
  EXPECT_EQ(j["correct_count"].toInt(), 1);
  // Only the box's text is trimmed, so the record must already hold the message without blanks at
  // its ends.
  EXPECT_EQ(Trim(run.host.shown.back().message.text), text("message")) << "the box that said so";

  // This answer to step 3 is the fourth record. It is not checked by itself, which is why the next
  // count expected is 5.
  run.Answer(true);
  ASSERT_EQ(run.engine.CurrentStep(), 4);
  // Step 4 is answered by choosing an option, and -1 leaves none chosen. The refusal keeps the
  // session on step 4, where the right answer then makes record 6.
  run.engine.SelectOption(-1);
  run.engine.Submit();
  EXPECT_EQ(judged(), 5);
  EXPECT_EQ(text("verdict"), "refused");
  EXPECT_EQ(j["step"].toInt(), 4);
  run.Answer(true);
  EXPECT_EQ(judged(), 6);
  EXPECT_EQ(text("verdict"), "correct");
  EXPECT_EQ(j["step"].toInt(), 4);
}

TEST_P(TemplateSession, ShortTestModeOnlyWhereTheTutorHonoursIt) {
  ChartProfile& p = profile();
  // A copy, because the settings are changed by reading the command line and the plain numbers are
  // needed for comparison afterwards.
  const ProfileSettings plain = p.Settings();
  p.ReadCommandLine("C:\\SUITE\\TUTOR.EXE DADOR XHGWS|PXP");
  const ProfileSettings& s = p.Settings();
  ASSERT_EQ(s.shortTestActive, plain.shortTest.honoured);
  // A profile that does not honour the mode must keep its plain numbers although the token was
  // given. The rest of the test applies only to the others.
  if (!s.shortTestActive) {
    EXPECT_EQ(s.StrikesAllowed(), plain.strikesAllowed);
    EXPECT_EQ(s.QuestionsPerSession(true), plain.questionsPerSession);
    return;
  }
  EXPECT_EQ(s.StrikesAllowed(), s.shortTest.strikesAllowed);
  // The argument tells certification (true) from practice (false): the short mode cuts the first
  // and leaves practice at its full length.
  EXPECT_EQ(s.QuestionsPerSession(false), plain.questionsPerSession);
  EXPECT_EQ(s.QuestionsPerSession(true), s.shortTest.certificationProblems);
  SessionRun run(p);
  run.host.replies = {{kThreshold, Reply::Yes}};
  run.engine.Commands().StartCertification();
  run.AnswerRightUntilIdle();
  const Shown* q = run.host.Find(kThreshold);
  ASSERT_NE(q, nullptr);
  // The question has to come on the last problem of the short certification, not at the plain
  // threshold.
  EXPECT_EQ(q->problem, s.shortTest.certificationProblems);
  EXPECT_EQ(run.host.Events(EventKind::ProblemMade), s.shortTest.certificationProblems);
  EXPECT_EQ(run.library.calls, CertificateCalls(s));
  // Without the token the profile reads the plain mode back.
  p.ReadCommandLine("C:\\SUITE\\TUTOR.EXE DADOR");
  EXPECT_FALSE(p.Settings().shortTestActive);
}

}  // namespace
}  // namespace controlchart::kit
