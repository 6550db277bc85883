#include "tutors/network/pathanalysis/engine/session.h"

#include "platform/base/transcript.h"
#include "platform/forms/types.h"
#include "tutors/network/pathanalysis/engine/entry.h"

namespace pathanalysis {

namespace {

constexpr const char* kWrongCaption = "Your answer is incorrect.";

}  // namespace

bool earlyOfferDue(const EarlyOfferFacts& f) {
  return f.currentQuestion == f.questionsPerSession && f.timesPhase == 2 &&
         f.askedActivity != f.activityCount && !f.offerMade &&
         f.strikesAllowed - f.strikeCount + 1 >= f.activityCount - f.askedActivity &&
         f.strikeCount != f.strikesAllowed;
}

PathSession::PathSession(SessionHost& host, CertificateCalls& certificates,
                         forms::RandomSource& random, SessionNumbers numbers)
    : host_(host), certificates_(certificates), random_(random) {
  s_.numbers = numbers;
}

int PathSession::Ask(const std::string& text, int flags, const std::string& title) {
  return host_.Ask(text, flags, title);
}

int PathSession::VisibleStep() const {
  if (s_.currentStep <= 0) return 0;
  if (s_.currentStep < 3) return s_.currentStep;
  return 3 + std::min(s_.timesPhase, 2);
}

std::string PathSession::ModeName() const { return network::ModeName(s_.mode); }

// ---------------------------------------------------------------- sessions

void PathSession::StartPractice(int level) {
  if (s_.mode == Mode::Demonstration || s_.mode == Mode::Certification) return;
  if (s_.mode == Mode::Practice && s_.level == level) return;  // the menu item is disabled
  if (s_.mode == Mode::Practice && s_.level != -1) {
    const std::string text = level == 0 ? std::string("Would you like to end practicing in ") +
                                              "\r" + " Level B and begin practicing in Level A?"
                                        : std::string("Would you like to end practicing in") +
                                              "\r" + " Level A and begin practicing in Level B?";
    if (Ask(text, forms::vbYesNo + forms::vbQuestion, "Change Level?") != forms::vbYes) return;
    host_.CloseSessionWindows();
  }
  s_.BeginPractice(level);
  s_.hints = {};
  s_.tutorEnabled = true;
  NextProblem();
  host_.Refresh();
}

void PathSession::StartCertification() {
  if (s_.mode != Mode::Idle) return;
  s_.BeginCertification();
  s_.earlyOfferMade = false;
  s_.certificateRegistered = false;
  s_.hints = {};
  s_.tutorEnabled = false;
  StartCertificationShapes(s_.generator);
  NextProblem();
  host_.Refresh();
}

void PathSession::StartDemonstration() {
  if (s_.mode != Mode::Idle) return;
  s_.mode = Mode::Demonstration;
  s_.level = -1;
  s_.currentStep = 0;
  s_.currentQuestion = 0;
  s_.answerShown = false;
}

void PathSession::EndDemonstration() {
  if (s_.mode != Mode::Demonstration) return;
  ReturnToIdle();
}

void PathSession::NextProblem() {
  s_.answerShown = false;
  s_.selection.reset();
  s_.previousStepsEnabled = false;
  if (s_.mode == Mode::Certification && s_.currentQuestion == s_.numbers.questionsPerSession) {
    FinishCertification();
    return;
  }
  if (s_.mode != Mode::Certification && s_.currentQuestion >= kPracticeQuestions) {
    if (s_.mode != Mode::Practice) return;
    const int reply = Ask(std::string("You have completed the practice session.") + "\n" +
                              "Would you like to continue practicing in the same level?",
                          forms::vbYesNo + forms::vbQuestion, "Next Session");
    if (reply != forms::vbYes) {
      EndPracticeSession();
      return;
    }
    s_.currentQuestion = 0;
  }
  s_.currentStep = 0;
  ++s_.currentQuestion;
  ProblemRequest request;
  request.certification = s_.mode == Mode::Certification;
  request.level = request.certification ? 1 : s_.level;
  request.question = s_.currentQuestion;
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
  AdvanceStep();
}

void PathSession::ShownProblem() {
  platform::transcript::Shown shown;
  shown.mode = ModeName();
  shown.problem = s_.currentQuestion;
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
  if (s_.currentStep == 4 ||
      (s_.askedActivity == s_.net.activityCount && s_.currentStep > 2 && s_.timesPhase == 2)) {
    s_.currentStep = 1;
    NextProblem();
    return;
  }
  s_.currentStep = std::min(s_.currentStep + 1, 3);
  if (s_.currentStep == 1) {
    s_.previousStepsEnabled = false;
    s_.questionText = kChooseQuestion;
    for (int i = 0; i < s_.net.nodeCount; ++i) s_.net.nodes[i].selected = 0;
    s_.attemptNumber = 1;
  } else if (s_.currentStep == 2) {
    s_.questionText = kLengthQuestion;
    s_.attemptNumber = 1;
  } else {
    if (s_.askedActivity > 0) s_.previousStepsEnabled = true;
    AskTimesQuestion();
    s_.attemptNumber = 1;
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
    s_.currentStep = 4;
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
  return s_.currentStep == 3 ? s_.stepQuestion : s_.questionText;
}

// ---------------------------------------------------------------- answers

void PathSession::ClickNode(int number) {
  if (!Running() || s_.currentStep != 1 || s_.answerShown) return;
  network::ClickCriticalNode(
      s_.net, s_.selection, number,
      [this](const std::string& a, const std::string& b) { return host_.ChooseActivity(a, b); });
  host_.Refresh();
}

void PathSession::ClickAt(double x, double y) {
  if (!Running() || s_.currentStep != 1 || s_.answerShown) return;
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
  if (s_.mode == Mode::Certification) {
    if (s_.submitCaption == kCertificateCaption) {
      IssueCertificate();
      CloseCertificationSession();
      return;
    }
    if (shell::IsNextCaption(s_.submitCaption) && s_.strikeCount > s_.numbers.strikesAllowed) {
      ShowTooManyErrors();
      return;
    }
  }
  if (shell::IsNextCaption(s_.submitCaption) || s_.submitCaption == kCertificateCaption) {
    s_.answerShown = false;
    if (s_.mode == Mode::Practice) s_.tutorEnabled = true;
    s_.submitCaption = kSubmitCaption;
    ClearStepAnswer();
    AdvanceStep();
    host_.Refresh();
    return;
  }
  switch (s_.currentStep) {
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
  j.problem = s_.currentQuestion;
  j.step = VisibleStep();
  j.question = CurrentQuestionText();
  j.typed = typed;
  const bool refused = message != shell::kCorrectAnswerText && message != kWrongCaption;
  j.verdict = right     ? platform::transcript::Verdict::Correct
              : refused ? platform::transcript::Verdict::Refused
                        : platform::transcript::Verdict::Wrong;
  j.message = message;
  j.strikes = s_.strikeCount + (!right && !refused && s_.mode == Mode::Certification ? 1 : 0);
  j.correctCount = s_.correctCount;
  platform::transcript::write(j);
}

void PathSession::CheckSelection() {
  if (s_.criticalActivities.empty()) Ask("Critical Path algo failed", forms::vbOKOnly, "");
  const network::SelectionVerdict verdict = network::JudgeSelection(
      s_.net, s_.selection, {s_.paths, s_.criticalActivities, s_.criticalPathNodeCount});
  const std::string typed = network::ChosenLetters(s_.net, s_.selection);
  if (verdict.code == network::kSelectionRight) {
    ++s_.correctCount;
    Judged(typed, true, shell::kCorrectAnswerText);
    AnnounceCorrectAnswer();
    if (s_.mode != Mode::Idle) AdvanceStep();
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
    ++s_.correctCount;
    Judged(text, true, shell::kCorrectAnswerText);
    AnnounceCorrectAnswer();
    if (s_.mode != Mode::Idle) AdvanceStep();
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
  ++s_.correctCount;
  Judged(typed, true, shell::kCorrectAnswerText);
  AnnounceCorrectAnswer();
  if (s_.mode == Mode::Idle) return;
  RecordShownAnswer();
  s_.askedActivity += s_.timesPhase == 1 ? -1 : 1;
  if (s_.timesPhase == 0 && s_.askedActivity == 1) s_.previousStepsEnabled = true;
  AskTimesQuestion();
  s_.attemptNumber = 1;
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
  if (s_.mode == Mode::Certification) CheckEnoughToCertify();
}

void PathSession::HandleWrongAnswer() {
  if (s_.mode == Mode::Certification) s_.attemptNumber = 0;
  const int result = AskShowAnswer(s_.attemptNumber);
  if (result == 1) {
    if (s_.mode == Mode::Certification) ++s_.strikeCount;
    s_.wrongBoxUp = true;
    host_.OpenWrongBox();
    ++s_.attemptNumber;
  } else {
    s_.attemptNumber = 1;
  }
}

int PathSession::AskShowAnswer(int attempt) {
  if (attempt <= 3) return 1;
  const bool last = s_.askedActivity + 1 == s_.net.activityCount;
  const int reply = Ask(severalTimesMessage(s_.currentStep, s_.timesPhase, last, s_.hints),
                        forms::vbYesNo + forms::vbQuestion);
  if (reply == forms::vbYes) {
    ShowCorrectAnswer();
    return -1;
  }
  return 0;
}

WrongBoxCaptions PathSession::WrongBoxLabels() const {
  return wrongBoxCaptions(s_.mode == Mode::Certification, s_.currentStep, s_.timesPhase, s_.hints);
}

void PathSession::WrongBoxTryAgain() {
  if (!s_.wrongBoxUp) return;
  s_.wrongBoxUp = false;
  if (s_.mode == Mode::Certification) ShowCorrectAnswer();
  host_.Refresh();
}

void PathSession::WrongBoxViewAnswer() {
  if (!s_.wrongBoxUp) return;
  const WrongBoxCaptions captions = WrongBoxLabels();
  s_.wrongBoxUp = false;
  if (s_.mode == Mode::Certification) {
    // The explanation or the solution ends with the answer displayed.
    ShowCorrectAnswer();
  } else if (captions.viewAnswer == "Display &Hint") {
    if (s_.currentStep == 2) s_.hints.lengthHint = true;
    if (s_.currentStep == 3) {
      if (s_.timesPhase == 2 || !s_.hints.timesHint1)
        s_.hints.timesHint1 = true;
      else
        s_.hints.timesHint2 = true;
    }
  } else if (captions.viewAnswer == "Display &Solution") {
    if (s_.currentStep == 2) s_.hints.lengthHint = false;
    if (s_.currentStep == 3 && s_.timesPhase != 0)
      s_.hints.timesHint1 = s_.hints.timesHint2 = false;
    if (s_.currentStep == 3 && s_.timesPhase == 2) s_.hints.timesHint1 = false;
    ShowCorrectAnswer();
  }
  host_.Refresh();
}

void PathSession::DisplayAnswer() {
  if (!Running() || s_.answerShown || s_.currentStep < 1 || s_.currentStep > 3) return;
  ShowCorrectAnswer();
  host_.Refresh();
}

void PathSession::ShowCorrectAnswer() {
  s_.answerShown = true;
  const bool last = s_.currentStep > 3 || (s_.currentStep == 3 && s_.timesPhase == 2 &&
                                           s_.askedActivity == s_.net.activityCount - 1);
  if (last) {
    if (s_.mode == Mode::Practice) {
      s_.submitCaption = kNextProblemCaption;
    } else if (s_.currentQuestion < s_.numbers.questionsPerSession || s_.certificateRegistered ||
               s_.strikeCount > s_.numbers.strikesAllowed) {
      s_.submitCaption = kNextProblemCaption;
    } else if (s_.earlyOfferMade) {
      s_.submitCaption = kCertificateCaption;
    } else {
      // The last answer of the certification: moving on ends the session
      // (a caption left at Submit Answer would leave the student no way on).
      s_.submitCaption = kNextProblemCaption;
    }
  } else {
    s_.submitCaption = kNextStepCaption;
    s_.previousStepsEnabled = true;
    if (s_.mode != Mode::Practice) s_.tutorEnabled = false;
  }
  if (s_.currentStep == 1) {
    // The critical path's nodes become the selection the answer window shows.
    for (int i = 0; i < s_.net.nodeCount; ++i) s_.net.nodes[i].selected = 0;
    for (int number : network::CriticalNodeNumbers(s_.net, s_.criticalActivities)) {
      const int i = s_.net.findNodeIndex(number);
      if (i >= 0) s_.net.nodes[i].selected = 1;
    }
    s_.selection.usedActivityNames.clear();
  }
  if (s_.currentStep == 3) RecordShownAnswer();
}

void PathSession::ClearStepAnswer() {
  if (s_.currentStep != 3) return;
  if (s_.askedActivity < s_.net.activityCount) {
    s_.askedActivity += s_.timesPhase == 1 ? -1 : 1;
  }
}

void PathSession::CheckEnoughToCertify() {
  if (s_.mode != Mode::Certification ||
      !earlyOfferDue({s_.currentQuestion, s_.numbers.questionsPerSession, s_.timesPhase,
                      s_.askedActivity, s_.net.activityCount, s_.earlyOfferMade,
                      s_.numbers.strikesAllowed, s_.strikeCount}))
    return;
  s_.earlyOfferMade = true;
  const int reply =
      Ask("You have correctly answered enough questions to certify!  Would you like to finish the "
          "problems?",
          forms::vbYesNo + forms::vbQuestion, "Congratulations");
  if (reply == forms::vbYes) {
    s_.certificateRegistered = false;
    s_.certificationPassed = true;
    s_.certificateEarned = true;
    return;
  }
  s_.certificationPassed = true;
  s_.certificateEarned = true;
  RegisterPass();
  CloseCertificationSession();
}

void PathSession::RegisterPass() {
  certificates_.ShowCertCode(1);
  s_.certificateRegistered = certificates_.RegisterCertCode();
}

void PathSession::IssueCertificate() {
  if (s_.certificateRegistered) {
    certificates_.ShowCertCode(0);
    return;
  }
  RegisterPass();
}

void PathSession::FinishCertification() {
  if (s_.strikeCount > s_.numbers.strikesAllowed) {
    ShowTooManyErrors();
    return;
  }
  if (s_.earlyOfferMade && s_.certificateRegistered) {
    Ask(std::string("You have successfully completed") + "\r" + "this Certification Session!",
        forms::vbInformation, "Congratulations");
  } else if (s_.earlyOfferMade) {
    RegisterPass();
  } else {
    host_.CloseSessionWindows();
    s_.certificationPassed = true;
    RegisterPass();
    s_.certificateEarned = true;
  }
  host_.CloseSessionWindows();
  ReturnToIdle();
}

void PathSession::ReturnToIdle() {
  s_.mode = Mode::Idle;
  s_.level = -1;
  s_.currentStep = 0;
  s_.currentQuestion = 0;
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
  if (s_.mode == Mode::Practice) {
    EndPracticeSession();
    return;
  }
  if (s_.mode != Mode::Certification) return;
  const bool pending = s_.certificationPassed && !s_.certificateRegistered;
  if (!EndCertificationSession()) return;
  if (pending) IssueCertificate();
}

bool PathSession::ConfirmQuit() {
  const int reply = Ask(std::string("You are about to quit ") + kTitle + ".",
                        forms::vbOKCancel + forms::vbInformation, "Quit Module");
  if (reply != forms::vbOK) return false;
  if (s_.certificationPassed && !s_.certificateRegistered) RegisterPass();
  return true;
}

void PathSession::PrintCertificate() {
  if (s_.certificateEarned) {
    if (!s_.certificateRegistered && s_.certificationPassed)
      RegisterPass();
    else
      certificates_.ShowCertCode(0);
    return;
  }
  certificates_.PrintCertFromModule();
}

void PathSession::ChooseCertificationSeries() {
  if (s_.certificateEarned) return;  // the item is disabled after a pass
  const std::int32_t chosen = certificates_.CertificationSeries();
  if (chosen != -1) series = chosen;
}

Rows PathSession::ProblemTableRows() const {
  if (s_.currentStep == 3) return answerTable(s_.net, s_.answered);
  return problemTable(s_.net);
}

Rows PathSession::PreviousAnswerRows() const { return previousAnswersTable(s_.net, s_.answered); }

}  // namespace pathanalysis
