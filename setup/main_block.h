#pragma once
// The setup program's main block: reads the command line, prepares the
// temporary and support folders, reads the compiled script from behind the
// program's own image, unpacks the support archive, runs the script once and
// cleans up. Returns the process exit code: 0 normal end, 11 error, 13 no
// script, 14 no support archive, 15 the archive cannot be unpacked, 314 a
// script the check refuses, or the code the script sets.

#include <QString>
#include <QStringList>

#include "setup/script/run_windows.h"

namespace setup {

// arguments: the program's argument list (argument 0 the program path);
// programFile: the native path of the running program file; windows: the
// run's windows (setup/script/run_windows.h), or null for a run started
// silently, which has no window system and stays silent whatever its script
// sets.
int runSetup(const QStringList& arguments, const QString& programFile, script::RunWindows* windows);

}  // namespace setup
