#pragma once
// The diagnostic log and the reporting of run-time errors.
//
// The log is on when the debug marker file (named with the launch token alone)
// lies in ProgramFolder; its first line, when there is one, names the log's
// folder, else the log is "DADOR.TXT" in the root of drive A (through the path
// service's drive map). Each line is appended and the file closed at once.
// ReportRunTimeError turns the run-time error number into its fixed text, logs
// it, and either warns and returns (a file or library being loaded is missing)
// or tells the user and ends the program. A log that cannot be written
// switches itself off for the rest of the run, so that reporting its failure
// never writes to it again.

#include <string>
#include <string_view>

#include "platform/base/clock.h"

namespace shell {

// "DADOR.TXT", and the default log "A:\DADOR.TXT".
std::string logFileName();
std::string defaultLogPath();

// The log path a marker's first line gives: trimmed, a trailing ">" dropped,
// "\" and the log name appended, "A:" put in front when the second character is
// not ":". An empty line gives the default log.
std::string logPathFromMarkerLine(std::string_view line);

// The log line of a kind and text, with the time hh:mm:ss and the date mm-dd-yyyy
// (without the line end).
std::string formatLogLine(std::string_view title, std::string_view kind, std::string_view text,
                          const platform::LocalDateTime& when);

// The fixed text of a run-time error number ("" for 71, "Critical Error" for
// numbers without a text of their own).
std::string errorTextFor(int number);

// Sets LogEnabled and LogPath from the marker file in ProgramFolder (the current
// directory when ProgramFolder is empty).
void FindLogFile();
// The same, run once at start-up by the programs that log from the start.
void InitLogFile();
// Appends one line when LogEnabled is -1.
void WriteLogLine(std::string_view kind, std::string_view text);
// Reports state().Err. Returns when the program goes on; ends it otherwise.
void ReportRunTimeError();
// Sets state().Err and reports it.
void ReportRunTimeError(int number);
// The drive prompt: returns on Retry; Cancel ends the program.
void AskDriveRetry();

// The four steps every failed load takes: FindLogFile, an "O" line naming the
// resource, error 53, ReportRunTimeError.
void ReportMissingResource(std::string_view name);

// A resource file that is there but cannot be used (unreadable or not in its
// format): an "O" log line with the reason, and the message
// "NAME is damaged (REASON).\rPlease install it again." titled ProgramTitle.
// Returns; the caller decides whether the program can go on.
void ReportDamagedResource(std::string_view name, std::string_view reason);

}  // namespace shell
