#pragma once
// Message boxes: owner, text, title, button set, icon, default button and
// system-modal. Scripted (answers.h) when MARLOWICK_ANSWERS or the in-process
// script is on, else a real QMessageBox. Every box shown is recorded in the
// transcript.

#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/gui/fonts.h"

class QWidget;

namespace platform::gui {

// Button sets and their numbers in the old interfaces.
enum class Buttons {
  OK = 0,
  OKCancel = 1,
  AbortRetryIgnore = 2,
  YesNoCancel = 3,
  YesNo = 4,
  RetryCancel = 5
};
enum class Icon {
  None = 0,
  Critical = 0x10,
  Question = 0x20,
  Exclamation = 0x30,
  Information = 0x40
};
// Which button answered (numbers of the old interfaces: IDOK = vbOK = 1 ...).
enum class Button { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// defaultButton is 0, 1 or 2 (first, second, third button of the set).
Button MessageBox(QWidget* owner, const QString& text, const QString& title,
                  Buttons buttons = Buttons::OK, Icon icon = Icon::None, int defaultButton = 0,
                  bool systemModal = false);
// The same for 8-bit (Windows-1252) texts.
Button MessageBox(QWidget* owner, std::string_view text, std::string_view title,
                  Buttons buttons = Buttons::OK, Icon icon = Icon::None, int defaultButton = 0,
                  bool systemModal = false);

// The style flags of the old interfaces (buttons | icon | 0x100/0x200 default
// button 2/3 | 0x1000 system modal) -> one call; the result is the button number.
// `ownerGone`: the box was asked for an owner window that no longer stands;
// it ends at once (box_wait.h), as every box does while the program quits.
int MessageBoxFlags(QWidget* owner, const QString& text, const QString& title, std::uint32_t flags,
                    bool ownerGone = false);

// The font of the program's message boxes: the program sets it to the size
// of its other texts on the screen in force (its design font times its font
// factor), or to the font its design gives its boxes. Without one a box
// takes the application's font.
void setMessageBoxFont(std::optional<FontSpec> font);
std::optional<FontSpec> messageBoxFont();

// Names: "OK", "Yes" ...; the set as "YesNoCancel" ...
QString buttonName(Button button);
QString buttonsName(Buttons buttons);
// The buttons of a set, in order.
int buttonCount(Buttons buttons);
Button buttonAt(Buttons buttons, int index);

}  // namespace platform::gui
