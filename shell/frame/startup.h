#pragma once
// Program start-up services: the launch gate, the program's folder, the
// version and copyright-year texts from the version library, and the error
// section of the start-up procedure. A tutor program's start-up runs, in order:
//   1. RunLaunchGate            (ends the program unless started by the index program)
//   2. state().ProgramTitle = the program's title
//   3. CheckPrevInstance(main window)               (instance.h)
//   4. SetProgramFolder(); InitLogFile() where the program logs from the start
//   5. LoadVersionTexts()        (errors go to the start-up error section)
// then its own steps, TrimSystemMenu and the main window.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

// The student as the enrolment library reports it, in the caller's buffers.
struct StudentDetails {
  // The library's full field sizes with their NULs (the shared record's
  // name of 90 characters, code of 50, path of 260), so that a library
  // that fills its whole field never writes past the buffer.
  char name[91] = {};
  char code[51] = {};
  char dataPath[261] = {};
  std::int32_t series = 0;
  std::int32_t result = 0;  // what GetStudentDetails returned (0: nobody signed in)
  bool libraryFound = false;

  // The name cut before its first NUL.
  std::string nameText() const;
};

// The command line after the program name, the arguments joined by one blank.
std::string commandLineText();
std::string commandLineText(const std::vector<std::string>& arguments);

// Whether the command line holds the launch token or the short-test token.
bool holdsLaunchToken(std::string_view commandLine);
// Whether it holds the short-test token (the modules that honour it use a short test mode).
bool holdsShortTestToken(std::string_view commandLine);

// Reads the student through the enrolment library's GetStudentDetails, bound by
// name at run time (state().variant.enrolmentLibrary). The buffers are filled
// with blanks before the call.
StudentDetails ReadStudentDetails();

// The gate's decision: the command line holds a token and the library reported
// a signed-in student.
bool launchAccepted(std::string_view commandLine, const StudentDetails& student);

// The launch gate: reads the student, and unless the start is accepted shows
// "Please run the Marlowick module from the conceptual model.  The application
// will be terminated." (exclamation, titled "Marlowick") and ends the program.
// Returns the student otherwise.
StudentDetails RunLaunchGate(std::string_view commandLine);
StudentDetails RunLaunchGate();

// ProgramFolder = the program's folder in Windows form, with exactly one "\" at the end.
void SetProgramFolder();
void SetProgramFolder(std::string folder);

// The version number formatted "0.00" (as the start-up shows it).
std::string formatVersion(double version);

// Step 5 of the start-up: VersionText from Ver_Info, CopyrightYear from
// GetCopyRightYear (15 blanks first, cut before its first NUL), with the error
// section's handling: a missing version library is logged, "Zephver3.dll not
// found" is shown, and the start goes on with an empty VersionText and a blank
// CopyrightYear.
void LoadVersionTexts();

// The start-up error section for a failure after step 5 began: logs the
// failure of ResourceName, reports error 53, and ends the program when the
// resource is the enrolment library. Returns true when the start-up resumes at
// the next statement (the version library), false when the start-up procedure
// returns and the program goes on with what has been set up.
bool StartupErrorSection();

}  // namespace shell
