// The component commands of a script, and the commands that save the
// components' choices to a feature selections file and read them back.
#include <QFileInfo>

#include "setup/core/native_paths.h"
#include "setup/core/truth.h"
#include "setup/script/feature_selections.h"
#include "setup/script/interpreter.h"

namespace setup::script {

QString Interpreter::componentName() const { return vars_.ExpandVariables(tr(1, 1)); }

void Interpreter::cmdDefineComponent() {
  const QString name = componentName();
  // A translated name takes the size the setup registered under its own.
  if (!currentLanguage_.isEmpty()) {
    const qint64 size = components_.GetComponentSize(vars_.ExpandVariables(f(1)));
    if (size != 0) components_.AddSizePair(name, size);
  }
  components_.DefineComponent(name, vars_.ExpandVariables(tr(3, 2)), TextToBool(f(2)));
}

void Interpreter::cmdDeleteComponent() { components_.DeleteComponent(componentName()); }

void Interpreter::cmdSetComponentState() {
  components_.SetComponentSelected(componentName(), TextToBool(f(2)));
}

void Interpreter::cmdGetComponentState() {
  vars_.EnsureDefined(f(2), writer());
  vars_.SetVariable(f(2), BoolToText(components_.IsComponentSelected(componentName())), writer());
}

void Interpreter::cmdSetComponentSpace() {
  components_.SetComponentSpace(componentName(), vars_.ExpandVariables(f(2)));
}

void Interpreter::cmdGetComponentSpace() {
  const QString name = componentName();
  vars_.EnsureDefined(f(2), writer());
  const qint64 bytes =
      name.isEmpty() ? components_.GetSpaceRequired() : components_.GetComponentSize(name);
  vars_.SetVariable(f(2), QString::number(bytes), writer());
}

void Interpreter::cmdSetComponentChoice() {
  components_.SetComponentChoice(componentName(), TextToBool(f(2)));
}

void Interpreter::cmdSetComponentVisibility() {
  components_.SetComponentVisibility(componentName(), TextToBool(f(2)));
}

void Interpreter::cmdSaveFeatureSelections() {
  const QString path = nativeFile(vars_.NormalizePath(vars_.ExpandVariables(f(1))));
  if (!SaveFeatureSelections({components_, vars_, platformMode_}, path, true, true))
    state_.log.append(
        QStringLiteral("      Save Feature Selections: %1 cannot be written").arg(path));
}

void Interpreter::cmdLoadFeatureSelections() {
  const QString path = nativeFile(vars_.NormalizePath(vars_.ExpandVariables(f(1))));
  if (QFileInfo(path).isFile())
    LoadFeatureSelections({components_, vars_, platformMode_}, path, true, false);
  else
    state_.log.append(QStringLiteral("      Load Feature Selections: %1 does not exist; nothing "
                                     "is loaded")
                          .arg(vars_.NormalizePath(vars_.ExpandVariables(f(1)))));
}

// The mode is kept for the feature selections; the one file system view here
// is the same in every mode.
// Three choices, each "TRUE" or not: 32-bit, Itanium, x64, a later one
// winning; none keeps the mode. A mode's own name in field 1 chooses it too.
void Interpreter::cmdSet64BitMode() {
  const QString mode = vars_.ExpandVariables(f(1));
  for (const char* known : {"Win32", "x64", "ia64"})
    if (mode.compare(QLatin1String(known), Qt::CaseInsensitive) == 0)
      platformMode_ = QLatin1String(known);
  const char* const chosen[] = {"Win32", "ia64", "x64"};
  for (int field = 1; field <= 3; ++field)
    if (TextToBool(vars_.ExpandVariables(f(field))))
      platformMode_ = QLatin1String(chosen[field - 1]);
}

}  // namespace setup::script
