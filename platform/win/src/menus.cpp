// Menus over Qt menu bars and popup menus, and accelerator tables.
#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <map>
#include <unordered_set>

#include "platform/gui/answers.h"
#include "platform/gui/menu_bar.h"
#include "platform/win/src/input.h"
#include "platform/win/src/resources_impl.h"
#include "platform/win/src/state.h"

namespace win32::detail {
namespace {

// Keeps menus as trees of items, shows them through Qt menu bars and popup menus, and matches keys
// against accelerator tables. The item tree is the source: calls that edit it then rebuild the
// bars that show it, and TrackPopupMenu fills a new Qt menu at each showing. A chosen item comes
// back as its command id, posted to the owner as WM_COMMAND or returned to the caller. Live menus
// and tables are kept in sets, which is how a stale handle is told from a good one. A submenu
// belongs to the item that holds it and is freed with the menu around it.
std::unordered_set<const HMENU__*>& menus() {
  static auto* set = new std::unordered_set<const HMENU__*>;  // kept for the whole run
  return *set;
}

std::unordered_set<const HACCEL__*>& accelerators() {
  static auto* set = new std::unordered_set<const HACCEL__*>;  // kept for the whole run
  return *set;
}

HMENU newMenu(bool popup) {
  auto* m = new HMENU__;
  m->popupMenu = popup;
  menus().insert(m);
  return m;
}

// A position looks at this menu alone; a command id tries the menu's own items first and then its
// submenus, depth first. The pointer goes into the items vector, so it must not be kept across an
// insertion or removal.
HMENU__::Item* itemAt(HMENU menu, UINT item, UINT flags) {
  if (!liveMenu(menu)) return nullptr;
  if ((flags & MF_BYPOSITION) != 0) return item < menu->items.size() ? &menu->items[item] : nullptr;
  for (auto& i : menu->items) {
    // Popups and separators are passed over, so looking for command 0 does not stop at one of
    // them.
    if ((i.flags & MF_POPUP) == 0 && (i.flags & MF_SEPARATOR) == 0 && i.id == item) return &i;
  }
  for (auto& i : menu->items) {
    if (i.popup != nullptr)
      if (auto* found = itemAt(i.popup, item, flags); found != nullptr) return found;
  }
  return nullptr;
}

// The menu that holds an item given by command (the menu itself for positions).
HMENU ownerOfItem(HMENU menu, UINT item, UINT flags) {
  if (!liveMenu(menu)) return nullptr;
  if ((flags & MF_BYPOSITION) != 0) return menu;
  // The same tests and order as in itemAt, so that both settle on the same item. Change them
  // together.
  for (auto& i : menu->items)
    if ((i.flags & MF_POPUP) == 0 && (i.flags & MF_SEPARATOR) == 0 && i.id == item) return menu;
  for (auto& i : menu->items)
    if (i.popup != nullptr)
      if (HMENU found = ownerOfItem(i.popup, item, flags); found != nullptr) return found;
  return nullptr;
}

// Lets an edit deep in a submenu find the bar above it. A menu counts as containing itself.
bool contains(HMENU root, HMENU m) {
  if (root == m) return true;
  if (!liveMenu(root)) return false;
  for (auto& i : root->items)
    if (i.popup != nullptr && contains(i.popup, m)) return true;
  return false;
}

HMENU fromTemplate(const MenuTemplate& t, bool popup) {
  HMENU m = newMenu(popup);
  for (const MenuItemTemplate& item : t) {
    HMENU__::Item i;
    i.text = item.text;
    i.id = item.id;
    i.flags = item.flags;
    // An item flagged MF_POPUP with no children still gets a popup, an empty one that a program
    // can fill later.
    if (!item.popup.empty() || (item.flags & MF_POPUP) != 0) {
      i.popup = fromTemplate(item.popup, true);
      i.flags |= MF_POPUP;
    }
    m->items.push_back(std::move(i));
  }
  return m;
}

void freeMenu(HMENU m) {
  // A submenu that was already destroyed by its own handle is skipped here, so it is not deleted
  // twice.
  if (!liveMenu(m)) return;
  for (auto& i : m->items)
    if (i.popup != nullptr) freeMenu(i.popup);
  menus().erase(m);
  delete m;
}

// A leading backspace (the older mark of a right-justified bar item) is not shown.
QString displayText(const HMENU__::Item& i) {
  QString t = toQt(i.text);
  if (t.startsWith(u'\b')) t.remove(0, 1);
  return t;
}

// A bar item flagged MF_HELP (MF_RIGHTJUSTIFY), or whose text starts with a
// backspace, stands at the bar's right end with every item after it.
bool rightJustified(const HMENU__::Item& i) {
  return (i.flags & MF_HELP) != 0 || (!i.text.empty() && i.text.front() == '\b');
}

void setupAction(QAction* a, const HMENU__::Item& i) {
  a->setText(displayText(i));
  a->setEnabled((i.flags & (MF_GRAYED | MF_DISABLED)) == 0);
  // Goes before setChecked, because a tick shows only on a checkable action. Once checkable the
  // action stays so, which lets a later call clear the tick.
  a->setCheckable((i.flags & MF_CHECKED) != 0 || a->isCheckable());
  a->setChecked((i.flags & MF_CHECKED) != 0);
}

// Recurses with the same owner, post and chosen, so an item at any depth reports in the same way.
// Menu bars use post; TrackPopupMenu passes a callback instead and reports the command itself.
void addItems(QWidget* target, HMENU source, HWND owner, bool post,
              std::function<void(UINT)> chosen) {
  for (const auto& i : source->items) {
    // Called before the item is added, so that the item itself is the first on the right-hand
    // side.
    if (auto* bar = qobject_cast<QMenuBar*>(target); bar != nullptr && rightJustified(i))
      platform::gui::startRightJustified(bar);
    if ((i.flags & MF_SEPARATOR) != 0) {
      if (auto* menu = qobject_cast<QMenu*>(target); menu != nullptr)
        menu->addSeparator();
      else if (auto* bar = qobject_cast<QMenuBar*>(target); bar != nullptr)
        bar->addSeparator();
      continue;
    }
    if (i.popup != nullptr) {
      QMenu* sub = nullptr;
      if (auto* menu = qobject_cast<QMenu*>(target); menu != nullptr)
        sub = menu->addMenu(displayText(i));
      else if (auto* bar = qobject_cast<QMenuBar*>(target); bar != nullptr)
        sub = bar->addMenu(displayText(i));
      if (sub == nullptr) continue;
      sub->setEnabled((i.flags & (MF_GRAYED | MF_DISABLED)) == 0);
      // The handle is copied because i refers into a vector that may move or vanish before the
      // menu is opened.
      const HMENU popup = i.popup;
      QObject::connect(sub, &QMenu::aboutToShow, sub, [sub, popup, owner] {
        // The owner is asked first, and synchronously, so that its changes are in the item tree
        // before the actions are updated below.
        if (find(owner) != nullptr)
          send(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), 0);
        // The handler may have changed checks and greys.
        if (!liveMenu(popup)) return;
        const auto actions = sub->actions();
        std::size_t k = 0;
        // Pairs actions with items by order instead of rebuilding a menu that is about to open.
        // For A, separator, B the index k runs 0, 1, 2; an item separator without an action of its
        // own is stepped over so that later pairs still match.
        for (QAction* a : actions) {
          while (k < popup->items.size() && (popup->items[k].flags & MF_SEPARATOR) != 0 &&
                 !a->isSeparator())
            ++k;
          if (k >= popup->items.size()) break;
          if (!a->isSeparator() && a->menu() == nullptr) setupAction(a, popup->items[k]);
          ++k;
        }
      });
      addItems(sub, i.popup, owner, post, chosen);
      continue;
    }
    QAction* a = new QAction(displayText(i), target);
    setupAction(a, i);
    const UINT id = i.id;
    QObject::connect(a, &QAction::triggered, a, [owner, id, post, chosen] {
      if (chosen) chosen(id);
      // Checked when the item is chosen, since the owner may be gone or blocked by then. Posting
      // lets the command run from the message queue and not inside Qt's signal.
      if (post && find(owner) != nullptr && !inputBlocked(owner))
        PostMessage(owner, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0), 0);
    });
    target->addAction(a);
  }
}

