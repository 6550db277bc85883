#pragma once
// frmWork "Work Area": the network drawing on which the critical activities
// are chosen, the project-length panel (step 2), the times panel (steps 3 to
// 5) and the buttons Submit Answer, Tutor and End. The answer boxes take
// digits only; a paste is checked first.

#include <string>

#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/spread.h"
#include "platform/forms/textbox.h"
#include "platform/forms/threed.h"
#include "platform/forms/timer.h"

namespace pathanalysis::ui {

class PathTutor;

class WorkArea : public forms::Form {
 public:
  explicit WorkArea(PathTutor& app);

  forms::PictureBox Draw_Area{*this, "Draw_Area"};
  forms::Timer Timer1{*this, "Timer1"};
  forms::PictureBox Picture1{*this, "Picture1"};
  forms::Spread Spread1{*this, "Spread1"};  // the demonstration's precedence table
  forms::Label badge{*this, "label2_0"};
  forms::CommandButton Command4{*this, "Command4"};  // Submit Answer
  forms::CommandButton Command5{*this, "Command5"};  // Tutor
  forms::CommandButton Command6{*this, "Command6"};  // End Practice / End Certification
  forms::SSPanel step2Pnl{*this, "step2Pnl"};
  forms::Label step2Badge{*this, "label2_1"};
  forms::Label lengthCaption{*this, "label2_4"};
  forms::TextBox UsrText{*this, "UsrText_1"};
  forms::Label lengthAnswerCaption{*this, "label2_7"};
  forms::Label lengthAnswer{*this, "label2_8"};
  forms::SSPanel step3Pnl{*this, "step3Pnl"};
  forms::Label step3Badge{*this, "label2_2"};
  forms::Label st3Qlbl{*this, "st3Qlbl"};
  forms::Label st3lbl0{*this, "st3lbl_0"};
  forms::Label st3lbl1{*this, "st3lbl_1"};
  forms::TextBox step3UTxt0{*this, "step3UTxt_0"};
  forms::TextBox step3UTxt1{*this, "step3UTxt_1"};
  forms::Label answerCaption0{*this, "Label3_0"};
  forms::Label answerCaption1{*this, "Label3_1"};
  forms::Label answer0{*this, "Label3_2"};
  forms::Label answer1{*this, "Label3_3"};

  int FocusedTimesBox = 0;
  int FlashPhase = 0;

  // Types a key into the box with the focus through its key filter (scripts).
  void TypeKeys(const std::string& text);

 protected:
  void design() override;

 private:
  void loaded();
  void boxKey(forms::TextBox& box, int& keyAscii, int box_index);
  void boxKeyDown(forms::TextBox& box, int& keyCode, int shift);
  void pasteCheck(forms::TextBox& box, bool paste);
  PathTutor& app_;
};

}  // namespace pathanalysis::ui
