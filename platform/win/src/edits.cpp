// Edit controls: single-line (QLineEdit) and multi-line (QPlainTextEdit),
// with text limits, password echo and EN_... notifications.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QTextBlock>
#include <algorithm>
#include <climits>

#include "platform/win/src/controls.h"
#include "platform/win/src/procs.h"

namespace win32::detail {
namespace {

// Builds the Qt widget behind an edit control and answers the window messages sent to it. The
// ES_MULTILINE style picks the widget type once, in makeEdit; EditProc then finds the Window again
// for each message and works on whichever type it has. User edits come back through the widget's
// textChanged handler, which marks the control modified and sends EN_UPDATE, then EN_CHANGE. The
// limit and the modified flag live in the Window's control state, and style bits such as
// ES_READONLY are kept in step with the widget because later messages test them.
constexpr int kDefaultLimit = 30000;
// Stands for "no limit" when EM_LIMITTEXT passes 0, and caps larger requests so that the value
// still fits an int.
constexpr int kLargestLimit = 0x7FFFFFFE;

// Null when the frame is gone or is the other widget type, so at most one of lineOf and plainOf is
// non-null; callers must test both.
QLineEdit* lineOf(Window& w) { return qobject_cast<QLineEdit*>(w.frame.data()); }
QPlainTextEdit* plainOf(Window& w) { return qobject_cast<QPlainTextEdit*>(w.frame.data()); }

int textLength(Window& w) {
  if (QLineEdit* line = lineOf(w); line != nullptr) return static_cast<int>(line->text().size());
  if (QPlainTextEdit* plain = plainOf(w); plain != nullptr)
    return static_cast<int>(controlWidgetText(w).size());
  return 0;
}

// A stored limit of 0 means none was set. EM_LIMITTEXT never stores 0, so the two cases cannot be
// confused.
int limitOf(Window& w) { return w.control->limit > 0 ? w.control->limit : kDefaultLimit; }

}  // namespace

// The Qt parent owns the returned widget. Both branches fill in the initial text before connecting
// textChanged, so creation neither marks the control modified nor notifies the parent.
QWidget* makeEdit(Window& w, QWidget* parent) {
  const HWND h = w.handle();
  if ((w.style & ES_MULTILINE) != 0) {
    auto* plain = new QPlainTextEdit(parent);
    plain->setReadOnly((w.style & ES_READONLY) != 0);
    // ES_AUTOHSCROLL alone turns wrapping off without showing a bar; the bar below depends on
    // WS_HSCROLL.
    plain->setLineWrapMode((w.style & (WS_HSCROLL | ES_AUTOHSCROLL)) != 0
                               ? QPlainTextEdit::NoWrap
                               : QPlainTextEdit::WidgetWidth);
    plain->setVerticalScrollBarPolicy((w.style & WS_VSCROLL) != 0 ? Qt::ScrollBarAsNeeded
                                                                  : Qt::ScrollBarAlwaysOff);
    plain->setHorizontalScrollBarPolicy((w.style & WS_HSCROLL) != 0 ? Qt::ScrollBarAsNeeded
                                                                    : Qt::ScrollBarAlwaysOff);
    if ((w.style & WS_BORDER) == 0 && (w.exStyle & WS_EX_CLIENTEDGE) == 0)
      plain->setFrameShape(QFrame::NoFrame);
    QString text = toQt(w.text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain->setPlainText(text);
    // Captures the handle, not the Window, and looks it up at each change, because the widget can
    // still signal when the Window or its control state is gone.
    QObject::connect(plain, &QPlainTextEdit::textChanged, plain, [h] {
      Window* live = find(h);
      if (live == nullptr || !live->control) return;
      // The limit holds for typed and pasted text alike.
      QPlainTextEdit* p = plainOf(*live);
      const int limit = limitOf(*live);
      // With a limit of 5, pasting "abcdefg" into an empty control leaves "abcde" with the cursor
      // at the end. The blocker keeps setPlainText from entering this handler again; the parent
      // gets EN_MAXTEXT first and then the usual two notifications.
      if (static_cast<int>(p->toPlainText().size()) > limit) {
        QuietChange quiet(*live->control);
        const QSignalBlocker block(p);
        p->setPlainText(p->toPlainText().left(limit));
        p->moveCursor(QTextCursor::End);
        notifyParent(*live, EN_MAXTEXT);
      }
      live->control->modified = true;
      notifyParent(*live, EN_UPDATE);
      notifyParent(*live, EN_CHANGE);
    });
    return plain;
  }
  auto* line = new QLineEdit(parent);
  line->setFrame((w.style & WS_BORDER) != 0 || (w.exStyle & WS_EX_CLIENTEDGE) != 0);
  line->setReadOnly((w.style & ES_READONLY) != 0);
  if ((w.style & ES_PASSWORD) != 0) line->setEchoMode(QLineEdit::Password);
  if ((w.style & ES_CENTER) != 0)
    line->setAlignment(Qt::AlignHCenter);
  else if ((w.style & ES_RIGHT) != 0)
    line->setAlignment(Qt::AlignRight);
  // The pattern also matches an empty text, so the field can be cleared. The line edit owns the
  // validator.
  if ((w.style & ES_NUMBER) != 0)
    line->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), line));
  // Must come before setText to apply to the initial text too, which is cut at this length.
  line->setMaxLength(kDefaultLimit);
  line->setText(toQt(w.text));
  QObject::connect(line, &QLineEdit::textChanged, line, [h](const QString&) {
    Window* live = find(h);
    if (live == nullptr || !live->control) return;
    // The case is changed after the edit, on the whole text. setText would move the cursor to the
    // end, so its position is restored: typing "b" into "A|C" gives "AB|C". Signals are blocked so
    // that the parent hears of one change, not two.
    if ((live->style & (ES_UPPERCASE | ES_LOWERCASE)) != 0) {
      QLineEdit* l = lineOf(*live);
      const QString t =
          (live->style & ES_UPPERCASE) != 0 ? l->text().toUpper() : l->text().toLower();
      if (t != l->text()) {
        const int at = l->cursorPosition();
        const QSignalBlocker block(l);
        l->setText(t);
        l->setCursorPosition(at);
      }
    }
    live->control->modified = true;
    notifyParent(*live, EN_UPDATE);
    notifyParent(*live, EN_CHANGE);
  });
  return line;
}

