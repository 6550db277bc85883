/*
 * Keeps a tree of nodes in p_ and mirrors it into a two-column QTreeWidget. Setters change p_
 * first and then push the change out, through applyNode for one node or refill for the whole tree,
 * so the control also works while it has no widget. Qt signals bring user changes back into p_ and
 * raise the callbacks. The syncing_ flag tells the two directions apart: while it is set, handlers
 * for selection, marks and expansion ignore what the code itself does to the widget.
 */
#include "platform/forms/treeview.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <algorithm>

#include "platform/base/text.h"
#include "platform/forms/detail/text.h"
#include "platform/forms/form.h"

namespace forms {

namespace {

// Values other than Checked and Partly come out unchecked.
Qt::CheckState qtCheck(int check) {
  return check == TreeView::Checked  ? Qt::Checked
         : check == TreeView::Partly ? Qt::PartiallyChecked
                                     : Qt::Unchecked;
}

// Each item carries its index into p_.nodes under this role in column 0, which is how signal
// handlers and applyNode get from an item to its node.
constexpr int kIndexRole = Qt::UserRole + 1;

// Draws a partly checked mark as a box holding a filled square, so that it
// reads apart from a checked one in every style: some styles draw the partial
// state as a check mark on a grey box, which under a selection or on a grey
// window looks just like a checked one.
class PartialMarkDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    // The base paint calls the overridden initStyleOption, so a partly checked item gets an empty
    // box here and the square goes on top.
    QStyledItemDelegate::paint(painter, option, index);
    if (!partly(index)) return;
    QStyleOptionViewItem opt(option);
    // The qualified call skips the override; the option must be filled in before the style can
    // tell where the check box lies.
    QStyledItemDelegate::initStyleOption(&opt, index);
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const QRect box = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, widget);
    // A box 13 pixels wide gets a square of 13 / 2 - 1 = 5; tiny boxes still get 2.
    const int side = std::max(2, box.width() / 2 - 1);
    QRect square(0, 0, side, side);
    square.moveCenter(box.center());
    painter->fillRect(
        square, opt.palette.color(
                    (opt.state & QStyle::State_Enabled) ? QPalette::Active : QPalette::Disabled,
                    QPalette::Text));
  }

 protected:
  // The box itself is drawn empty; paint fills it.
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    // Only the drawing option changes; the item keeps its partial state.
    if (partly(index)) option->checkState = Qt::Unchecked;
  }

 private:
  // The mark is invalid where no check state is set, as in the note column or with check boxes
  // off, and such cells count as not partly checked.
  static bool partly(const QModelIndex& index) {
    const QVariant mark = index.data(Qt::CheckStateRole);
    return mark.isValid() && mark.toInt() == Qt::PartiallyChecked;
  }
};

}  // namespace

TreeView::TreeView(Form& form, std::string name, int index)
    : Control(form, ControlKind::TreeView, std::move(name), index) {
  resetProperties();
}

void TreeView::resetProperties() {
  // A fresh Props means no nodes, no selection (-1) and check boxes on.
  p_ = Props{};
  common().backColor = vbWindowBackground;
  common().foreColor = vbWindowText;
}

// The cast requires from to be a TreeView. Nodes, selection and the check box setting are copied;
// the callbacks are not.
void TreeView::copyOwnProperties(const Control& from) {
  p_ = static_cast<const TreeView&>(from).p_;
}

QWidget* TreeView::createWidget(QWidget* parent) {
  auto* tree = new QTreeWidget(parent);
  tree->setColumnCount(2);
  tree->setHeaderHidden(true);
  tree->setRootIsDecorated(true);
  tree->setUniformRowHeights(true);
  tree->header()->setStretchLastSection(false);
  tree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  tree->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  // With this policy Qt emits customContextMenuRequested, which widgetCreated turns into
  // onNodeMenu.
  tree->setContextMenuPolicy(Qt::CustomContextMenu);
  // setItemDelegate takes no ownership, so the tree is made the delegate's parent and deletes it.
  tree->setItemDelegate(new PartialMarkDelegate(tree));
  return tree;
}

