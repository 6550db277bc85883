// The sessions of netdiagram without windows: the three steps of a question,
// what wrong answers lead to, the end of a practice session, certification
// with and without the offer, strikes, the short test mode, and the step-2
// and step-3 judgements.
#include "tutors/network/netdiagram/engine/session.h"

#include <gtest/gtest.h>

#include <deque>

#include "platform/forms/types.h"
#include "tutors/network/lib/tests/session_fakes.h"

namespace netdiagram {
namespace {

// Stands in for the windows. Message boxes are recorded and answered from the queue of replies a
// test has filled; the wrong-answer box and the Tutor are only counted or listed, so a session
// runs without waiting for anyone.
class Host final : public SessionHost, public network::testing::RecordedBoxes {
 public:
  int Ask(const std::string& text, int flags, const std::string& title) override {
    return Answer(text, flags, title);
  }
  void OpenWrongBox() override {
    // Counted before the callback, which may call back into the session while Submit is still
    // running.
    ++wrongBoxes;
    // Calling an empty std::function throws, and many tests set none.
    if (onWrongBox) onWrongBox();
  }
  void OpenTutor(TutorPage page) override { pages.push_back(page); }
  std::optional<int> ChooseActivity(const network::Network& drawing,
                                    const std::vector<int>& candidates) override {
    // The candidate on the critical path (the dummy when the path passes it).
    for (int i : candidates) {
      // Names are turned into path letters first, so that a dummy can match the "z" put into
      // `critical`.
      const std::string letter =
          network::PathLetterOf(drawing.activities[static_cast<std::size_t>(i)].name);
      if (critical.find(letter) != std::string::npos) return i;
    }
    // Used when no candidate is critical, or when `critical` is still empty. The list must hold at
    // least one entry.
    return candidates.front();
  }
  int wrongBoxes = 0;
  std::vector<TutorPage> pages;
  std::function<void()> onWrongBox;
  std::string critical;
};

// A whole session with its fakes. The fixed seed makes each run draw the same problems.
struct Rig {
  explicit Rig(SessionNumbers numbers = {}, std::uint32_t seed = 11)
      : random(seed), session(host, certificates, random, numbers) {}
  // The session is built from the three members above it. C++ initializes members in the order
  // declared, so it must stay last.
  Host host;
  network::testing::RecordingCertificates certificates;
  forms::TwisterRandom random;
  NetdSession session;
  // Gives the live state, which the helpers also write to directly, for example to place a
  // drawing.
  NetdState& s() { return session.State(); }

