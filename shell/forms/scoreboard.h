#pragma once
// frmstrike "Score Board": the question and step numbers, the strikes allowed
// and the strikes so far. Shown disabled at a fixed place in the
// demonstration; otherwise parked off screen until the session code places it.

#include <vector>

#include "platform/forms/controlarray.h"
#include "platform/forms/drawn.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"

namespace shell {

// A board with its own layout and load rule (the network tutors' boards): the
// design places of its labels and lines in twips and where the load puts it.
struct ScoreBoardLabelPlace {
  const char* caption;
  double left, top, width, height;  // width 0: the label takes its caption's size
  forms::Font font;
  forms::Color fore = forms::vbBlack;
  bool centred = false;
};
struct ScoreBoardLinePlace {
  double x1, y1, x2, y2;
};
struct ScoreBoardLayout {
  double designWidth = 4350, designHeight = 1095;
  forms::Font formFont;
  // Label2 ("Question"), currentQnum, Label1(0), Label3 ("Step"), currentStep,
  // Label1(1), Label4 ("Strikes allowed:"), MaxStrikes, Label5 ("Strikes:"), NoStrikes.
  ScoreBoardLabelPlace labels[10];
  // The underlines Line1(i) the board shows (the others are hidden), then Line2, Line3.
  struct Underline {
    int index;
    ScoreBoardLinePlace place;
  };
  std::vector<Underline> underlines;
  ScoreBoardLinePlace line2{}, line3{};
  // Load: demonstration place and colour, the place of every other mode, size.
  double demoLeft = 4700, demoTop = 2010;
  forms::Color demoBack = forms::vbWhite;
  double otherTop = 4800;
  double width = 4350, height = 1095;
  // Label1(0) reads this followed by the questions per session.
  const char* questionsPrefix = "of   ";
  // Font size of the ten labels when FontFactor is exactly 1.28 (0: design sizes).
  float sizeAt128 = 0;
};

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
  // Set before the first load by a program whose board has its own layout
  // and load rule; nullptr: the shell's.
  const ScoreBoardLayout* layout = nullptr;

 protected:
  void design() override;

 private:
  void loaded();
  void designLayout(const ScoreBoardLayout& l);
  void loadedLayout(const ScoreBoardLayout& l);
  void keepRowsClear();
  void standInMainWindow();
  void moveWithUnderline(forms::Label& label, double by);
  forms::Label* boardLabels(int i);
};

// The design X1 and X2 of the six underlines Line1(0..5).
struct UnderlineX {
  double x1, x2;
};
inline constexpr UnderlineX kScoreUnderlines[6] = {{1000, 1260}, {3420, 3690}, {1890, 2115},
                                                   {1755, 2070}, {2880, 3150}, {3825, 4050}};

ScoreBoard& frmstrike();

// What a board with its own layout is loaded for: the session mode (1 the
// demonstration) and the session's numbers.
struct ScoreBoardCounts {
  int sessionMode;
  int questionsPerSession;
  int strikesAllowed;
  int stepsPerQuestion = 5;
};
// frmstrike with `layout`, loaded for `counts`: an MDI child of the main
// window when `mdiChild` (one of the session's windows, which a window given
// the focus stands over), else a window of its own over the main window.
ScoreBoard& LoadScoreBoard(const ScoreBoardLayout& layout, const ScoreBoardCounts& counts,
                           bool mdiChild = false);

// Moves the loaded board to (left, top) of the main window's client area,
// where the session code places it: an MDI child there itself, a window of
// its own at that place on the screen (on a snapped screen the main window
// stands centred on the backdrop, not at the screen's corner).
void PlaceScoreBoard(ScoreBoard& board, double left, double top);

// The loaded board shows a certification's question, step and strikes.
void ShowScore(ScoreBoard& board, int question, int step, int strikes, int strikesAllowed);

}  // namespace shell
