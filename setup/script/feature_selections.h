#pragma once
// The feature selections file: the component model, the install folder, the
// all-users choice, the start-menu folder, the data folder and the variables
// the script asked to remember, kept between runs. UTF-8 in CR LF lines:
// the names, the selections, the deleted, the hidden and the fixed
// components and the size pairs, each list ended by a line "$"; then
// TARGETDIR, ALLUSERS, STARTMENU and the data folder line; then name and
// value lines of the remembered variables; then "ZORB64WOW" and the 64-bit
// mode, "OVERRIDECACHE" and its value, "NATIVE_ENGINE" and its value.

#include <QString>
#include <QStringList>

#include "setup/script/components.h"
#include "setup/script/variable_access.h"

namespace setup::script {

struct SelectionRun {
  ComponentModel& components;
  VariableAccess& variables;
  QString& platformMode;  // "Win32", "x64" or "ia64"
};

// The lines of parts 11 to 14: the remembered variables (a line break inside
// a value written "$NEWLINE$") and the three settings.
QStringList RememberedLines(const SelectionRun& run);

// Full: writes the whole file afresh (the data folder line empty when
// withoutDataFolder). Not full: updates only the remembered part of an
// existing file (a missing file stays missing). False when it cannot be written.
bool SaveFeatureSelections(const SelectionRun& run, const QString& nativePath,
                           bool withoutDataFolder, bool full);

// Replace mode appends the saved lists to the model (the sizes too unless
// withoutSizes); merge mode gives the defined components their saved choice
// and replaces the deleted, hidden and fixed lists. Both define TARGETDIR,
// ALLUSERS, STARTMENU and the remembered variables. A missing file does
// nothing; false then.
bool LoadFeatureSelections(const SelectionRun& run, const QString& nativePath, bool merge,
                           bool withoutSizes);

}  // namespace setup::script