  // The current step answered right.
  void AnswerRight() {
    // The step is read afresh at each call, so calling again answers the next step.
    switch (s().cycle.step()) {
      case 1:
        // The problem's own network serves as a perfect drawing. The submitted text is empty
        // because only step 3 reads a typed answer.
        network::LoadNetwork(s().problem.net, s().drawing);
        session.Submit("");
        break;
      case 2: {
        // Must be set before the first click, since selecting a node can ask the host to choose
        // between activities. The "z" lets it pick the dummy when the critical path runs through
        // it.
        host.critical =
            s().problem.criticalActivities + (s().problem.criticalThroughDummy ? "z" : "");
        const auto& net = s().problem.net;
        // Follows the path from node 1, adding the node where each activity ends. In the
        // demonstration's network, "bdf" gives 1, 3, 5, 6. The path with the dummy is used because
        // the node at the dummy's head would otherwise be left out.
        std::vector<int> nodes{1};
        for (char c :
             s().problem.paths.withDummy[static_cast<std::size_t>(s().problem.criticalPath)]) {
          const int i = net.activityIndex(std::string(1, c));
          nodes.push_back(net.activities[static_cast<std::size_t>(i)].to);
        }
        for (int n : nodes) {
          const int i = s().drawing.findNodeIndex(n);
          // A node already selected is not clicked a second time.
          if (s().drawing.nodes[static_cast<std::size_t>(i)].selected != 1) session.SelectNode(n);
        }
        session.Submit("");
        break;
      }
      default:
        session.Submit(std::to_string(s().problem.projectLength));
        break;
    }
  }
  // The current step answered wrong.
  void AnswerWrong() {
    switch (s().cycle.step()) {
      case 1: {
        // One node with an arc back to itself. The drawing must not be empty, as an empty one
        // brings only a reminder and does not count as wrong.
        network::ClearNetwork(s().drawing);
        network::NetNode node;
        node.number = 1;
        s().drawing.appendNode(node);
        network::NetActivity a;
        a.name = "A";
        a.from = 1;
        a.to = 1;
        s().drawing.appendActivity(a);
        session.Submit("");
        break;
      }
      case 2:
        // The last node alone makes a selection that holds no complete path, so it is judged and
        // not merely reminded.
        session.SelectNode(s().problem.net.lastNodeNumber());
        session.Submit("");
        break;
      default:
        session.Submit(std::to_string(s().problem.projectLength + 1));
        break;
    }
  }
  // Answers steps until the question number changes or the session stops. The limit of three also
  // ends the loop when a new session starts at the same number.
  void AnswerQuestionRight() {
    const int q = s().cycle.question();
    for (int guard = 0; guard < 3 && s().cycle.question() == q && session.Running(); ++guard)
      AnswerRight();
  }
};

TEST(Practice, FiveQuestionsOfThreeStepsThenTheNextSessionQuestion) {
  Rig rig;
  rig.session.Commands().StartPractice(0);
  ASSERT_EQ(rig.s().cycle.mode(), Mode::Practice);
  EXPECT_EQ(rig.s().cycle.question(), 1);
  EXPECT_EQ(rig.s().cycle.step(), 1);
  EXPECT_EQ(rig.s().questionText, stepQuestion(1));
  // Leaves the queue empty so that the two replies added in question 5 are the first ones read.
  rig.host.replies.clear();
  for (int q = 1; q <= 5; ++q) {
    ASSERT_EQ(rig.s().cycle.question(), q);
    EXPECT_FALSE(rig.s().problem.hasDummy);
    rig.AnswerRight();
    EXPECT_EQ(rig.s().cycle.step(), 2);
    rig.AnswerRight();
    EXPECT_EQ(rig.s().cycle.step(), 3);
    // Replies are used in the order the boxes appear: the correct-answer box first, then the
    // question about the next session.
    if (q == 5) rig.host.replies.push_back(forms::vbOK);  // the correct-answer box
    if (q == 5) rig.host.replies.push_back(forms::vbNo);  // "Next Session"
    rig.AnswerRight();
  }
  // One box per step: 5 questions times 3 steps.
  EXPECT_EQ(rig.host.Count(kCorrectAnswer), 15);
  EXPECT_EQ(rig.host.CountTitle("Next Session"), 1);
  EXPECT_EQ(rig.s().cycle.mode(), Mode::Idle);
  EXPECT_TRUE(rig.certificates.calls.empty());
}

TEST(Practice, YesToTheNextSessionStartsAgainAtQuestionOne) {
  Rig rig;
  rig.session.Commands().StartPractice(1);
  // No reply is queued, so the test relies on the host's default answer accepting the next
  // session.
  for (int q = 1; q <= 5; ++q) rig.AnswerQuestionRight();
  EXPECT_EQ(rig.s().cycle.mode(), Mode::Practice);
  EXPECT_EQ(rig.s().cycle.question(), 1);
  EXPECT_EQ(rig.s().level, 1);
}

TEST(Practice, ChangingLevelAsksAndNoKeepsThePractice) {
  Rig rig;
  rig.session.Commands().StartPractice(0);
  // Only the first request is refused. The second, further down, finds no queued reply and goes
  // through.
  rig.host.replies.push_back(forms::vbNo);
  rig.session.Commands().StartPractice(1);
  EXPECT_EQ(rig.s().level, 0);
  EXPECT_EQ(rig.host.CountTitle("Change Level?"), 1);
  EXPECT_EQ(rig.host.boxes.back().text,
            "Would you like to end practicing in \r\"Level 1\" and begin practicing in \"Level "
            "2\"?");
  rig.session.Commands().StartPractice(1);
  EXPECT_EQ(rig.s().level, 1);
  EXPECT_EQ(rig.s().cycle.question(), 1);
}

TEST(Practice, ThreeWrongAnswersBringTheBoxTheFourthTheOffer) {
  Rig rig;
  rig.session.Commands().StartPractice(0);
  for (int i = 0; i < 3; ++i) rig.AnswerWrong();
  EXPECT_EQ(rig.host.wrongBoxes, 3);
  // The drawing has one node, while even the smallest layer pattern, 121, needs four, so the check
  // stops at the node count.
  EXPECT_EQ(rig.s().error.code, 11);
  // Queued only now because the fourth wrong answer asks through a message box, not the
  // wrong-answer box; wrongBoxes therefore stays at 3.
  rig.host.replies.push_back(forms::vbYes);
  rig.AnswerWrong();
  EXPECT_EQ(rig.host.wrongBoxes, 3);
  EXPECT_TRUE(rig.s().answerShown);
  EXPECT_EQ(rig.s().submitCaption, kNextStepCaption);
  // Going on puts the problem's network in place of the drawing.
  rig.session.Submit("");
  EXPECT_EQ(rig.s().cycle.step(), 2);
  EXPECT_TRUE(network::CheckDrawing(rig.s().drawing, rig.s().problem.net).correct);
}

TEST(Practice, StepThreeOffersTheHintThenTheSolution) {
  Rig rig;
  rig.session.Commands().StartPractice(0);
  rig.AnswerRight();
  rig.AnswerRight();
  std::vector<std::string> captions;
  rig.host.onWrongBox = [&] {
    // The caption is read before the button is pressed, because viewing the hint changes it to the
    // solution's.
    captions.push_back(rig.session.WrongBoxLabels().viewAnswer);
    rig.session.WrongBoxViewAnswer();
  };
  rig.AnswerWrong();
  rig.AnswerWrong();
  EXPECT_EQ(captions, (std::vector<std::string>{"Display &Hint", "Display &Solution"}));
  EXPECT_EQ(rig.host.pages, (std::vector<TutorPage>{TutorPage::Hint, TutorPage::Solution}));
  EXPECT_TRUE(rig.s().answerShown);
  EXPECT_EQ(rig.s().submitCaption, kNextProblemCaption);
  // With the answer shown, the same button moves on, so the empty text brings no reminder.
  rig.session.Submit("");
  EXPECT_EQ(rig.s().cycle.question(), 2);
}

TEST(Certification, TheOfferComesWithTheTwelfthCorrectAnswer) {
  Rig rig;
  rig.session.Commands().StartCertification();
  EXPECT_EQ(rig.s().level, 1);
  int asked = 0;
  for (int q = 1; q <= 5 && rig.session.Running(); ++q) {
    rig.AnswerQuestionRight();
    // Entered only when a new box with this title has appeared. Four questions of three steps give
    // the twelfth right answer, so q must be 4; a second such box in question 5 would fail here.
    if (rig.host.CountTitle("Congratulations") > asked) {
      asked = rig.host.CountTitle("Congratulations");
      EXPECT_EQ(q, 4);
      EXPECT_EQ(rig.s().cycle.correctCount(), 12);
    }
  }
  EXPECT_EQ(rig.s().cycle.mode(), Mode::Idle);
  // Yes to the offer: the session goes on, then ends with the congratulation
  // and the certificate registered once.
  EXPECT_EQ(rig.certificates.calls, (std::vector<std::string>{"show 1", "register"}));
  EXPECT_TRUE(rig.s().cycle.pass().passedThisRun);
}

TEST(Certification, NoToTheOfferRegistersAndEnds) {
  Rig rig;
  rig.session.Commands().StartCertification();
  // Nine right answers, and the two below make eleven, so that the replies can be queued just
  // before the twelfth.
  for (int q = 1; q <= 3; ++q) rig.AnswerQuestionRight();
  rig.AnswerRight();
  rig.AnswerRight();
  // OK closes the correct-answer box and No refuses the offer to go on.
  rig.host.replies = {forms::vbOK, forms::vbNo};
  rig.AnswerRight();
  EXPECT_EQ(rig.s().cycle.mode(), Mode::Idle);
  EXPECT_EQ(rig.certificates.calls, (std::vector<std::string>{"show 1", "register"}));
  // Quitting afterwards registers nothing more.
  EXPECT_TRUE(rig.session.ConfirmQuit());
  EXPECT_EQ(rig.certificates.Count("register"), 1);
}

TEST(Certification, WithEveryStrikeUsedThereIsNoOfferAndThePassStillRegistersOnce) {
  Rig rig;
  rig.session.Commands().StartCertification();
  // Three strikes, each followed by Display Answer.
  rig.host.onWrongBox = [&] { rig.session.WrongBoxTryAgain(); };
  for (int i = 0; i < 3; ++i) {
    rig.AnswerWrong();
    EXPECT_TRUE(rig.s().answerShown);
    rig.session.Submit("");
  }
  EXPECT_EQ(rig.s().cycle.strikes(), 3);
  // Three of the 15 steps are lost, leaving exactly the 12 right answers needed. The pass comes
  // with the session's last step, when nothing is left to offer. The guard only prevents an
  // endless loop.
  for (int guard = 0; guard < 20 && rig.session.Running(); ++guard) rig.AnswerRight();
  EXPECT_EQ(rig.s().cycle.mode(), Mode::Idle);
  EXPECT_EQ(rig.host.CountTitle("Congratulations"), 0);
  EXPECT_EQ(rig.certificates.calls, (std::vector<std::string>{"show 1", "register"}));
}

TEST(Certification, TheFourthStrikeFailsWhenTheStudentMovesOn) {
  Rig rig;
  rig.session.Commands().StartCertification();
  rig.host.onWrongBox = [&] { rig.session.WrongBoxTryAgain(); };
  for (int i = 0; i < 4; ++i) {
    rig.AnswerWrong();
    // The strike counts at once, but the session ends only when Submit moves on. The fourth strike
    // is one more than the three allowed and leaves at most 11 of 15 answers right.
    EXPECT_EQ(rig.s().cycle.strikes(), i + 1);
    EXPECT_EQ(rig.host.wrongBoxes, i + 1);  // never the offer to display the answer
    rig.session.Submit("");
  }
  EXPECT_EQ(rig.s().cycle.mode(), Mode::Idle);
  EXPECT_EQ(rig.host.Count(kTooManyErrors), 1);
  EXPECT_TRUE(rig.certificates.calls.empty());
}

TEST(ShortTestMode, OneQuestionNoStrikeThreeRightAnswersPass) {
  const SessionNumbers numbers = sessionNumbersFor("DADOR XHGWS|PXP");
  Rig pass(numbers);
  pass.session.Commands().StartCertification();
  EXPECT_TRUE(pass.s().problem.hasDummy);
  // The three steps are the whole session, so the pass comes without the offer to continue.
  pass.AnswerQuestionRight();
  EXPECT_EQ(pass.s().cycle.mode(), Mode::Idle);
  EXPECT_EQ(pass.host.CountTitle("Congratulations"), 0);
  EXPECT_EQ(pass.certificates.calls, (std::vector<std::string>{"show 1", "register"}));

  Rig fail(numbers);
  fail.session.Commands().StartCertification();
  fail.host.onWrongBox = [&] { fail.session.WrongBoxTryAgain(); };
  // No strikes are allowed here, so the first wrong answer fails the session once the student
  // moves on.
  fail.AnswerWrong();
  fail.session.Submit("");
  EXPECT_EQ(fail.s().cycle.mode(), Mode::Idle);
  EXPECT_EQ(fail.host.Count(kTooManyErrors), 1);
  EXPECT_TRUE(fail.certificates.calls.empty());

  Rig practice(numbers);
  practice.session.Commands().StartPractice(1);
  EXPECT_EQ(practice.s().cycle.mode(), Mode::Practice);
  EXPECT_EQ(practice.s().level, 1);
}

TEST(Submit, EmptyAnswersAreRemindedAndNotCounted) {
  Rig rig;
  // Certification is used because an empty answer wrongly counted would show as a strike.
  rig.session.Commands().StartCertification();
  rig.session.Submit("");
  // Read straight after Submit, since the right answers in between add boxes of their own.
  EXPECT_EQ(rig.host.boxes.back().text,
            "Please draw the Precedence Diagram and then press \"Submit Answer\".");
  rig.AnswerRight();
  rig.session.Submit("");
  EXPECT_EQ(rig.host.boxes.back().text,
            "Please select the Critical Activities and then press \"Submit Answer\".");
  rig.AnswerRight();
  rig.session.Submit("");
  EXPECT_EQ(rig.host.boxes.back().text,
            "Please enter the Length of the critical path in the box and then press \"Submit "
            "Answer\".");
  EXPECT_EQ(rig.s().cycle.strikes(), 0);
  EXPECT_EQ(rig.host.wrongBoxes, 0);
}

TEST(WrongBox, CaptionsByModeAndStep) {
  Rig practice;
  practice.session.Commands().StartPractice(0);
  EXPECT_EQ(practice.session.WrongBoxLabels().tryAgain, "Try &Again");
  EXPECT_EQ(practice.session.WrongBoxLabels().viewAnswer, "E&xplain Error");
  Rig cert;
  cert.session.Commands().StartCertification();
  EXPECT_EQ(cert.session.WrongBoxLabels().tryAgain, "Display &Answer");
  EXPECT_EQ(cert.session.WrongBoxLabels().viewAnswer, "E&xplain Error");
  cert.AnswerRight();
  cert.AnswerRight();
  // At step 3 certification goes straight to the solution, where practice offers the hint first.
  EXPECT_EQ(cert.session.WrongBoxLabels().viewAnswer, "Display &Solution");
}

// A right answer leaves value at 0, and "26.4" is accepted for 26. Negative numbers give 31, zero
// and text that is no number share 32, and other wrong lengths give 33; 31 and 33 also carry the
// number typed.
TEST(JudgeLength, Codes) {
  struct Case {
    const char* typed;
    int code;
    int value;
  } cases[] = {{"26", 0, 0}, {"-3", 31, -3}, {"0", 32, 0},
               {"x", 32, 0}, {"25", 33, 25}, {"26.4", 0, 0}};
  for (const Case& c : cases) {
    const AnswerError e = JudgeLength(c.typed, 26);
    EXPECT_EQ(e.code, c.code) << c.typed;
    EXPECT_EQ(e.value, c.value) << c.typed;
  }
}

// The demonstration's network: a-c-e (24) and b-d-f (26, critical).
TEST(JudgeCriticalChoice, CodesOnTheDemonstrationNetwork) {
  const PrecedenceProblem problem = DemoProblem();
  // Explain Error speaks of the complete paths chosen and of a broken choice.
  struct Case {
    // Code 25 means that no complete path is chosen, 23 a complete path that is not critical, and
    // 26 the critical path with a loose piece added. Selecting every node gives 22 and lists no
    // paths, although both are complete.
    const char* name;
    std::vector<int> nodes;
    int code;
    std::vector<std::string> paths;
    bool broken;
  } cases[] = {
      {"the critical path", {1, 3, 5, 6}, 0, {"bdf"}, false},
      {"nothing", {}, 21, {}, false},
      {"the critical path and a piece of the other", {1, 2, 3, 5, 6}, 26, {"bdf"}, true},
      {"every node", {1, 2, 3, 4, 5, 6}, 22, {}, false},
      {"the other path", {1, 2, 4, 6}, 23, {"ace"}, false},
      {"without the start node", {3, 5, 6}, 25, {}, true},
      {"a piece of the path", {1, 3, 5}, 25, {}, true},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so that marks from one do not carry into the next.
    network::Network drawing = problem.net;
    network::Selection selection;
    selection.Begin(drawing, true);
    // Nodes are marked directly instead of clicked, so the judgement rests on the marks alone.
    for (int n : c.nodes)
      drawing.nodes[static_cast<std::size_t>(drawing.findNodeIndex(n))].selected = 1;
    const AnswerError e = JudgeCriticalChoice(drawing, selection, problem);
    EXPECT_EQ(e.code, c.code) << c.name;
    EXPECT_EQ(e.chosenPaths, c.paths) << c.name;
    EXPECT_EQ(e.selectionBroken, c.broken) << c.name;
  }
}

// Closing the Tutor window: a Solution seen in practice gives the step up;
// in certification the answer comes only after a wrong answer's box (a
// strike), never from the Tutor button alone.
TEST(TutorWindow, ClosingShowsTheAnswerOnlyAfterASolutionOrACountedStrike) {
  Rig practice;
  practice.session.Commands().StartPractice(0);
  practice.session.TutorClosed(false);
  EXPECT_FALSE(practice.s().answerShown);
  // Two wrong tries are put in by hand so that the reset to 0 by SolutionShown can be seen.
  practice.s().cycle.Wrong();
  practice.s().cycle.Wrong();
  practice.session.SolutionShown();
  EXPECT_EQ(practice.s().cycle.wrongTries(), 0);
  // The same call as before now shows the answer, because SolutionShown has left its flag set;
  // closing also clears the flag.
  practice.session.TutorClosed(false);
  EXPECT_TRUE(practice.s().answerShown);
  EXPECT_FALSE(practice.s().solutionViewed);
  EXPECT_EQ(practice.s().submitCaption, kNextStepCaption);

  Rig cert;
  cert.session.Commands().StartCertification();
  cert.session.TutorClosed(false);
  EXPECT_FALSE(cert.s().answerShown);
  // The recording host returns from the Tutor at once and nothing calls TutorClosed here, yet the
  // answer is shown by the time Submit returns.
  cert.host.onWrongBox = [&] { cert.session.WrongBoxViewAnswer(); };
  cert.AnswerWrong();
  EXPECT_EQ(cert.host.pages, (std::vector<TutorPage>{TutorPage::ExplainError}));
  EXPECT_EQ(cert.s().cycle.strikes(), 1);
  EXPECT_TRUE(cert.s().answerShown);
  EXPECT_EQ(cert.s().submitCaption, kNextStepCaption);
}

// A drawing whose dummy was drawn before the lettered activity into the same
// node: the question at that node offers the two activities that meet there.
TEST(SelectTriangle, TheDummyDrawnFirstIsOfferedByItsOwnName) {
  network::Network drawing;
  for (int n = 1; n <= 4; ++n) {
    network::NetNode node;
    node.number = static_cast<std::int16_t>(n);
    drawing.appendNode(node);
  }
  struct Arc {
    const char* name;
    int from, to;
  };
  // A (1 to 2), B (1 to 3) and the dummy (3 to 2) form a triangle. With its three corners
  // selected, the nodes alone do not tell which activities are meant.
  for (const Arc& a : {Arc{"DUMMY", 3, 2}, Arc{"A", 1, 2}, Arc{"B", 1, 3}, Arc{"C", 2, 4}}) {
    network::NetActivity activity;
    activity.name = a.name;
    activity.from = static_cast<std::int16_t>(a.from);
    activity.to = static_cast<std::int16_t>(a.to);
    drawing.appendActivity(activity);
  }
  network::Selection selection;
  selection.Begin(drawing, true);
  ASSERT_TRUE(selection.triangleMode());
  std::vector<std::vector<std::string>> offered;
  // Records the names offered and takes the last. The dummy has index 0 and A index 1, so the last
  // is A.
  auto choose = [&](const std::vector<int>& candidates) -> std::optional<int> {
    std::vector<std::string> names;
    for (int i : candidates) names.push_back(drawing.activities[static_cast<std::size_t>(i)].name);
    offered.push_back(names);
    return candidates.back();
  };
  // Nodes 1 and 3 settle B without a question. Node 2 then joins both, by A and by the dummy,
  // which brings the single question. B was chosen first, yet the listing reads "a b".
  for (int n : {1, 3, 2}) selection.Click(drawing, n, choose);
  ASSERT_EQ(offered.size(), 1u);
  EXPECT_EQ(offered[0], (std::vector<std::string>{"DUMMY", "A"}));
  EXPECT_EQ(ChosenListing(drawing, selection), "a b");
}

// Two parallel chains of four: a-c-e-g (critical) and b-d-f-h. A node of the
// other chain whose neighbours are not selected chooses no activity.
TEST(JudgeCriticalChoice, ANodeOffThePathIsCodeTwentySeven) {
  PrecedenceProblem problem;
  for (int n = 1; n <= 8; ++n) {
    network::NetNode node;
    node.number = static_cast<std::int16_t>(n);
    problem.net.appendNode(node);
  }
  struct Arc {
    const char* name;
    int from, to, time;
  };
  // The critical chain adds up to 40 and the other to 4, so there is no doubt which is longest.
  for (const Arc& a :
       {Arc{"A", 1, 2, 10}, Arc{"B", 1, 3, 1}, Arc{"C", 2, 4, 10}, Arc{"D", 3, 5, 1},
        Arc{"E", 4, 6, 10}, Arc{"F", 5, 7, 1}, Arc{"G", 6, 8, 10}, Arc{"H", 7, 8, 1}}) {
    network::NetActivity activity;
    activity.name = a.name;
    activity.from = static_cast<std::int16_t>(a.from);
    activity.to = static_cast<std::int16_t>(a.to);
    activity.time = static_cast<float>(a.time);
    problem.net.appendActivity(activity);
  }
  // Must come after the last activity is added, as it works out the paths and the critical one
  // from the network as it stands.
  SolveProblem(problem);
  ASSERT_EQ(problem.criticalActivities, "aceg");
  // In the second case node 5 is selected but its neighbours 3 and 7 are not, so neither D nor F
  // has both ends marked. That gives 27, unlike a loose piece with a whole activity in it, which
  // gives 26.
  struct Case {
    std::vector<int> nodes;
    int code;
  } cases[] = {
      {{1, 2, 4, 6, 8}, 0}, {{1, 2, 4, 5, 6, 8}, 27}, {{1, 2, 4}, 25}, {{1, 3, 5, 7, 8}, 23}};
  for (const Case& c : cases) {
    network::Network drawing = problem.net;
    network::Selection selection;
    selection.Begin(drawing, true);
    // Nodes were added in the order 1 to 8, so node n stands at index n - 1.
    for (int n : c.nodes) drawing.nodes[static_cast<std::size_t>(n - 1)].selected = 1;
    EXPECT_EQ(JudgeCriticalChoice(drawing, selection, problem).code, c.code) << c.nodes.size();
  }
}

}  // namespace
}  // namespace netdiagram
