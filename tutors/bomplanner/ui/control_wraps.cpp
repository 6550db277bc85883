// The wrap of modal boxes and windows: the main menus and the work area's
// controls are saved and disabled while a box is up and come back in their
// saved states after it, with the focus where the step needs it.
#include "tutors/bomplanner/ui/bom_app.h"

namespace bomplanner::ui {

void BomTutor::bindWraps() {
  MainWindow& m = *main_;
  auto menu = [](forms::Menu& item) {
    return ControlWrap::Switch{[&item] { return item.Enabled(); },
                               [&item](bool v) { item.Enabled(v); }};
  };
  menus_.Bind(kSlotPractice, menu(m.mnupract));
  menus_.Bind(kSlotDemonstration, menu(m.mnudemo));
  menus_.Bind(kSlotCertification, menu(m.mnucert));
  menus_.Bind(kSlotOptions, menu(m.mnuopt));
  menus_.Bind(kSlotQuit, menu(m.mnuquit));
  // The work area's controls count only while it is loaded: a state restored
  // after the session ended must not load it again.
  WorkArea* u = user_.get();
  auto control = [u](forms::Control& c) {
    return ControlWrap::Switch{[u, &c] { return u->IsLoaded() && c.Enabled(); },
                               [u, &c](bool v) {
                                 if (u->IsLoaded()) c.Enabled(v);
                               }};
  };
  work_.Bind(kSlotSubmit, control(u->cmdsubmit));
  work_.Bind(kSlotTutor, control(u->cmdtutor));
  work_.Bind(kSlotEnd, control(u->CMDEND));
  work_.Bind(kSlotClear, control(u->cmdreset));
  work_.Bind(kSlotHelp, control(u->cmdhelp));
  work_.Bind(kSlotUndo, control(u->CmdUndo));
  work_.Bind(kSlotDelete, control(u->cmddelete));
  // The branch buttons are made when the work area loads: they are looked up
  // then, so that binding them loads nothing (the pictures of the work area
  // load from the program folder, which start-up names later).
  for (int k = 1; k <= 4; ++k)
    work_.Bind(kSlotBranch1 + static_cast<std::size_t>(k - 1),
               ControlWrap::Switch{[u, k] { return u->IsLoaded() && u->Command1[k].Enabled(); },
                                   [u, k](bool v) {
                                     if (u->IsLoaded()) u->Command1[k].Enabled(v);
                                   }});
  work_.Bind(kSlotBranchLabel, control(u->Label3));
  work_.Bind(kSlotHScroll, control(u->HScroll1));
  work_.Bind(kSlotVScroll, control(u->VScroll1));
}

void BomTutor::setMenu(MenuSlot slot, bool enabled) { menus_.Set(slot, enabled); }

void BomTutor::DisableControls() { menus_.Disable(); }

void BomTutor::EnableControls() {
  menus_.Enable();
  if (menus_.Held()) return;
  setCaption();
  if (!s_.running() && main_->Enabled()) main_->SetFocus();
}

void BomTutor::DisableSessionControls() {
  // During the tour: its buttons, the overlay's buttons and both timers.
  if (s_.mode() == Mode::Demonstration) {
    if (demo_) demo_->Disable();
    return;
  }
  if (!s_.running()) return;
  if (!work_.Held()) {
    if (treeans_->IsLoaded()) treeans_->Command1.Enabled(false);
    main_->mnuopt.Enabled(false);
  }
  work_.Disable();
}

void BomTutor::EnableSessionControls() {
  if (s_.mode() == Mode::Demonstration) {
    if (demo_) demo_->Enable();
    return;
  }
  if (!work_.Held()) return;
  work_.Enable();
  if (work_.Held()) return;
  if (treeans_->IsLoaded()) treeans_->Command1.Enabled(true);
  if (!s_.running()) return;
  main_->mnuopt.Enabled(true);
  if (!user_->IsLoaded() || !user_->Enabled()) return;
  WorkArea& u = *user_;
  const int step = CurrentStep();
  if (step == 2 && u.cmdsubmit.Enabled()) u.cmdsubmit.SetFocus();
  if ((step == 3 || step == 4) && u.bill.Visible() && u.bill.Enabled()) {
    u.bill.SetFocus();
    u.bill.MakeActive(u.bill.Col(), u.bill.Row());
  }
  const std::string caption = u.cmdsubmit.Caption();
  if (u.cmdsubmit.Enabled() && (caption.rfind("&N", 0) == 0 || caption.rfind("&C", 0) == 0))
    u.cmdsubmit.SetFocus();
}

}  // namespace bomplanner::ui
