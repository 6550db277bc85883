#pragma once
// The components of a setup: named by "\"-separated paths, selected or not,
// with a description and a size; deleted, hidden and fixed ones kept in lists
// of their own. Hidden and fixed reach the subcomponents too.

#include <QString>
#include <QStringList>

namespace setup::script {

class ComponentModel {
 public:
  // The size pairs start as the payload's component list (name, size, ...).
  void reset(const QStringList& sizePairs);
  // Empties every list but the size pairs.
  void ClearComponentLists();

  int IndexOfComponent(const QString& name) const;
  bool ComponentExists(const QString& name) const { return IndexOfComponent(name) >= 0; }
  // A new component, or a redefinition that keeps its choice and undeletes it.
  void DefineComponent(const QString& name, const QString& description, bool selected);
  void SetComponentSelected(const QString& name, bool selected);
  bool IsComponentSelected(const QString& name) const;
  bool IsComponentDeleted(const QString& name) const;
  bool IsComponentHidden(const QString& name) const;
  bool IsComponentFixed(const QString& name) const;
  bool IsComponentOrParentHidden(const QString& name) const;
  bool IsComponentOrParentLocked(const QString& name) const;
  qint64 GetComponentSize(const QString& name) const;
  // The size of the selected, not deleted components less what is installed.
  qint64 GetSpaceRequired() const;

  void DeleteComponent(const QString& name);
  // A size that does not read as a whole number changes nothing.
  void SetComponentSpace(const QString& name, const QString& size);
  void AddSizePair(const QString& name, qint64 size);
  void SetComponentChoice(const QString& name, bool changeable);
  void SetComponentVisibility(const QString& name, bool visible);

  // By index, as the feature tree holds its components.
  void SetComponentSelectedAt(int index, bool selected);
  // The selection item as it stands ("TRUE", "FALSE", or empty).
  QString selectionAt(int index) const {
    return index >= 0 && index < selected_.size() ? selected_[index] : QString();
  }
  QString descriptionAt(int index) const {
    return index >= 0 && index < descriptions_.size() ? descriptions_[index] : QString();
  }

  qint64 installedSize = 0;  // what an earlier run installed (maintenance)
  const QStringList& names() const { return names_; }
  const QStringList& selections() const { return selected_; }
  const QStringList& deleted() const { return deleted_; }
  const QStringList& hidden() const { return hidden_; }
  const QStringList& fixed() const { return fixed_; }
  const QStringList& sizePairs() const { return sizes_; }

  // A saved model read back (feature selections): the lists appended as they
  // are, or the choices merged into the components defined now.
  void AppendSaved(const QStringList& names, const QStringList& selections,
                   const QStringList& deleted, const QStringList& hidden, const QStringList& fixed,
                   const QStringList& sizePairs);
  void MergeSaved(const QStringList& names, const QStringList& selections,
                  const QStringList& deleted, const QStringList& hidden, const QStringList& fixed);

 private:
  int sizeIndex(const QString& name) const;
  static bool contains(const QStringList& list, const QString& name);
  static bool containsSelfOrAncestor(const QStringList& list, const QString& name);
  void mark(QStringList& list, const QString& name, bool onList);

  QStringList names_;
  QStringList selected_;
  QStringList descriptions_;
  QStringList sizes_;  // name, size, name, size ...
  QStringList deleted_;
  QStringList hidden_;
  QStringList fixed_;
};

}  // namespace setup::script
