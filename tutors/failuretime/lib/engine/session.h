#pragma once
// The session of the failure-time tutors, without windows: the mode menus'
// starts, the Answer window's Submit and End buttons, the three outcomes of
// an answer (correct, wrong, scale mistake), the display of the correct
// answer, the wrong-answer box's two choices and the certificate calls. The
// counting (problems and parts, tries, improper formats, strikes, the
// assured pass, the end of a set, the Submit captions) is the shell's
// session engine on the template's row, and what follows an answer is the
// shell's session driver; this is the driver's view of the template (the
// scale mistake's wording is the template's own). What it shows and asks
// goes through the host; the problems come from the tutor's generator
// (ProblemSource).

#include <string>

#include "platform/base/transcript_verdict.h"
#include "platform/forms/language/random.h"
#include "shell/session/session_commands.h"
#include "shell/session/session_driver.h"
#include "shell/session/session_engine.h"
#include "tutors/failuretime/lib/engine/problem_state.h"

namespace failuretime {

// The session engine's mode is the tutor's.
using Mode = shell::SessionMode;

inline constexpr const char* kSubmitCaption = "&Submit Answer";
inline constexpr const char* kNextPartCaption = "&Next Part";
inline constexpr const char* kNextProblemCaption = "&Next Problem";
inline constexpr const char* kCertificateCaption = "&Certificate";
inline constexpr const char* kEndPracticeCaption = "&End Practice";
inline constexpr const char* kEndCertificationCaption = "&End Certification";
inline constexpr int kPartsPerProblem = 3;

// A tutor's problem generator: the problems and their three parts.
class ProblemSource {
 public:
  virtual ~ProblemSource() = default;
  virtual ProblemState& State() = 0;
  // A practice or certification session starts: the type histories are
  // emptied (what carries over from one session to the next stays).
  virtual void StartSession() = 0;
  // The problem of the set's question `question` (the session engine counts
  // them) and its first part.
  virtual void NewProblem(int question, forms::RandomSource& random) = 0;
  // The part `part` of the current problem.
  virtual void NextPart(int part, forms::RandomSource& random) = 0;
};

// What the session shows and asks. Box frames itself with DisableControls
// and EnableControls.
class SessionHost {
 public:
  virtual ~SessionHost() = default;
  // A message box; returns the button (forms::vbOK, vbYes, vbNo ...).
  virtual int Box(const std::string& text, int flags, const std::string& title) = 0;
  // The main window's caption of the session's mode, and its mode menus
  // disabled, as a session starts.
  virtual void ShowModeCaption(const std::string& caption) { (void)caption; }
  virtual void DisableModeMenus() {}
  // The session's windows come up (practice or certification) or go.
  virtual void OpenSessionWindows() = 0;
  virtual void CloseSessionWindows() = 0;
  // A new problem, or a new part of it, is on show.
  virtual void ShowProblem() = 0;
  virtual void ShowPart() = 0;
  // The Answer window follows the view (captions, the shown answer, what is enabled).
  virtual void Refresh() = 0;
  // The wrong-answer box: returns when one of its buttons was pressed
  // (which calls TryAgain or ViewAnswer).
  virtual void OpenWrongBox() = 0;
  // The wrong-answer box's second button: the Tutor window on hint HintLevel
  // (practice) or the worked solution (certification), modal; true when the
  // solution was drawn, so that the correct answer is shown.
  virtual bool OpenTutor() = 0;
  // Certificates (the enrolment library).
  virtual void ShowCertCode(int firstTime) = 0;
  // Whether the code was registered (the records may stay busy).
  virtual bool RegisterCertCode() = 0;
  virtual void PrintCertFromModule() = 0;
  virtual int CertificationSeries() = 0;  // -1: unchanged
  // Every hint level of the current part has been shown in the Tutor window.
  virtual bool AllHintsSeen() const { return false; }
};

struct SessionSettings {
  std::string programTitle;
  int questionsPerSession = 5;
  int strikesAllowed = 2;
  // The texts that differ between the tutors of the template.
  std::string correctText = "                 Correct Answer!";
  std::string continuePracticeText =
      "You have completed the practice session.\nWould you like to continue practicing?";
  std::string improperCertificationText =
      "The answer that you have entered is not in the proper format.  Click on OK to have the "
      "answer displayed.";
  std::string improperPracticeText =
      "The answer that you have entered is not in the proper format.  Please correct your answer "
      "and submit it again!";
  // A scale mistake counts as a wrong try: in practice it is explained up to
  // the third strike (the fourth brings the question alone), in certification
  // the first one of a part gives one chance and takes the strike back; the
  // boxes are titled "Your answer is incorrect.". Otherwise scale mistakes are
  // counted apart from the strikes.
  bool scaleMistakeIsWrongTry = false;
  // The advice after the fourth wrong try names "Display Solution" once every
  // hint level of the part was seen (SessionHost::AllHintsSeen), else
  // "Display Hint"; otherwise it names "Display Solution" only on the
  // session's last part.
  bool adviceByHintsSeen = false;
};

// The template's row of the teaching cycle for the tutor `tutor`: five
// problems of three parts, two strikes, the pass assured once the parts left
// cannot cost it, four wrong tries or improper formats of a part before the
// offer to show the answer.
shell::SessionSettings SessionRules(const SessionSettings& settings, const std::string& tutor);

// What the Answer window shows, as the session leaves it.
struct AnswerView {
  std::string submitCaption = kSubmitCaption;
  std::string endCaption = kEndPracticeCaption;
  bool answerShown = false;  // "Correct Answer:" and the answer visible, the box locked
  std::string shownAnswer;
  bool entryLocked = false;  // the answer box and Help disabled after the last part
  bool clearEntry = false;   // the host empties the answer box (read and reset by the host)
};

class Session : private shell::SetHooks, private shell::SessionView {
 public:
  Session(SessionSettings settings, ProblemSource& source, SessionHost& host,
          forms::RandomSource& random);

