#include "setup/actions/seven_zip.h"

#include <QDateTime>
#include <QLocale>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "setup/actions/beside_library.h"
#include "setup/actions/kel_archive.h"

namespace setup {
namespace {

// The archive library's calls. The library is opened on a run's first
// archive call (setup/actions/beside_library.h), so that libarchive and the
// libraries it brings are not loaded before the first window.
struct KelCalls {
  decltype(&::CreateArchive) create = nullptr;
  decltype(&::ExtractArchive) extract = nullptr;
  decltype(&::DeleteFromArchive) remove = nullptr;
  decltype(&::TestArchive) test = nullptr;
  decltype(&::OpenListArchive) openList = nullptr;
  decltype(&::CloseListArchive) closeList = nullptr;
  decltype(&::GetLastArchiveError) lastError = nullptr;
};

// The calls; null when the library cannot be opened or lacks one of them,
// with the reason in error.
const KelCalls* kelCalls(QString& error) {
  static BesideLibrary library("kel.lib");
  static std::once_flag once;
  static KelCalls calls;
  static bool bound = false;
  static QString failure;
  std::call_once(once, [] {
    bound = library.bind(calls.create, "CreateArchive", &failure) &&
            library.bind(calls.extract, "ExtractArchive", &failure) &&
            library.bind(calls.remove, "DeleteFromArchive", &failure) &&
            library.bind(calls.test, "TestArchive", &failure) &&
            library.bind(calls.openList, "OpenListArchive", &failure) &&
            library.bind(calls.closeList, "CloseListArchive", &failure) &&
            library.bind(calls.lastError, "GetLastArchiveError", &failure);
  });
  if (!bound) {
    error = QStringLiteral("the archive library cannot be used: %1").arg(failure);
    return nullptr;
  }
  return &calls;
}

// The state the library's plain call-backs reach: one call at a time per
// thread, primed by the wrapper around each call.
struct CallState {
  QString password;  // handed out once
  bool overwriteAll = false;
  const ArchiveProgress* progress = nullptr;
};
thread_local CallState* current = nullptr;

class Primed {
 public:
  Primed(CallState& state) : previous_(current) { current = &state; }
  ~Primed() { current = previous_; }
  Primed(const Primed&) = delete;
  Primed& operator=(const Primed&) = delete;

