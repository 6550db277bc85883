// The dialog manager: dialogs from templates, dialog procedures, modal and
// modeless dialogs, dialog keyboard handling and the dialog item helpers.
#include <QFontMetrics>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/base/text.h"
#include "platform/gui/answers.h"
#include "platform/gui/box_hints.h"
#include "platform/gui/box_wait.h"
#include "platform/gui/screen.h"
#include "platform/gui/step_times.h"
#include "platform/win/qt_bridge.h"
#include "platform/win/src/controls.h"
#include "platform/win/src/dialogs_impl.h"
#include "platform/win/src/gdi_objects.h"
#include "platform/win/src/input.h"
#include "platform/win/src/resources_impl.h"

namespace win32::detail {

// DefDlgProc answers the colour messages with this, passing the device context from wParam.
LRESULT defaultControlColor(UINT msg, HDC dc);

namespace {

// Works out the pixel size of a dialog's base unit from its font. The width is the average over 52
// letters, rounded to the nearest pixel: a total of 338 gives 338 / 26 = 13, and (13 + 1) / 2 = 7.
// The height is the line height of the font.
QSize baseUnitsOf(HFONT font) {
  const QFontMetrics fm(qfontOf(font));
  const int cx =
      fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  return QSize((cx / 26 + 1) / 2, fm.height());
}

// Horizontal dialog units are quarters of the base width. With a base width of 7, 50 units are 50
// * 7 / 4 = 87.5, which lround takes to 88 pixels.
int dluX(const Window& d, int x) {
  return static_cast<int>(std::lround(static_cast<double>(x) * d.baseUnits.width() / 4.0));
}
// Vertical dialog units are eighths of the base height: with a height of 16, 14 units give 28
// pixels.
int dluY(const Window& d, int y) {
  return static_cast<int>(std::lround(static_cast<double>(y) * d.baseUnits.height() / 8.0));
}

// Templates may give a standard class as an ordinal written as text, such as "0x0080"; the
// comparison is in upper case, hence the capital X. Other names come back unchanged, case
// included, for CreateWindowEx to look up.
std::string classForItem(const std::string& name) {
  const std::string upper = platform::text::toUpperCp1252(name);
  if (upper == "0X0080" || upper == "BUTTON") return "BUTTON";
  if (upper == "0X0081" || upper == "EDIT") return "EDIT";
  if (upper == "0X0082" || upper == "STATIC") return "STATIC";
  if (upper == "0X0083" || upper == "LISTBOX") return "LISTBOX";
  if (upper == "0X0084" || upper == "SCROLLBAR") return "SCROLLBAR";
  if (upper == "0X0085" || upper == "COMBOBOX") return "COMBOBOX";
  return name;
}

// Whether Tab may stop here: the style is set and the control is visible and enabled. A handle
// that is gone gives false.
bool isTabStop(HWND h) {
  Window* w = find(h);
  return w != nullptr && (w->style & WS_TABSTOP) != 0 && IsWindowVisible(h) && w->enabled;
}

// The same test without WS_TABSTOP, for access keys and arrow keys, which also reach controls that
// Tab passes by.
bool usable(HWND h) {
  Window* w = find(h);
  return w != nullptr && IsWindowVisible(h) && w->enabled;
}

// The controls of a dialog in z-order, including those inside child windows
// with WS_EX_CONTROLPARENT.
std::vector<HWND> controlsOf(HWND dialog) {
  std::vector<HWND> out;
  Window* d = find(dialog);
  if (d == nullptr) return out;
  for (HWND c : d->children) {
    out.push_back(c);
    // Nested dialogs are entered as well, so the controls of a child dialog take part in the outer
    // dialog's Tab order. GetDlgItem does not enter them.
    if (Window* cw = find(c); cw != nullptr && (cw->exStyle & WS_EX_CONTROLPARENT) != 0) {
      auto inner = controlsOf(c);
      out.insert(out.end(), inner.begin(), inner.end());
    }
  }
  return out;
}

// Also serves as the wParam of WM_INITDIALOG and as the fallback when no earlier focus is known.
// Null if no control qualifies.
HWND firstTabStop(HWND dialog) {
  for (HWND c : controlsOf(dialog))
    if (isTabStop(c)) return c;
  return nullptr;
}

// Moves the focus as the dialog keyboard does: a control that reports DLGC_HASSETSEL gets its
// whole text selected (0 to -1), so typing replaces it. A null control is ignored, which lets
// callers pass a search result straight in.
void focusControl(HWND control) {
  if (control == nullptr) return;
  const LRESULT code = send(control, WM_GETDLGCODE, 0, 0);
  SetFocus(control);
  if ((code & DLGC_HASSETSEL) != 0) send(control, EM_SETSEL, 0, -1);
}

// Looks for the control whose access key is the given letter, starting after the focused one and
// wrapping round. Pressing the same key again therefore steps through controls that share a
// letter, and the focused control is tried last.
HWND findMnemonic(HWND dialog, QChar letter, HWND from) {
  const auto controls = controlsOf(dialog);
  if (controls.empty()) return nullptr;
  std::size_t start = 0;
  // If the focus is not among the controls, the search starts at the first one. If it is on the
  // last, start equals the size and the modulo below brings it back to 0.
  for (std::size_t i = 0; i < controls.size(); ++i)
    if (controls[i] == from) start = i + 1;
  for (std::size_t k = 0; k < controls.size(); ++k) {
    const HWND c = controls[(start + k) % controls.size()];
    Window* w = find(c);
    if (w == nullptr || !usable(c)) continue;
    // A label drawn without prefix processing has no access key.
    if (w->cls->name == "STATIC" && (w->style & SS_NOPREFIX) != 0) continue;
    const QString text = toQt(w->text);
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
      if (text[i] != u'&') continue;
      // A doubled "&&" is a literal ampersand. In "Save && &Exit" it is skipped and the key is E.
      if (text[i + 1] == u'&') {
        ++i;
        continue;
      }
      if (text[i + 1].toUpper() == letter.toUpper()) return c;
      // The first single "&" decides; later ones in the same text are not looked at.
      break;
    }
  }
  return nullptr;
}

// Asks the control itself and not its class or style, so a control that answers WM_GETDLGCODE like
// a push button is treated as one.
bool isPushButton(HWND h) {
  const LRESULT code = send(h, WM_GETDLGCODE, 0, 0);
  return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

// A mnemonic chosen: a button is clicked, a label gives the focus to the control after it.
void activateMnemonic(HWND dialog, HWND control) {
  Window* w = find(control);
  if (w == nullptr) return;
  // A group box has a caption with an access key but cannot be clicked, so it goes the way of a
  // label.
  if (w->kind == Kind::Button && (w->style & BS_TYPEMASK) != BS_GROUPBOX) {
    SetFocus(control);
    send(control, BM_CLICK, 0, 0);
    return;
  }
  // Searches from the control after the label and takes the first that is a tab stop, or that is
  // usable and not of the Painted kind. A label with nothing suitable after it does nothing.
  const auto controls = controlsOf(dialog);
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (controls[i] != control) continue;
    for (std::size_t k = i + 1; k < controls.size(); ++k)
      if (isTabStop(controls[k]) ||
          (usable(controls[k]) && find(controls[k])->kind != Kind::Painted)) {
        focusControl(controls[k]);
        return;
      }
  }
}

// One scale shared by the dialogs of the program. createDialog reads it when it makes the font, so
// a change affects dialogs created later and leaves open ones as they are.
double& dialogFontScale() {
  static double scale = 1.0;
  return scale;
}

// Builds a dialog in a fixed order: font, base units, frame, controls, WM_INITDIALOG, focus,
// colours. The window comes back hidden, and the caller decides when to show it. Null means that
// creation failed or that the dialog was destroyed on the way, so callers must check before using
// it.
HWND createDialog(HINSTANCE instance, const DialogTemplate& t, HWND owner, DLGPROC proc,
                  LPARAM param) {
  installInputFilter();
  // The dialog's font and its dialog units.
  const double dpi = platform::gui::screenMetrics().dpiY();
  LOGFONT lf;
  // Turns points into pixels: 8 points at 96 dpi and scale 1 are 8 * 96 / 72 = 10.67, rounded to
  // 11. The negative sign asks for character height and not cell height, and the minimum of 1
  // keeps a tiny size from becoming 0, which would mean a default height.
  lf.lfHeight =
      -static_cast<LONG>(std::max(1L, std::lround(t.pointSize * dialogFontScale() * dpi / 72.0)));
  lf.lfWeight = t.weight;
  lf.lfItalic = t.italic ? 1 : 0;
  std::strncpy(lf.lfFaceName, t.faceName.c_str(), LF_FACESIZE - 1);
  HFONT font = CreateFontIndirect(&lf);
  const QSize units = baseUnitsOf(font);
  // Carries the base units to dluX and dluY, because the frame has to be measured before the real
  // window exists.
  Window probe;
  probe.baseUnits = units;

  // The frame must not appear before its controls exist and WM_INITDIALOG has run, so the visible
  // bit is removed here and left to the callers.
  DWORD style = t.style & ~WS_VISIBLE;
  const bool child = (style & WS_CHILD) != 0;
  if (!child) style |= WS_POPUP;
  // A child dialog cannot exist without a parent. The font has no window to belong to yet, so it
  // is deleted here.
  if (child && owner == nullptr) {
    DeleteObject(font);
    return nullptr;
  }
  const int cx = dluX(probe, t.cx);
  const int cy = dluY(probe, t.cy);
  HMENU menu = t.menu.empty() ? nullptr : LoadMenu(instance, t.menu.c_str());
  RECT r{0, 0, cx, cy};
  // The template gives the size of the client area. This widens it by the border, caption and
  // menu; left and top can become negative, so the size is taken as right - left and bottom - top.
  AdjustWindowRectEx(&r, style, menu != nullptr ? TRUE : FALSE, t.exStyle);
  POINT at{dluX(probe, t.x), dluY(probe, t.y)};
  if (!child) {
    // DS_CENTER centres on the screen. Otherwise the position counts from the owner's client area,
    // unless DS_ABSALIGN makes it a screen position. A child dialog keeps its position within the
    // parent.
    if ((t.style & DS_CENTER) != 0) {
      at.x = (GetSystemMetrics(SM_CXSCREEN) - (r.right - r.left)) / 2;
      at.y = (GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top)) / 2;
    } else if (owner != nullptr && (t.style & DS_ABSALIGN) == 0) {
      ClientToScreen(owner, &at);
    }
  }
  // "#32770" is the standard Win32 dialog class, used when the template names none.
  const std::string cls = t.className.empty() ? std::string("#32770") : t.className;
  const HWND dlg = CreateWindowEx(t.exStyle | WS_EX_CONTROLPARENT, cls.c_str(), t.title.c_str(),
                                  style, at.x, at.y, r.right - r.left, r.bottom - r.top, owner,
                                  child ? nullptr : menu, instance, nullptr);
  if (dlg == nullptr) {
    DeleteObject(font);
    if (menu != nullptr) DestroyMenu(menu);
    return nullptr;
  }
  Window& d = get(dlg);
  d.isDialog = true;
  // Set after CreateWindowEx has returned, so the dialog procedure does not see the messages of
  // the creation itself. The first ones it can get come while the controls are being created.
  d.dlgProc = proc;
  d.font = font;
  d.dialogFont = font;
  d.baseUnits = units;
  // In a child window the menu argument is the control id, so the menu was not passed on; it
  // served the size calculation and is released here.
  if (child && menu != nullptr) DestroyMenu(menu);