bool anyMenuShowing(QMenuBar* bar) {
  const auto children = bar->findChildren<QMenu*>();
  return std::any_of(children.begin(), children.end(), [](QMenu* m) { return m->isVisible(); });
}

// Cuts a menu text down to what a person would call the item: "Open...\tCtrl+O" becomes "Open".
QString plainMenuText(const std::string& text) {
  QString t = stripMnemonic(toQt(text));
  const qsizetype tab = t.indexOf(u'\t');
  if (tab >= 0) t = t.left(tab);
  t = t.trimmed();
  while (t.endsWith(u'.')) t.chop(1);
  return t.trimmed();
}

// The copies of the system menu that windows have asked for to change
// (GetSystemMenu); a window without one shows the standard menu.
std::map<HWND, HMENU>& systemMenuCopies() {
  static auto* copies = new std::map<HWND, HMENU>;  // kept for the whole run
  return *copies;
}

HMENU standardSystemMenu() {
  HMENU m = newMenu(true);
  auto add = [m](UINT flags, UINT id, const char* text) {
    HMENU__::Item i;
    i.flags = flags;
    i.id = id;
    if (text != nullptr) i.text = text;
    m->items.push_back(std::move(i));
  };
  add(MF_STRING, SC_RESTORE, "&Restore");
  add(MF_STRING, SC_MOVE, "&Move");
  add(MF_STRING, SC_SIZE, "&Size");
  add(MF_STRING, SC_MINIMIZE, "Mi&nimize");
  add(MF_STRING, SC_MAXIMIZE, "Ma&ximize");
  add(MF_SEPARATOR, 0, nullptr);
  add(MF_STRING, SC_CLOSE, "&Close\tAlt+F4");
  return m;
}

