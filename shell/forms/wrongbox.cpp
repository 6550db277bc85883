#include "shell/forms/wrongbox.h"

#include <exception>

#include "shell/resources.h"
#include "shell/scaling.h"

namespace shell {

WrongBox::WrongBox() : forms::Form("wrongbox") {
  onLoad = [this] {
    FaceStep = 1;
    std::int16_t flag = 1;
    ScaleForm(*this, flag);
    if (onProgramLoad) onProgramLoad(*this);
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
