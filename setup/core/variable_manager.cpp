/*
 * Guards the hash table with one mutex and expands "$NAME$" references from it. Access holds the
 * lock for one short step at a time, so a sequence of calls is not atomic as a whole. The mutex is
 * not recursive: code that holds it must not call another method that locks.
 */
#include "setup/core/variable_manager.h"

#include <optional>

namespace setup {
namespace {
// Takes the store's lock for a write, and for a read when reads lock.
class Access {
 public:
  // Without take the pointer stays null, and neither the constructor nor the destructor touches
  // the mutex.
  Access(std::mutex& lock, bool take) : lock_(take ? &lock : nullptr) {
    if (lock_) lock_->lock();
  }
  ~Access() {
    if (lock_) lock_->unlock();
  }
  // A copy would unlock the same mutex a second time.
  Access(const Access&) = delete;
  Access& operator=(const Access&) = delete;

 private:
  std::mutex* lock_;
};
}  // namespace

TVariableManager::TVariableManager(bool caseSensitive, bool lockReads)
    : lockReads_(lockReads), table_(caseSensitive, 0, 2.0) {}

void TVariableManager::Add(const QString& name, const QString& value) {
  if (name.isEmpty()) return;
  Access a(lock_, true);
  table_.Add(name, value);
}

QString TVariableManager::GetItem(const QString& name) const {
  if (name.isEmpty()) return {};
  Access a(lock_, lockReads_);
  return table_.GetItem(name);
}

void TVariableManager::Remove(const QString& name) {
  if (name.isEmpty()) return;
  Access a(lock_, true);
  table_.Remove(name);
}

void TVariableManager::Clear_ex() {
  Access a(lock_, true);
  table_.Clear();
}

void TVariableManager::Clear() {
  // The names are copied out first because Remove takes the lock itself; a variable that another
  // thread adds meanwhile may stay.
  QStringList names;
  GetVarNames(names);
  for (const QString& n : names) Remove(n);
}

bool TVariableManager::Contains(const QString& name, QString& value) const {
  Access a(lock_, lockReads_);
  return table_.Contains(name, value);
}

bool TVariableManager::Contains(const QString& name) const {
  Access a(lock_, lockReads_);
  return table_.Contains(name);
}

bool TVariableManager::ContainsValue(const QString& value) const {
  Access a(lock_, lockReads_);
  return table_.ContainsValue(value);
}

// The lists are filled under the read lock, so no writer changes the table
// while it is walked.
int TVariableManager::GetVarNames(QStringList& list) const {
  list.clear();
  Access a(lock_, lockReads_);
  for (auto e = table_.GetEnumerator(); e.MoveNext();) list << e.Key();
  return static_cast<int>(list.size());
}

int TVariableManager::GetFlatList(QStringList& list) const {
  list.clear();
  Access a(lock_, lockReads_);
  for (auto e = table_.GetEnumerator(); e.MoveNext();) list << e.Key() << e.Value();
  return static_cast<int>(list.size());
}

QString TVariableManager::SubstituteVariables(const QString& literal) const {
  return substitute(literal, false);
}

QString TVariableManager::SubstituteVariablesEval(const QString& literal) const {
  return substitute(literal, true);
}

QString TVariableManager::substitute(const QString& literal, bool quoted) const {
  QString result = literal;
  if (!result.contains(u'$')) return result;
  qsizetype start = 0;
  int replacements = 0;
  while (true) {
    const qsizetype p = result.indexOf(u'$', start);
    if (p < 0) return result;
    const qsizetype q = result.indexOf(u'$', p + 1);
    const QString name = q < 0 ? QString() : result.mid(p + 1, q - p - 1);
    // Stays unset for an undefined name, which keeps it apart from a defined variable whose value
    // is empty.
    std::optional<QString> value;
    if (!name.isEmpty()) {
      QString v;
      // The lock covers only this lookup, so another thread may change variables between two
      // replacements.
      Access a(lock_, lockReads_);
      if (table_.Contains(name, v)) value = v;
    }
    if (value) {
      // The length is tested before the insertion, so the result can end up longer than
      // kMaxLength.
      if (++replacements > kMaxReplacements || result.size() > kMaxLength) return result;
      result.replace(p, name.size() + 2, quoted ? u'"' + *value + u'"' : *value);
      start = p;
    } else {
      // Lands on the closing "$", which may open the next reference: in "5$ to $NAME$", with no
      // variable called " to ", the scan goes on at index 6 and finds NAME.
      start = p + name.size() + 1;
      if (q < 0) return result;
    }
  }
}

}  // namespace setup
