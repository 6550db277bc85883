#include "setup/script/components.h"

#include <algorithm>

#include "setup/core/truth.h"

namespace setup::script {

void ComponentModel::reset(const QStringList& sizePairs) {
  ClearComponentLists();
  sizes_ = sizePairs;
  installedSize = 0;
}

void ComponentModel::ClearComponentLists() {
  names_.clear();
  selected_.clear();
  descriptions_.clear();
  deleted_.clear();
  hidden_.clear();
  fixed_.clear();
}

int ComponentModel::IndexOfComponent(const QString& name) const {
  for (qsizetype i = 0; i < names_.size(); ++i)
    if (names_[i].compare(name, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
  return -1;
}

int ComponentModel::sizeIndex(const QString& name) const {
  for (qsizetype i = 0; i + 1 < sizes_.size(); i += 2)
    if (sizes_[i].compare(name, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
  return -1;
}

bool ComponentModel::contains(const QStringList& list, const QString& name) {
  return list.contains(name, Qt::CaseInsensitive);
}

bool ComponentModel::containsSelfOrAncestor(const QStringList& list, const QString& name) {
  for (QString path = name; !path.isEmpty();
       path = path.left(std::max<qsizetype>(0, path.lastIndexOf(u'\\'))))
    if (contains(list, path)) return true;
  return false;
}

void ComponentModel::DefineComponent(const QString& name, const QString& description,
                                     bool selected) {
  const int at = IndexOfComponent(name);
  if (sizeIndex(name) < 0) sizes_ << name << QStringLiteral("0");
  if (at < 0) {
    names_ << name;
    while (descriptions_.size() < names_.size() - 1) descriptions_ << QString();
    descriptions_ << description;
    while (selected_.size() < names_.size() - 1) selected_ << QString();
    selected_ << BoolToText(selected);
    return;
  }
  mark(deleted_, name, false);
  while (descriptions_.size() <= at) descriptions_ << QString();
  descriptions_[at] = description;
  if (selected_[at].isEmpty()) selected_[at] = BoolToText(selected);
}

void ComponentModel::SetComponentSelected(const QString& name, bool selected) {
  const int at = IndexOfComponent(name);
  if (at >= 0) selected_[at] = BoolToText(selected);
}

void ComponentModel::SetComponentSelectedAt(int index, bool selected) {
  if (index < 0 || index >= names_.size()) return;
  while (selected_.size() <= index) selected_ << QString();
  selected_[index] = BoolToText(selected);
}

void ComponentModel::AppendSaved(const QStringList& names, const QStringList& selections,
                                 const QStringList& deleted, const QStringList& hidden,
                                 const QStringList& fixed, const QStringList& sizePairs) {
  names_ << names;
  selected_ << selections;
  // The lists stay parallel by index however the file was cut.
  while (selected_.size() < names_.size()) selected_ << QString();
  while (descriptions_.size() < names_.size()) descriptions_ << QString();
  deleted_ << deleted;
  hidden_ << hidden;
  fixed_ << fixed;
  sizes_ << sizePairs;
}

void ComponentModel::MergeSaved(const QStringList& names, const QStringList& selections,
                                const QStringList& deleted, const QStringList& hidden,
                                const QStringList& fixed) {
  for (qsizetype i = 0; i < names.size() && i < selections.size(); ++i)
    for (qsizetype at = 0; at < names_.size(); ++at)
      if (names_[at].compare(names[i], Qt::CaseInsensitive) == 0) {
        while (selected_.size() <= at) selected_ << QString();
        selected_[at] = selections[i];
      }
  deleted_ = deleted;
  hidden_ = hidden;
  fixed_ = fixed;
}

bool ComponentModel::IsComponentSelected(const QString& name) const {
  const int at = IndexOfComponent(name);
  return at >= 0 && !IsComponentDeleted(name) && TextToBool(selected_[at]);
}

bool ComponentModel::IsComponentDeleted(const QString& name) const {
  return contains(deleted_, name);
}
bool ComponentModel::IsComponentHidden(const QString& name) const {
  return contains(hidden_, name);
}
bool ComponentModel::IsComponentFixed(const QString& name) const { return contains(fixed_, name); }
bool ComponentModel::IsComponentOrParentHidden(const QString& name) const {
  return containsSelfOrAncestor(hidden_, name);
}
bool ComponentModel::IsComponentOrParentLocked(const QString& name) const {
  return containsSelfOrAncestor(fixed_, name);
}

qint64 ComponentModel::GetComponentSize(const QString& name) const {
  const int at = sizeIndex(name);
  return at < 0 ? 0 : sizes_[at + 1].toLongLong();
}

qint64 ComponentModel::GetSpaceRequired() const {
  qint64 total = 0;
  for (const QString& name : names_)
    if (IsComponentSelected(name)) total += GetComponentSize(name);
  return total - installedSize;
}

void ComponentModel::DeleteComponent(const QString& name) { mark(deleted_, name, true); }

void ComponentModel::SetComponentSpace(const QString& name, const QString& size) {
  bool ok = false;
  const qint64 bytes = size.trimmed().toLongLong(&ok);
  if (!ok || !ComponentExists(name)) return;
  const int at = sizeIndex(name);
  if (at >= 0)
    sizes_[at + 1] = QString::number(bytes);
  else
    sizes_ << name << QString::number(bytes);
}

void ComponentModel::AddSizePair(const QString& name, qint64 size) {
  sizes_ << name << QString::number(size);
}

// Off the list (first match), or onto it for an existing component not yet on it.
void ComponentModel::mark(QStringList& list, const QString& name, bool onList) {
  if (!onList) {
    for (qsizetype i = 0; i < list.size(); ++i)
      if (list[i].compare(name, Qt::CaseInsensitive) == 0) {
        list.removeAt(i);
        return;
      }
  } else if (ComponentExists(name) && !contains(list, name)) {
    list << name;
  }
}

void ComponentModel::SetComponentChoice(const QString& name, bool changeable) {
  mark(fixed_, name, !changeable);
}

void ComponentModel::SetComponentVisibility(const QString& name, bool visible) {
  mark(hidden_, name, !visible);
}

}  // namespace setup::script
