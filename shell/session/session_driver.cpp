/*
 * Carries a press of Submit through judging, the record, the box and whatever comes next. The
 * press's caption tells an answer from a move on. The engine counts an answer first, then its
 * record is written, then its box opens, so the record starts from the counts that answer
 * produced. Follow turns the engine's Advance into a step, a problem or the end of the set. The
 * set may have ended while a box was up, so running() is tested again before the cycle goes on.
 */
#include "shell/session/session_driver.h"

#include <utility>

namespace shell {

namespace {

using platform::transcript::Verdict;

// Sets a flag for the life of a scope.
class Busy {
 public:
  // The destructor writes false, not the flag's earlier value, so nested scopes must not share a
  // flag; Submit tests judging_ before it makes one.
  explicit Busy(bool& flag) : flag_(flag) { flag_ = true; }
  ~Busy() { flag_ = false; }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;

 private:
  bool& flag_;
};

}  // namespace

SessionDriver::SessionDriver(SessionEngine& engine, SessionView& view, DriverRules rules)
    : engine_(engine), view_(view), rules_(rules) {}

// ---------------------------------------------------------------- Submit

void SessionDriver::Submit(const std::string& caption, const std::string& typed,
                           const std::function<Check()>& check) {
  if (!engine_.running() || locked() || judging_) return;
  Busy busy(judging_);
  if (caption != view_.SubmitCaption()) {
    moveOn(caption);
    return;
  }
  // A press without a check function is judged as an empty submission.
  judge(typed, check ? check() : Check::Empty);
}

void SessionDriver::moveOn(const std::string& caption) {
  // The step's next part: the engine stays at the step, its tries afresh.
  const bool part = caption == engine_.settings().nextStepCaption && view_.StepHasAnotherPart();
  const Advance advance = engine_.MoveOn(caption, part);
  // "&Certificate" shows the code, also of a pass registered already.
  if (advance == Advance::HandOverPass && caption == kCertificateCaption) {
    // closeSet() ends the engine's set but leaves its pass as it stands, so the pass can still be
    // handed over afterwards.
    closeSet();
    engine_.ShowPassCode(view_.Certificate());
    view_.BackToIdle();
    return;
  }
  Follow(advance);
}

void SessionDriver::judge(const std::string& typed, Check check) {
  switch (check) {
    case Check::Empty: {
      const std::string t = text(SessionBox::Empty);
      judged(typed, Verdict::Refused, t);
      Message(SessionBox::Empty);
      return;
    }
    case Check::Right:
      right(typed);
      return;
    case Check::Wrong:
      // Wrong() counts the try here; wrong() only acts on the response it is given.
      wrong(typed, engine_.Wrong());
      return;
    case Check::ImproperFormat:
      improperFormat(typed);
      return;
    case Check::Slip:
      slip(typed);
      return;
  }
}

void SessionDriver::right(const std::string& typed) {
  engine_.Right();
  judged(typed, Verdict::Correct, text(SessionBox::Correct));
  Message(SessionBox::Correct);
  const int left = view_.AnswersLeft(engine_.answersLeft());
  // A negative count from the view rules the question out before the engine is asked.
  if (left >= 0 && engine_.EarlyPassDue(left)) {
    // True means the student stopped here and the set is closed, so nothing more may be shown.
    if (offerEarlyPass()) return;
    if (engine_.running() && view_.EarlyPassKeepsStep()) return;
  }
  if (!engine_.running()) return;
  if (view_.RightMovesOn(rules_.rightMovesOn))
    moveOn();
  else
    ShowAnswer();
}

void SessionDriver::moveOn() {
  if (view_.StepHasAnotherPart()) {
    // Setting the step to its own number clears its tries, improper formats and slips without
    // moving the engine on.
    engine_.SetStep(engine_.step());
    Follow(Advance::NextStep);
  } else if (engine_.lastStep()) {
    const Advance advance = engine_.NextQuestion();
    // A pass reached by a right answer goes through handOverEarned, which may register it again;
    // the HandOver that Follow would call does not clear an earlier registration.
    if (advance == Advance::HandOverPass)
      handOverEarned();
    else
      Follow(advance);
  } else {
    engine_.NextStep();
    Follow(Advance::NextStep);
  }
}

void SessionDriver::wrong(const std::string& typed, Response response) {
  switch (response) {
    case Response::WrongBox:
      // The engine has already added this strike. Under strikeAtWrongBox, a count that went from 1
      // to 2 is recorded as 1, while ShowStatus below already finds 2.
      judged(typed, Verdict::Wrong, text(SessionBox::Wrong),
             rules_.strikeAtWrongBox && engine_.certification() ? 1 : 0);
      view_.ShowStatus();
      openWrongBox();
      return;
    case Response::OfferAnswer:
      judged(typed, Verdict::Wrong, text(SessionBox::WrongOffer));
      offerAnswer(SessionBox::WrongOffer, true);
      return;
    default:  // StruckOut
      judged(typed, Verdict::Wrong, text(SessionBox::TooManyErrors));
      view_.ShowStatus();
      TooManyErrors();
      return;
  }
}

void SessionDriver::improperFormat(const std::string& typed) {
  const Verdict verdict = engine_.settings().improperVerdict;
  const Response response = engine_.ImproperFormat();
  // The bare setting empties only the recorded message; the box on screen keeps its text.
  const auto recorded = [this](SessionBox box) {
    return rules_.improperRecordedBare ? std::string() : text(box);
  };
  switch (response) {
    case Response::FormatBack:
      judged(typed, verdict, recorded(SessionBox::FormatBack));
      Message(SessionBox::FormatBack);
      return;
    case Response::FormatOffer:
      judged(typed, verdict, recorded(SessionBox::FormatOffer));
      offerAnswer(SessionBox::FormatOffer, false);
      return;
    case Response::FormatShowAnswer:
    case Response::FormatStruckOut:
      judged(typed, verdict, recorded(SessionBox::FormatStrike));
      view_.ShowStatus();
      Message(SessionBox::FormatStrike);
      if (!engine_.running()) return;
      // FormatStruckOut gets here after the strike's own box, so the student sees two boxes; a
      // plain StruckOut goes straight to the closing one.
      if (response == Response::FormatStruckOut) {
        TooManyErrors();
        return;
      }
      ShowAnswer();
      if (rules_.formatStrikeMovesOn && engine_.running()) moveOn();
      return;
    default:  // StruckOut
      judged(typed, verdict, recorded(SessionBox::TooManyErrors));
      view_.ShowStatus();
      TooManyErrors();
      return;
  }
}

void SessionDriver::slip(const std::string& typed) {
  const Response response = engine_.Slip();
  switch (response) {
    case Response::SlipBack:
      judged(typed, rules_.slipVerdict, text(SessionBox::SlipBack));
      Message(SessionBox::SlipBack);
      return;
    case Response::SlipOffer:
      judged(typed, Verdict::Refused, text(SessionBox::SlipOffer));
      offerAnswer(SessionBox::SlipOffer, false);
      return;
    // Slip() has already passed the answer through Wrong(), so the response is handed on as it is;
    // asking the engine again would count the answer twice.
    default:  // certification: a later slip is taken as a wrong answer
      wrong(typed, response);
      return;
  }
}

// Improper-format and slip offers arrive with their counts already zeroed. A wrong-answer offer
// may not, when tries are counted on Try Again, so it alone asks for a fresh count on No.
void SessionDriver::offerAnswer(SessionBox box, bool triesAfreshOnNo) {
  if (Message(box)) {
    ShowAnswer();
  } else if (triesAfreshOnNo) {
    engine_.CountTriesAfresh();
  }
}

// ---------------------------------------------------------------- the wrong-answer box

void SessionDriver::openWrongBox() {
  // Set before the view opens the box: WrongBoxLeft may be called from inside ShowWrongBox and
  // would be dropped if the flag were still false.
  wrongBoxUp_ = true;
  showLock();
  view_.ShowWrongBox();
}

void SessionDriver::WrongBoxLeft(WrongBoxExit exit, const std::string& caption) {
  // Drops a second report of the same box, and a late one after closeSet() has cleared the flag.
  if (!wrongBoxUp_) return;
  wrongBoxUp_ = false;
  if (exit == WrongBoxExit::Explain && rules_.explainKeepsLock && engine_.running()) {
    // The window it opens holds the work now.
    workLocked_ = locked();
    view_.Explain(caption);
    afterWrongBox();
    return;
  }
  showLock();
  if (!engine_.running()) return;
  if (exit == WrongBoxExit::Explain) {
    view_.Explain(caption);
    afterWrongBox();
    return;
  }
  // In practice the first button only reports the new try; the step stays open for another answer.
  if (!engine_.certification()) {
    engine_.TriedAgain();
    return;
  }
  ShowAnswer();
  // Uses the caption Submit would carry after the shown answer, so this takes the same path as a
  // press of Submit.
  if (rules_.wrongBoxMovesOn && engine_.running()) moveOn(engine_.CaptionAfterShownAnswer());
  afterWrongBox();
}

void SessionDriver::afterWrongBox() {
  if (!rules_.earlyPassAfterWrongBox || !engine_.certification()) return;
  // Counted before AnswersLeft is read, so the early pass is weighed with this answer already used
  // up.
  engine_.CountShownAnswer();
  const int left = view_.AnswersLeft(engine_.answersLeft());
  if (left >= 0 && engine_.EarlyPassDue(left)) offerEarlyPass();
}

// ---------------------------------------------------------------- moving on

void SessionDriver::ShowAnswer() {
  const ShownPiece piece = view_.ShowAnswer();
  // Called even where the caption is replaced below, because AnswerShown() can also mark the pass
  // as earned.
  const std::string caption = engine_.AnswerShown();
  // A step with another part goes on to it, the last step's too.
  view_.ShowSubmitCaption(view_.StepHasAnotherPart() ? engine_.settings().nextStepCaption
                                                     : caption);
  if (piece.record) WriteShown(piece, view_.StepShown(engine_.step()));
}

void SessionDriver::Follow(Advance advance) {
  switch (advance) {
    case Advance::NextStep: {
      // The button may still read Next Step or the like from a shown answer; without this reset
      // the next press would be taken as a move on instead of an answer.
      view_.ShowSubmitCaption(view_.SubmitCaption());
      const ShownPiece piece = view_.NextStep();
      WriteShown(piece, view_.StepShown(engine_.step()));
      return;
    }
    case Advance::NextQuestion:
      view_.ShowSubmitCaption(view_.SubmitCaption());
      WriteShown(view_.NextProblem(), 0);
      return;
    case Advance::AskToContinue:
      if (Message(SessionBox::ContinuePracticing)) {
        if (!engine_.running()) return;
        engine_.ContinuePracticing();
        view_.ShowSubmitCaption(view_.SubmitCaption());
        WriteShown(view_.ContinuePracticing(), 0);
      } else {
        EndSet();
      }
      return;
    case Advance::Failed:
      TooManyErrors();
      return;
    case Advance::HandOverPass:
      HandOver();
      return;
    case Advance::Completed:
      Message(SessionBox::SetCompleted);
      EndSet();
      return;
  }
}

// Yes means finish the problems, so it returns false and the set runs on; No hands the pass over
// and returns true.
bool SessionDriver::offerEarlyPass() {
  const bool finish = Message(SessionBox::EarlyPass);
  if (!engine_.EarlyPassAnswered(finish)) return false;
  // The pass is earned now: handed over as an earned pass (the row may
  // register it again over an earlier registration of the run).
  handOverEarned();
  return true;
}

void SessionDriver::handOverEarned() {
  closeSet();
  engine_.HandOverEarned(view_.Certificate());
  view_.BackToIdle();
}

void SessionDriver::TooManyErrors() {
  Message(SessionBox::TooManyErrors);
  EndSet();
}

void SessionDriver::HandOver() {
  closeSet();
  engine_.HandOver(view_.Certificate());
  view_.BackToIdle();
}

void SessionDriver::EndSet() {
  closeSet();
  view_.BackToIdle();
}

void SessionDriver::closeSet() {
  // The locks are cleared outright, whatever boxes are still up, so the view is told to unlock
  // before its windows close.
  wrongBoxUp_ = false;
  locks_ = 0;
  showLock();
  view_.CloseSet();
  engine_.End();
}

// ---------------------------------------------------------------- boxes and records

bool SessionDriver::Message(SessionBox box) { return Show(message(box)); }

bool SessionDriver::Show(const SessionMessage& m) {
  // Locks are counted so that boxes may overlap: 0, 1, 2, 1, 0 locks the work once and unlocks it
  // only at the last step.
  lock();
  const bool yes = view_.Message(m);
  unlock();
  return yes;
}

void SessionDriver::lock() {
  ++locks_;
  showLock();
}

void SessionDriver::unlock() {
  // closeSet() may have zeroed the count while this box was up; going below zero would make the
  // next box's lock count as none.
  if (locks_ > 0) --locks_;
  showLock();
}

void SessionDriver::showLock() {
  if (locked() == workLocked_) return;
  workLocked_ = locked();
  view_.LockWork(workLocked_);
}

// Picks the row's text for the box, then lets the view reword it. Boxes and records both start
// from this result; RecordedText may change the record's copy further.
std::string SessionDriver::text(SessionBox box) const {
  const SessionSettings& s = engine_.settings();
  std::string row;
  switch (box) {
    case SessionBox::Empty:
      row = s.emptyText;
      break;
    case SessionBox::Correct:
      row = s.correctText;
      break;
    case SessionBox::Wrong:
      row = s.wrongText;
      break;
    case SessionBox::WrongOffer:
      row = s.wrongOfferText;
      break;
    case SessionBox::FormatBack:
      row = s.improperText;
      break;
    case SessionBox::FormatOffer:
      row = s.improperOfferText;
      break;
    case SessionBox::FormatStrike:
      row = s.improperStrikeText;
      break;
    case SessionBox::SlipBack:
      row = s.slipText;
      break;
    case SessionBox::SlipOffer:
      row = s.slipOfferText;
      break;
    case SessionBox::TooManyErrors:
      row = s.tooManyErrorsText;
      break;
    case SessionBox::ContinuePracticing:
      row = s.continuePracticingText;
      break;
    case SessionBox::EarlyPass:
      row = s.earlyPassText;
      break;
    case SessionBox::SetCompleted:
      row = s.setCompletedText;
      break;
  }
  return view_.BoxText(box, row);
}

// An empty title leaves the view to use the tutor's own.
SessionMessage SessionDriver::message(SessionBox box) const {
  SessionMessage m;
  m.box = box;
  m.text = text(box);
  switch (box) {
    case SessionBox::Empty:
    case SessionBox::Correct:
    case SessionBox::SlipBack:
      m.exclamation = true;
      break;
    case SessionBox::FormatBack:
    case SessionBox::FormatStrike:
      m.exclamation = true;
      m.title = engine_.settings().improperTitle;
      break;
    case SessionBox::WrongOffer:
    case SessionBox::FormatOffer:
    case SessionBox::SlipOffer:
      m.question = true;
      break;
    case SessionBox::ContinuePracticing:
      m.question = true;
      m.title = "Next Session";
      break;
    case SessionBox::EarlyPass:
      m.question = true;
      m.title = "Congratulations";
      break;
    case SessionBox::SetCompleted:
      m.title = "Congratulations";
      break;
    case SessionBox::Wrong:
    case SessionBox::TooManyErrors:
      break;
  }
  return m;
}

void SessionDriver::judged(const std::string& typed, Verdict verdict, const std::string& t,
                           int uncounted) {
  platform::transcript::Judged j =
      engine_.Judged(view_.QuestionShown(), typed, verdict, view_.RecordedText(t));
  j.step = view_.StepShown(j.step);
  // The uncounted strikes come off before the view converts the number, so StrikesShown works on
  // the count the record is meant to give.
  j.strikes = view_.StrikesShown(j.strikes - uncounted);
  platform::transcript::write(j);
}

void SessionDriver::WriteShown(const ShownPiece& piece, int step) {
  if (!piece.record) return;
  // A step named by the piece wins over the caller's; -1 falls back to `step`, which is 0 for a
  // new problem.
  platform::transcript::Shown s = engine_.Shown(piece.text, piece.step >= 0 ? piece.step : step);
  s.tables = piece.tables;
  platform::transcript::write(s);
}

}  // namespace shell
