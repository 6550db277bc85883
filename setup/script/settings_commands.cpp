// Settings files: "Get INI File Settings", "Get XML File Settings", "Evaluate
// XPath Query" and "Edit XML File". Missing files, sections, keys, elements or
// attributes give the empty text; an XML file that cannot be read or a query
// that is wrong leaves the result variable as it was, and an edit that fails
// is not saved. None of them stops the script.
#include <vector>

#include "platform/base/inifile.h"
#include "setup/core/delimited_text.h"
#include "setup/core/native_paths.h"
#include "setup/core/truth.h"
#include "setup/script/interpreter.h"
#include "setup/script/xml_settings.h"

namespace setup::script {
namespace {

// A field's whole number; nullopt when it is none.
std::optional<int> wholeNumber(const QString& text) {
  bool ok = false;
  const int v = text.trimmed().toInt(&ok);
  return ok ? std::optional<int>(v) : std::nullopt;
}

}  // namespace

QString IniFileSetting(const QString& nativeFile, const QString& section, const QString& key) {
  if (section.isEmpty() || key.isEmpty()) return {};
  constexpr std::uint32_t kBuffer = 26000;
  std::vector<char> buffer(kBuffer, '\0');
  const QByteArray s = section.toUtf8();
  const QByteArray k = key.toUtf8();
  const std::uint32_t n = platform::ini::getPrivateProfileString(
      s.constData(), k.constData(), "", buffer.data(), kBuffer, nativeFile.toStdString());
  return QString::fromUtf8(buffer.data(), n);
}

void Interpreter::cmdGetIniFileSettings() {
  const QString result = ResultVariableName(f(1));
  vars_.EnsureDefined(result, writer());
  const QString value = IniFileSetting(nativeFile(vars_.NormalizePath(f(2))),
                                       vars_.NormalizePath(f(3)), vars_.NormalizePath(f(4)));
  vars_.SetVariable(result, value, writer());
}

void Interpreter::cmdGetXmlFileSettings() {
  const QString result = ResultVariableName(f(1));
  vars_.EnsureDefined(result, writer());
  const QString file = nativeFile(vars_.NormalizePath(vars_.ExpandVariables(f(2))));
  const QString path = vars_.NormalizePath(vars_.ExpandVariables(f(3)));
  vars_.SetVariable(result, XmlFileSettings(file, path, vars_.ExpandVariables(f(4))), writer());
}

void Interpreter::cmdEvaluateXPathQuery() {
  const QString result = ResultVariableName(f(3));
  vars_.EnsureDefined(result, writer());
  const std::optional<int> kind = wholeNumber(f(4));
  if (!kind) return;
  const std::optional<QString> value =
      XPathQuery(nativeFile(vars_.NormalizePath(vars_.ExpandVariables(f(1)))),
                 vars_.NormalizePath(vars_.ExpandVariables(f(2))), *kind);
  if (value) vars_.SetVariable(result, *value, writer());
}

void Interpreter::cmdEditXmlFile() {
  const std::optional<int> format = wholeNumber(f(3));
  const std::optional<int> operation = wholeNumber(f(7));
  if (!format || !operation) {
    state_.log.append(QStringLiteral("      Edit XML File: the format and the operation must be "
                                     "whole numbers; %1 is not changed")
                          .arg(vars_.ExpandVariables(f(1))));
    return;
  }
  XmlEdit edit;
  edit.nativeFile = nativeFile(vars_.NormalizePath(vars_.ExpandVariables(f(1))));
  edit.encoding = f(2);
  edit.format = *format;
  edit.path = SplitElementPath(vars_.NormalizePath(vars_.ExpandVariables(f(4))));
  edit.text = vars_.ExpandVariables(f(5));
  for (const QString& item : SplitCommaText(f(6))) {
    const QStringList pair = SplitCommaText(item);
    if (pair.isEmpty()) continue;
    edit.attributes.emplace_back(vars_.ExpandVariables(pair[0]),
                                 pair.size() > 1 ? vars_.ExpandVariables(pair[1]) : QString());
  }
  edit.operation = XmlOperationOf(*operation);
  edit.allMatches = TextToBool(f(8));
  edit.preserveWhitespace = TextToBool(f(9));
  edit.backup = TextToBool(f(10));
  if (!EditXmlFile(edit))
    state_.log.append(QStringLiteral("      Edit XML File: %1 was not changed")
                          .arg(windowsForm(edit.nativeFile)));
}

}  // namespace setup::script
