#pragma once
// wrongbox, common part: "Your answer is incorrect." with a face that changes
// twice, half a second apart, after the box is shown ("face02.ico", then
// "face01.ico"), and the left button "Try &Again". What the buttons do belongs
// to each program, through the hooks.

#include <cstdint>
#include <functional>

#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/timer.h"

namespace shell {

class WrongBox : public forms::Form {
 public:
  WrongBox();

  forms::Label Label1{*this, "Label1"};
  forms::PictureBox Picture1{*this, "Picture1"};
  forms::CommandButton tryagain{*this, "tryagain"};
  forms::CommandButton Command2{*this, "Command2"};
  forms::Timer Timer1{*this, "Timer1"};
  // The caption "Your answer is incorrect." as a title strip inside the box,
  // shown where no window manager draws the box's title (and hidden where one does).
  forms::Label TitleStrip{*this, "TitleStrip"};

  std::int16_t FaceStep = 0;
  // Whether the focus moves to "Try &Again" from the face (the control-chart
  // template does so only in practice and certification).
  std::function<bool()> faceGivesFocus;
  // The program's own load step: its place and size in design twips, its
  // captions. It runs before the box is scaled.
  std::function<void(WrongBox&)> onProgramLoad;
  // What the program does once the box is scaled (fonts of a screen class).
  std::function<void(WrongBox&)> onProgramScaled;

  // One tick of the face animation.
  void faceTick();
  // Shows or hides the title strip by whether the box's title is drawn, and
  // moves the box's contents below it.
  void fitTitleStrip();

 protected:
  void design() override;

 private:
  double stripShift_ = 0;  // twips the contents stand lower for the strip
};

WrongBox& wrongbox();

}  // namespace shell
