#include "setup/core/hash_table.h"

#include <QFile>
#include <cmath>

namespace setup {

std::uint32_t ElfHash(const QString& text) {
  std::uint32_t h = 0;
  for (QChar c : text) {
    h = h * 16 + c.unicode();
    const std::uint32_t g = h & 0xF0000000u;
    if (g != 0) {
      h ^= g >> 24;
      h &= ~g;
    }
  }
  return h;
}

namespace {
std::uint32_t threshold(std::uint32_t length, double loadFactor) {
  // Halves round to even, as the table's own rounding does.
  return static_cast<std::uint32_t>(std::nearbyint(static_cast<double>(length) * loadFactor));
}
}  // namespace

TStringHashTable::TStringHashTable(bool caseSensitive, std::uint32_t initialCapacity,
                                   double loadFactor)
    : caseSensitive_(caseSensitive), initialCapacity_(initialCapacity), loadFactor_(loadFactor) {
  if (loadFactor < 0.1 || loadFactor > 7) throw std::out_of_range("Argument out of range");
  allocate(initialCapacity);
}

TStringHashTable::~TStringHashTable() {
  // Chains are unlinked one entry at a time, so a long chain never recurses deeply.
  for (auto& head : table_)
    while (head) head = std::move(head->next);
}

void TStringHashTable::allocate(std::uint32_t length) {
  table_.clear();
  table_.resize(length);
  tableLength_ = length;
  growThreshold_ = length == 0 ? 0 : threshold(length, loadFactor_);
}

std::uint32_t TStringHashTable::hashOf(const QString& key) const {
  return ElfHash(caseSensitive_ ? key : key.toLower());
}

bool TStringHashTable::sameKey(const QString& a, const QString& b) const {
  return a.compare(b, caseSensitive_ ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0;
}

void TStringHashTable::refuseWhileIterating() const {
  if (iterators_ > 0) throw std::logic_error("Can not modify a collection while iterating");
}

void TStringHashTable::grow() {
  const std::uint32_t length = tableLength_ == 0 ? 32 : tableLength_ * 2;
  if (length == tableLength_) return;
  std::vector<std::unique_ptr<Entry>> old = std::move(table_);
  table_.clear();
  table_.resize(length);
  tableLength_ = length;
  growThreshold_ = threshold(length, loadFactor_);
  for (auto& head : old) {
    while (head) {
      std::unique_ptr<Entry> e = std::move(head);
      head = std::move(e->next);
      auto& bucket = table_[e->hash % length];
      e->next = std::move(bucket);
      bucket = std::move(e);
    }
  }
}

void TStringHashTable::Add(const QString& key, const QString& value) {
  if (key.isEmpty()) return;
  refuseWhileIterating();
  if (static_cast<std::uint64_t>(count_) >= growThreshold_ && !fixedSize_) grow();
  if (tableLength_ == 0) throw std::logic_error("Hash table is fixed with size 0");
  const std::uint32_t h = hashOf(key);
  auto& bucket = table_[h % tableLength_];
  for (Entry* e = bucket.get(); e; e = e->next.get()) {
    if (e->hash == h && sameKey(e->key, key)) {
      e->value = value;
      return;
    }
  }
  auto e = std::make_unique<Entry>();
  e->hash = h;
  e->key = key;
  e->value = value;
  e->next = std::move(bucket);
  bucket = std::move(e);
  ++count_;
}

const TStringHashTable::Entry* TStringHashTable::find(const QString& key) const {
  if (key.isEmpty() || tableLength_ == 0) return nullptr;
  const std::uint32_t h = hashOf(key);
  for (const Entry* e = table_[h % tableLength_].get(); e; e = e->next.get())
    if (e->hash == h && sameKey(e->key, key)) return e;
  return nullptr;
}

QString TStringHashTable::GetItem(const QString& key) const {
  const Entry* e = find(key);
  return e ? e->value : QString();
}

bool TStringHashTable::Contains(const QString& key, QString& value) const {
  value.clear();
  const Entry* e = find(key);
  if (e) value = e->value;
  return e != nullptr;
}

bool TStringHashTable::Contains(const QString& key) const { return find(key) != nullptr; }

bool TStringHashTable::ContainsValue(const QString& value) const {
  if (value.isEmpty()) return false;
  for (const auto& head : table_)
    for (const Entry* e = head.get(); e; e = e->next.get())
      if (sameKey(e->value, value)) return true;
  return false;
}

void TStringHashTable::Remove(const QString& key) {
  if (key.isEmpty()) return;
  refuseWhileIterating();
  if (tableLength_ == 0) return;
  const std::uint32_t h = hashOf(key);
  std::unique_ptr<Entry>* link = &table_[h % tableLength_];
  while (*link) {
    if ((*link)->hash == h && sameKey((*link)->key, key)) {
      std::unique_ptr<Entry> gone = std::move(*link);
      *link = std::move(gone->next);
      --count_;
      return;
    }
    link = &(*link)->next;
  }
}

void TStringHashTable::Clear() {
  refuseWhileIterating();
  for (auto& head : table_)
    while (head) head = std::move(head->next);
  allocate(initialCapacity_);
  count_ = 0;
}

void TStringHashTable::Assign(const TStringHashTable* source) {
  if (!source) throw std::invalid_argument("Cannot assign a nil to a TStringHashTable");
  if (source == this) return;
  Clear();
  for (PairEnumerator e(*source); e.MoveNext();) Add(e.Key(), e.Value());
}

void TStringHashTable::SetFixedSize(bool fixed) {
  if (fixed == fixedSize_) return;
  if (fixed && tableLength_ == 0) throw std::invalid_argument("Hash table is fixed with size 0");
  fixedSize_ = fixed;
}

namespace {
void putText(QByteArray& out, const QString& text) {
  const std::int32_t n = static_cast<std::int32_t>(text.size());
  for (int i = 0; i < 4; ++i)
    out.append(static_cast<char>((static_cast<std::uint32_t>(n) >> (8 * i)) & 0xFF));
  for (QChar c : text) {
    out.append(static_cast<char>(c.unicode() & 0xFF));
    out.append(static_cast<char>(c.unicode() >> 8));
  }
}

QString takeText(const QByteArray& data, qsizetype& pos) {
  if (data.size() - pos < 4) throw std::runtime_error("Stream read error");
  std::uint32_t n = 0;
  for (int i = 3; i >= 0; --i) n = (n << 8) | static_cast<unsigned char>(data[pos + i]);
  pos += 4;
  const auto length = static_cast<std::int32_t>(n);
  if (length < 0 || (data.size() - pos) / 2 < length) throw std::runtime_error("Stream read error");
  QString text(length, QChar());
  for (std::int32_t i = 0; i < length; ++i) {
    const auto lo = static_cast<unsigned char>(data[pos + 2 * i]);
    const auto hi = static_cast<unsigned char>(data[pos + 2 * i + 1]);
    text[i] = QChar(static_cast<char16_t>(lo | (hi << 8)));
  }
  pos += 2 * static_cast<qsizetype>(length);
  return text;
}
}  // namespace

QByteArray TStringHashTable::SaveToStream() const {
  QByteArray out;
  for (PairEnumerator e(*this); e.MoveNext();) {
    putText(out, e.Key());
    putText(out, e.Value());
  }
  return out;
}

void TStringHashTable::LoadFromStream(const QByteArray& data) {
  Clear();
  qsizetype pos = 0;
  while (pos < data.size()) {
    const QString key = takeText(data, pos);
    const QString value = takeText(data, pos);
    Add(key, value);
  }
}

void TStringHashTable::SaveToFile(const QString& nativeFile) const {
  QFile file(nativeFile);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw std::runtime_error("Cannot create file " + nativeFile.toStdString());
  file.write(SaveToStream());
}

void TStringHashTable::LoadFromFile(const QString& nativeFile) {
  QFile file(nativeFile);
  if (!file.open(QIODevice::ReadOnly))
    throw std::runtime_error("Cannot open file " + nativeFile.toStdString());
  LoadFromStream(file.readAll());
}

TStringHashTable::PairEnumerator::PairEnumerator(const TStringHashTable& table) : table_(table) {
  ++table_.iterators_;
}

TStringHashTable::PairEnumerator::~PairEnumerator() { --table_.iterators_; }

bool TStringHashTable::PairEnumerator::MoveNext() {
  const auto* e = static_cast<const Entry*>(entry_);
  if (e) e = e->next.get();
  while (!e) {
    if (index_ >= table_.tableLength_) {
      entry_ = nullptr;
      return false;
    }
    e = table_.table_[index_++].get();
  }
  entry_ = e;
  return true;
}

const QString& TStringHashTable::PairEnumerator::Key() const {
  return static_cast<const Entry*>(entry_)->key;
}

const QString& TStringHashTable::PairEnumerator::Value() const {
  return static_cast<const Entry*>(entry_)->value;
}

}  // namespace setup
