/*
 * Turns records into JSON objects and appends each as a line to the file that MARLOWICK_TRANSCRIPT
 * names. A write() overload builds the object with toJson() and passes it to append(), which
 * stamps, formats and stores it. The variable is read anew and the file opened and closed for each
 * record, so a change of the variable takes effect with the next one. Between records only the
 * count of judgements and the flag of the one-time warning are kept.
 */
#include "platform/base/transcript.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "platform/base/text.h"

namespace platform::transcript {
namespace {

// An unset and an empty variable both give an empty path, which the callers take as "off".
QString transcriptPath() {
  const char* value = std::getenv("MARLOWICK_TRANSCRIPT");
  return value != nullptr ? QString::fromLocal8Bit(value) : QString();
}

QString u(const std::string& bytes) { return text::fromCp1252(bytes); }

// Writes all of `line` in one write(2) on a descriptor opened with O_APPEND:
// the kernel places each such write whole at the end of the file, so lines of
// several processes never interleave. A short write (disk full) is retried
// for the rest so that no line is left without its end.
bool appendLine(const QString& path, const QByteArray& line) {
  // O_CLOEXEC keeps programs started meanwhile from inheriting the descriptor. The mode counts
  // only when the file is created, and the umask narrows it.
  const int fd =
      ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const char* at = line.constData();
  std::size_t left = static_cast<std::size_t>(line.size());
  bool ok = true;
  while (left > 0) {
    const ssize_t n = ::write(fd, at, left);
    if (n < 0) {
      // A signal came before anything was written, so the position stands and the same bytes are
      // tried again.
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    at += n;
    left -= static_cast<std::size_t>(n);
  }
  ::close(fd);
  return ok;
}

}  // namespace

bool enabled() { return !transcriptPath().isEmpty(); }

QByteArray formatLine(const QJsonObject& record) {
  // Compact JSON has no line breaks between its parts, and those inside strings are escaped, so
  // the '\n' added here is the only one in the line.
  return QJsonDocument(record).toJson(QJsonDocument::Compact) + '\n';
}

// The record is taken by value, so the stamps do not reach the caller's object. "time" and "pid"
// replace fields of the same name, while a "program" already present is kept.
void append(QJsonObject record) {
  const QString path = transcriptPath();
  if (path.isEmpty()) return;
  record.insert(QStringLiteral("time"), QDateTime::currentDateTime().toString(Qt::ISODateWithMs));
  record.insert(QStringLiteral("pid"), qint64(::getpid()));
  if (!record.contains(QStringLiteral("program")) && QCoreApplication::instance() != nullptr)
    record.insert(QStringLiteral("program"), QCoreApplication::applicationName());
  if (!appendLine(path, formatLine(record))) {
    // One warning for the whole process, even if several threads fail at once; later failures stay
    // silent, also for another path.
    static std::once_flag warned;
    std::call_once(warned, [&] {
      std::fprintf(stderr, "Cannot write the transcript %s.\n", qPrintable(path));
    });
  }
}

QJsonObject toJson(const Shown& r) {
  // The tables are keyed by name, so the names within one record must differ: a second table of
  // the same name would replace the first. A table without rows is kept as an empty array.
  QJsonObject tables;
  for (const Table& t : r.tables) {
    QJsonArray rows;
    for (const auto& row : t.rows) {
      QJsonArray cells;
      for (const std::string& cell : row) cells.append(u(cell));
      rows.append(cells);
    }
    tables.insert(u(t.name), rows);
  }
  return QJsonObject{
      {QStringLiteral("kind"), QStringLiteral("shown")},
      {QStringLiteral("mode"), u(r.mode)},
      {QStringLiteral("problem"), r.problem},
      {QStringLiteral("step"), r.step},
      {QStringLiteral("text"), r.textIsUnicode ? QString::fromStdString(r.text) : u(r.text)},
      {QStringLiteral("tables"), tables}};
}

// The switch has no default, so a compiler can point out a verdict added without its text. The
// return after it serves values outside the enumeration.
const char* verdictText(Verdict verdict) {
  switch (verdict) {
    case Verdict::Correct:
      return "correct";
    case Verdict::Wrong:
      return "wrong";
    case Verdict::Refused:
      return "refused";
    case Verdict::IllFormed:
      return "ill-formed";
  }
  return "wrong";
}

QJsonObject toJson(const Judged& r) {
  return QJsonObject{{QStringLiteral("kind"), QStringLiteral("judged")},
                     {QStringLiteral("mode"), u(r.mode)},
                     {QStringLiteral("problem"), r.problem},
                     {QStringLiteral("step"), r.step},
                     {QStringLiteral("question"), u(r.question)},
                     {QStringLiteral("typed"), u(r.typed)},
                     {QStringLiteral("verdict"), QString::fromLatin1(verdictText(r.verdict))},
                     {QStringLiteral("message"), u(r.message)},
                     {QStringLiteral("strikes"), r.strikes},
                     {QStringLiteral("correct_count"), r.correctCount}};
}

QJsonObject toJson(const Certificate& r) {
  return QJsonObject{{QStringLiteral("kind"), QStringLiteral("certificate")},
                     {QStringLiteral("call"), u(r.call)},
                     {QStringLiteral("pcode"), r.pcode},
                     {QStringLiteral("mcode"), r.mcode},
                     {QStringLiteral("series"), r.series},
                     {QStringLiteral("result"), u(r.result)}};
}

void write(const Shown& record) {
  // append() tests the path itself; asking first spares building the object while the transcript
  // is off.
  if (enabled()) append(toJson(record));
}
namespace {
int& judgedWritten() {
  static int count = 0;
  return count;
}
}  // namespace

void write(const Judged& record) {
  // Counted before the test, so judgedCount() also works with the transcript off or its file
  // unwritable.
  ++judgedWritten();
  if (enabled()) append(toJson(record));
}

// The count is never reset, so the judgements of one action are the difference of two calls: 4
// before and 5 after means one.
int judgedCount() { return judgedWritten(); }
void write(const Certificate& record) {
  if (enabled()) append(toJson(record));
}

}  // namespace platform::transcript
