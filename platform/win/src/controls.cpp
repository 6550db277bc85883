// The standard controls over Qt widgets: creation, texts, fonts, colours
// from WM_CTLCOLOR..., buttons and scroll bars.
#include "platform/win/src/controls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>

#include "platform/gui/fonts.h"
#include "platform/gui/layout_check.h"
#include "platform/gui/palette.h"
#include "platform/win/src/gdi_objects.h"
#include "platform/win/src/procs.h"
#include "platform/win/src/widgets.h"

namespace win32::detail {

// Gives each standard control a Qt widget and keeps the two in step through the window's
// ControlState. createControlWidget builds the widget, tags it with the window's handle and
// installs a shared paint filter. Clicks travel from Qt through onButtonClicked to notifyParent,
// which sends WM_COMMAND to the parent; messages from the program come in through ButtonProc and
// ScrollBarProc. Before a control paints, the filter has applyControlColors ask the parent for
// colours. A `quiet` count above zero holds back both notifications and colour queries while the
// layer itself changes a widget.
LRESULT defaultControlColor(UINT msg, HDC dc);

namespace {

// Read from the style on each call, since BM_SETSTYLE can change the type after creation.
DWORD buttonType(const Window& w) { return w.style & BS_TYPEMASK; }

bool isPushType(DWORD type) {
  return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_USERBUTTON ||
         type == BS_OWNERDRAW;
}

// Asks for colours as late as possible, just before a control paints, so a parent that changes its
// answer needs only to invalidate the control.
class ColorFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      if (auto* widget = qobject_cast<QWidget*>(object); widget != nullptr) {
        const HWND h = handleOf(widget);
        // The quiet test keeps a paint that arrives during the layer's own palette or check change
        // from starting another query to the parent.
        if (Window* w = find(h);
            w != nullptr && !w->destroying && w->control && w->control->quiet == 0)
          applyControlColors(*w);
      }
    }
    // False lets the event go on to the widget, which then paints with the palette just set.
    return false;
  }
};

// The application object owns the filter and deletes it at its own end. The QPointer then reads
// null, so a later application gets a new filter instead of a dangling one.
ColorFilter* colorFilter() {
  static QPointer<ColorFilter> filter;
  if (!filter) filter = new ColorFilter(QCoreApplication::instance());
  return filter;
}

// Radio buttons of the same group: from the WS_GROUP control before this one
// to the control before the next WS_GROUP control.
std::vector<HWND> radioGroup(Window& w) {
  std::vector<HWND> group;
  Window* parent = find(w.parent);
  if (parent == nullptr) return group;
  const auto& kids = parent->children;
  auto it = std::find(kids.begin(), kids.end(), w.handle());
  if (it == kids.end()) return group;
  auto start = it;
  // Walks back until a control with WS_GROUP, this one included, or the first child. With children
  // A (WS_GROUP), B, C, D (WS_GROUP), E: from C it stops at A and the group is A, B, C; from E it
  // stops at D and the group is D, E.
  while (start != kids.begin()) {
    Window* c = find(*start);
    if (c != nullptr && (c->style & WS_GROUP) != 0) break;
    --start;
  }
  for (auto at = start; at != kids.end(); ++at) {
    Window* c = find(*at);
    if (c == nullptr) continue;
    if (at != start && (c->style & WS_GROUP) != 0) break;
    // Controls of any kind are taken, so the caller must pick out the radio buttons.
    group.push_back(*at);
  }
  return group;
}

// Records the check first, as BM_GETCHECK answers from ControlState and not from the widget. A
// group box is no QAbstractButton, so for it only the record changes.
void setCheckedQuietly(Window& w, UINT check) {
  w.control->check = check;
  auto* button = qobject_cast<QAbstractButton*>(w.frame.data());
  if (button == nullptr) return;
  QuietChange quiet(*w.control);
  // Without the blocker the change would raise Qt's own signals as if the user had made it.
  const QSignalBlocker block(button);
  if (auto* box = qobject_cast<QCheckBox*>(button); box != nullptr) {
    box->setCheckState(check == BST_CHECKED         ? Qt::Checked
                       : check == BST_INDETERMINATE ? Qt::PartiallyChecked
                                                    : Qt::Unchecked);
  } else {
    button->setChecked(check == BST_CHECKED);
  }
}

