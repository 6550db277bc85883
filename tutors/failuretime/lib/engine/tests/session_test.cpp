// The session rules with a fixed problem source and a host that answers its
// boxes from a list: strikes, the wrong-answer box, scale mistakes, the
// assured pass, the fail, and the certificate calls.
#include "tutors/failuretime/lib/engine/session.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <deque>
#include <string>
#include <vector>

#include "platform/base/tests/transcript_file.h"
#include "platform/forms/types.h"

namespace session_test {

using namespace failuretime;

// Every part asks for the probability 0.5.
class FixedSource final : public ProblemSource {
 public:
  ProblemState& State() override { return state; }
  void StartSession() override { ++sessions; }
  void NewProblem(int question, forms::RandomSource& random) override {
    state.QuestionNumber = question;
    NextPart(1, random);
  }
  void NextPart(int part, forms::RandomSource&) override {
    state.PartNumber = part;
    state.Kind = AnswerKind::Probability;
    state.CorrectAnswer = 0.5f;
    state.QuestionText =
        "Q" + std::to_string(state.QuestionNumber) + "." + std::to_string(state.PartNumber);
  }
  ProblemState state;
  int sessions = 0;
};

class RecordingHost final : public SessionHost {
 public:
  int Box(const std::string& text, int flags, const std::string&) override {
    boxes.push_back(text);
    if ((flags & 7) == forms::vbYesNo) {
      const int reply = replies.empty() ? forms::vbYes : replies.front();
      if (!replies.empty()) replies.pop_front();
      return reply;
    }
    return forms::vbOK;
  }
  void OpenSessionWindows() override {}
  void CloseSessionWindows() override { ++closed; }
  void ShowProblem() override {}
  void ShowPart() override {}
  void Refresh() override {}
  void OpenWrongBox() override {
    ++wrongBoxes;
    if (session != nullptr) session->TryAgain();
  }
  bool OpenTutor() override { return session != nullptr && session->mode() == Mode::Certification; }
  void ShowCertCode(int firstTime) override {
    calls.push_back("show " + std::to_string(firstTime));
  }
  bool RegisterCertCode() override {
    calls.push_back("register");
    return registers;
  }
  void PrintCertFromModule() override { calls.push_back("print"); }
  int CertificationSeries() override { return 3; }

  Session* session = nullptr;
  bool registers = true;  // false: the class records stay busy
  std::deque<int> replies;
  std::vector<std::string> boxes, calls;
  int wrongBoxes = 0, closed = 0;

  bool saw(const std::string& start) const {
    for (const std::string& b : boxes)
      if (b.rfind(start, 0) == 0) return true;
    return false;
  }
};

class SessionRules : public ::testing::Test {
 protected:
  SessionRules() : session({"Title", 5, 2}, source, host, random) { host.session = &session; }
  // Answers the current part right, or wrong and then moves on from the shown answer.
  void right() { session.Submit("0.5"); }
  void wrongThenOn() {
    session.Submit("0.9");
    session.Submit("");  // the Submit button now moves on
  }
  int part() const { return source.state.PartNumber; }
  int problem() const { return source.state.QuestionNumber; }

