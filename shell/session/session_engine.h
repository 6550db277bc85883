#pragma once
// The teaching cycle every tutor shares, without windows: the practice set's
// questions and the offer to go on practising, the steps of a question, the
// wrong tries, improper formats and slips of a step and the offer to show
// the answer, certification with its strikes, the early pass and the end of
// the set, the Submit button's caption cycle, the hand-over of a pass to the
// certificate calls, and the `shown`/`judged` records. What differs between
// the tutors is one SessionSettings row; the tutor's windows ask the engine
// what follows and show it.

#include <string>

#include "platform/base/transcript_verdict.h"
#include "shell/session/session_skeleton.h"

// The records are the transcript's (platform/base/transcript.h), which the
// caller that writes them includes.
namespace platform::transcript {
struct Judged;
struct Shown;
}  // namespace platform::transcript

namespace shell {

enum class SessionMode { Idle, Demonstration, Practice, Certification };

// The mode as the transcript names it.
std::string SessionModeName(SessionMode mode);
// The mode as the tutors' windows number it: 0 idle, 1 demonstration, 2
// practice, 3 certification.
int SessionModeNumber(SessionMode mode);

// When too many strikes end a certification.
enum class StrikeOut {
  OnMoveOn,  // when the student moves on from the answer shown after the strike
  AtStrike,  // at once, with the strike that is one too many
  AtSetEnd,  // only when the set is over (the strikes are counted and shown)
};

// When a certification offers to stop early with the pass.
enum class EarlyPass {
  Never,         // the pass comes with the end of the set only
  WhenSecured,   // after a right answer once the answers left cannot cost the pass
  LastQuestion,  // as WhenSecured, asked on the set's last question only
};

// What Submit names once the set's last answer of a certification is shown,
// the strikes within the allowance and no pass registered yet.
enum class CertificateCaption {
  Never,        // "&Next Problem" (the set's end hands a pass over)
  PassPending,  // "&Certificate" while a pass taken early is still to be handed over
  // "&Certificate" also where the set's end earns the pass: that answer
  // shown earns it (AnswerShown marks it earned, only Submit is left to press).
  SetEnd,
};

// What a practice set keeps of the sets before it; a certification always
// starts afresh.
enum class PracticeKeeps {
  Nothing,
  RightAnswers,  // the right answers counted so far go on
  // The pass and its registration (a pass still to hand over is handed over
  // on quitting); the strikes start afresh.
  Pass,
  // The last certification's strikes, right answers, early pass, pass and
  // registration (the certificate menus and the records read them).
  Certification,
};

// How long a pass and its registration last.
enum class PassLasts {
  Set,  // each set's own: a new set forgets both
  // The registration lasts for the run (a later set hands the pass over
  // again only after an early pass taken there); the pass is each set's own.
  Registration,
  // Both last for the run: a new set neither forgets a pass nor hands a
  // registered one over again.
  Run,
};

// When Print Certificate, after a pass of this run, hands a pass over rather
// than showing its code again.
enum class PrintHandsOver {
  Unregistered,  // no registration stands (of this set, or of the run where it lasts)
  Pending,       // the set's pass is earned and not yet registered
  // As Pending, while the certification that earned it runs (a pass left
  // pending by a failed set shows its code again).
  PendingWhileCertifying,
  // No registration stands, of this set or of an earlier certification of
  // the run (one an early pass taken since has set aside).
  NoRegistrationOfRun,
};

struct SessionSettings {
  std::string tutor;            // the program, for the table's reader
  int questionsPerSession = 5;  // a certification's questions
  int practiceQuestions = 0;    // a practice set's (0: as many)
  int strikesAllowed = 2;
  // The steps of a question (0: the tutor says per question, see SetSteps).
  int stepsPerQuestion = 3;
  // Practice: the wrong tries of a step that bring the wrong-answer box before
  // the offer to show the answer; the improper formats sent back before it.
  int wrongBoxesBeforeOffer = 3;
  int formatTriesBeforeOffer = 3;
  // Practice: the slips of a step sent back before the offer (see Slip).
  int slipsBeforeOffer = 3;
  // Practice: a wrong try counts toward the offer only once the student
  // leaves its box by Try Again (TriedAgain); a box left for a hint or the
  // solution leaves the count as it was.
  bool triesCountedOnTryAgain = false;
  // Certification counts a step's wrong tries as practice does: the try
  // after the boxes brings the offer to show the answer, with no strike.
  bool certificationTriesOffer = false;
  // Certification: an improper format costs a strike (and shows the answer);
  // else it is sent back as in practice.
  bool formatIsStrike = true;
  StrikeOut strikeOut = StrikeOut::OnMoveOn;
  // An improper format's strike that is one too many ends the certification
  // once its box is shown, whatever strikeOut says (the answer it shows is
  // moved past at once); one more than that ends it before the box.
  bool formatStrikeOutAfterBox = false;
  // Certification: the right answers that pass the set (0: the strikes
  // alone decide). The early pass is due when the right answers reach it,
  // and the set's end fails short of it.
  int passMark = 0;
  EarlyPass earlyPass = EarlyPass::WhenSecured;
  // The early pass is asked on the set's last answer too (else that answer
  // ends the set, which hands the pass over).
  bool earlyPassOnLastAnswer = false;
  // The answers left may outnumber the strikes left by this many.
  int earlyPassSlack = 0;
  // No early pass while the strikes are used up.
  bool earlyPassNeedsStrikeLeft = false;
  // The answers left for the early pass are counted down from this many by
  // the right answers of the set's last question from its step
  // earlyPassCountFrom on, and the pass is asked there only (0: the answers
  // left are the steps still to come).
  int earlyPassCountdown = 0;
  int earlyPassCountFrom = 1;
  CertificateCaption certificateCaption = CertificateCaption::PassPending;
  // "&Certificate" only while the strikes are within the allowance (else a
  // pass taken early is still handed over by it, strikes or none).
  bool certificateCaptionHeedsStrikes = true;
  PassLasts passLasts = PassLasts::Set;
  PracticeKeeps practiceKeeps = PracticeKeeps::Nothing;
  // A pass earned in a set (the early pass taken, or the set's end) is
  // handed over even where an earlier registration stands (HandOverEarned).
  bool earnedPassRegistersAgain = false;
  // Every hand-over registers the pass, also over a registration that
  // stands; its code shows as a new pass's only until it was shown once
  // after the pass was earned.
  bool handOverRepeats = false;
  PrintHandsOver printHandsOver = PrintHandsOver::Unregistered;
  // The early pass taken with the problems still to finish leaves a
  // registration of the set standing (Print Certificate's), so the set's end
  // shows that code again.
  bool earlyPassKeepsRegistration = false;
  // The set's end registers again over a registration of the set, its code
  // shown again (HandOverAtSetEnd).
  bool setEndRegistersAgain = false;
  // A pass the set's end earns itself (neither the early pass nor EarnPass
  // came before it) is handed over with its code shown as a repeat (first
  // time 0) and counts as registered (HandOverAtSetEnd).
  bool setEndPassShownAgain = false;
  // Print Certificate marks the set's certificate registered, with a pass
  // or without one.
  bool printMarksRegistered = false;
  // A code Print Certificate shows again is registered again.
  bool printRegistersAgain = false;
  // Right answers are counted in practice too (the records show the count).
  bool practiceCountsRightAnswers = false;
  std::string nextStepCaption = kNextStepCaption;
  std::string nextProblemCaption = kNextProblemCaption;
  // The texts of the cycle, with the line ends the tutor's boxes use.
  std::string tooManyErrorsText = kTooManyErrorsText;
  std::string continuePracticingText =
      "You have completed the practice session.\nWould you like to continue practicing?";
  std::string earlyPassText =
      "You have correctly answered enough questions to certify!  Would you like to finish the "
      "problems?";
  std::string setCompletedText = "You have successfully completed this Certification Session.";
  // The boxes of an answer (the session driver's, shell/session/session_driver.h).
  std::string emptyText = "Please type your answer in the box labeled \"Answer\".";
  std::string correctText = kCorrectAnswerText;
  // The wrong-answer box's caption, as the `judged` record gives it.
  std::string wrongText = "Your answer is incorrect.";
  std::string wrongOfferText =
      "You have answered this step incorrectly several times.  Do you wish to have the answer "
      "displayed?";
  std::string improperTitle = "Improper Format";
  std::string improperText =
      "The answer you have submitted is not in the proper format.  Please correct your answer and "
      "submit it again.";
  std::string improperOfferText =
      "You have entered this answer in the improper format several times.  Do you wish to have the "
      "answer displayed?";
  std::string improperStrikeText =
      "The answer you have submitted is not in the proper format.  Click on 'OK' to have the "
      "answer "
      "displayed.";
  // A slip's box (the tutor words it for the slip, SessionView::BoxText).
  std::string slipText;
  std::string slipOfferText =
      "You have answered this step incorrectly several times.  Do you wish to have the answer "
      "displayed?";
  // How the `judged` record gives an improper format.
  platform::transcript::Verdict improperVerdict = platform::transcript::Verdict::Refused;
};

// What follows a judged answer.
enum class Response {
  Correct,           // the confirmation, then the next step or question
  WrongBox,          // the wrong-answer box (in certification with its strike)
  OfferAnswer,       // practice: the offer to show the answer and move on
  FormatBack,        // practice: the improper format is sent back
  FormatOffer,       // practice: the offer to show the answer after improper formats
  FormatShowAnswer,  // certification: the strike's box, then the answer shown
  FormatStruckOut,   // certification: the strike's box, then the session ends failed
  StruckOut,         // certification: too many strikes, the session ends failed
  SlipBack,          // the slip is sent back (in certification the step's one chance)
  SlipOffer,         // practice: the offer to show the answer after slips sent back
};

// What follows the question loop or a press of Submit once the answer is shown.
enum class Advance {
  NextStep,       // the question's next step
  NextQuestion,   // a new question (the engine counted it)
  AskToContinue,  // practice: the set is over, go on practising?
  Failed,         // certification: too many strikes
  HandOverPass,   // certification: the pass is handed over and the session ends
  Completed,      // certification: the pass was handed over already; the set is done
};

class SessionEngine {
 public:
  explicit SessionEngine(SessionSettings settings) : settings_(std::move(settings)) {}

