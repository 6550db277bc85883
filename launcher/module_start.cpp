/*
 * Starts programs through the callbacks in LaunchServices and keeps the count that decides whether
 * the form may quit. StartModule stays in waitForExit while the windows keep working, so another
 * press can enter it again before the first call returns; RunningModules and StartingModule in the
 * shared state link these nested calls. Programs of the bottom buttons are neither waited for nor
 * counted, so they do not hold up quitting. The start functions need start and nativeProgram, and
 * StartModule also waitForExit; they test the other callbacks before use.
 */
#include "launcher/module_start.h"

#include <cerrno>

#include "launcher/captions.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"

namespace launcher {

LaunchServices layerLaunchServices() {
  LaunchServices services;
  services.start = [](const std::string& program, const std::vector<std::string>& arguments) {
    return platform::process::start(program, arguments);
  };
  services.waitForExit = [](int pid) { platform::process::waitForExit(pid); };
  services.nativeProgram = [](const std::string& windowsProgram) {
    return platform::paths::programPath(windowsProgram);
  };
  return services;
}

// Nothing is put between folder and file, so Folder must already end in a backslash. An index
// outside the table makes at() throw std::out_of_range.
std::string modulePathText(const LauncherState& state, int i) {
  return state.Folder + trimBlanks(state.ModuleFile.at(static_cast<std::size_t>(i)));
}

std::string moduleCommandText(const LauncherState& state, int i) {
  return modulePathText(state, i) + " " + kLaunchToken;
}

std::string startFailureText(const LauncherState& state, int i, int error) {
  if (error == ENOMEM) return "Out of Memory!";
  return "File not found: " + platform::text::toUpperCp1252(modulePathText(state, i));
}

StartOutcome StartModule(LauncherState& state, int i, const LaunchServices& services) {
  if (state.StartingModule != 0) {
    if (services.stillStarting && services.stillStarting(state.StartingModule))
      return StartOutcome::Ignored;
    // The earlier module no longer counts as starting, or there is no callback to ask, so this
    // press may go on.
    state.StartingModule = 0;
  }
  const std::string path = modulePathText(state, i);
  if (services.busyPointer) services.busyPointer(true);
  const platform::process::StartResult started =
      services.start(services.nativeProgram(path), {kLaunchToken});
  if (services.busyPointer) services.busyPointer(false);

  if (!started.ok()) {
    if (services.message)
      services.message(startFailureText(state, i, started.error), kExclamation, state.ProgramTitle);
    return StartOutcome::StartFailed;
  }

  ++state.RunningModules;
  // Set before the wait, because presses handled during the wait test it.
  state.StartingModule = started.pid;
  services.waitForExit(started.pid);
  // A nested press may have stored its own pid. If module 100 ends while 200 is still starting,
  // the 200 must stay, or a further press would not be held back.
  if (state.StartingModule == started.pid) state.StartingModule = 0;
  --state.RunningModules;
  if (services.moduleEnded) services.moduleEnded();
  return StartOutcome::Ended;
}

BottomButtonsShown bottomButtonsShown(const std::string& folderWindows) {
  BottomButtonsShown shown;
  shown.progressReport = platform::paths::windowsPathExists(folderWindows + "enroll.sw");
  // "download.exe" is the program "download" in the folder; either name counts.
  shown.download =
      platform::paths::windowsPathExists(folderWindows + "download.exe") ||
      platform::paths::exists(platform::paths::programPath(folderWindows + "download.exe"));
  return shown;
}

bool StartBottomProgram(const LauncherState& state, int index, const LaunchServices& services) {
  std::string program;
  std::vector<std::string> arguments;
  std::string command;
  if (index == 1) {
    program = state.Folder + "TALLYSHEET.EXE";
    command = program;
  } else if (index == 2) {
    program = state.Folder + "DOWNLOAD.EXE";
    arguments.push_back(kLaunchToken);
    command = program + " " + kLaunchToken;
  } else {
    return false;
  }
  const platform::process::StartResult started =
      services.start(services.nativeProgram(program), arguments);
  if (started.ok()) return true;
  if (services.message)
    services.message(
        "The file " + command + " is missing.  Please install the file and then try again.",
        kInformation, kBottomFailureTitle);
  return false;
}

std::string quitRefusedText() {
  return "Please close all the ZEPH modules and then press \"Quit\"";
}

QuitAnswer AskQuit(const LauncherState& state, const MessageFn& message) {
  if (state.RunningModules > 0) {
    message(quitRefusedText(), kInformation, kQuitRefusedTitle);
    return QuitAnswer::Refused;
  }
  const int answer = message(kQuitQuestion, kOKCancel | kQuestion, kQuitQuestionTitle);
  // Every answer other than OK keeps the form open.
  return answer == kAnswerOK ? QuitAnswer::Confirmed : QuitAnswer::Cancelled;
}

}  // namespace launcher
