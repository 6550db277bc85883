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

  std::int16_t FaceStep = 0;
  // Whether the focus moves to "Try &Again" from the face (the control-chart
  // template does so only in practice and certification).
  std::function<bool()> faceGivesFocus;
  // The program's own load step (after the common one).
  std::function<void(WrongBox&)> onProgramLoad;

  // One tick of the face animation.
  void faceTick();

 protected:
  void design() override;
};

WrongBox& wrongbox();

}  // namespace shell
