// "Display Dialog" and "Hide Dialog". The wizard pages themselves are not
// built yet: a page that is to be shown answers Next at once, as every modal
// page does in a silent run, so a script goes its normal way.
#include "setup/core/truth.h"
#include "setup/script/interpreter.h"

namespace setup::script {

void Interpreter::cmdDisplayDialog() {
  const QString skip = f(4);
  if (!skip.isEmpty()) {
    QString name = StripVariableDelimiters(skip);
    if (name.isEmpty()) name = skip;
    if (TextToBool(vars_.GetVariableValue(name)) == TextToBool(f(6))) return;
  }
  const bool modal = wizardNavigating_ || TextToBool(f(3));
  constexpr int kNext = 6;
  const int result = modal ? kNext : 0;
  vars_.DefineVariable(QStringLiteral("WINDOWHANDLE"), QStringLiteral("0"),
                       QStringLiteral("Display Dialog"));
  const QString resultName = f(2);
  if (!resultName.isEmpty()) {
    const QString label = QStringLiteral("Display Dialog Action");
    vars_.EnsureDefined(resultName, label);
    vars_.SetVariable(resultName,
                      result == kNext ? QStringLiteral("NEXT") : QStringLiteral("NOTMODAL"), label);
  }
  if (wizardNavigating_) wizardStep_ = 1;
}

void Interpreter::cmdHideDialog() {
  vars_.DefineVariable(QStringLiteral("WINDOWHANDLE"), QStringLiteral("0"),
                       QStringLiteral("Hide Dialog"));
}

}  // namespace setup::script
