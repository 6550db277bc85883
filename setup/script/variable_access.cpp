#include "setup/script/variable_access.h"

namespace setup::script {
namespace {
bool isSelfReference(const QString& name, const QString& value) {
  return value.compare(u'$' + name + u'$', Qt::CaseInsensitive) == 0;
}
// Values of variables named like a password never reach the setup log.
bool isSecretName(const QString& name) {
  return name.contains(QLatin1String("PASSWORD"), Qt::CaseInsensitive);
}
}  // namespace

QString StripVariableDelimiters(const QString& text) {
  if (!text.startsWith(u'$')) return {};
  const qsizetype second = text.indexOf(u'$', 1);
  if (second != text.size() - 1 || second < 1) return {};
  return text.mid(1, second - 1);
}

QString VariableAccess::GetVariableValue(const QString& name) const {
  return state_.variables.GetItem(name);
}

bool VariableAccess::IsVariableDefined(const QString& name) const {
  return state_.variables.Contains(name);
}

void VariableAccess::store(const QString& name, const QString& value) {
  if (isSecretName(name)) state_.log.addSecret(value);
  state_.variables.Add(name, value);
}

void VariableAccess::DefineVariable(const QString& name, const QString& value,
                                    const QString& writer) {
  if (name.isEmpty()) return;
  const QString used = isSelfReference(name, value) ? QString() : value;
  if (IsVariableDefined(name)) {
    SetVariable(name, used, writer);
    return;
  }
  store(name, used);
}

bool VariableAccess::protectedName(const QString& name) const {
  const QStringList& pairs = state_.commandLine.variables;
  for (qsizetype i = 0; i < pairs.size(); i += 2)
    if (pairs[i].compare(name, Qt::CaseInsensitive) == 0) return true;
  return false;
}

void VariableAccess::SetVariable(const QString& name, const QString& value, const QString& writer) {
  QString n = name;
  if (state_.silent) {
    n = n.toUpper();
    if (protectedName(n) && writer != QLatin1String(kInjectOverride)) return;
  }
  if (IsVariableDefined(n)) {
    store(n, isSelfReference(n, value) ? QString() : value);
    return;
  }
  DefineVariable(n, value, writer);
}

void VariableAccess::RemoveVariable(const QString& name) {
  if (!name.isEmpty() && IsVariableDefined(name)) state_.variables.Remove(name);
}

void VariableAccess::EnsureDefined(const QString& name, const QString& writer) {
  if (!name.isEmpty() && !IsVariableDefined(name)) DefineVariable(name.toUpper(), {}, writer);
}

bool VariableAccess::IsVariableReferenceDefined(const QString& text, bool strict) const {
  const QString name = StripVariableDelimiters(text);
  if (!name.isEmpty()) return IsVariableDefined(name);
  return strict || IsVariableDefined(text);
}

QString VariableAccess::GetExpandedVariable(const QString& nameOrReference) const {
  const QString name = ResultVariableName(nameOrReference);
  QString value;
  if (!state_.variables.Contains(name, value)) return {};
  return ExpandVariables(value);
}

QString VariableAccess::GetExpandedVariableOrMarker(const QString& nameOrReference) const {
  const QString name = ResultVariableName(nameOrReference);
  if (!IsVariableDefined(name)) return QStringLiteral("$ZORBNX$");
  return GetExpandedVariable(name);
}

QString VariableAccess::ExpandVariables(const QString& text) const {
  return state_.variables.SubstituteVariables(text);
}

QString VariableAccess::ExpandVariablesEval(const QString& text) const {
  return state_.variables.SubstituteVariablesEval(text);
}

QString VariableAccess::ExpandCompilerVariables(const QString& text) const {
  QString result = text;
  const QStringList& pairs = state_.payload.compilerConstants;
  for (int pass = 0; pass < kMaxConstantPasses && result.contains(u'#'); ++pass) {
    const QString before = result;
    for (qsizetype i = 0; i + 1 < pairs.size(); i += 2)
      result.replace(u'#' + pairs[i] + u'#', pairs[i + 1], Qt::CaseInsensitive);
    if (result == before) break;
  }
  return result;
}

QString VariableAccess::NormalizePath(const QString& text) const {
  const QString expanded = ExpandVariables(text);
  QString result = expanded;
  result.replace(QLatin1String("\\\\"), QLatin1String("\\"));
  if (expanded.startsWith(QLatin1String("\\\\"))) result.prepend(u'\\');
  return result;
}

void VariableAccess::ClearAllVariables() { state_.variables.Clear(); }

}  // namespace setup::script
