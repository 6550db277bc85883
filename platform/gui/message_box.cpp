#include "platform/gui/message_box.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>
#include <array>
#include <cstdio>
#include <vector>

#include "platform/base/text.h"
#include "platform/gui/answers.h"
#include "platform/gui/box_wait.h"
#include "platform/gui/layout_check.h"
#include "platform/gui/pending_answers.h"
#include "platform/gui/placement.h"
#include "platform/gui/step_times.h"
#include "platform/gui/window_title.h"

namespace platform::gui {
namespace {

std::vector<Button> buttonsOf(Buttons set) {
  switch (set) {
    case Buttons::OK:
      return {Button::OK};
    case Buttons::OKCancel:
      return {Button::OK, Button::Cancel};
    case Buttons::AbortRetryIgnore:
      return {Button::Abort, Button::Retry, Button::Ignore};
    case Buttons::YesNoCancel:
      return {Button::Yes, Button::No, Button::Cancel};
    case Buttons::YesNo:
      return {Button::Yes, Button::No};
    case Buttons::RetryCancel:
      return {Button::Retry, Button::Cancel};
  }
  return {Button::OK};
}

// The caption each button shows.
QString captionOf(Button b) {
  switch (b) {
    case Button::OK:
      return QStringLiteral("OK");
    case Button::Cancel:
      return QStringLiteral("Cancel");
    case Button::Abort:
      return QStringLiteral("&Abort");
    case Button::Retry:
      return QStringLiteral("&Retry");
    case Button::Ignore:
      return QStringLiteral("&Ignore");
    case Button::Yes:
      return QStringLiteral("&Yes");
    case Button::No:
      return QStringLiteral("&No");
  }
  return {};
}

QMessageBox::Icon qtIcon(Icon icon) {
  switch (icon) {
    case Icon::Critical:
      return QMessageBox::Critical;
    case Icon::Question:
      return QMessageBox::Question;
    case Icon::Exclamation:
      return QMessageBox::Warning;
    case Icon::Information:
      return QMessageBox::Information;
    case Icon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

// The button that Escape and the close box give: Cancel where there is one,
// OK in a box with OK alone; none otherwise (such a box must be answered).
std::optional<Button> escapeOf(Buttons set) {
  for (Button b : buttonsOf(set))
    if (b == Button::Cancel) return b;
  if (set == Buttons::OK) return Button::OK;
  return std::nullopt;
}

std::optional<FontSpec>& boxFont() {
  static std::optional<FontSpec> font;
  return font;
}

// A box sized by its text alone may be narrower than its title, which the
// window manager then shortens ("Linear P...mming II"): the box is made at
// least as wide as its title bar needs, as the system's own boxes are. (The
// box sizes itself from its layout whenever it is shown, so the width is a
// row of the layout; its title is set before it is built.)
void keepTitleWhole(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (grid == nullptr || box.windowTitle().isEmpty()) return;
  const QMargins margins = grid->contentsMargins();
  const int across = titleBarWidth(&box, box.windowTitle()) - margins.left() - margins.right();
  grid->addItem(new QSpacerItem(across, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                grid->rowCount(), 0, 1, grid->columnCount());
}

// The box as a person sees it; its buttons and what each answers.
std::vector<std::pair<QPushButton*, Button>> buildBox(QMessageBox& box, const QString& text,
                                                      Buttons set, Icon icon,
                                                      Button defaultButton) {
  QString shown = text;
  shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  box.setIcon(qtIcon(icon));
  box.setText(shown);
  box.setTextFormat(Qt::PlainText);
  if (boxFont()) box.setFont(makeFont(*boxFont()));
  std::vector<std::pair<QPushButton*, Button>> map;
  for (Button b : buttonsOf(set)) {
    // Action role keeps the buttons in the order of the set.
    QPushButton* push = box.addButton(captionOf(b), QMessageBox::ActionRole);
    map.emplace_back(push, b);
    if (b == defaultButton) box.setDefaultButton(push);
  }
  keepTitleWhole(box);
  return map;
}

// A message box is centred over its owner; one whose owner stands at the
// screen's edge (or that grew as it laid itself out on showing) is moved in
// so that it lies wholly on the work area, as every window does.
void keepOnWorkArea(QWidget& box) {
  const QRect frame = box.frameGeometry();
  const QRect fit = placeInRoom(frame, workArea(&box));
  if (fit.topLeft() != frame.topLeft()) box.move(box.pos() + (fit.topLeft() - frame.topLeft()));
}

// A box answered from the script is not shown; the layout check still looks
// at it as it would stand.
void layoutOfAnsweredBox(QWidget* owner, const QString& text, const QString& title, Buttons set,
                         Icon icon, Button defaultButton) {
  if (!layoutReportWanted() || qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
    return;
  QMessageBox box(owner != nullptr ? owner->window() : nullptr);
  box.setWindowTitle(title);
  buildBox(box, text, set, icon, defaultButton);
  box.show();
  keepOnWorkArea(box);
  layoutBeforeAnswer("msgbox " + title.toStdString());
  box.hide();
}

// What a box shown on the screen gave: the button pressed, or, for a box
// that ended with no one's answer (closed with its owner window, or the
// program quitting), what Escape would give and why.
struct ShownAnswer {
  Button button;
  QString endedBecause;
};

// The box on the screen until a button is pressed. With `answered`, that
// button is pressed for the user once the step being timed has painted the
// box (the response benchmark times a box as a student sees it).
//
// The box is a child of its owner's window, so that it stands over it and
// blocks it. Its owner may be destroyed while the box waits (the script or a
// timer closes the program under it); Qt then deletes the box with the rest
// of the owner's children. So the box lives on the heap, watched by a guard,
// never on the caller's stack: the box goes with its owner, its wait ends,
// and the caller is told. A quit posted while it waits ends it as well
// (box_wait.h), and so does the end of every event loop when the program
// quits (no button was clicked then).
ShownAnswer showReal(QWidget* owner, const QString& text, const QString& title, Buttons set,
                     Icon icon, Button defaultButton, bool systemModal,
                     std::optional<Button> answered = {}) {
  const QPointer<QMessageBox> box = new QMessageBox(owner != nullptr ? owner->window() : nullptr);
  box->setWindowTitle(title);
  const std::vector<std::pair<QPushButton*, Button>> map =
      buildBox(*box, text, set, icon, defaultButton);
  const std::optional<Button> escape = escapeOf(set);
  for (auto& [push, b] : map)
    if (escape && b == *escape) box->setEscapeButton(push);
  if (systemModal) {
    box->setWindowModality(Qt::ApplicationModal);
    box->setWindowFlag(Qt::WindowStaysOnTopHint, true);
  } else if (owner != nullptr) {
    // An owned box blocks its owner's window only, as on Windows, so a
    // modeless dialog of the same program stays usable while it is up.
    box->setWindowModality(Qt::WindowModal);
  }
  for (auto& [push, b] : map)
    if (answered && b == *answered)
      answerAfterResponse(box, title, [push, hold = holdForAnswer()]() mutable {
        hold.reset();
        push->click();
      });
  // Once shown and laid out, within the box's own wait.
  QMessageBox* shown = box;
  QTimer::singleShot(0, shown, [shown] { keepOnWorkArea(*shown); });
  const BoxWait wait([box] {
    if (!box.isNull()) box->done(0);
  });
  box->exec();
  const Button closed = escape.value_or(defaultButton);
  if (box.isNull()) return {closed, QString::fromLatin1(kOwnerClosedNote)};
  ShownAnswer result{closed, QString::fromLatin1(kQuittingNote)};
  if (!wait.endedByQuit())
    for (auto& [push, b] : map)
      if (box->clickedButton() == push) result = {b, {}};
  delete box.data();
  return result;
}

// The transcript's record of a box shown on the screen.
void recordShown(TranscriptRecord& record, const ShownAnswer& shown) {
  if (!shown.endedBecause.isEmpty()) {
    recordEndedBox(record, buttonName(shown.button), shown.endedBecause);
    return;
  }
  record.answer = buttonName(shown.button);
  record.source = QStringLiteral("user");
  appendTranscript(record);
}

// The box's answer when no one is asked: Escape's, else the default button.
Button escapeOrDefault(Buttons buttons, Button defaultButton) {
  return escapeOf(buttons).value_or(defaultButton);
}

}  // namespace

void setMessageBoxFont(std::optional<FontSpec> font) { boxFont() = std::move(font); }

std::optional<FontSpec> messageBoxFont() { return boxFont(); }

QString buttonName(Button button) {
  switch (button) {
    case Button::OK:
      return QStringLiteral("OK");
    case Button::Cancel:
      return QStringLiteral("Cancel");
    case Button::Abort:
      return QStringLiteral("Abort");
    case Button::Retry:
      return QStringLiteral("Retry");
    case Button::Ignore:
      return QStringLiteral("Ignore");
    case Button::Yes:
      return QStringLiteral("Yes");
    case Button::No:
      return QStringLiteral("No");
  }
  return {};
}

QString buttonsName(Buttons buttons) {
  QString name;
  for (Button b : buttonsOf(buttons)) name += buttonName(b);
  return name;
}

int buttonCount(Buttons buttons) { return int(buttonsOf(buttons).size()); }

Button buttonAt(Buttons buttons, int index) {
  const std::vector<Button> all = buttonsOf(buttons);
  if (index < 0 || index >= int(all.size())) return all.front();
  return all[std::size_t(index)];
}

namespace {

Button ask(QWidget* owner, const QString& text, const QString& title, Buttons buttons, Icon icon,
           int defaultButton, bool systemModal, bool ownerGone) {
  const Button fallback = buttonAt(buttons, defaultButton);
  TranscriptRecord record;
  record.kind = QStringLiteral("msgbox");
  record.title = title;
  record.text = text;
  record.buttons = buttonsName(buttons);
  // No one will answer a box of a program that is quitting, or one over a
  // window that is gone: it takes no answer of the script either.
  if (const QString why = noWaitReason(ownerGone); !why.isEmpty()) {
    const Button given = escapeOrDefault(buttons, fallback);
    recordEndedBox(record, buttonName(given), why);
    return given;
  }

  if (answersScripted() || qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
    layoutOfAnsweredBox(owner, text, title, buttons, icon, fallback);
    Button result = fallback;
    std::optional<Answer> answer = takeAnswer();
    if (answer && isRealInput(*answer) &&
        qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
      const ShownAnswer shown = showReal(owner, text, title, buttons, icon, fallback, systemModal);
      recordShown(record, shown);
      return shown.button;
    }
    if (answer) {
      bool matched = false;
      for (Button b : buttonsOf(buttons)) {
        if (answer->button.compare(buttonName(b), Qt::CaseInsensitive) == 0) {
          result = b;
          matched = true;
        }
      }
      if (matched) {
        record.source = answer->origin;
      } else {
        record.source = QStringLiteral("default");
        record.note =
            QStringLiteral("answer \"%1\" is not a button of this box").arg(answer->button);
        std::fprintf(stderr, "Message box \"%s\": answer \"%s\" is not one of %s; taking %s.\n",
                     qPrintable(title), qPrintable(answer->button), qPrintable(record.buttons),
                     qPrintable(buttonName(fallback)));
      }
    } else {
      record.source = QStringLiteral("default");
      record.note = QStringLiteral("no answer left");
    }
    record.answer = buttonName(result);
    appendTranscript(record);
    if (stepBeingTimed() && qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr)
      showReal(owner, text, title, buttons, icon, fallback, systemModal, result);
    return result;
  }

  const ShownAnswer shown = showReal(owner, text, title, buttons, icon, fallback, systemModal);
  recordShown(record, shown);
  return shown.button;
}

}  // namespace

Button MessageBox(QWidget* owner, const QString& text, const QString& title, Buttons buttons,
                  Icon icon, int defaultButton, bool systemModal) {
  return ask(owner, text, title, buttons, icon, defaultButton, systemModal, false);
}

Button MessageBox(QWidget* owner, std::string_view text, std::string_view title, Buttons buttons,
                  Icon icon, int defaultButton, bool systemModal) {
  return MessageBox(owner, platform::text::fromCp1252(text), platform::text::fromCp1252(title),
                    buttons, icon, defaultButton, systemModal);
}

int MessageBoxFlags(QWidget* owner, const QString& text, const QString& title, std::uint32_t flags,
                    bool ownerGone) {
  std::uint32_t set = flags & 0xfu;
  if (set > 5) set = 0;
  std::uint32_t iconBits = flags & 0xf0u;
  const Icon icon = iconBits == 0x10   ? Icon::Critical
                    : iconBits == 0x20 ? Icon::Question
                    : iconBits == 0x30 ? Icon::Exclamation
                    : iconBits == 0x40 ? Icon::Information
                                       : Icon::None;
  const int defaultButton = int((flags & 0xf00u) >> 8);
  const bool systemModal = (flags & 0x1000u) != 0;
  return int(ask(owner, text, title, Buttons(set), icon, defaultButton, systemModal, ownerGone));
}

}  // namespace platform::gui