  // ---- state (program-wide globals of the tutor) ----
  Mode mode() const { return cycle_.mode(); }
  // Certification: the strikes of the session; practice: the wrong tries of the part.
  int StrikeCount() const;
  // The session has reached its assured pass.
  bool CertificationPassed() const { return cycle_.earlyPassAsked(); }
  // A pass whose code is still to be shown and registered.
  bool CodePending() const { return cycle_.passPending(); }
  const shell::SessionEngine& cycle() const { return cycle_; }
  int HintLevel = 1;
  bool PrintingCertificate = false;
  bool CertificationSeriesBarred = false;  // after the first registration of the run
  bool WrongBoxShown = false;
  AnswerView view;

  const SessionSettings& settings() const { return settings_; }
  ProblemState& problem() { return source_.State(); }

  // ---- the mode menus and the End button ----
  // Practice and Certification: the shell's commands on this session's sets.
  shell::SessionCommands& Commands() { return commands_; }
  void StartDemonstration();
  void EndSession();
  void EndButton();

  // ---- the Answer window ----
  // The Submit button (also Enter in the answer box) with the box's text.
  void Submit(const std::string& entry);
  // The wrong-answer box's buttons.
  void TryAgain();
  void ViewAnswer();
  // The correct answer shown; the Submit button moves on.
  void ShowCorrectAnswer();
  // A `shown` record of what the tutor put up outside the cycle (a page, a table).
  void WriteShown(const shell::ShownPiece& piece, int step) { driver_.WriteShown(piece, step); }

  // ---- Options and quitting ----
  void PrintCertificate();
  void ChangeCertificationSeries(int& series);
  void RegisterCertification();
  // The quit step: a passed certification whose code is pending is registered.
  void Quit();

 private:
  // How the template's check took an answer; the scale mistake's wording.
  shell::Check check(const std::string& entry);
  shell::CertificateCalls certificateCalls();
  // shell::SetHooks: the generator's session, the Answer window's view and
  // the session's windows; the first problem.
  void ShowModeCaption(const std::string& caption) override { host_.ShowModeCaption(caption); }
  void DisableModeMenus() override { host_.DisableModeMenus(); }
  void LayOutSet(shell::SessionMode mode) override;
  void FirstProblem(shell::SessionMode mode) override;
  // shell::SessionView: the template's boxes, the Answer window's states,
  // the generator's problems and parts, the certificate calls.
  std::string QuestionShown() override { return problem().QuestionText; }
  int StrikesShown(int /*strikes*/) override { return StrikeCount(); }
  std::string BoxText(shell::SessionBox box, const std::string& rowText) override;
  bool Message(const shell::SessionMessage& message) override;
  void LockWork(bool /*locked*/) override {}
  void ShowStatus() override;
  void ShowWrongBox() override;
  shell::ShownPiece ShowAnswer() override;
  void ShowSubmitCaption(const std::string& caption) override;
  shell::ShownPiece NextStep() override;
  shell::ShownPiece NextProblem() override;
  shell::ShownPiece ContinuePracticing() override;
  void Explain(const std::string& caption) override;
  void CloseSet() override;
  void BackToIdle() override;
  shell::CertificateCalls Certificate() override;
  // A new part awaits its answer: the Answer window's first state.
  void awaitAnswer();
  // The part on show, for its `shown` record (with the Answer window's caption).
  shell::ShownPiece partShown();
  // After the set's last part was answered right, the answer box and Help
  // are locked under the box that ends the set.
  void lockEntryAfterLastPart();
  bool lastPart() const { return cycle_.lastStep(); }
  bool lastProblem() const { return cycle_.lastQuestion(); }
  std::string moveOnQuestion(const std::string& opening) const;

  // The answer just checked was a scale mistake: its words (empty for
  // none), and whether it counts as a wrong try told by a box of its own.
  struct Scale {
    std::string opening;
    std::string target;
    bool wrongTry = false;
  };

  SessionSettings settings_;
  shell::SessionEngine cycle_;
  shell::SessionCommands commands_;
  shell::SessionDriver driver_;
  // The wrong tries that brought the offer to show the answer, while it is
  // asked (the engine counts afresh at the offer; the records name them).
  int offerTries_ = 0;
  Scale scale_;
  bool lastPartRight_ = false;  // the set's last part was answered right
  ProblemSource& source_;
  SessionHost& host_;
  forms::RandomSource& random_;
};

}  // namespace failuretime
