/*
 * Hands out scripted answers for boxes and writes transcript records. takeAnswer tries the
 * in-process script first, guarded by a mutex, and then the shared answer file, guarded by a lock
 * file. Script, file and parseAnswers all read their lines through consumeAnswer, so they share
 * one grammar. Both sources remember what was used: the script drops its lines, the file's
 * position is stored beside it.
 */
#include "platform/gui/answers.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <string>

#include "platform/base/lock_file.h"
#include "platform/base/transcript.h"
#include "platform/gui/in_place_file.h"

namespace platform::gui {
namespace {

// An unset variable and an empty one both give an empty string, which callers treat as no file.
QString envPath(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? QString::fromLocal8Bit(value) : QString();
}

enum class LineKind { Skip, Text, Field, Button };

struct ParsedLine {
  LineKind kind = LineKind::Skip;
  QString value;
  QString name;
};

// Button and field names are trimmed, but values keep their spaces: "  field: user = ann" gives
// the name "user" and the value " ann".
ParsedLine parseLine(QString line) {
  // Lines are split at '\n' alone, so a CRLF file leaves a '\r' that would otherwise end up in the
  // value.
  if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
  const QString trimmed = line.trimmed();
  if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) return {};
  const qsizetype lead = line.indexOf(trimmed.front());
  const QString body = line.mid(lead);
  if (body.startsWith(QLatin1String("text:"), Qt::CaseInsensitive))
    return {LineKind::Text, body.mid(5), {}};
  if (body.startsWith(QLatin1String("field:"), Qt::CaseInsensitive)) {
    const QString rest = body.mid(6);
    const qsizetype eq = rest.indexOf(QLatin1Char('='));
    // A field without "=" still counts, with an empty value.
    if (eq < 0) return {LineKind::Field, QString(), rest.trimmed()};
    return {LineKind::Field, rest.mid(eq + 1), rest.left(eq).trimmed()};
  }
  return {LineKind::Button, trimmed, {}};
}

// Reads one answer from lines[index...]; index moves past what was used.
std::optional<Answer> consumeAnswer(const QStringList& lines, qsizetype& index) {
  Answer answer;
  bool any = false;
  while (index < lines.size()) {
    const ParsedLine parsed = parseLine(lines[index]);
    ++index;
    switch (parsed.kind) {
      case LineKind::Skip:
        break;
      case LineKind::Text:
        // A repeated text: line replaces the earlier one, whereas repeated fields are all kept.
        answer.text = parsed.value;
        any = true;
        break;
      case LineKind::Field:
        answer.fields.emplace_back(parsed.name, parsed.value);
        any = true;
        break;
      case LineKind::Button:
        answer.button = parsed.value;
        return answer;
    }
  }
  // The lines ran out before a button. Skipped lines alone give no answer, though index has moved
  // past them.
  if (any) return answer;
  return std::nullopt;
}

QByteArray prefixDigest(const QByteArray& data, qsizetype length) {
  return QCryptographicHash::hash(QByteArrayView(data.constData(), length),
                                  QCryptographicHash::Sha1)
      .toHex();
}

// How long a process waits for another's turn on the answer file.
constexpr std::chrono::milliseconds kAnswerLockLimit{10000};

// Next answer of the shared file; the position file FILE.pos holds the offset
// consumed so far and a digest of the bytes before it, so a file rewritten with
// other contents starts over while one that grew goes on.
std::optional<Answer> takeFromFile(const QString& path) {
  std::string why;
  // Held until the function returns. Reading the position, taking an answer and storing the new
  // position must be one step, or two processes could take the same answer.
  const LockFile lock = LockFile::acquire(
      QFile::encodeName(path + QStringLiteral(".lock")).toStdString(), kAnswerLockLimit, &why);
  if (!lock.held()) {
    std::fprintf(stderr, "Cannot lock the answer file %s (%s); no answer taken.\n",
                 qPrintable(path), why.c_str());
    return std::nullopt;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    // The message appears once per process, however many boxes ask.
    static std::once_flag warned;
    std::call_once(warned, [&] {
      std::fprintf(stderr, "Cannot read the answer file %s; boxes take their default buttons.\n",
                   qPrintable(path));
    });
    return std::nullopt;
  }
  const QByteArray data = file.readAll();
  file.close();

  const QString posPath = path + QStringLiteral(".pos");
  qsizetype offset = 0;
  // Read and written over in place under the lock: a box answered does not
  // wait for a disk (in_place_file.h).
  InPlaceFile pos(posPath, true);
  {
    const QList<QByteArray> parts = pos.read().trimmed().split(' ');
    bool ok = false;
    const qsizetype stored = parts.value(0).toLongLong(&ok);
    // A missing or damaged position, one past the end, or a digest that no longer matches leaves
    // offset at 0, so reading starts over.
    if (ok && stored >= 0 && stored <= data.size() && parts.value(1) == prefixDigest(data, stored))
      offset = stored;
  }
  // Split what is left into lines, keeping each line's end offset.
  QStringList lines;
  // Offsets count bytes, not decoded characters. For "Yes\nNo\n" the ends are 4 and 7, so taking
  // "Yes" moves the position to 4.
  std::vector<qsizetype> ends;
  qsizetype at = offset;
  while (at < data.size()) {
    qsizetype nl = data.indexOf('\n', at);
    const qsizetype end = nl < 0 ? data.size() : nl + 1;
    lines << QString::fromUtf8(data.constData() + at, (nl < 0 ? data.size() : nl) - at);
    ends.push_back(end);
    at = end;
  }
  qsizetype index = 0;
  std::optional<Answer> answer = consumeAnswer(lines, index);
  // index counts the lines used, so the last one is index - 1. It is 0 only when no lines were
  // left.
  const qsizetype newOffset = index == 0 ? offset : ends[std::size_t(index - 1)];
  if (newOffset != offset)
    pos.write(QByteArray::number(newOffset) + ' ' + prefixDigest(data, newOffset) + '\n');
  if (answer) answer->origin = QStringLiteral("file");
  return answer;
}

// The process's scripted answers.
struct AnswerBook {
  std::mutex mutex;
  // Stays true after the lines are used up, until resetScript; boxes are then still treated as
  // scripted.
  bool scriptOn = false;
  QStringList scriptLines;
};

AnswerBook& book() {
  static AnswerBook b;
  return b;
}

}  // namespace

