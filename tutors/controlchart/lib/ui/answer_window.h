#pragma once
// limits, "Control Chart": the answer window of practice and certification.
// Its upper half is the chart being built, its lower half the frame with the
// question of the current step, the answer box or the two option buttons,
// and the buttons Submit, Tutor, End and Help. The window filters what the
// student types and hands the accepted text to the session engine; it draws
// what the engine reports (steps, accepted and displayed answers).

#include <memory>
#include <string>
#include <vector>

#include "platform/forms/buttons.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/drawn.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/spread.h"
#include "platform/forms/textbox.h"
#include "platform/forms/threed.h"
#include "tutors/controlchart/lib/ui/chart_surface.h"

namespace controlchart::ui {

class ChartTutor;

class AnswerWindow : public forms::Form {
 public:
  explicit AnswerWindow(ChartTutor& app);

  forms::Line Line1{*this, "Line1"};
  forms::Line Line2{*this, "Line2"};
  forms::ControlArray<forms::Line> line8{*this, "line8"};
  forms::ControlArray<forms::Label> CenterLine{*this, "CenterLine"};
  forms::SSFrame Frame3D1{*this, "Frame3D1"};
  forms::Label question{*this, "question"};
  forms::Label Label7{*this, "Label7"};
  forms::Shape Shape1{*this, "Shape1"};
  forms::TextBox solution{*this, "solution"};
  forms::Label Label5{*this, "Label5"};
  forms::Label Label6{*this, "Label6"};
  forms::Label Label2{*this, "Label2"};
  forms::Label Label3{*this, "Label3"};
  forms::Label Label4{*this, "Label4"};
  // 0 the step-5 question, 1..6 the observations of a next sample, 7 its
  // statistic, 8.. observations 7.. of a tutor with larger samples.
  forms::ControlArray<forms::Label> Label1{*this, "Label1"};
  // The item of Label1 that shows observation i (1-based) of a next sample,
  // and how many observations the window shows.
  static int ObservationLabel(int i) { return i <= 6 ? i : i + 1; }
  int ObservationLabels() const { return observationLabels_; }
  // The grid whose one row holds a next sample's observations, for a tutor
  // that shows them so (nullptr for one that shows them in labels).
  forms::Spread* Grid1() { return grid_.get(); }
  // Shows a next sample's observations, written, in the labels or the grid;
  // an empty list hides them.
  void ShowObservations(const std::vector<std::string>& texts);
  // The observations the window shows under the question, from its labels
  // or from its grid, in order.
  std::vector<std::string> ShownObservations();
  forms::ControlArray<forms::SSOption> option3d1{*this, "option3d1"};
  forms::CommandButton submit{*this, "submit"};
  forms::CommandButton cmdTutor{*this, "cmdTutor"};
  forms::CommandButton Endpract{*this, "Endpract"};
  forms::CommandButton cmdHelp{*this, "cmdHelp"};

  // The chart of the current problem on this window.
  ChartSurface Chart();

  // What the engine reports, drawn here.
  void ShowNewProblem();
  void ShowStep(int step);
  void ShowAccepted(int step);
  void ShowAnswer(int step);

  // Places the answer row (the white frame shape, the answer box and
  // "Answer:") at these design tops, all moved up together as far as needed
  // for the shape to stay inside the step frame's border.
  void PlaceAnswerRow(double shapeTop, double boxTop, double labelTop);

  // Types text into the answer box key by key, through the key filter, as
  // the student would (the chart script and the tests).
  void TypeKeys(const std::string& text);

  // The answer box as it stood at the last key press.
  std::string SavedAnswerText;

 protected:
  void design() override;

 private:
  int observationLabels_ = 6;
  std::unique_ptr<forms::Spread> grid_;
  void designGrid();
  void layOutGrid(int columns);
  void fitQuestionLabels();
  // The question labels' heights as designed (scaled), for the longest question.
  double questionHeight_ = 0, stepFiveQuestionHeight_ = 0;
  void loaded();
  void keyPressed(int& key);
  void textChanged();
  void trialLine(int step);
  void hideStepFourControls();
  void showExtraSample();
  ChartTutor& app_;
  bool restoring_ = false;
};

}  // namespace controlchart::ui
