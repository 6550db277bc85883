// The commands that work on texts, paths and numbers held in variables.
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <limits>
#include <stdexcept>
#include <string>

#include "setup/core/native_paths.h"
#include "setup/core/path_helpers.h"
#include "setup/core/truth.h"
#include "setup/script/interpreter.h"

namespace setup::script {
namespace {

// Spaces and control characters off both ends.
QString trimControls(const QString& text) {
  qsizetype start = 0;
  qsizetype end = text.size();
  while (start < end && text[start].unicode() <= u' ') ++start;
  while (end > start && text[end - 1].unicode() <= u' ') --end;
  return text.mid(start, end - start);
}

QString lineBreaksAsReferences(QString text) {
  return text.replace(QLatin1String("\r\n"), QLatin1String("$NEWLINE$"));
}

}  // namespace

int StrToInt(const QString& text) {
  bool ok = false;
  const int v = text.trimmed().toInt(&ok);
  if (!ok) throw std::invalid_argument("'" + text.toStdString() + "' is not a valid integer value");
  return v;
}

QString ReplaceReferences(const QString& text, const QRegularExpression& reference,
                          const std::function<std::optional<QString>(const QString&)>& valueOf) {
  QString out;
  qsizetype last = 0;
  for (auto it = reference.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    out += text.mid(last, m.capturedStart() - last);
    out += valueOf(m.captured(1)).value_or(m.captured(0));
    last = m.capturedEnd();
  }
  return out + text.mid(last);
}

QString ExpandEnvironment(const QString& text) {
  static const QRegularExpression reference(QStringLiteral("%([^%]+)%"));
  return ReplaceReferences(text, reference, [](const QString& name) -> std::optional<QString> {
    const QByteArray n = name.toLocal8Bit();
    if (!qEnvironmentVariableIsSet(n.constData())) return std::nullopt;
    return qEnvironmentVariable(n.constData());
  });
}

void Interpreter::cmdConvertPath() {
  QString path = vars_.NormalizePath(vars_.GetVariableValue(f(1)));
  const QString environment = ExpandEnvironment(path);
  if (!environment.isEmpty()) path = environment;
  // Paths rooted without a drive are whole paths too: the Windows form of a
  // native path has no drive.
  if (ExtractFileDrive(path).isEmpty() && !path.startsWith(u'\\') && !path.startsWith(u'/')) {
    QString base = vars_.NormalizePath(vars_.GetVariableValue(QStringLiteral("SETUPPATH")));
    if (!base.endsWith(u'\\')) base += u'\\';
    path = base + path;
  }
  path = ExpandDotSegments(path);
  const QString native = nativeFile(path);
  // Names have no separate short form here: both forms give the name as the
  // file system spells it.
  const QString found = QFileInfo::exists(native) ? windowsForm(native) : QString();
  QString result = found;
  if (!found.isEmpty() && path.endsWith(u'\\') && !result.endsWith(u'\\')) result += u'\\';
  if (!found.isEmpty() && !path.endsWith(u'\\') && result.endsWith(u'\\') && result.size() > 1)
    result.chop(1);
  vars_.SetVariable(f(1), result, writer());
}

void Interpreter::cmdConvertCase() {
  const QString value = vars_.NormalizePath(vars_.GetVariableValue(f(1)));
  vars_.SetVariable(f(1), TextToBool(f(2)) ? value.toUpper() : value.toLower(), writer());
}

void Interpreter::cmdReplaceString() {
  const QString name = ResultVariableName(f(1));
  const QString find = lineBreaksAsReferences(vars_.ExpandVariables(f(2)));
  const QString replacement = lineBreaksAsReferences(vars_.ExpandVariables(f(3)));
  QString value = lineBreaksAsReferences(vars_.GetVariableValue(name));
  const Qt::CaseSensitivity cs = TextToBool(f(4)) ? Qt::CaseInsensitive : Qt::CaseSensitive;
  if (!find.isEmpty()) {
    if (TextToBool(f(5))) {
      value.replace(find, replacement, cs);
    } else {
      const qsizetype at = value.indexOf(find, 0, cs);
      if (at >= 0) value.replace(at, find.size(), replacement);
    }
  }
  vars_.DefineVariable(name.toUpper(), value, writer());
}

void Interpreter::cmdExtractPath() {
  const QString value = vars_.NormalizePath(vars_.GetVariableValue(f(1)));
  vars_.SetVariable(f(1), ExtractPathPart(value, StrToInt(f(2))), writer());
}

void Interpreter::cmdParseString() {
  const QString source = vars_.NormalizePath(vars_.ExpandVariables(f(1)));
  const QString pattern = vars_.NormalizePath(vars_.ExpandVariables(f(2)));
  const QString leftName = f(3);
  const QString rightName = f(4);
  vars_.EnsureDefined(leftName, writer());
  vars_.EnsureDefined(rightName, writer());
  const bool ignoreCase = TextToBool(f(7));
  const QString src = ignoreCase ? source.toLower() : source;
  const QString pat = ignoreCase ? pattern.toLower() : pattern;
  const int mode = StrToInt(f(5));
  qsizetype p = 0;  // 1-based split position; 0: no split
  qsizetype k = 1;
  qsizetype s = 1;
  bool counted = false;
  const int count = pat.trimmed().toInt(&counted);
  switch (mode) {
    case 0: {
      k = pat.size();
      const qsizetype at = pat.isEmpty() ? -1 : src.indexOf(pat);
      p = at < 0 ? src.size() + 1 : at + 1;
      break;
    }
    case 1: {
      k = pat.size();
      const qsizetype at = pat.isEmpty() ? -1 : src.lastIndexOf(pat);
      if (at < 0) {
        p = 1;
        k = 0;
      } else {
        p = at + 1;
      }
      break;
    }
    case 2:
      s = 0;
      if (counted) p = count;
      if (counted && count == 0) {
        p = 1;
        s = 1;
        k = -1;
      }
      break;
    case 3:
      s = 0;
      if (counted) p = src.size() - count;
      break;
    default:
      break;
  }
  QString left;
  QString right;
  if (p != 0) {
    left = source.left(std::max<qsizetype>(0, p - s));
    right = source.mid(std::max<qsizetype>(0, p + k - 1));
  }
  if (TextToBool(f(6))) {
    left = trimControls(left);
    right = trimControls(right);
  }
  if (!leftName.isEmpty()) vars_.DefineVariable(leftName.toUpper(), left, writer());
  if (!rightName.isEmpty()) vars_.DefineVariable(rightName.toUpper(), right, writer());
}

void Interpreter::cmdReadTextFile() {
  // The mark is taken off before the path is normalised, so that a path that
  // begins with a backslash keeps it.
  QString expanded = vars_.ExpandVariables(f(1));
  const QString lineName = f(2);
  const QString stateName = f(3);
  vars_.EnsureDefined(lineName, writer());
  vars_.EnsureDefined(stateName, writer());
  const bool whole = expanded.startsWith(QLatin1String("#READALL\\"));
  if (whole) expanded = expanded.mid(9);
  const QString path = vars_.NormalizePath(expanded);
  if (path.compare(openFile_.path(), Qt::CaseInsensitive) != 0) {
    openFile_.close();
    if (!openFile_.open(path, nativeFile(path))) {
      if (!stateName.isEmpty()) vars_.SetVariable(stateName, QStringLiteral("TRUE"), writer());
      return;
    }
  }
  if (!openFile_.atEnd())
    vars_.SetVariable(
        lineName, whole ? openFile_.rest().join(QLatin1String("$NEWLINE$")) : openFile_.nextLine(),
        writer());
  const bool atEnd = openFile_.atEnd();
  if (atEnd) openFile_.close();
  if (!stateName.isEmpty()) vars_.SetVariable(stateName, BoolToText(atEnd), writer());
}

void Interpreter::cmdWriteTextFile() {
  const QString path = vars_.NormalizePath(vars_.ExpandVariables(f(1)));
  const QString text = vars_.ExpandVariables(f(2));
  if (path.compare(openFile_.path(), Qt::CaseInsensitive) == 0) openFile_.close();
  const QString native = nativeFile(path);
  QStringList lines = TextLines::load(native);
  const QStringList added = TextLines::split(text);
  if (TextToBool(vars_.ExpandVariables(f(3))))
    lines = added + lines;
  else
    lines += added;
  TextLines::save(native, lines);
}

void Interpreter::cmdMathematics() {
  const QString resultName = f(4);
  vars_.EnsureDefined(resultName, writer());
  QString result;
  bool ok = false;
  const qint64 code = f(3).trimmed().toLongLong(&ok);
  if (ok) result = math_.compute(code, vars_.ExpandVariables(f(1)), vars_.ExpandVariables(f(2)));
  if (!resultName.isEmpty()) vars_.SetVariable(resultName, result, writer());
}

}  // namespace setup::script
