/*
 * Keeps a text box's text and settings in p_ and mirrors them in a QLineEdit, or in a
 * QPlainTextEdit when the box has several lines. Setters store a value first and applyCaption then
 * pushes it to the widget, if there is one, so properties work before the window is made. Typing
 * comes back through textEdited, which updates p_.text and raises onChange. While applyCaption
 * writes, syncing_ is set so that the widget's own change signals are not taken for typing. Stored
 * line breaks are "\r\n", and the multi-line widget works with "\n".
 */
#include "platform/forms/textbox.h"

#include <QCompleter>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringListModel>
#include <algorithm>

#include "platform/forms/detail/text.h"
#include "platform/forms/form.h"

namespace forms {

TextBox::TextBox(Form& form, std::string name, int index)
    : Control(form, ControlKind::TextBox, std::move(name), index) {
  resetProperties();
}

// The two colours live in the common properties, outside Props, so they are set apart from it. No
// widget is updated here.
void TextBox::resetProperties() {
  p_ = Props{};
  common().backColor = vbWindowBackground;
  common().foreColor = vbWindowText;
}

// The cast is unchecked: from must be a TextBox. Only p_ is copied, neither the common properties
// nor anything in the widget.
void TextBox::copyOwnProperties(const Control& from) { p_ = static_cast<const TextBox&>(from).p_; }

// Bit 1 of scrollBars is the horizontal bar and bit 2 the vertical one, so 3 shows both. With a
// horizontal bar lines run on, without it they wrap at the widget's width. These settings are read
// only here.
QWidget* TextBox::createWidget(QWidget* parent) {
  if (p_.multiLine) {
    auto* e = new QPlainTextEdit(parent);
    e->setLineWrapMode(p_.scrollBars & 1 ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    e->setVerticalScrollBarPolicy(p_.scrollBars & 2 ? Qt::ScrollBarAlwaysOn
                                                    : Qt::ScrollBarAlwaysOff);
    e->setHorizontalScrollBarPolicy(p_.scrollBars & 1 ? Qt::ScrollBarAlwaysOn
                                                      : Qt::ScrollBarAlwaysOff);
    // Tab moves on to the next control instead of putting a tab into the text.
    e->setTabChangesFocus(true);
    return e;
  }
  return new QLineEdit(parent);
}

void TextBox::widgetCreated() {
  if (auto* e = qobject_cast<QLineEdit*>(widget())) {
    onSignal(e, &QLineEdit::textChanged, [this] { textEdited(); });
    // Completion switched on before the line edit existed takes effect here.
    applyCompletion();
  } else if (auto* m = qobject_cast<QPlainTextEdit*>(widget())) {
    onSignal(m, &QPlainTextEdit::textChanged, [this] { textEdited(); });
    // The range follows the text's layout, which a word-wrapped text finishes
    // only as it scrolls: the end may come into view with either.
    onSignal(m->verticalScrollBar(), &QScrollBar::valueChanged, [this] {
      if (onScroll) onScroll();
    });
    onSignal(m->verticalScrollBar(), &QScrollBar::rangeChanged, [this] {
      if (onScroll) onScroll();
    });
  }
}

bool TextBox::AutoCompleteFolders() const {
  touch();
  return p_.completeFolders;
}

void TextBox::AutoCompleteFolders(bool v) {
  touch();
  p_.completeFolders = v;
  applyCompletion();
}

// Splits at the last slash: "/usr/lo" gives the folder "/usr/" and the start "lo", and offers
// "/usr/local" if that folder exists. Each offer repeats the folder as typed, because the
// completer matches against the whole text. Without a slash, or in a folder that doesn't exist,
// nothing is offered.
QStringList TextBox::FolderCompletions(const QString& typed) {
  const qsizetype slash = typed.lastIndexOf(u'/');
  if (slash < 0) return {};
  const QString folder = typed.left(slash + 1);
  const QString start = typed.mid(slash + 1);
  QStringList offered;
  const QDir dir(folder);
  for (const QString& name :
       dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
    if (name.startsWith(start, Qt::CaseInsensitive)) offered << folder + name;
  return offered;
}

void TextBox::applyCompletion() {
  auto* e = qobject_cast<QLineEdit*>(widget());
  // Leaves when there is no line edit or when the completer is already there or absent as wanted.
  // Repeated calls therefore never connect a second model.
  if (!e || (e->completer() != nullptr) == p_.completeFolders) return;
  if (!p_.completeFolders) {
    // The line edit deletes its completer; the model is the box's own.
    QAbstractItemModel* model = e->completer()->model();
    // The model has to be fetched before this call, which destroys the completer that leads to it.
    // Deleting the model then also ends the textEdited connection, as the model is its receiver.
    e->setCompleter(nullptr);
    delete model;
    return;
  }
  // The line edit owns both model and completer, so they go with it if completion is still on.
  auto* model = new QStringListModel(e);
  // The offer follows each key before the completer looks at it: this
  // connection is made before the completer's own.
  QObject::connect(e, &QLineEdit::textEdited, model,
                   [model](const QString& text) { model->setStringList(FolderCompletions(text)); });
  auto* completer = new QCompleter(model, e);
  completer->setCaseSensitivity(Qt::CaseInsensitive);
  e->setCompleter(completer);
}

bool TextBox::ScrolledToEnd() const {
  touch();
  const auto* m = qobject_cast<const QPlainTextEdit*>(widget());
  if (!m) return true;
  const QScrollBar* bar = m->verticalScrollBar();
  // When all the text fits, maximum and value are both 0 and the answer is true. A single-line
  // box, or one without a widget, counts as being at its end too.
  return bar->value() >= bar->maximum();
}

void TextBox::textEdited() {
  if (syncing_) return;
  QString now;
  if (auto* e = qobject_cast<QLineEdit*>(widget())) now = e->text();
  // Each line break becomes two characters here, and so counts as two towards MaxLength: "ab" and
  // "cd" on two lines make 6.
  if (auto* m = qobject_cast<QPlainTextEdit*>(widget()))
    now = m->toPlainText().replace("\n", "\r\n");
  std::string bytes = detail::typed(now);
  if (p_.multiLine && p_.maxLength > 0 && static_cast<int>(bytes.size()) > p_.maxLength) {
    bytes.resize(static_cast<std::size_t>(p_.maxLength));
    p_.text = bytes;
    applyCaption();
  }
  if (bytes == p_.text) return;
  p_.text = bytes;
  if (onChange) onChange();
}

void TextBox::applyCaption() {
  QWidget* w = widget();
  if (!w) return;
  syncing_ = true;
  const QString text = detail::shown(common().font, p_.text);
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    // Written only when different, because setText moves the cursor to the end and drops the
    // selection, and this method runs for changes of any property.
    if (e->text() != text) e->setText(text);
    // 0 means no limit of the box's own; 32767 is the line edit's default.
    e->setMaxLength(p_.maxLength > 0 ? p_.maxLength : 32767);
    e->setEchoMode(p_.passwordChar.empty() ? QLineEdit::Normal : QLineEdit::Password);
    e->setReadOnly(p_.locked);
    e->setFrame(p_.borderStyle != 0);
    e->setAlignment(p_.alignment == vbRightJustify ? Qt::AlignRight
                    : p_.alignment == vbCenter     ? Qt::AlignHCenter
                                                   : Qt::AlignLeft);
  } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
    // Compared in the widget's own form of line breaks. With "\r\n" left in, a text of several
    // lines would always seem different and be set anew, losing the cursor each time.
    QString plain = text;
    plain.replace("\r\n", "\n");
    if (m->toPlainText() != plain) m->setPlainText(plain);
    m->setReadOnly(p_.locked);
    m->setFrameStyle(p_.borderStyle != 0 ? (QFrame::StyledPanel | QFrame::Sunken)
                                         : QFrame::NoFrame);
  }
  syncing_ = false;
}

// The base class goes first; the palette is read after it, so its colours are kept. Text widgets
// paint their background with the Base role, which is why that one is set here.
void TextBox::applyColors() {
  Control::applyColors();
  if (QWidget* w = widget()) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, toQColor(common().backColor));
    w->setPalette(pal);
  }
}

