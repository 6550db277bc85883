// The feature tree and list of the wizard: which components they show, how
// a choice changes the selection, and the size and disk-space texts.
#include "setup/script/feature_tree.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QStorageInfo>

#include "setup/core/native_paths.h"
#include "setup/tests/script_kit.h"

namespace feature_tree_test {

using setup::script::ComponentModel;
using setup::script::FeatureAction;
using setup::script::FeatureTree;

ComponentModel model(const std::vector<std::pair<const char*, bool>>& components) {
  ComponentModel m;
  m.DefineComponent(setup::script::kPredefinedComponent, {}, true);
  for (const auto& [name, selected] : components)
    m.DefineComponent(QString::fromUtf8(name), QStringLiteral("About ") + name, selected);
  return m;
}

// Each node as "path=image" (with "*" for a node without a component), in tree order.
QStringList shown(const FeatureTree& tree) {
  QStringList out;
  for (int n : tree.inOrder())
    out << tree.path(n) + (tree.nodes[n].data ? "=" : "*=") + QString::number(tree.nodes[n].image);
  return out;
}

TEST(FeatureTree, FilesComponentsByTheirPaths) {
  ComponentModel m = model({{"A\\B", true},
                            {"A", false},
                            {"App\\Docs", true},
                            {"Docs\\Manual", false},
                            {"Gone", true},
                            {"Secret", true},
                            {"Secret\\Inner", true}});
  m.DeleteComponent("Gone");
  m.SetComponentVisibility("Secret", false);
  const FeatureTree tree = setup::script::FillFeatureTree(m);
  // A\B before A: A is first a node without a component, then A's own node.
  // Docs\Manual goes under App\Docs, the first node named Docs at any depth.
  EXPECT_EQ(shown(tree),
            (QStringList{"A=0", "A\\B=1", "App*=0", "App\\Docs=1", "App\\Docs\\Manual=0"}));
}

TEST(FeatureTree, MenuActionsSelectSubTreesAndAncestors) {
  ComponentModel m = model({{"Tools", false},
                            {"Tools\\Lab", false},
                            {"Tools\\Lab\\Extra", false},
                            {"Tools\\Locked", false},
                            {"Tools\\Locked\\Under", false}});
  m.SetComponentChoice("Tools\\Locked", false);
  FeatureTree tree = setup::script::FillFeatureTree(m);
  auto node = [&](const QString& path) {
    for (int n : tree.inOrder())
      if (tree.path(n) == path) return n;
    return -1;
  };
  setup::script::ApplyFeatureAction(m, tree, node("Tools\\Lab\\Extra"), FeatureAction::InstallOnly);
  EXPECT_TRUE(m.IsComponentSelected("Tools\\Lab\\Extra"));
  EXPECT_TRUE(m.IsComponentSelected("Tools\\Lab"));
  EXPECT_TRUE(m.IsComponentSelected("Tools"));

  setup::script::ApplyFeatureAction(m, tree, node("Tools"), FeatureAction::UnavailableEntire);
  EXPECT_EQ(shown(tree), (QStringList{"Tools=0", "Tools\\Lab=0", "Tools\\Lab\\Extra=0",
                                      "Tools\\Locked=0", "Tools\\Locked\\Under=0"}));
  // The entire feature leaves the locked component and its sub-tree as they were.
  setup::script::ApplyFeatureAction(m, tree, node("Tools\\Lab"), FeatureAction::InstallEntire);
  setup::script::ApplyFeatureAction(m, tree, node("Tools"), FeatureAction::InstallEntire);
  EXPECT_TRUE(m.IsComponentSelected("Tools\\Lab\\Extra"));
  EXPECT_FALSE(m.IsComponentSelected("Tools\\Locked"));
  EXPECT_FALSE(m.IsComponentSelected("Tools\\Locked\\Under"));
  setup::script::ApplyFeatureAction(m, tree, node("Tools"), FeatureAction::UnavailableOnly);
  EXPECT_FALSE(m.IsComponentSelected("Tools"));
  EXPECT_TRUE(m.IsComponentSelected("Tools\\Lab"));
}

TEST(FeatureList, ItemsSetEveryComponentTheirTextBegins) {
  ComponentModel m = model({{"Tools", false},
                            {"Tools\\Sub", false},
                            {"ToolsExtra", true},
                            {"Fixed", true},
                            {"Hidden", true}});
  m.SetComponentChoice("Fixed", false);
  m.SetComponentVisibility("Hidden", false);
  std::vector<setup::script::FeatureItem> items = setup::script::FillFeatureCheckList(m);
  ASSERT_EQ(items.size(), 3u);  // top-level, not hidden, not the engine's own
  EXPECT_EQ(items[0].text, "Tools");
  EXPECT_FALSE(items[0].checked);
  EXPECT_TRUE(items[1].checked);
  items[0].checked = true;
  items[1].checked = false;
  items[2].checked = false;
  setup::script::ApplyFeatureCheckList(m, items);
  // Tools also sets ToolsExtra (its text begins so), and its mark ends as the last such
  // component's; ToolsExtra's own item then clears that one again.
  EXPECT_TRUE(m.IsComponentSelected("Tools"));
  EXPECT_TRUE(m.IsComponentSelected("Tools\\Sub"));
  EXPECT_FALSE(m.IsComponentSelected("ToolsExtra"));
  EXPECT_TRUE(items[0].checked);
  // A fixed component snaps its item back.
  EXPECT_TRUE(m.IsComponentSelected("Fixed"));
  EXPECT_TRUE(items[2].checked);
}

TEST(SpaceTexts, ByteSizesInTheirUnits) {
  const struct {
    qint64 value;
    const char* text;
  } rows[] = {{0, "0 bytes"},
              {999, "999 bytes"},
              {1048575, "1,048,575 bytes"},
              {1048576, "1,024 KB"},
              {1073741823, "1,048,575 KB"},
              {1073741824, "1,024 MB"},
              {5368709120, "5,120 MB"},
              {-1, "-1 bytes"},
              {-2097152, "-2,097,152 bytes"}};
  for (const auto& row : rows) EXPECT_EQ(setup::script::FormatByteSize(row.value), row.text);
  EXPECT_EQ(setup::script::FormatByteSize(2048, {"Byte", "KiB", "MiB"}), "2,048 Byte");
}

TEST(SpaceTexts, AvailableSpaceIsTheDrivesFreeSpace) {
  EXPECT_EQ(setup::script::GetSpaceAvailable({}), -1);
  const QString folder = QDir::tempPath() + "/not/made/yet";
  const qint64 free = setup::script::GetSpaceAvailable(setup::windowsForm(folder));
  const qint64 expected = QStorageInfo(QDir::tempPath()).bytesAvailable();
  EXPECT_GT(free, 0);
  // The drive is shared: others may write meanwhile.
  EXPECT_NEAR(static_cast<double>(free), static_cast<double>(expected), 64.0 * 1024 * 1024);
}

TEST(SpaceTexts, DescriptionsAndRequiredSpace) {
  ComponentModel m = model({{"A", true}, {"B", false}, {"C", true}});
  m.SetComponentSpace("A", "1000");
  m.SetComponentSpace("B", "20");
  m.SetComponentSpace("C", "3");
  m.DeleteComponent("C");
  EXPECT_EQ(setup::script::GetComponentDescription(m, "b"), "About B");
  EXPECT_EQ(setup::script::GetComponentDescription(m, "nobody"), "");
  EXPECT_EQ(m.GetSpaceRequired(), 1000);
  m.installedSize = 1020;  // a maintenance run answers the growth only
  EXPECT_EQ(m.GetSpaceRequired(), -20);
}

}  // namespace feature_tree_test
