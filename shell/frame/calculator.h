#pragma once
// The calculator launcher: finds a running calculator by its window title
// ("Calculator") through the suite-wide window registry, or starts the
// platform's calculator program from the Windows folder (else the System
// folder), keeps it on top while the tutor runs and releases it when the tutor
// quits; and shows the calculator's help window ("Help Topics: Calculator Help").
//
// On this platform the Windows and System folders are the suite's program
// folder, the calculator is the program "calculator.exe" of the layer and its
// help is that program's help window.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/window_registry.h"

namespace shell {

// --- the calc module ---

// Appends "\" to the path (trimmed of trailing blanks) unless it ends in one.
void AddBackslash(std::string& path);
// The text up to its first NUL.
std::string StripNull(std::string_view text);
// The Windows and System folders, upper case, ending in "\" ("" when unknown).
std::string GetWindowsDir();
std::string GetSystemDir();

// What the platform reports for those folders (replaceable in tests). A
// provider fills the buffer and returns the length, 0 or less for failure.
using FolderProvider = std::function<int(char* buffer, int size)>;
void setFolderProviders(FolderProvider windowsFolder, FolderProvider systemFolder);

// --- the calculator class ---

inline constexpr const char* kCalculatorTitle = "Calculator";
inline constexpr const char* kCalculatorHelpTitle = "Help Topics: Calculator Help";
// The program names of the calculator and of its two help viewers on this platform.
inline constexpr const char* kCalculatorProgram = "calculator.exe";

// The help start for a build number: the compiled help above 1997, else the older help.
struct HelpStart {
  std::string program;                 // in the Windows folder
  std::vector<std::string> arguments;  // the help file
};
HelpStart helpStartFor(std::int32_t buildNumber);

class Calculator {
 public:
  // True (-1) when a calculator window exists and was made topmost; False (0)
  // after the "Calculator application not found at the path " message.
  int ShowCalculator();
  // Makes the calculator no longer topmost; it stays open.
  void HideCalculator();
  // 1, or 0 after the "Calculator help Cannot be displayed." message.
  int ShowCalcHelp();
  // The platform's build number with all but its low 12 bits cleared; 0 on failure.
  std::int32_t GetWindowsVersion() const;

  // The calculator found last (empty until first looked up).
  const std::optional<platform::gui::WindowEntry>& CalcWindow() const { return calcWindow_; }

  // How long the lookup after a start waits for the calculator's window.
  int startWaitMs = 3000;
  // Replaceable platform build number (tests).
  std::function<std::optional<std::int32_t>()> buildNumber;

 private:
  std::optional<platform::gui::WindowEntry> calcWindow_;
};

// The program's one calculator (created on first use).
Calculator& calculator();

}  // namespace shell
