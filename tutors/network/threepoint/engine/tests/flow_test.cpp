#include <gtest/gtest.h>

#include "tutors/network/threepoint/engine/tests/flow_fixtures.h"

namespace threepoint {
namespace {

using testing::Arc;
using testing::FakeHost;
using testing::MakeProblem;

// Two parallel chains into a last activity: paths a-b-e and c-d-e, no dummy.
GeneratedProblem Chains() {
  return MakeProblem({{"A", 1, 2, 2, 4, 6},
                      {"B", 2, 4, 3, 5, 9},
                      {"C", 1, 3, 4, 6, 8},
                      {"D", 3, 4, 2, 3, 4},
                      {"E", 4, 5, 1, 2, 3}},
                     12);
}

struct Rig {
  explicit Rig(GeneratedProblem p, shell::SessionMode mode = shell::SessionMode::Practice)
      : problem(std::move(p)), flow(session, problem, drawing, selection, host) {
    host.flow = &flow;
    session.Begin(mode);
    if (mode == shell::SessionMode::Practice) session.cycle.StartPractice();
    if (mode == shell::SessionMode::Certification) session.cycle.StartCertification();
    session.cycle.NextQuestion();
    flow.BeginQuestion();
  }
  // The certification's strikes stand at `n`, counted as the wrong-answer box counts them.
  void strikesAt(int n) {
    ASSERT_TRUE(session.cycle.certification());
    while (session.cycle.strikes() < n) session.cycle.Wrong();
  }
  SessionState session;
  GeneratedProblem problem;
  network::Network drawing;
  network::Selection selection;
  FakeHost host;
  QuestionFlow flow;

