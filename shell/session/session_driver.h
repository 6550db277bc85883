#pragma once
// The teaching cycle on the screen, without windows: what the session engine
// decides after an answer or a press of Submit is asked of the tutor's
// windows through a small view (SessionView), with the texts of the row, and
// every `judged` and `shown` record of the cycle is written through the
// engine's builders. The driver owns the rules every tutor shares: the work
// controls are locked while a box of the cycle is up, a Submit is judged
// once (a press that comes while one is being judged, or while a box is up,
// is dropped), and the next step or problem comes only once the box the
// student is in has been left.

#include <functional>
#include <string>
#include <vector>

#include "platform/base/transcript.h"
#include "shell/session/session_engine.h"

namespace shell {

// How the tutor's check took a submitted answer.
enum class Check {
  Empty,  // nothing was submitted
  Right,
  Wrong,
  ImproperFormat,  // not an answer of the step's form
  Slip,            // a slip the student can put right (see SessionEngine::Slip)
};

// The boxes of the cycle.
enum class SessionBox {
  Empty,               // nothing submitted
  Correct,             // the confirmation of a right answer
  Wrong,               // the wrong-answer box (its caption, for the record)
  WrongOffer,          // the offer to show the answer after wrong tries
  FormatBack,          // an improper format sent back
  FormatOffer,         // the offer to show the answer after improper formats
  FormatStrike,        // certification: an improper format's strike
  SlipBack,            // a slip sent back
  SlipOffer,           // the offer to show the answer after slips
  TooManyErrors,       // a certification ends failed
  ContinuePracticing,  // the practice set is over: go on?
  EarlyPass,           // the early pass: finish the problems?
  SetCompleted,        // a certification ends with its pass handed over before
};

// A box of the cycle as the view shows it.
struct SessionMessage {
  SessionBox box = SessionBox::Correct;
  std::string text;
  std::string title;         // empty: the tutor's own title
  bool question = false;     // Yes and No (else OK)
  bool exclamation = false;  // with the exclamation mark (else no icon, or the question mark)
};

// A piece of what the student is shown, for its `shown` record.
struct ShownPiece {
  std::string text;
  std::vector<platform::transcript::Table> tables;
  bool record = true;  // false: the tutor writes no record of it
  // The step the record names (-1: 0 for a new problem, else the engine's step).
  int step = -1;
};

// What the tutor's windows do for the driver.
class SessionView {
 public:
  virtual ~SessionView() = default;

  // The question as displayed, for the `judged` record.
  virtual std::string QuestionShown() = 0;
  // The step as the student sees it, for the records of the engine's `step`
  // (a step of the engine may be worked in parts the tutor numbers apart).
  virtual int StepShown(int step) { return step; }
  // The step has another part to be worked before the next step: the next
  // step comes as that part, the engine's step and its count of tries
  // started afresh.
  virtual bool StepHasAnotherPart() { return false; }
  // The strikes as the tutor counts them, for the `judged` records (a tutor
  // may count a practice step's wrong tries there).
  virtual int StrikesShown(int strikes) { return strikes; }
  // The answers of the set left after the current one, as the early pass
  // counts them (a step worked in parts counts its parts still to come, a
  // set whose problems' steps are drawn from sizes fixed for the set counts
  // by those); `answersLeft` is the engine's count. Negative: no early pass
  // here.
  virtual int AnswersLeft(int answersLeft) { return answersLeft; }
  // The student chose to finish the problems: the step just answered stays
  // on screen with its answer taken, and the next Submit judges it again.
  virtual bool EarlyPassKeepsStep() { return false; }
  // A box's text as the `judged` record gives it.
  virtual std::string RecordedText(const std::string& text) { return text; }
  // The text of a box: the row's, unless the tutor's state words it otherwise.
  virtual std::string BoxText(SessionBox /*box*/, const std::string& rowText) { return rowText; }
  // A box of the cycle, shown modally; true when it was answered Yes.
  virtual bool Message(const SessionMessage& message) = 0;
  // The work controls locked while a box is up, back as they were after it.
  virtual void LockWork(bool locked) = 0;
  // The strikes or the place in the set changed.
  virtual void ShowStatus() {}
  // The wrong-answer box, shown modeless; the tutor tells the driver how it
  // was left (SessionDriver::WrongBoxLeft).
  virtual void ShowWrongBox() = 0;
  // The step's answer shown (Submit's caption follows through ShowSubmitCaption).
  virtual ShownPiece ShowAnswer() = 0;
  virtual void ShowSubmitCaption(const std::string& caption) = 0;
  // The question's next step, and a new question (the engine has counted it).
  virtual ShownPiece NextStep() = 0;
  virtual ShownPiece NextProblem() = 0;
  // Practice goes on after the set: the first question again.
  virtual ShownPiece ContinuePracticing() { return NextProblem(); }
  // The wrong-answer box's second button in practice: the hint or the solution.
  virtual void Explain(const std::string& /*caption*/) {}
  // The set's windows closed (the engine is ended after it); then, after a
  // hand-over where there is one, the idle main window.
  virtual void CloseSet() = 0;
  virtual void BackToIdle() = 0;
  // The enrolment library's calls for the pass.
  virtual CertificateCalls Certificate() = 0;
  // The caption of Submit that submits the step's answer (a tutor may name
  // it by the step); the driver judges a press of it and shows it again
  // when a step or question comes.
  virtual std::string SubmitCaption() { return kSubmitAnswerCaption; }
  // A right answer moves on at once here (a step asked item by item goes on
  // to its next item); `rule` is DriverRules::rightMovesOn. Otherwise its
  // answer is shown and Submit moves on.
  virtual bool RightMovesOn(bool rule) { return rule; }
};

// How the tutor's rules of the cycle differ from the shared ones.
struct DriverRules {
  // A right answer moves on to the next step or question at once, its
  // answer not shown.
  bool rightMovesOn = false;
  // The hint or solution the wrong-answer box's second button opens holds
  // the work locked itself (its window unlocks it when it closes).
  bool explainKeepsLock = false;
  // Certification: the wrong-answer box's first button moves on at once
  // (as Submit would after the answer it shows).
  bool wrongBoxMovesOn = false;
  // How the `judged` record gives a slip sent back (a tutor may count a
  // partly right answer given one more chance as wrong).
  platform::transcript::Verdict slipVerdict = platform::transcript::Verdict::Refused;
  // Certification: a wrong answer's strike counts as its box comes up, after
  // the answer's `judged` record, which gives the strikes before it.
  bool strikeAtWrongBox = false;
  // Certification: the answer an improper format's strike shows is moved
  // past at once, to the next part, step or problem, as a right answer that
  // moves on is.
  bool formatStrikeMovesOn = false;
  // Certification: the early pass is asked also once a wrong answer's box is
  // left (its answer shown, or the explanation opened), that answer counting
  // down the answers left as a right one does.
  bool earlyPassAfterWrongBox = false;
  // The `judged` record of an improper format gives no message.
  bool improperRecordedBare = false;
};

class SessionDriver {
 public:
  SessionDriver(SessionEngine& engine, SessionView& view, DriverRules rules = {});