  const ItemFontScope itemFonts(dlg, font);
  for (const DialogItemTemplate& item : t.items) {
    const std::string itemClass = classForItem(item.className);
    const DWORD itemStyle = item.style | WS_CHILD | WS_VISIBLE;
    const HWND c = CreateWindowEx(
        item.exStyle, itemClass.c_str(), item.text.c_str(), itemStyle, dluX(d, item.x),
        dluY(d, item.y), dluX(d, item.cx), dluY(d, item.cy), dlg,
        reinterpret_cast<HMENU>(static_cast<std::intptr_t>(item.id)), instance, nullptr);
    if (c != nullptr) send(c, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
    // Creating a control and setting its font send messages, and the procedure may destroy the
    // dialog in answer to one. Going on would use a window that no longer exists.
    if (!IsWindow(dlg)) return nullptr;
    // The template's default push button is the dialog's default.
    if (c != nullptr && itemClass == "BUTTON" && (item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
      get(dlg).defId = item.id;
  }
  const HWND first = firstTabStop(dlg);
  // The procedure gets the control that would receive the focus. A nonzero return lets the manager
  // set it; zero means that the procedure has chosen the focus itself.
  const LRESULT focus = send(dlg, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param);
  if (!IsWindow(dlg)) return nullptr;
  if (focus != 0) {
    // WM_INITDIALOG may have destroyed that control, in which case the search is made again.
    const HWND target = first != nullptr && IsWindow(first) ? first : firstTabStop(dlg);
    if (target != nullptr) focusControl(target);
  }
  // Gives WM_SETFOCUS and WM_ACTIVATE a control to return to, even if the focus has not moved
  // inside the dialog yet.
  if (Window* live = find(dlg); live != nullptr && live->lastFocus == nullptr)
    live->lastFocus = GetFocus();
  // Done after WM_INITDIALOG, so that a procedure answering the colour messages has had the chance
  // to prepare its brushes.
  for (HWND c : controlsOf(dlg))
    if (Window* cw = find(c); cw != nullptr && cw->control) applyControlColors(*cw);
  return dlg;
}

// Shared switch, set through SetDialogBoxesHoldInput. runModal reads it once for each dialog,
// before showing it.
bool& dialogBoxesHoldInput() {
  static bool hold = false;
  return hold;
}

// The window system's application modality (set before the dialog is
// shown): no other window of the program takes the mouse or keys while it is up.
void holdInput(Window& d) {
  // Qt ignores a change of modality on a visible window, so this has to happen before ShowWindow.
  if (QWidget* frame = d.frame.data(); frame != nullptr && !frame->isVisible())
    frame->setWindowModality(Qt::ApplicationModal);
}

// Runs a modal dialog from creation to destruction. The end comes in one of three ways: at once if
// nobody can answer, from the script, or from a person in the message loop. A script may hand over
// to a person. It returns -1 if there is no template or the dialog could not be created.
INT_PTR runModal(HINSTANCE instance, const DialogTemplate* t, HWND owner, DLGPROC proc,
                 LPARAM param) {
  if (t == nullptr) return -1;
  // A dialog over a window that is gone, or asked for while the program
  // quits, is never shown: no one will answer it (box_wait.h).
  const bool gone = ownerGone(owner);
  const QString atOnce = platform::gui::noWaitReason(gone);
  // The owner may be a control; what has to be disabled is the top-level window it sits in. An
  // owner that is gone counts as none.
  const HWND top = owner != nullptr && !gone ? topLevelOf(owner) : nullptr;
  // A modal dialog must be a popup, so WS_CHILD is removed on a copy and the caller's template
  // stays as it was.
  DialogTemplate modalTemplate = *t;
  modalTemplate.style &= ~WS_CHILD;
  const HWND dlg = createDialog(instance, modalTemplate, top, proc, param);
  if (dlg == nullptr) return -1;
  get(dlg).modal = true;
  // A modal dialog holds the program's input: no minimize or maximize (it
  // would leave the program stuck), and it comes back with its owner.
  if (QWidget* frame = get(dlg).frame; frame != nullptr && frame->isWindow()) {
    frame->setWindowFlags(frame->windowFlags() &
                          ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    frame->setProperty(platform::gui::kHoldsInputMark, true);
  }
  // The earlier state is kept for nested dialogs: if the owner was already disabled by another
  // one, it must stay disabled when this one closes.
  const bool ownerWasEnabled = top != nullptr && IsWindowEnabled(top);
  if (top != nullptr) EnableWindow(top, FALSE);
  INT_PTR result = 0;
  // With no owner to disable, or only a hidden one, the dialog holds the
  // input of every window of the program: the window the student sees must
  // not take the keys meant for the dialog.
  if (dialogBoxesHoldInput() || top == nullptr || !IsWindowVisible(top)) holdInput(get(dlg));
  // False when a script is active or when the dialog is to be closed at once. runScriptedDialog
  // can still turn it to true.
  bool person = !platform::gui::answersScripted() && atOnce.isEmpty();
  if (!atOnce.isEmpty()) {
    result = escapeDialog(dlg, atOnce);
  } else if (!person) {
    // A dialog that ended itself in WM_INITDIALOG is not shown. SW_SHOWNA shows it without
    // activating it.
    if (!get(dlg).dialogEnded) ShowWindow(dlg, SW_SHOWNA);
    // Under the response benchmark the dialog stays up until the step that
    // brought it has painted it.
    platform::gui::waitForResponse(dialogTitle(dlg));
    result = runScriptedDialog(dlg, &person);
  }
  // Tested anew and not as an else, since the script may just have left the dialog to real input.
  if (person) {
    if (!get(dlg).dialogEnded) {
      ShowWindow(dlg, SW_SHOW);
      // If showing the dialog did not bring the focus into it, the control remembered from
      // creation gets it; otherwise the keys would go elsewhere.
      if (HWND focus = GetFocus(); focus == nullptr || topLevelOf(focus) != dlg)
        if (HWND last = get(dlg).lastFocus; last != nullptr && IsWindow(last)) SetFocus(last);
    }
    // What it stood for and how it ended, should it go with its owner
    // before its loop has seen its end (EndDialog wakes every loop whose
    // end has come, so its value is seen here before the window can go).
    platform::gui::TranscriptRecord shown = baseRecord(dlg);
    // Filled by the loop's test while the window still exists. If the window is then destroyed
    // together with its owner, the result survives here.
    std::optional<INT_PTR> endedWith;
    const bool quit = !runModalLoop(
        [dlg, &endedWith] {
          Window* w = find(dlg);
          if (w != nullptr && w->dialogEnded) endedWith = w->dialogResult;
          return w == nullptr || w->dialogEnded;
        },
        dlg);
    // Gone, but its end was seen: this is a normal answer, recorded from the snapshot because the
    // window can no longer be read.
    if (find(dlg) == nullptr && endedWith) {
      result = *endedWith;
      shown.answer = QString::number(result);
      shown.source = QStringLiteral("user");
      platform::gui::appendTranscript(shown);
    } else if (find(dlg) == nullptr) {
      // Gone without an end having been seen, so it is recorded as closed with its owner and
      // counts as cancelled.
      platform::gui::recordEndedBox(shown, QStringLiteral("Cancel"),
                                    QString::fromLatin1(platform::gui::kOwnerClosedNote));
      result = IDCANCEL;
    } else if (quit && !get(dlg).dialogEnded) {
      // The loop stopped because the program quits while the dialog is still open, so it is
      // cancelled and not left behind.
      result = escapeDialog(dlg, QString::fromLatin1(platform::gui::kQuittingNote));
    } else {
      result = get(dlg).dialogEnded ? get(dlg).dialogResult : 0;
      recordDialog(dlg, QString::number(result), QStringLiteral("user"));
    }
  }
  // The window holds the final word if it still exists, whichever way was taken above.
  if (Window* w = find(dlg); w != nullptr && w->dialogEnded) result = w->dialogResult;
  if (Window* w = find(dlg); w != nullptr && w->frame) w->frame->setWindowModality(Qt::NonModal);
  // The owner is enabled before the dialog is destroyed. In the other order the window system
  // would find it disabled when it looks for the next window to activate, and might bring another
  // program to the front.
  if (top != nullptr && ownerWasEnabled) EnableWindow(top, TRUE);
  DestroyWindow(dlg);
  if (top != nullptr && IsWindow(top)) SetActiveWindow(top);
  return result;
}

}  // namespace

// Presses a button by id. A real button gets BM_CLICK, so it goes through its own click handling.
// Otherwise the command goes to the dialog directly, which lets IDCANCEL reach a dialog without a
// Cancel button; lParam is then 0.
void pressDialogButton(HWND dialog, int id) {
  const HWND control = GetDlgItem(dialog, id);
  if (control != nullptr && find(control)->kind == Kind::Button) {
    send(control, BM_CLICK, 0, 0);
    return;
  }
  send(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
       reinterpret_cast<LPARAM>(control));
}

QString dialogTitle(HWND dialog) {
  Window* w = find(dialog);
  return w != nullptr ? toQt(w->text) : QString();
}

// Collects the label texts for the transcript in control order. Empty labels are left out, and
// nested containers are included.
QStringList dialogTexts(HWND dialog) {
  QStringList out;
  for (HWND c : controlsOf(dialog)) {
    Window* w = find(c);
    if (w == nullptr || w->cls->name != "STATIC" || w->text.empty()) continue;
    // As drawn: a label without prefix processing shows its "&" as it is.
    out << ((w->style & SS_NOPREFIX) != 0 ? toQt(w->text) : stripMnemonic(toQt(w->text)));
  }
  return out;
}

// Captions of plain and default push buttons. Check boxes, radio buttons and group boxes share the
// kind but fail the type test.
QStringList dialogButtons(HWND dialog) {
  QStringList out;
  for (HWND c : controlsOf(dialog)) {
    Window* w = find(c);
    if (w == nullptr || w->kind != Kind::Button) continue;
    const DWORD type = w->style & BS_TYPEMASK;
    if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) out << stripMnemonic(toQt(w->text));
  }
  return out;
}

// Window procedure of dialogs: the dialog procedure goes first, and whatever it leaves alone (a
// return of 0) goes to DefDlgProc.
LRESULT DialogWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = find(hwnd);
  if (w == nullptr) return 0;
  if (w->dlgProc != nullptr) {
    DLGPROC proc = w->dlgProc;
    // Cleared before each call, so a value left by an earlier message is not returned for this
    // one.
    w->msgResult = 0;
    const INT_PTR r = proc(hwnd, msg, wParam, lParam);
    // The procedure may have destroyed the window, which would leave the old pointer dangling; it
    // must be looked up again before msgResult is read.
    w = find(hwnd);
    if (w == nullptr) return r;
    // These messages take the procedure's value itself; the others the
    // value it left in DWLP_MSGRESULT.
    if (r != 0) return isColorMessage(msg) || msg == WM_INITDIALOG ? r : w->msgResult;
  }
  return DefDlgProc(hwnd, msg, wParam, lParam);
}

}  // namespace win32::detail