  const SessionSettings& settings() const { return settings_; }
  SessionSettings& settings() { return settings_; }

  // ---- state ----
  SessionMode mode() const { return mode_; }
  bool idle() const { return mode_ == SessionMode::Idle; }
  bool demonstration() const { return mode_ == SessionMode::Demonstration; }
  bool practice() const { return mode_ == SessionMode::Practice; }
  bool certification() const { return mode_ == SessionMode::Certification; }
  bool running() const { return practice() || certification(); }
  int question() const { return question_; }
  int step() const { return step_; }
  int steps() const { return steps_; }
  int strikes() const { return strikes_; }
  int correctCount() const { return correct_; }
  int wrongTries() const { return wrongTries_; }
  int formatTries() const { return formatTries_; }
  int slips() const { return slips_; }
  bool earlyPassAsked() const { return earlyPassAsked_; }
  CertificatePass& pass() { return pass_; }
  const CertificatePass& pass() const { return pass_; }
  bool passPending() const { return pass_.passed && !pass_.registered; }
  bool lastStep() const { return step_ >= steps_; }
  int questionsInSet() const;
  bool lastQuestion() const { return question_ >= questionsInSet(); }
  bool tooManyStrikes() const { return strikes_ > settings_.strikesAllowed; }
  // The answers of the set left after the current one.
  int answersLeft() const;

