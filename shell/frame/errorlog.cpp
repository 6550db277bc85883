/*
 * Decides from the marker file whether and where to log, appends the log lines, and turns run-time
 * error numbers into log entries, message boxes or the end of the program. The functions share
 * ShellState: FindLogFile sets LogEnabled and LogPath, WriteLogLine reads them, and
 * ReportRunTimeError works from Err, LoadingResource and ResourceName. FindLogFile and
 * WriteLogLine report their own failures through ReportRunTimeError, which itself calls
 * WriteLogLine; logSwitchedOff and the limit on marker attempts keep that circle from running on.
 */
#include "shell/frame/errorlog.h"

#include <cerrno>
#include <cstdio>
#include <fstream>

#include "platform/base/paths.h"
#include "platform/base/runtimeerror.h"
#include "platform/base/text.h"
#include "platform/gui/message_box.h"
#include "shell/frame/state.h"

namespace shell {

namespace {

namespace gui = platform::gui;

// How often FindLogFile tries a failing step before it gives the log up.
constexpr int kMarkerTries = 3;

std::string trimBlanks(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && text[begin] == ' ') ++begin;
  while (end > begin && text[end - 1] == ' ') --end;
  return std::string(text.substr(begin, end - begin));
}

std::string twoDigits(int value) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02d", value);
  return buffer;
}

// The folder the marker file is sought in: ProgramFolder, or the current
// directory of a program that never sets it (the index program).
std::string markerFolder() {
  const std::string& folder = state().ProgramFolder;
  // ProgramFolder is used as it stands and the marker's name is joined straight to it, so it has
  // to end in "\" already; the current directory gets one here.
  if (!folder.empty()) return folder;
  std::string current = platform::paths::currentDirectoryWindows();
  if (!current.empty() && current.back() != '\\') current += '\\';
  return current;
}

// Reads the marker's first line; false with the run-time error number on failure.
bool readMarkerLine(const std::string& nativeMarker, std::string& line, bool& empty, int& error) {
  // A stream can fail to open without setting errno, so it is cleared first and a leftover value
  // is not taken for the cause; 0 then counts as EIO.
  errno = 0;
  std::ifstream in(nativeMarker, std::ios::binary);
  if (!in) {
    error = platform::runtime_error::fromFileError(errno ? errno : EIO, nativeMarker);
    return false;
  }
  empty = in.peek() == std::ifstream::traits_type::eof();
  line.clear();
  if (!empty) {
    std::getline(in, line);
    // Binary mode keeps the "\r" of a "\r\n" line end, which would otherwise become part of the
    // folder name.
    if (!line.empty() && line.back() == '\r') line.pop_back();
  }
  if (in.bad()) {
    error = platform::runtime_error::DeviceIOError;
    return false;
  }
  return true;
}

}  // namespace

std::string logFileName() { return std::string(kLaunchToken) + ".TXT"; }

std::string defaultLogPath() { return "A:\\" + logFileName(); }

// "C:\LOGS>" gives "C:\LOGS\DADOR.TXT" and "LOGS" gives "A:LOGS\DADOR.TXT"; a lone ">" is emptied,
// gets "\" and "A:", and so ends as the default log path.
std::string logPathFromMarkerLine(std::string_view line) {
  std::string folder = trimBlanks(line);
  if (folder.empty()) return defaultLogPath();
  if (folder.back() == '>') folder.pop_back();
  if (folder.empty() || folder.back() != '\\') folder += '\\';
  folder += logFileName();
  if (folder.size() < 2 || folder[1] != ':') folder = "A:" + folder;
  return folder;
}

// Title "Tutor", kind "O" and text "face01.ico" give "Tutor Opening face01.ico at 09:05:07 on
// 01-03-2000"; another kind is written as it is, and an empty text then adds no blank.
std::string formatLogLine(std::string_view title, std::string_view kind, std::string_view text,
                          const platform::LocalDateTime& when) {
  const std::string time =
      twoDigits(when.hour) + ":" + twoDigits(when.minute) + ":" + twoDigits(when.second);
  const std::string date =
      twoDigits(when.month) + "-" + twoDigits(when.day) + "-" + std::to_string(when.year);
  std::string line(title);
  if (kind == "O") {
    line += " Opening ";
    line += text;
  } else {
    line += " ";
    line += kind;
    if (!text.empty()) {
      line += " ";
      line += text;
    }
  }
  return line + " at " + time + " on " + date;
}

std::string errorTextFor(int number) {
  switch (number) {
    case 28:
      return "Out of Stack Space Error";
    case 51:
      return "Internal Error";
    case 52:
      return "Bad File Name or Number";
    case 53:
      return "File not Found Error";
    case 55:
      return "File already Open Error";
    case 57:
      return "Device I/O Error";
    case 58:
      return "File Already Exists Error";
    case 61:
      return "Disk Full Error";
    case 62:
      return "Input Past End of File Error";
    case 64:
      return "Bad File Name Error";
    case 67:
      return "Too Many Files Error";
    case 68:
      return "Device Unavailable Error";
    case 70:
      return "Permission denied Error";
    case 71:
      return "";
    case 75:
      return "Path/File Access Error";
    case 76:
      return "Path Not Found Error";
    default:
      return "Critical Error";
  }
}