namespace win32 {
using namespace detail;

// A scale that is not positive resets to 1.0. At 1.25, an 8 point dialog font is created as 10
// points, and the controls grow with it because the base units come from the font.
void SetDialogFontScale(double scale) { dialogFontScale() = scale > 0.0 ? scale : 1.0; }

double DialogFontScale() { return dialogFontScale(); }

// Default handling for what the dialog procedure did not answer. Several cases send or post
// messages back to the dialog, so the procedure can still decide the outcome.
LRESULT DefDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = find(dialog);
  if (w == nullptr) return 0;
  if (isColorMessage(msg)) return defaultControlColor(msg, reinterpret_cast<HDC>(wParam));
  switch (msg) {
    case WM_INITDIALOG:
      return 0;
    case WM_ERASEBKGND: {
      HDC dc = reinterpret_cast<HDC>(wParam);
      // The brush is asked for through the dialog itself, which lets its procedure colour the
      // background. The button face colour is used if it gives none, and 1 reports the background
      // as erased.
      HBRUSH brush = reinterpret_cast<HBRUSH>(
          send(dialog, WM_CTLCOLORDLG, wParam, reinterpret_cast<LPARAM>(dialog)));
      if (brush == nullptr) brush = GetSysColorBrush(COLOR_BTNFACE);
      RECT r;
      GetClientRect(dialog, &r);
      FillRect(dc, &r, brush);
      return 1;
    }
    // The close box becomes a Cancel command, and the procedure decides whether the dialog ends.
    // The command is posted, so it runs after this message has returned. A disabled Cancel button
    // blocks closing with a beep.
    case WM_CLOSE: {
      const HWND cancel = GetDlgItem(dialog, IDCANCEL);
      if (cancel != nullptr && !IsWindowEnabled(cancel)) {
        MessageBeep(0);
        return 0;
      }
      PostMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                  reinterpret_cast<LPARAM>(cancel));
      return 0;
    }
    case DM_GETDEFID:
      return MAKELRESULT(static_cast<WORD>(w->defId), DC_HASDEFID);
    // Changes the id and moves the default look from the old button to the new one. The old one is
    // reset first, so setting the same id again still leaves that button drawn as the default.
    // Controls that are not push buttons keep their style.
    case DM_SETDEFID: {
      const int old = w->defId;
      w->defId = static_cast<int>(wParam);
      if (HWND oldButton = GetDlgItem(dialog, old); oldButton != nullptr && isPushButton(oldButton))
        send(oldButton, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
      if (HWND button = GetDlgItem(dialog, static_cast<int>(wParam));
          button != nullptr && isPushButton(button))
        send(button, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
      return TRUE;
    }
    case WM_NEXTDLGCTL: {
      HWND target = nullptr;
      // The low word of lParam tells what wParam is: nonzero makes it the handle of the control to
      // focus, zero makes it a direction, where nonzero means backwards.
      if (LOWORD(static_cast<std::uintptr_t>(lParam)) != 0)
        target = reinterpret_cast<HWND>(wParam);
      else
        target = GetNextDlgTabItem(dialog, GetFocus(), wParam != 0 ? TRUE : FALSE);
      focusControl(target);
      return 0;
    }
    // The dialog window does not keep the focus itself. It goes back to the last focused control
    // if that is still inside the dialog, otherwise to the first tab stop.
    case WM_SETFOCUS: {
      HWND target =
          w->lastFocus != nullptr && IsWindow(w->lastFocus) && IsChild(dialog, w->lastFocus)
              ? w->lastFocus
              : firstTabStop(dialog);
      if (target != nullptr) SetFocus(target);
      return 0;
    }
    case WM_ACTIVATE:
      // On activation the focus returns to the control that had it before, unless it is already
      // there. Deactivation changes nothing.
      if (LOWORD(wParam) != WA_INACTIVE && w->lastFocus != nullptr && IsWindow(w->lastFocus) &&
          GetFocus() != w->lastFocus)
        focusWindow(w->lastFocus, false);
      return 0;
    case WM_GETDLGCODE:
      return 0;
    case WM_SETFONT:
      w->font = reinterpret_cast<HFONT>(wParam);
      return 0;
    case WM_COMMAND:
      return 0;
    default:
      return DefWindowProc(dialog, msg, wParam, lParam);
  }
}

void SetDialogBoxesHoldInput(bool hold) { dialogBoxesHoldInput() = hold; }

INT_PTR DialogBoxIndirectParam(HINSTANCE instance, const DialogTemplate* tmpl, HWND owner,
                               DLGPROC proc, LPARAM initParam) {
  return runModal(instance, tmpl, owner, proc, initParam);
}

INT_PTR DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc,
                       LPARAM initParam) {
  const DialogTemplate* t = FindDialogResource(instance, templateName);
  if (t == nullptr) {
    // The same -1 as for a failed creation, so the missing name on stderr is what tells the two
    // apart.
    std::fprintf(stderr, "Dialog resource %s is missing.\n", resourceKey(templateName).c_str());
    return -1;
  }
  // The modal loop can run for a long time, so it works on its own copy and does not depend on the
  // resource entry.
  const DialogTemplate copy = *t;
  return runModal(instance, &copy, owner, proc, initParam);
}