// Qt has already toggled the widget when this runs, so the new check is worked out from the
// recorded one and written over Qt's.
void onButtonClicked(HWND h) {
  Window* w = find(h);
  if (w == nullptr || !w->control) return;
  const DWORD type = buttonType(*w);
  switch (type) {
    case BS_AUTOCHECKBOX:
      setCheckedQuietly(*w, w->control->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
      break;
    case BS_AUTO3STATE:
      // Steps 0, 1, 2 and back to 0: unchecked, checked, indeterminate. Qt's own order puts the
      // partial state second, so the widget must be corrected after the click.
      setCheckedQuietly(*w, (w->control->check + 1) % 3);
      break;
    case BS_AUTORADIOBUTTON:
      for (HWND other : radioGroup(*w)) {
        Window* o = find(other);
        // The group may hold labels, edits or radio buttons of the manual type; these keep their
        // state.
        if (o == nullptr || o->kind != Kind::Button || !o->control) continue;
        const DWORD ot = buttonType(*o);
        if (ot != BS_AUTORADIOBUTTON) continue;
        setCheckedQuietly(*o, other == h ? BST_CHECKED : BST_UNCHECKED);
      }
      break;
    case BS_CHECKBOX:
    // Writing the recorded check back undoes the toggle Qt made, so the mark changes only when the
    // program sends BM_SETCHECK.
    case BS_3STATE:
    case BS_RADIOBUTTON:
      // The program sets the check itself.
      setCheckedQuietly(*w, w->control->check);
      break;
    default:
      break;
  }
  // Comes after the check is updated, so a parent that reads it in its BN_CLICKED handler gets the
  // new value.
  if (find(h) != nullptr) notifyParent(get(h), BN_CLICKED);
}

QWidget* makeButton(Window& w, QWidget* parent) {
  const DWORD type = buttonType(w);
  const QString text = toQt(w.text);
  QAbstractButton* button = nullptr;
  switch (type) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE: {
      auto* box = new QCheckBox(text, parent);
      box->setTristate(type == BS_3STATE || type == BS_AUTO3STATE);
      button = box;
      break;
    }
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: {
      auto* radio = new QRadioButton(text, parent);
      // Qt would otherwise make all radio buttons under one parent exclusive, while here the
      // groups follow WS_GROUP and several may share a parent.
      radio->setAutoExclusive(false);
      button = radio;
      break;
    }
    case BS_GROUPBOX: {
      auto* group = new QGroupBox(text, parent);
      // The box is a sibling of the controls it surrounds, not their parent, so it must let the
      // mouse through to them.
      group->setAttribute(Qt::WA_TransparentForMouseEvents);
      group->setFocusPolicy(Qt::NoFocus);
      return group;
    }
    case BS_OWNERDRAW:
      button = makeOwnerDrawButton(w, parent);
      break;
    default: {
      auto* push = new QPushButton(text, parent);
      // Keeps Qt from making a push button the default by itself; only the BS_DEFPUSHBUTTON type
      // decides that.
      push->setAutoDefault(false);
      push->setDefault(type == BS_DEFPUSHBUTTON);
      button = push;
      break;
    }
  }
  const HWND h = w.handle();
  // Captures the handle and not the Window, so a click that comes after the window is gone finds
  // nothing and is dropped.
  QObject::connect(button, &QAbstractButton::clicked, button, [h] { onButtonClicked(h); });
  return button;
}

QWidget* makeScrollBar(Window& w, QWidget* parent) {
  const bool vertical = (w.style & SBS_VERT) != 0;
  auto* bar = new QScrollBar(vertical ? Qt::Vertical : Qt::Horizontal, parent);
  // Qt starts with a range up to 99; an empty range leaves nothing to scroll until the program
  // sets one.
  bar->setRange(0, 0);
  connectScrollBar(bar, w.parent, vertical ? WM_VSCROLL : WM_HSCROLL, w.handle(), vertical);
  return bar;
}

}  // namespace

// The message is sent, not posted: the parent's handler runs before this returns and may destroy
// the control, so callers should not use `w` afterwards. The id is cut to 16 bits, so -1 arrives
// as 65535.
void notifyParent(Window& w, WORD code) {
  if (w.parent == nullptr || !w.control || w.control->quiet > 0) return;
  send(w.parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(w.id), code),
       reinterpret_cast<LPARAM>(w.handle()));
}

UINT colorMessageFor(const Window& w) {
  switch (w.kind) {
    case Kind::Edit:
      // A read-only or disabled edit asks as a static text does, so its parent can give it the
      // dialog's background.
      return (w.style & ES_READONLY) != 0 || !w.enabled ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
    case Kind::ListBox:
    case Kind::ComboBox:
      return WM_CTLCOLORLISTBOX;
    case Kind::ScrollBar:
      return WM_CTLCOLORSCROLLBAR;
    case Kind::Button:
      return isPushType(buttonType(w)) ? WM_CTLCOLORBTN : WM_CTLCOLORSTATIC;
    case Kind::Painted:
      return WM_CTLCOLORSTATIC;
  }
  return WM_CTLCOLORSTATIC;
}

