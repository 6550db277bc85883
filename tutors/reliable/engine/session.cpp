/*
 * Runs the tutor's practice and certification sets on top of the shell's teaching cycle. A
 * submitted answer goes through Submit to driver_, which calls back into check() for the verdict
 * and into the SessionView overrides for wording, boxes and the next step or problem. The level,
 * the system, the generator's counters and the button caption live in s_, and s_.cycle is the same
 * engine that driver_ and commands_ work on. The caption doubles as state: answering() reads it to
 * tell an answer being judged from one already shown. Anything visible is done by host_.
 */
#include "tutors/reliable/engine/session.h"

namespace reliable {

namespace {

constexpr const char* kRoundInstruction =
    "  Round your answer to at least three decimal places and place the result in the box below.";
constexpr const char* kCorrectText = "      Correct Answer!";
constexpr const char* kPracticeDoneSameLevel =
    "You have completed the practice session.  Would you like to continue practicing in the "
    "same level?";
constexpr const char* kPracticeDoneThisLevel =
    "You have completed the practice session.\rWould you like to continue practicing "
    "in\rthis level?";
constexpr const char* kTooManyFormats =
    "You have entered the solution in improper format several times.\r\rDo you wish to have the "
    "answer displayed and move on to the next problem?";

// Any value other than 1 or 2 reads as C, so callers must pass a real level and not the 0 of an
// idle session.
const char* LevelLetter(int level) { return level == 1 ? "A" : level == 2 ? "B" : "C"; }

}  // namespace

shell::SessionSettings SessionRules() {
  shell::SessionSettings s;
  s.tutor = "reliable";
  s.questionsPerSession = 5;
  s.strikesAllowed = 4;
  // Zero because the number of steps depends on the problem; generate() sets it through SetSteps
  // once the system exists.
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
  s.emptyText = "Please submit your answer in the box labeled \"Answer\"!";
  s.correctText = kCorrectText;
  s.improperOfferText = kTooManyFormats;
  s.improperStrikeText =
      "Your answer is not in the proper format.  Click on \"OK\" to have the answer displayed.";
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

// Step 1 is the drawing, steps 2 to subsystems + 1 ask for one subsystem each, and the step after
// them asks for the whole system. With three subsystems, steps 2, 3 and 4 take the subsystem text
// and step 5 the system text.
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

// The reply is kept until the controls are unlocked again, so each path out of the box releases
// the lock before the caller acts on the choice.
int Session::ask(const std::string& text, int flags, const std::string& title) {
  host_.Lock(true);
  const int reply = host_.Ask(text, flags, title);
  host_.Lock(false);
  return reply;
}

// ---------------------------------------------------------------- starting

bool Session::ChangeLevel(int from, int to) {
  return ask(std::string("Would you like to end practicing in\rLevel ") + LevelLetter(from) +
                 " and begin practicing in Level " + LevelLetter(to) + "?",
             kYesNo | kQuestion, "Change Level?") == kYes;
}

// Differs from CloseSet only in passing true to SessionEnded: another set follows at once, so the
// main window must not go idle in between.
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
  // The generator chooses problems against the counts of the running set, so counts left from an
  // earlier set would distort this one. They have to be cleared before the first problem is
  // generated.
  s_.counters = {};
  driver_.Follow(s_.cycle.NextQuestion());
}

// The problem of the question the cycle has just counted.
void Session::generate() {
  // answering() compares this caption with shell::kSubmitAnswerCaption, so the text must equal
  // that constant for the new problem to count as waiting for an answer.
  s_.submitCaption = "&Submit Answer";
  s_.tableProblem = false;
  if (s_.level == 1) {
    GenerateSeriesSystem(s_.system, random_);
  } else {
    GenerateRedundantSystem(s_.system, s_.counters, s_.question(), s_.questionsPerSession(),
                            random_);
    // Drawn after the system and from the same random_, so swapping the two calls would change
    // which problems a given random sequence yields.
    if (s_.level == 3)
      s_.tableProblem =
          DrawTableProblem(s_.counters, s_.question(), s_.questionsPerSession(), random_);
  }
  // steps() is worked out from s_.system and s_.level, so it is read only after the system is
  // generated. The host is told last, when the windows can read a finished state.
  s_.cycle.SetSteps(s_.steps());
  host_.ProblemMade();
}

// ---------------------------------------------------------------- Submit

void Session::Submit(const std::string& typed) {
  if (!s_.running()) return;
  // The drawing of step 1 at level C is judged by what it lists.
  std::string shown = typed;
  if (answering() && drawingStep()) shown = host_.DrawingEmpty() ? "" : host_.DrawingListing();
  // The driver gets two things: the text to show for the answer, and a callback that judges it.
  // The callback holds its own copy of the typed text; for a drawing, check() ignores that text
  // and asks the host.
  driver_.Submit(s_.submitCaption, shown, [this, typed] { return check(typed); });
}

shell::Check Session::check(const std::string& typed) {
  if (drawingStep()) {
    if (host_.DrawingEmpty()) return shell::Check::Empty;
    return host_.DrawingCorrect() ? shell::Check::Right : shell::Check::Wrong;
  }
  if (typed.empty()) return shell::Check::Empty;
  if (typed == ".") return shell::Check::ImproperFormat;
  // Stored only once the text has passed the empty and lone-point tests. After "0.9" is judged,
  // submitting "." leaves "0.9" here for Explain Error.
  s_.studentAnswer = typed;
  return AnswerIsCorrect(typed, CorrectValue(s_.system, s_.level, s_.step())) ? shell::Check::Right
                                                                              : shell::Check::Wrong;
}

// The steps still to come: the problems' sizes are drawn from counts fixed
// for the set.
int Session::AnswersLeft(int /*answersLeft*/) {
  if (s_.cycle.lastQuestion() && s_.cycle.lastStep()) return 0;
  const GeneratorCounters& c = s_.counters;
  // The factors 4, 5 and 6 are the level C step counts for two, three and four subsystems: one
  // drawing, one step per subsystem and one for the system. With one two-subsystem problem counted
  // and that problem at step 1, the result is 28 + 2 - 4 - 1 = 25.
  return 28 + s_.system.SubsystemCount - 4 * c.TwoSubsystemProblems - 5 * c.ThreeSubsystemProblems -
         6 * c.FourSubsystemProblems - s_.step();
}

// Replaces the row's text only where this tutor words a box differently; other boxes fall through
// to rowText. The choice depends on the level and on whether an answer is being judged, so
// submitCaption must still be current when this is called.
std::string Session::BoxText(shell::SessionBox box, const std::string& rowText) {
  switch (box) {
    case shell::SessionBox::Empty:
      return drawingStep() ? "Please draw the system in the Work area provided!" : rowText;
    case shell::SessionBox::FormatBack:
      return s_.level == 3 ? "Your answer is not in the proper format.  Please correct your "
                             "answer and submit it again!"
                           : "The answer you have submitted is not in the\rproper format.  "
                             "Please correct your answer and\rsubmit it again!";
    case shell::SessionBox::WrongOffer: {
      const std::string next = s_.level == 1 ? "move on to the next problem"
                                             : "move on to the next problem or next step";
      return "At any time selecting \"Explain Error\" followed by \"Solution\" and then "
             "\"Close\" allows you to " +
             next +
             ".\r\rYou answered this problem incorrectly several times.  Do you wish to have "
             "the answer displayed and " +
             next + "?";
    }
    // The set's last right answer says so in its own words; Next Problem
    // after the last answer shown in the row's (and in practice below level
    // C, "in this level").
    case shell::SessionBox::ContinuePracticing:
      return answering() || s_.level == 3 ? rowText : kPracticeDoneThisLevel;
    case shell::SessionBox::SetCompleted:
      return answering() ? "You have successfully completed certification." : rowText;
    default:
      return rowText;
  }
}

bool Session::Message(const shell::SessionMessage& m) {
  std::string title = m.title;
  if (m.box == shell::SessionBox::FormatStrike) title = "Your Answer is incorrect.";
  if (m.box == shell::SessionBox::SetCompleted && answering()) title = kTitle;
  if (title.empty()) title = kTitle;
  const int flags = m.question ? kYesNo | kQuestion : m.exclamation ? kExclamation : 0;
  // Only Yes counts as agreement. A box with just an OK button returns kOK, which is 1 and not
  // kYes, so it reports false.
  return host_.Ask(m.text, flags, title) == kYes;
}

void Session::ShowStatus() {
  if (s_.certifying()) host_.StrikesChanged();
}

// ---------------------------------------------------------------- the wrong-answer box

void Session::ShowWrongBox() {
  const int choice = host_.WrongBox();
  // Any result other than kChoiceExplain, including a box closed in some other way, is treated as
  // Try Again.
  driver_.WrongBoxLeft(choice == kChoiceExplain ? shell::SessionDriver::WrongBoxExit::Explain
                                                : shell::SessionDriver::WrongBoxExit::TryAgain);
}

// Explain Error holds the work until it closes; the solution viewed there
// (and in certification, any visit) shows the answer.
void Session::Explain(const std::string& /*caption*/) {
  const int choice = host_.ExplainError();
  host_.Lock(false);
  // In practice, closing the explanation without viewing the solution shows no answer, so the step
  // stays open. The controls are unlocked first so that ShowAnswer does not run under the
  // explanation's lock.
  if (s_.certifying() || choice == kChoiceSolutionViewed) driver_.ShowAnswer();
}

void Session::ShowCorrectAnswer() {
  if (s_.running()) driver_.ShowAnswer();
}

// "&Certificate" on the set's last answer shown while no registration
// stands and the strikes are within the allowance.
void Session::ShowSubmitCaption(const std::string& caption) {
  const shell::SessionEngine& e = s_.cycle;
  s_.submitCaption = caption;
  if (caption == e.settings().nextProblemCaption && e.certification() && e.lastQuestion() &&
      e.lastStep() && !e.pass().registered && !e.tooManyStrikes())
    s_.submitCaption = shell::kCertificateCaption;
  // Must come after the caption is stored, because answering() reads it. Any caption other than
  // the submit one means the answer is now on view.
  if (!answering()) host_.CorrectAnswerShown();
}

// ---------------------------------------------------------------- steps and problems

shell::ShownPiece Session::NextStep() {
  // The cycle already stands on the new step here, so the finished one is a step lower: on
  // reaching step 3 the host is told 2.
  host_.StepAdvanced(s_.step() - 1);
  return {{}, {}, false};
}

shell::ShownPiece Session::NextProblem() {
  generate();
  return {{}, {}, false};
}

shell::ShownPiece Session::ContinuePracticing() {
  // Practice goes on as a fresh set, so the generator must not see the counts of the set just
  // completed.
  s_.counters = {};
  return NextProblem();
}

// ---------------------------------------------------------------- ends

void Session::EndWorkArea() {
  if (s_.certifying()) {
    if (ask("Are you sure you want to exit\rCertification Mode?", kYesNo | kQuestion,
            "End Certification") != kYes)
      return;
    // A pass still pending is handed over instead of ending the set here; calling EndSession
    // straight away would skip that hand-over. Practice reaches EndSession without any question.
    if (s_.cycle.passPending()) {
      driver_.HandOver();
      return;
    }
  }
  EndSession();
}

void Session::EndSession() { driver_.EndSet(); }

void Session::CloseSet() {
  s_.cycle.End();
  s_.level = 0;
  host_.SessionEnded(false);
}

// These calls take no lock, because RegisterCertification holds one around the whole hand-over.
// Using the pair from Certificate() there would unlock the controls after the first call, while
// the hand-over was still going on. The callbacks capture this, so they must not outlive the
// session.
shell::CertificateCalls Session::certificateCalls() {
  return {[this](int firstShowing) { host_.ShowCertCode(firstShowing); },
          [this] { return host_.RegisterCertCode(); }};
}

// The library's calls, each with the controls locked.
shell::CertificateCalls Session::Certificate() {
  return {[this](int firstShowing) {
            host_.Lock(true);
            host_.ShowCertCode(firstShowing);
            host_.Lock(false);
          },
          [this] {
            host_.Lock(true);
            const bool registered = host_.RegisterCertCode();
            host_.Lock(false);
            return registered;
          }};
}

void Session::RegisterCertification() {
  host_.Lock(true);
  s_.cycle.HandOver(certificateCalls());
  host_.Lock(false);
}

void Session::HandOverOnQuit() {
  // Only a certification's pass whose code was not yet shown.
  const shell::CertificatePass& pass = s_.cycle.pass();
  // The codeShown test keeps a code that the student has already seen from being put up a second
  // time on the way out.
  if (s_.certifying() && pass.passed && !pass.codeShown) RegisterCertification();
}

shell::PassCode Session::PrintCertificate() {
  return s_.cycle.PrintCertificate(certificateCalls());
}

}  // namespace reliable