  // ---- modes ----
  void StartPractice();
  void StartCertification();
  void StartDemonstration();
  void End();
  // Idle with no question or step (between sets the windows show none).
  void Reset();

  // ---- questions and steps ----
  // The next question of the set, or what ends it.
  Advance NextQuestion();
  // Practice goes on after the set: the next question is the first again.
  Advance ContinuePracticing();
  void NextStep();
  // The steps of the current question, when the row leaves them to the tutor.
  void SetSteps(int steps) { steps_ = steps; }
  // A step the tutor sets itself (its tries start afresh).
  void SetStep(int step);

  // ---- answers ----
  Response Right();
  Response Wrong();
  Response ImproperFormat();
  // A slip the student can put right (a rounding to too few places, a
  // percentage given for a probability): practice sends it back
  // slipsBeforeOffer times, then offers to show the answer (the count
  // starting again); certification sends the step's first slip back and
  // takes each later one as a wrong answer (what Wrong() answers).
  Response Slip();
  // Practice: the wrong-answer box was left by Try Again.
  void TriedAgain();
  // The step's wrong tries count afresh (its improper formats go on): the
  // student declined an offer to show the answer, or viewed a hint or the
  // solution.
  void CountTriesAfresh() { wrongTries_ = 0; }
  // A try of the step sent back without a verdict (a rounding to put right,
  // a partly right answer given one more chance) that counts among the wrong
  // tries before the offer to show the answer, with no box or strike.
  void CountTry() { ++wrongTries_; }
  // An answer shown after a wrong try in certification counts down the
  // answers left for the early pass as a right answer does (where the row
  // counts them down, earlyPassCountdown).
  void CountShownAnswer() {
    if (certification() && countingDown()) --countdown_;
  }
  // After a right answer: the early pass is due (asked once a set); with the
  // answers left given by a tutor whose later questions' steps vary.
  bool EarlyPassDue() const { return EarlyPassDue(answersLeft()); }
  bool EarlyPassDue(int answersLeft) const;
  // The early pass was asked: the pass is earned either way (for this run
  // too); true when the student stops now (the pass is then handed over and
  // the session ends), else it is left to hand over when the set ends.
  bool EarlyPassAnswered(bool finishProblems);
  // The caption of Submit once the answer of the step is shown.
  std::string CaptionAfterShownAnswer() const;
  // The answer of the step is shown: the pass it earns where the row says
  // so (CertificateCaption::SetEnd), and the caption of Submit.
  std::string AnswerShown();
  // Submit pressed with `caption` (a caption of the cycle); `toStepPart`:
  // the step has another part, which comes as a next step with the engine
  // at the same step, its tries afresh.
  Advance MoveOn(const std::string& caption, bool toStepPart = false);
  // The end of the set in certification.
  Advance FinishCertification();