namespace {

// A colour the parent gives a control's text holds while the control is
// enabled; disabled, it writes grey text as every disabled control does.
void setEnabledText(QPalette& pal, QPalette::ColorRole role, const QColor& text) {
  pal.setColor(QPalette::Active, role, text);
  pal.setColor(QPalette::Inactive, role, text);
}

}  // namespace

void applyControlColors(Window& w) {
  if (w.kind == Kind::Painted || !w.control || !w.frame || w.parent == nullptr) return;
  if (w.kind == Kind::ScrollBar) return;
  const HWND h = w.handle();
  const UINT msg = colorMessageFor(w);
  HDC dc = makeWindowDc(h, false);
  // Loads the default colours first, so a parent that sets none leaves known values to read back.
  defaultControlColor(msg, dc);
  const HBRUSH brush = reinterpret_cast<HBRUSH>(
      send(w.parent, msg, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(h)));
  // The parent's answer lies partly in the device context, so its colours must be read before the
  // context is released.
  const QColor text = colorOf(GetTextColor(dc));
  const bool transparent = GetBkMode(dc) == TRANSPARENT;
  releaseDc(dc);
  // The parent's handler may have destroyed the control, so `w` is not used from here on; the
  // handle is looked up again.
  Window* live = find(h);
  if (live == nullptr || !live->frame) return;
  ControlState& state = *live->control;
  const bool window = msg == WM_CTLCOLOREDIT || msg == WM_CTLCOLORLISTBOX;
  bool none = false;
  QColor background = brush != nullptr ? brushColor(brush, &none) : QColor();
  // The usual answer, no brush or the system brush with the normal text colour, keeps Qt's own
  // look. The system brush for edits and lists is COLOR_WINDOW, for the rest COLOR_BTNFACE.
  const bool isDefault =
      brush == nullptr || (brush == GetSysColorBrush(window ? COLOR_WINDOW : COLOR_BTNFACE) &&
                           text == platform::gui::systemColor(COLOR_WINDOWTEXT));
  if (isDefault) {
    // Only a control coloured earlier is reset; touching the palette on each paint would ask for
    // yet another paint.
    if (state.colored) {
      state.colored = false;
      QuietChange quiet(state);
      live->frame->setPalette(QPalette());
      live->frame->setAutoFillBackground(false);
    }
    return;
  }
  // This runs for every paint, and setting a palette can bring a new paint, so an unchanged answer
  // must end here or the control could repaint without end.
  if (state.colored && state.text == text && state.background == background &&
      state.transparent == (none || transparent))
    return;
  state.colored = true;
  state.text = text;
  state.background = background;
  state.transparent = none || transparent;
  QuietChange quiet(state);
  QPalette pal = live->frame->palette();
  if (live->kind == Kind::Edit || live->kind == Kind::ListBox || live->kind == Kind::ComboBox) {
    if (background.isValid()) pal.setColor(QPalette::Base, background);
    setEnabledText(pal, QPalette::Text, text);
    live->frame->setPalette(pal);
  } else if (live->kind == Kind::Button) {
    if (isPushType(buttonType(*live))) {
      setEnabledText(pal, QPalette::ButtonText, text);
      live->frame->setPalette(pal);
    } else {
      if (background.isValid()) pal.setColor(QPalette::Window, background);
      setEnabledText(pal, QPalette::WindowText, text);
      live->frame->setPalette(pal);
      live->frame->setAutoFillBackground(!state.transparent || background.isValid());
    }
  }
}

void applyFont(Window& w) {
  if (!w.frame) return;
  w.frame->setFont(qfontOf(
      w.font != nullptr ? w.font
                        : static_cast<HFONT>(static_cast<HFONT__*>(GetStockObject(SYSTEM_FONT)))));
  platform::gui::noteFace(w.frame.data(), w.font != nullptr ? faceOf(w.font) : std::string());
  // A face with a glyph table maps the same bytes to other signs, so the text must be converted
  // anew for it.
  if (w.kind == Kind::Button && platform::gui::faceHasGlyphTable(faceOf(w.font))) setControlText(w);
  // An edit whose text is still the one the program gave shows it again in
  // the new face's signs.
  if (w.kind == Kind::Edit && platform::gui::faceHasGlyphTable(faceOf(w.font)) &&
      controlWidgetText(w) == toQt(w.text))
    setControlText(w);
}