 private:
  CallState* previous_;
};

std::int32_t passwordAnswer(char16_t* buffer) {
  if (!current || current->password.isEmpty()) return 0;
  const std::u16string p = current->password.left(kKelPasswordBuffer - 1).toStdU16String();
  std::copy(p.begin(), p.end(), buffer);
  buffer[p.size()] = 0;
  current->password.clear();
  return 1;
}

std::int32_t progressAnswer(const char16_t* name, std::int64_t done, std::int64_t total) {
  if (!current || !current->progress || !*current->progress) return 1;
  return (*current->progress)(QString::fromUtf16(name), done, total) ? 1 : 0;
}

std::int32_t listAnswer(std::int32_t, std::int32_t) { return 1; }

std::int32_t overwriteAnswer(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                             std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {
  return current && current->overwriteAll ? 4 : 1;
}

// The names as the library takes them, alive for one call.
class NameList {
 public:
  explicit NameList(const QStringList& names) {
    for (const QString& n : names) texts_.push_back(n.toStdU16String());
    for (std::u16string& t : texts_) pointers_.push_back(t.data());
    list_.dwNrOfTargetFile = static_cast<std::uint32_t>(pointers_.size());
    list_.lpTargetFiles = pointers_.data();
  }
  const TSZW_TARGETFILES* get() const { return &list_; }

 private:
  std::vector<std::u16string> texts_;
  std::vector<char16_t*> pointers_;
  TSZW_TARGETFILES list_{};
};

std::u16string u16(const QString& s) { return s.toStdU16String(); }

bool result(const KelCalls& kel, std::int32_t ok, QString& error) {
  if (ok) return true;
  error = FormatArchiveError(kel.lastError());
  return false;
}

// Of equal names the last stays in its place.
QStringList withoutDuplicates(const QStringList& names) {
  QStringList out;
  for (qsizetype i = 0; i < names.size(); ++i) {
    bool later = false;
    for (qsizetype j = i + 1; j < names.size() && !later; ++j)
      later = names[j].compare(names[i], Qt::CaseInsensitive) == 0;
    if (!later) out << names[i];
  }
  return out;
}

// The call on the library's calls; false with the reason when the library
// cannot be used.
template <class Call>
bool guarded(QString& error, Call call) {
  try {
    const KelCalls* kel = kelCalls(error);
    return kel && call(*kel);
  } catch (const std::exception& e) {
    error = QString::fromUtf8(e.what());
    return false;
  }
}

constexpr int kOutOfMemory = 1018;

}  // namespace

QString FormatArchiveError(int number) { return u'#' + QString::number(number); }

bool SevenZipExtract(const QString& archive, const QString& password, const QString& targetFolder,
                     bool keepPaths, bool overwriteAll, QString& error, const QStringList& names,
                     const ArchiveProgress& progress) {
  return guarded(error, [&](const KelCalls& kel) {
    QStringList wanted = names;
    if (wanted.isEmpty() && !SevenZipList(archive, password, error, wanted)) return false;
    if (wanted.isEmpty()) return true;  // an empty archive holds nothing to extract
    QString folder = targetFolder;
    if (!folder.endsWith(u'/')) folder += u'/';
    CallState state{password, overwriteAll, &progress};
    const Primed primed(state);
    const NameList list(wanted);
    const std::u16string a = u16(archive), t = u16(folder), p = u16(password);
    return result(kel,
                  kel.extract(a.c_str(), 1, t.c_str(), list.get(), keepPaths ? 0 : 1, p.c_str(),
                              passwordAnswer, progressAnswer, listAnswer, overwriteAnswer),
                  error);
  });
}

bool SevenZipCreate(const QString& archive, const QString& textA, const QString& textB,
                    int methodCode, int updateMode, QString& error, QStringList secondNames,
                    QStringList firstNames, const ArchiveProgress& progress) {
  return guarded(error, [&](const KelCalls& kel) {
    for (QStringList* names : {&firstNames, &secondNames}) {
      *names = withoutDuplicates(*names);
      for (QString& n : *names) {
        const qsizetype at = n.indexOf(QLatin1String("*.*"));
        if (at >= 0) n.replace(at, 3, u'*');
      }
    }
    CallState state{{}, false, &progress};
    const Primed primed(state);
    const NameList first(firstNames), second(secondNames);
    const std::u16string a = u16(archive), ta = u16(textA), tb = u16(textB);
    auto call = [&] {
      return kel.create(a.c_str(), methodCode, first.get(), second.get(), updateMode, tb.c_str(),
                        ta.c_str(), progressAnswer, listAnswer, 0);
    };
    std::int32_t ok = call();
    if (!ok && kel.lastError() == kOutOfMemory) ok = call();
    return result(kel, ok, error);
  });
}

bool SevenZipDelete(const QString& archive, const QString& password, QString& error,
                    QStringList names, const ArchiveProgress& progress) {
  return guarded(error, [&](const KelCalls& kel) {
    for (QString& n : names) n.replace(QLatin1String("*.*"), QLatin1String("*"));
    CallState state{password, false, &progress};
    const Primed primed(state);
    const NameList list(names);
    const std::u16string a = u16(archive), p = u16(password);
    return result(
        kel,
        kel.remove(a.c_str(), 1, list.get(), 0, 0, 0, p.c_str(), 0, progressAnswer, listAnswer),
        error);
  });
}

bool SevenZipTest(const QString& archive, const QString& password, QString& error,
                  const ArchiveProgress& progress) {
  return guarded(error, [&](const KelCalls& kel) {
    CallState state{password, false, &progress};
    const Primed primed(state);
    const std::u16string a = u16(archive), p = u16(password);
    return result(kel, kel.test(a.c_str(), 0, 0, 0, 0, p.c_str(), passwordAnswer, progressAnswer),
                  error);
  });
}

bool SevenZipList(const QString& archive, const QString& password, QString& error,
                  QStringList& names, QStringList* attributes, QStringList* sizes,
                  QStringList* packedSizes, QStringList* dates) {
  return guarded(error, [&](const KelCalls& kel) {
    names.clear();
    for (QStringList* l : {attributes, sizes, packedSizes, dates})
      if (l) l->clear();
    CallState state{password, false, nullptr};
    const Primed primed(state);
    const std::u16string a = u16(archive), p = u16(password);
    KelListEntry* entries = nullptr;
    std::int32_t count = 0;
    const std::intptr_t handle =
        kel.openList(a.c_str(), 0, passwordAnswer, 0, 0, 0, p.c_str(), &entries, &count);
    if (!handle) return result(kel, 0, error);
    for (std::int32_t i = 0; i < count; ++i) {
      const KelListEntry& e = entries[i];
      names << QString::fromUtf16(e.name);
      if (attributes) *attributes << QString::number(e.attributes);
      if (sizes) *sizes << QString::number(e.size);
      if (packedSizes) *packedSizes << QString::number(e.packedSize);
      if (dates) {
        constexpr qint64 kEpochDifference = 11644473600LL;
        const qint64 seconds =
            static_cast<qint64>(e.lastWriteTime / 10000000ULL) - kEpochDifference;
        *dates << QLocale::system().toString(QDateTime::fromSecsSinceEpoch(seconds).toLocalTime(),
                                             QLocale::ShortFormat);
      }
    }
    kel.closeList(handle);
    return true;
  });
}

}  // namespace setup
