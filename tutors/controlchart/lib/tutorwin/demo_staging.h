#pragma once
// How one screen of the demonstration stages the tutor's own windows: the
// main window's indicators, the Problem Description window, the Control Chart
// answer window with its chart, and the wrong-answer box. Pure data: the
// demonstration script fills it per screen (and tests read it as the
// per-screen table); the program's windows apply it. An empty optional leaves
// that part as the previous screen left it.

#include <optional>
#include <string>
#include <vector>

#include "tutors/controlchart/lib/engine/language.h"

namespace controlchart::tutorwin {

// What a screen does with one of the staged windows.
enum class StagedWindow {
  Unchanged,  // as the previous screen left it
  Shown,      // loaded (afresh when it was not), placed and shown, disabled
  Unloaded,   // parked off screen and unloaded
};

// Colours of the main window's problem and step indicators.
enum class IndicatorLook { Unchanged, Grey, Red };

struct DemoLimitLines {
  Single center = 0, upper = 0, lower = 0;
  bool red = true;  // lines and labels red
};

// A point plotted after the sample means, joined to the last of them.
struct DemoExtraPoint {
  int period = 0;
  Single value = 0;
  bool blue = false;  // red unless set
};

struct DemoStaging {
  int screen = 0;

  // ---- the main window
  std::string stepNumber;  // `Label1`: "1", "2", "4", "5"; empty leaves it
  std::string problemNumber;
  IndicatorLook indicators = IndicatorLook::Unchanged;
  std::optional<bool> framesVisible;  // problem and step frames
  std::optional<bool> framesEnabled;
  std::optional<bool> scoreFrameVisible;
  // The tool's menu item and toolbar button off, the button showing the tool's off picture.
  bool toolOff = false;

  // ---- the Problem Description window
  StagedWindow sample = StagedWindow::Unchanged;
  // The heading of the grid's last column at the font factors that make the
  // headings small (1.05, 1.25, 1.28, 1.6); empty keeps the problem's own.
  std::string sampleShortLastHeading;

  // ---- the Control Chart (answer) window
  StagedWindow chartWindow = StagedWindow::Unchanged;
  std::optional<std::string> frameCaption;
  std::optional<bool> submitEnabled, tutorEnabled, endEnabled;
  std::optional<bool> answerVisible;  // answer frame, box and "Answer:"
  std::string answerText;
  bool answerRed = false;       // answer text and "Answer:" red
  double answerTopTwips = 800;  // the box and "Answer:" (the frame 30 above)
  std::optional<bool> questionVisible;
  std::string question;
  std::optional<bool> observationsVisible;  // labels 1..n, "Observations", "Sample mean"
  std::vector<std::string> observations;
  std::string sampleMean;                       // label 7
  std::optional<bool> stepFiveQuestionVisible;  // label 0
  std::string stepFiveQuestion;
  std::optional<bool> optionsVisible;  // "In Control", "Out of Control", "Is the Process"
  bool outOfControlSelected = false;   // and its text red
  std::optional<bool> helpVisible;
  bool redrawChart = false;  // the demonstration's chart afresh
  std::optional<DemoLimitLines> limitLines;
  std::optional<DemoExtraPoint> extraPoint;
  // The answer window's Submit, Tutor and End as the first timer rotates them
  // (screen 5 starts with Submit).
  bool rotatingButtons = false;

  // ---- the wrong-answer box
  StagedWindow wrongBox = StagedWindow::Unchanged;

  // ---- the demonstration window
  bool timer1 = false;
  bool timer2 = false;
};

// What screens 1, 6 and 7 of the charts' demonstrations stage alike: the
// welcome (problem and step 1 in grey frames, the Problem Description shown,
// the answer window put away), the wrong-answer box (its buttons' timer, the
// answer window's buttons off, the frames grey) and the sessions (the box put
// away, the tool off, the frames red with the score). Other screens: only
// the screen number. A script adds its own parts.
DemoStaging CommonDemoScreen(int screen);

// What screens 2 to 5 (the answer window's steps 1, 4 and 5, then its
// buttons) show of a chart's worked problem. The staging of those screens is
// shared; a script changes what its chart does besides on the staging that
// DemoScreen returns.
struct DemoAnswerScreens {
  DemoLimitLines lines;  // screens 2 and 5
  // Screen 2: the step indicator, step 1's question and its answer (red, its
  // box's top in twips), and whether the Problem Description is put away.
  std::string stepOneNumber = "1";
  std::string stepOneQuestion;
  std::string stepOneAnswer;
  double stepOneAnswerTop = 800;
  bool sampleAwayOnStepOne = true;
  // Screen 3: step 4's question, the next sample's rows (no observations:
  // the rows stay hidden) and its point; whether it is out of control.
  std::string stepFourQuestion;
  std::vector<std::string> nextObservations;
  std::string nextStatistic;
  int nextPeriod = 0;
  Single nextValue = 0;
  bool nextOut = true;
  // Screens 4 and 5: step 5's question and answer (its box's top in twips).
  std::string stepFiveQuestion;
  std::string stepFiveAnswer;
  double stepFiveAnswerTop = 1250;
};

// Screens 1, 6 and 7 as CommonDemoScreen; screens 2 to 5 from the answers:
// 2 the answer window with step 1 answered and the limit lines, 3 step 4 with
// the next sample, 4 step 5 answered, 5 the answer window's buttons in turn
// over the chart with the next sample (blue).
DemoStaging DemoScreen(int screen, const DemoAnswerScreens& answers);

// The first timer of screen 5: exactly one of Submit, Tutor and End is
// enabled, and each tick moves it on (End wraps to Submit). Returns the
// buttons after one tick from the given ones.
struct RotatingButtons {
  bool submit = true, tutor = false, end = false;
};
RotatingButtons RotateOnce(RotatingButtons buttons);

// The second timer of screen 6: the wrong-answer box's first button
// alternates between "Try &Again" and "Display &Answer"; any other caption
// stays.
std::string AlternateWrongBoxCaption(const std::string& caption);

}  // namespace controlchart::tutorwin
