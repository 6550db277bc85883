#include "tutors/network/netdiagram/engine/session.h"

#include "platform/base/transcript.h"
#include "platform/forms/language/format.h"
#include "platform/forms/types.h"
#include "tutors/network/lib/critical_selection.h"
#include "tutors/network/lib/geometry.h"

namespace netdiagram {

namespace {

constexpr const char* kDrawReminder =
    "Please draw the Precedence Diagram and then press \"Submit Answer\".";
constexpr const char* kSelectReminder =
    "Please select the Critical Activities and then press \"Submit Answer\".";
constexpr const char* kLengthReminder =
    "Please enter the Length of the critical path in the box and then press \"Submit Answer\".";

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
    const bool both = from >= 0 && to >= 0 &&
                      drawing.nodes[static_cast<std::size_t>(from)].selected == 1 &&
                      drawing.nodes[static_cast<std::size_t>(to)].selected == 1;
    anyChosen = anyChosen || both;
    if (both && !network::IsDummyName(a.name)) letters += network::ToLower(a.name);
  }
  if (!anyChosen) {
    e.code = 21;
    return e;
  }
  const std::string& critical = problem.criticalActivities;
  const int pathNodes =
      1 + static_cast<int>(critical.size()) + (problem.criticalThroughDummy ? 1 : 0);
  const network::SelectionVerdict v = network::JudgeChoice(
      drawing, [&](int i) { return selection.IsActivitySelected(drawing, i); },
      selection.triangleMode(), selection.usedNames(), {problem.paths, critical, pathNodes});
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
  if (v.chainsFound) return e;
  for (int k = 0; k < problem.paths.count; ++k) {
    if (!network::SameName(problem.paths.letters[static_cast<std::size_t>(k)], letters)) continue;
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
  const int n = network::RoundHalfEven(forms::Val(text));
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
  return s;
}

NetdSession::NetdSession(SessionHost& host, CertificateCalls& certificates,
                         forms::RandomSource& random, SessionNumbers numbers)
    : host_(host), certificates_(certificates), random_(random) {
  s_.numbers = numbers;
  s_.cycle.settings() = SessionRules(numbers);
}

int NetdSession::Ask(const std::string& text, int flags, const std::string& title) {
  return host_.Ask(text, flags, title);
}

std::string NetdSession::ModeName() const { return shell::SessionModeName(s_.cycle.mode()); }

bool NetdSession::ChangeLevel(int /*from*/, int to) {
  const std::string text = std::string("Would you like to end practicing in ") + "\r" +
                           (to == 0 ? "\"Level 2\" and begin practicing in \"Level 1\"?"
                                    : "\"Level 1\" and begin practicing in \"Level 2\"?");
  return Ask(text, forms::vbYesNo + forms::vbQuestion, "Change Level?") == forms::vbYes;
}

void NetdSession::PrepareSet(shell::SessionMode mode, int level) {
  if (mode == shell::SessionMode::Certification) {
    s_.BeginCertification();
    return;
  }
  host_.CloseSessionWindows();
  s_.BeginPractice(level);
  s_.solutionViewed = false;
}

void NetdSession::FirstProblem(shell::SessionMode /*mode*/) {
  NextProblem();
  host_.Refresh();
}

void NetdSession::NextProblem() {
  s_.answerShown = false;
  shell::SessionEngine& cycle = s_.cycle;
  if (s_.cycle.certification() && cycle.lastQuestion()) {
    host_.CloseSessionWindows();
    if (cycle.pass().passed && cycle.pass().registered) {
      Ask(cycle.settings().setCompletedText, forms::vbOKOnly, "Congratulations");
    } else {
      cycle.HandOverEarned(passCalls());
    }
    ReturnToIdle();
    return;
  }
  if (s_.cycle.practice() && cycle.lastQuestion()) {
    const int reply = Ask(std::string("You have completed the practice session.") + "\r" +
                              "Would you like to continue practicing in " + "\r" + "this level?",
                          forms::vbYesNo + forms::vbQuestion, "Next Session");
    if (reply != forms::vbYes) {
      EndPracticeSession();
      return;
    }
    cycle.ContinuePracticing();
  } else {
    cycle.NextQuestion();
  }
  ProblemRequest request;
  request.certification = s_.cycle.certification();
  request.shortMode = s_.numbers.shortMode;
  request.level = request.certification || request.shortMode ? 1 : s_.level;
  request.question = cycle.question();
  const network::ScreenFactors factors = host_.Factors();
  request.xFactor = factors.x;
  request.yFactor = factors.y;
  s_.problem = GenerateProblem(s_.generator, request, random_);
  s_.problemText = problemStory(s_.problem.story);
  network::ClearNetwork(s_.drawing);
  s_.selection.Begin(s_.drawing, false);
  ShownProblem();
  BeginStep();
}

void NetdSession::ShownProblem() {
  platform::transcript::Shown shown;
  shown.mode = ModeName();
  shown.problem = s_.cycle.question();
  shown.step = 0;
  shown.text = s_.problemText;
  shown.tables.push_back({"precedence", PrecedenceRows(s_.problem)});
  // Where the answer window and the solutions draw the problem's nodes.
  shown.tables.push_back({"nodes", network::NodePlaceRows(s_.problem.net)});
  platform::transcript::write(shown);
}

void NetdSession::AdvanceStep() {
  s_.stepThreeHintSeen = false;
  s_.answerShown = false;
  if (s_.cycle.lastStep()) {
    s_.cycle.SetStep(1);
    NextProblem();
    return;
  }
  s_.cycle.NextStep();
  BeginStep();
}

void NetdSession::BeginStep() {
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
  if (s_.cycle.certification()) {
    if (s_.submitCaption == kCertificateCaption) {
      const shell::SessionEngine& cycle = s_.cycle;
      const bool passed = cycle.pass().passed ||
                          (!cycle.tooManyStrikes() && cycle.correctCount() >= AnswersToCertify());
      CloseCertificationSession();
      // A pass without the offer (every strike used) is certified here too.
      if (passed) {
        s_.cycle.EarnPass();
        s_.cycle.ShowPassCode(passCalls());
      }
      host_.Refresh();
      return;
    }
    if (shell::IsNextCaption(s_.submitCaption) && s_.cycle.tooManyStrikes()) {
      ShowTooManyErrors();
      host_.Refresh();
      return;
    }
  }
  if (shell::IsNextCaption(s_.submitCaption) || s_.submitCaption == kCertificateCaption) {
    s_.submitCaption = kSubmitCaption;
    ClearStepAnswer();
    AdvanceStep();
    host_.Refresh();
    return;
  }
  int result = 1;
  switch (s_.cycle.step()) {
    case 1:
      if (s_.drawing.activityCount == 0) {
        Ask(kDrawReminder, forms::vbInformation);
        Judged("", platform::transcript::Verdict::Refused, kDrawReminder);
        break;
      }
      result = CheckDrawing();
      break;
    case 2:
      if (selectedNodeCount(s_.drawing) == 0) {
        Ask(kSelectReminder, forms::vbInformation);
        Judged("", platform::transcript::Verdict::Refused, kSelectReminder);
        break;
      }
      result = CheckCriticalActivities();
      break;
    case 3:
      if (lengthText.empty()) {
        Ask(kLengthReminder, forms::vbInformation);
        Judged("", platform::transcript::Verdict::Refused, kLengthReminder);
        break;
      }
      result = CheckPathLength(lengthText);
      break;
    default:
      break;
  }
  if (result == -1) CountWrongAnswer();
  host_.Refresh();
}

void NetdSession::Judged(const std::string& typed, platform::transcript::Verdict verdict,
                         const std::string& message) {
  platform::transcript::Judged j;
  j.mode = ModeName();
  j.problem = s_.cycle.question();
  j.step = s_.cycle.step();
  j.question = s_.questionText;
  j.typed = typed;
  j.verdict = verdict;
  j.message = message;
  // Written before the answer is counted.
  j.strikes = s_.cycle.strikes() +
              (verdict == platform::transcript::Verdict::Wrong && s_.cycle.certification() ? 1 : 0);
  j.correctCount = s_.cycle.correctCount() +
                   (verdict == platform::transcript::Verdict::Correct && s_.cycle.certification());
  platform::transcript::write(j);
}

int NetdSession::CheckDrawing() {
  const network::DrawingVerdict v = network::CheckDrawing(s_.drawing, s_.problem.net);
  const std::string typed = network::DrawingListing(s_.drawing);
  if (!v.correct) {
    s_.error = {v.code, v.count, v.detail};
    Judged(typed, platform::transcript::Verdict::Wrong, kWrongCaption);
    return -1;
  }
  s_.error = {};
  Judged(typed, platform::transcript::Verdict::Correct, kCorrectAnswer);
  AnnounceCorrectAnswer();
  if (Running()) AdvanceStep();
  return 1;
}

int NetdSession::CheckCriticalActivities() {
  if (s_.problem.criticalActivities.empty()) Ask("Critical Path algo failed", forms::vbOKOnly, "");
  const std::string typed = ChosenListing(s_.drawing, s_.selection);
  s_.error = JudgeCriticalChoice(s_.drawing, s_.selection, s_.problem);
  if (s_.error.code != 0) {
    Judged(typed, platform::transcript::Verdict::Wrong, kWrongCaption);
    return -1;
  }
  Judged(typed, platform::transcript::Verdict::Correct, kCorrectAnswer);
  AnnounceCorrectAnswer();
  if (Running()) AdvanceStep();
  return 1;
}

int NetdSession::CheckPathLength(const std::string& text) {
  s_.error = JudgeLength(text, s_.problem.projectLength);
  if (s_.error.code == 33 && s_.problem.projectLength == 0)
    Ask("Critical Path Length algo failed", forms::vbOKOnly, "");
  if (s_.error.code != 0) {
    Judged(text, platform::transcript::Verdict::Wrong, kWrongCaption);
    return -1;
  }
  Judged(text, platform::transcript::Verdict::Correct, kCorrectAnswer);
  AnnounceCorrectAnswer();
  if (Running()) AdvanceStep();
  return 1;
}

void NetdSession::CountWrongAnswer() {
  // The strike of a certification is counted here.
  if (s_.cycle.Wrong() == shell::Response::OfferAnswer) {
    AskShowAnswer();
    return;
  }
  s_.wrongBoxUp = true;
  if (s_.cycle.certification() && s_.cycle.step() == 3) s_.stepThreeHintSeen = true;
  host_.Refresh();
  host_.OpenWrongBox();
  // A box closed without either button (an unattended run with no answer
  // left) is Try Again.
  if (s_.wrongBoxUp) WrongBoxTryAgain();
}

void NetdSession::AskShowAnswer() {
  const std::string tip =
      s_.cycle.step() != 3
          ? "At any time, selecting \"Explain Error\" followed by \"Solution\" and "
            "then \"Close\" allows you to move on to the next step."
      : s_.stepThreeHintSeen
          ? "At any time, selecting \"Display Solution\" followed by \"Close\" allows you to move "
            "on to the next problem."
          : "At any time, selecting \"Display Hint\" followed by \"Solution\" and then \"Close\" "
            "allows you to move on to the next problem.";
  const std::string text =
      tip + "\n\n" + "You have incorrectly answered this step several times.  Do you wish" + "\n" +
      "to have the answer displayed and move on to the next step or next "
      "problem?";
  if (Ask(text, forms::vbYesNo + forms::vbQuestion) == forms::vbYes) ShowCorrectAnswer();
}

NetdSession::WrongBoxCaptions NetdSession::WrongBoxLabels() const {
  WrongBoxCaptions c;
  const bool certification = s_.cycle.certification();
  c.tryAgain = certification ? "Display &Answer" : "Try &Again";
  if (s_.cycle.step() == 3)
    c.viewAnswer = certification || s_.stepThreeHintSeen ? "Display &Solution" : "Display &Hint";
  else
    c.viewAnswer = "E&xplain Error";
  return c;
}

void NetdSession::WrongBoxTryAgain() {
  if (!s_.wrongBoxUp) return;
  s_.wrongBoxUp = false;
  if (s_.cycle.certification()) ShowCorrectAnswer();
  host_.Refresh();
}

void NetdSession::WrongBoxViewAnswer() {
  if (!s_.wrongBoxUp) return;
  s_.wrongBoxUp = false;
  if (s_.cycle.step() == 3 && s_.stepThreeHintSeen) {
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
  if (!certification) s_.solutionViewed = false;
  if (show && !s_.answerShown) ShowCorrectAnswer();
  host_.Refresh();
}

void NetdSession::ShowCorrectAnswer() {
  s_.answerShown = true;
  s_.submitCaption = s_.cycle.CaptionAfterShownAnswer();
}

void NetdSession::ClearStepAnswer() {
  // Going on from a displayed drawing, the student's diagram becomes the
  // problem's network.
  if (s_.cycle.step() == 1 && s_.answerShown) network::LoadNetwork(s_.problem.net, s_.drawing);
  s_.answerShown = false;
}

void NetdSession::AnnounceCorrectAnswer() {
  Ask(kCorrectAnswer, forms::vbExclamation);
  if (s_.cycle.certification()) CheckEnoughToCertify();
}

void NetdSession::CheckEnoughToCertify() {
  shell::SessionEngine& cycle = s_.cycle;
  cycle.Right();
  if (!cycle.EarlyPassDue()) return;
  const int reply =
      Ask(cycle.settings().earlyPassText, forms::vbYesNo + forms::vbQuestion, "Congratulations");
  if (cycle.EarlyPassAnswered(reply != forms::vbNo)) {
    cycle.HandOverEarned(passCalls());
    CloseCertificationSession();
  }
}

shell::CertificateCalls NetdSession::passCalls() {
  return {[this](int firstTime) { certificates_.ShowCertCode(firstTime); },
          [this] { return certificates_.RegisterCertCode(); }};
}

void NetdSession::CloseCertificationSession() {
  s_.cycle.End();
  network::ClearNetwork(s_.drawing);
  host_.CloseSessionWindows();
}

void NetdSession::EndPracticeSession() {
  s_.cycle.End();
  network::ClearNetwork(s_.drawing);
  host_.CloseSessionWindows();
}

void NetdSession::ReturnToIdle() { s_.cycle.End(); }

void NetdSession::ShowTooManyErrors() {
  Ask(kTooManyErrors, forms::vbOKOnly);
  CloseCertificationSession();
}

void NetdSession::End() {
  if (s_.cycle.practice()) {
    EndPracticeSession();
    host_.Refresh();
    return;
  }
  if (!s_.cycle.certification()) return;
  if (Ask(std::string("Are you sure you want to exit") + "\r" + "Certification Mode?",
          forms::vbYesNo + forms::vbQuestion, "End Certification") != forms::vbYes) {
    s_.endCancelled = true;
    return;
  }
  s_.endCancelled = false;
  CloseCertificationSession();
  if (s_.cycle.passPending()) s_.cycle.HandOver(passCalls());
  host_.Refresh();
}

void NetdSession::SelectNode(int number) {
  if (!Running() || s_.cycle.step() != 2 || s_.answerShown) return;
  s_.selection.Click(s_.drawing, number, [this](const std::vector<int>& candidates) {
    return host_.ChooseActivity(s_.drawing, candidates);
  });
  host_.Refresh();
}

bool NetdSession::ConfirmQuit() {
  if (Ask(std::string("You are about to quit ") + kTitle + ".",
          forms::vbOKCancel + forms::vbInformation, "Quit Module") != forms::vbOK)
    return false;
  s_.cycle.HandOverOnQuit(passCalls());
  return true;
}

void NetdSession::PrintCertificate() {
  if (s_.cycle.PrintCertificate(passCalls()) == shell::PassCode::FromRecords)
    certificates_.PrintCertFromModule();
}

void NetdSession::ChooseCertificationSeries() {
  const std::int32_t r = certificates_.CertificationSeries();
  if (r != -1) series = r;
}

}  // namespace netdiagram