std::string TextBox::Text() const {
  touch();
  return p_.text;
}

// The text is cut before it is compared: with MaxLength 3 and "abc" held, giving "abcd" changes
// nothing and raises nothing. While the form is loading the cut is left out, and onChange waits
// until the form is loaded.
void TextBox::Text(const std::string& v) {
  touch();
  std::string value = v;
  if (p_.maxLength > 0 && static_cast<int>(value.size()) > p_.maxLength &&
      !parentForm().isLoading())
    value.resize(static_cast<std::size_t>(p_.maxLength));
  if (value == p_.text) return;
  p_.text = value;
  p_.selStart = 0;
  p_.selLength = 0;
  applyCaption();
  if (parentForm().IsLoaded() && onChange) onChange();
}

bool TextBox::MultiLine() const {
  touch();
  return p_.multiLine;
}
// Only the flag changes. A widget that already exists keeps its kind, since createWidget alone
// chooses between the two.
void TextBox::MultiLine(bool v) {
  touch();
  p_.multiLine = v;
}
int TextBox::ScrollBars() const {
  touch();
  return p_.scrollBars;
}
void TextBox::ScrollBars(int v) {
  touch();
  p_.scrollBars = std::clamp(v, 0, 3);
}
int TextBox::MaxLength() const {
  touch();
  return p_.maxLength;
}
void TextBox::MaxLength(int v) {
  touch();
  p_.maxLength = std::max(0, v);
  applyCaption();
}
std::string TextBox::PasswordChar() const {
  touch();
  return p_.passwordChar;
}
// Only the first byte is kept, and an empty string turns masking off.
void TextBox::PasswordChar(const std::string& v) {
  touch();
  p_.passwordChar = v.substr(0, 1);
  applyCaption();
}
bool TextBox::Locked() const {
  touch();
  return p_.locked;
}
void TextBox::Locked(bool v) {
  touch();
  p_.locked = v;
  applyCaption();
}
int TextBox::Alignment() const {
  touch();
  return p_.alignment;
}
void TextBox::Alignment(int v) {
  touch();
  p_.alignment = std::clamp(v, 0, 2);
  applyCaption();
}
int TextBox::BorderStyle() const {
  touch();
  return p_.borderStyle;
}
void TextBox::BorderStyle(int v) {
  touch();
  p_.borderStyle = v ? 1 : 0;
  applyCaption();
}