LRESULT EditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = find(hwnd);
  if (w == nullptr || !w->control) return DefWindowProc(hwnd, msg, wParam, lParam);
  QLineEdit* line = lineOf(*w);
  QPlainTextEdit* plain = plainOf(*w);
  switch (msg) {
    case EM_LIMITTEXT: {
      // The minimum is taken as WPARAM, before the cast, so that a huge value cannot turn
      // negative.
      const int limit =
          wParam == 0 ? kLargestLimit : static_cast<int>(std::min<WPARAM>(wParam, kLargestLimit));
      w->control->limit = limit;
      if (line != nullptr) {
        // An existing longer text stays; the limit holds for what is typed next.
        const QString keep = line->text();
        // setMaxLength cuts a text that is too long, so the widget's maximum never goes below the
        // present size. With "abcde" and a limit of 3 the widget keeps 5, while the control's
        // limit is 3 and WM_CHAR refuses further typing.
        line->setMaxLength(std::max<int>(limit, static_cast<int>(keep.size())));
        w->control->limit = limit;
      }
      return 0;
    }
    case EM_GETLIMITTEXT:
      return limitOf(*w);
    case EM_SETSEL: {
      // A negative start drops the selection and a negative end means the end of the text. With 5
      // characters, (0, -1) selects all 5, and (4, 2) selects the two from position 2.
      const int start = static_cast<int>(static_cast<std::intptr_t>(wParam));
      const int end = static_cast<int>(lParam);
      const int length = textLength(*w);
      if (line != nullptr) {
        if (start < 0) {
          line->deselect();
        } else {
          const int e = end < 0 ? length : std::min(end, length);
          const int s = std::min(start, length);
          line->setSelection(std::min(s, e), std::abs(e - s));
        }
      } else if (plain != nullptr) {
        QTextCursor c = plain->textCursor();
        if (start < 0) {
          c.clearSelection();
        } else {
          // The first call sets the anchor and the second moves only the caret; without KeepAnchor
          // the selection would collapse.
          c.setPosition(std::min(start, length));
          c.setPosition(
              end < 0 ? static_cast<int>(plain->toPlainText().size()) : std::min(end, length),
              QTextCursor::KeepAnchor);
        }
        // textCursor() returns a copy, so the selection shows only once it is set back.
        plain->setTextCursor(c);
      }
      return 0;
    }
    case EM_GETSEL: {
      int s = 0;
      int e = 0;
      if (line != nullptr) {
        // selectionStart() is -1 without a selection, so the cursor position serves as both ends
        // then.
        if (line->hasSelectedText()) {
          s = line->selectionStart();
          e = s + static_cast<int>(line->selectedText().size());
        } else {
          s = e = line->cursorPosition();
        }
      } else if (plain != nullptr) {
        const QTextCursor c = plain->textCursor();
        s = c.selectionStart();
        e = c.selectionEnd();
      }
      if (wParam != 0) *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(s);
      if (lParam != 0) *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(e);
      // The packed result has 16 bits for each end: position 70000 comes back as 4464. The DWORD
      // pointers, either of which may be null, carry the full values.
      return MAKELRESULT(static_cast<WORD>(s), static_cast<WORD>(e));
    }
    case EM_REPLACESEL: {
      const char* text = reinterpret_cast<const char*>(lParam);
      // A null text counts as empty, which just deletes the selection.
      const QString t = toQt(text != nullptr ? text : "", w->font);
      if (line != nullptr)
        line->insert(t);
      else if (plain != nullptr)
        plain->insertPlainText(QString(t).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
      return 0;
    }
    case EM_SETPASSWORDCHAR:
      // Only zero or non-zero matters: the character itself is not stored, and EM_GETPASSWORDCHAR
      // answers '*' for any masked field.
      if (line != nullptr) line->setEchoMode(wParam == 0 ? QLineEdit::Normal : QLineEdit::Password);
      if (wParam == 0)
        w->style &= ~ES_PASSWORD;
      else
        w->style |= ES_PASSWORD;
      return 0;
    case EM_GETPASSWORDCHAR:
      return (line != nullptr && line->echoMode() == QLineEdit::Password) ? '*' : 0;
    case EM_SETREADONLY:
      if (line != nullptr) line->setReadOnly(wParam != 0);
      if (plain != nullptr) plain->setReadOnly(wParam != 0);
      // WM_CHAR tests the style bit rather than the widget, so both have to change together.
      if (wParam != 0)
        w->style |= ES_READONLY;
      else
        w->style &= ~ES_READONLY;
      return TRUE;
    case EM_GETMODIFY:
      return w->control->modified ? TRUE : FALSE;
    case EM_SETMODIFY:
      w->control->modified = wParam != 0;
      return 0;
    case EM_GETLINECOUNT:
      return plain != nullptr ? plain->document()->blockCount() : 1;
    case EM_CANUNDO:
      return line != nullptr ? line->isUndoAvailable()
                             : (plain != nullptr && plain->document()->isUndoAvailable());
    case EM_UNDO:
    case WM_UNDO:
      if (line != nullptr)
        line->undo();
      else if (plain != nullptr)
        plain->undo();
      return TRUE;
    case EM_SCROLLCARET:
      if (plain != nullptr) plain->ensureCursorVisible();
      return TRUE;
    case WM_CUT:
      if (line != nullptr)
        line->cut();
      else if (plain != nullptr)
        plain->cut();
      return 0;
    case WM_COPY:
      if (line != nullptr)
        line->copy();
      else if (plain != nullptr)
        plain->copy();
      return 0;
    case WM_PASTE:
      if (line != nullptr)
        line->paste();
      else if (plain != nullptr)
        plain->paste();
      return 0;
    // Here the copied cursor is enough, unlike in EM_SETSEL, since removing text acts on the
    // document it shares with the widget.
    case WM_CLEAR:
      if (line != nullptr)
        line->del();
      else if (plain != nullptr)
        plain->textCursor().removeSelectedText();
      return 0;
    case WM_CHAR: {
      const unsigned char c = static_cast<unsigned char>(wParam & 0xFF);
      // Codes below 32, such as Backspace and Enter, skip these checks, so a full control can
      // still be edited.
      if (c >= 32 && (w->style & ES_READONLY) == 0) {
        bool replacing = line != nullptr && line->hasSelectedText();
        if (plain != nullptr) replacing = plain->textCursor().hasSelection();
        // Typing over a selection does not lengthen the text, so it passes even at the limit. For
        // single-line controls this is where EN_MAXTEXT comes from, as QLineEdit stops at its
        // maximum silently.
        if (!replacing && textLength(*w) >= limitOf(*w)) {
          notifyParent(*w, EN_MAXTEXT);
          return 0;
        }
        if ((w->style & ES_NUMBER) != 0 && (c < '0' || c > '9')) {
          MessageBeep(0);
          return 0;
        }
      }
      return DefWindowProc(hwnd, msg, wParam, lParam);
    }
    case WM_SETFOCUS:
      notifyParent(*w, EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      notifyParent(*w, EN_KILLFOCUS);
      return 0;
    case WM_GETDLGCODE: {
      LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
      // Asks for every key, so that the dialog's keyboard handling leaves Enter and Tab to a
      // multi-line control.
      if ((w->style & ES_MULTILINE) != 0) code |= DLGC_WANTALLKEYS;
      return code;
    }
    case WM_SETTEXT: {
      // The flag is cleared after the default handling, because the textChanged handler may set it
      // meanwhile. The Window is looked up again, since a notified parent may have destroyed it.
      const LRESULT r = DefWindowProc(hwnd, msg, wParam, lParam);
      if (Window* live = find(hwnd); live != nullptr && live->control)
        live->control->modified = false;
      return r;
    }
    default:
      return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

}  // namespace win32::detail