INT_PTR DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc) {
  return DialogBoxParam(instance, templateName, owner, proc, 0);
}

// Modeless counterpart of runModal: it returns at once with the live window, disables no owner and
// takes no scripted answers. A template without WS_VISIBLE stays hidden until the caller shows it.
HWND CreateDialogIndirectParam(HINSTANCE instance, const DialogTemplate* tmpl, HWND owner,
                               DLGPROC proc, LPARAM initParam) {
  if (tmpl == nullptr) return nullptr;
  const HWND dlg = createDialog(instance, *tmpl, owner, proc, initParam);
  if (dlg != nullptr && (tmpl->style & WS_VISIBLE) != 0) ShowWindow(dlg, SW_SHOWNORMAL);
  return dlg;
}

HWND CreateDialogParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc,
                       LPARAM initParam) {
  const DialogTemplate* t = FindDialogResource(instance, templateName);
  if (t == nullptr) {
    std::fprintf(stderr, "Dialog resource %s is missing.\n", resourceKey(templateName).c_str());
    return nullptr;
  }
  const DialogTemplate copy = *t;
  const HWND dlg = CreateDialogIndirectParam(instance, &copy, owner, proc, initParam);
  // A test script finds the dialog by its template's name (a number for a
  // numbered one), as it finds a form by its form name: a panel without a
  // title can be shot too.
  if (QWidget* frame = dlg != nullptr ? WindowWidget(dlg) : nullptr; frame != nullptr)
    frame->setObjectName(IS_INTRESOURCE(templateName) ? QString::number(RESOURCE_ID(templateName))
                                                      : QString::fromLatin1(templateName));
  return dlg;
}