void FindLogFile() {
  ShellState& s = state();
  const std::string marker = markerFolder() + kLaunchToken;
  if (!platform::paths::windowsPathExists(marker)) {
    s.LogEnabled = 0;
    return;
  }
  s.LogEnabled = -1;
  s.ErrorState.MarkerFileNo = 1;
  const std::string nativeMarker = platform::paths::nativePath(marker);
  for (int attempt = 1;; ++attempt) {
    std::string line;
    bool empty = true;
    int error = 0;
    if (readMarkerLine(nativeMarker, line, empty, error)) {
      s.LogPath = empty ? defaultLogPath() : logPathFromMarkerLine(line);
      break;
    }
    // The error handler may return (a resource is loading, the index program,
    // a Retry at the drive prompt); the step is tried again a few times only.
    ReportRunTimeError(error);
    // The report comes first, so three failed reads give three reports before the log is turned
    // off.
    if (attempt >= kMarkerTries) {
      s.LogEnabled = 0;
      break;
    }
  }
  s.ErrorState.MarkerFileNo = 0;
}

void InitLogFile() { FindLogFile(); }

void WriteLogLine(std::string_view kind, std::string_view text) {
  ShellState& s = state();
  if (s.LogEnabled != -1 || s.logSwitchedOff) return;
  const std::string line =
      formatLogLine(s.ProgramTitle, kind, text, platform::clock().local()) + "\r\n";
  s.ErrorState.LogFileNo = 1;
  const std::string nativeLog = platform::paths::nativePath(s.LogPath);
  errno = 0;
  std::FILE* file = std::fopen(nativeLog.c_str(), "ab");
  int error = 0;
  if (file == nullptr) {
    error = platform::runtime_error::fromFileError(errno ? errno : EIO, nativeLog);
  } else {
    const bool written = std::fwrite(line.data(), 1, line.size(), file) == line.size();
    // fclose may change errno, so the write's value is kept. The close is checked too, because
    // buffered bytes may reach the disk only then and a full disk shows up there.
    const int writeErrno = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed)
      error = platform::runtime_error::fromFileError(
          writeErrno ? writeErrno : (errno ? errno : EIO), nativeLog);
  }
  // Cleared before the report, since ReportRunTimeError may end the program and not come back.
  s.ErrorState.LogFileNo = 0;
  if (error != 0) {
    // The report of a failing log must not write to the same log again.
    s.logSwitchedOff = true;
    ReportRunTimeError(error);
  }
}

void ReportRunTimeError() {
  ShellState& s = state();
  s.ErrorState.ErrorText = errorTextFor(s.Err);
  // Has to come before the log write below, so that the entry for a bad file name goes to the
  // default log and not to the path that may have caused it.
  if (s.Err == platform::runtime_error::BadFileName) s.LogPath = defaultLogPath();
  if (s.Err == platform::runtime_error::DiskNotReady) {
    AskDriveRetry();
    return;
  }
  if (s.LogEnabled != 0) {
    const std::string kind = s.LoadingResource == -1 ? " >> " + s.ResourceName + " notfound"
                                                     : " >> " + s.ErrorState.ErrorText;
    WriteLogLine(kind, "");
  }
  // A report-only program gets the log entry but no message, and goes on after errors that would
  // end another program below.
  if (s.variant.reportOnly) return;
  if (s.LoadingResource == -1) {
    // A missing library is logged without a message; the name is compared in upper case so that
    // "x.dll" matches too.
    if (platform::text::toUpperCp1252(s.ResourceName).find(".DLL") == std::string::npos)
      gui::MessageBox(nullptr, s.ResourceName + " not found", s.ProgramTitle, gui::Buttons::OK,
                      gui::Icon::Exclamation);
    return;
  }
  gui::MessageBox(nullptr, s.ErrorState.ErrorText + "\rClosing " + s.ProgramTitle, defaultTitle(),
                  gui::Buttons::OK, gui::Icon::None);
  endProgram(1);
}

void ReportRunTimeError(int number) {
  state().Err = number;
  ReportRunTimeError();
}

void AskDriveRetry() {
  ShellState& s = state();
  const gui::Button answer = gui::MessageBox(nullptr, s.variant.drivePrompt, s.ProgramTitle,
                                             gui::Buttons::RetryCancel, gui::Icon::Information);
  s.ErrorState.RetryAnswer = static_cast<std::int16_t>(answer);
  if (answer == gui::Button::Retry) return;
  gui::MessageBox(nullptr, "Critical Error\rClosing " + s.ProgramTitle, s.ProgramTitle,
                  gui::Buttons::OK, gui::Icon::Information);
  endProgram(1);
}

// The name goes into the "O" line only; LoadingResource and ResourceName have to be set by the
// caller. With LoadingResource at -1 the report warns and returns, otherwise error 53 ends the
// program unless it is report-only.
void ReportMissingResource(std::string_view name) {
  FindLogFile();
  WriteLogLine("O", name);
  ReportRunTimeError(platform::runtime_error::FileNotFound);
}

// The damage is not passed to ReportRunTimeError, so it does not end the program by itself; a log
// failure on the way still can.
void ReportDamagedResource(std::string_view name, std::string_view reason) {
  ShellState& s = state();
  FindLogFile();
  WriteLogLine("O", std::string(name) + " damaged (" + std::string(reason) + ")");
  if (s.variant.reportOnly) return;
  gui::MessageBox(
      nullptr,
      std::string(name) + " is damaged (" + std::string(reason) + ").\rPlease install it again.",
      s.ProgramTitle, gui::Buttons::OK, gui::Icon::Exclamation);
}

}  // namespace shell
