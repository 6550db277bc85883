#include "shell/session/session_driver.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "platform/base/tests/transcript_file.h"

namespace session_driver_test {

using shell::Check;
using shell::SessionBox;
using shell::SessionDriver;

std::string boxName(SessionBox box) {
  static const char* const names[] = {"Empty",       "Correct",       "Wrong",        "WrongOffer",
                                      "FormatBack",  "FormatOffer",   "FormatStrike", "SlipBack",
                                      "SlipOffer",   "TooManyErrors", "Continue",     "EarlyPass",
                                      "SetCompleted"};
  return names[static_cast<int>(box)];
}

// A tutor's windows as a log of the driver's calls: the Yes/No boxes are
// answered from a queue (No when it is empty), the wrong-answer box is left
// by Try Again at once unless the view is told to leave it up.
class FakeView : public shell::SessionView {
 public:
  SessionDriver* driver = nullptr;
  std::vector<std::string> calls;
  std::deque<bool> answers;
  bool leaveWrongBoxUp = false;
  bool explainFromWrongBox = false;
  // A Submit that comes while a box is up (a second click the box did not stop).
  bool submitUnderBoxes = false;
  std::string caption = shell::kSubmitAnswerCaption;
  int shownCodes = 0;
  int records = 0;
  // A step worked in two parts (a table before its maxima; 0: none), the
  // records numbering the parts apart.
  int twoPartStep = 0;
  bool firstPartDone = false;
  int stepSeen = 1;
  // The answers left as the view counts them for the early pass (kEngines: the engine's).
  static constexpr int kEngines = -100;
  int answersLeft = kEngines;
  bool earlyPassKeepsStep = false;
  // The step's own Submit caption (empty: the shared one).
  std::string submitCaption;

  // The step whose right answer is shown where right answers move on at once (0: none).
  int rightShownAtStep = 0;