// The standard commands a window cannot carry out are grey, as its styles
// and state say.
void greySystemCommands(HMENU m, const Window& w) {
  const bool iconic = w.frame && w.frame->isWindow() && w.frame->isMinimized();
  const bool zoomed = w.frame && w.frame->isWindow() && w.frame->isMaximized();
  for (auto& i : m->items) {
    bool grey = false;
    switch (i.id) {
      case SC_RESTORE:
        grey = !iconic && !zoomed;
        break;
      case SC_MOVE:
        grey = zoomed;
        break;
      case SC_SIZE:
        grey = (w.style & WS_THICKFRAME) == 0 || iconic || zoomed;
        break;
      case SC_MINIMIZE:
        grey = (w.style & WS_MINIMIZEBOX) == 0 || iconic;
        break;
      case SC_MAXIMIZE:
        grey = (w.style & WS_MAXIMIZEBOX) == 0 || zoomed;
        break;
      default:
        // Continues the loop, not just the switch: SC_CLOSE and items a program added keep the
        // flags they have.
        continue;
    }
    if ((i.flags & MF_POPUP) != 0 || (i.flags & MF_SEPARATOR) != 0) continue;
    // Sets or clears the grey state at every showing, because a window's own copy still carries
    // the flags of the last time.
    i.flags = (i.flags & ~(MF_GRAYED | MF_DISABLED)) | (grey ? MF_GRAYED : 0);
  }
}

}  // namespace

bool liveMenu(HMENU menu) { return menu != nullptr && menus().count(menu) != 0; }

