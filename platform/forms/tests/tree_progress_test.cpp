// The tree view (nodes, check marks, icons, notes, the selection, answers by
// a node's path) and the progress bar (bounds, marquee, states).
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QProgressBar>
#include <QTreeWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/forms/forms.h"
#include "platform/forms/progressbar.h"
#include "platform/forms/treeview.h"
#include "platform/gui/answers.h"

namespace tree_progress_test {

using namespace forms;

class TreeForm : public Form {
 public:
  TreeForm() : Form("frmTree") {
    scriptAnswerable(true);
    Tree.onNodeCheck = [this](int node) {
      log.push_back("check " + Tree.NodePath(node) + " " + std::to_string(Tree.NodeCheck(node)));
    };
    Tree.onNodeClick = [this](int node) { log.push_back("click " + std::to_string(node)); };
  }
  TreeView Tree{*this, "Tree"};
  CommandButton OK{*this, "OK"};
  ProgressBar Bar{*this, "Bar"};
  std::vector<std::string> log;

 protected:
  void design() override {
    Tree.Move(100, 100, 4000, 2000);
    OK.Move(100, 2200, 1000, 400);
    Bar.Move(100, 2700, 4000, 300);
    const int programs = Tree.AddNode(-1, "Programs");
    const int docs = Tree.AddNode(-1, "Documents");
    Tree.AddNode(programs, "Samples");
    Tree.AddNode(docs, "Manual");
    Tree.NodeNote(Tree.FindPath("Programs\\Samples"), "2,048 KB");
    // Marks given before the window is made show when it is.
    Tree.NodeCheck(docs, TreeView::Partly);
  }
};

QTreeWidgetItem* itemOf(QTreeWidget* tree, const QString& text) {
  const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
  return found.isEmpty() ? nullptr : found.front();
}

TEST(TreeView, NodesKeepTheTreesOrderAndShowMarksIconsAndNotes) {
  TreeForm f;
  f.Load();
  TreeView& t = f.Tree;
  // Nodes are numbered as they were added; the widget shows them in tree order.
  std::vector<std::string> paths;
  for (int i = 0; i < t.NodeCount(); ++i) paths.push_back(t.NodePath(i));
  EXPECT_EQ(paths, (std::vector<std::string>{"Programs", "Documents", "Programs\\Samples",
                                             "Documents\\Manual"}));
  EXPECT_EQ(t.NodeChildren(-1), (std::vector<int>{0, 1}));
  EXPECT_EQ(t.NodeChildren(1), (std::vector<int>{3}));
  EXPECT_EQ(t.FindPath("documents\\MANUAL"), 3);
  EXPECT_EQ(t.FindPath("Manual"), -1);

  auto* shown = qobject_cast<QTreeWidget*>(t.widget());
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(itemOf(shown, "Documents")->checkState(0), Qt::PartiallyChecked);
  t.NodeCheck(1, TreeView::Unchecked);
  t.NodeCheck(0, TreeView::Partly);
  t.NodeCheck(2, TreeView::Checked);
  QImage red(16, 16, QImage::Format_ARGB32);
  red.fill(Qt::red);
  t.NodeIcon(2, Picture(red));
  auto* tree = qobject_cast<QTreeWidget*>(t.widget());
  ASSERT_NE(tree, nullptr);
  QTreeWidgetItem* samples = itemOf(tree, "Samples");
  ASSERT_NE(samples, nullptr);
  EXPECT_EQ(samples->checkState(0), Qt::Checked);
  EXPECT_EQ(samples->text(1), "2,048 KB");
  EXPECT_FALSE(samples->icon(0).isNull());
  EXPECT_EQ(itemOf(tree, "Programs")->checkState(0), Qt::PartiallyChecked);
  EXPECT_EQ(itemOf(tree, "Manual")->checkState(0), Qt::Unchecked);
  // A program's marks raise nothing.
  EXPECT_TRUE(f.log.empty());

  // The user's click on a mark raises onNodeCheck; a partly checked one becomes checked.
  itemOf(tree, "Manual")->setCheckState(0, Qt::Checked);
  itemOf(tree, "Programs")->setCheckState(0, Qt::Unchecked);
  EXPECT_EQ(t.NodeCheck(3), TreeView::Checked);
  EXPECT_EQ(t.NodeCheck(0), TreeView::Checked);
  tree->setCurrentItem(itemOf(tree, "Documents"));
  EXPECT_EQ(t.SelectedNode(), 1);
  EXPECT_EQ(f.log,
            (std::vector<std::string>{"check Documents\\Manual 1", "check Programs 1", "click 1"}));
  EXPECT_EQ(tree->topLevelItem(0)->child(0)->text(0), "Samples");
  EXPECT_THROW(t.NodeText(9), RuntimeError);
  f.Unload();
}

TEST(TreeView, AnAnswerSetsANodesMarkByItsPath) {
  platform::gui::pushAnswers({"field:Programs\\Samples=1", "field:documents=2", "OK"});
  TreeForm f;
  f.OK.onClick = [&f] { f.Unload(); };
  f.Show(vbModal);
  platform::gui::resetScript();
  EXPECT_EQ(f.log, (std::vector<std::string>{"check Programs\\Samples 1", "check Documents 2"}));
}

// The three marks are drawn apart: a partly checked node shows no check mark
// but a filled box, and an unchecked one an empty box. The same one-node tree
// is drawn in each state, so only the mark can make the pictures differ.
TEST(TreeView, APartlyCheckedMarkIsDrawnApartFromACheckedOne) {
  class OneNode : public Form {
   public:
    OneNode() : Form("frmOneNode") {}
    TreeView Tree{*this, "Tree"};

   protected:
    void design() override {
      Tree.Move(100, 100, 3000, 1000);
      Tree.AddNode(-1, "Node");
    }
  } f;
  f.Load();
  auto* tree = qobject_cast<QTreeWidget*>(f.Tree.widget());
  ASSERT_NE(tree, nullptr);
  tree->setCurrentItem(nullptr);
  tree->clearSelection();
  // The dark pixels of the tree's picture in each state.
  const auto dark = [&](int check) {
    f.Tree.NodeCheck(0, check);
    const QImage shot = tree->viewport()->grab().toImage();
    std::vector<bool> mask;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) mask.push_back(qGray(shot.pixel(x, y)) < 96);
    return mask;
  };
  const auto unchecked = dark(TreeView::Unchecked);
  const auto checked = dark(TreeView::Checked);
  const auto partly = dark(TreeView::Partly);
  const auto count = [](const std::vector<bool>& m) {
    return std::count(m.begin(), m.end(), true);
  };
  EXPECT_NE(partly, checked);
  EXPECT_GT(count(checked), count(unchecked));
  EXPECT_GT(count(partly), count(unchecked));
  // Everything dark in the empty box (its frame, the text) is dark in the others too.
  for (std::size_t i = 0; i < unchecked.size(); ++i)
    if (unchecked[i]) {
      ASSERT_TRUE(checked[i] && partly[i]) << i;
    }
  f.Unload();
}