  std::string QuestionShown() override { return "Q"; }
  std::string SubmitCaption() override {
    return submitCaption.empty() ? shell::SessionView::SubmitCaption() : submitCaption;
  }
  bool RightMovesOn(bool rule) override {
    return rule && driver->engine().step() != rightShownAtStep;
  }
  int StepShown(int step) override {
    return twoPartStep > 0 && (step > twoPartStep || (step == twoPartStep && firstPartDone))
               ? step + 1
               : step;
  }
  bool StepHasAnotherPart() override {
    return twoPartStep > 0 && !firstPartDone && driver->engine().step() == twoPartStep;
  }
  int AnswersLeft(int left) override { return answersLeft == kEngines ? left : answersLeft; }
  bool Message(const shell::SessionMessage& m) override {
    if (submitUnderBoxes)
      driver->Submit(shell::kSubmitAnswerCaption, "1", [] { return Check::Right; });
    if (!m.question) {
      calls.push_back("box " + boxName(m.box));
      return false;
    }
    const bool yes = !answers.empty() && answers.front();
    if (!answers.empty()) answers.pop_front();
    calls.push_back("ask " + boxName(m.box) + (yes ? " yes" : " no"));
    return yes;
  }
  void LockWork(bool locked) override { calls.push_back(locked ? "lock" : "unlock"); }
  void ShowWrongBox() override {
    calls.push_back("wrongbox");
    if (submitUnderBoxes) driver->Submit(caption, "1", [] { return Check::Right; });
    if (leaveWrongBoxUp) return;
    driver->WrongBoxLeft(explainFromWrongBox ? SessionDriver::WrongBoxExit::Explain
                                             : SessionDriver::WrongBoxExit::TryAgain,
                         "Display &Hint");
  }
  bool EarlyPassKeepsStep() override { return earlyPassKeepsStep; }
  shell::ShownPiece ShowAnswer() override {
    calls.push_back("answer");
    return {"the answer"};
  }
  void ShowSubmitCaption(const std::string& c) override { caption = c; }
  shell::ShownPiece NextStep() override {
    const int step = driver->engine().step();
    if (twoPartStep > 0 && step == twoPartStep && stepSeen == twoPartStep) firstPartDone = true;
    stepSeen = step;
    calls.push_back("step");
    return {"the step"};
  }
  shell::ShownPiece NextProblem() override {
    stepSeen = 1;
    firstPartDone = false;
    calls.push_back("problem");
    return {"the problem"};
  }
  void Explain(const std::string& c) override { calls.push_back("explain " + c); }
  void CloseSet() override { calls.push_back("close"); }
  void BackToIdle() override { calls.push_back("idle"); }
  shell::CertificateCalls Certificate() override {
    return {[this](int first) { calls.push_back("code " + std::to_string(first)); },
            [this] {
              calls.push_back("register");
              return true;
            }};
  }
};

// A row and a walk through it: each letter one Submit, its answer judged
// R right, W wrong, F improper format, S slip, E empty, or N the caption
// Submit shows (a move on). The Yes/No answers are taken in turn.
struct Walk {
  const char* name;
  bool certification;
  std::string answers;  // y or n, one a question box
  std::string presses;
  // The calls, one string joined by "; ", and the records.
  std::string calls;
  std::string records;
  void (*row)(shell::SessionSettings&) = nullptr;
  bool rightMovesOn = false;
  bool leaveWrongBoxUp = false;
  bool submitUnderBoxes = false;
  bool explainFromWrongBox = false;
  bool explainKeepsLock = false;
  int twoPartStep = 0;
  int answersLeft = FakeView::kEngines;
  bool earlyPassKeepsStep = false;
  // A registration of an earlier set stands when this one starts.
  bool registeredBefore = false;
  const char* submitCaption = "";
  bool wrongBoxMovesOn = false;
  bool slipRecordedWrong = false;
  bool strikeAtWrongBox = false;
  bool formatStrikeMovesOn = false;
  bool earlyPassAfterWrongBox = false;
  bool improperRecordedBare = false;
  int rightShownAtStep = 0;
};

shell::SessionSettings baseRow() {
  shell::SessionSettings s;
  s.questionsPerSession = 2;
  s.practiceQuestions = 2;
  s.stepsPerQuestion = 2;
  s.strikesAllowed = 1;
  s.wrongBoxesBeforeOffer = 2;
  s.formatTriesBeforeOffer = 1;
  s.slipsBeforeOffer = 1;
  s.slipText = "Round it.";
  return s;
}

// One question, two strikes allowed, the early pass counted down from two.
void oneQuestionCountedDown(shell::SessionSettings& s) {
  s.questionsPerSession = 1;
  s.strikesAllowed = 2;
  s.earlyPass = shell::EarlyPass::LastQuestion;
  s.earlyPassCountdown = 2;
}

class DriverWalk : public ::testing::TestWithParam<Walk> {
 protected:
  void SetUp() override { ASSERT_TRUE(transcript_.valid()); }

  // The records in short: "judged VERDICT q.s strikes: MESSAGE", "shown q.s: TEXT".
  std::string records() const {
    std::string out;
    for (const QByteArray& line : transcript_.lines()) {
      const QJsonObject o = QJsonDocument::fromJson(line).object();
      const std::string kind = o["kind"].toString().toStdString();
      std::string where =
          std::to_string(o["problem"].toInt()) + "." + std::to_string(o["step"].toInt());
      if (!out.empty()) out += "; ";
      if (kind == "judged")
        out += "judged " + o["verdict"].toString().toStdString() + " " + where + " " +
               std::to_string(o["strikes"].toInt()) + ": " + o["message"].toString().toStdString();
      else
        out += kind + " " + where + ": " + o["text"].toString().toStdString();
    }
    return out;
  }

