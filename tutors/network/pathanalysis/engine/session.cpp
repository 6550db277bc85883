#include "tutors/network/pathanalysis/engine/session.h"

#include "platform/base/transcript.h"
#include "platform/forms/types.h"
#include "tutors/network/pathanalysis/engine/entry.h"

namespace pathanalysis {

namespace {

constexpr const char* kWrongCaption = "Your answer is incorrect.";

}  // namespace

bool earlyOfferDue(const shell::SessionEngine& cycle, int timesPhase, int askedActivity,
                   int activityCount) {
  return timesPhase == 2 && askedActivity != activityCount &&
         cycle.EarlyPassDue(activityCount - askedActivity);
}

PathSession::PathSession(SessionHost& host, CertificateCalls& certificates,
                         forms::RandomSource& random, SessionNumbers numbers)
    : host_(host), certificates_(certificates), random_(random) {
  s_.numbers = numbers;
  s_.cycle.settings() = SessionRules(numbers);
}

int PathSession::Ask(const std::string& text, int flags, const std::string& title) {
  return host_.Ask(text, flags, title);
}

shell::SessionSettings SessionRules(const SessionNumbers& numbers) {
  shell::SessionSettings s;
  s.tutor = "pathanalysis";
  s.questionsPerSession = numbers.questionsPerSession;
  s.practiceQuestions = kPracticeQuestions;
  s.strikesAllowed = numbers.strikesAllowed;
  s.stepsPerQuestion = 0;
  s.earlyPass = shell::EarlyPass::LastQuestion;
  s.formatIsStrike = false;
  s.earlyPassSlack = 1;
  s.earlyPassNeedsStrikeLeft = true;
  s.practiceKeeps = shell::PracticeKeeps::Certification;
  s.practiceCountsRightAnswers = true;
  // Print Certificate hands over the set's pass still pending; any other
  // pass of the run has its code shown again.
  s.printHandsOver = shell::PrintHandsOver::Pending;
  return s;
}

int PathSession::VisibleStep() const {
  const int step = s_.cycle.step();
  if (step <= 0) return 0;
  if (step < 3) return step;
  return 3 + std::min(s_.timesPhase, 2);
}

std::string PathSession::ModeName() const { return shell::SessionModeName(s_.cycle.mode()); }

// ---------------------------------------------------------------- sessions

bool PathSession::ChangeLevel(int /*from*/, int to) {
  const std::string text = to == 0 ? std::string("Would you like to end practicing in ") + "\r" +
                                         " Level B and begin practicing in Level A?"
                                   : std::string("Would you like to end practicing in") + "\r" +
                                         " Level A and begin practicing in Level B?";
  return Ask(text, forms::vbYesNo + forms::vbQuestion, "Change Level?") == forms::vbYes;
}

void PathSession::PrepareSet(shell::SessionMode mode, int level) {
  s_.hints = {};
  if (mode == shell::SessionMode::Practice) {
    s_.BeginPractice(level);
    s_.tutorEnabled = true;
  } else {
    s_.BeginCertification();
    s_.tutorEnabled = false;
    ResetCertificationShapes(s_.generator);
  }
}

void PathSession::FirstProblem(shell::SessionMode /*mode*/) {
  NextProblem();
  host_.Refresh();
}

void PathSession::StartDemonstration() {
  if (!s_.cycle.idle()) return;
  s_.level = -1;
  s_.cycle.StartDemonstration();
  s_.answerShown = false;
}

void PathSession::EndDemonstration() {
  if (!s_.cycle.demonstration()) return;
  ReturnToIdle();
}

void PathSession::NextProblem() {
  s_.answerShown = false;
  s_.selection.reset();
  s_.previousStepsEnabled = false;
  shell::SessionEngine& cycle = s_.cycle;
  if (s_.cycle.certification() && cycle.lastQuestion()) {
    FinishCertification();
    return;
  }
  if (!s_.cycle.certification() && cycle.lastQuestion()) {
    if (!s_.cycle.practice()) return;
    const int reply = Ask(std::string("You have completed the practice session.") + "\n" +
                              "Would you like to continue practicing in the same level?",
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
  request.level = request.certification ? 1 : s_.level;
  request.question = cycle.question();
  request.questionsPerSession = s_.numbers.questionsPerSession;
  const network::ScreenFactors factors = host_.Factors();
  request.xFactor = factors.x;
  request.yFactor = factors.y;
  GeneratedNetwork generated = GenerateProblem(s_.generator, request, random_);
  s_.net = generated.net;
  s_.paths = generated.paths;
  s_.hasDummy = generated.hasDummy;
  s_.criticalThroughDummy = generated.criticalThroughDummy;
  s_.shape = generated.shape;
  s_.criticalPathNodeCount = generated.criticalPathNodeCount;
  s_.scenario = forms::RandomIndex(random_, kScenarioCount);
  s_.problemText = problemText(s_.scenario);
  s_.askedActivity = 0;
  s_.timesPhase = 0;
  const network::Schedule schedule = network::ComputeSchedule(s_.net);
  s_.criticalActivities = schedule.criticalActivities;
  s_.projectLength = schedule.projectLength;
  s_.answered.assign(s_.net.activityCount, AnswerRecord{});
  ShownProblem();
  BeginStep();
}

void PathSession::ShownProblem() {
  platform::transcript::Shown shown;
  shown.mode = ModeName();
  shown.problem = s_.cycle.question();
  shown.step = 0;
  shown.text = s_.problemText;
  shown.tables.push_back({"precedence", problemTable(s_.net)});
  // The drawing as the Work Area shows it: each arc between its numbered nodes.
  Rows drawing{{"Activity", "From", "To", "Time"}};
  for (int i = 0; i < s_.net.activityCount; ++i) {
    const network::NetActivity& a = s_.net.activities[i];
    drawing.push_back({a.name, std::to_string(a.from), std::to_string(a.to),
                       network::IsDummyName(a.name) ? "" : std::to_string(network::DurationOf(a))});
  }
  shown.tables.push_back({"drawing", drawing});
  shown.tables.push_back({"nodes", network::NodePlaceRows(s_.net)});
  platform::transcript::write(shown);
}

void PathSession::AdvanceStep() {
  s_.answerShown = false;
  const int step = s_.cycle.step();
  if (step == 4 || (s_.askedActivity == s_.net.activityCount && step > 2 && s_.timesPhase == 2)) {
    s_.cycle.SetStep(1);
    NextProblem();
    return;
  }
  s_.cycle.SetStep(std::min(step + 1, 3));
  BeginStep();
}

void PathSession::BeginStep() {
  s_.answerShown = false;
  const int step = s_.cycle.step();
  if (step == 1) {
    s_.previousStepsEnabled = false;
    s_.questionText = kChooseQuestion;
    for (int i = 0; i < s_.net.nodeCount; ++i) s_.net.nodes[i].selected = 0;
  } else if (step == 2) {
    s_.questionText = kLengthQuestion;
  } else {
    if (s_.askedActivity > 0) s_.previousStepsEnabled = true;
    AskTimesQuestion();
    // The times of the next activity are tried afresh.
    s_.cycle.SetStep(s_.cycle.step());
  }
}

void PathSession::AskTimesQuestion() {
  const int count = s_.net.activityCount;
  if (s_.timesPhase == 0) {
    if (s_.askedActivity > 0 && s_.askedActivity == count) {
      s_.askedActivity = count - 1;
      s_.timesPhase = 1;
      s_.prevAnswersLevel = 1;
    } else {
      s_.prevAnswersLevel = 0;
    }
  } else if (s_.timesPhase == 1) {
    if (s_.askedActivity < 0) {
      s_.askedActivity = 0;
      s_.timesPhase = 2;
      s_.prevAnswersLevel = 2;
    }
  } else if (s_.askedActivity > 0 && s_.askedActivity == count) {
    s_.askedActivity = 0;
    s_.timesPhase = 0;
    s_.cycle.SetStep(4);
    s_.prevAnswersLevel = 3;
    AdvanceStep();
    return;
  }
  s_.questionText = timesLead(s_.timesPhase, host_.Factors().x);
  s_.badge = std::to_string(3 + s_.timesPhase);
  if (s_.askedActivity >= 0 && s_.askedActivity < count)
    s_.stepQuestion = timesQuestion(s_.timesPhase, s_.net.activities[s_.askedActivity].name);
  if (s_.timesPhase < 2) s_.hints.timesHint2 = false;
  s_.hints.timesHint1 = false;
}

std::string PathSession::CurrentQuestionText() const {
  return s_.cycle.step() == 3 ? s_.stepQuestion : s_.questionText;
}

// ---------------------------------------------------------------- answers

void PathSession::ClickNode(int number) {
  if (!Running() || s_.cycle.step() != 1 || s_.answerShown) return;
  network::ClickCriticalNode(
      s_.net, s_.selection, number,
      [this](const std::string& a, const std::string& b) { return host_.ChooseActivity(a, b); });
  host_.Refresh();
}

void PathSession::ClickAt(double x, double y) {
  if (!Running() || s_.cycle.step() != 1 || s_.answerShown) return;
  const int number = network::NodeNumberAtPoint(s_.net, x, y);
  if (number < 0) {
    Ask("Please click on the nodes connecting an activity to select or deselect it.",
        forms::vbInformation);
    return;
  }
  ClickNode(number);
}

void PathSession::Submit(const std::string& lengthText, const std::string& time0,
                         const std::string& time1) {
  if (!Running()) return;
  if (s_.cycle.certification()) {
    if (s_.submitCaption == kCertificateCaption) {
      s_.cycle.ShowPassCode(passCalls());
      CloseCertificationSession();
      return;
    }
    if (shell::IsNextCaption(s_.submitCaption) && s_.cycle.tooManyStrikes()) {
      ShowTooManyErrors();
      return;
    }
  }
  if (shell::IsNextCaption(s_.submitCaption) || s_.submitCaption == kCertificateCaption) {
    s_.answerShown = false;
    if (s_.cycle.practice()) s_.tutorEnabled = true;
    s_.submitCaption = kSubmitCaption;
    ClearStepAnswer();
    AdvanceStep();
    host_.Refresh();
    return;
  }
  switch (s_.cycle.step()) {
    case 1:
      if (network::SelectedNodeCount(s_.net) == 0) {
        Ask(emptyEntryReminder(1), forms::vbInformation);
        Judged("", false, emptyEntryReminder(1));
        break;
      }
      CheckSelection();
      break;
    case 2:
      if (lengthText.empty()) {
        Ask(emptyEntryReminder(2), forms::vbInformation);
        Judged("", false, emptyEntryReminder(2));
        break;
      }
      CheckLength(lengthText);
      break;
    case 3:
      if (time0.empty() || (s_.timesPhase < 2 && time1.empty())) {
        Ask(emptyEntryReminder(VisibleStep()), forms::vbInformation);
        Judged(time0 + (s_.timesPhase < 2 ? " " + time1 : ""), false,
               emptyEntryReminder(VisibleStep()));
        break;
      }
      CheckTimes(time0, time1);
      break;
    default:
      break;
  }
  host_.Refresh();
}

void PathSession::Judged(const std::string& typed, bool right, const std::string& message) {
  platform::transcript::Judged j;
  j.mode = ModeName();
  j.problem = s_.cycle.question();
  j.step = VisibleStep();
  j.question = CurrentQuestionText();
  j.typed = typed;
  const bool refused = message != shell::kCorrectAnswerText && message != kWrongCaption;
  j.verdict = right     ? platform::transcript::Verdict::Correct
              : refused ? platform::transcript::Verdict::Refused
                        : platform::transcript::Verdict::Wrong;
  j.message = message;
  // Written after a right answer is counted, before a strike is.
  j.strikes = s_.cycle.strikes() + (!right && !refused && s_.cycle.certification() ? 1 : 0);
  j.correctCount = s_.cycle.correctCount();
  platform::transcript::write(j);
}

void PathSession::CheckSelection() {
  if (s_.criticalActivities.empty()) Ask("Critical Path algo failed", forms::vbOKOnly, "");
  const network::SelectionVerdict verdict = network::JudgeSelection(
      s_.net, s_.selection, {s_.paths, s_.criticalActivities, s_.criticalPathNodeCount});
  const std::string typed = network::ChosenLetters(s_.net, s_.selection);
  if (verdict.code == network::kSelectionRight) {
    s_.cycle.Right();
    Judged(typed, true, shell::kCorrectAnswerText);
    AnnounceCorrectAnswer();
    if (!s_.cycle.idle()) AdvanceStep();
    return;
  }
  s_.errorKind = verdict.code;
  s_.errorValue = verdict.value;
  Judged(typed, false, kWrongCaption);
  HandleWrongAnswer();
}

void PathSession::CheckLength(const std::string& text) {
  const int entry = readEntry(text);
  const int length =
      s_.net.activityCount > 0
          ? s_.net.activities[static_cast<std::size_t>(s_.net.activityCount - 1)].latestFinish
          : 0;
  if (length == 0) Ask("Critical Path Length algo failed", forms::vbOKOnly, "");
  if (entry == length) {
    s_.cycle.Right();
    Judged(text, true, shell::kCorrectAnswerText);
    AnnounceCorrectAnswer();
    if (!s_.cycle.idle()) AdvanceStep();
    return;
  }
  s_.errorKind = entry < 0 ? 31 : entry == 0 ? 32 : 33;
  s_.errorValue = entry;
  Judged(text, false, kWrongCaption);
  HandleWrongAnswer();
}

void PathSession::CheckTimes(const std::string& time0, const std::string& time1) {
  const network::NetActivity& a = s_.net.activities[s_.askedActivity];
  const int first = readEntry(time0), second = readEntry(time1);
  bool right = false;
  if (s_.timesPhase == 0) right = first == a.earliestStart && second == a.earliestFinish;
  if (s_.timesPhase == 1) right = first == a.latestStart && second == a.latestFinish;
  if (s_.timesPhase == 2) right = first == network::SlackOf(a);
  const std::string typed = s_.timesPhase < 2 ? time0 + " " + time1 : time0;
  if (!right) {
    Judged(typed, false, kWrongCaption);
    HandleWrongAnswer();
    return;
  }
  s_.cycle.Right();
  Judged(typed, true, shell::kCorrectAnswerText);
  AnnounceCorrectAnswer();
  if (s_.cycle.idle()) return;
  RecordShownAnswer();
  s_.askedActivity += s_.timesPhase == 1 ? -1 : 1;
  if (s_.timesPhase == 0 && s_.askedActivity == 1) s_.previousStepsEnabled = true;
  AskTimesQuestion();
  // The times of the next activity are tried afresh.
  s_.cycle.SetStep(s_.cycle.step());
}

void PathSession::RecordShownAnswer() {
  const int i = s_.askedActivity;
  if (i < 0 || i >= static_cast<int>(s_.answered.size())) return;
  if (s_.timesPhase == 0) s_.answered[i].times = true;
  if (s_.timesPhase == 1) s_.answered[i].late = true;
  if (s_.timesPhase == 2) s_.answered[i].slack = true;
}

void PathSession::AnnounceCorrectAnswer() {
  Ask(shell::kCorrectAnswerText, forms::vbExclamation);
  if (s_.cycle.certification()) CheckEnoughToCertify();
}

void PathSession::HandleWrongAnswer() {
  // The strike of a certification is counted here.
  if (s_.cycle.Wrong() == shell::Response::OfferAnswer) {
    AskShowAnswer();
    return;
  }
  s_.wrongBoxUp = true;
  host_.OpenWrongBox();
}

void PathSession::AskShowAnswer() {
  const bool last = s_.askedActivity + 1 == s_.net.activityCount;
  const int reply = Ask(severalTimesMessage(s_.cycle.step(), s_.timesPhase, last, s_.hints),
                        forms::vbYesNo + forms::vbQuestion);
  if (reply == forms::vbYes) ShowCorrectAnswer();
}

WrongBoxCaptions PathSession::WrongBoxLabels() const {
  return wrongBoxCaptions(s_.cycle.certification(), s_.cycle.step(), s_.timesPhase, s_.hints);
}

void PathSession::WrongBoxTryAgain() {
  if (!s_.wrongBoxUp) return;
  s_.wrongBoxUp = false;
  if (s_.cycle.certification()) ShowCorrectAnswer();
  host_.Refresh();
}

void PathSession::WrongBoxViewAnswer() {
  if (!s_.wrongBoxUp) return;
  const WrongBoxCaptions captions = WrongBoxLabels();
  s_.wrongBoxUp = false;
  if (s_.cycle.certification()) {
    // The explanation or the solution ends with the answer displayed.
    ShowCorrectAnswer();
  } else if (captions.viewAnswer == "Display &Hint") {
    if (s_.cycle.step() == 2) s_.hints.lengthHint = true;
    if (s_.cycle.step() == 3) {
      if (s_.timesPhase == 2 || !s_.hints.timesHint1)
        s_.hints.timesHint1 = true;
      else
        s_.hints.timesHint2 = true;
    }
  } else if (captions.viewAnswer == "Display &Solution") {
    if (s_.cycle.step() == 2) s_.hints.lengthHint = false;
    if (s_.cycle.step() == 3 && s_.timesPhase != 0)
      s_.hints.timesHint1 = s_.hints.timesHint2 = false;
    if (s_.cycle.step() == 3 && s_.timesPhase == 2) s_.hints.timesHint1 = false;
    ShowCorrectAnswer();
  }
  host_.Refresh();
}

void PathSession::DisplayAnswer() {
  if (!Running() || s_.answerShown || s_.cycle.step() < 1 || s_.cycle.step() > 3) return;
  ShowCorrectAnswer();
  host_.Refresh();
}

void PathSession::ShowCorrectAnswer() {
  s_.answerShown = true;
  const shell::SessionEngine& cycle = s_.cycle;
  const int step = cycle.step();
  const bool last =
      step > 3 || (step == 3 && s_.timesPhase == 2 && s_.askedActivity == s_.net.activityCount - 1);
  if (last) {
    // The certificate after the set's last answer when the offer was taken
    // and its pass is still to hand over; else moving on ends the set.
    const bool pass = s_.cycle.certification() && cycle.lastQuestion() && cycle.passPending() &&
                      !cycle.tooManyStrikes();
    s_.submitCaption = pass ? kCertificateCaption : kNextProblemCaption;
  } else {
    s_.submitCaption = kNextStepCaption;
    s_.previousStepsEnabled = true;
    if (!s_.cycle.practice()) s_.tutorEnabled = false;
  }
  if (step == 1) {
    // The critical path's nodes become the selection the answer window shows.
    for (int i = 0; i < s_.net.nodeCount; ++i) s_.net.nodes[i].selected = 0;
    for (int number : network::CriticalNodeNumbers(s_.net, s_.criticalActivities)) {
      const int i = s_.net.findNodeIndex(number);
      if (i >= 0) s_.net.nodes[i].selected = 1;
    }
    s_.selection.usedActivityNames.clear();
  }
  if (step == 3) RecordShownAnswer();
}

void PathSession::ClearStepAnswer() {
  if (s_.cycle.step() != 3) return;
  if (s_.askedActivity < s_.net.activityCount) {
    s_.askedActivity += s_.timesPhase == 1 ? -1 : 1;
  }
}

void PathSession::CheckEnoughToCertify() {
  shell::SessionEngine& cycle = s_.cycle;
  if (!s_.cycle.certification() ||
      !earlyOfferDue(cycle, s_.timesPhase, s_.askedActivity, s_.net.activityCount))
    return;
  const int reply =
      Ask(cycle.settings().earlyPassText, forms::vbYesNo + forms::vbQuestion, "Congratulations");
  if (!cycle.EarlyPassAnswered(reply == forms::vbYes)) return;
  cycle.HandOver(passCalls());
  CloseCertificationSession();
}

shell::CertificateCalls PathSession::passCalls() {
  shell::CertificateCalls calls;
  calls.show = [this](int firstTime) { certificates_.ShowCertCode(firstTime); };
  calls.tryRecord = [this] { return certificates_.RegisterCertCode(); };
  return calls;
}

void PathSession::FinishCertification() {
  shell::SessionEngine& cycle = s_.cycle;
  if (cycle.tooManyStrikes()) {
    ShowTooManyErrors();
    return;
  }
  if (cycle.earlyPassAsked() && cycle.pass().registered) {
    Ask(std::string("You have successfully completed") + "\r" + "this Certification Session!",
        forms::vbInformation, "Congratulations");
  } else if (cycle.earlyPassAsked()) {
    cycle.HandOver(passCalls());
  } else {
    host_.CloseSessionWindows();
    cycle.EarnPass();
    cycle.HandOver(passCalls());
  }
  host_.CloseSessionWindows();
  ReturnToIdle();
}

void PathSession::ReturnToIdle() {
  s_.level = -1;
  s_.cycle.Reset();
  s_.answerShown = false;
  s_.wrongBoxUp = false;
  s_.submitCaption = kSubmitCaption;
  s_.questionText.clear();
  s_.previousStepsEnabled = false;
  network::ClearNetwork(s_.net);
  s_.paths = {};
  host_.Refresh();
}

void PathSession::EndPracticeSession() {
  host_.CloseSessionWindows();
  ReturnToIdle();
}

bool PathSession::EndCertificationSession() {
  s_.endCancelled = false;
  const int reply = Ask(std::string("Are you sure you want to exit") + "\r" + "Certification Mode?",
                        forms::vbYesNo + forms::vbQuestion, "End Certification");
  if (reply != forms::vbYes) {
    s_.endCancelled = true;
    return false;
  }
  host_.CloseSessionWindows();
  ReturnToIdle();
  return true;
}

void PathSession::CloseCertificationSession() {
  host_.CloseSessionWindows();
  ReturnToIdle();
}

void PathSession::ShowTooManyErrors() {
  Ask(shell::kTooManyErrorsText, forms::vbInformation);
  host_.CloseSessionWindows();
  ReturnToIdle();
}

void PathSession::End() {
  if (s_.cycle.practice()) {
    EndPracticeSession();
    return;
  }
  if (!s_.cycle.certification()) return;
  const bool pending = s_.cycle.passPending();
  if (!EndCertificationSession()) return;
  if (pending) s_.cycle.HandOver(passCalls());
}

bool PathSession::ConfirmQuit() {
  const int reply = Ask(std::string("You are about to quit ") + kTitle + ".",
                        forms::vbOKCancel + forms::vbInformation, "Quit Module");
  if (reply != forms::vbOK) return false;
  s_.cycle.HandOverOnQuit(passCalls());
  return true;
}

void PathSession::PrintCertificate() {
  if (s_.cycle.PrintCertificate(passCalls()) == shell::PassCode::FromRecords)
    certificates_.PrintCertFromModule();
}

void PathSession::ChooseCertificationSeries() {
  if (s_.cycle.pass().passedThisRun) return;  // the item is disabled after a pass
  const std::int32_t chosen = certificates_.CertificationSeries();
  if (chosen != -1) series = chosen;
}

Rows PathSession::ProblemTableRows() const {
  if (s_.cycle.step() == 3) return answerTable(s_.net, s_.answered);
  return problemTable(s_.net);
}

Rows PathSession::PreviousAnswerRows() const { return previousAnswersTable(s_.net, s_.answered); }

}  // namespace pathanalysis