void showSystemMenu(HWND hwnd) {
  Window* w = find(hwnd);
  if (w == nullptr || (w->style & WS_SYSMENU) == 0 || !w->frame) return;
  auto& copies = systemMenuCopies();
  auto it = copies.find(hwnd);
  // A copy that the program has since destroyed counts as none. This flag also decides who frees
  // the menu: a standard one lives for this showing, a copy stays with the window.
  const bool own = it != copies.end() && liveMenu(it->second);
  HMENU menu = own ? it->second : standardSystemMenu();
  // A window that has emptied its system menu shows none.
  if (!menu->items.empty()) {
    greySystemCommands(menu, *w);
    const QPoint at = w->frame->mapToGlobal(QPoint(0, 0));
    // TPM_RETURNCMD keeps TrackPopupMenu from posting WM_COMMAND, so the choice can go out as
    // WM_SYSCOMMAND.
    const UINT chosen = static_cast<UINT>(
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_LEFTALIGN, at.x(), at.y(), 0, hwnd, nullptr));
    // The window is looked up again because it may have been destroyed while the menu was open.
    if (chosen != 0 && find(hwnd) != nullptr)
      PostMessage(hwnd, WM_SYSCOMMAND, static_cast<WPARAM>(chosen), 0);
  }
  if (!own) freeMenu(menu);
}

void fillQtMenu(QMenu* menu, HMENU source, HWND owner, bool post) {
  addItems(menu, source, owner, post, {});
}

void rebuildMenuBar(HWND hwnd) {
  Window* w = find(hwnd);
  if (w == nullptr || !w->menuBar) return;
  QMenuBar* bar = w->menuBar;
  if (anyMenuShowing(bar)) {
    // Rebuilding under an open menu would take away the entry it hangs from, so the attempt is
    // repeated from the event loop until no menu shows. With the bar as context, the timer call is
    // dropped if the bar is deleted first.
    QTimer::singleShot(0, bar, [hwnd] { rebuildMenuBar(hwnd); });
    return;
  }
  bar->clear();
  if (liveMenu(w->menu)) addItems(bar, w->menu, hwnd, true, {});
}

void refreshMenusShowing(HMENU menu) {
  for (HWND h : allWindows()) {
    Window* w = find(h);
    // The search starts at each window's root menu, so a change in a submenu rebuilds the whole
    // bar. A popup that hangs in no bar causes no work.
    if (w != nullptr && w->menuBar && w->menu != nullptr && contains(w->menu, menu))
      rebuildMenuBar(h);
  }
}

void attachMenuBar(Window& w) {
  if (!w.frame || w.kind != Kind::Painted) return;
  if (w.menu == nullptr) {
    // Deleted later because this may run inside a handler of the bar itself. The pointer is
    // cleared at once, so rebuildMenuBar leaves the old bar alone.
    if (w.menuBar) w.menuBar->deleteLater();
    w.menuBar = nullptr;
    return;
  }
  if (!w.menuBar) {
    w.menuBar = new QMenuBar(w.frame);
    w.menuBar->setNativeMenuBar(false);
    // A click on the bar must not take the Qt focus from the control in use.
    w.menuBar->setFocusPolicy(Qt::NoFocus);
    // The window's title bar is the window manager's, with a menu of its
    // own; the layer's system menu opens from a right click on the menu bar
    // (and from Alt+Space, through DefWindowProc).
    w.menuBar->setContextMenuPolicy(Qt::CustomContextMenu);
    const HWND h = w.handle();
    QObject::connect(w.menuBar, &QWidget::customContextMenuRequested, w.menuBar, [h] {
      if (find(h) != nullptr && !inputBlocked(h)) showSystemMenu(h);
    });
  }
  rebuildMenuBar(w.handle());
}

