#pragma once
// The work area of level C and certification (frmAnswer): the drawing box
// with its eight tool buttons, Help and Clear, the question, the answer box
// of the later steps, and Submit, Tutor and End; the input dialog that asks
// a reliability or two object numbers (frminput); and the form that shows
// the correct drawing (frmCorrectAns).

#include <string>

#include "platform/forms/buttons.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/textbox.h"
#include "platform/forms/threed.h"
#include "tutors/reliable/engine/drawing_editor.h"

class QImage;

namespace reliable::ui {

// The picture of drawing tool `tool` (0 Move .. 7 Undo) on its button: up
// (0), down (1) or disabled (2).
QImage ToolButtonImage(int tool, int state);
// The face of a tool button as the pages show it: its picture on the grey
// face inside a raised edge, 36 pixels square (34 for Edit).
QImage ToolButtonFace(int tool);

class WorkArea : public forms::Form {
 public:
  WorkArea();
  forms::PictureBox Picture1{*this, "Picture1"};
  forms::ControlArray<forms::SSRibbon> DrawTool{*this, "DrawTool"};
  forms::SSPanel Panel3D1{*this, "Panel3D1"};
  forms::CommandButton cmdHelp{*this, "cmdHelp"};
  forms::CommandButton cmdClear{*this, "cmdClear"};
  forms::SSPanel Panel3D2{*this, "Panel3D2"};
  forms::Label lblQuestion{*this, "lblQuestion"};
  forms::Label Label1{*this, "Label1"};
  forms::TextBox txtAns{*this, "txtAns"};
  forms::Label Label2{*this, "Label2"};
  forms::Label Label3{*this, "Label3"};
  forms::CommandButton cmdSubmit{*this, "cmdSubmit"};
  forms::CommandButton cmdTutor{*this, "cmdTutor"};
  forms::CommandButton cmdExit{*this, "cmdExit"};

  std::string LastValidText;
  bool axesShown = false;

  // The drawing as it stands, with the gesture in progress and the axes.
  void Render(const DrawingEditor& editor);
  // A new object's box before its reliability is asked.
  void DrawProvisional(double x, double y, bool component, int number);
  // The standard picture of the system (on this box or on the Correct Answer form).
  static void DrawCorrectSystem(forms::PictureBox& box, const ReliabilitySystem& system,
                                bool onCorrectAnswerForm);
  // The row of step boxes under the standard picture after step k.
  void MarkStep(const ReliabilitySystem& system, int finished);
  // Step `step`'s box showing the correct value.
  void ShowStepAnswer(int step, const std::string& value);

 protected:
  void design() override;
};

class InputDialog : public forms::Form {
 public:
  InputDialog();
  forms::Label Label1{*this, "Label1"};
  forms::Label Label2{*this, "Label2"};
  forms::TextBox Text1{*this, "Text1"};
  forms::CommandButton Command1{*this, "Command1"};
  forms::CommandButton Command2{*this, "Command2"};

  // Asks one request of a tool (the student's answer to it); empty when
  // cancelled.
  std::string Ask(const std::string& request, const Drawing& drawing, int editSwitchSlot,
                  bool problemGridShown, forms::Form* owner);

 protected:
  void design() override;

 private:
  int kind_ = 1;
  std::string result_;
};

class CorrectAnswerForm : public forms::Form {
 public:
  CorrectAnswerForm();
  forms::PictureBox Picture1{*this, "Picture1"};

 protected:
  void design() override;
};

}  // namespace reliable::ui
