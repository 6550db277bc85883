#include "setup/script/script_lines.h"

#include <stdexcept>
#include <string>

namespace setup::script {

ScriptLines::ScriptLines(const ScriptPayload& payload)
    : commands_(payload.commands),
      keys_(payload.parameterKeys),
      flags_(payload.lineFlags),
      records_(payload.records),
      locations_(payload.sourceLocations) {
  // Walked from the end, so each entry keeps its first position.
  for (qsizetype i = records_.size() - 1; i >= 0; --i)
    recordIndex_.insert(records_[i].toUpper(), i);
}

bool ScriptLines::commented(int line) const {
  return line >= 0 && line < flags_.size() && flags_[line] == u"C";
}

bool ScriptLines::passedOver(int line) const {
  return commented(line) || commands_[line] == u"Ignore";
}

QString ScriptLines::key(int line) const {
  return line >= 0 && line < keys_.size() ? keys_[line] : QString();
}

QString ScriptLines::fieldOfKey(const QString& key, int n) const {
  const auto found = recordIndex_.constFind(key.toUpper());
  if (key.isEmpty() || found == recordIndex_.constEnd()) return {};
  const qsizetype at = *found + n;
  if (n < 0 || at >= records_.size())
    throw std::out_of_range("List index out of bounds (" + std::to_string(at) + ")");
  return records_[at];
}

QString ScriptLines::sourceFile(int line) const {
  if (line < 0 || line >= locations_.size()) return {};
  const QString& location = locations_[line];
  const qsizetype star = location.indexOf(u'*');
  if (star < 0) return {};
  QString file = location.left(star);
  file.replace(u'\\', u'/');
  file = file.mid(file.lastIndexOf(u'/') + 1);
  const qsizetype dot = file.lastIndexOf(u'.');
  return dot > 0 ? file.left(dot) : file;
}

int ScriptLines::sourceLine(int line) const {
  if (line < 0 || line >= locations_.size()) return 0;
  const QString& location = locations_[line];
  const qsizetype star = location.indexOf(u'*');
  if (star < 0) return 0;
  bool ok = false;
  const int n = location.mid(star + 1).toInt(&ok);
  return ok ? n : 0;
}

}  // namespace setup::script