HWND CreateDialog(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc) {
  return CreateDialogParam(instance, templateName, owner, proc, 0);
}

// Marks the dialog as ended and hides it; the window is not destroyed here. For a modal dialog
// runModal does that after its loop has seen the mark. A modeless one remains hidden until its
// owner destroys it.
BOOL EndDialog(HWND dialog, INT_PTR result) {
  Window* w = find(dialog);
  if (w == nullptr || !w->isDialog) return FALSE;
  // The mark and the result are stored before anything wakes the loop, because the loop's test
  // reads both.
  w->dialogEnded = true;
  w->dialogResult = result;
  if (w->modal) {
    ShowWindow(dialog, SW_HIDE);
    // Wakes the modal loop.
    PostMessage(dialog, WM_NULL, 0, 0);
    wakeEndedLoops();
  } else {
    ShowWindow(dialog, SW_HIDE);
  }
  return TRUE;
}

// Keyboard handling for a message loop. TRUE means that the message has been dealt with, including
// dispatched, so the caller must not dispatch it again. FALSE means that it belongs to another
// window.
BOOL IsDialogMessage(HWND dialog, MSG* msg) {
  Window* d = find(dialog);
  if (d == nullptr || msg == nullptr) return FALSE;
  if (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)) return FALSE;
  if (!isKeyMessage(msg->message)) {
    DispatchMessage(msg);
    return TRUE;
  }
  const HWND target = msg->hwnd;
  // The focused control says which keys it wants for itself; an edit that wants arrows, for
  // example, keeps them.
  const LRESULT code = send(target, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg));
  if (msg->message == WM_KEYDOWN && (code & DLGC_WANTALLKEYS) == 0) {
    const UINT vk = static_cast<UINT>(msg->wParam);
    // The modifiers come from the input that made this message, so Shift+Tab is judged by that key
    // press.
    const BYTE mods = modifiersOfInput(msg->layerInput);
    switch (vk) {
      case VK_TAB:
        if ((code & DLGC_WANTTAB) == 0) {
          focusControl(GetNextDlgTabItem(dialog, target, (mods & FSHIFT) != 0 ? TRUE : FALSE));
          return TRUE;
        }
        // A control that wants the key gets it: the code leaves the switch and reaches the normal
        // dispatch at the end.
        break;
      case VK_LEFT:
      case VK_UP:
      case VK_RIGHT:
      case VK_DOWN:
        if ((code & DLGC_WANTARROWS) == 0) {
          const HWND next =
              GetNextDlgGroupItem(dialog, target, vk == VK_LEFT || vk == VK_UP ? TRUE : FALSE);
          // Arrow keys move within the group, and reaching a radio button clicks it, so the choice
          // follows the focus. If no other control can be used, the key is still consumed.
          if (next != nullptr && next != target) {
            SetFocus(next);
            const LRESULT nextCode = send(next, WM_GETDLGCODE, 0, 0);
            if ((nextCode & DLGC_RADIOBUTTON) != 0) send(next, BM_CLICK, 0, 0);
          }
          return TRUE;
        }
        break;
      case VK_RETURN: {
        // Enter on a focused push button presses that button and not the default one.
        if (isPushButton(target) && IsWindowEnabled(target)) {
          pressDialogButton(dialog, GetDlgCtrlID(target));
          return TRUE;
        }
        const LRESULT def = send(dialog, DM_GETDEFID, 0, 0);
        const int id = HIWORD(static_cast<std::uintptr_t>(def)) == DC_HASDEFID
                           ? LOWORD(static_cast<std::uintptr_t>(def))
                           : IDOK;
        const HWND button = GetDlgItem(dialog, id);
        // Without a button for the id the command is still sent, so a procedure can handle IDOK
        // with no OK button. A disabled button gives a beep.
        if (button == nullptr || IsWindowEnabled(button)) {
          send(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
               reinterpret_cast<LPARAM>(button));
        } else {
          MessageBeep(0);
        }
        return TRUE;
      }
      case VK_ESCAPE: {
        const HWND cancel = GetDlgItem(dialog, IDCANCEL);
        // A disabled Cancel button makes Escape do nothing, but the key is consumed all the same.
        if (cancel == nullptr || IsWindowEnabled(cancel))
          send(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
               reinterpret_cast<LPARAM>(cancel));
        return TRUE;
      }
      default:
        break;
    }
  }
  // Alt with a letter arrives as WM_SYSCHAR. A plain letter also works as an access key when the
  // focused control does not want characters, for instance on a button.
  if (msg->message == WM_SYSCHAR || (msg->message == WM_CHAR && (code & DLGC_WANTCHARS) == 0)) {
    const char byte = static_cast<char>(msg->wParam & 0xFF);
    // The character is a single Windows-1252 byte, so accented letters have to be converted before
    // they can be compared: 0xE4 becomes "ä".
    const QString ch = platform::text::fromCp1252(std::string_view(&byte, 1));
    if (!ch.isEmpty() && ch[0].isLetterOrNumber()) {
      if (HWND hit = findMnemonic(dialog, ch[0], target); hit != nullptr) {
        activateMnemonic(dialog, hit);
        return TRUE;
      }
      // An Alt letter without a match beeps and stops here. A plain one goes on to the control,
      // and so does Alt with a key that is neither letter nor digit, such as Space.
      if (msg->message == WM_SYSCHAR) {
        MessageBeep(0);
        return TRUE;
      }
    }
  }
  TranslateMessage(msg);
  DispatchMessage(msg);
  return TRUE;
}

