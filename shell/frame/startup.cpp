/*
 * Decides at startup whether the program may run, and fills the shared state with its folder and
 * version texts. The gate reads the student's details from the enrolment library, then wants both
 * a known token on the command line and a nonzero library result; otherwise it shows a refusal and
 * ends the program. Version loading goes through a second library and sends its failures to a
 * common error section, which reports whatever ResourceName holds, so that name must be set
 * beforehand.
 */
#include "shell/frame/startup.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/base/library.h"
#include "platform/base/paths.h"
#include "platform/base/runtimeerror.h"
#include "platform/base/text.h"
#include "platform/gui/message_box.h"
#include "shell/frame/errorlog.h"
#include "shell/frame/state.h"

namespace shell {

namespace {

namespace gui = platform::gui;

using GetStudentDetailsFunction = std::int32_t (*)(char*, char*, char*, std::int32_t*);
using VerInfoFunction = double (*)();
using GetCopyRightYearFunction = std::int32_t (*)(char*);

constexpr const char* kRefusal =
    "Please run the Marlowick module from the conceptual model.  The application will be "
    "terminated.";

// The enrolment library stays loaded for the program's run once the gate bound it,
// as a library a program links stays in it.
struct BoundLibrary {
  std::string name;
  std::unique_ptr<platform::Library> library;
};

// A function-local static, created at first use and shared by all later reads.
BoundLibrary& enrolmentLibrary() {
  static BoundLibrary bound;
  return bound;
}

// Strips spaces only; tabs and NULs stay. A text of nothing but spaces gives an empty one.
std::string trimmed(const std::string& text) {
  const auto begin = text.find_first_not_of(' ');
  if (begin == std::string::npos) return {};
  return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

}  // namespace

std::string StudentDetails::nameText() const {
  return std::string(platform::text::fromBuffer(name));
}

std::string commandLineText(const std::vector<std::string>& arguments) {
  std::string line;
  for (const std::string& argument : arguments) {
    if (!line.empty()) line += ' ';
    line += argument;
  }
  return line;
}

std::string commandLineText() {
  // Without an application object there are no arguments to read; the empty line holds no token,
  // so the gate refuses it.
  if (QCoreApplication::instance() == nullptr) return {};
  const QStringList arguments = QCoreApplication::arguments();
  std::vector<std::string> words;
  // Starts at 1 because the first argument is the program itself.
  for (qsizetype i = 1; i < arguments.size(); ++i)
    words.push_back(platform::text::toCp1252(arguments[i]));
  return commandLineText(words);
}

// A plain, case-sensitive search anywhere in the line, so the token may also be part of a longer
// word. The short test token opens the gate as well.
bool holdsLaunchToken(std::string_view commandLine) {
  return commandLine.find(kLaunchToken) != std::string_view::npos ||
         holdsShortTestToken(commandLine);
}

bool holdsShortTestToken(std::string_view commandLine) {
  return commandLine.find(kShortTestToken) != std::string_view::npos;
}

StudentDetails ReadStudentDetails() {
  StudentDetails student;
  // The buffers hold spaces, not NULs, when the library or its function is missing, so readers
  // must expect blank padding.
  std::memset(student.name, ' ', sizeof student.name);
  std::memset(student.code, ' ', sizeof student.code);
  std::memset(student.dataPath, ' ', sizeof student.dataPath);
  BoundLibrary& bound = enrolmentLibrary();
  // Loads again when the variant names another library or when the last attempt failed; a library
  // that is already bound under the same name is reused.
  if (!bound.library || bound.name != state().variant.enrolmentLibrary) {
    bound.name = state().variant.enrolmentLibrary;
    bound.library = platform::Library::load(bound.name);
  }
  const std::unique_ptr<platform::Library>& library = bound.library;
  if (!library) return student;
  auto details = library->function<GetStudentDetailsFunction>("GetStudentDetails");
  if (details == nullptr) return student;
  student.libraryFound = true;
  student.result = details(student.name, student.code, student.dataPath, &student.series);
  return student;
}

bool launchAccepted(std::string_view commandLine, const StudentDetails& student) {
  return holdsLaunchToken(commandLine) && student.result != 0;
}

StudentDetails RunLaunchGate(std::string_view commandLine) {
  // The library is asked before the token is looked at, so its call takes place even for a command
  // line that will be refused.
  StudentDetails student = ReadStudentDetails();
  if (!launchAccepted(commandLine, student)) {
    gui::MessageBox(nullptr, std::string(kRefusal), std::string("Marlowick"), gui::Buttons::OK,
                    gui::Icon::Exclamation);
    endProgram(1);
  }
  return student;
}

StudentDetails RunLaunchGate() { return RunLaunchGate(commandLineText()); }

void SetProgramFolder(std::string folder) {
  // Keeps the rule that the folder ends in exactly the separator callers need to append a file
  // name: "C:\APP" becomes "C:\APP\", and one that already ends so is unchanged. The empty test
  // must come first, as back() needs a character.
  if (folder.empty() || folder.back() != '\\') folder += '\\';
  state().ProgramFolder = std::move(folder);
}

void SetProgramFolder() { SetProgramFolder(platform::paths::programFolderWindows()); }

std::string formatVersion(double version) {
  char buffer[64];
  // Two decimals are always written, so 3.1 gives "3.10"; snprintf keeps the text within the
  // buffer.
  std::snprintf(buffer, sizeof buffer, "%.2f", version);
  return buffer;
}

void LoadVersionTexts() {
  ShellState& s = state();
  s.LoadingResource = -1;
  // Set before loading, because StartupErrorSection logs this name and chooses its result by it.
  s.ResourceName = "zephver3.dll";
  std::unique_ptr<platform::Library> library = platform::Library::load(s.variant.versionLibrary);
  auto verInfo = library ? library->function<VerInfoFunction>("Ver_Info") : nullptr;
  if (verInfo != nullptr) {
    s.VersionText = formatVersion(verInfo());
  } else {
    // The empty text is what leads to the message below and keeps the year lookup from running.
    s.VersionText.clear();
    StartupErrorSection();
  }
  s.CopyrightYear = std::string(15, ' ');
  if (trimmed(s.VersionText).empty()) {
    gui::MessageBox(nullptr, std::string("Zephver3.dll not found"), s.ProgramTitle,
                    gui::Buttons::OK, gui::Icon::None);
  } else {
    // The pointer needs no test here: a nonblank VersionText means Ver_Info was found, so the
    // library is loaded.
    auto year = library->function<GetCopyRightYearFunction>("GetCopyRightYear");
    if (year == nullptr) {
      StartupErrorSection();
    } else {
      char buffer[15];
      std::memset(buffer, ' ', sizeof buffer);
      year(buffer);
      // Looks for the NUL within the 15 bytes only. "1999" followed by NUL is first assigned with
      // its padding and then cut to 4 characters.
      const void* nul = std::memchr(buffer, '\0', sizeof buffer);
      s.CopyrightYear.assign(buffer, sizeof buffer);
      if (nul != nullptr) {
        s.CopyrightYear.resize(static_cast<const char*>(nul) - buffer);
      } else {
        // A text without its NUL: the cut fails, which is logged; the 15 characters stay.
        StartupErrorSection();
      }
    }
  }
  s.LoadingResource = 0;
}

// Logs and reports the resource named in the state as a file not found. The enrolment library's
// name ends the program, and the result is true only for the version library; both names are
// compared without regard to case.
bool StartupErrorSection() {
  ShellState& s = state();
  FindLogFile();
  WriteLogLine("O", s.ResourceName);
  ReportRunTimeError(platform::runtime_error::FileNotFound);
  if (platform::text::equalsIgnoreCase(s.ResourceName, "classledger.dll")) endProgram(1);
  return platform::text::equalsIgnoreCase(s.ResourceName, "zephver3.dll");
}

}  // namespace shell
