// The component commands of a script.
#include "setup/core/truth.h"
#include "setup/script/interpreter.h"

namespace setup::script {

QString Interpreter::componentName() const { return vars_.ExpandVariables(f(1)); }

void Interpreter::cmdDefineComponent() {
  components_.DefineComponent(componentName(), vars_.ExpandVariables(f(3)), TextToBool(f(2)));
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

}  // namespace setup::script
