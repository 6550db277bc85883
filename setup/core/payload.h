#pragma once
// The compiled setup script that travels behind the setup program's image: a
// UTF-8 text in CR LF lines, read as a fixed sequence of sections (lists ended
// by a line "$", single-line texts, numbers and flags). The same layout is
// written by the payload builder in tools/.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace setup {

struct ScriptPayload {
  QStringList commands;       // one command name per script line
  QStringList parameterKeys;  // the key of each line's parameter record
  QStringList records;        // the records: key line, then its fields
  QStringList lineFlags;      // "C" for a commented-out line, else empty
  QString productCode;
  QString productTitle;
  QStringList pluginNames;
  QString publisher;
  QString contact;
  QString helpLink;
  QString updateLink;
  QString comments;
  QString productVersion;
  QStringList webBlocks;
  QStringList lineSources;  // per line: empty or a source sub-folder
  std::int32_t cacheMode = 0;
  QStringList components;  // name, size pairs
  QString identityGuid;
  QStringList mediaFiles;  // block, file, destination triples
  bool languageDialog = false;
  QString defaultLanguage;
  QStringList commandHeaders;     // header identifier, line number pairs
  QStringList compilerConstants;  // name, value pairs
  std::int64_t unusedNumber = 0;
  QStringList sourceLocations;  // script file + "*" + line number, per line
  std::int64_t nativeProgressTotal = 0;
  QStringList nativeFiles;

  // False when the text ended before the last section was complete (a cut or
  // damaged payload); the sections not reached read as empty.
  bool complete = true;
};

// Reads a payload text. A leading byte order mark is skipped; bytes that are
// not UTF-8 become replacement characters. Entries of the record list that
// are "$WILD_DOLLAR$" or "$DOLLAR$" (any case) read back as "$".
ScriptPayload readPayload(const QByteArray& bytes);

// The payload text of the sections, as the builder appends it. A record entry
// that is a lone "$" is written as "$DOLLAR$"; a lone "$" in another list cannot
// be written and is also written as "$DOLLAR$".
QByteArray writePayload(const ScriptPayload& payload);

}  // namespace setup