  // ---- the certificate ----
  // The pass handed over unless it is registered already (see HandOverPass),
  // or each time where the row says so (handOverRepeats).
  bool HandOver(const CertificateCalls& calls);
  // The pass earned now handed over: as HandOver, or also over a
  // registration that stands where the row says so (earnedPassRegistersAgain).
  bool HandOverEarned(const CertificateCalls& calls);
  // The pass of the set's end: as HandOver, or shown again and registered
  // again over the set's registration where the row says so
  // (setEndRegistersAgain), or shown as a repeat where the set's end earned
  // it and the row says so (setEndPassShownAgain).
  void HandOverAtSetEnd(const CertificateCalls& calls);
  // The code of the pass once more: handed over while no registration
  // stands, else shown again.
  PassCode ShowPassCode(const CertificateCalls& calls);
  // Print Certificate: a pass of this run shows its code, handed over first
  // where the row's printHandsOver says it is still to hand over; without
  // one the tutor prints from the records.
  PassCode PrintCertificate(const CertificateCalls& calls);
  // Quitting: a pass still pending is handed over first.
  void HandOverOnQuit(const CertificateCalls& calls);
  // The pass is earned (at the set's end, or at the pass mark): its code is still to show.
  void EarnPass();

  // ---- the records ----
  platform::transcript::Judged Judged(const std::string& question, const std::string& typed,
                                      platform::transcript::Verdict verdict,
                                      const std::string& message) const;
  platform::transcript::Shown Shown(const std::string& text, int step) const;

 private:
  void startSet(SessionMode mode);
  void newStep();
  // The right answers count the early pass down here (earlyPassCountdown).
  bool countingDown() const {
    return settings_.earlyPassCountdown > 0 && lastQuestion() &&
           step_ >= settings_.earlyPassCountFrom;
  }

  SessionSettings settings_;
  SessionMode mode_ = SessionMode::Idle;
  int question_ = 0;
  int step_ = 0;
  int steps_ = 3;
  int strikes_ = 0;
  int correct_ = 0;
  int wrongTries_ = 0;
  int formatTries_ = 0;
  int slips_ = 0;
  bool earlyPassAsked_ = false;
  int countdown_ = 0;
  // FinishCertification earned the pass (it was not earned before the set's end).
  bool passEarnedAtSetEnd_ = false;
  CertificatePass pass_;
};

}  // namespace shell
