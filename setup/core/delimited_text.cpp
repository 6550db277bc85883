#include "setup/core/delimited_text.h"

namespace setup {
namespace {

bool isBlank(QChar c) { return c.unicode() <= u' '; }

// Reads the lists of both forms: a blank run alone separates items too.
QStringList split(const QString& text, QChar delimiter) {
  QStringList items;
  qsizetype i = 0;
  const qsizetype n = text.size();
  auto skipBlanks = [&] {
    while (i < n && isBlank(text[i])) ++i;
  };
  skipBlanks();
  while (i < n) {
    QString item;
    if (text[i] == u'"') {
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
      // What follows a closing quote up to the separator belongs to no item.
      while (i < n && !isBlank(text[i]) && text[i] != delimiter) ++i;
    } else {
      while (i < n && !isBlank(text[i]) && text[i] != delimiter) item += text[i++];
    }
    items << item;
    skipBlanks();
    if (i < n && text[i] == delimiter) {
      ++i;
      skipBlanks();
      // A delimiter at the very end leaves one more empty item.
      if (i >= n) items << QString();
    }
  }
  return items;
}

QString join(const QStringList& items, QChar delimiter) {
  if (items.size() == 1 && items[0].isEmpty()) return QStringLiteral("\"\"");
  QStringList out;
  out.reserve(items.size());
  for (const QString& item : items) {
    bool quote = false;
    for (const QChar c : item)
      if (isBlank(c) || c == u'"' || c == delimiter) quote = true;
    if (!quote) {
      out << item;
      continue;
    }
    QString quoted = item;
    quoted.replace(u'"', QLatin1String("\"\""));
    out << u'"' + quoted + u'"';
  }
  return out.join(delimiter);
}

}  // namespace

QStringList SplitDelimitedText(const QString& text, QChar delimiter) {
  return split(text, delimiter);
}

QStringList SplitCommaText(const QString& text) { return split(text, u','); }

QString JoinDelimitedText(const QStringList& items, QChar delimiter) {
  return join(items, delimiter);
}

QString JoinCommaText(const QStringList& items) { return join(items, u','); }

}  // namespace setup
