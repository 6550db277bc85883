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
// Installed files:
//     @header HEX        the next script line's command header
//     @files HEX GROUP PATTERN...
//                        the file group of header HEX: the media files that
//                        match the patterns (wildcards, any case; a pattern
//                        written "!PATTERN" leaves matching files out; one
//                        that matches nothing adds nothing), carried in the
//                        media folder "OFFLINE\HEX\GROUP\"

#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>
#include <vector>

#include "setup/core/payload.h"

namespace setuppayload {

// Fields written for every line (no command reads more); missing ones are empty.
inline constexpr int kFieldsPerRecord = 12;

struct SourceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The names of the media files that a builder can place (all of them).
using MediaFiles = std::function<QStringList()>;

// One media file of a file group: its name in the media folder and its path
// relative to the setup's data folder.
struct MediaCopy {
  QString name;
  QString relative;  // "OFFLINE\HEX\GROUP\name"
};

// The payload of a source text; sourceName goes into each line's source
// location. An unknown setting throws SourceError naming the line. The file
// groups of "@files" are matched against media(); each placed file is added
// to *copies when it is given.
setup::ScriptPayload compileSource(const QString& text, const QString& sourceName,
                                   const MediaFiles& media = {},
                                   std::vector<MediaCopy>* copies = nullptr);

// Whether a media file name matches one of the patterns of a file group.
bool matchesGroup(const QString& name, const QStringList& patterns);

}  // namespace setuppayload
