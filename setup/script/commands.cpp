// The commands that assign variables and the commands that end the script.
#include "setup/script/expression.h"
#include "setup/script/interpreter.h"

namespace setup::script {

void Interpreter::cmdSetVariable() {
  const QString value = vars_.ExpandVariables(tr(2, 1));
  QString name = f(1);
  bool remember = false;
  const qsizetype mark = name.indexOf(QLatin1String("$ZORB$ZORB$"));
  if (mark >= 0) {
    remember = name.mid(mark + 11) == u"TRUE";
    name = name.left(mark);
  }
  name = ResultVariableName(name);
  vars_.EnsureDefined(name, writer());
  vars_.SetVariable(name, value, writer());
  QStringList& remembered = vars_.remembered();
  if (remember && !remembered.contains(name, Qt::CaseInsensitive)) remembered << name;
  if (name.compare(QLatin1String("ABORT"), Qt::CaseInsensitive) == 0)
    vars_.SetVariable(QStringLiteral("ZORB_IsCancelled"), value,
                      QStringLiteral("Set Variable Tricke"));
}

void Interpreter::cmdLocalizationVariable() {
  const QString name = ResultVariableName(f(1));
  vars_.EnsureDefined(name, writer());
  vars_.SetVariable(name, vars_.ExpandVariables(localized(f(2), LocalizationVariableKey(name), 1)),
                    writer());
}

void Interpreter::cmdEvaluateExpression() {
  const QString result = f(2);
  vars_.EnsureDefined(result, writer());
  vars_.SetVariable(result, Evaluate(vars_.ExpandVariablesEval(f(1))), writer());
}

void Interpreter::cmdTerminateInstall() { ended_ = true; }

void Interpreter::cmdTerminateWithExitCode() {
  bool ok = false;
  const int code = vars_.ExpandVariables(f(1)).trimmed().toInt(&ok);
  state_.exitCode = ok ? code : 0;
  ended_ = true;
}

}  // namespace setup::script
