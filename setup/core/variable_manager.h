#pragma once
// The store behind every script variable: name -> text value in one hash
// table, guarded by one lock (reads take it too when lockReads is set), and
// the substitution of "$NAME$" references in a text.

#include <QString>
#include <QStringList>
#include <mutex>

#include "setup/core/hash_table.h"

namespace setup {

class TVariableManager {
 public:
  TVariableManager(bool caseSensitive, bool lockReads);

  bool LockReads() const { return lockReads_; }
  void Add(const QString& name, const QString& value);
  void SetItem(const QString& name, const QString& value) { Add(name, value); }
  QString GetItem(const QString& name) const;
  void Remove(const QString& name);
  // Empties the table under one lock.
  void Clear_ex();
  // Removes the variables one by one, each under its own lock.
  void Clear();
  bool Contains(const QString& name, QString& value) const;
  bool Contains(const QString& name) const;
  bool ContainsValue(const QString& value) const;
  int GetVarNames(QStringList& list) const;
  // name, value, name, value ...
  int GetFlatList(QStringList& list) const;

  // Replaces "$NAME$" references of defined variables; the scan restarts at an
  // inserted value, so references inside values are expanded in turn. A value
  // that refers to itself would expand without end: the expansion stops after
  // kMaxReplacements replacements or once the text reaches kMaxLength
  // characters, with the text reached so far.
  QString SubstituteVariables(const QString& literal) const;
  // The same, each inserted value between double quotes.
  QString SubstituteVariablesEval(const QString& literal) const;

  static constexpr int kMaxReplacements = 4096;
  static constexpr qsizetype kMaxLength = 256 * 1024;

 private:
  QString substitute(const QString& literal, bool quoted) const;

  mutable std::mutex lock_;
  bool lockReads_;
  TStringHashTable table_;
};

}  // namespace setup
