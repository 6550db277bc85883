/*
 * Brings the calculator's window to the front, starting its program first when no window with its
 * title is registered, and opens its help. Folder names come from two replaceable providers and
 * pass through folderFrom, which gives them the form that program names are joined to directly.
 * ShowCalculator stores the window it finds in calcWindow_, and HideCalculator works from that
 * stored entry alone, so it has an effect only after a successful ShowCalculator.
 */
#include "shell/frame/calculator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <cstring>

#include "platform/base/paths.h"
#include "platform/base/process.h"
#include "platform/base/text.h"
#include "platform/gui/message_box.h"
#include "shell/frame/state.h"

namespace shell {

namespace {

namespace gui = platform::gui;

// The layer's Windows and System folders: the suite's program folder, where the
// calculator program lies.
int suiteFolderProvider(char* buffer, int size) {
  const std::string folder = platform::paths::windowsPath(platform::paths::suiteFolder());
  // The buffer needs one byte more than the name for the NUL: a 255-character folder fits in 256
  // bytes, a 256-character one gives 0 for failure instead of a cut path.
  if (size <= 0 || folder.size() + 1 > static_cast<std::size_t>(size)) return 0;
  std::memcpy(buffer, folder.c_str(), folder.size() + 1);
  return static_cast<int>(folder.size());
}

FolderProvider& windowsProvider() {
  static FolderProvider provider = suiteFolderProvider;
  return provider;
}

FolderProvider& systemProvider() {
  static FolderProvider provider = suiteFolderProvider;
  return provider;
}

std::string folderFrom(const FolderProvider& provider) {
  char buffer[256] = {};
  const int length = provider ? provider(buffer, sizeof buffer) : 0;
  if (length <= 0) return {};
  // The length served only to tell success; the text ends at the first NUL in the zeroed buffer.
  std::string folder = StripNull(std::string_view(buffer, sizeof buffer));
  AddBackslash(folder);
  return platform::text::toUpperCp1252(folder);
}

std::optional<gui::WindowEntry> findTitled(const char* title) {
  gui::WindowQuery query;
  query.title = QString::fromLatin1(title);
  query.match = gui::TitleMatch::Exact;
  return gui::findWindow(query);
}

bool startProgram(const std::string& windowsProgram, const std::vector<std::string>& arguments) {
  const std::string native = platform::paths::programPath(windowsProgram);
  if (native.empty() || !platform::paths::exists(native)) return false;
  return platform::process::start(native, arguments).ok();
}

// A started program shows its window a moment later; the lookup waits for it
// a little, keeping this program's windows alive meanwhile.
std::optional<gui::WindowEntry> waitForTitled(const char* title, int waitMs) {
  QElapsedTimer timer;
  timer.start();
  for (;;) {
    // The lookup comes before the time check, so the title is sought at least once even with a
    // wait of 0.
    if (auto entry = findTitled(title)) return entry;
    if (timer.elapsed() >= waitMs) return std::nullopt;
    if (QCoreApplication::instance() != nullptr) QCoreApplication::processEvents();
    QThread::msleep(25);
  }
}

}  // namespace

void AddBackslash(std::string& path) {
  std::string trimmed = path;
  while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
  if (trimmed.empty() || trimmed.back() != '\\') path = trimmed + "\\";
}

std::string StripNull(std::string_view text) {
  const auto nul = text.find('\0');
  return std::string(nul == std::string_view::npos ? text : text.substr(0, nul));
}

std::string GetWindowsDir() { return folderFrom(windowsProvider()); }
std::string GetSystemDir() { return folderFrom(systemProvider()); }

void setFolderProviders(FolderProvider windowsFolder, FolderProvider systemFolder) {
  // An empty function puts the suite folder's provider back, so passing two of them undoes a
  // test's replacement.
  windowsProvider() =
      windowsFolder ? std::move(windowsFolder) : FolderProvider(suiteFolderProvider);
  systemProvider() = systemFolder ? std::move(systemFolder) : FolderProvider(suiteFolderProvider);
}

HelpStart helpStartFor(std::int32_t buildNumber) {
  // 1997 itself still gets calc.hlp, as does the 0 that GetWindowsVersion returns on failure; the
  // default 2600 gets calc.chm.
  if (buildNumber > 1997) return {kCalculatorProgram, {"/help", "calc.chm"}};
  return {kCalculatorProgram, {"/help", "calc.hlp"}};
}

int Calculator::ShowCalculator() {
  // This overwrites the entry of an earlier call, so a calculator closed since then is not
  // commanded through its old entry.
  calcWindow_ = findTitled(kCalculatorTitle);
  if (calcWindow_) {
    gui::sendWindowCommand(*calcWindow_, gui::WindowCommand::SetTopmost);
    gui::sendWindowCommand(*calcWindow_, gui::WindowCommand::Restore);
    return -1;
  }
  const std::string windowsDir = GetWindowsDir();
  bool started = startProgram(windowsDir + kCalculatorProgram, {});
  if (!started) started = startProgram(GetSystemDir() + kCalculatorProgram, {});
  // A program that starts but shows no window within startWaitMs leaves calcWindow_ empty and ends
  // in the same message as one that could not be started.
  if (started) calcWindow_ = waitForTitled(kCalculatorTitle, startWaitMs);
  if (!calcWindow_) {
    gui::MessageBox(
        nullptr, "Calculator application not found at the path " + windowsDir + kCalculatorProgram,
        state().ProgramTitle, gui::Buttons::OK, gui::Icon::Exclamation);
    return 0;
  }
  gui::sendWindowCommand(*calcWindow_, gui::WindowCommand::SetTopmost);
  return -1;
}

void Calculator::HideCalculator() {
  if (calcWindow_) gui::sendWindowCommand(*calcWindow_, gui::WindowCommand::ClearTopmost);
}

int Calculator::ShowCalcHelp() {
  if (auto help = findTitled(kCalculatorHelpTitle)) {
    gui::sendWindowCommand(*help, gui::WindowCommand::Raise);
    return 1;
  }
  const HelpStart start = helpStartFor(GetWindowsVersion());
  // A started help program counts as success at once; its window is not waited for.
  if (!startProgram(GetWindowsDir() + start.program, start.arguments)) {
    gui::MessageBox(nullptr, std::string("Calculator help Cannot be displayed."),
                    std::string("Function Failure"), gui::Buttons::OK, gui::Icon::Exclamation);
    return 0;
  }
  return 1;
}

std::int32_t Calculator::GetWindowsVersion() const {
  // The layer answers the version query like the system the suite was made
  // for; a query hook replaces the answer in tests.
  const std::optional<std::int32_t> build =
      buildNumber ? buildNumber() : std::optional<std::int32_t>(2600);
  if (!build) return 0;
  // 2600 is 0xA28 and passes unchanged, while 0x1A28 would also come out as 2600.
  return *build & 0xFFF;
}

Calculator& calculator() {
  static Calculator instance;
  return instance;
}

}  // namespace shell
