/*
 * Keeps the items of list and combo boxes in p_ and mirrors them into Qt widgets, so the lists
 * work with or without a widget. Methods that change the items update p_ first and then call
 * refill, which rebuilds the widget's rows from it. User actions come back through the signal
 * handlers set up in widgetCreated. The shared rule is that listIndex is -1 or a valid row. While
 * syncing_ is set the handlers ignore signals, so the code's own updates are not taken for the
 * user's.
 */
#include "platform/forms/lists.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>

#include "platform/base/text.h"
#include "platform/forms/detail/text.h"
#include "platform/forms/form.h"

namespace forms {

namespace {

// Where a text goes in a sorted list (after equal texts, without regard to case).
template <class Items>
int sortedPosition(const Items& items, const std::string& text) {
  // Stops at the first item that sorts after the text: "b" goes to position 2 in a, B, c. This
  // relies on the items already being in order.
  int i = 0;
  for (const auto& item : items) {
    if (platform::text::compareIgnoreCase(text, item.text) < 0) return i;
    ++i;
  }
  return i;
}

// Called before p_.items is indexed, as the vector access itself checks nothing.
void checkIndex(int index, int count) {
  if (index < 0 || index >= count) throw RuntimeError(381, "Invalid property array index");
}

}  // namespace

// List box.

ListBox::ListBox(Form& form, std::string name, int index)
    : Control(form, ControlKind::ListBox, std::move(name), index) {
  resetProperties();
}

void ListBox::resetProperties() {
  p_ = Props{};
  common().backColor = vbWindowBackground;
  common().foreColor = vbWindowText;
}

void ListBox::copyOwnProperties(const Control& from) { p_ = static_cast<const ListBox&>(from).p_; }

QWidget* ListBox::createWidget(QWidget* parent) {
  auto* l = new QListWidget(parent);
  // The mode is read here, when the widget is made, so MultiSelect has to be set before that.
  l->setSelectionMode(p_.multiSelect == 0   ? QAbstractItemView::SingleSelection
                      : p_.multiSelect == 1 ? QAbstractItemView::MultiSelection
                                            : QAbstractItemView::ExtendedSelection);
  return l;
}

void ListBox::widgetCreated() {
  auto* l = static_cast<QListWidget*>(widget());
  // Filling comes before the handlers are connected, so the first fill raises no onClick.
  refill();
  onSignal(l, &QListWidget::currentRowChanged, [this](int row) {
    if (syncing_) return;
    p_.listIndex = row;
    selectionFromWidget();
    if (onClick) onClick();
  });
  // Selection can change while the current row stays, as when the current item is toggled in a
  // multiple-selection list. This handler records that, without raising onClick.
  onSignal(l, &QListWidget::itemSelectionChanged, [this] {
    if (!syncing_) selectionFromWidget();
  });
}

void ListBox::selectionFromWidget() {
  auto* l = qobject_cast<QListWidget*>(widget());
  if (!l) return;
  for (int i = 0; i < static_cast<int>(p_.items.size()) && i < l->count(); ++i)
    p_.items[static_cast<std::size_t>(i)].selected = l->item(i)->isSelected();
}

void ListBox::refill() {
  auto* l = qobject_cast<QListWidget*>(widget());
  if (!l) return;
  // setSelected and setCurrentRow emit the signals handled in widgetCreated. Without the flag,
  // rebuilding the rows would write back into p_ and could raise onClick.
  syncing_ = true;
  l->clear();
  for (const Item& item : p_.items) {
    auto* w = new QListWidgetItem(detail::shown(common().font, item.text), l);
    w->setSelected(item.selected);
  }
  l->setCurrentRow(p_.listIndex);
  if (p_.listIndex >= 0 && p_.multiSelect == 0) l->item(p_.listIndex)->setSelected(true);
  syncing_ = false;
}

void ListBox::AddItem(const std::string& text, int index) {
  touch();
  const int count = ListCount();
  if (index > count) throw RuntimeError(5, "Invalid procedure call");
  // An explicit index wins over Sorted; a negative one means the sorted place, or the end of an
  // unsorted list.
  int at = index >= 0 ? index : (p_.sorted ? sortedPosition(p_.items, text) : count);
  p_.items.insert(p_.items.begin() + at, Item{text, 0, false});
  // Keeps the same item current: with row 1 current, an insert at 1 moves it to row 2. An index of
  // -1 stays, since at is never negative.
  if (p_.listIndex >= at) ++p_.listIndex;
  p_.newIndex = at;
  refill();
}

void ListBox::RemoveItem(int index) {
  touch();
  checkIndex(index, ListCount());
  p_.items.erase(p_.items.begin() + index);
  // Removing the current item leaves none current; removing an earlier one moves the index down,
  // so 3 becomes 2 when row 1 goes. Neither raises onClick.
  if (p_.listIndex == index)
    p_.listIndex = -1;
  else if (p_.listIndex > index)
    --p_.listIndex;
  refill();
}

void ListBox::Clear() {
  touch();
  p_.items.clear();
  p_.listIndex = -1;
  refill();
}

int ListBox::ListCount() const {
  touch();
  return static_cast<int>(p_.items.size());
}

std::string ListBox::List(int index) const {
  touch();
  // Reading a row that does not exist gives "", whereas writing one raises error 381.
  if (index < 0 || index >= ListCount()) return {};
  return p_.items[static_cast<std::size_t>(index)].text;
}

void ListBox::List(int index, const std::string& text) {
  touch();
  checkIndex(index, ListCount());
  p_.items[static_cast<std::size_t>(index)].text = text;
  refill();
}

int ListBox::ListIndex() const {
  touch();
  return p_.listIndex;
}

// Accepts -1 for no current item. Setting the present value again does nothing, so onClick is
// raised only on a real change and only once the form is loaded.
void ListBox::ListIndex(int v) {
  touch();
  if (v < -1 || v >= ListCount()) throw RuntimeError(380, "Invalid property value");
  if (v == p_.listIndex) return;
  p_.listIndex = v;
  // With single selection the selected flags follow the current row; in the other modes they are
  // independent and stay as they are.
  if (p_.multiSelect == 0)
    for (std::size_t i = 0; i < p_.items.size(); ++i)
      p_.items[i].selected = static_cast<int>(i) == v;
  refill();
  // Comes last, so the handler sees the new index both in p_ and in the widget.
  if (parentForm().IsLoaded() && onClick) onClick();
}

long ListBox::ItemData(int index) const {
  touch();
  checkIndex(index, ListCount());
  return p_.items[static_cast<std::size_t>(index)].data;
}

void ListBox::ItemData(int index, long v) {
  touch();
  checkIndex(index, ListCount());
  p_.items[static_cast<std::size_t>(index)].data = v;
}

bool ListBox::Selected(int index) const {
  touch();
  checkIndex(index, ListCount());
  return p_.items[static_cast<std::size_t>(index)].selected;
}

void ListBox::Selected(int index, bool v) {
  touch();
  checkIndex(index, ListCount());
  // Single selection goes through ListIndex, which keeps flags and current row in step and may
  // raise onClick. Deselecting a row that is not current changes nothing.
  if (p_.multiSelect == 0) {
    if (v)
      ListIndex(index);
    else if (p_.listIndex == index)
      ListIndex(-1);
    return;
  }
  p_.items[static_cast<std::size_t>(index)].selected = v;
  refill();
}

int ListBox::SelCount() const {
  touch();
  return static_cast<int>(
      std::count_if(p_.items.begin(), p_.items.end(), [](const Item& i) { return i.selected; }));
}

int ListBox::MultiSelect() const {
  touch();
  return p_.multiSelect;
}
void ListBox::MultiSelect(int v) {
  touch();
  p_.multiSelect = std::clamp(v, 0, 2);
}
bool ListBox::Sorted() const {
  touch();
  return p_.sorted;
}
void ListBox::Sorted(bool v) {
  touch();
  p_.sorted = v;
}
int ListBox::TopIndex() const {
  touch();
  // The widget knows best, as the user may have scrolled; an empty list gives 0. Without a widget
  // the stored value is returned.
  if (auto* l = qobject_cast<QListWidget*>(widget())) {
    const QModelIndex top = l->indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
  }
  return p_.topIndex;
}
void ListBox::TopIndex(int v) {
  touch();
  p_.topIndex = std::max(0, v);
  if (auto* l = qobject_cast<QListWidget*>(widget()); l && p_.topIndex < l->count())
    l->scrollToItem(l->item(p_.topIndex), QAbstractItemView::PositionAtTop);
}
// In a sorted list the caller cannot foresee the row AddItem picks; this tells it, for example to
// set ItemData for the new item.
int ListBox::NewIndex() const {
  touch();
  return p_.newIndex;
}
std::string ListBox::Text() const {
  touch();
  return p_.listIndex >= 0 ? List(p_.listIndex) : std::string();
}

// Combo box.

ComboBox::ComboBox(Form& form, std::string name, int index)
    : Control(form, ControlKind::ComboBox, std::move(name), index) {
  resetProperties();
}

void ComboBox::resetProperties() {
  p_ = Props{};
  common().backColor = vbWindowBackground;
  common().foreColor = vbWindowText;
}

void ComboBox::copyOwnProperties(const Control& from) {
  p_ = static_cast<const ComboBox&>(from).p_;
}

QWidget* ComboBox::createWidget(QWidget* parent) {
  auto* c = new QComboBox(parent);
  // Style 2 has no line edit, so the lineEdit() checks further down skip it.
  c->setEditable(p_.style != 2);
  // Otherwise Enter in the edit field could add a row that p_.items lacks, and widget rows would
  // no longer match item indexes.
  c->setInsertPolicy(QComboBox::NoInsert);
  return c;
}

void ComboBox::widgetCreated() {
  auto* c = static_cast<QComboBox*>(widget());
  refill();
  // Qt sends activated only for a choice by the user, even of the row already current, so onClick
  // is raised then too.
  onSignal(c, &QComboBox::activated, [this](int row) {
    if (syncing_) return;
    p_.listIndex = row;
    p_.text = List(row);
    applyCaption();
    if (onClick) onClick();
  });
  if (QLineEdit* e = c->lineEdit()) {
    // textEdited reports typing but not setText, so text set by the program does not come through
    // here.
    onSignal(e, &QLineEdit::textEdited, [this](const QString& text) {
      if (syncing_) return;
      p_.text = detail::typed(text);
      if (onChange) onChange();
    });
  }
}

void ComboBox::refill() {
  auto* c = qobject_cast<QComboBox*>(widget());
  if (!c) return;
  syncing_ = true;
  c->clear();
  for (const Item& item : p_.items) c->addItem(detail::shown(common().font, item.text));
  // An empty combo box makes the first item added current by itself, so the index is set again
  // after the fill, also when it is -1.
  c->setCurrentIndex(p_.listIndex);
  syncing_ = false;
  // Puts p_.text back after the rebuild. It runs once syncing_ is cleared because it sets and
  // clears the same plain flag itself.
  applyCaption();
}

void ComboBox::applyCaption() {
  auto* c = qobject_cast<QComboBox*>(widget());
  if (!c) return;
  syncing_ = true;
  // The index goes first: changing it writes the item's text into the edit field, and the setText
  // below then restores text that matches no item.
  if (c->currentIndex() != p_.listIndex) c->setCurrentIndex(p_.listIndex);
  if (QLineEdit* e = c->lineEdit()) e->setText(detail::shown(common().font, p_.text));
  syncing_ = false;
}

int ComboBox::Style() const {
  touch();
  return p_.style;
}
void ComboBox::Style(int v) {
  touch();
  p_.style = std::clamp(v, 0, 2);
}

void ComboBox::AddItem(const std::string& text, int index) {
  touch();
  const int count = ListCount();
  if (index > count) throw RuntimeError(5, "Invalid procedure call");
  const int at = index >= 0 ? index : (p_.sorted ? sortedPosition(p_.items, text) : count);
  p_.items.insert(p_.items.begin() + at, Item{text, 0});
  if (p_.listIndex >= at) ++p_.listIndex;
  p_.newIndex = at;
  refill();
}

void ComboBox::RemoveItem(int index) {
  touch();
  checkIndex(index, ListCount());
  p_.items.erase(p_.items.begin() + index);
  if (p_.listIndex == index) {
    p_.listIndex = -1;
    // A drop-down list can show only its items, so the text goes with the removed one; an editable
    // box keeps its text.
    if (p_.style == 2) p_.text.clear();
  } else if (p_.listIndex > index) {
    --p_.listIndex;
  }
  refill();
}

void ComboBox::Clear() {
  touch();
  p_.items.clear();
  p_.listIndex = -1;
  p_.text.clear();
  refill();
}

int ComboBox::ListCount() const {
  touch();
  return static_cast<int>(p_.items.size());
}

std::string ComboBox::List(int index) const {
  touch();
  if (index < 0 || index >= ListCount()) return {};
  return p_.items[static_cast<std::size_t>(index)].text;
}

void ComboBox::List(int index, const std::string& text) {
  touch();
  checkIndex(index, ListCount());
  p_.items[static_cast<std::size_t>(index)].text = text;
  refill();
}

int ComboBox::ListIndex() const {
  touch();
  return p_.listIndex;
}

void ComboBox::ListIndex(int v) {
  touch();
  if (v < -1 || v >= ListCount()) throw RuntimeError(380, "Invalid property value");
  if (v == p_.listIndex) return;
  p_.listIndex = v;
  // The text follows the index, and -1 empties it. Only onClick is raised for this, not onChange.
  p_.text = v >= 0 ? List(v) : std::string();
  applyCaption();
  if (parentForm().IsLoaded() && onClick) onClick();
}

long ComboBox::ItemData(int index) const {
  touch();
  checkIndex(index, ListCount());
  return p_.items[static_cast<std::size_t>(index)].data;
}

void ComboBox::ItemData(int index, long v) {
  touch();
  checkIndex(index, ListCount());
  p_.items[static_cast<std::size_t>(index)].data = v;
}

bool ComboBox::Sorted() const {
  touch();
  return p_.sorted;
}
void ComboBox::Sorted(bool v) {
  touch();
  p_.sorted = v;
}
int ComboBox::NewIndex() const {
  touch();
  return p_.newIndex;
}
std::string ComboBox::Text() const {
  touch();
  return p_.text;
}

void ComboBox::Text(const std::string& v) {
  touch();
  if (p_.style == 2) {
    // A drop-down list shows only its items: the text selects one of them.
    for (int i = 0; i < ListCount(); ++i)
      if (platform::text::equalsIgnoreCase(List(i), v)) {
        // The first match wins and the text takes the item's own spelling: "red" selects "Red".
        // onClick follows only if the index changes.
        ListIndex(i);
        return;
      }
    throw RuntimeError(383, "'Text' property is read-only");
  }
  // Equal text returns early, so onChange is raised only for a real change. The comparison is
  // exact, so a change of case counts.
  if (v == p_.text) return;
  p_.text = v;
  applyCaption();
  if (parentForm().IsLoaded() && onChange) onChange();
}

}  // namespace forms
