#include "setup/actions/native_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace setup {
namespace {

const char* const kSuffixes[] = {".native.elements.log", ".native.data.log", ".native.weight.log",
                                 ".native.bitness.log"};

struct Recorded {
  const char* recorded;
  const char* undo;
  qint64 weight;
};
// The changes the engine records and what takes each back. "Restore File"
// puts back a file of the user's that an installed file replaced.
const Recorded kRecorded[] = {
    {"Write Registry", "Delete Registry", 512},
    {"Create File", "Delete File", 1024},
    {"Replace File", "Restore File", 1024},
    {"Register File", "Unregister File", 102400},
    {"Share File", "Unshare File", 512},
    {"Share Self Registering File", "Unshare Self Registering File", 102912},
    {"Install Assembly", "Remove Assembly", 102400},
    {"Create Service", "Delete Service", 5120},
    {"Install ODBC Driver", "Delete ODBC Driver", 10240},
    {"Set Environment", "Delete Environment", 1024},
    {"Edit INI File", "Remove INI Entry", 10240},
    {"Create ODBC DSN", "Remove ODBC DSN", 5120},
    {"Create Folder", "Delete Folder", 1024},
    {"Create Scheduled Task", "Delete Scheduled Task", 1024},
    {"Create User", "Delete User", 1024},
    {"Create Group", "Delete Group", 1024},
    {"Create Share", "Delete Share", 1024},
};

bool needsQuotes(const QString& item) {
  if (item.isEmpty()) return true;
  for (const QChar c : item)
    if (c == u' ' || c == u',' || c == u'"' || c.unicode() < 32) return true;
  return false;
}

// Complete lines (ended by CR LF, or LF) of a file; a last line without its
// end is a write that a kill cut short and is not counted.
QStringList wholeLines(const QString& file, bool* readable) {
  QFile f(file);
  *readable = f.open(QIODevice::ReadOnly);
  if (!*readable) return {};
  QByteArray all = f.readAll();
  if (all.startsWith("\xEF\xBB\xBF")) all.remove(0, 3);
  QList<QByteArray> parts = all.split('\n');
  parts.removeLast();  // after the last line end: empty, or a cut line
  QStringList lines;
  for (QByteArray& p : parts) {
    if (p.endsWith('\r')) p.chop(1);
    lines << QString::fromUtf8(p);
  }
  return lines;
}

bool appendLine(const QString& file, const QString& line) {
  const QByteArray bytes = line.toUtf8() + "\r\n";
  const int fd = ::open(QFile::encodeName(file).constData(),
                        O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return false;
  const bool ok = ::write(fd, bytes.constData(), bytes.size()) == bytes.size();
  ::close(fd);
  return ok;
}

bool writeLines(const QString& file, const QStringList& lines) {
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly)) return false;
  for (const QString& l : lines) out.write(l.toUtf8() + "\r\n");
  return out.commit();
}

}  // namespace

QString CommaText(const QStringList& items) {
  QStringList out;
  for (const QString& item : items) {
    if (!needsQuotes(item)) {
      out << item;
      continue;
    }
    out << u'"' + QString(item).replace(u'"', QLatin1String("\"\"")) + u'"';
  }
  return out.join(u',');
}

