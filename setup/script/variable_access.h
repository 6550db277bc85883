#pragma once
// The interpreter's access to script variables over the engine's store:
// reading, defining and setting with a writer label (a command-line value
// keeps its value against the script in silent runs), removal, the expansion
// of "$NAME$" references and of "#NAME#" compile-time constants, and path
// normalisation.

#include <QString>
#include <QStringList>

#include "setup/core/setup_state.h"

namespace setup::script {

// The writer label that may overwrite a command-line value in a silent run.
inline constexpr const char* kInjectOverride = "Inject Override Command Line";

// NAME when the text is "$NAME$" (starts with "$" and its second "$" is its last
// character); else empty.
QString StripVariableDelimiters(const QString& text);
// The variable that a field names, written NAME or "$NAME$": a command's result
// field, a loop's, a condition's or a dialog's variable.
inline QString ResultVariableName(const QString& field) {
  const QString plain = StripVariableDelimiters(field);
  return plain.isEmpty() ? field : plain;
}

class VariableAccess {
 public:
  explicit VariableAccess(SetupState& state) : state_(state) {}

  QString GetVariableValue(const QString& name) const;
  bool IsVariableDefined(const QString& name) const;
  void DefineVariable(const QString& name, const QString& value, const QString& writer);
  void SetVariable(const QString& name, const QString& value, const QString& writer);
  void RemoveVariable(const QString& name);
  // A result variable: defined empty under the upper-cased name when missing.
  void EnsureDefined(const QString& name, const QString& writer);
  // strict: a plain text counts as defined, "$NAME$" must name a defined variable;
  // not strict: a plain name must itself be defined too.
  bool IsVariableReferenceDefined(const QString& text, bool strict) const;
  QString GetExpandedVariable(const QString& nameOrReference) const;
  // "$ZORBNX$" when the variable is not defined.
  QString GetExpandedVariableOrMarker(const QString& nameOrReference) const;
  QString ExpandVariables(const QString& text) const;
  QString ExpandVariablesEval(const QString& text) const;
  // "#NAME#" constants of the payload, pass after pass while the text changes
  // (at most kMaxConstantPasses passes).
  QString ExpandCompilerVariables(const QString& text) const;
  QString NormalizePath(const QString& text) const;
  void ClearAllVariables();

  // Names that "Set Variable" marked to be remembered across runs.
  QStringList& remembered() { return remembered_; }

  static constexpr int kMaxConstantPasses = 64;

 private:
  bool protectedName(const QString& name) const;
  void store(const QString& name, const QString& value);

  SetupState& state_;
  QStringList remembered_;
};

}  // namespace setup::script
