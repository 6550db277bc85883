/*
 * Runs one problem after another over the shared state `s_`, while the cycle inside it counts
 * steps, questions and strikes. NextProblem fills the state with a new network and its schedule,
 * and BeginStep puts the first question. Submit hands the typed text and a check to the common
 * session code, and the check compares the entry with the times held in the network. Internal step
 * 3 covers three passes over the activities, told apart by `timesPhase`, with `askedActivity` as
 * the position; NextActivity moves it and AskTimesQuestion turns it round at either end of the
 * table. Answers that were given or displayed are marked in `answered`, which the tables read.
 */
#include "tutors/network/pathanalysis/engine/session.h"

#include "platform/forms/types.h"
#include "tutors/network/lib/session_calls.h"
#include "tutors/network/pathanalysis/engine/entry.h"

namespace pathanalysis {

// With 8 activities and activity 5 just answered, 8 - 5 - 1 leaves 2 answers to come; after
// activity 7 the result is 0, which still allows an offer, unlike -1.
int earlyOfferAnswersLeft(int timesPhase, int askedActivity, int activityCount) {
  if (timesPhase != 2 || askedActivity == activityCount) return -1;
  return activityCount - askedActivity - 1;
}

bool earlyOfferDue(const shell::SessionEngine& cycle, int timesPhase, int askedActivity,
                   int activityCount) {
  const int left = earlyOfferAnswersLeft(timesPhase, askedActivity, activityCount);
  // The test on `left` comes first so that the cycle is not asked with the -1 that means no offer.
  return left >= 0 && cycle.EarlyPassDue(left);
}

PathSession::PathSession(SessionHost& host, CertificateCalls& certificates,
                         forms::RandomSource& random, SessionNumbers numbers)
    : CycleSession(host, certificates, kTitle, true, {.rightMovesOn = true}), random_(random) {
  s_.numbers = numbers;
  // The state builds its cycle with default numbers, so the rules must be set again here from the
  // numbers this session was given.
  s_.cycle.settings() = SessionRules(numbers);
}

shell::SessionSettings SessionRules(const SessionNumbers& numbers) {
  shell::SessionSettings s;
  s.tutor = "pathanalysis";
  s.questionsPerSession = numbers.questionsPerSession;
  s.practiceQuestions = kPracticeQuestions;
  s.strikesAllowed = numbers.strikesAllowed;
  s.stepsPerQuestion = 0;
  // The offer comes in the slack part of the last problem's times, while the
  // strikes still allowed cover the slack answers to come (its last among
  // them) and one strike is left.
  s.earlyPass = shell::EarlyPass::LastQuestion;
  s.earlyPassOnLastAnswer = true;
  s.formatIsStrike = false;
  s.earlyPassNeedsStrikeLeft = true;
  s.practiceKeeps = shell::PracticeKeeps::Certification;
  s.practiceCountsRightAnswers = true;
  s.continuePracticingText =
      "You have completed the practice session.\nWould you like to continue practicing in the "
      "same level?";
  s.setCompletedText = "You have successfully completed\rthis Certification Session!";
  // Print Certificate hands over the set's pass still pending; any other
  // pass of the run has its code shown again.
  s.printHandsOver = shell::PrintHandsOver::Pending;
  return s;
}

// Steps 1 and 2 show as they are, and step 3 shows as 3, 4 or 5 by phase. The finished step 4
// takes the same path, so after the slack part the display stays at 5.
int PathSession::VisibleStep() const {
  const int step = s_.cycle.step();
  if (step <= 0) return 0;
  if (step < 3) return step;
  return 3 + std::min(s_.timesPhase, 2);
}

// Same mapping as VisibleStep, but for a step the caller names; the phase is still the current
// one.
int PathSession::StepShown(int step) {
  if (step <= 0) return 0;
  if (step < 3) return step;
  return 3 + std::min(s_.timesPhase, 2);
}

// Step 3 is over only after the last slack answer. With 8 activities this is true at slack
// activity 6 and false at 7, and true throughout the first two phases.
bool PathSession::StepHasAnotherPart() {
  return s_.cycle.step() == 3 &&
         !(s_.timesPhase == 2 && s_.askedActivity + 1 >= s_.net.activityCount);
}

// The count passed in is ignored: the offer depends on the slack answers still to come, which only
// this class can tell from the phase and the activity.
int PathSession::AnswersLeft(int /*answersLeft*/) {
  if (s_.cycle.step() != 3) return -1;
  return earlyOfferAnswersLeft(s_.timesPhase, s_.askedActivity, s_.net.activityCount);
}

std::string PathSession::BoxText(shell::SessionBox box, const std::string& rowText) {
  switch (box) {
    case shell::SessionBox::Empty:
      return emptyEntryReminder(VisibleStep());
    case shell::SessionBox::WrongOffer:
      return severalTimesMessage(s_.cycle.step(), s_.timesPhase,
                                 s_.askedActivity + 1 == s_.net.activityCount, s_.hints);
    default:
      return rowText;
  }
}

// ---------------------------------------------------------------- sessions

bool PathSession::ChangeLevel(int /*from*/, int to) {
  // There are only two levels, so the target alone decides the wording. Any reply but Yes counts
  // as a refusal.
  const std::string text = to == 0 ? std::string("Would you like to end practicing in ") + "\r" +
                                         " Level B and begin practicing in Level A?"
                                   : std::string("Would you like to end practicing in") + "\r" +
                                         " Level A and begin practicing in Level B?";
  return Ask(text, forms::vbYesNo + forms::vbQuestion, "Change Level?") == forms::vbYes;
}

void PathSession::PrepareSet(shell::SessionMode mode, int level) {
  // Hints belong to the set, so none earned in an earlier set may alter the captions and messages
  // of this one.
  s_.hints = {};
  if (mode == shell::SessionMode::Practice) {
    s_.BeginPractice(level);
    s_.tutorEnabled = true;
  } else {
    s_.BeginCertification();
    s_.tutorEnabled = false;
    // Only the certification shapes are reset; the rest of the generator's memory is left to
    // ResetCertificationShapes and outlives the set.
    ResetCertificationShapes(s_.generator);
  }
}

void PathSession::StartDemonstration() {
  // A running set is left untouched, since the demonstration may start only from idle.
  if (!s_.cycle.idle()) return;
  s_.level = -1;
  s_.cycle.StartDemonstration();
  s_.answerShown = false;
}

void PathSession::EndDemonstration() {
  // Without this test the call would throw away a real set, because ReturnToIdle clears the
  // network and resets the cycle.
  if (!s_.cycle.demonstration()) return;
  ReturnToIdle();
}

// The order matters: the network must be in place before the schedule is computed, the answer
// records are sized from it, and both `askedActivity` and `timesPhase` must be back at 0 before
// BeginStep reads them.
shell::ShownPiece PathSession::NextProblem() {
  s_.answerShown = false;
  s_.selection.reset();
  s_.previousStepsEnabled = false;
  if (s_.cycle.practice()) s_.tutorEnabled = true;
  ProblemRequest request;
  request.certification = s_.cycle.certification();
  // Certification draws at Level B whatever level the state holds.
  request.level = request.certification ? 1 : s_.level;
  request.question = s_.cycle.question();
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
  // Drawn from the same random source as the network and after it; moving this draw ahead would
  // change the networks that a repeatable source produces.
  s_.scenario = forms::RandomIndex(random_, kScenarioCount);
  s_.problemText = problemText(s_.scenario);
  s_.askedActivity = 0;
  s_.timesPhase = 0;
  // The critical activities and the project length are taken from this schedule, not from the
  // fields of the same meaning in `generated`.
  const network::Schedule schedule = network::ComputeSchedule(s_.net);
  s_.criticalActivities = schedule.criticalActivities;
  s_.projectLength = schedule.projectLength;
  s_.answered.assign(s_.net.activityCount, AnswerRecord{});
  shell::ShownPiece shown = ShownProblem();
  BeginStep();
  return shown;
}

shell::ShownPiece PathSession::ShownProblem() const {
  shell::ShownPiece shown;
  shown.text = s_.problemText;
  shown.tables.push_back({"precedence", problemTable(s_.net)});
  // The drawing as the Work Area shows it: each arc between its numbered nodes.
  Rows drawing{{"Activity", "From", "To", "Time"}};
  for (int i = 0; i < s_.net.activityCount; ++i) {
    const network::NetActivity& a = s_.net.activities[i];
    // The dummy's time is left blank in the drawing, although the precedence table writes its
    // duration.
    drawing.push_back({a.name, std::to_string(a.from), std::to_string(a.to),
                       network::IsDummyName(a.name) ? "" : std::to_string(network::DurationOf(a))});
  }
  shown.tables.push_back({"drawing", drawing});
  shown.tables.push_back({"nodes", network::NodePlaceRows(s_.net)});
  return shown;
}

shell::ShownPiece PathSession::NextStep() {
  // The tutor's steps and the times' activities are not recorded as shown.
  shell::ShownPiece none;
  none.record = false;
  if (s_.cycle.practice()) s_.tutorEnabled = true;
  // `stepBegun` tells entering the times from going on within them. Coming from step 2 it still
  // holds 2, so BeginStep asks about the first activity; from then on it holds 3 and NextActivity
  // takes over.
  if (s_.cycle.step() == 3 && s_.stepBegun == 3) {
    NextActivity();
  } else {
    BeginStep();
  }
  s_.answerShown = false;
  return none;
}

// The LS/LF phase walks the table backwards, the other two forwards. The position may leave the
// table by one here, and AskTimesQuestion must follow at once to turn that into the next phase.
void PathSession::NextActivity() {
  if (s_.answerShown) {
    // The activity whose answer was displayed is over.
    if (s_.askedActivity < s_.net.activityCount) s_.askedActivity += s_.timesPhase == 1 ? -1 : 1;
    if (s_.askedActivity > 0) s_.previousStepsEnabled = true;
  } else {
    // Must come before the move, since it marks the activity at `askedActivity`. In the branch
    // above, ShowAnswer has already marked it.
    RecordShownAnswer();
    s_.askedActivity += s_.timesPhase == 1 ? -1 : 1;
    // Position 1 in the first phase means that the first ES/EF pair has just been recorded, so
    // there is now something to look back at.
    if (s_.timesPhase == 0 && s_.askedActivity == 1) s_.previousStepsEnabled = true;
  }
  AskTimesQuestion();
}

void PathSession::BeginStep() {
  s_.answerShown = false;
  const int step = s_.cycle.step();
  s_.stepBegun = step;
  if (step == 1) {
    s_.previousStepsEnabled = false;
    s_.questionText = kChooseQuestion;
    // Marks left on the nodes would count as chosen, and an untouched drawing would no longer be
    // taken for an empty answer.
    for (int i = 0; i < s_.net.nodeCount; ++i) s_.net.nodes[i].selected = 0;
  } else if (step == 2) {
    s_.questionText = kLengthQuestion;
  } else {
    if (s_.askedActivity > 0) s_.previousStepsEnabled = true;
    AskTimesQuestion();
  }
}

// Turns a position that ran off the table into the next phase. With 3 activities the first phase
// asks 0, 1, 2; position 3 becomes 2 in the LS/LF phase, which asks 2, 1, 0; position -1 becomes 0
// in the slack phase, which asks 0, 1, 2.
void PathSession::AskTimesQuestion() {
  const int count = s_.net.activityCount;
  if (s_.timesPhase == 0) {
    // The test for more than 0 keeps a network without activities from moving on to position -1.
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
  }
  // The lead and the badge depend on the phase, so they are set only after the change above.
  s_.questionText = timesLead(s_.timesPhase, host_.Factors().x);
  s_.badge = std::to_string(3 + s_.timesPhase);
  // Past the last slack activity there is nothing to ask, and the previous question text stays.
  if (s_.askedActivity >= 0 && s_.askedActivity < count)
    s_.stepQuestion = timesQuestion(s_.timesPhase, s_.net.activities[s_.askedActivity].name);
  // The first hint is withdrawn for each new question. The second is withdrawn only in the first
  // two phases.
  if (s_.timesPhase < 2) s_.hints.timesHint2 = false;
  s_.hints.timesHint1 = false;
}

std::string PathSession::CurrentQuestionText() const {
  // In the times step `questionText` holds only the lead, and the question naming the activity is
  // in `stepQuestion`.
  return s_.cycle.step() == 3 ? s_.stepQuestion : s_.questionText;
}

// ---------------------------------------------------------------- answers

void PathSession::ClickNode(int number) {
  // Once the answer is shown the marked nodes are the solution, so further clicks must not change
  // them.
  if (!Running() || s_.cycle.step() != 1 || s_.answerShown) return;
  network::ClickCriticalNode(
      s_.net, s_.selection, number,
      [this](const std::string& a, const std::string& b) { return host_.ChooseActivity(a, b); });
  host_.Refresh();
}

void PathSession::ClickAt(double x, double y) {
  if (!Running() || s_.cycle.step() != 1 || s_.answerShown) return;
  const int number = network::NodeNumberAtPoint(s_.net, x, y);
  // A negative number means the click hit no node; the student is told how to select, and the
  // selection stays as it was.
  if (number < 0) {
    Ask("Please click on the nodes connecting an activity to select or deselect it.",
        forms::vbInformation);
    return;
  }
  ClickNode(number);
}

void PathSession::Submit(const std::string& lengthText, const std::string& time0,
                         const std::string& time1) {
  // `typed` is the answer as one text, while the verdict comes from the check passed along with
  // it. For the first two phases both boxes are joined, so 3 and 7 become "3 7"; for slack only
  // the first box counts.
  if (!Running()) return;
  std::string typed;
  switch (s_.cycle.step()) {
    case 1:
      if (network::SelectedNodeCount(s_.net) > 0)
        typed = network::ChosenLetters(s_.net, s_.selection);
      break;
    case 2:
      typed = lengthText;
      break;
    case 3:
      typed = s_.timesPhase < 2 ? time0 + " " + time1 : time0;
      break;
    default:
      break;
  }
  // The lambda holds references to the three texts, so it has to run before Submit returns.
  SubmitAnswer(typed, [&] { return CheckAnswer(lengthText, time0, time1); });
}

// Emptiness is tested before judging, so a missing entry is reported as Empty and does not count
// as Wrong.
shell::Check PathSession::CheckAnswer(const std::string& lengthText, const std::string& time0,
                                      const std::string& time1) {
  switch (s_.cycle.step()) {
    case 1:
      if (network::SelectedNodeCount(s_.net) == 0) return shell::Check::Empty;
      return CheckSelection();
    case 2:
      if (lengthText.empty()) return shell::Check::Empty;
      return CheckLength(lengthText);
    case 3:
      // The second box matters only for ES/EF and LS/LF; in the slack part it may be empty.
      if (time0.empty() || (s_.timesPhase < 2 && time1.empty())) return shell::Check::Empty;
      return CheckTimes(time0, time1);
    default:
      return shell::Check::Empty;
  }
}

shell::Check PathSession::CheckSelection() {
  // The box only reports that no critical activities were found; the selection is judged all the
  // same.
  if (s_.criticalActivities.empty()) Ask("Critical Path algo failed", forms::vbOKOnly, "");
  const network::SelectionVerdict verdict = network::JudgeSelection(
      s_.net, s_.selection, {s_.paths, s_.criticalActivities, s_.criticalPathNodeCount});
  if (verdict.code == network::kSelectionRight) return shell::Check::Right;
  // The kind and value of the error are written only for a wrong answer, so after a right one they
  // still describe an earlier mistake.
  s_.errorKind = verdict.code;
  s_.errorValue = verdict.value;
  return shell::Check::Wrong;
}

shell::Check PathSession::CheckLength(const std::string& text) {
  const int entry = readEntry(text);
  // The expected length is the latest finish of the last activity in the table, not
  // `projectLength`. This relies on that activity ending at the final node, where the latest
  // finish equals the project's length. A network without activities gives 0.
  const int length =
      s_.net.activityCount > 0
          ? s_.net.activities[static_cast<std::size_t>(s_.net.activityCount - 1)].latestFinish
          : 0;
  if (length == 0) Ask("Critical Path Length algo failed", forms::vbOKOnly, "");
  if (entry == length) return shell::Check::Right;
  // The kind sorts wrong entries into negative, zero and any other number: with a length of 20, an
  // entry of 18 gives kind 33 and value 18.
  s_.errorKind = entry < 0 ? 31 : entry == 0 ? 32 : 33;
  s_.errorValue = entry;
  return shell::Check::Wrong;
}

// Both times of a pair must be right: with ES 4 and EF 9, the entry 4 and 8 is wrong as a whole.
// For slack the second entry is read but not compared. `askedActivity` must be a valid position in
// the table here.
shell::Check PathSession::CheckTimes(const std::string& time0, const std::string& time1) {
  const network::NetActivity& a = s_.net.activities[s_.askedActivity];
  const int first = readEntry(time0), second = readEntry(time1);
  bool right = false;
  if (s_.timesPhase == 0) right = first == a.earliestStart && second == a.earliestFinish;
  if (s_.timesPhase == 1) right = first == a.latestStart && second == a.latestFinish;
  if (s_.timesPhase == 2) right = first == network::SlackOf(a);
  return right ? shell::Check::Right : shell::Check::Wrong;
}

void PathSession::RecordShownAnswer() {
  const int i = s_.askedActivity;
  // Positions just outside the table are ignored. Marking an activity twice changes nothing.
  if (i < 0 || i >= static_cast<int>(s_.answered.size())) return;
  if (s_.timesPhase == 0) s_.answered[i].times = true;
  if (s_.timesPhase == 1) s_.answered[i].late = true;
  if (s_.timesPhase == 2) s_.answered[i].slack = true;
}

WrongBoxCaptions PathSession::WrongBoxLabels() const {
  return wrongBoxCaptions(s_.cycle.certification(), s_.cycle.step(), s_.timesPhase, s_.hints);
}

void PathSession::WrongBoxViewAnswer() {
  // The caption is worked out from the current hints at the moment of the click, and Explain
  // chooses its action by that text.
  driver_.WrongBoxLeft(shell::SessionDriver::WrongBoxExit::Explain, WrongBoxLabels().viewAnswer);
  host_.Refresh();
}

// Outside certification the action is found by comparing captions, ampersand included, so these
// strings must stay equal to the ones wrongBoxCaptions returns; any other caption does nothing. A
// hint leaves the question open, while a solution ends with the answer shown.
void PathSession::Explain(const std::string& caption) {
  if (s_.cycle.certification()) {
    // The explanation or the solution ends with the answer displayed.
    driver_.ShowAnswer();
  } else if (caption == "Display &Hint") {
    if (s_.cycle.step() == 2) s_.hints.lengthHint = true;
    if (s_.cycle.step() == 3) {
      // The first two phases have two hints, given one after the other; the slack part has one, so
      // asking again sets the same flag.
      if (s_.timesPhase == 2 || !s_.hints.timesHint1)
        s_.hints.timesHint1 = true;
      else
        s_.hints.timesHint2 = true;
    }
  } else if (caption == "Display &Solution") {
    if (s_.cycle.step() == 2) s_.hints.lengthHint = false;
    // In the ES/EF phase the hints stay set here and are cleared when AskTimesQuestion puts the
    // next question.
    if (s_.cycle.step() == 3 && s_.timesPhase != 0)
      s_.hints.timesHint1 = s_.hints.timesHint2 = false;
    if (s_.cycle.step() == 3 && s_.timesPhase == 2) s_.hints.timesHint1 = false;
    driver_.ShowAnswer();
  }
}

void PathSession::DisplayAnswer() {
  // The finished step 4 and the state before step 1 have no answer to display.
  if (!Running() || s_.answerShown || s_.cycle.step() < 1 || s_.cycle.step() > 3) return;
  driver_.ShowAnswer();
  host_.Refresh();
}

shell::ShownPiece PathSession::ShowAnswer() {
  // Set first, as this flag blocks clicks on the nodes and later tells NextActivity that the
  // answer is already recorded.
  s_.answerShown = true;
  const int step = s_.cycle.step();
  if (StepHasAnotherPart() || step < 3) {
    s_.previousStepsEnabled = true;
    // In certification the tutor is closed again once an answer is shown and the problem goes on.
    if (!s_.cycle.practice()) s_.tutorEnabled = false;
  }
  if (step == 1) {
    // The critical path's nodes become the selection the answer window shows.
    for (int i = 0; i < s_.net.nodeCount; ++i) s_.net.nodes[i].selected = 0;
    for (int number : network::CriticalNodeNumbers(s_.net, s_.criticalActivities)) {
      const int i = s_.net.findNodeIndex(number);
      // A number with no node in the network is skipped.
      if (i >= 0) s_.net.nodes[i].selected = 1;
    }
    // The marks now stand for the solution, so the names gathered from the student's own clicks no
    // longer fit them.
    s_.selection.usedActivityNames.clear();
  }
  // Recorded at once, so the answer table can show the values while the activity is still the
  // current one.
  if (step == 3) RecordShownAnswer();
  // The answer stands on the Work Area; it is not recorded as shown.
  shell::ShownPiece none;
  none.record = false;
  return none;
}

// Clears the problem and the cycle but leaves the generator's memory and the chosen series alone,
// so practice after a break still knows the shapes already given.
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

void PathSession::End() { network::EndSet(driver_, s_, ask_, certificates_); }

void PathSession::ChooseCertificationSeries() {
  if (s_.cycle.pass().passedThisRun) return;  // the item is disabled after a pass
  const std::int32_t chosen = certificates_.CertificationSeries();
  // -1 means that no series was chosen, and the earlier one stays.
  if (chosen != -1) series = chosen;
}

Rows PathSession::ProblemTableRows() const {
  // Only the times step shows the answer table; the other steps, the finished one included, show
  // the precedence table.
  if (s_.cycle.step() == 3) return answerTable(s_.net, s_.answered);
  return problemTable(s_.net);
}

Rows PathSession::PreviousAnswerRows() const { return previousAnswersTable(s_.net, s_.answered); }

}  // namespace pathanalysis
