#pragma once
// The rules of a wizard page: lines of its rules file (the page file's path +
// ".kelf") that keep its controls consistent without script code. After a
// four-character lead-in a line reads
//     CONTROL.PROPERTY = VALUE)  THEN  CONTROL.PROPERTY := VALUE;
// (" <> " anywhere after the lead-in makes it a rule that holds when the
// property differs). A value with a "." names another control's property and
// stands for its current text. Rules run top to bottom, each once; a rule that
// does not hold changes nothing.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace setup {

struct PageRule {
  bool negated = false;
  QString conditionControl;
  QString conditionProperty;
  QString conditionValue;
  QString targetControl;
  QString targetProperty;
  QString targetValue;
};

PageRule ParseRule(const QString& line);
// What keeps a line of a rules file from being a rule ("no \"THEN\"", ...);
// empty for a rule or a blank line.
QString RuleFault(const QString& line);

// The lines of a rules file's text: UTF-8, a leading byte-order mark left
// out, lines ended by CR LF, LF or CR.
QStringList RulesFromText(const QByteArray& utf8);
// The rules file at a native path; nullopt when it cannot be read.
std::optional<QStringList> ReadRulesFile(const QString& nativePath);

// Reads and writes a property of a control of the page, both by name
// (ignoring case); an unknown control or property reads as "" and is not written.
struct PageProperties {
  std::function<QString(const QString& control, const QString& property)> get;
  std::function<void(const QString& control, const QString& property, const QString& value)> set;
};

// A "CONTROL.PROPERTY" reference turned into that property's text; a value
// without "." stays, and so does one whose property reads as the engine's
// marker "$ZORB$".
QString SmartResolveValue(const QString& value, const PageProperties& page);

// Evaluates the rules once, top to bottom.
void ReflectRules(const QStringList& rules, const PageProperties& page);

}  // namespace setup
