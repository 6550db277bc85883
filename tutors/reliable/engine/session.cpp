#include "tutors/reliable/engine/session.h"

#include "platform/base/transcript.h"

namespace reliable {

namespace {

constexpr const char* kRoundInstruction =
    "  Round your answer to at least three decimal places and place the result in the box below.";
constexpr const char* kCorrectText = "      Correct Answer!";
constexpr const char* kWrongBoxCaption = "Your answer is incorrect.";
constexpr const char* kPracticeDoneSameLevel =
    "You have completed the practice session.  Would you like to continue practicing in the "
    "same level?";
constexpr const char* kPracticeDoneThisLevel =
    "You have completed the practice session.\rWould you like to continue practicing "
    "in\rthis level?";
constexpr const char* kTooManyFormats =
    "You have entered the solution in improper format several times.\r\rDo you wish to have the "
    "answer displayed and move on to the next problem?";

const char* LevelLetter(int level) { return level == 1 ? "A" : level == 2 ? "B" : "C"; }

}  // namespace

shell::SessionSettings SessionRules() {
  shell::SessionSettings s;
  s.tutor = "reliable";
  s.questionsPerSession = 5;
  s.strikesAllowed = 4;
  s.stepsPerQuestion = 0;
  s.wrongBoxesBeforeOffer = 3;
  s.formatTriesBeforeOffer = 3;
  s.formatIsStrike = true;
  s.strikeOut = shell::StrikeOut::OnMoveOn;
  s.earlyPass = shell::EarlyPass::WhenSecured;
  s.certificateCaption = shell::CertificateCaption::PassPending;
  // Each hand-over registers the pass again (the code shown as a repeat once
  // it was shown), and Print Certificate marks the certificate registered.
  s.handOverRepeats = true;
  s.printMarksRegistered = true;
  s.tooManyErrorsText =
      "Sorry! You have made too many errors to certify at this time.  Please try again.";
  s.continuePracticingText = kPracticeDoneSameLevel;
  s.earlyPassText =
      "You have correctly answered enough questions  to certify!  Would you like to finish the "
      "problems?";
  s.setCompletedText = "You have successfully completed\rthis Certification Session.";
  return s;
}

std::string LevelAQuestion() {
  return std::string(
             "Each of the components of the system shown above must function properly for the "
             "system to operate.  Find the system reliability.") +
         kRoundInstruction;
}

std::string LevelBQuestion(bool systemStep) {
  if (systemStep)
    return std::string(
               "Each of the subsystems of the system shown above must function for the system to "
               "operate.  Find the system reliability using the rounded values of the subsystems "
               "reliabilities.") +
           kRoundInstruction;
  return std::string("Find the reliability of the subsystem indicated above.") + kRoundInstruction;
}

std::string LevelCQuestion(int step, int subsystems) {
  if (step <= 1) return "Draw the system in the Work Area provided.";
  if (step == subsystems + 2)
    return std::string(
               "Find the system reliability using the rounded values of the subsystems "
               "reliabilities.") +
           kRoundInstruction;
  return LevelBQuestion(false);
}

std::string Session::StepQuestion() const {
  if (s_.level == 1) return LevelAQuestion();
  if (s_.level == 2) return LevelBQuestion(s_.systemStep());
  return LevelCQuestion(s_.step(), s_.system.SubsystemCount);
}

int Session::ask(const std::string& text, int flags, const std::string& title) {
  host_.Lock(true);
  const int reply = host_.Ask(text, flags, title);
  host_.Lock(false);
  return reply;
}

void Session::judged(const std::string& typed, platform::transcript::Verdict verdict,
                     const std::string& message) {
  platform::transcript::Judged j;
  j.mode = shell::SessionModeName(s_.mode());
  j.problem = s_.question();
  j.step = s_.step();
  j.question = StepQuestion();
  j.typed = typed;
  j.verdict = verdict;
  j.message = message;
  j.strikes = s_.strikes();
  platform::transcript::write(j);
}

// ---------------------------------------------------------------- starting

bool Session::ChangeLevel(int from, int to) {
  return ask(std::string("Would you like to end practicing in\rLevel ") + LevelLetter(from) +
                 " and begin practicing in Level " + LevelLetter(to) + "?",
             kYesNo | kQuestion, "Change Level?") == kYes;
}

void Session::EndLevel() {
  s_.cycle.End();
  s_.level = 0;
  host_.SessionEnded(true);
}

void Session::PrepareSet(shell::SessionMode mode, int level) {
  const bool certification = mode == shell::SessionMode::Certification;
  // A certification is always at level C.
  s_.level = certification ? 3 : level;
}

void Session::FirstProblem(shell::SessionMode /*mode*/) {
  s_.counters = {};
  s_.cycle.NextQuestion();
  generate();
}

// The problem of the question the cycle has just counted.
void Session::generate() {
  s_.submitCaption = "&Submit Answer";
  s_.tableProblem = false;
  if (s_.level == 1) {
    GenerateSeriesSystem(s_.system, random_);
  } else {
    GenerateRedundantSystem(s_.system, s_.counters, s_.question(), s_.questionsPerSession(),
                            random_);
    if (s_.level == 3)
      s_.tableProblem =
          DrawTableProblem(s_.counters, s_.question(), s_.questionsPerSession(), random_);
  }
  s_.cycle.SetSteps(s_.steps());
  host_.ProblemMade();
}

// ---------------------------------------------------------------- Submit

void Session::Submit(const std::string& typed) {
  if (!s_.running()) return;
  const std::string caption = s_.submitCaption;
  if (caption == "&Submit Answer") {
    submitAnswer(typed);
    return;
  }
  if (caption == "&Certificate") {
    RegisterCertification();
    EndSession();
    return;
  }
  if (s_.certifying() && s_.cycle.tooManyStrikes()) {
    tooManyErrors();
    return;
  }
  if (caption == "&Next Step") {
    s_.submitCaption = "&Submit Answer";
    nextStep();
    return;
  }
  // "&Next Problem"
  if (!s_.cycle.lastQuestion()) {
    s_.cycle.NextQuestion();
    generate();
  } else if (s_.certifying()) {
    certificationCompleted("You have successfully completed\rthis Certification Session.",
                           "Congratulations");
  } else {
    practiceCompleted(s_.level == 3 ? kPracticeDoneSameLevel : kPracticeDoneThisLevel);
  }
}

void Session::submitAnswer(const std::string& typed) {
  const bool drawing = s_.level == 3 && s_.step() == 1;
  if (drawing) {
    if (host_.DrawingEmpty()) {
      const std::string text = "Please draw the system in the Work area provided!";
      judged("", platform::transcript::Verdict::Refused, text);
      ask(text, kExclamation, kTitle);
      return;
    }
    const std::string listing = host_.DrawingListing();
    if (host_.DrawingCorrect())
      correct(listing);
    else
      wrong(listing);
    return;
  }
  if (typed.empty()) {
    const std::string text = "Please submit your answer in the box labeled \"Answer\"!";
    judged(typed, platform::transcript::Verdict::Refused, text);
    ask(text, kExclamation, kTitle);
    return;
  }
  if (typed == ".") {
    const shell::Response response = s_.cycle.ImproperFormat();
    if (s_.certifying()) {
      host_.StrikesChanged();
      const std::string text =
          "Your answer is not in the proper format.  Click on \"OK\" to have the answer "
          "displayed.";
      judged(typed, platform::transcript::Verdict::Refused, text);
      ask(text, kExclamation, "Your Answer is incorrect.");
      ShowCorrectAnswer();
      return;
    }
    if (response == shell::Response::FormatBack) {
      const std::string text =
          s_.level == 3 ? "Your answer is not in the proper format.  Please correct your answer "
                          "and submit it again!"
                        : "The answer you have submitted is not in the\rproper format.  Please "
                          "correct your answer and\rsubmit it again!";
      judged(typed, platform::transcript::Verdict::Refused, text);
      ask(text, kExclamation, "Improper Format");
      return;
    }
    judged(typed, platform::transcript::Verdict::Refused, kTooManyFormats);
    if (ask(kTooManyFormats, kYesNo | kQuestion, kTitle) == kYes) ShowCorrectAnswer();
    return;
  }
  s_.studentAnswer = typed;
  if (AnswerIsCorrect(typed, CorrectValue(s_.system, s_.level, s_.step())))
    correct(typed);
  else
    wrong(typed);
}

void Session::correct(const std::string& typed) {
  judged(typed, platform::transcript::Verdict::Correct, kCorrectText);
  ask(kCorrectText, kExclamation, kTitle);
  s_.cycle.Right();
  const bool lastStep = s_.systemStep();
  if (lastStep && s_.cycle.lastQuestion()) {
    if (s_.certifying())
      certificationCompleted("You have successfully completed certification.", kTitle);
    else
      practiceCompleted(kPracticeDoneSameLevel);
    return;
  }
  if (s_.certifying()) {
    // The steps still to come: the problems' sizes are drawn from counts
    // fixed for the set.
    const GeneratorCounters& c = s_.counters;
    const int toCome = 28 + s_.system.SubsystemCount - 4 * c.TwoSubsystemProblems -
                       5 * c.ThreeSubsystemProblems - 6 * c.FourSubsystemProblems - s_.step();
    if (s_.cycle.EarlyPassDue(toCome)) {
      const int reply =
          ask(s_.cycle.settings().earlyPassText, kYesNo | kQuestion, "Congratulations");
      if (s_.cycle.EarlyPassAnswered(reply == kYes)) {
        RegisterCertification();
        EndSession();
        return;
      }
    }
  }
  if (lastStep) {
    s_.cycle.NextQuestion();
    generate();
  } else
    nextStep();
}

void Session::wrong(const std::string& typed) {
  const shell::Response response = s_.cycle.Wrong();
  if (s_.certifying()) host_.StrikesChanged();
  judged(typed, platform::transcript::Verdict::Wrong, kWrongBoxCaption);
  if (response == shell::Response::WrongBox) {
    host_.Lock(true);
    int choice = host_.WrongBox();
    if (choice == kChoiceExplain) choice = host_.ExplainError();
    host_.Lock(false);
    if (s_.certifying() || choice == kChoiceSolutionViewed) ShowCorrectAnswer();
    return;
  }
  const bool levelA = s_.level == 1;
  const std::string next =
      levelA ? "move on to the next problem" : "move on to the next problem or next step";
  const std::string text =
      "At any time selecting \"Explain Error\" followed by \"Solution\" and then \"Close\" allows "
      "you to " +
      next +
      ".\r\rYou answered this problem incorrectly several times.  Do you wish to have the "
      "answer displayed and " +
      next + "?";
  if (ask(text, kYesNo | kQuestion, kTitle) == kYes) ShowCorrectAnswer();
}

void Session::ShowCorrectAnswer() {
  if (!s_.running()) return;
  if (s_.level == 1) {
    s_.submitCaption = "&Next Problem";
  } else if (s_.level == 2 || s_.step() > 1) {
    if (!s_.systemStep())
      s_.submitCaption = "&Next Step";
    else if (s_.certifying() && s_.cycle.lastQuestion() && !s_.cycle.pass().registered &&
             !s_.cycle.tooManyStrikes())
      s_.submitCaption = "&Certificate";
    else
      s_.submitCaption = "&Next Problem";
  } else {
    s_.submitCaption = "&Next Step";
  }
  host_.CorrectAnswerShown();
}

void Session::nextStep() {
  const int finished = s_.step();
  s_.cycle.NextStep();
  host_.StepAdvanced(finished);
}

// ---------------------------------------------------------------- ends

void Session::practiceCompleted(const char* question) {
  if (ask(question, kYesNo | kQuestion, "Next Session") == kYes) {
    s_.counters = {};
    s_.cycle.ContinuePracticing();
    generate();
  } else {
    EndSession();
  }
}

void Session::certificationCompleted(const char* doneText, const char* doneTitle) {
  if (s_.cycle.pass().passed && s_.cycle.pass().registered) {
    ask(doneText, 0, doneTitle);
  } else {
    s_.cycle.EarnPass();
    RegisterCertification();
  }
  EndSession();
}

void Session::tooManyErrors() {
  ask(s_.cycle.settings().tooManyErrorsText, 0, kTitle);
  EndSession();
}

void Session::EndWorkArea() {
  if (s_.certifying()) {
    if (ask("Are you sure you want to exit\rCertification Mode?", kYesNo | kQuestion,
            "End Certification") != kYes)
      return;
    if (s_.cycle.passPending()) RegisterCertification();
  }
  EndSession();
}

void Session::EndSession() {
  s_.cycle.End();
  s_.level = 0;
  host_.SessionEnded(false);
}

shell::CertificateCalls Session::certificateCalls() {
  return {[this](int firstShowing) { host_.ShowCertCode(firstShowing); },
          [this] { return host_.RegisterCertCode(); }};
}

void Session::RegisterCertification() {
  host_.Lock(true);
  s_.cycle.HandOver(certificateCalls());
  host_.Lock(false);
}

void Session::HandOverOnQuit() {
  // Only a certification's pass whose code was not yet shown.
  const shell::CertificatePass& pass = s_.cycle.pass();
  if (s_.certifying() && pass.passed && !pass.codeShown) RegisterCertification();
}

shell::PassCode Session::PrintCertificate() {
  return s_.cycle.PrintCertificate(certificateCalls());
}

}  // namespace reliable
