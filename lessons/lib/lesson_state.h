#pragma once
// The program-wide state of a lesson program and the parameters each of the
// five lesson programs fills in. One LessonState lives as long as the
// process; the windows, the signed-in student, the screen factors and the
// session fields are its fields.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win/types.h"

namespace lessons {

// What a lesson program gives the shell: names, texts and numbers that
// differ between the lessons.
struct LessonParams {
  std::string className;                       // main window class and menu name ("Linear")
  std::string title;                           // the lesson title ("Linear Programming II")
  std::string icon;                            // the icon resource name
  std::vector<std::string> acceleratorTables;  // none in the linear-programming lessons
  int mcode = 0;                               // module code of the certificate calls
  int practiceCommand = 110;
  int certificationCommand = 115;
  int calculatorCommand = 116;
  int printCertificateCommand = 135;
  int seriesCommand = 101;
  int helpCommand = 9;
  int quitCommand = 140;
  int startMode = 110;     // the start value of `mode`
  int strikesAllowed = 4;  // normal mode
  int problemsRequired = 3;
  int shortStrikesAllowed = 3;  // the short test mode
  int shortProblemsRequired = 1;
  int problemCount = 5;         // problems in the bank's order
  std::string helpFile;         // opened at its contents by Help
  std::string helpWindowTitle;  // closed at exit when open
  std::string welcomeButton;    // the welcome box's button pictures
  std::string welcomeButtonSelected;
  int lastMenuPosition = 4;            // the top-level menu items greyed while the welcome box runs
  bool greyQuitInSession = true;       // Quit (position 4) is greyed while a session runs
  bool busyCloseKeepsPicture = false;  // the quit question hides the picture only while idle
  // Scroll bars are pure blue while the lesson runs (its saved colour comes
  // back at the end); a lesson that leaves the colour alone clears it.
  bool blueScrollBars = true;
  // When set, the window title given each time the picture is painted while
  // no session runs (a session's mode title is left alone).
  std::string paintTitle;
  // The box that ends a failed certification.
  std::string failText =
      "Sorry! You have made too many errors to certify at this time. Please try again.";
  // The menu bar of the main window (the class name is its resource name).
  std::string menuResource;  // resource text of the menu; empty when the program adds its own
};

struct LessonState {
  win32::HINSTANCE instance = nullptr;
  win32::HWND mainWindow = nullptr;
  win32::HWND backgroundWindow = nullptr;
  win32::HWND problemList = nullptr;
  win32::WNDPROC problemListProc = nullptr;  // the list box's own procedure
  win32::HWND minMaxDialog = nullptr;
  win32::HWND varSelectDialog = nullptr;
  win32::HWND problemDialog = nullptr;
  win32::HWND currentDialog = nullptr;
  win32::HACCEL accelerators = nullptr;
  win32::HFONT lessonFont = nullptr;
  win32::HBITMAP backgroundBitmap = nullptr;
  int backgroundWidth = 0;
  int backgroundHeight = 0;
  bool pictilesLoaded = false;
  win32::COLORREF savedScrollBarColour = 0;  // the scroll-bar colour before the lesson's blue

  char studentName[91] = {};
  char studentCode[51] = {};
  char dataPath[261] = {};
  std::int32_t series = 0;

  float xFactor = 1.0f;
  float yFactor = 1.0f;
  float uniformFactor = 1.0f;
  float fontFactor = 0.0f;
  int largeFonts = 0;
  int bigScreen = 0;

  int mode = 110;
  int idle = 1;
  int strikes = 0;
  int strikesAllowed = 4;
  int problemsRequired = 3;
  int problemIndex = 0;
  int quitRequested = 0;
  int certified = 0;
  int paintBackground = 0;
  int redrawOrder = 1;
  bool shortTest = false;
  bool seriesGreyed = false;  // Certification Series greyed after a passed certification

  std::string statusText;   // the status item of the menu (ShowProblemStatus)
  std::string problemText;  // the current problem's text as composed
};

// The one state of this program.
LessonState& lessonState();

}  // namespace lessons