// Converts dialog units to pixels in place with the base units of this dialog. For a base of 7 by
// 16, {0, 0, 50, 14} becomes {0, 0, 88, 28}.
BOOL MapDialogRect(HWND dialog, RECT* rect) {
  Window* d = find(dialog);
  if (d == nullptr || rect == nullptr) return FALSE;
  rect->left = dluX(*d, rect->left);
  rect->right = dluX(*d, rect->right);
  rect->top = dluY(*d, rect->top);
  rect->bottom = dluY(*d, rect->bottom);
  return TRUE;
}

// Refers to the system font and not to the font of any dialog: width in the low word, height in
// the high word.
LONG GetDialogBaseUnits() {
  const QSize units =
      baseUnitsOf(static_cast<HFONT>(static_cast<HFONT__*>(GetStockObject(SYSTEM_FONT))));
  return MAKELONG(static_cast<WORD>(units.width()), static_cast<WORD>(units.height()));
}

// Direct children go before the contents of containers, so with a duplicate id the outer control
// wins, and among siblings the first one. Ids inside a nested dialog are not found, which keeps
// them separate from the outer dialog's ids.
HWND GetDlgItem(HWND dialog, int id) {
  Window* d = find(dialog);
  if (d == nullptr) return nullptr;
  for (HWND c : d->children)
    if (Window* w = find(c); w != nullptr && static_cast<int>(w->id) == id) return c;
  for (HWND c : d->children)
    if (Window* w = find(c);
        w != nullptr && (w->exStyle & WS_EX_CONTROLPARENT) != 0 && !w->isDialog)
      if (HWND inner = GetDlgItem(c, id); inner != nullptr) return inner;
  return nullptr;
}