  platform::testing::TranscriptFile transcript_;
};

std::string joined(const std::vector<std::string>& calls) {
  std::string out;
  for (const std::string& c : calls) out += (out.empty() ? "" : "; ") + c;
  return out;
}

TEST_P(DriverWalk, CallsAndRecords) {
  const Walk& walk = GetParam();
  shell::SessionSettings row = baseRow();
  if (walk.row) walk.row(row);
  shell::SessionEngine engine(row);
  FakeView view;
  shell::DriverRules rules;
  rules.rightMovesOn = walk.rightMovesOn;
  rules.explainKeepsLock = walk.explainKeepsLock;
  rules.wrongBoxMovesOn = walk.wrongBoxMovesOn;
  if (walk.slipRecordedWrong) rules.slipVerdict = platform::transcript::Verdict::Wrong;
  rules.strikeAtWrongBox = walk.strikeAtWrongBox;
  rules.formatStrikeMovesOn = walk.formatStrikeMovesOn;
  rules.earlyPassAfterWrongBox = walk.earlyPassAfterWrongBox;
  rules.improperRecordedBare = walk.improperRecordedBare;
  SessionDriver driver(engine, view, rules);
  view.driver = &driver;
  view.leaveWrongBoxUp = walk.leaveWrongBoxUp;
  view.submitUnderBoxes = walk.submitUnderBoxes;
  view.explainFromWrongBox = walk.explainFromWrongBox;
  view.twoPartStep = walk.twoPartStep;
  view.answersLeft = walk.answersLeft;
  view.earlyPassKeepsStep = walk.earlyPassKeepsStep;
  view.submitCaption = walk.submitCaption;
  view.caption = view.SubmitCaption();
  view.rightShownAtStep = walk.rightShownAtStep;
  engine.pass().registered = walk.registeredBefore;
  for (char a : walk.answers) view.answers.push_back(a == 'y');
  if (walk.certification)
    engine.StartCertification();
  else
    engine.StartPractice();
  engine.NextQuestion();
  for (char press : walk.presses) {
    Check check = Check::Right;
    switch (press) {
      case 'W':
        check = Check::Wrong;
        break;
      case 'F':
        check = Check::ImproperFormat;
        break;
      case 'S':
        check = Check::Slip;
        break;
      case 'E':
        check = Check::Empty;
        break;
      default:
        break;
    }
    const std::string caption = press == 'N' ? view.caption : view.SubmitCaption();
    view.calls.push_back(std::string(1, press));
    driver.Submit(caption, press == 'E' ? "" : "1", [check] { return check; });
  }
  EXPECT_EQ(joined(view.calls), walk.calls);
  EXPECT_EQ(records(), walk.records);
  EXPECT_FALSE(driver.locked() && !walk.leaveWrongBoxUp) << "the work stays locked";
}

// clang-format off
const Walk kWalks[] = {
    // A right answer: the confirmation under a lock, the answer shown, then the next step.
    {"PracticeRightThenNextStep", false, "", "RN",
     "R; lock; box Correct; unlock; answer; N; step",
     "judged correct 1.1 0: Correct Answer!; shown 1.1: the answer; shown 1.2: the step"},
    // A tutor whose right answers move on at once: to the next step, and
    // from the last step to the next problem.
    {"RightMovesOn", false, "", "RR",
     "R; lock; box Correct; unlock; step; R; lock; box Correct; unlock; problem",
     "judged correct 1.1 0: Correct Answer!; shown 1.2: the step; "
     "judged correct 1.2 0: Correct Answer!; shown 2.0: the problem",
     nullptr, true},
    // Two wrong-answer boxes, each left by Try Again, then the offer; No counts the tries afresh.
    {"PracticeWrongBoxesThenOffer", false, "ny", "WWWWWW",
     "W; lock; wrongbox; unlock; W; lock; wrongbox; unlock; W; lock; ask WrongOffer no; unlock; "
     "W; lock; wrongbox; unlock; W; lock; wrongbox; unlock; W; lock; ask WrongOffer yes; unlock; answer",
     "judged wrong 1.1 0: Your answer is incorrect.; judged wrong 1.1 0: Your answer is incorrect.; "
     "judged wrong 1.1 0: You have answered this step incorrectly several times.  Do you wish to have the answer displayed?; "
     "judged wrong 1.1 0: Your answer is incorrect.; judged wrong 1.1 0: Your answer is incorrect.; "
     "judged wrong 1.1 0: You have answered this step incorrectly several times.  Do you wish to have the answer displayed?; "
     "shown 1.1: the answer"},
    // The box's second button asks the tutor for its hint.
    {"PracticeWrongBoxExplains", false, "", "W",
     "W; lock; wrongbox; unlock; explain Display &Hint",
     "judged wrong 1.1 0: Your answer is incorrect.", nullptr, false, false, false, true},
    // A tutor whose hint window holds the work: the box's second button
    // leaves the work locked for it, and the next Submit is judged.
    {"ExplainKeepsTheLock", false, "", "WR",
     "W; lock; wrongbox; explain Display &Hint; R; lock; box Correct; unlock; answer",
     "judged wrong 1.1 0: Your answer is incorrect.; judged correct 1.1 0: Correct Answer!; "
     "shown 1.1: the answer",
     nullptr, false, false, false, true, true},
    // Nothing submitted, and an improper format sent back, then offered.
    {"PracticeEmptyAndFormats", false, "y", "EFF",
     "E; lock; box Empty; unlock; F; lock; box FormatBack; unlock; F; lock; ask FormatOffer yes; unlock; answer",
     "judged refused 1.1 0: Please type your answer in the box labeled \"Answer\".; "
     "judged refused 1.1 0: The answer you have submitted is not in the proper format.  Please correct your answer and submit it again.; "
     "judged refused 1.1 0: You have entered this answer in the improper format several times.  Do you wish to have the answer displayed?; "
     "shown 1.1: the answer"},
    // A slip sent back with the tutor's text, then the offer.
    {"PracticeSlips", false, "n", "SS",
     "S; lock; box SlipBack; unlock; S; lock; ask SlipOffer no; unlock",
     "judged refused 1.1 0: Round it.; judged refused 1.1 0: You have answered this step incorrectly several times.  Do you wish to have the answer displayed?"},
    // The practice set's end: go on (the first question again), then stop.
    {"PracticeSetEnd", false, "yn", "RNRNRNRNRNRNRNRN",
     "R; lock; box Correct; unlock; answer; N; step; R; lock; box Correct; unlock; answer; N; problem; "
     "R; lock; box Correct; unlock; answer; N; step; R; lock; box Correct; unlock; answer; N; lock; ask Continue yes; unlock; problem; "
     "R; lock; box Correct; unlock; answer; N; step; R; lock; box Correct; unlock; answer; N; problem; "
     "R; lock; box Correct; unlock; answer; N; step; R; lock; box Correct; unlock; answer; N; lock; ask Continue no; unlock; close; idle",
     "judged correct 1.1 0: Correct Answer!; shown 1.1: the answer; shown 1.2: the step; "
     "judged correct 1.2 0: Correct Answer!; shown 1.2: the answer; shown 2.0: the problem; "
     "judged correct 2.1 0: Correct Answer!; shown 2.1: the answer; shown 2.2: the step; "
     "judged correct 2.2 0: Correct Answer!; shown 2.2: the answer; shown 1.0: the problem; "
     "judged correct 1.1 0: Correct Answer!; shown 1.1: the answer; shown 1.2: the step; "
     "judged correct 1.2 0: Correct Answer!; shown 1.2: the answer; shown 2.0: the problem; "
     "judged correct 2.1 0: Correct Answer!; shown 2.1: the answer; shown 2.2: the step; "
     "judged correct 2.2 0: Correct Answer!; shown 2.2: the answer"},
    // Certification: the strike's box shows the answer by Display Answer; the
    // second strike is one too many once the student moves on.
    {"CertificationStrikes", true, "", "WNWN",
     "W; lock; wrongbox; unlock; answer; N; step; W; lock; wrongbox; unlock; answer; N; lock; box TooManyErrors; unlock; close; idle",
     "judged wrong 1.1 1: Your answer is incorrect.; shown 1.1: the answer; shown 1.2: the step; "
     "judged wrong 1.2 2: Your answer is incorrect.; shown 1.2: the answer"},
    // A strike that is one too many ends the certification at once where the row says so.
    {"CertificationStruckOutAtStrike", true, "", "W",
     "W; lock; box TooManyErrors; unlock; close; idle",
     "judged wrong 1.1 1: Sorry! You have made too many errors to certify at this time.  Please try again.",
     [](shell::SessionSettings& s) {
       s.strikeOut = shell::StrikeOut::AtStrike;
       s.strikesAllowed = 0;
     }},
    // An improper format's strike: its box, then the answer shown.
    {"CertificationFormatStrike", true, "", "F",
     "F; lock; box FormatStrike; unlock; answer",
     "judged refused 1.1 1: The answer you have submitted is not in the proper format.  Click on 'OK' to have the answer displayed.; "
     "shown 1.1: the answer"},
    // The early pass: finishing the problems goes on; stopping hands the pass over at once.
    {"EarlyPassFinish", true, "y", "RNRNR",
     "R; lock; box Correct; unlock; answer; N; step; R; lock; box Correct; unlock; answer; N; problem; "
     "R; lock; box Correct; unlock; lock; ask EarlyPass yes; unlock; answer",
     "judged correct 1.1 0: Correct Answer!; shown 1.1: the answer; shown 1.2: the step; "
     "judged correct 1.2 0: Correct Answer!; shown 1.2: the answer; shown 2.0: the problem; "
     "judged correct 2.1 0: Correct Answer!; shown 2.1: the answer"},
    {"EarlyPassStop", true, "n", "RNRNR",
     "R; lock; box Correct; unlock; answer; N; step; R; lock; box Correct; unlock; answer; N; problem; "
     "R; lock; box Correct; unlock; lock; ask EarlyPass no; unlock; close; code 1; register; idle",
     "judged correct 1.1 0: Correct Answer!; shown 1.1: the answer; shown 1.2: the step; "
     "judged correct 1.2 0: Correct Answer!; shown 1.2: the answer; shown 2.0: the problem; "
     "judged correct 2.1 0: Correct Answer!",
     [](shell::SessionSettings& s) { s.earlyPass = shell::EarlyPass::LastQuestion; }},
    // The early pass is due by the answers left as the tutor counts them
    // (by the engine's count three are left after the first answer).
    {"EarlyPassByTheTutorsCount", true, "n", "R",
     "R; lock; box Correct; unlock; lock; ask EarlyPass no; unlock; close; code 1; register; idle",
     "judged correct 1.1 0: Correct Answer!", nullptr, false, false, false, false, false, false, 1},
    // A tutor whose step stays after the student chose to finish the
    // problems: the next Submit judges it again, then moves on.
    {"EarlyPassKeepsTheStep", true, "y", "RRRR",
     "R; lock; box Correct; unlock; step; R; lock; box Correct; unlock; problem; "
     "R; lock; box Correct; unlock; lock; ask EarlyPass yes; unlock; R; lock; box Correct; unlock; step",
     "judged correct 1.1 0: Correct Answer!; shown 1.2: the step; judged correct 1.2 0: Correct Answer!; "
     "shown 2.0: the problem; judged correct 2.1 0: Correct Answer!; judged correct 2.1 0: Correct Answer!; "
     "shown 2.2: the step",
     [](shell::SessionSettings& s) { s.earlyPass = shell::EarlyPass::LastQuestion; },
     true, false, false, false, false, 0, FakeView::kEngines, true},
    // The pass earned by stopping early is handed over also where the row
    // registers it again over an earlier set's registration.
    {"EarlyPassStopRegistersAgain", true, "n", "RNRNR",
     "R; lock; box Correct; unlock; answer; N; step; R; lock; box Correct; unlock; answer; N; problem; "
     "R; lock; box Correct; unlock; lock; ask EarlyPass no; unlock; close; code 1; register; idle",
     "judged correct 1.1 0: Correct Answer!; shown 1.1: the answer; shown 1.2: the step; "
     "judged correct 1.2 0: Correct Answer!; shown 1.2: the answer; shown 2.0: the problem; "
     "judged correct 2.1 0: Correct Answer!",
     [](shell::SessionSettings& s) {
       s.earlyPass = shell::EarlyPass::LastQuestion;
       s.passLasts = shell::PassLasts::Registration;
       s.earnedPassRegistersAgain = true;
     },
     false, false, false, false, false, 0, FakeView::kEngines, false, true},
    // The set's end hands the pass over; "&Certificate" shows the code.
    {"CertificationSetEnd", true, "", "RNRNRNRN",
     "R; lock; box Correct; unlock; answer; N; step; R; lock; box Correct; unlock; answer; N; problem; "
     "R; lock; box Correct; unlock; answer; N; step; R; lock; box Correct; unlock; answer; N; close; code 1; register; idle",
     "judged correct 1.1 0: Correct Answer!; shown 1.1: the answer; shown 1.2: the step; "
     "judged correct 1.2 0: Correct Answer!; shown 1.2: the answer; shown 2.0: the problem; "
     "judged correct 2.1 0: Correct Answer!; shown 2.1: the answer; shown 2.2: the step; "
     "judged correct 2.2 0: Correct Answer!; shown 2.2: the answer",
     [](shell::SessionSettings& s) {
       s.earlyPass = shell::EarlyPass::Never;
       s.certificateCaption = shell::CertificateCaption::SetEnd;
     }},
    // While the wrong-answer box is up Submit judges nothing and moves nothing on.
    {"NothingWhileTheWrongBoxIsUp", false, "", "WRN",
     "W; lock; wrongbox; R; N",
     "judged wrong 1.1 0: Your answer is incorrect.", nullptr, false, true},
    // A second Submit that reaches the driver while a box is up is dropped: one judgement.
    {"ASubmitIsJudgedOnce", false, "", "RW",
     "R; lock; box Correct; unlock; answer; W; lock; wrongbox; unlock",
     "judged correct 1.1 0: Correct Answer!; shown 1.1: the answer; judged wrong 1.1 0: Your answer is incorrect.",
     nullptr, false, false, true},
    // A step worked in two parts: the second comes as a step of its own, the
    // engine's step and its tries started afresh, the records numbering the
    // steps as the student sees them; the next step after it is the engine's.
    {"AStepInTwoPartsMovingOnAtOnce", false, "", "RRR",
     "R; lock; box Correct; unlock; step; R; lock; box Correct; unlock; step; R; lock; box Correct; unlock; problem",
     "judged correct 1.1 0: Correct Answer!; shown 1.2: the step; judged correct 1.2 0: Correct Answer!; "
     "shown 1.3: the step; judged correct 1.3 0: Correct Answer!; shown 2.0: the problem",
     nullptr, true, false, false, false, false, true},
    {"AStepInTwoPartsAfterItsAnswer", true, "", "WNRN",
     "W; lock; wrongbox; unlock; answer; N; step; R; lock; box Correct; unlock; answer; N; step",
     "judged wrong 1.1 1: Your answer is incorrect.; shown 1.1: the answer; shown 1.2: the step; "
     "judged correct 1.2 1: Correct Answer!; shown 1.2: the answer; shown 1.3: the step",
     [](shell::SessionSettings& s) { s.stepsPerQuestion = 3; }, false, false, false, false, false, true},
    // The last step in two parts: its first part's answer moves on to the
    // second part, not to the next problem.
    {"TheLastStepInTwoParts", true, "", "RNWNRN",
     "R; lock; box Correct; unlock; answer; N; step; W; lock; wrongbox; unlock; answer; N; step; "
     "R; lock; box Correct; unlock; answer; N; problem",
     "judged correct 1.1 0: Correct Answer!; shown 1.1: the answer; shown 1.2: the step; "
     "judged wrong 1.2 1: Your answer is incorrect.; shown 1.2: the answer; shown 1.3: the step; "
     "judged correct 1.3 1: Correct Answer!; shown 1.3: the answer; shown 2.0: the problem",
     nullptr, false, false, false, false, false, 2},
    // The early pass counted over the answers left as the tutor counts them.
    {"EarlyPassOverTheViewsCount", true, "y", "R",
     "R; lock; box Correct; unlock; lock; ask EarlyPass yes; unlock; answer",
     "judged correct 1.1 0: Correct Answer!; shown 1.1: the answer",
     nullptr, false, false, false, false, false, 0, 1},
    // A tutor that names Submit by the step: its caption is judged, the
    // shared one is not an answer, and each step shows the tutor's again.
    {"TheStepsOwnSubmitCaption", false, "", "RNR",
     "R; lock; box Correct; unlock; answer; N; step; R; lock; box Correct; unlock; answer",
     "judged correct 1.1 0: Correct Answer!; shown 1.1: the answer; shown 1.2: the step; "
     "judged correct 1.2 0: Correct Answer!; shown 1.2: the answer",
     nullptr, false, false, false, false, false, 0, FakeView::kEngines, false, false, "&Submit Tree"},
    // Certification with a wrong-answer box whose first button moves on at
    // once: the answer shown, then the next step; the strike one too many
    // ends the set as Submit's move on would.
    {"TheWrongBoxMovesOn", true, "", "WW",
     "W; lock; wrongbox; unlock; answer; step; W; lock; wrongbox; unlock; answer; lock; box TooManyErrors; unlock; close; idle",
     "judged wrong 1.1 1: Your answer is incorrect.; shown 1.1: the answer; shown 1.2: the step; "
     "judged wrong 1.2 2: Your answer is incorrect.; shown 1.2: the answer",
     nullptr, false, false, false, false, false, 0, FakeView::kEngines, false, false, "", true},
    // A row that records a slip sent back as a wrong answer (a partly right
    // answer given one more chance): no strike, no box but its own.
    {"ASlipRecordedWrong", true, "", "S",
     "S; lock; box SlipBack; unlock",
     "judged wrong 1.1 0: Round it.",
     nullptr, false, false, false, false, false, 0, FakeView::kEngines, false, false, "", false, true},
    // A strike that counts as its wrong-answer box comes up: each record
    // gives the strikes before its own.
    {.name = "TheStrikeCountsAtTheWrongBox", .certification = true, .presses = "WNW",
     .calls = "W; lock; wrongbox; unlock; answer; N; step; W; lock; wrongbox; unlock; answer",
     .records = "judged wrong 1.1 0: Your answer is incorrect.; shown 1.1: the answer; "
                "shown 1.2: the step; judged wrong 1.2 1: Your answer is incorrect.; shown 1.2: the answer",
     .row = [](shell::SessionSettings& s) { s.strikesAllowed = 2; },
     .strikeAtWrongBox = true},
    // An improper format's strike shows the answer and moves past it at once:
    // to the next step, and from the last step to the next problem.
    {.name = "TheFormatStrikeMovesOn", .certification = true, .presses = "FF",
     .calls = "F; lock; box FormatStrike; unlock; answer; step; F; lock; box FormatStrike; unlock; answer; problem",
     .records = "judged refused 1.1 1: The answer you have submitted is not in the proper format.  Click on 'OK' to have the answer displayed.; "
                "shown 1.1: the answer; shown 1.2: the step; "
                "judged refused 1.2 2: The answer you have submitted is not in the proper format.  Click on 'OK' to have the answer displayed.; "
                "shown 1.2: the answer; shown 2.0: the problem",
     .row = [](shell::SessionSettings& s) { s.strikesAllowed = 2; },
     .formatStrikeMovesOn = true},
    // The early pass after a wrong answer's box: the answer it shows counts
    // down the answers left (two, by the row's count), which one strike left
    // then covers.
    {.name = "EarlyPassAfterTheWrongBox", .certification = true, .answers = "n", .presses = "W",
     .calls = "W; lock; wrongbox; unlock; answer; lock; ask EarlyPass no; unlock; close; code 1; register; idle",
     .records = "judged wrong 1.1 1: Your answer is incorrect.; shown 1.1: the answer",
     .row = oneQuestionCountedDown,
     .earlyPassAfterWrongBox = true},
    // Without the rule the same box asks nothing.
    {.name = "NoEarlyPassAfterTheWrongBox", .certification = true, .answers = "n", .presses = "W",
     .calls = "W; lock; wrongbox; unlock; answer",
     .records = "judged wrong 1.1 1: Your answer is incorrect.; shown 1.1: the answer",
     .row = oneQuestionCountedDown},
    // Improper formats recorded without the boxes' texts.
    {.name = "ImproperFormatsRecordedBare", .certification = false, .answers = "n", .presses = "FF",
     .calls = "F; lock; box FormatBack; unlock; F; lock; ask FormatOffer no; unlock",
     .records = "judged refused 1.1 0: ; judged refused 1.1 0: ",
     .improperRecordedBare = true},
    // A step asked item by item: its right answers move on at once, but
    // the right answer at its step's end is shown and Submit moves on.
    {.name = "ARightAnswerShownWhereTheViewSays", .certification = false, .presses = "RRN",
     .calls = "R; lock; box Correct; unlock; step; R; lock; box Correct; unlock; answer; N; problem",
     .records = "judged correct 1.1 0: Correct Answer!; shown 1.2: the step; "
                "judged correct 1.2 0: Correct Answer!; shown 1.2: the answer; shown 2.0: the problem",
     .rightMovesOn = true, .rightShownAtStep = 2},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rows, DriverWalk, ::testing::ValuesIn(kWalks),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace session_driver_test
