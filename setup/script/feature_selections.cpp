#include "setup/script/feature_selections.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "setup/script/text_file.h"

namespace setup::script {
namespace {

const QString kEnd = QStringLiteral("$");
const QString kModeMark = QStringLiteral("ZORB64WOW");
const QString kWriter = QStringLiteral("LoadComponents");

void appendList(QStringList& lines, const QStringList& list) {
  lines << list;
  lines << kEnd;
}

// The next list of a file: its lines up to the next "$" line.
QStringList takeList(const QStringList& lines, qsizetype& at) {
  QStringList list;
  while (at < lines.size() && lines[at] != kEnd) list << lines[at++];
  if (at < lines.size()) ++at;  // the "$"
  return list;
}

QString takeLine(const QStringList& lines, qsizetype& at) {
  return at < lines.size() ? lines[at++] : QString();
}

}  // namespace

QStringList RememberedLines(const SelectionRun& run) {
  QStringList lines;
  for (const QString& name : run.variables.remembered()) {
    QString value = run.variables.GetVariableValue(name);
    value.replace(QLatin1String("\r\n"), QLatin1String("$NEWLINE$"));
    lines << name << value;
  }
  lines << kModeMark << run.platformMode;
  lines << QStringLiteral("OVERRIDECACHE")
        << run.variables.GetVariableValue(QStringLiteral("OVERRIDECACHE"));
  lines << QStringLiteral("NATIVE_ENGINE")
        << run.variables.GetVariableValue(QStringLiteral("NATIVE_ENGINE"));
  return lines;
}

bool SaveFeatureSelections(const SelectionRun& run, const QString& nativePath,
                           bool withoutDataFolder, bool full) {
  const ComponentModel& model = run.components;
  QStringList lines;
  if (full) {
    appendList(lines, model.names());
    appendList(lines, model.selections());
    appendList(lines, model.deleted());
    appendList(lines, model.hidden());
    appendList(lines, model.fixed());
    appendList(lines, model.sizePairs());
    for (const char* name : {"TARGETDIR", "ALLUSERS", "STARTMENU"})
      lines << run.variables.GetVariableValue(QLatin1String(name));
    // The data folder's short form is its path here: the file system has no other.
    lines << (withoutDataFolder ? QString()
                                : run.variables.GetVariableValue(QStringLiteral("DATADIR")));
    lines << RememberedLines(run);
    return TextLines::save(nativePath, lines);
  }
  if (!QFileInfo(nativePath).isFile()) return false;
  const QStringList old = TextLines::load(nativePath);
  qsizetype at = 0;
  for (int ends = 0; at < old.size() && ends < 6; ++at)
    if (old[at] == kEnd) ++ends;
  lines = old.mid(0, std::min(old.size(), at + 4));
  lines << RememberedLines(run);
  // Written beside the old file first, so a failed write keeps the old one.
  const QString fresh = nativePath + QStringLiteral(".dat");
  if (!TextLines::save(fresh, lines)) return false;
  QFile::remove(nativePath);
  return QFile::rename(fresh, nativePath);
}

bool LoadFeatureSelections(const SelectionRun& run, const QString& nativePath, bool merge,
                           bool withoutSizes) {
  if (!QFileInfo(nativePath).isFile()) return false;
  const QStringList lines = TextLines::load(nativePath);
  qsizetype at = 0;
  const QStringList names = takeList(lines, at);
  const QStringList selections = takeList(lines, at);
  const QStringList deleted = takeList(lines, at);
  const QStringList hidden = takeList(lines, at);
  const QStringList fixed = takeList(lines, at);
  const QStringList sizes = takeList(lines, at);
  if (merge)
    run.components.MergeSaved(names, selections, deleted, hidden, fixed);
  else
    run.components.AppendSaved(names, selections, deleted, hidden, fixed,
                               withoutSizes ? QStringList() : sizes);
  VariableAccess& vars = run.variables;
  for (const char* name : {"TARGETDIR", "ALLUSERS", "STARTMENU"})
    vars.DefineVariable(QLatin1String(name), takeLine(lines, at), kWriter);
  takeLine(lines, at);  // the data folder line
  int settings = -1;    // pairs left after the mode mark that are settings
  while (at < lines.size()) {
    const QString name = takeLine(lines, at);
    const QString value = takeLine(lines, at);
    if (name == kModeMark) {
      run.platformMode = value;
      settings = 2;
      continue;
    }
    if (settings > 0) {
      --settings;
    } else if (!vars.remembered().contains(name, Qt::CaseInsensitive)) {
      vars.remembered() << name;
    }
    if (!name.isEmpty()) vars.DefineVariable(name, value, kWriter);
  }
  return true;
}

}  // namespace setup::script
