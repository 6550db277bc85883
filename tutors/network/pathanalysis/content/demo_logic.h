#pragma once
// The demonstration's rules without windows: for every screen (0..8) what
// the other windows show (Problem Description, Status, Work Area and its
// panels, the wrong-answer box, the Score Board, the question labels, the
// Practice menu and its twin, the level panel) and which timers run; and the
// timers' moves of the lit Work Area button and the wrong-answer box's
// captions. Each screen is staged whole, so either direction gives the same
// windows.

#include <string>

#include "tutors/network/pathanalysis/content/demo_screens.h"

namespace pathanalysis::content {

// What the Work Area shows on a screen (panels and the answer boxes).
struct DemoWorkArea {
  bool loaded = false;
  int phase = -1;      // 0..4 on screens 1..5; 4 stays on 6..8
  bool table = false;  // Spread1 with the sample's three columns
  bool lengthPanel = false;
  std::string length;  // the duration box
  bool timesPanel = false;
  std::string question;  // st3Qlbl
  std::string caption0, caption1;
  std::string box0, box1;
  bool box1Visible = true;
  bool boxesRed = false;  // the answer boxes light red (black on 6..8)
  std::string badge;      // the step-3 panel's step number
  bool criticalPath = false;
  bool flashing = false;
  bool enabled = false;
};

struct DemoStaging {
  // The demonstration window's place (twips x XFactor) and width.
  double left = 0, width = 0;
  bool problemWindow = false;  // frmprob1
  bool statusWindow = false;
  DemoWorkArea work;
  bool wrongBox = false;
  bool scoreBoard = false;
  bool questionLabels = false;
  std::string question;  // lblQ 0
  bool practiceVisible = true, practiceEnabled = false;
  bool practiceTwinVisible = false, practiceTwinEnabled = false;
  bool levelPanel = false;
  bool timer1 = false, timer2 = false, timer3 = false;
};

// The main window's slack question at screen 5 (its line break by blanks).
std::string DemoSlackQuestion(float fontFactor);

// What screen `screen` stages, at the given factors.
DemoStaging StageDemoScreen(int screen, float xFactor, float fontFactor);

// The level panel at screen 8: place and size (twips) and the two labels.
struct LevelPanelLayout {
  double width = 0, height = 0, left = 0;
  bool labelsResized = false;
  double labelWidth = 0, upperHeight = 0, lowerHeight = 0, lowerTop = -1;
};
LevelPanelLayout DemoLevelPanel(float xFactor, float fontFactor);

// The timers' moves: Timer2 at screen 6 lights the next of the Work Area's
// three buttons; Timer3 and Timer1 at screen 7 cycle the wrong-answer box's
// captions through the practice and the certification pairs.
struct DemoTimers {
  int litWorkButton = 1;  // 1 Submit Answer, 2 Tutor, 3 End Practice
  struct WorkButtons {
    bool submit = false, tutor = false, end = false;
  };
  WorkButtons Timer2Tick(WorkButtons now);
  static void Timer3Tick(const std::string& left, std::string& right);
  static void Timer1Tick(std::string& left, const std::string& right);
};

}  // namespace pathanalysis::content