// Matches any part of the name in any case, so "UserPwd" is secret, and so is "Shipping" because
// it contains "pin".
bool isSecretField(const QString& name) {
  static const char* const secrets[] = {"password", "passwd", "pwd", "secret", "pin"};
  const QString lower = name.toLower();
  for (const char* word : secrets)
    if (lower.contains(QLatin1String(word))) return true;
  return false;
}

std::optional<QString> Answer::field(const QString& name) const {
  for (const auto& [key, value] : fields)
    if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
  return std::nullopt;
}

bool answersScripted() {
  {
    std::lock_guard lock(book().mutex);
    if (book().scriptOn) return true;
  }
  return !envPath("MARLOWICK_ANSWERS").isEmpty();
}

// Text or fields beside the button make it an ordinary answer.
bool isRealInput(const Answer& answer) {
  if (!answer.fields.empty() || answer.text) return false;
  return answer.button.compare(QLatin1String(kRealInput), Qt::CaseInsensitive) == 0;
}

// The mutex is released before the file is tried, since waiting for the file lock can take up to
// kAnswerLockLimit and would hold up other users of the script.
std::optional<Answer> takeAnswer() {
  {
    AnswerBook& b = book();
    std::lock_guard lock(b.mutex);
    if (!b.scriptLines.isEmpty()) {
      qsizetype index = 0;
      std::optional<Answer> answer = consumeAnswer(b.scriptLines, index);
      // Used lines go even when no answer came of them, so leftover comments are not parsed again.
      b.scriptLines.remove(0, index);
      if (answer) {
        answer->origin = QStringLiteral("script");
        return answer;
      }
    }
  }
  const QString path = envPath("MARLOWICK_ANSWERS");
  if (path.isEmpty()) return std::nullopt;
  return takeFromFile(path);
}

// Text with line breaks is added as several lines under one lock, so a whole group can be pushed
// at once.
void pushAnswer(const QString& line) {
  AnswerBook& b = book();
  std::lock_guard lock(b.mutex);
  b.scriptOn = true;
  for (const QString& part : line.split(QLatin1Char('\n'))) b.scriptLines << part;
}

// pushAnswer locks for each line; the mutex is not recursive, so it must not be held here.
void pushAnswers(const std::vector<QString>& lines) {
  for (const QString& line : lines) pushAnswer(line);
}

void resetScript() {
  AnswerBook& b = book();
  std::lock_guard lock(b.mutex);
  b.scriptOn = false;
  b.scriptLines.clear();
}

// Leaves the script and the file alone; origin stays empty in these answers.
std::vector<Answer> parseAnswers(const QString& text) {
  const QStringList lines = text.split(QLatin1Char('\n'));
  std::vector<Answer> answers;
  qsizetype index = 0;
  while (auto answer = consumeAnswer(lines, index)) answers.push_back(std::move(*answer));
  return answers;
}

void appendTranscript(const TranscriptRecord& record) {
  if (!transcript::enabled()) return;
  QJsonObject o;
  o.insert(QStringLiteral("kind"), record.kind);
  o.insert(QStringLiteral("title"), record.title);
  o.insert(QStringLiteral("text"), record.text);
  // Empty buttons, note and fields are left out; the other keys are always written.
  if (!record.buttons.isEmpty()) o.insert(QStringLiteral("buttons"), record.buttons);
  o.insert(QStringLiteral("answer"), record.answer);
  o.insert(QStringLiteral("source"), record.source);
  if (!record.note.isEmpty()) o.insert(QStringLiteral("note"), record.note);
  if (!record.fields.empty()) {
    // A JSON object holds one value per name, so for repeated field names the last one remains.
    QJsonObject fields;
    for (const auto& [name, value] : record.fields)
      fields.insert(name, isSecretField(name) ? QStringLiteral("***") : value);
    o.insert(QStringLiteral("fields"), fields);
  }
  transcript::append(std::move(o));
}

}  // namespace platform::gui
