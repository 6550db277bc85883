#include "setup/script/text_file.h"

#include <QFile>
#include <QStringDecoder>
#include <limits>
#include <optional>

namespace setup::script {

QStringList TextLines::split(const QString& text) {
  QString t = text;
  t.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
  if (t.endsWith(u'\n')) t.chop(1);
  return t.split(u'\n');
}

QStringList TextLines::load(const QString& nativePath) {
  QFile file(nativePath);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArray bytes = file.readAll();
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  if (bytes.isEmpty()) return {};
  QStringDecoder decoder(QStringDecoder::Utf8);
  return split(decoder(bytes));
}

bool TextLines::save(const QString& nativePath, const QStringList& lines) {
  QFile::setPermissions(nativePath, QFile::permissions(nativePath) | QFileDevice::WriteOwner);
  QFile file(nativePath);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  QByteArray bytes("\xEF\xBB\xBF");
  for (const QString& line : lines) bytes += line.toUtf8() + "\r\n";
  return file.write(bytes) == bytes.size();
}

bool OpenTextFile::open(const QString& windowsPath, const QString& nativePath) {
  close();
  QFile file(nativePath);
  if (!file.open(QIODevice::ReadOnly)) return false;
  file.close();
  lines_ = TextLines::load(nativePath);
  path_ = windowsPath;
  next_ = 0;
  return true;
}

void OpenTextFile::close() {
  path_.clear();
  lines_.clear();
  next_ = 0;
}

QString OpenTextFile::nextLine() { return atEnd() ? QString() : lines_[next_++]; }

QStringList OpenTextFile::rest() {
  const QStringList out = lines_.mid(next_);
  next_ = lines_.size();
  return out;
}

namespace {
std::optional<qint64> number(const QString& text) {
  bool ok = false;
  const qint64 v = text.trimmed().toLongLong(&ok);
  return ok ? std::optional<qint64>(v) : std::nullopt;
}
// Two's-complement wrapping, as 64-bit integers overflow without a check.
qint64 wrap(quint64 v) { return static_cast<qint64>(v); }
}  // namespace

QString MathState::compute(qint64 code, const QString& aText, const QString& bText) {
  if (code < 0 || code > 15) return {};
  if (code == 11) return aText.isEmpty() ? QString() : QString::number(aText[0].unicode());
  const std::optional<qint64> a = number(aText);
  if (!a) return {};
  const bool needsB = code <= 9 || code == 13;
  const std::optional<qint64> b = needsB ? number(bText) : std::optional<qint64>(0);
  if (!b) return {};
  const auto ua = static_cast<quint64>(*a);
  const auto ub = static_cast<quint64>(*b);
  switch (code) {
    case 0:
      return QString::number(wrap(ua + ub));
    case 1:
      return QString::number(wrap(ua - ub));
    case 2:
      return QString::number(wrap(ua * ub));
    case 3:
      if (*b == 0 || (*a == std::numeric_limits<qint64>::min() && *b == -1)) return {};
      return QString::number(*a / *b);
    case 4:
      if (*b == 0 || *b == -1) return *b == -1 ? QStringLiteral("0") : QString();
      return QString::number(*a % *b);
    case 5:
      return QString::number(*a & *b);
    case 6:
      return QString::number(*a | *b);
    case 7:
      return QString::number(*a ^ *b);
    case 8:
      return QString::number(wrap(ua << (ub % 64)));
    case 9:
      return QString::number(wrap(ua >> (ub % 64)));
    case 10:
      return QString::number(~*a);
    case 12:
      if (*a < 0 || *a > 0xFFFF) return {};
      return QString(QChar(static_cast<char16_t>(*a)));
    case 13:
      multiplier_ = static_cast<qint32>(ua & 0xFFFFFFFFu);
      increment_ = static_cast<qint32>(ub & 0xFFFFFFFFu);
      return QString::number(wrap(ua + ub));
    case 14:
      current_ = static_cast<qint32>(ua & 0xFFFFFFFFu);
      return QString::number(current_);
    case 15: {
      const auto r =
          static_cast<qint32>(static_cast<quint32>(multiplier_) * static_cast<quint32>(current_) +
                              static_cast<quint32>(increment_));
      current_ = r % 32767;
      if (*a == 0) return {};
      return QString::number(static_cast<qint64>(r) % *a);
    }
    default:
      return {};
  }
}

}  // namespace setup::script