// For a window that is not a child the stored id is no control id, so 0 is returned.
int GetDlgCtrlID(HWND hwnd) {
  Window* w = find(hwnd);
  return w != nullptr && (w->style & WS_CHILD) != 0 ? static_cast<int>(w->id) : 0;
}

// A missing control gives 0, which cannot be told from a control that answers 0.
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam) {
  const HWND c = GetDlgItem(dialog, id);
  return c != nullptr ? send(c, msg, wParam, lParam) : 0;
}

BOOL SetDlgItemText(HWND dialog, int id, LPCSTR text) {
  const HWND c = GetDlgItem(dialog, id);
  return c != nullptr ? SetWindowText(c, text) : FALSE;
}

UINT GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size) {
  // Cleared first, so the caller has an empty string to read even when the control does not exist.
  if (buffer != nullptr && size > 0) buffer[0] = '\0';
  const HWND c = GetDlgItem(dialog, id);
  return c != nullptr ? static_cast<UINT>(GetWindowText(c, buffer, size)) : 0;
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
  // Large enough for the longest text, "-2147483648", with its terminator. The same bits print
  // differently by sign: 0xFFFFFFFF is "-1" signed and "4294967295" unsigned.
  char text[16];
  if (isSigned != FALSE)
    std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
  else
    std::snprintf(text, sizeof text, "%u", value);
  return SetDlgItemText(dialog, id, text);
}

