#include "setup/core/page_rules.h"

#include <QFile>

namespace setup {
namespace {

// The text before the first separator, taken off the front of s with the
// separator; without the separator the part is empty and as many characters
// as the separator has are taken off.
QString takeBefore(QString& s, const QString& separator) {
  const qsizetype at = s.indexOf(separator);
  if (at < 0) {
    s.remove(0, separator.size());
    return {};
  }
  QString part = s.left(at);
  s.remove(0, at + separator.size());
  return part;
}

}  // namespace

PageRule ParseRule(const QString& line) {
  PageRule rule;
  QString s = line.mid(4);
  const QString unequal = QStringLiteral(" <> ");
  rule.negated = s.contains(unequal);
  const QString op = rule.negated ? unequal : QStringLiteral(" = ");
  rule.conditionControl = takeBefore(s, QStringLiteral("."));
  rule.conditionProperty = takeBefore(s, op);
  rule.conditionValue = takeBefore(s, QStringLiteral(")  THEN  "));
  rule.targetControl = takeBefore(s, QStringLiteral("."));
  rule.targetProperty = takeBefore(s, QStringLiteral(" := "));
  const qsizetype end = s.indexOf(u';');
  rule.targetValue = end < 0 ? QString() : s.left(end);
  return rule;
}

QString RuleFault(const QString& line) {
  if (line.trimmed().isEmpty()) return {};
  const QString s = line.mid(4);
  const qsizetype then = s.indexOf(QLatin1String(")  THEN  "));
  if (then < 0) return QStringLiteral("no \")  THEN  \" after the condition");
  const QString condition = s.left(then);
  const QString action = s.mid(then + 9);
  if (!condition.contains(QLatin1String(" = ")) && !condition.contains(QLatin1String(" <> ")))
    return QStringLiteral("the condition compares nothing (\" = \" or \" <> \")");
  if (condition.indexOf(u'.') < 0) return QStringLiteral("the condition names no CONTROL.PROPERTY");
  const qsizetype assign = action.indexOf(QLatin1String(" := "));
  if (assign < 0) return QStringLiteral("no \" := \" in the action");
  if (action.left(assign).indexOf(u'.') < 0)
    return QStringLiteral("the action names no CONTROL.PROPERTY");
  if (action.indexOf(u';', assign) < 0) return QStringLiteral("the action does not end in \";\"");
  return {};
}

QStringList RulesFromText(const QByteArray& utf8) {
  QString text = QString::fromUtf8(utf8);
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
  QStringList lines = text.split(u'\n');
  // A final line end closes the last line; it starts no empty one.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

std::optional<QStringList> ReadRulesFile(const QString& nativePath) {
  QFile f(nativePath);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  return RulesFromText(f.readAll());
}

QString SmartResolveValue(const QString& value, const PageProperties& page) {
  const qsizetype dot = value.indexOf(u'.');
  if (dot < 0) return value;
  const QString text = page.get ? page.get(value.left(dot), value.mid(dot + 1)) : QString();
  return text == u"$ZORB$" ? value : text;
}

void ReflectRules(const QStringList& rules, const PageProperties& page) {
  for (const QString& line : rules) {
    const PageRule rule = ParseRule(line);
    const QString wanted = SmartResolveValue(rule.conditionValue, page);
    const QString actual =
        page.get ? page.get(rule.conditionControl, rule.conditionProperty) : QString();
    if ((actual == wanted) == rule.negated) continue;
    if (page.set)
      page.set(rule.targetControl, rule.targetProperty, SmartResolveValue(rule.targetValue, page));
  }
}

}  // namespace setup