void setControlText(Window& w) {
  if (!w.frame || !w.control) return;
  const QString text = toQt(w.text, w.font);
  switch (w.kind) {
    case Kind::Button:
      if (auto* group = qobject_cast<QGroupBox*>(w.frame.data()); group != nullptr)
        group->setTitle(text);
      else if (auto* button = qobject_cast<QAbstractButton*>(w.frame.data()); button != nullptr)
        button->setText(text);
      break;
    case Kind::Edit:
      if (auto* line = qobject_cast<QLineEdit*>(w.frame.data()); line != nullptr) {
        // A text set by the program may be longer than the typing limit.
        if (line->maxLength() < text.size()) line->setMaxLength(static_cast<int>(text.size()));
        // An equal text is not set again, as setText would move the caret and clear the undo
        // history.
        if (line->text() != text) line->setText(text);
      } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w.frame.data()); plain != nullptr) {
        QString t = text;
        // Windows ends lines with CR LF, the Qt editor with LF alone. controlWidgetText turns them
        // back, so the program sees CR LF both ways.
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (plain->toPlainText() != t) plain->setPlainText(t);
      }
      break;
    case Kind::ComboBox:
      if (auto* combo = qobject_cast<QComboBox*>(w.frame.data());
          combo != nullptr && combo->isEditable())
        combo->setEditText(text);
      break;
    default:
      break;
  }
}

// Edits and combo boxes answer from the widget, since the user may have changed the text there;
// other controls answer from the stored text.
QString controlWidgetText(Window& w) {
  if (auto* line = qobject_cast<QLineEdit*>(w.frame.data()); line != nullptr) return line->text();
  if (auto* plain = qobject_cast<QPlainTextEdit*>(w.frame.data()); plain != nullptr) {
    QString t = plain->toPlainText();
    t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return t;
  }
  if (auto* combo = qobject_cast<QComboBox*>(w.frame.data()); combo != nullptr)
    return combo->currentText();
  return toQt(w.text, w.font);
}

namespace {

// The dialog whose controls are being created now and the font they start with; both null outside
// an ItemFontScope.
struct ItemFont {
  HWND dialog = nullptr;
  HFONT font = nullptr;
};

ItemFont& creatingItems() {
  static ItemFont items;
  return items;
}

}  // namespace

// Saves the outer pair, so a dialog created while another is still making its controls gives the
// outer one its font back. Scopes must therefore end in the reverse order of their start.
ItemFontScope::ItemFontScope(HWND dialog, HFONT font)
    : previousDialog_(creatingItems().dialog), previousFont_(creatingItems().font) {
  creatingItems() = {dialog, font};
}
ItemFontScope::~ItemFontScope() { creatingItems() = {previousDialog_, previousFont_}; }

void createControlWidget(Window& w, const CREATESTRUCT&) {
  // Made before the switch, so a Painted control has its state too, though it gets no Qt widget
  // here.
  w.control = std::make_unique<ControlState>();
  w.control->buttonType = buttonType(w);
  QWidget* parent = parentWidgetFor(w);
  QWidget* widget = nullptr;
  switch (w.kind) {
    case Kind::Button:
      widget = makeButton(w, parent);
      break;
    case Kind::Edit:
      widget = makeEdit(w, parent);
      break;
    case Kind::ListBox:
      widget = makeListBox(w, parent);
      break;
    case Kind::ComboBox:
      widget = makeComboBox(w, parent);
      break;
    case Kind::ScrollBar:
      widget = makeScrollBar(w, parent);
      break;
    case Kind::Painted:
      return;
  }
  // The tag must be in place before the filter can work, as the filter finds the window from the
  // widget.
  tagWidget(widget, w.handle());
  w.frame = widget;
  w.client = widget;
  widget->hide();
  if (!w.enabled) widget->setEnabled(false);
  // Without WS_TABSTOP a control still takes the focus by a click but not by Tab. Widgets that
  // refuse the focus, such as group boxes, stay so.
  if (widget->focusPolicy() != Qt::NoFocus)
    widget->setFocusPolicy((w.style & WS_TABSTOP) != 0 ? Qt::StrongFocus : Qt::ClickFocus);
  const ItemFont& items = creatingItems();
  // The parent must match as well: a control made for another window while the dialog is being
  // built gets the system font.
  const bool dialogItem = items.font != nullptr && w.parent == items.dialog;
  widget->setFont(
      qfontOf(dialogItem ? items.font
                         : static_cast<HFONT>(static_cast<HFONT__*>(GetStockObject(SYSTEM_FONT)))));
  platform::gui::noteFace(w.frame.data(), w.font != nullptr ? faceOf(w.font) : std::string());
  widget->installEventFilter(colorFilter());
  // Lists and multi-line edits paint on their viewport, a widget of its own, so its paint events
  // must be watched too.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(widget); area != nullptr) {
    area->viewport()->installEventFilter(colorFilter());
  }
}