// Fills the new widget from p_, which may already hold nodes, and then connects the signals that
// carry user actions back.
void TreeView::widgetCreated() {
  auto* tree = static_cast<QTreeWidget*>(widget());
  refill();
  onSignal(tree, &QTreeWidget::currentItemChanged, [this](QTreeWidgetItem* item, QTreeWidgetItem*) {
    // The item is null when the tree has no current item left; p_.selected then stays as it is.
    if (syncing_ || !item) return;
    p_.selected = item->data(0, kIndexRole).toInt();
    if (onNodeClick) onNodeClick(p_.selected);
  });
  onSignal(tree, &QTreeWidget::itemChanged, [this](QTreeWidgetItem* item, int column) {
    // itemChanged reports any change of an item's data, not just marks. Column 1 holds the note
    // and never a mark.
    if (syncing_ || column != 0) return;
    const int node = item->data(0, kIndexRole).toInt();
    const int check = item->checkState(0) == Qt::Checked            ? Checked
                      : item->checkState(0) == Qt::PartiallyChecked ? Partly
                                                                    : Unchecked;
    // An unchanged mark means that something else in the item changed, so onNodeCheck must not be
    // raised.
    if (check == p_.nodes[static_cast<std::size_t>(node)].check) return;
    // A click on a partly checked mark checks it.
    UserCheck(node, p_.nodes[static_cast<std::size_t>(node)].check == Partly ? Checked : check);
  });
  onSignal(tree, &QTreeWidget::customContextMenuRequested, [this, tree](const QPoint& at) {
    QTreeWidgetItem* item = tree->itemAt(at);
    // If no item lies under the given point, the menu is for the current item.
    if (!item) item = tree->currentItem();
    if (item && onNodeMenu) onNodeMenu(item->data(0, kIndexRole).toInt());
  });
  // Expansion is recorded in p_ because refill destroys the items and restores their state from
  // there.
  onSignal(tree, &QTreeWidget::itemExpanded, [this](QTreeWidgetItem* item) {
    if (!syncing_)
      p_.nodes[static_cast<std::size_t>(item->data(0, kIndexRole).toInt())].expanded = true;
  });
  onSignal(tree, &QTreeWidget::itemCollapsed, [this](QTreeWidgetItem* item) {
    if (!syncing_)
      p_.nodes[static_cast<std::size_t>(item->data(0, kIndexRole).toInt())].expanded = false;
  });
}

// Rebuilds all items from p_. One pass creates and links them; parents always have lower indexes
// than their children, so items[n.parent] is already set. The second pass fills them in, expanding
// nodes once their children exist.
void TreeView::refill() {
  auto* tree = qobject_cast<QTreeWidget*>(widget());
  if (!tree) return;
  syncing_ = true;
  tree->clear();
  std::vector<QTreeWidgetItem*> items(p_.nodes.size(), nullptr);
  for (std::size_t i = 0; i < p_.nodes.size(); ++i) {
    const Node& n = p_.nodes[i];
    QTreeWidgetItem* item = n.parent < 0
                                ? new QTreeWidgetItem(tree)
                                : new QTreeWidgetItem(items[static_cast<std::size_t>(n.parent)]);
    item->setData(0, kIndexRole, static_cast<int>(i));
    items[i] = item;
  }
  for (std::size_t i = 0; i < p_.nodes.size(); ++i) applyNode(static_cast<int>(i));
  if (p_.selected >= 0) tree->setCurrentItem(items[static_cast<std::size_t>(p_.selected)]);
  syncing_ = false;
}

void TreeView::applyNode(int node) {
  auto* tree = qobject_cast<QTreeWidget*>(widget());
  if (!tree) return;
  // The widget's items in node order.
  QTreeWidgetItemIterator it(tree);
  QTreeWidgetItem* item = nullptr;
  // The walk follows the display, not the indexes: with roots 0 and 1 and then node 2 added under
  // 0, it visits 0, 2, 1. Hence the match by kIndexRole.
  for (; *it; ++it)
    if ((*it)->data(0, kIndexRole).toInt() == node) {
      item = *it;
      break;
    }
  if (!item) return;
  // The earlier value is restored at the end because refill calls this with the flag already set;
  // clearing it here would let the handlers run during the rest of the refill.
  const bool was = syncing_;
  syncing_ = true;
  const Node& n = p_.nodes[static_cast<std::size_t>(node)];
  item->setText(0, detail::shown(common().font, n.text));
  item->setText(1, detail::shown(common().font, n.note));
  item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (p_.checkBoxes) {
    flags |= Qt::ItemIsUserCheckable;
    item->setCheckState(0, qtCheck(n.check));
  } else {
    // Dropping the user-checkable flag alone would leave the box visible; an invalid check state
    // removes it.
    item->setData(0, Qt::CheckStateRole, QVariant());
  }
  item->setFlags(flags);
  item->setIcon(0, n.icon.isNull() ? QIcon() : QIcon(QPixmap::fromImage(n.icon.image())));
  item->setExpanded(n.expanded);
  syncing_ = was;
}

// Valid indexes run from 0 to NodeCount() - 1, so on an empty tree every index throws.
void TreeView::checkNode(int node) const {
  if (node < 0 || node >= NodeCount()) throw RuntimeError(35601, "Element not found");
}

int TreeView::AddNode(int parent, const std::string& text) {
  touch();
  // A parent must already exist. With three nodes, -1 to 2 are accepted and the new node becomes
  // 3. This keeps parent indexes below those of their children, which refill and the loop in
  // NodePath depend on.
  if (parent >= NodeCount() || parent < -1) throw RuntimeError(35601, "Element not found");
  Node n;
  n.text = text;
  n.parent = parent;
  p_.nodes.push_back(n);
  const int index = NodeCount() - 1;
  refill();
  return index;
}

