#pragma once
// frmstrike "Score Board": the question and step numbers, the strikes allowed
// and the strikes so far. Shown disabled at a fixed place in the
// demonstration; otherwise parked off screen until the session code places it.

#include "platform/forms/controlarray.h"
#include "platform/forms/drawn.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"

namespace shell {

class ScoreBoard : public forms::Form {
 public:
  ScoreBoard();

  forms::Label LabelQuestion{*this, "Label2"};
  forms::Label currentQnum{*this, "currentQnum"};
  forms::Label LabelStep{*this, "Label3"};
  forms::Label currentStep{*this, "currentStep"};
  forms::Label LabelAllowed{*this, "Label4"};
  forms::Label MaxStrikes{*this, "MaxStrikes"};
  forms::Label LabelStrikes{*this, "Label5"};
  forms::Label NoStrikes{*this, "NoStrikes"};
  forms::ControlArray<forms::Label> Label1{*this, "Label1"};
  forms::ControlArray<forms::Line> Line1{*this, "Line1"};
  forms::Line Line2{*this, "Line2"};
  forms::Line Line3{*this, "Line3"};

  // Read at load: the program's session mode (1 demonstration), questions per
  // session, strikes allowed and steps per question.
  int SessionMode = 0;
  int QuestionsPerSession = 5;
  int StrikesAllowed = 3;
  int StepsPerQuestion = 5;

 protected:
  void design() override;

 private:
  void loaded();
};

// The design X1 and X2 of the six underlines Line1(0..5).
struct UnderlineX {
  double x1, x2;
};
inline constexpr UnderlineX kScoreUnderlines[6] = {{1000, 1260}, {3420, 3690}, {1890, 2115},
                                                   {1755, 2070}, {2880, 3150}, {3825, 4050}};

ScoreBoard& frmstrike();

}  // namespace shell
