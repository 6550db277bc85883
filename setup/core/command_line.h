#pragma once
// The setup program's command line: silent and update switches, the four
// path switches ("/g=", "/m=", "/l=" or "-l=", "/p=" or "-p=") and NAME=VALUE
// presets, and the raw command line that the script sees as CMDLINE.

#include <QString>
#include <QStringList>

namespace setup {

struct CommandLine {
  bool silent = false;    // "/s", "-qn", ... in any case
  bool update = false;    // "/update", "-updatesetup", ...: no start-up windows
  QString policyPath;     // "/g="
  QString sfxPath;        // "/m="
  QString logPath;        // "/l=", "-l="
  QString packageSource;  // "/p=", "-p="
  QStringList variables;  // NAME, VALUE, NAME, VALUE ... (names upper-cased)
  QString raw;            // the command line without the program path
};

// Reads the switches from arguments 1 .. (argument 0 is the program path).
CommandLine parseCommandLine(const QStringList& arguments);

// The process command line without the program path: a quoted program path
// is removed with the blank behind it; else everything up to the first blank.
QString rawCommandLine(const QString& processLine);

// The process command line of an argument list, as Windows would pass it: each
// argument that holds a blank (or is empty) between double quotes.
QString joinCommandLine(const QStringList& arguments);

}  // namespace setup