  FixedSource source;
  RecordingHost host;
  forms::TwisterRandom random{1};
  Session session;
};

TEST_F(SessionRules, CertificationWithoutStrikesIsAssuredAfterPartOneOfTheLastProblem) {
  session.Commands().StartCertification();
  for (int i = 0; i < 12; ++i) right();
  EXPECT_FALSE(host.saw("You have correctly answered enough"));
  EXPECT_EQ(problem(), 5);
  EXPECT_EQ(part(), 1);
  host.replies = {forms::vbNo};
  right();
  EXPECT_TRUE(host.saw("You have correctly answered enough"));
  // No: the code is shown for the first time and registered, the session ends.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"show 1", "register"}));
  EXPECT_EQ(session.mode(), Mode::Idle);
  EXPECT_TRUE(session.CertificationSeriesBarred);
}

TEST_F(SessionRules, FinishingAfterTheAssuredPassRegistersOnceAtTheEnd) {
  session.Commands().StartCertification();
  for (int i = 0; i < 13; ++i) right();  // Yes to the assured pass
  EXPECT_TRUE(session.CertificationPassed());
  EXPECT_TRUE(host.calls.empty());
  right();
  right();
  EXPECT_EQ(host.calls, (std::vector<std::string>{"show 1", "register"}));
  EXPECT_EQ(session.mode(), Mode::Idle);
  // Print Certificate in the same run shows the registered code again and registers it.
  session.PrintCertificate();
  EXPECT_EQ(host.calls.back(), "register");
  EXPECT_EQ(host.calls[2], "show 0");
}

// A registration the class records refuse (they stay busy) leaves the pass to
// register: Print Certificate hands it over again as a first showing.
TEST_F(SessionRules, APassTheRecordsRefusedIsHandedOverAgain) {
  host.registers = false;
  session.Commands().StartCertification();
  for (int i = 0; i < 15; ++i) right();
  EXPECT_EQ(host.calls, (std::vector<std::string>{"show 1", "register"}));
  host.registers = true;
  session.PrintCertificate();
  ASSERT_GE(host.calls.size(), 4u);
  EXPECT_EQ(host.calls[2], "show 1");
  EXPECT_EQ(host.calls[3], "register");
}

TEST_F(SessionRules, TwoStrikesPassAndTheThirdFails) {
  session.Commands().StartCertification();
  wrongThenOn();
  wrongThenOn();
  EXPECT_EQ(session.StrikeCount(), 2);
  EXPECT_EQ(host.wrongBoxes, 2);
  for (int i = 0; i < 13; ++i) right();
  EXPECT_FALSE(host.saw("You have correctly answered enough"));
  EXPECT_EQ(host.calls, (std::vector<std::string>{"show 1", "register"}));

  host.calls.clear();
  session.Commands().StartCertification();
  wrongThenOn();
  wrongThenOn();
  session.Submit("0.9");  // the third strike, on part 3; the answer is shown
  EXPECT_EQ(session.view.submitCaption, kNextProblemCaption);
  session.Submit("");
  EXPECT_TRUE(host.saw("Sorry! You have made too many errors"));
  EXPECT_EQ(session.mode(), Mode::Idle);
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(SessionRules, PracticeOpensTheBoxThriceThenOffersTheAnswer) {
  session.Commands().StartPractice();
  for (int i = 0; i < 3; ++i) session.Submit("0.9");
  EXPECT_EQ(host.wrongBoxes, 3);
  host.replies = {forms::vbNo};
  session.Submit("0.9");
  EXPECT_EQ(host.wrongBoxes, 3);
  EXPECT_TRUE(
      host.saw("At any time, selecting \"Display Hint\" followed by \"Solution\" and then "
               "\"Close\" allows you to move on to the next part."));
  // No starts the count again: three more boxes before the question.
  EXPECT_EQ(session.StrikeCount(), 0);
  host.replies = {forms::vbYes};
  for (int i = 0; i < 4; ++i) session.Submit("0.9");
  EXPECT_EQ(host.wrongBoxes, 6);
  EXPECT_TRUE(session.view.answerShown);
  EXPECT_EQ(session.view.shownAnswer, "0.5000");
  EXPECT_EQ(session.view.submitCaption, kNextPartCaption);
  session.Submit("");
  EXPECT_EQ(part(), 2);
  EXPECT_EQ(session.StrikeCount(), 0);
}

TEST_F(SessionRules, ScaleMistakesAreExplainedBeforeTheyCount) {
  session.Commands().StartCertification();
  session.Submit("50");
  EXPECT_TRUE(
      host.saw("You have given the answer as a percentage rather than a probability.  "
               "You will be given one chance"));
  EXPECT_EQ(session.StrikeCount(), 0);
  session.Submit("50");
  EXPECT_EQ(session.StrikeCount(), 1);
  EXPECT_EQ(host.wrongBoxes, 1);
  EXPECT_TRUE(session.view.answerShown);

  // A set starts only once the running one has ended.
  EXPECT_FALSE(session.Commands().StartPractice());
  session.EndSession();
  ASSERT_TRUE(session.Commands().StartPractice());
  for (int i = 0; i < 3; ++i) session.Submit("50");
  EXPECT_FALSE(session.view.answerShown);
  host.replies = {forms::vbYes};
  session.Submit("50");
  EXPECT_TRUE(host.saw("You have incorrectly entered the answer several times."));
  EXPECT_TRUE(session.view.answerShown);
  EXPECT_EQ(session.StrikeCount(), 0);
}

TEST_F(SessionRules, ImproperFormatAndEmptyAnswers) {
  session.Commands().StartPractice();
  session.Submit("");
  EXPECT_TRUE(host.saw("Please submit your answer in the box labeled \"Answer\"!"));
  for (int i = 0; i < 3; ++i) session.Submit(".");
  EXPECT_FALSE(session.view.answerShown);
  host.replies = {forms::vbYes};
  session.Submit(".");
  EXPECT_TRUE(
      host.saw("You have entered your answer in an improper format several times.\n\n"
               "Do you wish to have the answer displayed and move on to the next part?"));
  EXPECT_TRUE(session.view.answerShown);

  // In certification "." costs a strike and shows the answer.
  session.EndSession();
  session.Commands().StartCertification();
  session.Submit(".");
  EXPECT_EQ(session.StrikeCount(), 1);
  EXPECT_TRUE(session.view.answerShown);
}

TEST_F(SessionRules, PracticeEndsWithTheContinueQuestion) {
  session.Commands().StartPractice();
  EXPECT_EQ(source.sessions, 1);
  host.replies = {forms::vbYes};
  for (int i = 0; i < 15; ++i) right();
  EXPECT_TRUE(host.saw("You have completed the practice session."));
  // Yes: a new session from problem 1.
  EXPECT_EQ(source.sessions, 2);
  EXPECT_EQ(problem(), 1);
  EXPECT_EQ(session.mode(), Mode::Practice);
  host.replies = {forms::vbNo};
  for (int i = 0; i < 15; ++i) right();
  EXPECT_EQ(session.mode(), Mode::Idle);
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(SessionRules, EndingACertificationRegistersOnlyAnAssuredPass) {
  session.Commands().StartCertification();
  right();
  host.replies = {forms::vbYes};
  session.EndButton();
  EXPECT_EQ(session.mode(), Mode::Idle);
  EXPECT_TRUE(host.calls.empty());

  session.Commands().StartCertification();
  for (int i = 0; i < 13; ++i) right();  // Yes to the assured pass
  host.replies = {forms::vbYes};
  session.EndButton();
  EXPECT_EQ(host.calls, (std::vector<std::string>{"show 1", "register"}));
  int series = 0;
  session.ChangeCertificationSeries(series);
  EXPECT_EQ(series, 3);
}

// The records in short: "judged VERDICT problem.part strikes: MESSAGE" and
// "shown problem.part: TEXT".
std::vector<std::string> shortRecords(const platform::testing::TranscriptFile& file) {
  std::vector<std::string> out;
  for (const QByteArray& line : file.lines()) {
    const QJsonObject r = QJsonDocument::fromJson(line).object();
    const std::string at =
        std::to_string(r["problem"].toInt()) + "." + std::to_string(r["step"].toInt());
    if (r["kind"] == "judged")
      out.push_back("judged " + r["verdict"].toString().toStdString() + " " + at + " " +
                    std::to_string(r["strikes"].toInt()) + ": " +
                    r["message"].toString().left(24).toStdString());
    else if (r["kind"] == "shown")
      out.push_back("shown " + at + ": " + r["text"].toString().toStdString());
  }
  return out;
}

// A practice part's records count its wrong tries as its strikes (four at
// the offer), a new problem is shown as the problem and then its first
// part, and a scale mistake that is a wrong try is told by a box of its own.
TEST(SessionRecords, PracticeRecordsCountTheWrongTriesOfThePart) {
  platform::testing::TranscriptFile file;
  ASSERT_TRUE(file.valid());
  FixedSource source;
  RecordingHost host;
  forms::TwisterRandom random{1};
  SessionSettings settings{"Title", 5, 2};
  settings.scaleMistakeIsWrongTry = true;
  Session session(settings, source, host, random);
  host.session = &session;
  session.Commands().StartPractice();
  session.Submit("0.9");
  session.Submit("50");  // a percentage for the probability
  session.Submit("0.9");
  host.replies = {forms::vbYes};
  session.Submit("0.9");
  session.Submit("");  // Next Part
  session.Submit("0.5");
  EXPECT_EQ(host.wrongBoxes, 2);
  EXPECT_TRUE(
      host.saw("You have given the answer as a percentage rather than a probability.  "
               "Please change your answer to a probability"));
  EXPECT_EQ(shortRecords(file),
            (std::vector<std::string>{
                "shown 1.0: ", "shown 1.1: Q1.1", "judged wrong 1.1 1: Your answer is incorrect",
                "judged wrong 1.1 2: You have given the answe",
                "judged wrong 1.1 3: Your answer is incorrect",
                "judged wrong 1.1 4: At any time, selecting \"", "shown 1.2: Q1.2",
                "judged correct 1.2 0:                  Correct", "shown 1.3: Q1.3"}));
}

}  // namespace session_test
