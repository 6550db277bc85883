// The demonstration mode and the help pages in the program: the
// Demonstration menu starts the tour over the main window, End Demo leaves
// it; the work area's Help button shows the page of the step.
#include "shell/frame/state.h"
#include "tutors/bomplanner/ui/app_texts.h"
#include "tutors/bomplanner/ui/bom_app.h"

namespace bomplanner::ui {

void BomTutor::bindDemonstration() {
  demo::DemoHost host;
  host.resetAnswerPictures = [this] { main_->ResetAnswerButtons(); };
  host.showFrames = [this](bool shown) {
    main_->Frame3D1.Visible(shown);
    main_->Frame3D2.Visible(shown);
  };
  host.showScoreBoard = [this] {
    main_->Label2.Caption("0");
    main_->Label4.Caption("4");
    main_->Label8.Caption("3");
  };
  host.ended = [this] { endDemonstration(); };
  demo_ = std::make_unique<demo::Demonstration>(std::move(host));
  help_ = std::make_unique<help::HelpWindow>();
  main_->mnudemo.onClick = [this] { StartDemonstration(); };
  user_->cmdhelp.onClick = [this] { OpenHelp(); };
}

void BomTutor::StartDemonstration() {
  MainWindow& m = *main_;
  s_.StartDemonstration();
  setCaption();
  for (MenuSlot slot : {kSlotPractice, kSlotDemonstration, kSlotCertification, kSlotQuit})
    setMenu(slot, false);
  setMenu(kSlotOptions, true);
  for (forms::Menu* menu : {&m.mnusize, &m.mnutree, &m.mnubill, &m.mnumaster}) menu->Enabled(false);
  m.Picture1.Visible(false);
  m.Frame3D1.Visible(false);
  m.Frame3D2.Visible(false);
  m.toolbar.Visible(true);
  m.relayout();
  demo_->Start();
}

// End Demo: the tour's windows are gone; the program is back where no
// session runs.
void BomTutor::endDemonstration() {
  s_.EndSession();
  restoreIdleMenus();
  EnableControls();
}

void BomTutor::OpenHelp() {
  if (!user_->IsLoaded()) return;
  DisableSessionControls();
  help_->ShowFor(user_->Caption(), *main_, shell::SessionModeName(s_.mode()));
  EnableSessionControls();
}

}  // namespace bomplanner::ui
