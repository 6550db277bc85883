#pragma once
// The demonstration of netdiagram without windows: its fixed sample problem
// and network (the critical path b - d - f, 26), the six screens' texts, what
// each screen stages in the other windows, the level panel's place by font
// factor, and the two timers' moves (the lit Work Area button walking Submit
// Answer, Tutor, End Practice; the wrong-answer box's three caption pairs).
// Each screen is staged whole, so either direction gives the same windows.

#include <string>
#include <utility>
#include <vector>

#include "shell/pages/demo_page.h"
#include "tutors/network/lib/model.h"
#include "tutors/network/netdiagram/engine/problem.h"
#include "tutors/network/netdiagram/engine/texts.h"

namespace netdiagram {

inline constexpr int kDemoLastScreen = 5;
inline constexpr const char* kDemoCritical = "bdf";

// The sample problem's text and its grid as the Problem Description shows
// them ("end" where an activity has no successor).
std::string DemoProblemText();
Rows DemoProblemRows();
// The sample network as the drawing: six nodes with their critical-path
// flags (1, 3, 5 and 6), the activities A to F.
void LoadDemoNetwork(network::Network& drawing, float xFactor, float yFactor);
// The four rows of the demonstration's student's precedence table.
std::vector<std::pair<std::string, std::string>> DemoStudentTableRows();

// The text of screen 0..5; screen 5 names the certification's questions and
// the steps that fail it.
shell::DemoPageText DemoScreen(int screen, const SessionNumbers& numbers);
// The screens' body font: 8.25 points times the font factor, 12 at 1.6.
double DemoBodyPoints(float fontFactor);

// What a screen stages. A field left at Keep leaves that window as the
// screen before had it.
enum class Staged { Keep, Show, Hide };
struct DemoStaging {
  // The demonstration window: the wide window of screen 0 or the narrow one
  // beside the Work Area.
  bool wideWindow = false;
  bool moveWindow = false;
  Staged problemAndStatus = Staged::Keep;  // frmProblem and frmStatus at left 0 / out of sight
  Staged workArea = Staged::Keep;          // at left 3780 x XFactor / out of sight
  Staged questionLabels = Staged::Keep;
  std::string question;  // lblQ 0, when not empty
  enum class Drawing { Keep, Plain, CriticalPath, Cleared } drawing = Drawing::Keep;
  Staged studentTable = Staged::Keep;  // frmSpt1 with the four rows
  Staged wrongBox = Staged::Keep;      // shown disabled
  Staged scoreBoard = Staged::Keep;    // shown disabled
  Staged lengthBox = Staged::Keep;     // LblStr1 and text1
  std::string lengthText;              // text1, when not empty
  enum class BoxColour { Keep, Grey, White } lengthColour = BoxColour::Keep;
  bool levelPanel = false;
  bool practiceTwinEnabled = false;
  // The drawing tools: Move, Circle, Line and Erase; Select; Undo.
  Staged drawingTools = Staged::Keep, selectTool = Staged::Keep, undoTool = Staged::Keep;
  bool helpAndClear = false;  // "&Help" and "C&lear" enabled
  bool submitLit = false;     // "&Submit Answer" enabled (the timer walks it on)
  bool timer1 = false, timer2 = false;
};
DemoStaging StageDemoScreen(int screen);

// The level panel PicD: left, height and width (twips) by font factor.
struct LevelPanelPlace {
  double left = 0, height = 0, width = 0;
};
LevelPanelPlace DemoLevelPanel(float fontFactor);

// Timer2 of screen 3 on the Work Area's Submit Answer, Tutor and End
// Practice buttons (enabled states, changed in place): the first enabled one
// is switched off and the next one on. Returns which one was switched off
// (1, 2 or 3; the demonstration's DemoLitWorkButton), 0 when none was on.
int DemoWalkWorkButtons(bool& submit, bool& tutor, bool& end);

// Timer1 of screen 4: the wrong-answer box's captions for a counter of 0..2
// (left button first), and the counter's next value.
std::pair<std::string, std::string> DemoWrongBoxCaptions(int counter);
inline int DemoNextCaptionCounter(int counter) { return (counter + 1) % 3; }

}  // namespace netdiagram
