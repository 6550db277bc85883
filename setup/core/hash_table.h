#pragma once
// The engine's string hash table: text keys and values, case-sensitive or not,
// separate chaining over a power-of-two bucket array that grows past a load
// factor, a guard against changes while it is enumerated, and a binary stream
// form (per pair: key length, UTF-16LE key, value length, UTF-16LE value).

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace setup {

// ElfHash over the UTF-16 code units of a text.
std::uint32_t ElfHash(const QString& text);

class TStringHashTable {
 public:
  // loadFactor outside 0.1 .. 7 throws std::out_of_range("Argument out of range").
  TStringHashTable(bool caseSensitive, std::uint32_t initialCapacity, double loadFactor);
  ~TStringHashTable();
  TStringHashTable(const TStringHashTable&) = delete;
  TStringHashTable& operator=(const TStringHashTable&) = delete;

  // Insert or replace; an empty key does nothing.
  void Add(const QString& key, const QString& value);
  void SetItem(const QString& key, const QString& value) { Add(key, value); }
  QString GetItem(const QString& key) const;
  bool Contains(const QString& key, QString& value) const;
  bool Contains(const QString& key) const;
  bool ContainsKey(const QString& key) const { return Contains(key); }
  bool ContainsValue(const QString& value) const;
  void Remove(const QString& key);
  void Clear();
  // Copies every pair of source into this table (cleared first); a null
  // source throws "Cannot assign a nil to a TStringHashTable".
  void Assign(const TStringHashTable* source);

  std::int64_t Count() const { return count_; }
  bool Empty() const { return count_ == 0; }
  std::uint32_t TableLength() const { return tableLength_; }
  std::uint32_t GrowThreshold() const { return growThreshold_; }
  bool IsFixedSize() const { return fixedSize_; }
  void SetFixedSize(bool fixed);

  QByteArray SaveToStream() const;
  // Clears the table and reads pairs until the data ends; a record cut short
  // throws std::runtime_error.
  void LoadFromStream(const QByteArray& data);
  void SaveToFile(const QString& nativeFile) const;
  void LoadFromFile(const QString& nativeFile);

  // Walks the pairs in bucket order (bucket 0 up, newest entry first in a
  // bucket). While one exists the table refuses every change.
  class PairEnumerator {
   public:
    explicit PairEnumerator(const TStringHashTable& table);
    ~PairEnumerator();
    PairEnumerator(const PairEnumerator&) = delete;
    PairEnumerator& operator=(const PairEnumerator&) = delete;
    bool MoveNext();
    const QString& Key() const;
    const QString& Value() const;

   private:
    const TStringHashTable& table_;
    const void* entry_ = nullptr;
    std::uint32_t index_ = 0;
  };
  PairEnumerator GetEnumerator() const { return PairEnumerator(*this); }

 private:
  struct Entry {
    std::unique_ptr<Entry> next;
    std::uint32_t hash;
    QString key;
    QString value;
  };
  std::uint32_t hashOf(const QString& key) const;
  bool sameKey(const QString& a, const QString& b) const;
  void refuseWhileIterating() const;
  void grow();
  void allocate(std::uint32_t length);
  const Entry* find(const QString& key) const;

  bool caseSensitive_;
  std::uint32_t initialCapacity_;
  double loadFactor_;
  std::uint32_t growThreshold_ = 0;
  std::uint32_t tableLength_ = 0;
  bool fixedSize_ = false;
  mutable int iterators_ = 0;
  std::int64_t count_ = 0;
  std::vector<std::unique_ptr<Entry>> table_;
};

}  // namespace setup