QStringList ParseCommaText(const QString& text) {
  QStringList items;
  qsizetype i = 0;
  const qsizetype n = text.size();
  if (text.trimmed().isEmpty()) return items;
  while (i <= n) {
    while (i < n && text[i] == u' ') ++i;
    QString item;
    if (i < n && text[i] == u'"') {
      ++i;
      while (i < n) {
        if (text[i] == u'"') {
          if (i + 1 < n && text[i + 1] == u'"') {
            item += u'"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        item += text[i++];
      }
      while (i < n && text[i] != u',') ++i;
    } else {
      while (i < n && text[i] != u',') item += text[i++];
      item = item.trimmed();
    }
    items << item;
    if (i >= n) break;
    ++i;  // the comma
    if (i == n) {
      items << QString();
      break;
    }
  }
  return items;
}

QString UndoActionOf(const QString& recordedAction) {
  for (const Recorded& r : kRecorded)
    if (recordedAction == QLatin1String(r.recorded)) return QLatin1String(r.undo);
  return {};
}

QString RecordedActionOf(const QString& undoAction) {
  for (const Recorded& r : kRecorded)
    if (undoAction == QLatin1String(r.undo)) return QLatin1String(r.recorded);
  return {};
}

qint64 WeightOf(const QString& recordedAction, const QStringList& data) {
  for (const Recorded& r : kRecorded) {
    if (recordedAction != QLatin1String(r.recorded)) continue;
    if (recordedAction == u"Write Registry")
      return r.weight * (1 + std::max<qsizetype>(0, data.size() - 3));
    if (recordedAction == u"Create Folder") return r.weight * data.size();
    return r.weight;
  }
  return 0;
}

NativeLog::NativeLog(QString nativePrefix) : prefix_(std::move(nativePrefix)) {}

QStringList NativeLog::files() const {
  QStringList out;
  for (const char* s : kSuffixes) out << prefix_ + QLatin1String(s);
  return out;
}

bool NativeLog::present() const {
  for (const QString& f : files())
    if (!QFileInfo(f).isFile()) return false;
  return true;
}

bool NativeLog::record(const QString& recordedAction, const QStringList& data,
                       const QString& bitness, QString* error) {
  const QString undo = UndoActionOf(recordedAction);
  const QString dataText = CommaText(data);
  auto fail = [&](const QString& why) {
    if (error) *error = why;
    return false;
  };
  if (undo.isEmpty())
    return fail(QStringLiteral("%1 is not a change the log keeps.").arg(recordedAction));
  if (dataText.contains(u'\n') || dataText.contains(u'\r'))
    return fail(QStringLiteral("A change whose data holds a line break cannot be logged."));
  if (prefix_.isEmpty()) return fail(QStringLiteral("No native log has been set."));
  QDir().mkpath(QFileInfo(prefix_).absolutePath());
  // A log left half written by a killed run is cut back first, so that the
  // four files stay aligned.
  const Read before = read();
  if (before.kind == Read::Damaged) return fail(before.error);
  const QStringList lines = {undo, dataText, QString::number(WeightOf(recordedAction, data)),
                             bitness};
  const QStringList names = files();
  for (int i = 0; i < 4; ++i)
    if (!appendLine(names[i], lines[i]))
      return fail(QStringLiteral("The native log %1 cannot be written.").arg(names[i]));
  return true;
}

void NativeLog::takeBackLast() {
  for (const QString& f : files()) {
    bool readable = false;
    QStringList lines = wholeLines(f, &readable);
    if (!readable || lines.isEmpty()) continue;
    lines.removeLast();
    writeLines(f, lines);
  }
}

NativeLog::Read NativeLog::read() const {
  Read result;
  const QStringList names = files();
  std::vector<QStringList> lists;
  bool any = false;
  bool all = true;
  for (const QString& f : names) {
    bool readable = false;
    lists.push_back(wholeLines(f, &readable));
    any = any || QFileInfo::exists(f);
    all = all && readable;
  }
  if (!any) return result;
  auto damaged = [&](const QString& why) {
    for (const QString& f : names) {
      if (!QFileInfo::exists(f)) continue;
      QFile::remove(f + QStringLiteral(".damaged"));
      QFile::rename(f, f + QStringLiteral(".damaged"));
    }
    result.kind = Read::Damaged;
    result.elements.clear();
    result.error = QStringLiteral(
                       "The native log %1 is damaged (%2) and was not used; its files "
                       "are kept with the ending .damaged.")
                       .arg(prefix_ + QLatin1String(kSuffixes[0]), why);
    return result;
  };
  // Files are appended in order, so a killed record leaves each file at most
  // one line longer than the next.
  qsizetype counts[4];
  for (int i = 0; i < 4; ++i) counts[i] = all ? lists[i].size() : -1;
  if (!all) {
    // A file missing altogether is the start of a record a kill cut short only
    // when the ones before it hold exactly one line.
    bool cut = QFileInfo::exists(names[0]);
    for (int i = 0; i < 4 && cut; ++i) {
      if (QFileInfo::exists(names[i])) {
        bool r = false;
        cut = wholeLines(names[i], &r).size() <= 1 && r;
      }
    }
    if (!cut) return damaged(QStringLiteral("one of its files is missing"));
    for (const QString& f : names) QFile::remove(f);
    return result;
  }
  for (int i = 0; i + 1 < 4; ++i)
    if (counts[i] < counts[i + 1] || counts[i] - counts[3] > 1)
      return damaged(QStringLiteral("its files have different lengths"));
  const qsizetype n = counts[3];
  for (qsizetype e = 0; e < n; ++e) {
    NativeElement el;
    el.action = lists[0][e];
    bool ok = false;
    el.weight = lists[2][e].toLongLong(&ok);
    el.bitness = lists[3][e];
    if (!ok) return damaged(QStringLiteral("line %1 of its weights is no number").arg(e + 1));
    if (el.bitness != u"Win32" && el.bitness != u"x64" && el.bitness != u"ia64")
      return damaged(QStringLiteral("line %1 names no platform").arg(e + 1));
    if (el.action.isEmpty()) return damaged(QStringLiteral("line %1 names no change").arg(e + 1));
    el.data = ParseCommaText(lists[1][e]);
    // Data that was itself a comma text is unwrapped.
    const bool wrapped = el.action == u"Delete Environment" || el.action == u"Remove INI Entry" ||
                         el.action == u"Remove ODBC DSN" || el.action == u"Delete ODBC Driver";
    while (wrapped && el.data.size() == 1) {
      const QStringList inner = ParseCommaText(el.data[0]);
      if (inner.size() == 1) break;
      el.data = inner;
    }
    result.elements.push_back(el);
  }
  // What a killed record left is cut back, so the next record starts aligned.
  for (int i = 0; i < 4; ++i) {
    QFile f(names[i]);
    bool partial = false;
    if (f.open(QIODevice::ReadOnly)) {
      const QByteArray bytes = f.readAll();
      partial = !bytes.isEmpty() && !bytes.endsWith('\n');
    }
    if (partial || counts[i] != n) writeLines(names[i], lists[i].mid(0, n));
  }
  result.kind = Read::Whole;
  return result;
}

void NativeLog::remove() const {
  for (const QString& f : files()) QFile::remove(f);
}

}  // namespace setup