// Reads a number with optional spaces around it. Failure returns 0, so translated is what
// separates a real 0 from an empty field, stray characters or a value out of range.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
  if (translated != nullptr) *translated = FALSE;
  char text[64];
  if (GetDlgItemText(dialog, id, text, sizeof text) == 0 && GetDlgItem(dialog, id) == nullptr)
    return 0;
  const char* p = text;
  while (*p == ' ') ++p;
  bool negative = false;
  // Without isSigned a minus sign is left in place and fails the digit test below.
  if (*p == '-' && isSigned != FALSE) {
    negative = true;
    ++p;
  }
  if (*p < '0' || *p > '9') return 0;
  unsigned long long value = 0;
  while (*p >= '0' && *p <= '9') {
    value = value * 10 + static_cast<unsigned>(*p - '0');
    // Checked after each digit, so the 64-bit value cannot overflow however long the text is.
    if (value > 0xFFFFFFFFull) return 0;
    ++p;
  }
  while (*p == ' ') ++p;
  if (*p != '\0') return 0;
  if (isSigned != FALSE) {
    // The negative range reaches one further: "-2147483648" is accepted and "2147483648" is not.
    if (!negative && value > 0x7FFFFFFFull) return 0;
    if (negative && value > 0x80000000ull) return 0;
  }
  if (translated != nullptr) *translated = TRUE;
  // A negative value comes back as its bit pattern: "-5" gives 0xFFFFFFFB, which the caller casts
  // to int.
  return negative ? static_cast<UINT>(-static_cast<long long>(value)) : static_cast<UINT>(value);
}

// TRUE tells that the control exists. The state is set directly, without a click.
BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
  const HWND c = GetDlgItem(dialog, id);
  if (c == nullptr) return FALSE;
  send(c, BM_SETCHECK, check, 0);
  return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
  const HWND c = GetDlgItem(dialog, id);
  return c != nullptr ? static_cast<UINT>(send(c, BM_GETCHECK, 0, 0)) : 0;
}

// Checks one button in the id range and clears the others; ids without a control are passed over.
// If checkId lies outside the range, the whole range ends up cleared.
BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId) {
  if (find(dialog) == nullptr) return FALSE;
  for (int id = firstId; id <= lastId; ++id) {
    const HWND c = GetDlgItem(dialog, id);
    if (c != nullptr) send(c, BM_SETCHECK, id == checkId ? BST_CHECKED : BST_UNCHECKED, 0);
  }
  return TRUE;
}

// Next control in Tab order, wrapping at both ends. If the control is not in the dialog, or is
// null, a forward search begins with the first one.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
  const auto controls = controlsOf(dialog);
  if (controls.empty()) return nullptr;
  const auto n = static_cast<std::ptrdiff_t>(controls.size());
  std::ptrdiff_t at = -1;
  for (std::ptrdiff_t i = 0; i < n; ++i)
    if (controls[static_cast<std::size_t>(i)] == control) at = i;
  for (std::ptrdiff_t k = 1; k <= n; ++k) {
    std::ptrdiff_t i = previous != FALSE ? at - k : at + k;
    // The remainder of a negative number is negative in C++, hence the added n: going back from 0
    // among 5 controls gives -1, then 4.
    i = ((i % n) + n) % n;
    if (isTabStop(controls[static_cast<std::size_t>(i)]))
      return controls[static_cast<std::size_t>(i)];
  }
  // Reached when no control is a tab stop; the focus then stays where it was.
  return control;
}

// Moves among the controls of one group, as the arrow keys do. Unlike the Tab search it returns
// null for a control outside the dialog.
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
  const auto controls = controlsOf(dialog);
  const auto n = static_cast<std::ptrdiff_t>(controls.size());
  std::ptrdiff_t at = -1;
  for (std::ptrdiff_t i = 0; i < n; ++i)
    if (controls[static_cast<std::size_t>(i)] == control) at = i;
  if (at < 0) return nullptr;
  // The group runs from the WS_GROUP control at or before this one to the next WS_GROUP control.
  std::ptrdiff_t first = at;
  while (first > 0) {
    Window* w = find(controls[static_cast<std::size_t>(first)]);
    if (w != nullptr && (w->style & WS_GROUP) != 0) break;
    --first;
  }
  std::ptrdiff_t last = at;
  while (last + 1 < n) {
    Window* w = find(controls[static_cast<std::size_t>(last + 1)]);
    if (w != nullptr && (w->style & WS_GROUP) != 0) break;
    ++last;
  }
  const std::ptrdiff_t size = last - first + 1;
  for (std::ptrdiff_t k = 1; k <= size; ++k) {
    std::ptrdiff_t i = previous != FALSE ? at - first - k : at - first + k;
    // The index wraps within the group: for a group from 3 to 5, one step on from 5 is (5 - 3 + 1)
    // % 3 = 0, which is control 3 again.
    i = ((i % size) + size) % size + first;
    // Disabled and hidden members are passed over. The last step comes back to the control itself,
    // so a group with nothing else to offer leaves the focus in place.
    if (usable(controls[static_cast<std::size_t>(i)])) return controls[static_cast<std::size_t>(i)];
  }
  return control;
}

}  // namespace win32