UINT findMenuCommand(HMENU menu, const QString& text) {
  if (!liveMenu(menu)) return 0;
  const QString wanted = text.trimmed();
  for (const auto& i : menu->items) {
    if (i.popup != nullptr) {
      // Popups are searched where they stand, so the first match in reading order wins. Since 0
      // means "not found", an item whose id is 0 cannot be reported.
      if (UINT id = findMenuCommand(i.popup, text); id != 0) return id;
      continue;
    }
    if ((i.flags & MF_SEPARATOR) != 0) continue;
    if (plainMenuText(i.text).compare(wanted, Qt::CaseInsensitive) == 0) return i.id;
    // plainMenuText has removed the item's trailing dots, so a wanted "Save as..." matches only
    // after losing its own.
    QString w2 = wanted;
    while (w2.endsWith(u'.')) w2.chop(1);
    if (plainMenuText(i.text).compare(w2.trimmed(), Qt::CaseInsensitive) == 0) return i.id;
  }
  return 0;
}

bool menuItemEnabled(HMENU menu, UINT id) {
  HMENU__::Item* i = itemAt(menu, id, MF_BYCOMMAND);
  // An unknown id counts as disabled. Only the item's own flags are read, not those of a greyed
  // popup above it.
  return i != nullptr && (i->flags & (MF_GRAYED | MF_DISABLED)) == 0;
}

}  // namespace win32::detail

namespace win32 {
using namespace detail;

HMENU CreateMenu() { return newMenu(false); }
HMENU CreatePopupMenu() { return newMenu(true); }

BOOL DestroyMenu(HMENU menu) {
  if (!liveMenu(menu)) return FALSE;
  // Windows let go of the menu before it is freed. The null menu is what makes attachMenuBar
  // remove the bar.
  for (HWND h : allWindows()) {
    Window* w = find(h);
    if (w != nullptr && w->menu == menu) {
      w->menu = nullptr;
      attachMenuBar(*w);
    }
  }
  freeMenu(menu);
  return TRUE;
}

HMENU LoadMenu(HINSTANCE instance, LPCSTR name) {
  const MenuTemplate* t = FindMenuResource(instance, name);
  if (t == nullptr) return nullptr;
  // Builds a new tree at each call, so changing one loaded menu does not affect another.
  return fromTemplate(*t, false);
}

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCSTR text) {
  if (!liveMenu(menu)) return FALSE;
  HMENU__::Item i;
  // MF_BYPOSITION tells how to read the position argument and is no property of the item, so it is
  // not stored.
  i.flags = flags & ~MF_BYPOSITION;
  // From here on the popup belongs to the new item, and freeing the menu frees it too.
  if ((flags & MF_POPUP) != 0)
    i.popup = reinterpret_cast<HMENU>(idOrPopup);
  else
    i.id = static_cast<UINT>(idOrPopup);
  if ((flags & MF_SEPARATOR) == 0 && text != nullptr) i.text = text;
  HMENU target = menu;
  std::size_t at = menu->items.size();
  // Positions past the end append: 9 in a menu of three items becomes 3. A position of -1 appends
  // with or without MF_BYPOSITION, which AppendMenu relies on.
  if ((flags & MF_BYPOSITION) != 0) {
    at = position == static_cast<UINT>(-1) ? menu->items.size()
                                           : std::min<std::size_t>(position, menu->items.size());
  } else if (position != static_cast<UINT>(-1)) {
    // The command may sit in a submenu; the new item then goes in front of it there, not into the
    // menu passed in.
    target = ownerOfItem(menu, position, MF_BYCOMMAND);
    if (target == nullptr) return FALSE;
    for (std::size_t k = 0; k < target->items.size(); ++k)
      if (target->items[k].id == position) at = k;
  }
  target->items.insert(target->items.begin() + static_cast<std::ptrdiff_t>(at), std::move(i));
  refreshMenusShowing(menu);
  return TRUE;
}

BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR idOrPopup, LPCSTR text) {
  return InsertMenu(menu, static_cast<UINT>(-1), flags | MF_BYPOSITION, idOrPopup, text);
}

BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCSTR text) {
  HMENU__::Item* i = itemAt(menu, position, flags);
  if (i == nullptr) return FALSE;
  // The flags are replaced, not merged, so a tick or grey state not given again is lost.
  i->flags = flags & ~MF_BYPOSITION;
  if ((flags & MF_POPUP) != 0)
    i->popup = reinterpret_cast<HMENU>(idOrPopup);
  else
    i->id = static_cast<UINT>(idOrPopup);
  i->text = (flags & MF_SEPARATOR) == 0 && text != nullptr ? text : "";
  refreshMenusShowing(menu);
  return TRUE;
}

namespace {

BOOL removeItem(HMENU menu, UINT position, UINT flags, bool destroy) {
  HMENU target = ownerOfItem(menu, position, flags);
  if (target == nullptr) return FALSE;
  for (std::size_t k = 0; k < target->items.size(); ++k) {
    const bool hit = (flags & MF_BYPOSITION) != 0
                         ? k == position
                         : (target->items[k].id == position && target->items[k].popup == nullptr);
    if (!hit) continue;
    // This is the difference between the two callers: DeleteMenu frees a popup along with its
    // item, while RemoveMenu leaves it alive for the program to reuse or destroy.
    if (destroy && target->items[k].popup != nullptr) freeMenu(target->items[k].popup);
    target->items.erase(target->items.begin() + static_cast<std::ptrdiff_t>(k));
    refreshMenusShowing(menu);
    return TRUE;
  }
  return FALSE;
}

}  // namespace

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) {
  return removeItem(menu, position, flags, true);
}
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) {
  return removeItem(menu, position, flags, false);
}

HMENU GetMenu(HWND hwnd) {
  Window* w = find(hwnd);
  // Child windows have no menu bar, so they report none here and SetMenu refuses them.
  return w != nullptr && (w->style & WS_CHILD) == 0 ? w->menu : nullptr;
}

BOOL SetMenu(HWND hwnd, HMENU menu) {
  Window* w = find(hwnd);
  if (w == nullptr || (w->style & WS_CHILD) != 0) return FALSE;
  w->menu = liveMenu(menu) ? menu : nullptr;
  // The order matters: the bar takes height from the client area, so the layout follows it, and
  // the client size is noted once the layout is done.
  attachMenuBar(*w);
  layoutFrame(*w);
  noteClientSize(*w);
  return TRUE;
}

BOOL DrawMenuBar(HWND hwnd) {
  rebuildMenuBar(hwnd);
  return IsWindow(hwnd);
}

HMENU GetSubMenu(HMENU menu, int position) {
  if (!liveMenu(menu) || position < 0 || static_cast<std::size_t>(position) >= menu->items.size())
    return nullptr;
  return menu->items[static_cast<std::size_t>(position)].popup;
}

HMENU GetSystemMenu(HWND hwnd, BOOL revert) {
  if (!IsWindow(hwnd)) return nullptr;
  auto& copies = systemMenuCopies();
  if (revert != FALSE) {
    // Back to the standard menu: the window's own copy goes.
    if (auto it = copies.find(hwnd); it != copies.end()) {
      freeMenu(it->second);
      copies.erase(it);
    }
    return nullptr;
  }
  // The first request creates an empty entry, which liveMenu rejects, so a standard menu is made
  // for it. Later calls return that same copy with the program's changes, or a new one if the
  // program destroyed it.
  HMENU& m = copies[hwnd];
  if (!liveMenu(m)) m = standardSystemMenu();
  return m;
}

