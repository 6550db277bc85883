#pragma once
// The setup script's source form, as the payload builder reads it. One script
// line a text line: the command and its fields separated by "|" (a "\|" is a
// "|" inside a field; blanks around fields are dropped), for example
//     If | SILENT | 0 | TRUE
// A line that starts with "//" is a commented-out script line; a line that
// starts with "#" is a note for the reader and blank lines are skipped.
// Settings of the whole setup start with "@":
//     @title T, @code {GUID}, @identity {GUID}, @version V, @publisher P,
//     @contact C, @helplink U, @updatelink U, @comments C, @cachemode N,
//     @language NAME, @languagedialog TRUE, @constant NAME=VALUE,
//     @plugin COMMAND, @component NAME=SIZE

#include <QString>
#include <stdexcept>

#include "setup/core/payload.h"

namespace setuppayload {

// Fields written for every line (no command reads more); missing ones are empty.
inline constexpr int kFieldsPerRecord = 12;

struct SourceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The payload of a source text; sourceName goes into each line's source
// location. An unknown setting throws SourceError naming the line.
setup::ScriptPayload compileSource(const QString& text, const QString& sourceName);

}  // namespace setuppayload
