// "MessageBox": a standard box with the script's caption, text, icon and
// buttons; the button pressed goes into the result variable.
#include "setup/core/native_paths.h"
#include "setup/core/thread_progress.h"
#include "setup/script/interpreter.h"

namespace setup::script {

void Interpreter::cmdMessageBox() {
  // A folder the box names reads in its native form.
  const auto expand = [this](const QString& t) { return vars_.ExpandVariables(t); };
  const QString caption = ExpandShown(tr(1, 1), expand);
  const QString text = ExpandShown(tr(2, 2), expand);
  static constexpr quint32 kIcons[] = {64, 32, 48, 16};
  static constexpr quint32 kButtons[] = {2, 0, 1, 5, 4, 3};
  const int icon = StrToInt(f(3));
  const int buttons = StrToInt(f(4));
  quint32 flags = 0;
  if (icon >= 0 && icon < 4) flags |= kIcons[icon];
  if (buttons >= 0 && buttons < 6) flags |= kButtons[buttons];
  if (state_.silent) {
    // Nobody sees the box: what it would have said goes to the log.
    state_.log.append(QStringLiteral("      MessageBox not shown in a silent run: %1: %2")
                          .arg(caption, QString(text).replace(u'\r', u' ').replace(u'\n', u' ')));
    return;
  }
  // The progress waits while the box is open; an error box with only OK marks it failed.
  SetProgressPaused(state_.variables, true, flags == 16, false);
  if (host.refreshPage) host.refreshPage();
  const int pressed = host.askUser ? host.askUser(text, caption, flags) : 1;
  SetProgressPaused(state_.variables, false, false, false);
  if (host.refreshPage) host.refreshPage();
  const QString resultName = f(5);
  if (resultName.isEmpty()) return;
  static const char* const kNames[] = {"", "OK", "CANCEL", "ABORT", "RETRY", "IGNORE", "YES", "NO"};
  vars_.EnsureDefined(resultName, writer());
  vars_.SetVariable(resultName,
                    pressed >= 1 && pressed <= 7 ? QLatin1String(kNames[pressed]) : QString(),
                    writer());
}

}  // namespace setup::script
