#include "shell/forms/wrongbox.h"

#include <QTimer>
#include <exception>

#include "platform/gui/window_title.h"
#include "shell/frame/resources.h"
#include "shell/frame/scaling.h"

namespace shell {

WrongBox::WrongBox() : forms::Form("wrongbox") {
  // It stands beside what the student was asked about, not over it.
  mustNotCover(true);
  // The student answers it before anything else: also where a tutor shows it
  // modeless (with the windows behind it disabled), it cannot be minimized
  // away and comes back in front when the window behind it is activated.
  holdsInput(true);
  onLoad = [this] {
    FaceStep = 1;
    // The program places, sizes and captions the box in design twips; the
    // scaling then moves and sizes it with its controls and fonts for the screen.
    if (onProgramLoad) onProgramLoad(*this);
    std::int16_t flag = 1;
    ScaleForm(*this, flag);
    if (onProgramScaled) onProgramScaled(*this);
    stripShift_ = 0;
    fitTitleStrip();
    // A window manager tells whether it draws the title once the box is on the
    // screen; the box is fitted again (and repainted) only when that changed.
    QTimer::singleShot(200, window(), [this] {
      if (IsLoaded() && TitleStrip.Visible() == platform::gui::titleDrawnFor(frame()))
        fitTitleStrip();
    });
  };
  Timer1.onTimer = [this] { faceTick(); };
  auto toTryAgain = [this] {
    if (!faceGivesFocus || faceGivesFocus()) tryagain.SetFocus();
  };
  Picture1.onClick = toTryAgain;
  Picture1.onGotFocus = toTryAgain;
}

void WrongBox::design() {
  Caption("Your answer is incorrect.");
  BorderStyle(forms::vbFixedDouble);
  ControlBox(false);
  MaxButton(false);
  MinButton(false);
  ShowInTaskbar(false);
  BackColor(forms::vbCyan);
  Move(2340, 1610, 4575, 1965);

  Picture1.Move(300, 240, 480, 480);
  Picture1.BorderStyle(0);
  Picture1.BackColor(forms::vbCyan);
  // The design face; the animation draws over it.
  const VaultBitmap face = loadVaultBitmap("face01.ico");
  if (face.bitmap) Picture1.picture(forms::Picture(*face.bitmap));

  Label1.Caption("Please choose one of the following:");
  Label1.Move(1020, 360, 3315, 285);
  Label1.BackColor(forms::vbCyan);

  tryagain.Caption("Try &Again");
  tryagain.Move(300, 960, 1815, 435);
  Command2.Caption("&Explain Error");
  Command2.Move(2400, 960, 1815, 435);

  Timer1.Interval(500);
  Timer1.Enabled(true);

  TitleStrip.Caption("Your answer is incorrect.");
  TitleStrip.BackColor(forms::vbActiveTitleBar);
  TitleStrip.ForeColor(forms::vbTitleBarText);
  TitleStrip.FontBold(true);
  TitleStrip.Visible(false);
}

void WrongBox::fitTitleStrip() {
  const bool wanted = !platform::gui::titleDrawnFor(frame());
  if (wanted) {
    TitleStrip.Caption(Caption());
    // One line of the caption's font with a little room, across the whole box.
    const double line = TextHeight("X");
    TitleStrip.Move(0, 0, ScaleWidth(), line * 1.3);
  }
  const double shift = wanted ? TitleStrip.Height() : 0;
  if (shift != stripShift_) {
    for (forms::Control* c : Controls())
      if (c != &TitleStrip && c->kind() != forms::ControlKind::Timer)
        c->Top(c->Top() + shift - stripShift_);
    stripShift_ = shift;
  }
  TitleStrip.Visible(wanted);
}

void WrongBox::faceTick() {
  try {
    if (FaceStep == 1) {
      LoadResourceBitmap(Picture1, "face02.ico");
      FaceStep = 2;
    } else if (FaceStep == 2) {
      LoadResourceBitmap(Picture1, "face01.ico");
      Timer1.Enabled(false);
    }
  } catch (const std::exception&) {
    // The animation's errors are ignored; the box keeps the face it has.
  }
}

WrongBox& wrongbox() {
  static auto* form = new WrongBox;
  return *form;
}

}  // namespace shell
