/*
 * Shows the program's message and input boxes over whichever window is in front, converting 8-bit
 * text to Unicode on the way in and back on the way out. The message box hands its work to the gui
 * layer, while the input box has two paths of its own: a scripted one that opens no window, and a
 * real dialog that waits for the user. Both input paths fill the same transcript record and append
 * it just before returning.
 */
#include "platform/forms/dialogs.h"

#include <QApplication>
#include <QInputDialog>

#include "platform/base/text.h"
#include "platform/forms/app.h"
#include "platform/forms/form.h"
#include "platform/gui/answers.h"
#include "platform/gui/message_box.h"
#include "platform/gui/screen.h"

namespace forms {

namespace {

// A modal form wins over the active one, so that a box never opens behind the form that is holding
// the program. Null is possible when no window is active.
QWidget* ownerWindow() {
  if (Form* modal = topModalForm()) return modal->window();
  if (Form* active = Screen().ActiveForm()) return active->window();
  return QApplication::activeWindow();
}

QString titleOrApp(const std::string& title) {
  return platform::text::fromCp1252(title.empty() ? App().Title() : title);
}

}  // namespace

int MsgBox(const std::string& prompt, int buttons, const std::string& title) {
  return platform::gui::MessageBoxFlags(ownerWindow(), platform::text::fromCp1252(prompt),
                                        titleOrApp(title), static_cast<std::uint32_t>(buttons));
}

std::string InputBox(const std::string& prompt, const std::string& title,
                     const std::string& defaultText, double xTwips, double yTwips) {
  namespace gui = platform::gui;
  const QString qprompt = platform::text::fromCp1252(prompt);
  const QString qtitle = titleOrApp(title);
  gui::TranscriptRecord record;
  record.kind = "inputbox";
  record.title = qtitle;
  record.text = qprompt;
  record.buttons = "OKCancel";

  if (gui::answersScripted()) {
    std::string result = defaultText;
    // Cancel, in any letter case, returns an empty string. Any other button counts as OK, and an
    // answer that carries no text keeps the default text, as does a script that has run out.
    if (auto answer = gui::takeAnswer()) {
      record.source = answer->origin;
      const bool cancelled = answer->button.compare("Cancel", Qt::CaseInsensitive) == 0;
      if (cancelled) {
        result.clear();
        record.answer = "Cancel";
      } else {
        if (answer->text) result = platform::text::toCp1252(*answer->text);
        record.answer = "OK";
        if (!answer->button.isEmpty() && answer->button.compare("OK", Qt::CaseInsensitive) != 0)
          record.note = "button " + answer->button + " taken as OK";
      }
    } else {
      record.source = "default";
      record.answer = "OK";
      record.note = "no answer left";
    }
    // Converted back from the 8-bit result, so the transcript shows what the caller receives.
    record.fields.push_back({"text", platform::text::fromCp1252(result)});
    gui::appendTranscript(record);
    return result;
  }

  QInputDialog dialog(ownerWindow());
  // The input box reads as the program's message boxes do.
  if (const auto font = gui::messageBoxFont()) dialog.setFont(gui::makeFont(*font));
  dialog.setWindowTitle(qtitle);
  dialog.setLabelText(qprompt);
  dialog.setTextValue(platform::text::fromCp1252(defaultText));
  // Both coordinates must be zero or more; with either one negative, Qt places the dialog.
  if (xTwips >= 0 && yTwips >= 0)
    dialog.move(static_cast<int>(gui::twipsToPixelsX(xTwips)),
                static_cast<int>(gui::twipsToPixelsY(yTwips)));
  const bool ok = dialog.exec() == QDialog::Accepted;
  const std::string result = ok ? platform::text::toCp1252(dialog.textValue()) : std::string();
  record.source = "user";
  record.answer = ok ? "OK" : "Cancel";
  record.fields.push_back({"text", platform::text::fromCp1252(result)});
  gui::appendTranscript(record);
  return result;
}

}  // namespace forms
