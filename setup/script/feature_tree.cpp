#include "setup/script/feature_tree.h"

#include <functional>

#include "setup/core/drive_space.h"
#include "setup/core/native_paths.h"

namespace setup::script {

std::vector<int> FeatureTree::inOrder() const {
  std::vector<int> order;
  std::function<void(int)> visit = [&](int n) {
    order.push_back(n);
    for (int c : nodes[n].children) visit(c);
  };
  for (int r : roots) visit(r);
  return order;
}

QString FeatureTree::path(int node) const {
  QString text = nodes[node].text;
  for (int p = nodes[node].parent; p >= 0; p = nodes[p].parent) text = nodes[p].text + u'\\' + text;
  return text;
}

int FeatureTree::depth(int node) const {
  int d = 0;
  for (int p = nodes[node].parent; p >= 0; p = nodes[p].parent) ++d;
  return d;
}

int FeatureTree::add(const QString& text, int parent) {
  const int n = static_cast<int>(nodes.size());
  nodes.push_back({text, parent, {}, 0, 0});
  if (parent < 0)
    roots.push_back(n);
  else
    nodes[parent].children.push_back(n);
  return n;
}

FeatureTree FillFeatureTree(const ComponentModel& model) {
  FeatureTree tree;
  const QStringList& names = model.names();
  for (qsizetype i = 0; i < names.size(); ++i) {
    const QString& name = names[i];
    if (name == kPredefinedComponent || model.IsComponentDeleted(name) ||
        model.IsComponentOrParentHidden(name))
      continue;
    const QStringList parts = name.split(u'\\');
    int node = -1;
    for (qsizetype p = 0; p < parts.size(); ++p) {
      int found = -1;
      if (p == 0) {
        for (int n : tree.inOrder())
          if (tree.nodes[n].text.compare(parts[p], Qt::CaseInsensitive) == 0) {
            found = n;
            break;
          }
      } else {
        for (int c : tree.nodes[node].children)
          if (tree.nodes[c].text.compare(parts[p], Qt::CaseInsensitive) == 0) {
            found = c;
            break;
          }
      }
      node = found >= 0 ? found : tree.add(parts[p], node);
    }
    tree.nodes[node].data = static_cast<int>(i) + 1;
    tree.nodes[node].image = model.selectionAt(static_cast<int>(i)) == u"TRUE" ? 1 : 0;
  }
  return tree;
}

void SetNodeSelection(ComponentModel& model, FeatureTree& tree, int node, bool recurse,
                      bool selected) {
  FeatureNode& n = tree.nodes[node];
  if (n.data > 0) {
    model.SetComponentSelectedAt(n.data - 1, selected);
    n.image = selected ? 1 : 0;
  }
  if (!recurse) return;
  for (int c : n.children) {
    const FeatureNode& child = tree.nodes[c];
    const QString name = child.data > 0 ? model.names().value(child.data - 1) : tree.path(c);
    if (!model.IsComponentOrParentLocked(name)) SetNodeSelection(model, tree, c, true, selected);
  }
}

void ApplyFeatureAction(ComponentModel& model, FeatureTree& tree, int node, FeatureAction action) {
  switch (action) {
    case FeatureAction::InstallOnly:
    case FeatureAction::InstallEntire:
      SetNodeSelection(model, tree, node, action == FeatureAction::InstallEntire, true);
      for (int p = tree.nodes[node].parent; p >= 0; p = tree.nodes[p].parent)
        SetNodeSelection(model, tree, p, false, true);
      break;
    case FeatureAction::UnavailableEntire:
      SetNodeSelection(model, tree, node, true, false);
      break;
    case FeatureAction::UnavailableOnly:
      SetNodeSelection(model, tree, node, false, false);
      break;
  }
}

std::vector<FeatureItem> FillFeatureCheckList(const ComponentModel& model) {
  std::vector<FeatureItem> items;
  const QStringList& names = model.names();
  for (qsizetype i = 0; i < names.size(); ++i) {
    const QString& name = names[i];
    if (name == kPredefinedComponent || model.IsComponentDeleted(name) ||
        model.IsComponentHidden(name) || name.contains(u'\\'))
      continue;
    items.push_back({name, model.selectionAt(static_cast<int>(i)) == u"TRUE"});
  }
  return items;
}

void ApplyFeatureCheckList(ComponentModel& model, std::vector<FeatureItem>& items) {
  const QStringList& names = model.names();
  for (FeatureItem& item : items) {
    const QString prefix = item.text.toUpper();
    for (qsizetype i = 0; i < names.size(); ++i) {
      if (!names[i].toUpper().startsWith(prefix)) continue;
      if (!model.IsComponentOrParentLocked(names[i]))
        model.SetComponentSelectedAt(static_cast<int>(i), item.checked);
      if (!item.text.contains(u'\\'))
        item.checked = model.selectionAt(static_cast<int>(i)) == u"TRUE";
    }
  }
}

QString GetComponentDescription(const ComponentModel& model, const QString& name) {
  return model.descriptionAt(model.IndexOfComponent(name));
}

QString FormatByteSize(qint64 value, const SizeUnits& units) {
  QString unit = units.bytes;
  qint64 number = value;
  if (value < 1048576) {
    // bytes, negative values too
  } else if (value < 1073741824) {
    number = value / 1024;
    unit = units.kilobytes;
  } else {
    number = value / 1048576;
    unit = units.megabytes;
  }
  QString digits = QString::number(number);
  if (digits.startsWith(u'-')) digits.remove(0, 1);
  QString grouped;
  for (qsizetype i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += u',';
    grouped += digits[i];
  }
  return (number < 0 ? QStringLiteral("-") : QString()) + grouped + u' ' + unit;
}

qint64 GetSpaceAvailable(const QString& targetFolder) {
  if (targetFolder.isEmpty()) return -1;
  return GetDriveSpace(nativeFile(targetFolder)).available;
}

}  // namespace setup::script
