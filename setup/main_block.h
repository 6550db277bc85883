#pragma once
// The setup program's main block: reads the command line, prepares the
// temporary and support folders, reads the compiled script from behind the
// program's own image, unpacks the support archive, runs the script once and
// cleans up. Returns the process exit code: 0 normal end, 11 error, 13 no
// script, 14 no support archive, 15 the archive cannot be unpacked, 314 a
// script the check refuses, or the code the script sets.

#include <QString>
#include <QStringList>

namespace setup {

// Whether the run may show windows. A run started silently has no window
// system (no QApplication): it stays silent whatever its script sets.
enum class Windows { Shown, None };

// arguments: the program's argument list (argument 0 the program path);
// programFile: the native path of the running program file.
int runSetup(const QStringList& arguments, const QString& programFile,
             Windows windows = Windows::Shown);

}  // namespace setup
