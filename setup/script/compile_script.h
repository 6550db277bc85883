#pragma once
// The check a script passes before its first line runs: the block structure
// (If and Wizard Loop with End, While/Wend, Repeat/Until, For Each/Next, where
// Break, Continue and labels may stand), the fields that name result
// variables or targets, and the compile-time definition of every predefined
// and result variable, so that conditions can test them. The first fault wins.

#include <QString>
#include <QStringList>

#include "setup/script/script_lines.h"
#include "setup/script/variable_access.h"

namespace setup::script {

struct CompileResult {
  // -1 when the script is sound; else the 0-based line of the fault, or
  // kCountMismatch when the block counts at the end do not match.
  qint64 line = -1;
  QString message = QStringLiteral("Script compiled successfully");
  bool ok() const { return line == -1; }
};

inline constexpr qint64 kCountMismatch = 2147483644;

// perLineState receives one entry a line: "SKIP", or "FALSE" for the lines of
// commands that change the system.
CompileResult CompileScript(const ScriptLines& lines, VariableAccess& vars,
                            QStringList& perLineState);

}  // namespace setup::script
