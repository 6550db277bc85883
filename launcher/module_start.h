#pragma once
// Starting programs from the index form: the module buttons (started with the
// launch token and waited for, while the form keeps answering), the two bottom
// buttons that start the score-report and download programs without waiting,
// and the quit rules.
//
// Every program is started by its full native path with its arguments as a
// list, so a program folder whose name holds blanks works. The services are
// passed in so that the rules can be tested without starting anything.

#include <functional>
#include <string>
#include <vector>

#include "launcher/launcher_state.h"
#include "platform/base/process.h"

namespace launcher {

// A message box: (text, buttons + icon flags, title) -> the button pressed (1 OK, 2 Cancel, ...).
using MessageFn = std::function<int(const std::string& text, int flags, const std::string& title)>;

// Message box flags and answers of the old interface.
inline constexpr int kOKCancel = 1;
inline constexpr int kQuestion = 32;
inline constexpr int kExclamation = 48;
inline constexpr int kInformation = 64;
inline constexpr int kAnswerOK = 1;

struct LaunchServices {
  // Starts a native program with its arguments.
  std::function<platform::process::StartResult(const std::string& program,
                                               const std::vector<std::string>& arguments)>
      start;
  // Waits for a started process to end while the windows keep working.
  std::function<void(int pid)> waitForExit;
  MessageFn message;
  // The hourglass (true) while a program is being started, the arrow after.
  std::function<void(bool busy)> busyPointer;
  // The native path of a program file given in Windows form ("C:\X\a.exe").
  std::function<std::string(const std::string& windowsProgram)> nativeProgram;
  // Runs after a waited-for module has ended (the form's state and focus).
  std::function<void()> moduleEnded;
  // Whether a started module is still starting: alive and no window of it up
  // yet (for a few seconds at most, so a module that never shows one does not
  // lock the buttons for good).
  std::function<bool(int pid)> stillStarting;
};

// Services over the layer: process start and nested-loop waits, program paths.
// The message box and the hooks of the form are the caller's to add.
LaunchServices layerLaunchServices();

// The command a module is started with, as the old command text: folder + file +
// " " + the launch token (for messages and logs; the start itself takes a list).
std::string moduleCommandText(const LauncherState& state, int i);
// The path of module i named in messages: folder + file.
std::string modulePathText(const LauncherState& state, int i);

// What StartModule did.
enum class StartOutcome { Ended, StartFailed, Ignored };

// StartModule for button i: starts the module with the launch token, counts it in
// RunningModules and waits until it ends (further presses nest their own waits);
// a failed start shows "File not found: " + the path in upper case ("Out of
// Memory!" when there was no memory) and counts nothing. A press while
// another module is still starting is ignored.
StartOutcome StartModule(LauncherState& state, int i, const LaunchServices& services);

// The text of a failed module start, for a start error (errno).
std::string startFailureText(const LauncherState& state, int i, int error);

// The bottom buttons that the program folder's files ask for.
struct BottomButtonsShown {
  bool progressReport = false;  // "enroll.sw" lies in the program folder
  bool download = false;        // "download.exe" lies in the program folder
  friend bool operator==(const BottomButtonsShown&, const BottomButtonsShown&) = default;
};
BottomButtonsShown bottomButtonsShown(const std::string& folderWindows);

// Bottom button 1 ("&Progress Report") or 2 ("D&ownload"): starts its program
// without waiting; a failed start shows the "is missing" message. True when started.
bool StartBottomProgram(const LauncherState& state, int index, const LaunchServices& services);

// The quit rules: refused while modules run; otherwise the question.
enum class QuitAnswer { Refused, Cancelled, Confirmed };
QuitAnswer AskQuit(const LauncherState& state, const MessageFn& message);

// Texts of the quit rules.
std::string quitRefusedText();
inline constexpr const char* kQuitRefusedTitle = "ZEPH INDEX";
inline constexpr const char* kQuitQuestion = "Are you sure you want to exit ZEPH Index?";
inline constexpr const char* kQuitQuestionTitle = "Quit ZEPH Index";
inline constexpr const char* kBottomFailureTitle = "ZEPH Index";

}  // namespace launcher