  std::string correct() const {
    const FlowState& f = flow.State();
    return CorrectItemValue(problem, flow.View().grid, session.currentStep, f.stepPart, f.stepItem)
        .text;
  }
  void selectNodes(const std::string& letters) {
    for (int n = 0; n < drawing.nodeCount; ++n)
      drawing.nodes[static_cast<std::size_t>(n)].selected = 0;
    for (char c : letters) {
      const int i = drawing.activityIndex(std::string(1, c));
      const auto& a = drawing.activities[static_cast<std::size_t>(i)];
      for (int number : {int{a.from}, int{a.to}})
        drawing.nodes[static_cast<std::size_t>(drawing.findNodeIndex(number))].selected = 1;
    }
  }
  // Answers the current item right, whatever the step.
  void answerRight() {
    switch (session.currentStep) {
      case 1:
        network::LoadNetwork(problem.network(), drawing);
        flow.Submit("");
        break;
      case 3: {
        const int k = flow.State().stepProgress - 1;
        selectNodes(problem.paths.letters[static_cast<std::size_t>(k)]);
        flow.Submit("");
        break;
      }
      case 5:
        selectNodes(problem.criticalPath);
        flow.Submit("");
        break;
      case 7:
        flow.Submit(forms::Format(problem.completionProbability, "0.0000"));
        break;
      default:
        flow.Submit(correct());
        break;
    }
    if (flow.State().submitCaption == kNextStepCaption) flow.Submit("");
  }
};

// The state machine as one table: every item of a question in order, as
// (step, item number, quantity, object), with the right answer given each time.
TEST(ThreePointFlow, EveryItemOfAQuestionInOrder) {
  Rig rig(Chains());
  struct Row {
    int step, progress, part, item;
  };
  const Row expected[] = {{1, 1, 2, 0}, {2, 1, 1, 1}, {2, 2, 2, 1}, {2, 3, 1, 2}, {2, 4, 2, 2},
                          {2, 5, 1, 3}, {2, 6, 2, 3}, {3, 1, 2, 0}, {3, 2, 2, 0}, {4, 1, 1, 1},
                          {4, 2, 2, 1}, {4, 3, 1, 2}, {4, 4, 2, 2}, {5, 1, 3, 0}, {6, 1, 1, 1},
                          {6, 2, 2, 1}, {6, 3, 3, 1}, {6, 4, 1, 2}, {6, 5, 2, 2}, {6, 6, 3, 2},
                          {7, 1, 3, 2}};
  for (const Row& r : expected) {
    const FlowState& f = rig.flow.State();
    ASSERT_EQ(rig.session.currentStep, r.step) << rig.host.calls;
    EXPECT_EQ(f.stepProgress, r.progress) << r.step;
    EXPECT_EQ(f.stepPart, r.part) << r.step << " " << r.progress;
    EXPECT_EQ(f.stepItem, r.item) << r.step << " " << r.progress;
    rig.answerRight();
  }
  EXPECT_EQ(rig.host.calls, "next ");
  EXPECT_EQ(rig.host.wrongBoxes, 0);
  // Two paths: steps 4 and 6 end without the announcement; step 2 always has it.
  EXPECT_TRUE(rig.host.saw("remainder of the activities"));
  EXPECT_FALSE(rig.host.saw("remainder of the paths"));
}

TEST(ThreePointFlow, PromptsOfTheTypedSteps) {
  Rig rig(Chains());
  rig.answerRight();
  EXPECT_EQ(rig.flow.View().instruction,
            "Find the Expected Time for the specified activity and enter in the box.  Round your "
            "answer to at least 3 decimal places.");
  EXPECT_EQ(rig.flow.View().itemLabel, "a");
  while (rig.session.currentStep < 6) rig.answerRight();
  EXPECT_EQ(rig.flow.View().instruction,
            "Find the Standard deviation for each path (Specified Time = 12 weeks).  Round your "
            "answer to at least 3 decimal places.");
  EXPECT_EQ(rig.flow.View().itemLabel, "a-b-e");
  while (rig.session.currentStep < 7) rig.answerRight();
  EXPECT_EQ(rig.flow.View().panelCaption, "  Probability of completion within 12 weeks:");
}

// In practice: three wrong answers bring the box, the fourth the offer; No
// starts the count again; Yes displays the value and moves the caption on.
TEST(ThreePointFlow, PracticeOfferAfterRepeatedErrors) {
  Rig rig(Chains());
  rig.answerRight();  // the drawing
  for (int i = 0; i < 3; ++i) rig.flow.Submit("99");
  EXPECT_EQ(rig.host.wrongBoxes, 3);
  EXPECT_EQ(rig.flow.Explanation().errorCode, 21);
  EXPECT_EQ(rig.flow.Explanation().answerText, "99");
  EXPECT_EQ(rig.flow.Explanation().itemLabel, "a");
  EXPECT_DOUBLE_EQ(rig.flow.Explanation().correctValue, rig.problem.network().activities[0].time);
  rig.host.replies = {forms::vbNo};
  rig.flow.Submit("99");
  EXPECT_EQ(rig.host.wrongBoxes, 3);
  EXPECT_TRUE(rig.host.saw("several times"));
  rig.flow.Submit("99");
  EXPECT_EQ(rig.host.wrongBoxes, 4);
  EXPECT_EQ(rig.session.cycle.strikes(), 0);
  for (int i = 0; i < 2; ++i) rig.flow.Submit("99");
  rig.host.replies = {forms::vbYes};
  rig.flow.Submit("99");
  EXPECT_EQ(rig.flow.State().submitCaption, kNextStepCaption);
  EXPECT_EQ(rig.flow.View().correctText, "Correct Answer          4.000");
  EXPECT_EQ(rig.flow.View().grid.text(4, 1), "4.000");
  EXPECT_EQ(rig.flow.View().grid.at(4, 1).colour, kRed);
  // A displayed answer in mid-step goes on with the same step's next item.
  rig.flow.Submit("");
  EXPECT_EQ(rig.session.currentStep, 2);
  EXPECT_EQ(rig.flow.State().stepPart, 2);
  EXPECT_EQ(rig.flow.State().stepItem, 1);
}

// Practice counts an item's wrong tries and improper formats apart: the
// formats' offer declined counts the wrong tries afresh (three boxes again
// before the offer), a right answer both.
TEST(ThreePointFlow, PracticeWrongTriesAndImproperFormatsCountApart) {
  Rig rig(Chains());
  rig.answerRight();  // the drawing
  rig.flow.Submit("99");
  rig.flow.Submit("99");
  EXPECT_EQ(rig.host.wrongBoxes, 2);
  rig.host.replies = {forms::vbOK, forms::vbOK, forms::vbOK, forms::vbNo};
  for (int i = 0; i < 4; ++i) rig.flow.Submit("5-3");
  EXPECT_TRUE(rig.host.saw("improper format several times"));
  for (int i = 0; i < 3; ++i) rig.flow.Submit("99");
  EXPECT_EQ(rig.host.wrongBoxes, 5);
  rig.host.replies = {forms::vbNo};
  rig.flow.Submit("99");
  EXPECT_EQ(rig.host.wrongBoxes, 5) << "the offer";
  // Two wrong tries and two improper formats, then the item answered right:
  // the next item counts from none.
  rig.flow.Submit("99");
  rig.flow.Submit("99");
  rig.host.replies = {forms::vbOK, forms::vbOK};
  rig.flow.Submit("5-3");
  rig.flow.Submit("5-3");
  rig.answerRight();
  EXPECT_EQ(rig.flow.State().stepProgress, 2);
  EXPECT_EQ(rig.session.cycle.wrongTries(), 0);
  EXPECT_EQ(rig.session.cycle.formatTries(), 0);
  EXPECT_EQ(rig.session.cycle.strikes(), 0);
}

// Strikes: the wrong-answer box counts one each in certification; one above
// the allowed number fails at the next Next Step; an ill-formed answer that
// brings the count two above fails at once.
TEST(ThreePointFlow, StrikeThresholds) {
  struct Case {
    int allowed;
    int wrongAnswers;
    bool failsAtNext;
  };
  for (const Case c : {Case{6, 6, false}, Case{6, 7, true}, Case{2, 2, false}, Case{2, 3, true}}) {
    Rig rig(Chains(), shell::SessionMode::Certification);
    rig.session.cycle.settings().strikesAllowed = c.allowed;
    rig.answerRight();  // the drawing
    rig.strikesAt(c.wrongAnswers - 1);
    rig.flow.Submit("99");  // the box's Display Answer shows the value
    EXPECT_EQ(rig.session.cycle.strikes(), c.wrongAnswers);
    EXPECT_EQ(rig.flow.State().submitCaption, kNextStepCaption);
    EXPECT_FALSE(rig.host.saw("too many errors"));
    rig.flow.Submit("");
    EXPECT_EQ(rig.host.saw("too many errors"), c.failsAtNext) << c.allowed << " " << c.wrongAnswers;
    EXPECT_EQ(rig.session.cycle.idle(), c.failsAtNext);
  }
  // An ill-formed answer at the last step of the last question that brings
  // the strikes above the allowed number fails the session; no pass is handed over.
  {
    Rig last(Chains(), shell::SessionMode::Certification);
    last.session.cycle.settings().questionsPerSession = 1;
    while (last.session.currentStep < 7) last.answerRight();
    last.strikesAt(last.session.cycle.settings().strikesAllowed);
    last.flow.Submit(".");
    EXPECT_EQ(last.host.calls, "close idle ");
    EXPECT_TRUE(last.host.saw("too many errors"));
    EXPECT_EQ(last.host.issuedFirst, 0);
  }
  // The eighth strike by an ill-formed answer ends the session at once.
  Rig rig(Chains(), shell::SessionMode::Certification);
  rig.answerRight();
  rig.strikesAt(7);
  rig.flow.Submit(".");
  EXPECT_EQ(rig.session.cycle.strikes(), 8);
  EXPECT_EQ(rig.host.calls, "close idle ");
  EXPECT_TRUE(rig.host.saw("too many errors"));
  EXPECT_FALSE(rig.host.saw("proper format"));
}

// A bare form in step 2 of a certification costs one strike and moves on once.
TEST(ThreePointFlow, BareFormInCertificationCountsOnceAndMovesOnOnce) {
  for (const char* bare : {".", "-", ".-", "-."}) {
    Rig rig(Chains(), shell::SessionMode::Certification);
    rig.answerRight();
    rig.flow.Submit(bare);
    EXPECT_EQ(rig.session.cycle.strikes(), 1) << bare;
    EXPECT_EQ(rig.flow.State().stepProgress, 2) << bare;
    EXPECT_EQ(rig.flow.State().stepPart, 2) << bare;
    EXPECT_EQ(rig.flow.View().grid.text(4, 1), "4.000");
    int boxes = 0;
    for (const auto& b : rig.host.boxes) boxes += b.find("proper format") != std::string::npos;
    EXPECT_EQ(boxes, 1) << bare;
  }
  // In practice the fourth ill-formed answer brings the offer instead of the reminder.
  Rig rig(Chains());
  rig.answerRight();
  rig.host.replies = {forms::vbOK, forms::vbOK, forms::vbOK, forms::vbNo};
  for (int i = 0; i < 4; ++i) rig.flow.Submit("5-3");
  EXPECT_TRUE(rig.host.saw("improper format several times"));
  EXPECT_EQ(rig.session.cycle.formatTries(), 0);
  EXPECT_EQ(rig.session.cycle.strikes(), 0);
}

// The certification code is handed over once on every road.
TEST(ThreePointFlow, CertificateIssuedExactlyOnce) {
  enum Road { Certificate, End, Quit, Print };
  for (Road road : {Certificate, End, Quit, Print}) {
    Rig rig(Chains(), shell::SessionMode::Certification);
    rig.session.cycle.pass().passed = true;
    rig.session.cycle.pass().passedThisRun = true;
    rig.flow.State().submitCaption = kCertificateCaption;
    if (road == Certificate) rig.flow.Submit("");
    if (road == End) rig.flow.End();
    if (road == Quit) rig.flow.Quit();
    if (road == Print) rig.flow.PrintCertificate();
    rig.flow.Quit();
    rig.flow.End();
    EXPECT_EQ(rig.host.issuedFirst, 1) << road << " " << rig.host.calls;
    EXPECT_TRUE(rig.session.cycle.pass().registered);
    EXPECT_EQ(rig.host.registered, 1) << road;
    EXPECT_EQ(rig.host.calls.find("unshown"), std::string::npos);
    // Print Certificate afterwards shows it again, not for the first time.
    rig.flow.PrintCertificate();
    EXPECT_EQ(rig.host.issuedFirst, 1) << road;
    EXPECT_EQ(rig.host.issuedAgain, 1) << road;
  }
}

// The early pass is offered on the last question from step 5 on, once, never at step 7.
TEST(ThreePointFlow, EarlyPassOffer) {
  for (int reply : {forms::vbYes, forms::vbNo}) {
    Rig rig(Chains(), shell::SessionMode::Certification);
    rig.session.cycle.settings().questionsPerSession = 1;
    while (rig.session.currentStep < 6 && !rig.session.cycle.idle()) {
      EXPECT_FALSE(rig.host.saw("enough questions to certify"));
      rig.answerRight();
    }
    rig.host.replies = {forms::vbOK, reply};
    rig.answerRight();  // the first item of step 6: the offer
    EXPECT_TRUE(rig.host.saw("enough questions to certify"));
    if (reply == forms::vbNo) {
      EXPECT_EQ(rig.host.calls, "close issue register idle ");
      continue;
    }
    EXPECT_TRUE(rig.session.cycle.pass().passed);
    while (rig.session.currentStep >= 6 && !rig.session.cycle.idle()) rig.answerRight();
    int offers = 0;
    for (const auto& b : rig.host.boxes) offers += b.find("enough questions") != std::string::npos;
    EXPECT_EQ(offers, 1);
    // Handed over once, as the set ends after the last step.
    EXPECT_EQ(rig.host.calls, "close issue register idle ");
  }
}

// A wrong answer's box left on the last question counts the early pass
// down as a right answer does: after a strike at step 5 the offer comes one
// value of step 6 sooner than the right answers alone would bring it.
TEST(ThreePointFlow, TheEarlyPassCountsAWrongAnswersBoxDown) {
  Rig rig(Chains(), shell::SessionMode::Certification);
  rig.session.cycle.settings().questionsPerSession = 1;
  while (rig.session.currentStep < 5) rig.answerRight();
  rig.flow.Submit("");  // nothing selected
  rig.selectNodes("cde");
  rig.flow.Submit("");  // the wrong-answer box: a strike, the answer displayed
  EXPECT_EQ(rig.host.wrongBoxes, 1);
  EXPECT_EQ(rig.session.cycle.strikes(), 1);
  EXPECT_EQ(rig.session.cycle.answersLeft(), 7);
  rig.flow.Submit("");  // Next Step
  ASSERT_EQ(rig.session.currentStep, 6);
  rig.answerRight();
  EXPECT_FALSE(rig.host.saw("enough questions to certify"));
  rig.answerRight();  // five values left, five strikes left
  EXPECT_TRUE(rig.host.saw("enough questions to certify"));
  EXPECT_EQ(rig.flow.State().stepProgress, 3);
}

// An improper format at the last value of a step of values shows it, fills
// the rest of the table and moves on to the next step at once.
TEST(ThreePointFlow, AFormatStrikeAtAStepsLastValueMovesToTheNextStep) {
  Rig rig(Chains(), shell::SessionMode::Certification);
  rig.answerRight();  // the drawing
  while (rig.flow.State().stepProgress < 6) rig.answerRight();
  rig.flow.Submit(".");
  EXPECT_EQ(rig.session.cycle.strikes(), 1);
  EXPECT_EQ(rig.session.currentStep, 3);
  EXPECT_EQ(rig.flow.State().submitCaption, kSubmitCaption);
  EXPECT_FALSE(rig.host.saw("remainder of the activities"));
  EXPECT_EQ(rig.host.wrongBoxes, 0);
}

// "&Next Problem" after step 7: the next question, the practice set's
// question to go on, or the certification's end with its pass.
TEST(ThreePointFlow, TheMoveToTheNextQuestion) {
  struct Case {
    shell::SessionMode mode;
    int question;
    bool passed, registered, continuePractice;
    const char* calls;
    int questionAfter;
    shell::SessionMode modeAfter;
    const char* box;  // a box the move shows ("": none of the set's end)
  };
  using M = shell::SessionMode;
  const Case cases[] = {
      {M::Practice, 1, false, false, false, "next ", 2, M::Practice, ""},
      {M::Practice, 2, false, false, false, "next ", 3, M::Practice, ""},
      {M::Practice, 3, false, false, true, "next ", 1, M::Practice, "continue practicing"},
      {M::Practice, 3, false, false, false, "close idle ", 3, M::Idle, "continue practicing"},
      {M::Certification, 1, false, false, false, "next ", 2, M::Certification, ""},
      // A pass taken early and registered: congratulated.
      {M::Certification, 3, true, true, false, "close idle ", 3, M::Idle, "successfully completed"},
      {M::Certification, 3, true, false, false, "close issue register idle ", 3, M::Idle, ""},
      {M::Certification, 3, false, false, false, "close issue register idle ", 3, M::Idle, ""},
      // A registration of an earlier set of the run: nothing is issued or said.
      {M::Certification, 3, false, true, false, "close idle ", 3, M::Idle, ""},
      {M::Demonstration, 3, false, false, false, "", 3, M::Demonstration, ""},
  };
  for (const auto& c : cases) {
    Rig rig(Chains(), c.mode);
    while (rig.session.cycle.question() < c.question) rig.session.cycle.NextQuestion();
    rig.session.cycle.pass().passed = c.passed;
    rig.session.cycle.pass().registered = c.registered;
    rig.session.currentStep = 7;
    rig.session.cycle.SetStep(7);
    rig.flow.State().submitCaption = kNextProblemCaption;
    rig.host.replies = {c.continuePractice ? forms::vbYes : forms::vbNo};
    rig.flow.Submit("");
    EXPECT_EQ(rig.host.calls, c.calls) << c.calls;
    EXPECT_EQ(rig.session.cycle.question(), c.questionAfter) << c.calls;
    EXPECT_EQ(rig.session.cycle.mode(), c.modeAfter) << c.calls;
    for (const char* box : {"continue practicing", "successfully completed"})
      EXPECT_EQ(rig.host.saw(box), std::string(c.box) == box) << c.calls << " " << box;
    // A pass handed over at the end of the session is registered once.
    if (c.mode == M::Certification && c.question == 3) {
      EXPECT_TRUE(rig.session.cycle.pass().registered) << c.calls;
      EXPECT_LE(rig.host.registered, 1) << c.calls;
    }
  }
}

// A triangle with the dummy: A 1-2, B 1-3, dummy 2-3, C 3-4.
GeneratedProblem Triangle() {
  return MakeProblem(
      {{"A", 1, 2, 4, 5, 6}, {"B", 1, 3, 1, 2, 3}, {"dummy", 2, 3, 0, 0, 0}, {"C", 3, 4, 2, 3, 4}},
      9);
}

TEST(ThreePointFlow, TriangleSelectionInThePathAndCriticalSteps) {
  Rig rig(Triangle());
  ASSERT_EQ(rig.problem.criticalPath, "ac");
  rig.answerRight();
  while (rig.session.currentStep < 3) rig.answerRight();
  ASSERT_TRUE(rig.selection.triangleMode());
  // The path through the dummy: the click that completes the triangle asks
  // between the two activities into node 3; the dummy is chosen.
  std::vector<std::string> offered;
  auto chooseDummy = [&](const std::vector<int>& candidates) -> std::optional<int> {
    for (int c : candidates)
      offered.push_back(rig.drawing.activities[static_cast<std::size_t>(c)].name);
    for (int c : candidates)
      if (network::IsDummyName(rig.drawing.activities[static_cast<std::size_t>(c)].name)) return c;
    return std::nullopt;
  };
  const std::string first = rig.problem.paths.withDummy[0];
  ASSERT_EQ(first, "azc");
  for (int n : {1, 2, 3, 4}) rig.selection.Click(rig.drawing, n, chooseDummy);
  EXPECT_EQ(offered, (std::vector<std::string>{"B", "dummy"}));
  rig.flow.Submit("");
  EXPECT_EQ(rig.flow.State().enteredPaths[0], "azc") << rig.host.calls;
  EXPECT_EQ(rig.flow.State().stepProgress, 2);
  // The same path again is code 43.
  for (int n : {1, 2, 3, 4}) rig.selection.Click(rig.drawing, n, chooseDummy);
  rig.flow.Submit("");
  EXPECT_EQ(rig.flow.Explanation().errorCode, 43);
  rig.session.cycle.CountTriesAfresh();
  rig.selection.Begin(rig.drawing, true);
  for (int n : {1, 3, 4}) rig.selection.Click(rig.drawing, n, chooseDummy);
  rig.flow.Submit("");
  ASSERT_EQ(rig.session.currentStep, 4);
  while (rig.session.currentStep < 5) rig.answerRight();
  // The critical path through the dummy, chosen in the triangle, is right.
  for (int n : {1, 2, 3, 4}) rig.selection.Click(rig.drawing, n, chooseDummy);
  rig.flow.Submit("");
  EXPECT_EQ(rig.session.currentStep, 6) << rig.flow.Explanation().errorCode;
}

// Steps 3 and 5: a selected node that no selected activity touches is code 126.
TEST(ThreePointFlow, StrayNodesAndDuplicatePaths) {
  // a-b-c from 1 to 7 directly, d-e-f-g around it.
  const GeneratedProblem p = MakeProblem({{"A", 1, 2, 4, 6, 8},
                                          {"B", 2, 3, 4, 6, 8},
                                          {"C", 3, 7, 4, 6, 8},
                                          {"D", 1, 4, 1, 2, 3},
                                          {"E", 4, 5, 1, 2, 3},
                                          {"F", 5, 6, 1, 2, 3},
                                          {"G", 6, 7, 1, 2, 3}},
                                         20);
  network::Network net = p.network();
  network::Selection sel;
  sel.Begin(net, false);
  auto select = [&](std::initializer_list<int> numbers) {
    for (int n = 0; n < net.nodeCount; ++n) net.nodes[static_cast<std::size_t>(n)].selected = 0;
    for (int n : numbers) net.nodes[static_cast<std::size_t>(net.findNodeIndex(n))].selected = 1;
  };
  EnteredPaths entered{};
  select({1, 2, 3, 7});
  EXPECT_TRUE(CheckPathSelection(net, sel, p, entered).right);
  entered[0] = "abc";
  EXPECT_EQ(CheckPathSelection(net, sel, p, entered).code, 43);
  select({1, 2, 3, 7, 5});
  EXPECT_EQ(CheckPathSelection(net, sel, p, entered).code, 126);
  EXPECT_EQ(CheckCriticalPath(net, sel, p).code, 126);
  select({});
  EXPECT_EQ(CheckPathSelection(net, sel, p, entered).code, 45);
  EXPECT_EQ(CheckCriticalPath(net, sel, p).code, 51);
  select({1, 2, 3});
  EXPECT_EQ(CheckPathSelection(net, sel, p, entered).code, 41);
  EXPECT_EQ(CheckCriticalPath(net, sel, p).code, 27);
  select({1, 4, 5, 6, 7});
  EXPECT_EQ(CheckCriticalPath(net, sel, p).code, 23);
  EXPECT_EQ(CheckCriticalPath(net, sel, p).detail, "defg");
  select({1, 2, 4, 5});
  EXPECT_EQ(CheckCriticalPath(net, sel, p).code, 25);
  select({1, 2, 3, 4, 5, 6, 7});
  EXPECT_EQ(CheckPathSelection(net, sel, p, entered).code, 44);
  EXPECT_EQ(CheckCriticalPath(net, sel, p).code, 22);
}

}  // namespace
}  // namespace threepoint

