// "Display Dialog" and "Hide Dialog". A page is the page file of its name in
// the support folder ("welcome.dfm") with its rules file beside it
// ("welcome.dfm.kelf", which every page must have); a page that waits gives
// back Next, Back or Cancel and writes its controls' values into their
// variables. A silent run shows no page and a page that waits answers Next,
// as does a page whose file the support folder does not hold.
#include <QFileInfo>
#include <stdexcept>

#include "setup/core/native_paths.h"
#include "setup/core/page_rules.h"
#include "setup/core/truth.h"
#include "setup/script/interpreter.h"

namespace setup::script {

void Interpreter::cmdDisplayDialog() {
  const QString skip = f(4);
  if (!skip.isEmpty()) {
    const QString name = ResultVariableName(skip);
    if (TextToBool(vars_.GetVariableValue(name)) == TextToBool(f(6))) return;
  }
  const bool modal = flow_.wizardNavigating || TextToBool(f(3));
  constexpr int kCancel = 2;
  constexpr int kNext = 6;
  constexpr int kBack = 7;
  constexpr int kCustom = 12;
  int result = modal ? kNext : 0;
  QString returnText;
  const QString label = QStringLiteral("Display Dialog Action");
  const QString pageName = vars_.ExpandVariables(f(1));
  const QString file = nativeFile(state_.supportFolder + pageName + QStringLiteral(".dfm"));
  if (!state_.silent && host.showPage && !pageName.isEmpty() && QFileInfo(file).isFile()) {
    if (std::optional<PageFile> page = ReadPageFile(file)) {
      // A page or rules file that does not read ends the setup, naming the file and line.
      if (!page->faults.isEmpty())
        throw std::runtime_error(QStringLiteral("The page file %1.dfm cannot be read: %2.")
                                     .arg(pageName, page->faults.first())
                                     .toStdString());
      const std::optional<QStringList> rules = ReadRulesFile(file + QStringLiteral(".kelf"));
      if (!rules)
        throw std::runtime_error(
            QStringLiteral("Cannot open file \"%1.dfm.kelf\".").arg(pageName).toStdString());
      for (qsizetype n = 0; n < rules->size(); ++n)
        if (const QString fault = RuleFault((*rules)[n]); !fault.isEmpty())
          throw std::runtime_error(
              QStringLiteral("The rules file %1.dfm.kelf cannot be read: line %2: %3.")
                  .arg(pageName)
                  .arg(n + 1)
                  .arg(fault)
                  .toStdString());
      page->rules = *rules;
      // Each page shown starts without a cancel.
      vars_.SetVariable(QStringLiteral("ZORB_IsCancelled"), QStringLiteral("FALSE"),
                        QStringLiteral("ShowDesign"));
      const ScriptHost::PageShown shown =
          host.showPage(pageName, *page, modal,
                        [this](const QString& text) { return vars_.ExpandVariables(text); });
      if (modal) {
        result = shown.code;
        returnText = shown.returnText;
        for (const auto& [variable, value] : shown.values) {
          vars_.EnsureDefined(variable, label);
          vars_.SetVariable(variable, value, label);
        }
      }
    }
  }
  vars_.DefineVariable(QStringLiteral("WINDOWHANDLE"), QStringLiteral("0"),
                       QStringLiteral("Display Dialog"));
  const QString resultName = f(2);
  if (!resultName.isEmpty()) {
    vars_.EnsureDefined(resultName, label);
    vars_.SetVariable(resultName,
                      result == kNext     ? QStringLiteral("NEXT")
                      : result == kBack   ? QStringLiteral("BACK")
                      : result == kCancel ? QStringLiteral("CANCEL")
                      : result == kCustom ? returnText.toUpper()
                                          : QStringLiteral("NOTMODAL"),
                      label);
  }
  if (flow_.wizardNavigating) flow_.wizardStep = result == kBack ? -1 : result == kCancel ? 0 : 1;
}

void Interpreter::cmdHideDialog() {
  if (host.hidePage) host.hidePage();
  vars_.DefineVariable(QStringLiteral("WINDOWHANDLE"), QStringLiteral("0"),
                       QStringLiteral("Hide Dialog"));
}

}  // namespace setup::script
