// List boxes (QListWidget) and combo boxes (QComboBox).
#include <QComboBox>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <cstring>

#include "platform/base/text.h"
#include "platform/win/src/controls.h"
#include "platform/win/src/procs.h"

namespace win32::detail {
namespace {

// Gives list boxes and combo boxes their Windows behaviour on top of QListWidget and QComboBox.
// The make functions set up the widget from the window's style bits and connect Qt signals to
// parent notifications, while the two window procedures turn LB_ and CB_ messages into calls on
// the widget. Messages that change the items or the selection block the widget's signals
// meanwhile, so the parent is not notified of changes it made itself. Qt holds the item texts;
// ControlState holds the list's item data and horizontal extent, so itemData must gain and lose an
// entry along with each row.
QListWidget* listOf(Window& w) { return qobject_cast<QListWidget*>(w.frame.data()); }
QComboBox* comboOf(Window& w) { return qobject_cast<QComboBox*>(w.frame.data()); }

std::string itemBytes(Window& w, const QString& text) { return fromQt(text, w.font); }

// Gives the place after any equal texts, so duplicates keep the order they were added in: "B" into
// a, b, c goes to 2. The items must already be in order, as the scan stops at the first greater
// one.
int sortedPosition(const QStringList& items, const QString& text) {
  int at = 0;
  while (at < items.size() && items[at].compare(text, Qt::CaseInsensitive) <= 0) ++at;
  return at;
}

QStringList texts(QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

int findString(const QStringList& items, int start, const QString& text, bool exact) {
  const int n = static_cast<int>(items.size());
  if (n == 0) return static_cast<int>(LB_ERR);
  // The search begins after start and wraps round, so start itself is tried last: with 4 items and
  // start 2 the order is 3, 0, 1, 2. A start of -1 or past the end begins at 0 and still covers
  // the whole list.
  const int first = (start < 0 || start >= n) ? 0 : start + 1;
  for (int k = 0; k < n; ++k) {
    const int i = (first + k) % n;
    const bool hit = exact ? items[i].compare(text, Qt::CaseInsensitive) == 0
                           : items[i].startsWith(text, Qt::CaseInsensitive);
    if (hit) return i;
  }
  return static_cast<int>(LB_ERR);
}

bool notifies(const Window& w) { return (w.style & LBS_NOTIFY) != 0; }

// Depends on both the extent and the viewport width, so it runs again on LB_SETHORIZONTALEXTENT
// and on WM_SIZE.
void updateHorizontalBar(Window& w) {
  QListWidget* list = listOf(w);
  if (list == nullptr) return;
  const bool wanted =
      (w.style & WS_HSCROLL) != 0 && w.control->horizontalExtent > list->viewport()->width();
  list->setHorizontalScrollBarPolicy(wanted ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

// Items drawn as a Windows list box draws them: the text two pixels in from
// the left edge and whole (clipped by the box, never shortened with an
// ellipsis), so that lines a program wrapped to the box's width show every
// word; highlighted while selected.
class ListItemPainter : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    const QPalette::ColorGroup group =
        (option.state & QStyle::State_Enabled) != 0 ? QPalette::Normal : QPalette::Disabled;
    if (selected) painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
    // The view hands the same painter to one item after another, so the font and pen set here must
    // not leak into the next.
    painter->save();
    painter->setFont(option.font);
    painter->setPen(
        option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(option.rect.adjusted(2, 0, 0, 0),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
  }
};

}  // namespace

QWidget* makeListBox(Window& w, QWidget* parent) {
  auto* list = new QListWidget(parent);
  // The lambdas capture the handle rather than the Window and look it up at each signal, so a
  // signal that comes after the window is gone does nothing.
  const HWND h = w.handle();
  list->setUniformItemSizes(true);
  // setItemDelegate does not take ownership; the list as parent deletes the delegate.
  list->setItemDelegate(new ListItemPainter(list));
  // LBS_NOSEL is tested first and wins when both selection styles are set.
  list->setSelectionMode((w.style & LBS_NOSEL) != 0         ? QAbstractItemView::NoSelection
                         : (w.style & LBS_MULTIPLESEL) != 0 ? QAbstractItemView::MultiSelection
                                                            : QAbstractItemView::SingleSelection);
  list->setVerticalScrollBarPolicy((w.style & WS_VSCROLL) == 0            ? Qt::ScrollBarAlwaysOff
                                   : (w.style & LBS_DISABLENOSCROLL) != 0 ? Qt::ScrollBarAlwaysOn
                                                                          : Qt::ScrollBarAsNeeded);
  // Off until a program sets an extent wider than the box; updateHorizontalBar then turns it on.
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  if ((w.style & WS_BORDER) == 0 && (w.exStyle & WS_EX_CLIENTEDGE) == 0)
    list->setFrameShape(QFrame::NoFrame);
  QObject::connect(list, &QListWidget::currentRowChanged, list, [h](int) {
    Window* live = find(h);
    if (live != nullptr && live->control && notifies(*live)) notifyParent(*live, LBN_SELCHANGE);
  });
  QObject::connect(list, &QListWidget::itemDoubleClicked, list, [h](QListWidgetItem*) {
    Window* live = find(h);
    if (live != nullptr && live->control && notifies(*live)) notifyParent(*live, LBN_DBLCLK);
  });
  return list;
}

QWidget* makeComboBox(Window& w, QWidget* parent) {
  auto* combo = new QComboBox(parent);
  // The low two bits hold the kind: 1 is CBS_SIMPLE, 2 CBS_DROPDOWN and 3 CBS_DROPDOWNLIST, which
  // stays read-only.
  const DWORD kind = w.style & 0x3;
  combo->setEditable(kind == CBS_DROPDOWN || kind == CBS_SIMPLE);
  const HWND h = w.handle();
  QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [h](int) {
    Window* live = find(h);
    // Sent whatever the style, as there is no combo counterpart here to the LBS_NOTIFY test of
    // list boxes.
    if (live != nullptr && live->control) notifyParent(*live, CBN_SELCHANGE);
  });
  return combo;
}

LRESULT ListBoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = find(hwnd);
  if (w == nullptr || !w->control) return DefWindowProc(hwnd, msg, wParam, lParam);
  QListWidget* list = listOf(*w);
  if (list == nullptr) return DefWindowProc(hwnd, msg, wParam, lParam);
  ControlState& state = *w->control;
  const int count = list->count();
  // Compares as signed, so a -1 passed in wParam is refused. The count was taken on entry, so the
  // check belongs before any insertion or removal.
  const auto validIndex = [count](WPARAM index) {
    return static_cast<std::intptr_t>(index) >= 0 && static_cast<int>(index) < count;
  };
  switch (msg) {
    case LB_ADDSTRING:
    case LB_INSERTSTRING: {
      const char* text = reinterpret_cast<const char*>(lParam);
      const QString t = toQt(text != nullptr ? text : "", w->font);
      int at = count;
      // Sorting applies to LB_ADDSTRING alone; LB_INSERTSTRING keeps the place it is given even in
      // a sorted box.
      if (msg == LB_ADDSTRING && (w->style & LBS_SORT) != 0) at = sortedPosition(texts(list), t);
      if (msg == LB_INSERTSTRING) {
        const auto index = static_cast<std::intptr_t>(wParam);
        // With three rows, index 3 and any negative index append, while 4 fails and changes
        // nothing.
        if (index > count) return LB_ERR;
        at = index < 0 ? count : static_cast<int>(index);
      }
      QuietChange quiet(state);
      // Inserting the first row or shifting the current one can raise currentRowChanged, which
      // would reach the parent as LBN_SELCHANGE.
      const QSignalBlocker block(list);
      list->insertItem(at, t);
      state.itemData.insert(state.itemData.begin() + at, 0);
      return at;
    }
    case LB_DELETESTRING: {
      if (!validIndex(wParam)) return LB_ERR;
      QuietChange quiet(state);
      const QSignalBlocker block(list);
      // takeItem hands the item over to the caller, so it has to be deleted here.
      delete list->takeItem(static_cast<int>(wParam));
      state.itemData.erase(state.itemData.begin() + static_cast<std::ptrdiff_t>(wParam));
      return list->count();
    }
    case LB_RESETCONTENT: {
      QuietChange quiet(state);
      const QSignalBlocker block(list);
      list->clear();
      state.itemData.clear();
      return 0;
    }
    case LB_SETCURSEL: {
      QuietChange quiet(state);
      const QSignalBlocker block(list);
      const auto index = static_cast<std::intptr_t>(wParam);
      // Passing -1 is the normal way to clear the selection, and it too returns LB_ERR; the value
      // does not mean that the clearing failed.
      if (index < 0 || index >= count) {
        list->clearSelection();
        list->setCurrentRow(-1);
        return LB_ERR;
      }
      list->setCurrentRow(static_cast<int>(index));
      // Qt keeps the current row and the selected rows apart, so the row is also selected
      // explicitly.
      list->item(static_cast<int>(index))->setSelected(true);
      list->scrollToItem(list->item(static_cast<int>(index)));
      return index;
    }
    case LB_GETCURSEL: {
      const int row = list->currentRow();
      // The current row can be unselected, for example after LB_SETSEL. The first row Qt lists as
      // selected is then the answer, or LB_ERR if there is none.
      if (row < 0 || row >= count || !list->item(row)->isSelected()) {
        const auto selected = list->selectedItems();
        return selected.isEmpty() ? LB_ERR : list->row(selected.front());
      }
      return row;
    }
    case LB_GETSEL:
      return validIndex(wParam) ? (list->item(static_cast<int>(wParam))->isSelected() ? 1 : 0)
                                : LB_ERR;
    case LB_SETSEL: {
      QuietChange quiet(state);
      const QSignalBlocker block(list);
      // The parameters are the other way round from the neighbouring messages: wParam is the new
      // state and lParam the row, with -1 for all rows.
      const auto index = static_cast<std::intptr_t>(lParam);
      if (index == -1) {
        for (int i = 0; i < count; ++i) list->item(i)->setSelected(wParam != 0);
        return 0;
      }
      if (index < 0 || index >= count) return LB_ERR;
      list->item(static_cast<int>(index))->setSelected(wParam != 0);
      return 0;
    }
    case LB_GETTEXT: {
      if (!validIndex(wParam) || lParam == 0) return LB_ERR;
      const std::string bytes = itemBytes(*w, list->item(static_cast<int>(wParam))->text());
      char* out = reinterpret_cast<char*>(lParam);
      // The closing zero is copied but not counted in the result. The caller must provide the
      // LB_GETTEXTLEN length plus one byte; both messages convert through itemBytes, so their
      // lengths agree.
      std::memcpy(out, bytes.c_str(), bytes.size() + 1);
      return static_cast<LRESULT>(bytes.size());
    }
    case LB_GETTEXTLEN:
      if (!validIndex(wParam)) return LB_ERR;
      return static_cast<LRESULT>(
          itemBytes(*w, list->item(static_cast<int>(wParam))->text()).size());
    case LB_GETCOUNT:
      return count;
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
    case LB_SELECTSTRING: {
      const char* text = reinterpret_cast<const char*>(lParam);
      const int found =
          findString(texts(list), static_cast<int>(static_cast<std::intptr_t>(wParam)),
                     toQt(text != nullptr ? text : "", w->font), msg == LB_FINDSTRINGEXACT);
      if (msg == LB_SELECTSTRING && found >= 0)
        ListBoxProc(hwnd, LB_SETCURSEL, static_cast<WPARAM>(found), 0);
      return found;
    }
    case LB_SETITEMDATA:
      if (!validIndex(wParam)) return LB_ERR;
      state.itemData[wParam] = lParam;
      return 0;
    case LB_GETITEMDATA:
      if (!validIndex(wParam)) return LB_ERR;
      return state.itemData[wParam];
    case LB_SETHORIZONTALEXTENT:
      state.horizontalExtent = static_cast<int>(wParam);
      updateHorizontalBar(*w);
      return 0;
    case LB_GETHORIZONTALEXTENT:
      return state.horizontalExtent;
    case LB_SETTOPINDEX:
      if (!validIndex(wParam)) return LB_ERR;
      list->scrollToItem(list->item(static_cast<int>(wParam)), QAbstractItemView::PositionAtTop);
      return 0;
    case LB_GETTOPINDEX: {
      QListWidgetItem* top = list->itemAt(QPoint(1, 1));
      // An empty list has no item at the top and reports 0.
      return top != nullptr ? list->row(top) : 0;
    }
    case LB_GETITEMRECT: {
      if (!validIndex(wParam) || lParam == 0) return LB_ERR;
      // RECT edges are exclusive, while QRect::right() is left + width - 1. A row at 0 that is 100
      // wide must give 100, not 99, so the edges are built from width and height.
      const QRect r = list->visualItemRect(list->item(static_cast<int>(wParam)));
      *reinterpret_cast<RECT*>(lParam) =
          RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
      return 0;
    }
    case WM_SETFOCUS:
      if (notifies(*w)) notifyParent(*w, LBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      if (notifies(*w)) notifyParent(*w, LBN_KILLFOCUS);
      return 0;
    case WM_SIZE:
      updateHorizontalBar(*w);
      return 0;
    case WM_GETDLGCODE:
      // Tells dialog key handling to leave arrow keys and characters to the box.
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    default:
      return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

LRESULT ComboBoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = find(hwnd);
  if (w == nullptr || !w->control) return DefWindowProc(hwnd, msg, wParam, lParam);
  QComboBox* combo = comboOf(*w);
  if (combo == nullptr) return DefWindowProc(hwnd, msg, wParam, lParam);
  ControlState& state = *w->control;
  const int count = combo->count();
  switch (msg) {
    case CB_ADDSTRING: {
      const char* text = reinterpret_cast<const char*>(lParam);
      const QString t = toQt(text != nullptr ? text : "", w->font);
      QStringList items;
      for (int i = 0; i < count; ++i) items << combo->itemText(i);
      const int at = (w->style & CBS_SORT) != 0 ? sortedPosition(items, t) : count;
      QuietChange quiet(state);
      const QSignalBlocker block(combo);
      combo->insertItem(at, t);
      // Qt makes the first item of an empty combo current by itself; a Windows combo box has no
      // selection until one is set.
      if (count == 0) combo->setCurrentIndex(-1);
      return at;
    }
    case CB_RESETCONTENT: {
      QuietChange quiet(state);
      const QSignalBlocker block(combo);
      combo->clear();
      return 0;
    }
    case CB_SETCURSEL: {
      QuietChange quiet(state);
      const QSignalBlocker block(combo);
      const auto index = static_cast<std::intptr_t>(wParam);
      // As in the list box, -1 clears the selection and still returns the error value.
      if (index < 0 || index >= count) {
        combo->setCurrentIndex(-1);
        return CB_ERR;
      }
      combo->setCurrentIndex(static_cast<int>(index));
      return index;
    }
    case CB_GETCURSEL:
      return combo->currentIndex() < 0 ? CB_ERR : combo->currentIndex();
    case CB_GETCOUNT:
      return count;
    case CB_GETLBTEXT: {
      const auto index = static_cast<std::intptr_t>(wParam);
      if (index < 0 || index >= count || lParam == 0) return CB_ERR;
      const std::string bytes = fromQt(combo->itemText(static_cast<int>(index)));
      // Copies the closing zero as well, so the caller's buffer needs one byte more than the
      // length returned.
      std::memcpy(reinterpret_cast<char*>(lParam), bytes.c_str(), bytes.size() + 1);
      return static_cast<LRESULT>(bytes.size());
    }
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    default:
      return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

}  // namespace win32::detail