namespace threepoint {
namespace {

// The Tutor window's solution settles the step: closing the window then
// displays the item's answer; in steps 3 and 5 the answer goes into the
// work area at once, the paths listed or the critical path highlighted.
TEST(ThreePointFlow, AViewedSolutionSettlesTheStep) {
  Rig rig(Chains());
  rig.answerRight();  // the drawing
  ASSERT_EQ(rig.session.currentStep, 2);
  rig.flow.Submit("5-3");  // an improper format, sent back
  rig.session.cycle.CountTry();
  rig.session.cycle.CountTry();
  ASSERT_EQ(rig.session.cycle.wrongTries(), 2);
  rig.flow.SolutionViewed();
  EXPECT_TRUE(rig.session.stepFinished);
  // The wrong tries count afresh; the improper formats go on.
  EXPECT_EQ(rig.session.cycle.wrongTries(), 0);
  EXPECT_EQ(rig.session.cycle.formatTries(), 1);
  EXPECT_FALSE(rig.session.answerShown) << "step 2 shows its answer when the window closes";
  rig.flow.DisplayAnswer();
  EXPECT_TRUE(rig.flow.View().correctVisible);
  EXPECT_FALSE(rig.flow.View().answerEnabled);

  while (rig.session.currentStep != 3) rig.answerRight();
  rig.flow.SolutionViewed();
  ASSERT_FALSE(rig.flow.View().areaLines.empty());
  EXPECT_EQ(rig.flow.View().areaLines[0], "The correct paths are:");
  EXPECT_EQ(rig.flow.View().areaLines.size(), 1u + rig.problem.paths.count);
  EXPECT_EQ(rig.flow.State().stepProgress, rig.problem.paths.count);
  EXPECT_EQ(rig.flow.State().submitCaption, kNextStepCaption);

  rig.flow.Submit("");  // Next Step
  while (rig.session.currentStep != 5) rig.answerRight();
  rig.flow.SolutionViewed();
  EXPECT_TRUE(rig.flow.View().highlightCritical);
  EXPECT_EQ(rig.flow.State().submitCaption, kNextStepCaption);
  EXPECT_EQ(rig.host.wrongBoxes, 0);
}

}  // namespace
}  // namespace threepoint

namespace threepoint {
namespace {

// Each character measures 10: lines break at blanks before they pass the width.
TEST(ThreePointPrompt, WrapToWidthBreaksAtBlanksBeforeTheWidth) {
  const auto measure = [](const std::string& t) { return 10.0 * static_cast<double>(t.size()); };
  struct Case {
    std::string text;
    double width;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"Click on the nodes to identify the critical path.",
       1000,
       {"Click on the nodes to identify the critical path."}},
      {"Click on the nodes to identify the critical path.",
       300,
       {"Click on the nodes to identify", "the critical path."}},
      {"Click on the nodes to identify the critical path.",
       180,
       {"Click on the nodes", "to identify the", "critical path."}},
      {"unbreakable word", 50, {"unbreakable", "word"}},
      {"", 100, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(WrapToWidth(c.text, c.width, measure), c.lines) << c.text;
}

}  // namespace
}  // namespace threepoint