  SessionEngine& engine() { return engine_; }
  // A box of the cycle is up (the wrong-answer box among them).
  bool locked() const { return locks_ > 0 || wrongBoxUp_; }
  bool wrongBoxUp() const { return wrongBoxUp_; }

  // Submit pressed with its caption: the answer judged by `check` (called
  // only for the view's SubmitCaption), or the next step, problem or hand-over.
  // Dropped while a box is up, while an earlier press is being judged, or
  // with no set running.
  void Submit(const std::string& caption, const std::string& typed,
              const std::function<Check()>& check);
  // What the engine said follows (Submit's move on, or a tutor's own call).
  void Follow(Advance advance);
  // The wrong-answer box was left: by its first button (Try Again; in
  // certification Display Answer), or by its second (the hint or solution,
  // `caption` its caption). Either may come while ShowWrongBox runs.
  enum class WrongBoxExit { TryAgain, Explain };
  void WrongBoxLeft(WrongBoxExit exit, const std::string& caption = {});
  // The answer of the step shown now (also by the tutor's own commands).
  void ShowAnswer();
  // A box of the cycle, with the work locked while it is up; true on Yes.
  bool Message(SessionBox box);
  // A box of the tutor's own, locked as the cycle's are.
  bool Show(const SessionMessage& message);
  // The certification ends failed, and the set ended with its pass handed
  // over (as the End button does with a pass pending).
  void TooManyErrors();
  void HandOver();
  // The set ended (by End Practice, or the certification's End).
  void EndSet();
  // A `shown` record of what the tutor put up outside the cycle (a hint, a page).
  void WriteShown(const ShownPiece& piece, int step);
  void WriteShown(const std::string& text, int step) { WriteShown(ShownPiece{text, {}}, step); }

 private:
  void judge(const std::string& typed, Check check);
  // Submit's move on by `caption`: the next step or problem, or a hand-over.
  void moveOn(const std::string& caption);
  void right(const std::string& typed);
  void wrong(const std::string& typed, Response response);
  void improperFormat(const std::string& typed);
  void slip(const std::string& typed);
  void openWrongBox();
  // After the wrong-answer box was left in certification: the early pass, where the rules ask it.
  void afterWrongBox();
  // A right answer, or an answer shown, moved past: the step's next part,
  // the next step, or the next problem (or what ends the set).
  void moveOn();
  void offerAnswer(SessionBox box, bool triesAfreshOnNo);
  // The early pass asked; true when the set ended with it.
  bool offerEarlyPass();
  // A pass the set earned now handed over (the early pass taken, or the
  // set's last right answer), and the set ended.
  void handOverEarned();
  // `uncounted`: strikes the engine counted that the record does not give yet.
  void judged(const std::string& typed, platform::transcript::Verdict verdict,
              const std::string& text, int uncounted = 0);
  SessionMessage message(SessionBox box) const;
  std::string text(SessionBox box) const;
  void lock();
  void unlock();
  // Tells the view when the work's lock changes.
  void showLock();
  void closeSet();

  SessionEngine& engine_;
  SessionView& view_;
  DriverRules rules_;
  int locks_ = 0;
  bool wrongBoxUp_ = false;
  bool judging_ = false;
  bool workLocked_ = false;  // as the view was last told
};

}  // namespace shell