int GetMenuItemCount(HMENU menu) {
  return liveMenu(menu) ? static_cast<int>(menu->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
  if (!liveMenu(menu) || position < 0 || static_cast<std::size_t>(position) >= menu->items.size())
    return static_cast<UINT>(-1);
  const auto& i = menu->items[static_cast<std::size_t>(position)];
  // A popup has no command id and answers -1, the same value as a bad position.
  return i.popup != nullptr ? static_cast<UINT>(-1) : i.id;
}

int GetMenuString(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags) {
  HMENU__::Item* i = itemAt(menu, item, flags);
  if (i == nullptr) return 0;
  // Without a buffer the full length is returned, not counting the closing zero.
  if (buffer == nullptr || size <= 0) return static_cast<int>(i->text.size());
  // One byte is kept for the closing zero: "Open" with size 4 is stored as "Ope" and returns 3.
  const std::size_t n = std::min<std::size_t>(i->text.size(), static_cast<std::size_t>(size - 1));
  std::copy_n(i->text.data(), n, buffer);
  buffer[n] = '\0';
  return static_cast<int>(n);
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT check) {
  // The one argument carries both the lookup mode (MF_BYPOSITION) and the new state (MF_CHECKED).
  HMENU__::Item* i = itemAt(menu, item, check);
  if (i == nullptr) return static_cast<DWORD>(-1);
  const DWORD old = (i->flags & MF_CHECKED) != 0 ? MF_CHECKED : MF_UNCHECKED;
  if ((check & MF_CHECKED) != 0)
    i->flags |= MF_CHECKED;
  else
    i->flags &= ~MF_CHECKED;
  refreshMenusShowing(menu);
  return old;
}

BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable) {
  HMENU__::Item* i = itemAt(menu, item, enable);
  // -1 is kept apart from 0, which means that the item was enabled before.
  if (i == nullptr) return -1;
  const BOOL old = static_cast<BOOL>(i->flags & (MF_GRAYED | MF_DISABLED));
  i->flags = (i->flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
  refreshMenusShowing(menu);
  return old;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
  HMENU__::Item* i = itemAt(menu, item, flags);
  if (i == nullptr) return static_cast<UINT>(-1);
  UINT state = i->flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR | MF_POPUP |
                           MF_MENUBARBREAK | MF_MENUBREAK | MF_HELP);
  // For a popup the high byte holds its item count and the low byte its flags: MF_POPUP (0x10)
  // with 3 items gives 0x0310.
  if (i->popup != nullptr)
    state = (state & 0xFF) | (static_cast<UINT>(i->popup->items.size()) << 8);
  return state;
}

BOOL CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags) {
  BOOL any = FALSE;
  for (UINT k = first; k <= last; ++k) {
    HMENU__::Item* i = itemAt(menu, k, flags);
    // Gaps in the range are passed over; the result is TRUE if at least one item was found.
    if (i == nullptr) continue;
    any = TRUE;
    if (k == check)
      i->flags |= MF_CHECKED;
    else
      i->flags &= ~MF_CHECKED;
  }
  refreshMenusShowing(menu);
  return any;
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
  if (!liveMenu(menu) || !IsWindow(owner)) return FALSE;
  send(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0);
  // The owner's WM_INITMENUPOPUP handler may have destroyed the menu.
  if (!liveMenu(menu)) return FALSE;
  UINT chosen = 0;
  QString answerText;
  QString source;
  // With scripted answers no Qt menu opens. A number is taken as the command id, other text is
  // looked up with findMenuCommand, and no answer at all counts as a cancelled menu.
  if (platform::gui::answersScripted()) {
    const std::optional<platform::gui::Answer> answer = platform::gui::takeAnswer();
    source = answer ? answer->origin : QStringLiteral("default");
    if (answer) {
      answerText = answer->button;
      bool isNumber = false;
      const UINT id = answer->button.toUInt(&isNumber);
      chosen = isNumber ? id : findMenuCommand(menu, answer->button);
      // A greyed command cannot be chosen by script either. Ids that are not in the menu fail the
      // same test.
      if (chosen != 0 && !menuItemEnabled(menu, chosen)) chosen = 0;
    }
  } else {
    QMenu popup;
    QWidget* parent = nullptr;
    if (Window* w = find(owner); w != nullptr) parent = w->frame;
    popup.setParent(parent, Qt::Popup);
    // Posting is off so that the command is reported once, by the code at the end of this
    // function.
    addItems(&popup, menu, owner, false, [&chosen](UINT id) { chosen = id; });
    popup.exec(QPoint(x, y));
    source = QStringLiteral("user");
    answerText = QString::number(chosen);
  }
  platform::gui::TranscriptRecord record;
  record.kind = QStringLiteral("menu");
  QStringList items;
  for (const auto& i : menu->items)
    if ((i.flags & MF_SEPARATOR) == 0) items << stripMnemonic(toQt(i.text));
  record.text = items.join(QLatin1Char('|'));
  // Says "Cancel" whenever no command came out, even if the script named an item that was greyed
  // or not found.
  record.answer = chosen == 0 ? QStringLiteral("Cancel") : answerText;
  record.source = source;
  platform::gui::appendTranscript(record);
  // The BOOL carries the command id in this mode, with 0 for no choice, and no WM_COMMAND is
  // posted.
  if ((flags & TPM_RETURNCMD) != 0) return static_cast<BOOL>(chosen);
  if (chosen != 0 && (flags & TPM_NONOTIFY) == 0)
    PostMessage(owner, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(chosen), 0), 0);
  return chosen != 0 ? TRUE : FALSE;
}

