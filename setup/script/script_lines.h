#pragma once
// The script as the interpreter sees it: per line its command, whether it is
// commented out, its parameter record key and source location, and field N of
// its record (field 0 is the key).

#include <QHash>
#include <QString>
#include <QStringList>

#include "setup/core/payload.h"

namespace setup::script {

class ScriptLines {
 public:
  explicit ScriptLines(const ScriptPayload& payload);

  int count() const { return static_cast<int>(commands_.size()); }
  const QString& command(int line) const { return commands_[line]; }
  // Flagged "C" (a flag list shorter than the script leaves the rest active).
  bool commented(int line) const;
  // Commented out, or an "Ignore" line: passed over by fetches and scans.
  bool passedOver(int line) const;
  QString key(int line) const;
  // Field n of the record of a key; empty when no record has the key. A field
  // past the end of the records throws std::out_of_range.
  QString fieldOfKey(const QString& key, int n) const;
  QString field(int line, int n) const { return fieldOfKey(key(line), n); }
  // The script file name (without folder and extension) and 0-based line of a
  // script line, for the run-time error message.
  QString sourceFile(int line) const;
  int sourceLine(int line) const;

 private:
  QStringList commands_;
  QStringList keys_;
  QStringList flags_;
  QStringList records_;
  QStringList locations_;
  QHash<QString, qsizetype> recordIndex_;  // upper-cased entry -> first position
};

}  // namespace setup::script
