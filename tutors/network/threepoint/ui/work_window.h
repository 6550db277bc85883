#pragma once
// frmWork ("Work Area"): the drawing area with the tool palette (Move,
// Circle, Line, Erase, Undo; Select in the selection steps), the question and
// step panel and the buttons Problem, Clear, Help, Submit Answer, Tutor and
// End. Pressing, dragging and releasing on the drawing area draws XOR rubber
// bands and hands the action to the network editor.

#include <array>

#include "platform/forms/buttons.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/drawn.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/spread.h"
#include "platform/forms/textbox.h"
#include "platform/forms/threed.h"
#include "tutors/network/lib/drawing_tools.h"

namespace threepoint::ui {

class ThreePointTutor;

using network::Tool;

class WorkWindow : public forms::Form, public network::WorkAreaDrawing {
 public:
  explicit WorkWindow(ThreePointTutor& app);

  forms::Spread Spread1{*this, "Spread1"};  // the answer grid
  forms::SSPanel pnlquestion{*this, "pnlquestion"};
  forms::Label pnllbl{*this, "pnllbl"};          // the item's activity or path
  forms::TextBox pnltxtans{*this, "pnltxtans"};  // the answer box
  forms::Label lblcorrect{*this, "lblcorrect"};  // the correct value after a wrong answer
  forms::PictureBox Picture1{*this, "Picture1"};
  // The score panels: Panel3D1 in demonstration and practice ("Question" and
  // "Step" with lblSt(1) "1 of 3", lblSt(2) "1 of 7"), Panel3D2 in
  // certification (the question, the step, the strikes allowed and made).
  forms::SSPanel Panel3D1{*this, "Panel3D1"};
  forms::Label Label6{*this, "Label6"};  // "Question"
  forms::Label Label7{*this, "Label7"};  // "Step"
  forms::ControlArray<forms::Label> lblSt{*this, "lblSt"};
  forms::SSPanel Panel3D2{*this, "Panel3D2"};
  forms::Label Label2{*this, "Label2"};  // "Question"
  forms::Label currentQnum{*this, "currentQnum"};
  forms::Label Label3{*this, "Label3"};  // "Step"
  forms::Label currentStep{*this, "currentStep"};
  forms::ControlArray<forms::Label> Label1{*this, "Label1"};  // (3) "of 3", (0) "of 7"
  forms::Label Label8{*this, "Label8"};                       // "Strikes allowed:"
  forms::Label MaxStrikes{*this, "MaxStrikes"};
  forms::Label Label9{*this, "Label9"};  // "Strikes:"
  forms::Label NoStrikes{*this, "NoStrikes"};
  forms::CommandButton Command3{*this, "Command3"};  // Problem
  forms::CommandButton Command2{*this, "Command2"};  // Clear
  forms::CommandButton Command1{*this, "Command1"};  // Help
  forms::CommandButton Command4{*this, "Command4"};  // Submit Answer
  forms::CommandButton Command5{*this, "Command5"};  // Tutor
  forms::CommandButton Command6{*this, "Command6"};  // End

  Tool currentTool() const { return tool_; }
  void ChooseTool(Tool tool);
  // The mouse on the drawing area (pixels), left button.
  void Press(double x, double y);
  void Drag(double x, double y);
  void Release(double x, double y);
  // Clears the area and draws the current network.
  void Redraw();
  // Shows the step's controls and captions.
  void ShowStep();
  // Undo and Clear enabled by what there is to undo or clear.
  void RefreshButtons() { refreshButtons(); }
  // The answer grid as the question flow has it.
  void ShowGrid();
  // Picture1 where a place is given for the design's button panel, twips:
  // that panel begins kButtonPanelBand design twips above its score panel
  // and buttons, an empty band over the question panel, which Picture1 here
  // leaves out (its panels and buttons stand at its top); the band, scaled,
  // is added to the top.
  static constexpr double kButtonPanelBand = 860;
  void PlaceButtonPanel(double left, double top);
  // The answer box's text, and typing into it as the keyboard does (each
  // character through the key filter; Enter submits).
  std::string AnswerText() const { return pnltxtans.Text(); }
  void TypeAnswer(const std::string& keys);
  // The six buttons and the answer box locked while a box is up, or back as the step has them.
  void LockButtons(bool locked);

 protected:
  void design() override;

 private:
  void loaded();
  void designScorePanels();
  void releaseErase(double x, double y);
  void undo();
  void clearAnswer();
  // A `shown` record of the grid as Clear left it.
  void recordClearedGrid() const;
  // A record of the grid cell of the value asked and whether it stands in
  // view, once for each cell asked.
  void recordAskedCell(int col, int row);
  void refreshButtons();
  void layOut();
  void answerKey(int& key);
  void answerChanged();
  bool pasteAllowed();
  ThreePointTutor& app_;
  std::string lastGoodAnswer_;
  int answerResets_ = -1;
  int laidOutStep_ = -1;
  std::array<int, 4> lastAsked_{};  // question, step, column, row last recorded
  bool showing_ = false;
  Tool tool_ = Tool::None;
  bool dragging_ = false;
  network::ToolDrag drag_;
};

}  // namespace threepoint::ui
