/*
 * Passes the session driver's view calls on to the frame, turning message marks into box flags and
 * the pressed button into a bool.
 */
#include "tutors/payoff/lib/ui/cycle_view.h"

#include "platform/forms/dialogs.h"
#include "shell/session/session_skeleton.h"

namespace payoff::ui {

bool CycleView::Message(const shell::SessionMessage& m) {
  const int flags = m.question      ? forms::vbQuestion | forms::vbYesNo
                    : m.exclamation ? forms::vbExclamation
                                    : forms::vbInformation;
  // Only Yes gives true, so the result matters just for questions.
  return frame_.Message(m.text, flags, m.title) == forms::vbYes;
}

void CycleView::LockWork(bool locked) {
  if (locked)
    frame_.DisableControls();
  else
    frame_.EnableControls();
}

void CycleView::ShowStatus() { frame_.ShowStrikes(); }

void CycleView::ShowSubmitCaption(const std::string& caption) {
  forms::CommandButton* submit = frame_.sessionWindows().submit;
  if (submit == nullptr) return;
  submit->Caption(caption);
  // The answer caption is set and nothing more; any other caption also enables the button and
  // gives it the focus, if it is visible.
  if (caption == shell::kSubmitAnswerCaption) return;
  submit->Enabled(true);
  if (submit->Visible()) submit->SetFocus();
}

void CycleView::CloseSet() { frame_.EndSession(); }

void CycleView::BackToIdle() { frame_.ShowBackdrop(true); }

shell::CertificateCalls CycleView::Certificate() { return frame_.handOverCalls(); }

}  // namespace payoff::ui
