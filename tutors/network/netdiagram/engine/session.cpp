/*
 * Judges the answers to the three steps of a question and carries a practice or certification set
 * from one step and problem to the next. Submit turns the answer into a transcript text and hands
 * SubmitAnswer a check; CheckAnswer picks the judge for the step the cycle stands at, and the
 * diagnosis goes into s_.error. After a wrong answer the box's second button leads through the
 * Tutor window to TutorClosed, which decides whether the step's answer is displayed. The flags
 * answerShown, stepThreeHintSeen and solutionViewed in s_ link these calls, so the order in which
 * they are set and cleared matters.
 */
#include "tutors/network/netdiagram/engine/session.h"

#include "platform/forms/language/format.h"
#include "platform/forms/types.h"
#include "tutors/network/lib/critical_selection.h"
#include "tutors/network/lib/geometry.h"
#include "tutors/network/lib/session_calls.h"

namespace netdiagram {

namespace {

constexpr const char* kDrawReminder =
    "Please draw the Precedence Diagram and then press \"Submit Answer\".";
constexpr const char* kSelectReminder =
    "Please select the Critical Activities and then press \"Submit Answer\".";
constexpr const char* kLengthReminder =
    "Please enter the Length of the critical path in the box and then press \"Submit Answer\".";

// Submit and CheckAnswer both use this count, so a step 2 answer is empty by its selected nodes,
// not by its activities.
int selectedNodeCount(const network::Network& net) {
  int count = 0;
  for (int i = 0; i < net.nodeCount; ++i)
    count += net.nodes[static_cast<std::size_t>(i)].selected == 1 ? 1 : 0;
  return count;
}

}  // namespace

// ---------------------------------------------------------------- judgements

AnswerError JudgeCriticalChoice(const network::Network& drawing,
                                const network::Selection& selection,
                                const PrecedenceProblem& problem) {
  AnswerError e;
  bool anyChosen = false;
  std::string letters;  // lettered activities with both ends selected, table order
  for (int i = 0; i < drawing.activityCount; ++i) {
    const auto& a = drawing.activities[static_cast<std::size_t>(i)];
    const int from = drawing.findNodeIndex(a.from), to = drawing.findNodeIndex(a.to);
    // The index tests come first because findNodeIndex can give a negative result, which must not
    // reach the nodes array.
    const bool both = from >= 0 && to >= 0 &&
                      drawing.nodes[static_cast<std::size_t>(from)].selected == 1 &&
                      drawing.nodes[static_cast<std::size_t>(to)].selected == 1;
    anyChosen = anyChosen || both;
    // A dummy with both ends selected counts as chosen but adds no letter: a, a dummy and d give
    // "ad".
    if (both && !network::IsDummyName(a.name)) letters += network::ToLower(a.name);
  }
  // One selected node is enough to get past CheckAnswer's empty test, but without a second end it
  // makes no activity and is answered here with code 21.
  if (!anyChosen) {
    e.code = 21;
    return e;
  }
  const std::string& critical = problem.criticalActivities;
  // A path has one node more than it has activities: critical letters "bdf" give 4 nodes, or 5
  // when the path also runs through a dummy.
  const int pathNodes =
      1 + static_cast<int>(critical.size()) + (problem.criticalThroughDummy ? 1 : 0);
  const network::SelectionVerdict v = network::JudgeChoice(
      drawing, [&](int i) { return selection.IsActivitySelected(drawing, i); },
      selection.triangleMode(), selection.usedNames(), {problem.paths, critical, pathNodes});
  // The paths and chains are copied before the switch, so each verdict carries them, and only up
  // to their counts.
  e.chosenPaths.assign(v.chosenPaths.begin(), v.chosenPaths.begin() + v.chosenPathCount);
  e.chosenChains.assign(v.chosenChains.begin(), v.chosenChains.begin() + v.chosenChainCount);
  e.selectionBroken = v.chainsFound;
  switch (v.code) {
    case network::kSelectionRight:
      return e;
    case network::kEverythingChosen:
      e.code = 22;
      e.value = v.value;
      return e;
    case network::kExtraNodes:
      e.code = 27;
      return e;
    case network::kWrongPath:
      e.code = 23;
      return e;
    case network::kSeveralPaths:
      e.code = 26;
      return e;
    default:
      break;
  }
  // Not a path from the start node to the end node, unless the chosen letters
  // spell a whole path that the walk missed (its dummy not chosen): then the
  // choice is that path, which is not the critical one (a choice is right only
  // when it is exactly the critical path), and a shorter one is reported as
  // too few activities.
  e.code = 25;
  // With partial paths found the diagnosis stays 25; the comparison of letters below is only for a
  // choice without them.
  if (v.chainsFound) return e;
  for (int k = 0; k < problem.paths.count; ++k) {
    if (!network::SameName(problem.paths.letters[static_cast<std::size_t>(k)], letters)) continue;
    // With critical path "bdf", a chosen whole path "ad" gives code 24 with value 2 and text "3";
    // "acf" is not shorter and gives code 23 with that path as the chosen one.
    if (letters.size() < critical.size()) {
      e.code = 24;
      e.value = static_cast<int>(letters.size());
      e.text = std::to_string(critical.size());
    } else {
      e.code = 23;
      e.chosenPaths = {problem.paths.letters[static_cast<std::size_t>(k)]};
    }
    break;
  }
  return e;
}

AnswerError JudgeLength(const std::string& text, int projectLength) {
  AnswerError e;
  // The entry is rounded before it is judged, halves going to the even number, so 25.5 and 26.5
  // both count as 26.
  const int n = network::RoundHalfEven(forms::Val(text));
  // Negative and zero entries get their own codes before projectLength is looked at; code 32
  // leaves value at 0.
  if (n < 0) {
    e.code = 31;
    e.value = n;
  } else if (n == 0) {
    e.code = 32;
  } else if (n != projectLength) {
    e.code = 33;
    e.value = n;
  }
  return e;
}

std::string ChosenListing(const network::Network& drawing, const network::Selection& selection) {
  std::string out;
  // The listing follows the order of the drawing's activities, not the order of the clicks, and is
  // empty when no activity is selected.
  for (int i = 0; i < drawing.activityCount; ++i) {
    if (!selection.IsActivitySelected(drawing, i)) continue;
    const auto& a = drawing.activities[static_cast<std::size_t>(i)];
    if (!out.empty()) out += ' ';
    out +=
        network::IsDummyName(a.name) ? std::string(network::kDummyName) : network::ToLower(a.name);
  }
  return out;
}

// ---------------------------------------------------------------- the session

shell::SessionSettings SessionRules(const SessionNumbers& numbers) {
  shell::SessionSettings s;
  s.tutor = "netdiagram";
  s.questionsPerSession = numbers.questionsPerSession;
  s.practiceQuestions = kPracticeQuestions;
  s.strikesAllowed = numbers.strikesAllowed;
  s.stepsPerQuestion = kStepsPerQuestion;
  s.formatIsStrike = false;
  s.earlyPassNeedsStrikeLeft = true;
  s.certificateCaption = shell::CertificateCaption::SetEnd;
  s.passLasts = shell::PassLasts::Registration;
  // A pass earned in a set is handed over again over a registration of an
  // earlier set of the run.
  s.earnedPassRegistersAgain = true;
  s.practiceKeeps = shell::PracticeKeeps::Certification;
  s.setCompletedText =
      std::string("You have successfully completed") + "\r" + "this Certification Session.";
  s.continuePracticingText = std::string("You have completed the practice session.") + "\r" +
                             "Would you like to continue practicing in " + "\r" + "this level?";
  s.correctText = kCorrectAnswer;
  return s;
}

NetdSession::NetdSession(SessionHost& host, CertificateCalls& certificates,
                         forms::RandomSource& random, SessionNumbers numbers)
    : CycleSession(host, certificates, kTitle, false, {.rightMovesOn = true}), random_(random) {
  s_.numbers = numbers;
  // The state builds its cycle from default SessionNumbers, so the rules are set again from the
  // numbers given here; without this the short test mode would keep five questions and three
  // strikes.
  s_.cycle.settings() = SessionRules(numbers);
}

std::string NetdSession::BoxText(shell::SessionBox box, const std::string& rowText) {
  switch (box) {
    case shell::SessionBox::Empty:
      return s_.cycle.step() == 1   ? kDrawReminder
             : s_.cycle.step() == 2 ? kSelectReminder
                                    : kLengthReminder;
    case shell::SessionBox::WrongOffer: {
      // The tip quotes the captions of the wrong-answer box, so it has to change with
      // WrongBoxLabels: in step 3 it names Display Solution once the hint has been seen.
      const std::string tip =
          s_.cycle.step() != 3
              ? "At any time, selecting \"Explain Error\" followed by \"Solution\" and "
                "then \"Close\" allows you to move on to the next step."
          : s_.stepThreeHintSeen
              ? "At any time, selecting \"Display Solution\" followed by \"Close\" allows you to "
                "move on to the next problem."
              : "At any time, selecting \"Display Hint\" followed by \"Solution\" and then "
                "\"Close\" allows you to move on to the next problem.";
      return tip + "\n\n" + "You have incorrectly answered this step several times.  Do you wish" +
             "\n" + "to have the answer displayed and move on to the next step or next problem?";
    }
    default:
      return rowText;
  }
}

bool NetdSession::ChangeLevel(int /*from*/, int to) {
  // With two levels the new one also tells which is being left: a change to 0 asks about leaving
  // Level 2.
  const std::string text = std::string("Would you like to end practicing in ") + "\r" +
                           (to == 0 ? "\"Level 2\" and begin practicing in \"Level 1\"?"
                                    : "\"Level 1\" and begin practicing in \"Level 2\"?");
  return Ask(text, forms::vbYesNo + forms::vbQuestion, "Change Level?") == forms::vbYes;
}

void NetdSession::PrepareSet(shell::SessionMode mode, int level) {
  // Certification returns early: the session windows stay open and solutionViewed keeps its value,
  // which TutorClosed does not read in that mode.
  if (mode == shell::SessionMode::Certification) {
    s_.BeginCertification();
    return;
  }
  host_.CloseSessionWindows();
  s_.BeginPractice(level);
  // A Solution seen in an earlier set would otherwise make the first closing of the Tutor window
  // give up a step of this one.
  s_.solutionViewed = false;
}

shell::ShownPiece NetdSession::NextProblem() {
  s_.answerShown = false;
  s_.stepThreeHintSeen = false;
  ProblemRequest request;
  request.certification = s_.cycle.certification();
  request.shortMode = s_.numbers.shortMode;
  // Levels count from 0, so certification and the short test mode ask for a Level 2 problem
  // whatever level practice stands at.
  request.level = request.certification || request.shortMode ? 1 : s_.level;
  request.question = s_.cycle.question();
  const network::ScreenFactors factors = host_.Factors();
  request.xFactor = factors.x;
  request.yFactor = factors.y;
  s_.problem = GenerateProblem(s_.generator, request, random_);
  s_.problemText = problemStory(s_.problem.story);
  // The old diagram has to go before the selection begins on it; BeginStep begins the selection
  // again, with triangles, when step 2 is reached.
  network::ClearNetwork(s_.drawing);
  s_.selection.Begin(s_.drawing, false);
  BeginStep();
  return ShownProblem();
}

shell::ShownPiece NetdSession::ShownProblem() const {
  shell::ShownPiece shown;
  shown.text = s_.problemText;
  shown.tables.push_back({"precedence", PrecedenceRows(s_.problem)});
  // Where the answer window and the solutions draw the problem's nodes.
  shown.tables.push_back({"nodes", network::NodePlaceRows(s_.problem.net)});
  return shown;
}

shell::ShownPiece NetdSession::NextStep() {
  // Going on from a displayed drawing, the student's diagram becomes the
  // problem's network.
  if (s_.cycle.step() == 2 && s_.answerShown) network::LoadNetwork(s_.problem.net, s_.drawing);
  // This comes after the loading above: it clears answerShown, which that test reads, and in step
  // 2 begins the selection on the drawing just loaded.
  BeginStep();
  // The steps are not recorded as shown (the problem is).
  shell::ShownPiece none;
  none.record = false;
  return none;
}

void NetdSession::BeginStep() {
  // A hint or a displayed answer belongs to one step. If answerShown stayed set, SelectNode would
  // ignore the clicks of step 2.
  s_.stepThreeHintSeen = false;
  s_.answerShown = false;
  // The selection of step 2 starts afresh on the drawing as it stands; its
  // triangles (two activities into a node whose origins are joined) are
  // found once.
  if (s_.cycle.step() == 2) s_.selection.Begin(s_.drawing, true);
  s_.questionText = stepQuestion(s_.cycle.step());
}

void NetdSession::Submit(const std::string& lengthText) {
  if (!Running()) return;
  // The text stays empty when nothing is drawn or no node is selected, by the same tests as in
  // CheckAnswer.
  std::string typed;
  switch (s_.cycle.step()) {
    case 1:
      if (s_.drawing.activityCount > 0) typed = network::DrawingListing(s_.drawing);
      break;
    case 2:
      if (selectedNodeCount(s_.drawing) > 0) typed = ChosenListing(s_.drawing, s_.selection);
      break;
    case 3:
      typed = lengthText;
      break;
    default:
      break;
  }
  // The check holds a reference to lengthText, so it may run only while this call lasts.
  SubmitAnswer(typed, [&] { return CheckAnswer(lengthText); });
}

// An Empty result returns before a judge runs and leaves the diagnosis of the previous answer in
// s_.error.
shell::Check NetdSession::CheckAnswer(const std::string& lengthText) {
  switch (s_.cycle.step()) {
    case 1:
      if (s_.drawing.activityCount == 0) return shell::Check::Empty;
      return CheckDrawing();
    case 2:
      if (selectedNodeCount(s_.drawing) == 0) return shell::Check::Empty;
      return CheckCriticalActivities();
    case 3:
      if (lengthText.empty()) return shell::Check::Empty;
      return CheckPathLength(lengthText);
    default:
      return shell::Check::Empty;
  }
}

shell::Check NetdSession::CheckDrawing() {
  const network::DrawingVerdict v = network::CheckDrawing(s_.drawing, s_.problem.net);
  if (!v.correct) {
    // Assigning the whole struct also empties the chosen paths and chains, so nothing from an
    // earlier step 2 diagnosis remains.
    s_.error = {v.code, v.count, v.detail};
    return shell::Check::Wrong;
  }
  s_.error = {};
  return shell::Check::Right;
}

shell::Check NetdSession::CheckCriticalActivities() {
  // The message does not end the check; the choice is still judged.
  if (s_.problem.criticalActivities.empty()) Ask("Critical Path algo failed", forms::vbOKOnly, "");
  s_.error = JudgeCriticalChoice(s_.drawing, s_.selection, s_.problem);
  return s_.error.code != 0 ? shell::Check::Wrong : shell::Check::Right;
}

shell::Check NetdSession::CheckPathLength(const std::string& text) {
  s_.error = JudgeLength(text, s_.problem.projectLength);
  // With a projectLength of 0 each positive entry ends in code 33, so the message tells a problem
  // without a length from an ordinary wrong answer. The answer still counts as wrong.
  if (s_.error.code == 33 && s_.problem.projectLength == 0)
    Ask("Critical Path Length algo failed", forms::vbOKOnly, "");
  return s_.error.code != 0 ? shell::Check::Wrong : shell::Check::Right;
}

void NetdSession::ShowWrongBox() {
  // In certification step 3 has no hint stage: setting the flag before the box opens makes Explain
  // go straight to the Solution page.
  if (s_.cycle.certification() && s_.cycle.step() == 3) s_.stepThreeHintSeen = true;
  host_.Refresh();
  host_.OpenWrongBox();
  // A box closed without either button (an unattended run with no answer
  // left) is Try Again.
  if (driver_.wrongBoxUp()) WrongBoxTryAgain();
}

NetdSession::WrongBoxCaptions NetdSession::WrongBoxLabels() const {
  WrongBoxCaptions c;
  const bool certification = s_.cycle.certification();
  c.tryAgain = certification ? "Display &Answer" : "Try &Again";
  // In practice the second button of step 3 first reads Display Hint and, after the hint, Display
  // Solution; Explain branches on the same flag, so caption and page agree.
  if (s_.cycle.step() == 3)
    c.viewAnswer = certification || s_.stepThreeHintSeen ? "Display &Solution" : "Display &Hint";
  else
    c.viewAnswer = "E&xplain Error";
  return c;
}

void NetdSession::WrongBoxViewAnswer() {
  // The caption is worked out before the call, while stepThreeHintSeen still has the value the
  // student's button was labelled by.
  driver_.WrongBoxLeft(shell::SessionDriver::WrongBoxExit::Explain, WrongBoxLabels().viewAnswer);
}

void NetdSession::Explain(const std::string& /*caption*/) {
  if (s_.cycle.step() == 3 && s_.stepThreeHintSeen) {
    // OpenTutor returns only when the window is closed, so the flags are set before it. Clearing
    // this one makes the next wrong answer in practice start with the hint again.
    s_.stepThreeHintSeen = false;
    SolutionShown();
    host_.OpenTutor(TutorPage::Solution);
  } else if (s_.cycle.step() == 3) {
    s_.stepThreeHintSeen = true;
    host_.OpenTutor(TutorPage::Hint);
  } else {
    host_.OpenTutor(TutorPage::ExplainError);
  }
  TutorClosed(true);
}

void NetdSession::SolutionShown() {
  s_.solutionViewed = true;
  // The step's tries start again.
  s_.cycle.SetStep(s_.cycle.step());
}

void NetdSession::TutorClosed(bool fromWrongBox) {
  if (!Running()) return;
  const bool certification = s_.cycle.certification();
  // A certification's wrong answer was counted: the student goes on from the
  // step's answer. A Solution seen in practice gives the step up.
  const bool show = certification ? fromWrongBox : s_.solutionViewed;
  // In practice the flag is used up here, so closing the Tutor window later, without a new
  // Solution, does not give up another step.
  if (!certification) s_.solutionViewed = false;
  // The test of answerShown keeps an answer already displayed from being shown a second time.
  if (show && !s_.answerShown) driver_.ShowAnswer();
  host_.Refresh();
}

shell::ShownPiece NetdSession::ShowAnswer() {
  // From here SelectNode ignores clicks, and NextStep, on reaching step 2, replaces the student's
  // diagram with the problem's network.
  s_.answerShown = true;
  // The answer stands on the Work Area; it is not recorded as shown.
  shell::ShownPiece none;
  none.record = false;
  return none;
}

void NetdSession::CloseSet() {
  network::ClearNetwork(s_.drawing);
  host_.CloseSessionWindows();
}

void NetdSession::End() {
  network::EndSet(driver_, s_, ask_, certificates_);
  host_.Refresh();
}

void NetdSession::SelectNode(int number) {
  if (!Running() || s_.cycle.step() != 2 || s_.answerShown) return;
  // The host is asked only through this callback, with the candidate activities; its nullopt ends
  // the click without a choice.
  s_.selection.Click(s_.drawing, number, [this](const std::vector<int>& candidates) {
    return host_.ChooseActivity(s_.drawing, candidates);
  });
  host_.Refresh();
}

void NetdSession::ChooseCertificationSeries() {
  const std::int32_t r = certificates_.CertificationSeries();
  // A result of -1 keeps the series chosen before.
  if (r != -1) series = r;
}

}  // namespace netdiagram
