// The share of the bracket around modal boxes, of the focus and of the end of
// a session that every program of the family does alike to its session
// windows.
#include <initializer_list>
#include <string>

#include "platform/forms/dialogs.h"
#include "platform/forms/types.h"
#include "shell/forms/wrongbox.h"
#include "shell/frame/state.h"
#include "tutors/payoff/lib/ui/payoff_frame.h"

namespace payoff::ui {

bool PayoffFrame::BracketWrongBox(bool enabled) {
  // The flag alone decides the result: with WrongBoxOpen at 1 the caller is told to stop even if
  // the box is not loaded.
  if (session_.WrongBoxOpen != 1) return false;
  shell::WrongBox& box = shell::wrongbox();
  if (box.IsLoaded()) {
    box.tryagain.Enabled(enabled);
    if (box.Command2.Visible()) box.Command2.Enabled(enabled);
  }
  return true;
}

bool PayoffFrame::DisableAnswerWindow() {
  const SessionWindows& w = windows_;
  if (w.answer == nullptr || !w.answer->IsLoaded()) return false;
  for (forms::Control* c :
       std::initializer_list<forms::Control*>{w.exit, w.submit, w.tutor, w.answerBox, w.help})
    if (c != nullptr) c->Enabled(false);
  // Printing keeps the windows themselves enabled; the buttons and the box are already off by now.
  if (session_.PrintKeepsWindows == 1) return true;
  w.answer->Enabled(false);
  if (w.problem != nullptr) w.problem->Enabled(false);
  // Practice has its counters, certification its score board, so only the set that belongs to the
  // mode is touched.
  if (cycle_.practice()) {
    for (forms::Form* f : {w.question, w.step})
      if (f != nullptr) f->Enabled(false);
  } else if (w.score != nullptr && w.score->IsLoaded()) {
    w.score->Enabled(false);
  }
  return true;
}

// Exit, Submit, Help and the answer box, which DisableAnswerWindow turns off, are not turned on
// here; only Tutor is, and only in practice.
void PayoffFrame::EnableSessionParts() {
  const SessionWindows& w = windows_;
  if (w.answer != nullptr) w.answer->Enabled(true);
  if (w.problem != nullptr) w.problem->Enabled(true);
  if (cycle_.practice()) {
    if (w.tutor != nullptr) w.tutor->Enabled(true);
    for (forms::Form* f : {w.question, w.step})
      if (f != nullptr) f->Enabled(true);
  } else if (w.score != nullptr && w.score->IsLoaded()) {
    w.score->Enabled(true);
  }
}

void PayoffFrame::FocusSessionWindow() {
  forms::Form* f = cycle_.demonstration() ? windows_.demo : windows_.answer;
  // A window that is unloaded, disabled or hidden is passed over, and the focus stays where it
  // was.
  if (f != nullptr && f->IsLoaded() && f->Enabled() && f->Visible()) f->SetFocus();
}

void PayoffFrame::KeepAnswerWindowEnabled() {
  if (windows_.answer != nullptr && windows_.answer->IsLoaded()) windows_.answer->Enabled(true);
}

void PayoffFrame::ParkAndUnload(std::initializer_list<forms::Form*> windows) {
  const float xf = shell::state().XFactor;
  for (forms::Form* f : windows)
    if (f != nullptr && f->IsLoaded()) {
      // Moved away before the unload; at an XFactor of 1.25 the left edge goes to 37500. Null and
      // unloaded entries are skipped, so callers may pass their whole list.
      f->Left(30000 * xf);
      f->Unload();
    }
}

bool PayoffFrame::AskToContinuePracticing() {
  // Only Yes gives true. Message brackets the box, so the controls are back on when the answer
  // returns.
  return Message(cycle_.settings().continuePracticingText, forms::vbYesNo | forms::vbQuestion,
                 "Next Session") == forms::vbYes;
}

bool PayoffFrame::AskToFinishProblems() {
  return Message(cycle_.settings().earlyPassText, forms::vbQuestion | forms::vbYesNo,
                 "Congratulations") == forms::vbYes;
}

bool PayoffFrame::ConfirmEndCertification() {
  return Message("Are you sure you want to exit\nCertification Mode?",
                 forms::vbQuestion | forms::vbYesNo, "End Certification") == forms::vbYes;
}

void PayoffFrame::ShowStrikes() {
  if (windows_.score != nullptr && windows_.score->IsLoaded())
    windows_.score->Nostrikes.Caption(std::to_string(cycle_.strikes()));
}

void PayoffFrame::FailCertification() {
  // Shown while the certification still runs, so the bracket inside Message covers the session's
  // windows too.
  Message(cycle_.settings().tooManyErrorsText, forms::vbInformation);
  CloseSessionWindows();
  ParentWindow& m = *parent_;
  m.Enabled(true);
  // The cycle ends before SetModeCaption, which takes the caption from its mode.
  cycle_.End();
  m.EnableTopMenus(true);
  m.mnuDemo.Enabled(HasDemonstration());
  SetModeCaption();
  ShowBackdrop(true);
}

}  // namespace payoff::ui