void destroyControlState(Window& w) {
  if (w.frame) w.frame->removeEventFilter(colorFilter());
}

LRESULT ButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = find(hwnd);
  if (w == nullptr || !w->control) return DefWindowProc(hwnd, msg, wParam, lParam);
  const DWORD type = buttonType(*w);
  switch (msg) {
    case BM_GETCHECK:
      return static_cast<LRESULT>(w->control->check);
    case BM_SETCHECK: {
      // Values above 2 count as checked: 5 becomes BST_CHECKED.
      const UINT check =
          static_cast<UINT>(wParam) > BST_INDETERMINATE ? BST_CHECKED : static_cast<UINT>(wParam);
      setCheckedQuietly(*w, check);
      return 0;
    }
    case BM_CLICK:
      if (auto* button = qobject_cast<QAbstractButton*>(w->frame.data());
          button != nullptr && w->enabled && button->isEnabled())
        button->click();
      return 0;
    case BM_GETSTATE: {
      // The check fills the low bits, with 0x4 added while pressed and 0x8 with the focus:
      // checked, pressed and focused gives 1 + 4 + 8 = 13.
      LRESULT state = static_cast<LRESULT>(w->control->check);
      if (auto* button = qobject_cast<QAbstractButton*>(w->frame.data());
          button != nullptr && button->isDown())
        state |= 0x4;
      if (GetFocus() == hwnd) state |= 0x8;
      return state;
    }
    case BM_SETSTATE:
      if (auto* button = qobject_cast<QAbstractButton*>(w->frame.data()); button != nullptr) {
        // Compared before setDown, so an owner-drawn button is drawn again only when its pressed
        // state really changes. No click results from this message.
        const bool changed = button->isDown() != (wParam != 0);
        button->setDown(wParam != 0);
        if (changed && w->ownerDrawn) drawOwnerItem(hwnd, ODA_SELECT);
      }
      return 0;
    case WM_PAINT:
      if (!w->ownerDrawn) return DefWindowProc(hwnd, msg, wParam, lParam);
      paintOwnerDrawn(hwnd);
      return 0;
    case BM_SETSTYLE: {
      const DWORD newType = static_cast<DWORD>(wParam) & BS_TYPEMASK;
      // Replaces the type bits alone; WS_TABSTOP, WS_GROUP and the other style bits stay.
      w->style = (w->style & ~BS_TYPEMASK) | newType;
      if (auto* push = qobject_cast<QPushButton*>(w->frame.data()); push != nullptr)
        push->setDefault(newType == BS_DEFPUSHBUTTON);
      return 0;
    }
    case WM_GETDLGCODE: {
      LRESULT code = DLGC_BUTTON;
      if (type == BS_DEFPUSHBUTTON)
        code |= DLGC_DEFPUSHBUTTON;
      else if (isPushType(type))
        code |= DLGC_UNDEFPUSHBUTTON;
      if (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) code |= DLGC_RADIOBUTTON;
      // Assigned rather than added: a group box must not report itself as a button.
      if (type == BS_GROUPBOX) code = DLGC_STATIC;
      return code;
    }
    default:
      return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

LRESULT ScrollBarProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case SBM_SETPOS:
      return SetScrollPos(hwnd, SB_CTL, static_cast<int>(wParam), lParam != 0 ? TRUE : FALSE);
    case SBM_GETPOS:
      return GetScrollPos(hwnd, SB_CTL);
    case SBM_SETRANGE: {
      SCROLLINFO info;
      // Only the range is marked as given, so the other fields of `info` are not taken as new
      // values.
      info.fMask = SIF_RANGE;
      info.nMin = static_cast<int>(wParam);
      info.nMax = static_cast<int>(lParam);
      return SetScrollInfo(hwnd, SB_CTL, &info, TRUE);
    }
    case SBM_GETRANGE: {
      int lo = 0;
      int hi = 0;
      GetScrollRange(hwnd, SB_CTL, &lo, &hi);
      // Either pointer may be null when the caller wants just one end of the range.
      if (wParam != 0) *reinterpret_cast<int*>(wParam) = lo;
      if (lParam != 0) *reinterpret_cast<int*>(lParam) = hi;
      return 0;
    }
    case WM_GETDLGCODE:
      return 0;
    default:
      return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

}  // namespace win32::detail