void TreeView::Clear() {
  touch();
  p_.nodes.clear();
  // Must be reset before refill, which would otherwise use the old selection to index an empty
  // item list.
  p_.selected = -1;
  refill();
}

int TreeView::NodeCount() const { return static_cast<int>(p_.nodes.size()); }

std::string TreeView::NodeText(int node) const {
  checkNode(node);
  return p_.nodes[static_cast<std::size_t>(node)].text;
}
void TreeView::NodeText(int node, const std::string& text) {
  touch();
  checkNode(node);
  p_.nodes[static_cast<std::size_t>(node)].text = text;
  applyNode(node);
}
int TreeView::NodeParent(int node) const {
  checkNode(node);
  return p_.nodes[static_cast<std::size_t>(node)].parent;
}
// The index is not checked: -1 matches the roots, and an unknown one gives an empty list. Children
// come in the order they were added.
std::vector<int> TreeView::NodeChildren(int node) const {
  std::vector<int> out;
  for (int i = 0; i < NodeCount(); ++i)
    if (p_.nodes[static_cast<std::size_t>(i)].parent == node) out.push_back(i);
  return out;
}
// Climbs from the node to its root, putting each parent's text in front: "c" becomes "b\c" and
// then "a\b\c".
std::string TreeView::NodePath(int node) const {
  checkNode(node);
  std::string path = p_.nodes[static_cast<std::size_t>(node)].text;
  for (int p = p_.nodes[static_cast<std::size_t>(node)].parent; p >= 0;
       p = p_.nodes[static_cast<std::size_t>(p)].parent)
    path = p_.nodes[static_cast<std::size_t>(p)].text + "\\" + path;
  return path;
}
// Builds and compares the path of each node in index order, so among equal paths the node added
// first wins.
int TreeView::FindPath(const std::string& path) const {
  for (int i = 0; i < NodeCount(); ++i)
    if (platform::text::equalsIgnoreCase(NodePath(i), path)) return i;
  return -1;
}
int TreeView::NodeCheck(int node) const {
  checkNode(node);
  return p_.nodes[static_cast<std::size_t>(node)].check;
}
void TreeView::NodeCheck(int node, int check) {
  touch();
  checkNode(node);
  // Out-of-range marks are clamped: 7 is stored as Partly and -1 as Unchecked. Parents and
  // children keep their own marks.
  p_.nodes[static_cast<std::size_t>(node)].check = std::clamp(check, 0, 2);
  applyNode(node);
}
// The mark is stored before the callback runs, so a handler that reads NodeCheck sees the new
// value.
void TreeView::UserCheck(int node, int check) {
  NodeCheck(node, check);
  if (onNodeCheck) onNodeCheck(node);
}
Picture TreeView::NodeIcon(int node) const {
  checkNode(node);
  return p_.nodes[static_cast<std::size_t>(node)].icon;
}
void TreeView::NodeIcon(int node, const Picture& icon) {
  touch();
  checkNode(node);
  p_.nodes[static_cast<std::size_t>(node)].icon = icon;
  applyNode(node);
}
std::string TreeView::NodeNote(int node) const {
  checkNode(node);
  return p_.nodes[static_cast<std::size_t>(node)].note;
}
void TreeView::NodeNote(int node, const std::string& note) {
  touch();
  checkNode(node);
  p_.nodes[static_cast<std::size_t>(node)].note = note;
  applyNode(node);
}
bool TreeView::Expanded(int node) const {
  checkNode(node);
  return p_.nodes[static_cast<std::size_t>(node)].expanded;
}
void TreeView::Expanded(int node, bool v) {
  touch();
  checkNode(node);
  p_.nodes[static_cast<std::size_t>(node)].expanded = v;
  applyNode(node);
}
int TreeView::SelectedNode() const { return p_.selected; }
void TreeView::SelectedNode(int node) {
  touch();
  if (node != -1) checkNode(node);
  // Selecting the node that is already selected raises nothing.
  if (p_.selected == node) return;
  p_.selected = node;
  if (auto* tree = qobject_cast<QTreeWidget*>(widget())) {
    syncing_ = true;
    QTreeWidgetItemIterator it(tree);
    for (; *it; ++it)
      if ((*it)->data(0, kIndexRole).toInt() == node) tree->setCurrentItem(*it);
    syncing_ = false;
  }
  // The currentItemChanged handler was silenced by syncing_, so the callback is raised here, once,
  // with or without a widget. A cleared selection passes -1.
  if (onNodeClick) onNodeClick(node);
}
bool TreeView::CheckBoxes() const { return p_.checkBoxes; }
// Marks stay in p_.nodes while the boxes are hidden and reappear when they are turned on again.
void TreeView::CheckBoxes(bool v) {
  touch();
  p_.checkBoxes = v;
  refill();
}

}  // namespace forms
