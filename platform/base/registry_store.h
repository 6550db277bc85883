#pragma once
// The layer's stand-in for the Windows registry: one file per hive, holding keys
// and their typed values. Key paths and value names match without regard to letter
// case and keep the case they were first written in. Every change takes the hive's
// lock (a lock file beside it), reads the file afresh, and writes the whole hive to
// a new file that then replaces the old one, so a reader sees either the old or the
// new hive, never a part, and two processes never lose each other's changes.
//
// A hive file that is not a whole hive (wrong header, a line that is no record, a
// missing or wrong closing count) is refused: it is renamed NAME.damaged, kept for
// inspection, and the call fails with a text saying so; nothing is written over it.
// The file format is described in docs/formats.md.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace platform::registry {

enum class ValueType { String, ExpandString, Integer, Binary, MultiString };

struct Value {
  ValueType type = ValueType::String;
  QString text;       // String, ExpandString
  qint32 number = 0;  // Integer
  QByteArray bytes;   // Binary
  QStringList items;  // MultiString
  static Value string(const QString& t) { return {ValueType::String, t, 0, {}, {}}; }
  static Value integer(qint32 n) { return {ValueType::Integer, {}, n, {}, {}}; }
};

// The name of a value type in the file ("STRING", "EXPANDSTRING", "INTEGER",
// "BINARY", "MULTISTRING").
QString TypeName(ValueType type);

class Hive {
 public:
  // The hive kept in this native file (it need not exist yet).
  explicit Hive(QString nativeFile);
  const QString& file() const { return file_; }

  // Reading. A missing file is an empty hive. A damaged one fails with the reason in
  // error (and is moved aside as NAME.damaged).
  bool keyExists(const QString& key, QString* error = nullptr) const;
  std::optional<Value> read(const QString& key, const QString& name,
                            QString* error = nullptr) const;
  // The names of the key's direct subkeys or of its values, in the order written;
  // nullopt when the key does not exist.
  std::optional<QStringList> subkeys(const QString& key, QString* error = nullptr) const;
  std::optional<QStringList> valueNames(const QString& key, QString* error = nullptr) const;

  // Changes. write creates the key and the keys above it; the deletes count a missing
  // value or key as done. Each answers false with the reason when the hive cannot be
  // read or written.
  bool write(const QString& key, const QString& name, const Value& value, QString* error = nullptr);
  bool createKey(const QString& key, QString* error = nullptr);
  bool deleteValue(const QString& key, const QString& name, QString* error = nullptr);
  // With its subkeys.
  bool deleteKey(const QString& key, QString* error = nullptr);
  // Deletes the key when it holds no value and no subkey, then each key above it
  // that is left holding nothing; a key that holds something stays.
  bool deleteKeyIfEmpty(const QString& key, QString* error = nullptr);
  // Removes the hive's file (and its lock file) when the hive holds no key, so a
  // store whose last entry is gone leaves nothing behind. True when the file is
  // gone or was never there.
  bool removeFileIfEmpty(QString* error = nullptr);

 private:
  QString file_;
};

// A key path in its kept form: "/" as "\", no leading, trailing or doubled "\".
QString NormalKey(const QString& key);

// Each change is synced to the disk before it takes the hive's name, so that
// it outlasts a power cut at once. A program that syncs what it writes in
// rounds of its own may take that over: while a sync taker is set, a change
// takes the hive's name unsynced (a killed writer still leaves the old hive
// or the new one whole) and the hive's file is handed to the taker, which
// syncs it and its folder with the rest of its round; a power cut before
// that round may cost the change.
using SyncTaker = std::function<void(const QString& nativeFile)>;
// Sets the taker of this process (empty: each change syncs itself) and
// returns the one before. Safe to call while other threads change hives.
SyncTaker SetSyncTaker(SyncTaker taker);

}  // namespace platform::registry
