#pragma once
// What the wizard's feature tree and feature list show of the setup's
// components, and how a choice there changes their selection: the tree's
// nodes (a component's path split at "\"), the list's top-level components,
// the feature menu's actions, and the description, size and disk-space texts.

#include <QString>
#include <QStringList>
#include <vector>

#include "setup/script/components.h"

namespace setup::script {

// The component the engine defines itself; no tree or list shows it.
inline const QString kPredefinedComponent = QStringLiteral("ZORB-PREDEF-COMPONENT");

struct FeatureNode {
  QString text;
  int parent = -1;
  std::vector<int> children;
  int data = 0;   // the component's index + 1; 0 for a path part with no component of its own
  int image = 0;  // 1 selected, 0 not
};

class FeatureTree {
 public:
  std::vector<FeatureNode> nodes;  // in the order they were added
  std::vector<int> roots;

  // Every node in the tree's order: each root, then its sub-tree, depth first.
  std::vector<int> inOrder() const;
  // The texts from the root to the node joined by "\".
  QString path(int node) const;
  int depth(int node) const;
  int add(const QString& text, int parent);
};

// The tree of the components in list order, leaving out the predefined,
// deleted and hidden ones (and those under a hidden parent). The first part
// of a path is looked up at any depth of the tree, so it may file a component
// under a deeper node of that name.
FeatureTree FillFeatureTree(const ComponentModel& model);

// The feature menu's actions on a node.
enum class FeatureAction {
  InstallOnly,        // the node alone, then every ancestor alone
  InstallEntire,      // the node and its sub-tree, then every ancestor alone
  UnavailableEntire,  // not the node and not its sub-tree
  UnavailableOnly,    // not the node alone
};

// Selects or deselects the node's component and sets its image; with
// recurse the children too, except a locked child and its sub-tree. A child
// with no component of its own passes the recursion on to its children.
void SetNodeSelection(ComponentModel& model, FeatureTree& tree, int node, bool recurse,
                      bool selected);
void ApplyFeatureAction(ComponentModel& model, FeatureTree& tree, int node, FeatureAction action);

struct FeatureItem {
  QString text;
  bool checked = false;
};

// The top-level components that a feature list shows, checked when selected.
std::vector<FeatureItem> FillFeatureCheckList(const ComponentModel& model);
// The user's check marks applied: every component whose name begins with an
// item's text (ignoring case) and that is not locked takes the item's check;
// then an item's mark shows its components' selection again, so a locked
// component snaps its item back.
void ApplyFeatureCheckList(ComponentModel& model, std::vector<FeatureItem>& items);

// The description of a component ("" for an unknown one).
QString GetComponentDescription(const ComponentModel& model, const QString& name);

// Sizes as the space texts show them: below 1,048,576 (or negative) in bytes,
// below 1,073,741,824 in KB, else in MB; digits grouped by three with ",".
struct SizeUnits {
  QString bytes = QStringLiteral("bytes");
  QString kilobytes = QStringLiteral("KB");
  QString megabytes = QStringLiteral("MB");
};
QString FormatByteSize(qint64 value, const SizeUnits& units = {});

// The bytes free for the user on the drive of a Windows-form folder (the
// nearest existing folder of one that does not exist yet); -1 for an empty
// folder text, 0 when the drive cannot be read.
qint64 GetSpaceAvailable(const QString& targetFolder);

}  // namespace setup::script
