#pragma once
// The frame every lesson program shares: start-up (launch and sign-in gates,
// single instance, window classes, background window, main window, welcome
// box, message loop), the main window procedure, the command handler with
// the practice and certification cycle, and the certificate, series,
// calculator, help and quit commands.
//
// A lesson program derives from LessonProgram, fills in `params` and
// replaces single routines by overriding them; each default is the shell's
// own routine, which an override may still call for the cases it leaves.

#include <string>
#include <string_view>

#include "lessons/lib/lesson_state.h"
#include "platform/base/transcript.h"
#include "platform/win/types.h"
#include "shell/session/outside_records.h"

namespace platform::gui {
class Script;
}

namespace lessons {

class LessonProgram {
 public:
  LessonProgram();
  virtual ~LessonProgram();
  LessonProgram(const LessonProgram&) = delete;
  LessonProgram& operator=(const LessonProgram&) = delete;

  LessonParams params;
  LessonState& state;

  // --- start-up ---
  // Registers the main window class (and BkWnd on big screens) and loads the
  // accelerator tables; false ends the start without a message.
  virtual bool RegisterLessonClasses(win32::HINSTANCE instance);
  // Adds the program's dialogs, menu and string table to its resources.
  virtual void AddResources(win32::HINSTANCE instance);
  // Steps of start-up after the welcome box and the font: the problem list
  // and the modeless lesson dialogs.
  virtual void CreateLessonWindows() {}
  // The start state of a lesson without a running session.
  virtual void InitLessonState();
  // The message loop's routing before dispatching: true when taken.
  virtual bool RouteMessage(win32::MSG& msg);

  // --- the main window ---
  virtual win32::LRESULT WindowProc(win32::HWND hwnd, win32::UINT msg, win32::WPARAM wParam,
                                    win32::LPARAM lParam);
  // Painting after the background picture (the window's device context).
  virtual void PaintLesson(win32::HDC) {}
  // The close message: the quit question; returns the window procedure's result.
  virtual win32::LRESULT CloseLesson(win32::HWND hwnd);
  // Destroys the lesson's own windows before the main window goes.
  virtual void DestroyLessonWindows();

  // --- commands ---
  // Every command of the main window.
  virtual void DoMenuCommand(win32::HWND hwnd, int command, win32::LPARAM argument);
  // The status of a certification session in the menu.
  virtual void ShowProblemStatus();

  // Pieces of the cycle that command handler variants reuse.
  void StartSession(int command);      // Practice or Certification
  void NextProblem();                  // command 120
  void EndProblem(bool completed);     // command 2660
  void Certificate(int firstDisplay);  // command 135
  void ChangeSeries();                 // command 101
  void OpenHelp();                     // command 9
  void StartCalculator();              // command 116
  void MenuRestore();                  // after Print Certificate and Series
  void GreyMenu(int first, int last, bool grey);
  // A strike in certification (with the status), and whether the strike limit is reached.
  void AddStrike();
  bool StrikesExhausted() const;
  // Where the problem in hand stands in the transcript: the mode, the
  // problem's number in the session and STEP.
  shell::RecordPlace RecordAt(int step) const;
  // An answer judged: its record, with the certification's strikes as they
  // stand after it.
  void Judge(int step, const std::string& question, const std::string& typed,
             platform::transcript::Verdict verdict, const std::string& message);
  // A wrong answer: in certification one strike (with the status), then the
  // answer's record, so that every strike comes with the record of what it
  // was for.
  void Strike(int step, const std::string& question, const std::string& typed,
              const std::string& message);

  // --- problem hooks of the cycle ---
  virtual void ChooseProblemOrder() {}
  // Builds the problem at `problemIndex` of the order and writes its text
  // into state.problemText.
  virtual void ComposeProblem() {}
  // The lesson's first dialog of a new problem (after the text is shown).
  virtual void BeginProblem() {}
  // Called at the start of a session (after the limits are set).
  virtual void OnSessionStart() {}
  // Called at the end of a problem before the session's bookkeeping.
  virtual void OnProblemEnd(bool /*completed*/) {}
  // Whether no practice or certification session is under way (the `idle`
  // flag; a lesson may keep its idleness in `mode` instead).
  virtual bool Idle() const { return state.idle == 1; }
  // The certificate-code call of the certificate command (show_cert_code).
  virtual void ShowCertCode(int firstDisplay);
  virtual std::string ModeName() const;  // "practice" / "certification" for the transcript
  bool InCertification() const { return state.mode == params.certificationCommand; }

  // --- the test script ---
  virtual void AddScriptVerbs(platform::gui::Script&) {}

  // The window titles of the modes.
  std::string PracticeTitle() const { return params.title + " - Practice Mode"; }
  std::string CertificationTitle() const { return params.title + " - Certification Mode"; }

  // The program's whole run; the exit code.
  int Run(std::string_view commandLine);

 protected:
  void ShowProblemInList();
};

// The program that runs in this process (set by Run).
LessonProgram* currentLesson();

// The main window procedure and the background window procedure.
win32::LRESULT TsbWndProc(win32::HWND hwnd, win32::UINT msg, win32::WPARAM wParam,
                          win32::LPARAM lParam);
win32::LRESULT BkWndProc(win32::HWND hwnd, win32::UINT msg, win32::WPARAM wParam,
                         win32::LPARAM lParam);
bool RegisterBkWndClass(win32::HINSTANCE instance);
// The font callback: the face "custom" becomes the lesson font.
int FontFunc(const win32::LOGFONT* font, const win32::TEXTMETRIC* metrics, unsigned fontType,
             win32::LPARAM data);
// Creates the lesson font from the face "custom" (the enumeration of FontFunc).
void CreateLessonFont();

// Whether a command line is exactly the launch token or the short-test token.
bool AcceptedCommandLine(std::string_view commandLine);
bool ShortTestCommandLine(std::string_view commandLine);

// The sign-in refusal text.
inline constexpr const char* kSignInRefusal =
    "Please run the Marlowick module from the conceptual model.  The application will be "
    "terminated.";

}  // namespace lessons