HACCEL CreateAcceleratorTable(const ACCEL* entries, int count) {
  if (entries == nullptr || count <= 0) return nullptr;
  auto* t = new HACCEL__;
  // The entries are copied, so the caller's array may go away afterwards.
  t->entries.assign(entries, entries + count);
  accelerators().insert(t);
  return t;
}

BOOL DestroyAcceleratorTable(HACCEL table) {
  // erase both tests and removes the handle, so destroying a table twice returns FALSE without a
  // second delete.
  if (accelerators().erase(table) == 0) return FALSE;
  delete table;
  return TRUE;
}

int TranslateAccelerator(HWND hwnd, HACCEL table, MSG* msg) {
  if (accelerators().count(table) == 0 || msg == nullptr || !IsWindow(hwnd) || inputBlocked(hwnd))
    return 0;
  const bool keyDown = msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN;
  const bool character = msg->message == WM_CHAR || msg->message == WM_SYSCHAR;
  if (!keyDown && !character) return 0;
  // The modifiers held when the key was queued; by now the user may have let go of them.
  const BYTE mods = modifiersOfInput(msg->layerInput);
  for (const ACCEL& a : table->entries) {
    const bool virtualKey = (a.fVirt & FVIRTKEY) != 0;
    if (virtualKey) {
      if (!keyDown || a.key != msg->wParam) continue;
      // Shift, Ctrl and Alt must match exactly, so an entry for Ctrl+S does not fire on
      // Ctrl+Shift+S.
      if ((a.fVirt & (FSHIFT | FCONTROL | FALT)) != mods) continue;
    } else {
      if (!character || a.key != msg->wParam) continue;
      // Shift and Ctrl have already shaped the character itself, so Alt alone is compared.
      if ((a.fVirt & FALT) != (mods & FALT)) continue;
    }
    HMENU menu = GetMenu(hwnd);
    // A greyed command uses up the key without sending anything. A command that is in no menu is
    // still sent.
    if (menu != nullptr && itemAt(menu, a.cmd, MF_BYCOMMAND) != nullptr &&
        !menuItemEnabled(menu, a.cmd))
      return 1;
    // The 1 in the high word marks an accelerator; menu choices are posted with 0 there. It is
    // sent, not posted, so the command has run by the time this returns.
    send(hwnd, WM_COMMAND, MAKEWPARAM(a.cmd, 1), 0);
    return 1;
  }
  return 0;
}

}  // namespace win32