// Once there is a widget its cursor is the truth, as the user moves it; p_.selStart answers only
// before that. A line edit without a selection reports -1 as its start, so the cursor position
// stands in.
int TextBox::SelStart() const {
  touch();
  if (auto* e = qobject_cast<QLineEdit*>(widget()))
    return e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
  if (auto* m = qobject_cast<QPlainTextEdit*>(widget())) return m->textCursor().selectionStart();
  return p_.selStart;
}

int TextBox::SelLength() const {
  touch();
  if (auto* e = qobject_cast<QLineEdit*>(widget()))
    return e->hasSelectedText() ? e->selectionLength() : 0;
  if (auto* m = qobject_cast<QPlainTextEdit*>(widget())) {
    const QTextCursor c = m->textCursor();
    return c.selectionEnd() - c.selectionStart();
  }
  return p_.selLength;
}

// Moving the start also clears the selection, so SelStart has to be set before SelLength.
void TextBox::SelStart(int v) {
  touch();
  const int len = static_cast<int>(p_.text.size());
  p_.selStart = std::clamp(v, 0, len);
  p_.selLength = 0;
  if (auto* e = qobject_cast<QLineEdit*>(widget())) e->setCursorPosition(p_.selStart);
  if (auto* m = qobject_cast<QPlainTextEdit*>(widget())) {
    QTextCursor c = m->textCursor();
    c.setPosition(p_.selStart);
    m->setTextCursor(c);
  }
}

void TextBox::SelLength(int v) {
  touch();
  const int start = SelStart();
  const int len = static_cast<int>(p_.text.size());
  p_.selStart = start;
  // The selection can't reach past the end: with 5 characters and start 3, a length of 9 becomes
  // 2.
  p_.selLength = std::clamp(v, 0, len - start);
  if (auto* e = qobject_cast<QLineEdit*>(widget())) e->setSelection(start, p_.selLength);
  if (auto* m = qobject_cast<QPlainTextEdit*>(widget())) {
    QTextCursor c = m->textCursor();
    // The first call sets anchor and cursor together; the second moves the cursor alone and so
    // spans the selection.
    c.setPosition(start);
    c.setPosition(start + p_.selLength, QTextCursor::KeepAnchor);
    m->setTextCursor(c);
  }
}

std::string TextBox::SelText() const {
  const int start = SelStart();
  const int len = SelLength();
  // A start beyond the end would make substr throw; a length that is too great is simply cut short
  // by it.
  if (start >= static_cast<int>(p_.text.size())) return {};
  return p_.text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(len));
}

// Replaces the selection, or inserts at the cursor when nothing is selected. In "abcd" with start
// 1 and length 2, "X" gives "aXd" and puts the cursor at 2. start and len are read first because
// Text resets the selection.
void TextBox::SelText(const std::string& v) {
  const int start = SelStart();
  const int len = SelLength();
  std::string text = p_.text;
  text.replace(static_cast<std::size_t>(std::min<int>(start, static_cast<int>(text.size()))),
               static_cast<std::size_t>(len), v);
  // Going through Text applies MaxLength and raises onChange. If the result was cut, SelStart then
  // holds the cursor within what is left.
  Text(text);
  SelStart(start + static_cast<int>(v.size()));
}

}  // namespace forms
