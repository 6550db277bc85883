#pragma once
// The control-state bookkeeping of the template: which menus and session
// controls are enabled, the saved states of the enable/disable pair, and the
// main window's mode items. The engine keeps them as data; the windows apply
// them after every change.

#include <array>
#include <string>

#include "shell/session/session_engine.h"

namespace controlchart {

// The mode is the shell's session engine's (its name in the transcript is
// shell::SessionModeName).
using shell::SessionMode;

// The five main menus, in the order of the saved slots 0..4.
struct MenuStates {
  bool demonstration = false;
  bool practice = false;
  bool certification = false;
  bool options = false;
  bool quit = false;
};

// Controls of the answer window in practice and certification.
struct AnswerControls {
  bool submit = true;
  bool tutor = true;
  bool end = true;
  bool optionIn = true;
  bool optionOut = true;
  bool answerBox = true;
  bool help = true;
  bool labelsGreyed = false;  // the observation labels and step-4 headings
  std::string submitCaption = "&Submit Answer";
  std::string endCaption = "&End Practice";
};

// Controls of the demonstration.
struct DemoControls {
  bool prior = true;
  bool next = true;
  bool end = true;
  bool timer1 = false;
  bool timer2 = false;
  int focusButton = 2;  // 1 Prior Step, 2 Next Step, 3 End Demo
  // The answer window's Submit, Tutor and End during screen 5 (slots 5..7,
  // written by the demonstration script).
  bool answerSubmit = false;
  bool answerTutor = false;
  bool answerEnd = false;
  bool wrongBoxButtons = true;  // screen 6
  bool wrongBoxTimer = false;
  bool answerWindowEnabled = false;
};

// Items of the main window that the modes set.
struct MainItems {
  std::string caption;
  bool backdropVisible = true;
  bool problemFrame = false;
  bool stepFrame = false;
  bool strikeFrame = false;
  bool resizeData = false;
  bool toolItem = false;  // menu item and toolbar button
  bool zTableMenuVisible = true;
  bool certificationSeries = true;
  bool dataButton = false;
  std::string toolPicture;  // the profile's tool pictures (off until a session)
  std::string dataButtonPicture = "data1.bmp";
  bool toolbarVisible = true;
};

// Where the focus goes after the session controls come back.
// WrongBoxLeft: the wrong-answer box's left button ("Try Again").
enum class Focus { Unchanged, AnswerBox, Submit, ProblemDescription, DemoButton, Toolbar, WrongBoxLeft };

class ControlStates {
 public:
  MenuStates menus;
  AnswerControls answer;
  DemoControls demo;
  MainItems main;
  bool sampleEnlarged = false;
  Focus focus = Focus::Unchanged;
  // Whether the answer box is visible (hidden at step 4).
  bool answerBoxVisible = true;

  // Saved states: the five menus, and nine session-control slots whose
  // meaning depends on the mode (see the slot table in controls.cpp).
  std::array<bool, 5> savedMenus{};
  std::array<int, 9> savedControls{};

  // The pair around every message box, modal window and long action. It holds
  // one level: a second DisableControls overwrites the saved states.
  void DisableControls(SessionMode mode, int demoStep);
  void EnableControls(SessionMode mode, int demoStep);
  void DisableSessionControls(SessionMode mode, int demoStep);
  void EnableSessionControls(SessionMode mode, int demoStep);
  // The menus of a mode; `title` is the idle caption.
  void SetModeMenus(SessionMode mode, const std::string& title);
};

}  // namespace controlchart