TEST(ProgressBar, ValuesStayWithinTheBoundsAndTheMarqueeMoves) {
  TreeForm f;
  f.Load();
  ProgressBar& b = f.Bar;
  auto* bar = qobject_cast<QProgressBar*>(b.widget());
  ASSERT_NE(bar, nullptr);
  struct Case {
    int min, max, value, kept;
  } const cases[] = {{0, 100, 40, 40}, {10, 50, 5, 10}, {10, 50, 70, 50}, {0, 0, 3, 0}};
  for (const Case& c : cases) {
    b.Min(c.min);
    b.Max(c.max);
    b.Value(c.value);
    EXPECT_EQ(b.Value(), c.kept) << c.min << ".." << c.max << " " << c.value;
    EXPECT_EQ(bar->value(), c.kept);
  }
  b.Max(100);
  b.Value(30);
  b.Marquee(true);
  b.MarqueeInterval(5);
  const int before = bar->value();
  QElapsedTimer waited;
  waited.start();
  while (bar->value() == before && waited.elapsed() < 2000) QApplication::processEvents();
  EXPECT_NE(bar->value(), before) << "the marquee does not move";
  b.Marquee(false);
  EXPECT_EQ(bar->value(), 30);
  const QColor normal = bar->palette().color(QPalette::Highlight);
  b.BarState(ProgressBar::Error);
  EXPECT_NE(bar->palette().color(QPalette::Highlight), normal);
  b.BarState(ProgressBar::Normal);
  EXPECT_EQ(bar->palette().color(QPalette::Highlight), normal);
  f.Unload();
}

}  // namespace tree_progress_test
