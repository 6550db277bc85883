#include "platform/base/registry_store.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <functional>
#include <mutex>

#include "platform/base/lock_file.h"

namespace platform::registry {
namespace {

const QByteArray kHeader = "marlowick registry 1";

struct Key {
  QString path;  // NormalKey form, case as first written
  std::vector<std::pair<QString, Value>> values;
};

struct Model {
  std::vector<Key> keys;

  Key* find(const QString& path) {
    for (Key& k : keys)
      if (k.path.compare(path, Qt::CaseInsensitive) == 0) return &k;
    return nullptr;
  }
  const Key* find(const QString& path) const { return const_cast<Model*>(this)->find(path); }
  Key& ensure(const QString& path) {
    if (Key* k = find(path)) return *k;
    const qsizetype slash = path.lastIndexOf(u'\\');
    if (slash > 0) ensure(path.left(slash));
    keys.push_back({path, {}});
    return keys.back();
  }
};

QByteArray escape(const QString& text) {
  QByteArray out;
  for (const char c : text.toUtf8()) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\0':
        out += "\\0";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::optional<QString> unescape(const QByteArray& text) {
  QByteArray out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (++i >= text.size()) return std::nullopt;
    switch (text[i]) {
      case '\\':
        out += '\\';
        break;
      case 't':
        out += '\t';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case '0':
        out += '\0';
        break;
      default:
        return std::nullopt;
    }
  }
  return QString::fromUtf8(out);
}

QByteArray dataText(const Value& v) {
  switch (v.type) {
    case ValueType::String:
    case ValueType::ExpandString:
      return escape(v.text);
    case ValueType::Integer:
      return QByteArray::number(v.number);
    case ValueType::Binary:
      return v.bytes.toHex().toUpper();
    case ValueType::MultiString: {
      QByteArray out;
      for (const QString& item : v.items) out += escape(item) + "\\0";
      return out;
    }
  }
  return {};
}

std::optional<ValueType> typeOf(const QByteArray& name) {
  for (const ValueType t : {ValueType::String, ValueType::ExpandString, ValueType::Integer,
                            ValueType::Binary, ValueType::MultiString})
    if (TypeName(t).toLatin1() == name) return t;
  return std::nullopt;
}

std::optional<Value> parseValue(const QByteArray& type, const QByteArray& data) {
  const auto t = typeOf(type);
  if (!t) return std::nullopt;
  Value v;
  v.type = *t;
  switch (*t) {
    case ValueType::String:
    case ValueType::ExpandString: {
      const auto text = unescape(data);
      if (!text) return std::nullopt;
      v.text = *text;
      break;
    }
    case ValueType::Integer: {
      bool ok = false;
      v.number = data.toInt(&ok);
      if (!ok) return std::nullopt;
      break;
    }
    case ValueType::Binary: {
      if (data.size() % 2 != 0) return std::nullopt;
      for (const char c : data)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
      v.bytes = QByteArray::fromHex(data);
      break;
    }
    case ValueType::MultiString: {
      const auto text = unescape(data);
      if (!text) return std::nullopt;
      QStringList items = text->split(QChar(u'\0'));
      if (items.isEmpty() || !items.last().isEmpty()) return std::nullopt;
      items.removeLast();
      v.items = items;
      break;
    }
  }
  return v;
}

QByteArray serialise(const Model& m) {
  QByteArray out = kHeader + '\n';
  qint64 records = 0;
  for (const Key& k : m.keys) {
    out += "K\t" + escape(k.path) + '\n';
    ++records;
    for (const auto& [name, v] : k.values) {
      out += "V\t" + escape(name) + '\t' + TypeName(v.type).toLatin1() + '\t' + dataText(v) + '\n';
      ++records;
    }
  }
  out += "end\t" + QByteArray::number(records) + '\n';
  return out;
}

// Reads the hive; a damaged file is moved aside and reported.
bool load(const QString& file, Model& m, QString* error) {
  m.keys.clear();
  QFile f(file);
  if (!f.exists()) return true;
  if (!f.open(QIODevice::ReadOnly)) {
    if (error) *error = QStringLiteral("The registry store %1 cannot be read.").arg(file);
    return false;
  }
  const QByteArray all = f.readAll();
  f.close();
  QList<QByteArray> lines = all.split('\n');
  bool good = lines.size() >= 3 && lines.first() == kHeader && lines.last().isEmpty();
  qint64 records = 0;
  bool ended = false;
  for (qsizetype i = 1; good && i + 1 < lines.size(); ++i) {
    const QList<QByteArray> parts = lines[i].split('\t');
    if (ended) {
      good = false;
    } else if (parts.size() == 2 && parts[0] == "K") {
      const auto path = unescape(parts[1]);
      good = path && !path->isEmpty() && NormalKey(*path) == *path && !m.find(*path);
      if (good) m.ensure(*path);
      ++records;
    } else if (parts.size() == 4 && parts[0] == "V" && !m.keys.empty()) {
      const auto name = unescape(parts[1]);
      const auto v = parseValue(parts[2], parts[3]);
      good = name && v;
      if (good) m.keys.back().values.emplace_back(*name, *v);
      ++records;
    } else if (parts.size() == 2 && parts[0] == "end") {
      bool ok = false;
      good = parts[1].toLongLong(&ok) == records && ok;
      ended = true;
    } else {
      good = false;
    }
  }
  if (good && ended) return true;
  m.keys.clear();
  const QString aside = file + QStringLiteral(".damaged");
  QFile::remove(aside);
  QFile::rename(file, aside);
  if (error)
    *error = QStringLiteral("The registry store %1 is damaged and was not used; it is kept as %2.")
                 .arg(file, aside);
  return false;
}

std::mutex takerLock;
SyncTaker& syncTaker() {
  static SyncTaker taker;
  return taker;
}

bool hasSyncTaker() {
  const std::lock_guard<std::mutex> guard(takerLock);
  return static_cast<bool>(syncTaker());
}

// Hands the written hive to the taker; false when there is none (any more).
bool handOver(const QString& file) {
  const std::lock_guard<std::mutex> guard(takerLock);
  if (!syncTaker()) return false;
  syncTaker()(file);
  return true;
}

// The hive's new file while it is written, before it takes the hive's name.
QString partFile(const QString& file) { return file + QStringLiteral(".new"); }

// Writes the hive's new contents by a rename over it, leaving the sync to the
// taker (or doing it when there is none left).
bool replaceForTaker(const QString& file, const QByteArray& bytes) {
  const QString part = partFile(file);
  QFile out(part);
  bool ok = out.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
            out.write(bytes) == bytes.size() && out.flush();
  if (ok && !hasSyncTaker()) ok = out.handle() >= 0 && ::fdatasync(out.handle()) == 0;
  out.close();
  ok = ok &&
       std::rename(QFile::encodeName(part).constData(), QFile::encodeName(file).constData()) == 0;
  if (!ok) {
    QFile::remove(part);
    return false;
  }
  if (!handOver(file)) {
    // The taker went in the meantime: the hive and its folder are synced here.
    for (const QString& path : {file, QFileInfo(file).absolutePath()}) {
      QFile f(path);
      if (f.open(QIODevice::ReadOnly)) ::fsync(f.handle());
    }
  }
  return true;
}

// Runs a change under the hive's lock and writes the result by rename.
bool change(const QString& file, const std::function<bool(Model&)>& edit, QString* error) {
  QDir().mkpath(QFileInfo(file).absolutePath());
  std::string why;
  LockFile lock = LockFile::acquire((file + QStringLiteral(".lock")).toStdString(),
                                    std::chrono::seconds(10), &why);
  if (!lock.held()) {
    if (error)
      *error = QStringLiteral("The registry store %1 is locked: %2")
                   .arg(file, QString::fromStdString(why));
    return false;
  }
  Model m;
  if (!load(file, m, error)) return false;
  if (!edit(m)) return true;  // nothing changed
  const QByteArray bytes = serialise(m);
  bool written = false;
  if (hasSyncTaker()) {
    written = replaceForTaker(file, bytes);
  } else {
    QSaveFile out(file);
    written = out.open(QIODevice::WriteOnly) && out.write(bytes) >= 0 && out.commit();
  }
  if (!written) {
    if (error) *error = QStringLiteral("The registry store %1 cannot be written.").arg(file);
    return false;
  }
  return true;
}

}  // namespace

QString TypeName(ValueType type) {
  switch (type) {
    case ValueType::String:
      return QStringLiteral("STRING");
    case ValueType::ExpandString:
      return QStringLiteral("EXPANDSTRING");
    case ValueType::Integer:
      return QStringLiteral("INTEGER");
    case ValueType::Binary:
      return QStringLiteral("BINARY");
    case ValueType::MultiString:
      return QStringLiteral("MULTISTRING");
  }
  return {};
}

QString NormalKey(const QString& key) {
  QStringList parts = QString(key).replace(u'/', u'\\').split(u'\\', Qt::SkipEmptyParts);
  return parts.join(u'\\');
}

SyncTaker SetSyncTaker(SyncTaker taker) {
  const std::lock_guard<std::mutex> guard(takerLock);
  std::swap(syncTaker(), taker);
  return taker;
}

Hive::Hive(QString nativeFile) : file_(std::move(nativeFile)) {}

bool Hive::keyExists(const QString& key, QString* error) const {
  Model m;
  return load(file_, m, error) && m.find(NormalKey(key));
}

std::optional<Value> Hive::read(const QString& key, const QString& name, QString* error) const {
  Model m;
  if (!load(file_, m, error)) return std::nullopt;
  const Key* k = m.find(NormalKey(key));
  if (!k) return std::nullopt;
  for (const auto& [n, v] : k->values)
    if (n.compare(name, Qt::CaseInsensitive) == 0) return v;
  return std::nullopt;
}

std::optional<QStringList> Hive::subkeys(const QString& key, QString* error) const {
  Model m;
  const QString path = NormalKey(key);
  if (!load(file_, m, error) || !m.find(path)) return std::nullopt;
  QStringList names;
  for (const Key& k : m.keys) {
    const qsizetype slash = k.path.lastIndexOf(u'\\');
    if (slash > 0 && k.path.left(slash).compare(path, Qt::CaseInsensitive) == 0)
      names << k.path.mid(slash + 1);
  }
  return names;
}

std::optional<QStringList> Hive::valueNames(const QString& key, QString* error) const {
  Model m;
  if (!load(file_, m, error)) return std::nullopt;
  const Key* k = m.find(NormalKey(key));
  if (!k) return std::nullopt;
  QStringList names;
  for (const auto& [n, v] : k->values) names << n;
  return names;
}

bool Hive::write(const QString& key, const QString& name, const Value& value, QString* error) {
  const QString path = NormalKey(key);
  if (path.isEmpty()) {
    if (error) *error = QStringLiteral("A registry value needs a key.");
    return false;
  }
  return change(
      file_,
      [&](Model& m) {
        Key& k = m.ensure(path);
        for (auto& [n, v] : k.values)
          if (n.compare(name, Qt::CaseInsensitive) == 0) {
            v = value;
            return true;
          }
        k.values.emplace_back(name, value);
        return true;
      },
      error);
}

bool Hive::createKey(const QString& key, QString* error) {
  const QString path = NormalKey(key);
  if (path.isEmpty()) return true;
  return change(
      file_,
      [&](Model& m) {
        if (m.find(path)) return false;
        m.ensure(path);
        return true;
      },
      error);
}

bool Hive::deleteValue(const QString& key, const QString& name, QString* error) {
  const QString path = NormalKey(key);
  return change(
      file_,
      [&](Model& m) {
        Key* k = m.find(path);
        if (!k) return false;
        for (auto it = k->values.begin(); it != k->values.end(); ++it)
          if (it->first.compare(name, Qt::CaseInsensitive) == 0) {
            k->values.erase(it);
            return true;
          }
        return false;
      },
      error);
}

bool Hive::deleteKey(const QString& key, QString* error) {
  const QString path = NormalKey(key);
  if (path.isEmpty()) return true;
  return change(
      file_,
      [&](Model& m) {
        const auto before = m.keys.size();
        std::erase_if(m.keys, [&](const Key& k) {
          return k.path.compare(path, Qt::CaseInsensitive) == 0 ||
                 k.path.startsWith(path + u'\\', Qt::CaseInsensitive);
        });
        return m.keys.size() != before;
      },
      error);
}

bool Hive::deleteKeyIfEmpty(const QString& key, QString* error) {
  return change(
      file_,
      [&](Model& m) {
        bool changed = false;
        for (QString path = NormalKey(key); !path.isEmpty();
             path = path.left(std::max<qsizetype>(path.lastIndexOf(u'\\'), 0))) {
          const Key* k = m.find(path);
          if (!k) continue;
          const bool holdsSomething =
              !k->values.empty() || std::ranges::any_of(m.keys, [&](const Key& other) {
                return other.path.startsWith(path + u'\\', Qt::CaseInsensitive);
              });
          if (holdsSomething) break;
          std::erase_if(m.keys, [&](const Key& other) {
            return other.path.compare(path, Qt::CaseInsensitive) == 0;
          });
          changed = true;
        }
        return changed;
      },
      error);
}

bool Hive::removeFileIfEmpty(QString* error) {
  if (!QFileInfo::exists(file_) && !QFileInfo::exists(partFile(file_))) return true;
  std::string why;
  LockFile lock = LockFile::acquire((file_ + QStringLiteral(".lock")).toStdString(),
                                    std::chrono::seconds(10), &why);
  if (!lock.held()) {
    if (error)
      *error = QStringLiteral("The registry store %1 is locked: %2")
                   .arg(file_, QString::fromStdString(why));
    return false;
  }
  Model m;
  if (!load(file_, m, error) || !m.keys.empty()) return false;
  if (QFileInfo::exists(file_) && !QFile::remove(file_)) return false;
  QFile::remove(partFile(file_));  // left by a writer killed before its rename
  lock.removeAndRelease();
  return true;
}

}  // namespace platform::registry
