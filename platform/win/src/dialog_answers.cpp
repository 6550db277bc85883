// Modal dialogs answered from MARLOWICK_ANSWERS (or the in-process script):
// an answer fills controls by id ("field:1028=ann", "text:..." for the first
// edit) and presses a button (by caption, by id, or a standard name), exactly
// as a person would, so the dialog procedure runs unchanged. A dialog that
// stays open after an answer takes the next one; with no answer left it is
// cancelled as Escape does, and ended by the layer if it still stays open.
#include <QRegularExpression>

#include "platform/gui/answers.h"
#include "platform/gui/box_wait.h"
#include "platform/gui/layout_check.h"
#include "platform/win/src/controls.h"
#include "platform/win/src/dialogs_impl.h"
#include "platform/win/src/resources_impl.h"

namespace win32::detail {
namespace {

// Upper bound on the rounds in runScriptedDialog, where each round takes one answer. A dialog that
// is still open after 200 of them drops out of the loop and is ended by force.
constexpr int kMostAnswers = 200;

// What resolveButton found. The id counts when found is true; otherwise note holds the reason for
// the transcript. The menu flag changes how the press is delivered: as a menu command and not
// through a control.
struct Press {
  int id = 0;
  bool found = false;
  bool menu = false;
  QString note;
};

// Flattens the dialog's controls in child order, with a container followed directly by its
// contents. resolveField depends on this order to get from a label to its field. A dialog that is
// gone gives an empty list.
std::vector<HWND> childrenOf(HWND dialog) {
  std::vector<HWND> out;
  Window* d = find(dialog);
  if (d == nullptr) return out;
  for (HWND c : d->children) {
    out.push_back(c);
    // createDialog gives its dialogs WS_EX_CONTROLPARENT, so the isDialog test is what keeps the
    // controls of a nested child dialog out. GetDlgItem draws the same border, so names and ids
    // reach the same set of controls.
    if (Window* w = find(c);
        w != nullptr && (w->exStyle & WS_EX_CONTROLPARENT) != 0 && !w->isDialog) {
      auto inner = childrenOf(c);
      out.insert(out.end(), inner.begin(), inner.end());
    }
  }
  return out;
}

// Brings a caption to the form answers are compared with: "&Open..." becomes "Open". The second
// trim is for captions such as "Save ...", where removing the dots leaves a space at the end.
QString plainCaption(const std::string& text) {
  QString t = stripMnemonic(toQt(text)).trimmed();
  while (t.endsWith(u'.')) t.chop(1);
  return t.trimmed();
}

// Drops trailing dots and spaces from the first argument alone; the second must already have gone
// through plainCaption. Case is ignored, so "open..." matches a button captioned "&Open...".
bool sameCaption(const QString& a, const QString& b) {
  QString x = a.trimmed();
  while (x.endsWith(u'.')) x.chop(1);
  return x.trimmed().compare(b, Qt::CaseInsensitive) == 0;
}

// Returns 0 for a name that is not in the table, which callers can take as "none" because the
// standard ids start at 1.
int standardId(const QString& name) {
  static const std::pair<const char*, int> names[] = {
      {"ok", IDOK},       {"cancel", IDCANCEL}, {"abort", IDABORT},
      {"retry", IDRETRY}, {"ignore", IDIGNORE}, {"yes", IDYES},
      {"no", IDNO},       {"close", IDCLOSE},   {"help", IDHELP},
  };
  for (const auto& [n, id] : names)
    if (name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) return id;
  return 0;
}

// A button named in an answer: a caption of the dialog's buttons (without
// "&" and trailing dots), "#id" or a number, a standard button name, or a
// command of the dialog's menu.
Press resolveButton(HWND dialog, const QString& given) {
  Press p;
  QString name = given.trimmed();
  // "#1028" and "1028" mean the same id.
  if (name.startsWith(u'#')) name = name.mid(1);
  bool isNumber = false;
  const int number = name.toInt(&isNumber);
  // A number is accepted without looking for a control, since a dialog procedure may handle a
  // command that has no button. It also comes before the captions, so a button whose caption is a
  // number has to be named by its id.
  if (isNumber) {
    p.id = number;
    p.found = true;
    return p;
  }
  // Captions go before the standard names, because a caption can belong to another id. If the
  // button reading "Close" has the id IDCANCEL, the answer "close" yields IDCANCEL and not
  // IDCLOSE.
  for (HWND c : childrenOf(dialog)) {
    Window* w = find(c);
    if (w == nullptr || w->kind != Kind::Button) continue;
    const DWORD type = w->style & BS_TYPEMASK;
    // A group box is of the button kind too, but it is a frame and takes no press.
    if (type == BS_GROUPBOX) continue;
    if (sameCaption(name, plainCaption(w->text))) {
      p.id = static_cast<int>(w->id);
      p.found = true;
      return p;
    }
  }
  // This succeeds even when the dialog has no such button: "cancel" still gives IDCANCEL, which
  // pressDialogButton then delivers as a plain command.
  if (int id = standardId(name); id != 0) {
    p.id = id;
    p.found = true;
    return p;
  }
  if (Window* d = find(dialog); d != nullptr && d->menu != nullptr) {
    if (UINT id = findMenuCommand(d->menu, name); id != 0) {
      p.id = static_cast<int>(id);
      p.found = true;
      p.menu = true;
      return p;
    }
  }
  p.note = QStringLiteral("no button \"%1\"").arg(given);
  return p;
}

// The control a field name stands for: an id, or the label text before it.
HWND resolveField(HWND dialog, const QString& name) {
  QString n = name.trimmed();
  if (n.startsWith(u'#')) n = n.mid(1);
  bool isNumber = false;
  const int id = n.toInt(&isNumber);
  // An id that no control has gives null here, which the caller notes as "no control".
  if (isNumber) return GetDlgItem(dialog, id);
  const auto controls = childrenOf(dialog);
  for (std::size_t i = 0; i < controls.size(); ++i) {
    Window* w = find(controls[i]);
    if (w == nullptr || w->cls->name != "STATIC") continue;
    QString label = plainCaption(w->text);
    // The colon goes after plainCaption has removed the mnemonic, so "&Name:" is found as "name".
    if (label.endsWith(u':')) label.chop(1);
    if (label.trimmed().compare(n, Qt::CaseInsensitive) != 0) continue;
    // Takes the nearest later control that is not a STATIC, so further labels or pictures in
    // between are passed over. If nothing follows, the outer loop goes on to look for another
    // label with the same text.
    for (std::size_t k = i + 1; k < controls.size(); ++k) {
      Window* next = find(controls[k]);
      if (next != nullptr && next->cls->name != "STATIC") return controls[k];
    }
  }
  return nullptr;
}

// Whatever is not in this list, an empty value included, counts as "not checked".
bool truthy(const QString& value) {
  const QString v = value.trimmed().toLower();
  return v == QLatin1String("1") || v == QLatin1String("yes") || v == QLatin1String("on") ||
         v == QLatin1String("true") || v == QLatin1String("checked") || v == QLatin1String("x");
}

// Selects a list entry by "#index" or by its text (whole, then beginning), as a click does.
QString chooseEntry(HWND control, const QString& value, UINT findExact, UINT findPrefix,
                    UINT setSelection) {
  Window* w = find(control);
  const std::string bytes = fromQt(value);
  LRESULT index = -1;
  // "#3" is sent on as index 3, and list indexes count from zero. If the rest is not a number the
  // index stays -1 and the answer fails with a note; the text search is not tried.
  if (value.startsWith(u'#')) {
    bool ok = false;
    index = value.mid(1).toInt(&ok);
    if (!ok) index = -1;
  } else {
    // A start position of -1 makes the search cover the list from its first entry. The whole text
    // is tried before the prefix, so that "Ann" picks "Ann" even when "Anna" stands above it.
    index =
        send(control, findExact, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(bytes.c_str()));
    if (index < 0)
      index = send(control, findPrefix, static_cast<WPARAM>(-1),
                   reinterpret_cast<LPARAM>(bytes.c_str()));
  }
  // The selection message reports an index beyond the end as a negative result, so "#99" in a
  // short list ends up here as well.
  if (index < 0 || send(control, setSelection, static_cast<WPARAM>(index), 0) < 0)
    return QStringLiteral("no entry \"%1\"").arg(value);
  // In Win32, selecting by message sends no notification, so the parent is told by hand; otherwise
  // the dialog procedure would not react to the new choice. A list box reports it if it has
  // LBS_NOTIFY, a combo box without such a condition.
  if (w != nullptr && w->kind == Kind::ListBox && (w->style & LBS_NOTIFY) != 0)
    notifyParent(*w, LBN_SELCHANGE);
  if (w != nullptr && w->kind == Kind::ComboBox) notifyParent(*w, CBN_SELCHANGE);
  return {};
}

// Puts a value into one control according to its kind. An empty string means success; other
// results are short reasons that runScriptedDialog joins into the transcript note. Disabled
// controls are refused, because a user could not change them either.
QString fillControl(HWND control, const QString& value) {
  Window* w = find(control);
  if (w == nullptr) return QStringLiteral("no control");
  if (!w->enabled) return QStringLiteral("control disabled");
  switch (w->kind) {
    case Kind::Edit: {
      const std::string bytes = fromQt(value);
      SetWindowText(control, bytes.c_str());
      return {};
    }
    case Kind::ListBox:
      return chooseEntry(control, value, LB_FINDSTRINGEXACT, LB_FINDSTRING, LB_SETCURSEL);
    case Kind::ComboBox: {
      // A drop-down list has no edit part, so the value has to be one of its entries. The other
      // combo box types accept free text, whether or not it is in the list.
      if ((w->style & 0x3) == CBS_DROPDOWNLIST) {
        static constexpr UINT kFindExact = 0x0158;
        static constexpr UINT kFind = 0x014C;
        return chooseEntry(control, value, kFindExact, kFind, CB_SETCURSEL);
      }
      const std::string bytes = fromQt(value);
      SetWindowText(control, bytes.c_str());
      return {};
    }
    case Kind::Button: {
      const DWORD type = w->style & BS_TYPEMASK;
      const bool want = truthy(value);
      // The state is read first, because a click toggles a check box: asking for "on" when it is
      // already on must do nothing. BM_CLICK is used in place of BM_SETCHECK so that the parent
      // gets its BN_CLICKED.
      const bool checked = send(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
      // A radio button is cleared by choosing another one, so a false value leaves it as it is.
      if (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) {
        if (want && !checked) send(control, BM_CLICK, 0, 0);
      } else if (want != checked) {
        send(control, BM_CLICK, 0, 0);
      }
      return {};
    }
    default:
      return QStringLiteral("not a field");
  }
}

// Finds the target of an answer's "text:" part. Disabled edits are passed over, so the text goes
// to the first one that can take it.
HWND firstEdit(HWND dialog) {
  for (HWND c : childrenOf(dialog))
    if (Window* w = find(c); w != nullptr && w->kind == Kind::Edit && w->enabled) return c;
  return nullptr;
}

// True both for a window already destroyed and for one that EndDialog has marked but that still
// exists. It has to be asked again after each step that sends messages, as the dialog procedure
// may end the dialog in any of them.
bool ended(HWND dialog) {
  Window* w = find(dialog);
  return w == nullptr || w->dialogEnded;
}

}  // namespace

// Takes a snapshot of what the dialog shows now; answer, source, fields and note are left to the
// caller. It reads the live windows, so it must run before the dialog is destroyed.
platform::gui::TranscriptRecord baseRecord(HWND dialog) {
  platform::gui::TranscriptRecord r;
  r.kind = QStringLiteral("dialog");
  r.title = dialogTitle(dialog);
  r.text = dialogTexts(dialog).join(QLatin1Char('\n'));
  r.buttons = dialogButtons(dialog).join(QLatin1Char('|'));
  return r;
}

// Closes a dialog that nobody will answer, and returns its result. The record is written first,
// while the title and texts can still be read. Cancel is then pressed so that the dialog procedure
// can do its own cleanup, and EndDialog follows if that did not close it.
INT_PTR escapeDialog(HWND dialog, const QString& reason) {
  platform::gui::recordEndedBox(baseRecord(dialog), QStringLiteral("Cancel"), reason);
  if (!ended(dialog)) {
    pressDialogButton(dialog, IDCANCEL);
    dispatchPending();
  }
  if (!ended(dialog)) EndDialog(dialog, IDCANCEL);
  // The procedure may end with a value of its own when cancelled, so the stored result is
  // preferred; IDCANCEL stands in when the window is gone.
  Window* w = find(dialog);
  return w != nullptr ? w->dialogResult : IDCANCEL;
}

// Used by runModal once a person has closed the dialog. The window must still exist, because the
// texts are read at this moment.
void recordDialog(HWND dialog, const QString& answer, const QString& source) {
  platform::gui::TranscriptRecord r = baseRecord(dialog);
  r.answer = answer;
  r.source = source;
  platform::gui::appendTranscript(r);
}

// Plays answers into a shown modal dialog until it ends, and returns its result. If the first
// answer asks for real input, it sets the flag and returns 0 as a placeholder; runModal then runs
// its ordinary loop and replaces that value.
INT_PTR runScriptedDialog(HWND dialog, bool* leftToRealInput) {
  // Messages posted during WM_INITDIALOG run first. If one of them ends the dialog, no answer is
  // used up on it.
  dispatchPending();
  for (int round = 0; !ended(dialog) && round < kMostAnswers; ++round) {
    // The layout check looks at the windows as they are when the answer comes.
    platform::gui::settleBeforeDialogLook();
    // The dialog can end while it settles. Leaving before takeAnswer keeps the answer for the next
    // dialog.
    if (ended(dialog)) break;
    // Read before any control is filled, so the transcript shows the dialog as it stood when the
    // answer was taken.
    platform::gui::TranscriptRecord record = baseRecord(dialog);
    platform::gui::layoutBeforeAnswer(
        "dialog " +
        (record.title.isEmpty() ? QStringLiteral("(no title)") : record.title).toStdString());
    const std::optional<platform::gui::Answer> answer = platform::gui::takeAnswer();
    // "Real input": the dialog stays up for the mouse and keys of the desktop check.
    if (round == 0 && answer && platform::gui::isRealInput(*answer) && leftToRealInput != nullptr) {
      record.answer = answer->button;
      record.source = answer->origin;
      record.note = QStringLiteral("left to real input");
      platform::gui::appendTranscript(record);
      *leftToRealInput = true;
      return 0;
    }
    if (!answer) {
      record.answer = QStringLiteral("Cancel");
      record.source = QStringLiteral("default");
      record.note = QStringLiteral("no answer left");
      platform::gui::appendTranscript(record);
      // If Cancel does not close the dialog, the check after the loop ends it.
      pressDialogButton(dialog, IDCANCEL);
      dispatchPending();
      break;
    }
    record.source = answer->origin;
    // Values typed into password fields never reach the transcript.
    for (const auto& [name, value] : answer->fields) {
      // This pass serves the transcript, and the values are applied further down. The field is
      // looked up again there, since filling one control can make the dialog procedure change or
      // replace others.
      const HWND control = resolveField(dialog, name);
      Window* w = find(control);
      const bool secret = w != nullptr && w->kind == Kind::Edit && (w->style & ES_PASSWORD) != 0;
      record.fields.emplace_back(name, secret ? QStringLiteral("***") : value);
    }
    QStringList notes;
    // The free text goes in before the named fields, so a field that names the same edit has the
    // last word.
    if (answer->text) {
      if (HWND edit = firstEdit(dialog); edit != nullptr) {
        const QString problem = fillControl(edit, *answer->text);
        if (!problem.isEmpty()) notes << problem;
      } else {
        notes << QStringLiteral("no edit field for text:");
      }
    }
    for (const auto& [name, value] : answer->fields) {
      // Filling sends notifications, and the procedure may end the dialog on one of them. The
      // remaining fields are then dropped.
      if (ended(dialog)) break;
      const HWND control = resolveField(dialog, name);
      const QString problem =
          control != nullptr ? fillControl(control, value) : QStringLiteral("no control");
      if (!problem.isEmpty()) notes << QStringLiteral("%1: %2").arg(name, problem);
    }
    // No button is pressed on a dialog that has already ended; the record says so in place of a
    // button name.
    if (ended(dialog)) {
      record.answer = QStringLiteral("(ended while filling)");
      record.note = notes.join(QStringLiteral("; "));
      platform::gui::appendTranscript(record);
      break;
    }
    // Lets posted reactions to the new values run first, since they may enable a button or change
    // the default one asked for below.
    dispatchPending();
    // An answer without a button presses the dialog's default button.
    QString button = answer->button;
    if (button.isEmpty()) {
      // The low word carries the id if the high word is DC_HASDEFID. Without that mark IDOK is
      // used, as the Enter key does in IsDialogMessage.
      const LRESULT def = send(dialog, DM_GETDEFID, 0, 0);
      const int id = HIWORD(static_cast<std::uintptr_t>(def)) == DC_HASDEFID
                         ? LOWORD(static_cast<std::uintptr_t>(def))
                         : IDOK;
      // Passed on as a number, so resolveButton takes it by its id branch and captions play no
      // part.
      button = QString::number(id);
    }
    const Press press = resolveButton(dialog, button);
    record.answer = button;
    if (!press.found) {
      // An unknown button cancels the dialog, and the note names both the missing button and the
      // Cancel press.
      notes << press.note << QStringLiteral("pressed Cancel");
      pressDialogButton(dialog, IDCANCEL);
    } else if (press.menu) {
      // A zero notification code and a zero lParam are how Win32 marks a command that comes from a
      // menu.
      send(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(press.id), 0), 0);
    } else {
      const HWND control = GetDlgItem(dialog, press.id);
      // A disabled or hidden button is not pressed. The dialog stays open and the next round takes
      // the next answer. An id without a control passes this test and is delivered as a command.
      if (control != nullptr && (!IsWindowEnabled(control) || !IsWindowVisible(control))) {
        notes << QStringLiteral("button \"%1\" is disabled; not pressed").arg(button);
      } else {
        // Written before the press, because the press can open another dialog that adds its own
        // records; this keeps the transcript in the order of events. The continue then skips the
        // shared append below, which would record the answer twice.
        record.note = notes.join(QStringLiteral("; "));
        platform::gui::appendTranscript(record);
        notes.clear();
        pressDialogButton(dialog, press.id);
        dispatchPending();
        continue;
      }
    }
    // Reached after a cancel for an unknown button, a menu command or a button that was not
    // pressed.
    record.note = notes.join(QStringLiteral("; "));
    platform::gui::appendTranscript(record);
    dispatchPending();
  }
  if (!ended(dialog)) {
    // A dialog that will not close on Cancel is ended, so that an
    // unattended run cannot hang on it.
    platform::gui::TranscriptRecord record = baseRecord(dialog);
    record.answer = QStringLiteral("Cancel");
    record.source = QStringLiteral("default");
    record.note = QStringLiteral("the dialog stayed open; ended by the layer");
    platform::gui::appendTranscript(record);
    EndDialog(dialog, IDCANCEL);
  }
  // The result EndDialog stored, or IDCANCEL if the window was destroyed without leaving one to
  // read.
  Window* w = find(dialog);
  return w != nullptr ? w->dialogResult : IDCANCEL;
}

}  // namespace win32::detail
