/*
 * Packs, unpacks, tests, lists and edits archives with libarchive behind a C interface that takes
 * UTF-16 strings. Reading goes through walk, which opens the archive and hands its entries in
 * order to a visitor. Creating and deleting load the old entries into memory, change that list and
 * let writeArchive write the archive anew, while extraction walks the archive twice, first to
 * check and then to write. A step that fails leaves its reason in a thread-local code, so
 * GetLastArchiveError must be called on the same thread and before the next operation clears it. A
 * listing stays allocated until its handle goes to CloseListArchive.
 */
#include "setup/actions/kel_archive.h"

#include <archive.h>
#include <archive_entry.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

thread_local std::int32_t lastError = kel::kNone;

// Answers 0 so that one return statement both records the reason and reports failure, as false in
// the helpers and as 0 in the exported functions. Visitors write "!= 0" after it because all
// returns of a lambda must have the same type.
std::int32_t fail(kel::Error e) {
  lastError = e;
  return 0;
}

QString text(const char16_t* s) { return s ? QString::fromUtf16(s) : QString(); }

// A null list and a null array both give an empty list, which callers read differently: extraction
// then takes every entry, deletion none.
QStringList names(const TSZW_TARGETFILES* list) {
  QStringList out;
  if (!list || !list->lpTargetFiles) return out;
  for (std::uint32_t i = 0; i < list->dwNrOfTargetFile; ++i) out << text(list->lpTargetFiles[i]);
  return out;
}

// "*" and "?" match any run and any one character, "/" included; letter case
// does not count.
bool wildcardMatch(const QString& name, const QString& pattern) {
  // star is the place of the last "*" met in the pattern, -1 before the first; mark is where in
  // the name the run taken by that star ends.
  qsizetype n = 0, p = 0, star = -1, mark = 0;
  while (n < name.size()) {
    if (p < pattern.size() &&
        (pattern[p] == u'?' || pattern[p].toCaseFolded() == name[n].toCaseFolded())) {
      ++n, ++p;
    } else if (p < pattern.size() && pattern[p] == u'*') {
      // The star takes nothing at first; its run grows only when what follows it fails to match.
      star = p++;
      mark = n;
    } else if (star >= 0) {
      // Gives the last star one more character and tries again behind it. With "a.tar.gz" and
      // "*.gz", the first "." matches but "t" is not "g", so the run grows until it is "a.tar" and
      // ".gz" fits. Earlier stars need no retry, since a longer run there would only leave less
      // for the later ones.
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == u'*') ++p;
  // Stars left at the end stand for nothing, so "abc" fits "abc*"; any other rest means the name
  // was too short, as "ab" for "abc".
  return p == pattern.size();
}

bool matchesAny(const QString& name, const QStringList& patterns) {
  for (QString pattern : patterns) {
    pattern.replace(u'\\', u'/');
    if (wildcardMatch(name, pattern)) return true;
  }
  return false;
}

// A name that stays inside the folder it is unpacked into.
bool safeName(const QString& name) {
  QString n = name;
  n.replace(u'\\', u'/');
  // A leading slash would name the root and a colon in second place a drive, so both "C:/x" and
  // "C:x" are refused.
  if (n.isEmpty() || n.startsWith(u'/') || (n.size() > 1 && n[1] == u':')) return false;
  // Whole segments are compared: "a/../b" is refused, "a..b" passes.
  for (const QString& part : n.split(u'/', Qt::SkipEmptyParts))
    if (part == u"..") return false;
  return true;
}

// Turns Unix seconds into the Windows count of 100-nanosecond steps since the start of 1601; 0
// becomes 116444736000000000. A time before 1970 also comes out right, because the unsigned sum
// wraps back: -1 gives 11644473599 seconds before the scaling.
std::uint64_t fileTime(qint64 unixSeconds) {
  constexpr std::uint64_t kEpochDifference = 11644473600ULL;
  return (static_cast<std::uint64_t>(unixSeconds) + kEpochDifference) * 10000000ULL;
}

struct ArchiveFree {
  void operator()(archive* a) const { archive_read_free(a); }
};
using Reader = std::unique_ptr<archive, ArchiveFree>;

// Keeps the typed password alive after askPassword returns, since libarchive is handed a pointer
// into answer. It must therefore outlive the reader it is registered with.
struct PasswordAsk {
  KelPasswordCallback callback = nullptr;
  std::string answer;
};

// A null answer tells libarchive that there is no password, be it that no callback was given or
// that the callback declined.
const char* askPassword(archive*, void* data) {
  auto* ask = static_cast<PasswordAsk*>(data);
  if (!ask->callback) return nullptr;
  char16_t buffer[kKelPasswordBuffer] = {};
  if (!ask->callback(buffer)) return nullptr;
  // Ends the text even if the callback filled the whole buffer; without it the conversion could
  // read past the end.
  buffer[kKelPasswordBuffer - 1] = 0;
  ask->answer = QString::fromUtf16(buffer).toStdString();
  return ask->answer.c_str();
}

Reader openReader(const QString& path, const QString& password, PasswordAsk& ask) {
  Reader a(archive_read_new());
  archive_read_support_format_7zip(a.get());
  archive_read_support_format_zip(a.get());
  archive_read_support_format_tar(a.get());
  archive_read_support_filter_all(a.get());
  // A password given beforehand is tried before the callback is asked. An empty one is not added,
  // as libarchive does not accept it.
  if (!password.isEmpty()) archive_read_add_passphrase(a.get(), password.toUtf8().constData());
  archive_read_set_passphrase_callback(a.get(), &ask, askPassword);
  if (archive_read_open_filename(a.get(), QFile::encodeName(path).constData(), 64 * 1024) !=
      ARCHIVE_OK)
    return {};
  return a;
}

// Brings names to the one form that the matching and the path checks expect: forward slashes and
// none at the end, so a folder stored as "docs/" is "docs". If libarchive cannot convert the name
// to UTF-8, its raw bytes are read as UTF-8, and an entry without a name gets an empty one.
QString entryName(archive_entry* e) {
  const char* utf8 = archive_entry_pathname_utf8(e);
  if (!utf8) utf8 = archive_entry_pathname(e);
  QString name = QString::fromUtf8(utf8 ? utf8 : "");
  // Archives made on Windows may part their names with backslashes.
  name.replace(u'\\', u'/');
  while (name.endsWith(u'/')) name.chop(1);
  return name;
}

// Every entry of an archive in order; visit answers false to stop (its error
// then stands). The first header that cannot be read is a fault of opening.
bool walk(const QString& path, const QString& password, KelPasswordCallback passwordCallback,
          const std::function<bool(archive*, archive_entry*)>& visit, int* format = nullptr) {
  // Declared before the reader so that it is destroyed after it; the reader holds its address.
  PasswordAsk ask{passwordCallback, {}};
  Reader a = openReader(path, password, ask);
  if (!a) return fail(kel::kCannotOpen);
  bool first = true;
  for (;;) {
    archive_entry* e = nullptr;
    // A visitor need not read the data of its entry: this call skips what is left. Listing relies
    // on that.
    const int r = archive_read_next_header(a.get(), &e);
    if (r == ARCHIVE_EOF) break;
    // A warning still leaves a usable header, so the walk goes on.
    if (r != ARCHIVE_OK && r != ARCHIVE_WARN) return fail(first ? kel::kCannotOpen : kel::kDamaged);
    if (first && format) *format = archive_format(a.get());
    first = false;
    if (!visit(a.get(), e)) return false;
  }
  // An archive without entries never reaches the assignment in the loop, yet a rewrite needs its
  // format to stay the same kind.
  if (first && format) *format = archive_format(a.get());
  return true;
}

// One entry held in memory while an archive is written anew.
struct Held {
  QString name;
  QByteArray data;
  qint64 modified = 0;
  bool folder = false;
};

// Reads the current entry to its end in pieces of up to 64 KiB. With into null the data is only
// read through, which still brings out damage. step gets the size of each piece and stops the
// reading by answering false; for an empty entry it is not called.
bool readData(archive* a, QByteArray* into, const std::function<bool(qint64)>& step) {
  char buffer[64 * 1024];
  for (;;) {
    const la_ssize_t n = archive_read_data(a, buffer, sizeof buffer);
    if (n == 0) return true;
    if (n < 0) return fail(kel::kDamaged);
    if (into) into->append(buffer, n);
    if (step && !step(n)) return fail(kel::kStopped);
  }
}

// Loads the complete content into memory. On failure held may be partly filled, so callers must
// give up then, which leaves the old archive as it was. No callback is passed on: only the given
// password counts.
bool readAll(const QString& path, const QString& password, std::vector<Held>& held, int* format) {
  return walk(
      path, password, nullptr,
      [&held](archive* a, archive_entry* e) {
        // A link cannot be held as data: writing it anew would make it an
        // empty file, so the archive is refused whole.
        const auto type = archive_entry_filetype(e);
        // A hard link can be reported as a regular file, so the type alone would not reveal it.
        if ((type != AE_IFREG && type != AE_IFDIR) || archive_entry_hardlink(e))
          return fail(kel::kLinkEntry) != 0;
        Held h;
        h.name = entryName(e);
        h.folder = type == AE_IFDIR;
        h.modified = archive_entry_mtime(e);
        if (!h.folder && !readData(a, &h.data, {})) return false;
        held.push_back(std::move(h));
        return true;
      },
      format);
}

// The names that libarchive's 7zip writer knows for its compression option. Numbers not listed
// mean lzma2, among them the 6 that WriteArchiveFile and DeleteFromArchive pass and the 130 for
// which writeArchive also raises the level.
const char* methodName(std::int32_t method) {
  switch (method) {
    case 0:
      return "store";
    case 1:
      return "deflate";
    case 4:
      return "bzip2";
    case 5:
      return "lzma1";
    case 132:
      return "ppmd";
    default:
      return "lzma2";
  }
}

struct WriterFree {
  void operator()(archive* a) const { archive_write_free(a); }
};

// Writes the entries as a new archive beside the old one, then puts it in
// its place.
bool writeArchive(const QString& path, int format, std::int32_t method,
                  const std::vector<Held>& entries, KelProgressCallback progress) {
  // In the same folder as the archive, so that the final rename stays on one disk.
  const QString temporary = path + QStringLiteral(".kel-new");
  std::unique_ptr<archive, WriterFree> w(archive_write_new());
  // The mask drops the variant from the format code: a GNU tar (0x30004) read by walk becomes
  // 0x30000 and is written as tar. What is neither zip nor tar is written as 7z.
  if ((format & ARCHIVE_FORMAT_BASE_MASK) == ARCHIVE_FORMAT_ZIP) {
    archive_write_set_format_zip(w.get());
    if (method == 0) archive_write_set_options(w.get(), "zip:compression=store");
  } else if ((format & ARCHIVE_FORMAT_BASE_MASK) == ARCHIVE_FORMAT_TAR) {
    // No compression filter is added, so method plays no part for a tar.
    archive_write_set_format_pax_restricted(w.get());
  } else {
    archive_write_set_format_7zip(w.get());
    archive_write_set_format_option(w.get(), "7zip", "compression", methodName(method));
    if (method == 130) archive_write_set_format_option(w.get(), "7zip", "compression-level", "9");
  }
  if (archive_write_open_filename(w.get(), QFile::encodeName(temporary).constData()) != ARCHIVE_OK)
    return fail(kel::kCannotCreate);
  std::int64_t total = 0;
  for (const Held& h : entries) total += h.data.size();
  std::int64_t done = 0;
  bool ok = true;
  for (const Held& h : entries) {
    archive_entry* e = archive_entry_new();
    archive_entry_set_pathname_utf8(e, h.name.toUtf8().constData());
    archive_entry_set_filetype(e, h.folder ? AE_IFDIR : AE_IFREG);
    // Held carries no permissions, so every rewrite gives folders and files these fixed ones.
    archive_entry_set_perm(e, h.folder ? 0755 : 0644);
    archive_entry_set_size(e, h.data.size());
    archive_entry_set_mtime(e, h.modified, 0);
    // Folders and empty files have a header only; for the others every byte must be taken, or the
    // entry counts as failed.
    ok = archive_write_header(w.get(), e) == ARCHIVE_OK &&
         (h.data.isEmpty() ||
          archive_write_data(w.get(), h.data.constData(), static_cast<size_t>(h.data.size())) ==
              h.data.size());
    // Freed before the check, so that leaving the loop does not leak it.
    archive_entry_free(e);
    if (!ok) break;
    done += h.data.size();
    // Told after each entry, with the bytes written so far of the whole archive; an answer of 0
    // stops. The name pointer holds only during the call.
    if (progress && !progress(reinterpret_cast<const char16_t*>(h.name.utf16()), done, total)) {
      archive_write_close(w.get());
      QFile::remove(temporary);
      return fail(kel::kStopped);
    }
  }
  // Closing comes first in the condition because it must happen even after a failed entry, and
  // because it can fail itself: a 7z archive gets its directory of entries only here.
  ok = archive_write_close(w.get()) == ARCHIVE_OK && ok;
  if (!ok) {
    QFile::remove(temporary);
    return fail(kel::kCannotCreate);
  }
  // QFile::rename does not replace an existing file, so the old archive has to go first, and it
  // goes only once the new one is closed without error.
  QFile::remove(path);
  if (!QFile::rename(temporary, path)) return fail(kel::kCannotCreate);
  return true;
}

// The files that one name of the list to put in stands for, as (native path,
// entry name) pairs.
void collect(const QString& given, const QString& base,
             std::vector<std::pair<QString, QString>>& out) {
  QString name = given;
  name.replace(u'\\', u'/');
  const QDir baseDir(base);
  // With base "/a/b", "/a/b/c/d.txt" becomes "c/d.txt". A file outside the base, or any file when
  // there is no base, goes in under its bare file name, so no entry name climbs with "..".
  auto entryNameOf = [&](const QString& file) {
    const QString relative = baseDir.relativeFilePath(file);
    if (base.isEmpty() || relative.startsWith(QLatin1String("..")) ||
        QDir::isAbsolutePath(relative))
      return QFileInfo(file).fileName();
    return relative;
  };
  auto addTree = [&](const QString& folder) {
    // Only files are gathered, so an empty folder leaves no entry; folders that are links are not
    // entered.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString file = it.next();
      out.emplace_back(file, entryNameOf(file));
    }
  };
  // A name that stands for nothing on the disk adds no pair and is no error here. Wildcards count
  // in the last part only; the folder before it is taken literally.
  const QFileInfo info(name);
  const QString leaf = info.fileName();
  if (leaf.contains(u'*') || leaf.contains(u'?')) {
    const QDir folder(info.path());
    for (const QFileInfo& e : folder.entryInfoList(
             QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
      // "*.*" also takes names without a dot, as is usual on Windows.
      if (!wildcardMatch(e.fileName(), leaf == u"*.*" ? QStringLiteral("*") : leaf)) continue;
      if (e.isDir())
        addTree(e.filePath());
      else
        out.emplace_back(e.filePath(), entryNameOf(e.filePath()));
    }
  } else if (info.isDir()) {
    addTree(name);
  } else if (info.isFile()) {
    out.emplace_back(name, entryNameOf(name));
  }
}

// Whether a native path lies inside the folder once the links of its
// existing part are resolved.
bool insideFolder(const QString& canonicalRoot, const QString& path) {
  // Climbs to the nearest part that exists, since only that can be resolved. For root "/t/out" and
  // "/t/out/a/b.txt" with no "a" yet, that is the root itself, so it is inside; if "a" links to
  // "/etc", the result lies outside.
  QString existing = path;
  while (!QFileInfo::exists(existing)) {
    const QString parent = QFileInfo(existing).path();
    if (parent == existing) return false;
    existing = parent;
  }
  const QString resolved = QFileInfo(existing).canonicalFilePath();
  // The added slash keeps "/t/out2" from passing as part of "/t/out".
  return resolved == canonicalRoot || resolved.startsWith(canonicalRoot + u'/');
}

// names owns the text that the name pointers in entries refer to, so both must live and die
// together. Its address is the handle given to the caller.
struct Listing {
  std::vector<std::u16string> names;
  std::vector<KelListEntry> entries;
};

}  // namespace

namespace kel {

// Writes a 7z archive, replacing one already at the path, with the current time on every entry. It
// does not clear the error code first, so that code means something only after false.
bool WriteArchiveFile(const QString& path,
                      const std::vector<std::pair<QString, QByteArray>>& files) {
  std::vector<Held> entries;
  for (const auto& [name, data] : files) {
    QString n = name;
    n.replace(u'\\', u'/');
    entries.push_back({n, data, QDateTime::currentSecsSinceEpoch(), false});
  }
  return writeArchive(path, ARCHIVE_FORMAT_7ZIP, 6, entries, nullptr);
}

}  // namespace kel

extern "C" {

// updateMode 1 starts afresh without reading an archive already there; 2 adds only names not yet
// in it; other values also replace entries of the same name. textA is the folder that entry names
// are made relative to, and textB the kind of a new archive.
std::int32_t CreateArchive(const char16_t* archivePath, std::int32_t method,
                           const TSZW_TARGETFILES* firstNames, const TSZW_TARGETFILES* secondNames,
                           std::int32_t updateMode, const char16_t* textB, const char16_t* textA,
                           KelProgressCallback progress, KelListCallback, std::int32_t) {
  lastError = kel::kNone;
  const QString path = text(archivePath);
  if (path.isEmpty()) return fail(kel::kBadArguments);
  const QString kind = text(textB).trimmed().toLower();
  int format = kind == u"zip"   ? ARCHIVE_FORMAT_ZIP
               : kind == u"tar" ? ARCHIVE_FORMAT_TAR
                                : ARCHIVE_FORMAT_7ZIP;
  std::vector<Held> entries;
  // Reading the old archive overwrites format, so an update keeps the kind it had, whatever textB
  // says.
  if (updateMode != 1 && QFileInfo(path).isFile() && !readAll(path, {}, entries, &format)) return 0;
  std::vector<std::pair<QString, QString>> files;
  for (const QString& n : names(firstNames)) collect(n, text(textA), files);
  const QStringList leaveOut = names(secondNames);
  int added = 0;
  for (const auto& [file, name] : files) {
    // Tested against the entry name and the bare file name, so "b.tmp" also leaves out
    // "docs/b.tmp".
    if (matchesAny(name, leaveOut) || matchesAny(QFileInfo(file).fileName(), leaveOut)) continue;
    QFile in(file);
    // One unreadable file ends the whole call; nothing has been written yet, so an old archive
    // stays untouched.
    if (!in.open(QIODevice::ReadOnly)) return fail(kel::kCannotOpen);
    Held h{name, in.readAll(), QFileInfo(file).lastModified().toSecsSinceEpoch(), false};
    // Names that differ only in letter case are the same entry. This also holds within one call:
    // of two such files the later wins, or the first in mode 2.
    auto same = std::find_if(entries.begin(), entries.end(), [&](const Held& e) {
      return e.name.compare(name, Qt::CaseInsensitive) == 0;
    });
    ++added;
    if (same == entries.end())
      entries.push_back(std::move(h));
    else if (updateMode != 2)
      *same = std::move(h);
  }
  // If old entries were read but no file was added, the archive is still written anew.
  if (added == 0 && entries.empty()) return fail(kel::kNothingToAdd);
  return writeArchive(path, format, method, entries, progress) ? 1 : 0;
}

std::int32_t ExtractArchive(const char16_t* archivePath, std::int32_t, const char16_t* target,
                            const TSZW_TARGETFILES* wanted, std::int32_t withoutPaths,
                            const char16_t* password, KelPasswordCallback passwordCallback,
                            KelProgressCallback progress, KelListCallback,
                            KelOverwriteCallback overwrite) {
  lastError = kel::kNone;
  const QString path = text(archivePath);
  const QString folder = text(target);
  if (path.isEmpty() || folder.isEmpty()) return fail(kel::kBadArguments);
  const QStringList selected = names(wanted);
  auto chosen = [&](const QString& name) {
    return selected.isEmpty() || matchesAny(name, selected);
  };
  // First every chosen entry is checked, so a refused archive writes nothing.
  std::int64_t total = 0;
  const bool checked =
      walk(path, text(password), passwordCallback, [&](archive* a, archive_entry* e) {
        const QString name = entryName(e);
        if (!chosen(name)) return true;
        if (!safeName(name)) return fail(kel::kUnsafeName) != 0;
        const auto type = archive_entry_filetype(e);
        if (type != AE_IFREG && type != AE_IFDIR) return fail(kel::kLinkEntry) != 0;
        if (archive_entry_hardlink(e)) return fail(kel::kLinkEntry) != 0;
        // The data must be there as the entry says: an entry whose size lies is
        // refused before anything is written.
        qint64 read = 0;
        if (!readData(a, nullptr, [&read](qint64 n) {
              read += n;
              return true;
            }))
          return false;
        // Not every archive states a size, so only a stated one can be compared.
        if (archive_entry_size_is_set(e) && read != archive_entry_size(e))
          return fail(kel::kDamaged) != 0;
        total += read;
        return true;
      });
  if (!checked) return 0;
  // What this extraction makes, taken away again when it fails half-way.
  QStringList made;
  // Notes the missing folders from the outermost inwards before making them: with only "/t" there,
  // "/t/out/a" adds "/t/out" and then "/t/out/a". Taking made back from its end thus empties the
  // inner folder before the outer one.
  auto makeFolders = [&made](const QString& f) {
    QStringList missing;
    for (QString p = QDir::cleanPath(f); !p.isEmpty() && !QFileInfo::exists(p);
         p = QFileInfo(p).absolutePath()) {
      missing.prepend(p);
      if (QFileInfo(p).absolutePath() == p) break;
    }
    if (!QDir().mkpath(f)) return false;
    made << missing;
    return true;
  };
  if (!makeFolders(folder)) return fail(kel::kCannotWrite);
  // Resolved only now because canonicalFilePath is empty for a folder that does not exist;
  // insideFolder needs the resolved form.
  const QString root = QFileInfo(folder).canonicalFilePath();
  std::int64_t done = 0;
  // This walk opens the archive afresh, so the password callback may be asked a second time.
  const bool extracted =
      walk(path, text(password), passwordCallback, [&](archive* a, archive_entry* e) {
        const QString name = entryName(e);
        if (!chosen(name)) return true;
        const bool isFolder = archive_entry_filetype(e) == AE_IFDIR;
        if (isFolder && withoutPaths) return true;
        // Without paths, "docs/a.txt" lands as "a.txt" in the target folder. A second entry with
        // that file name then finds the first in its way and is treated as an existing file.
        const QString dest = root + u'/' + (withoutPaths ? QFileInfo(name).fileName() : name);
        // Checked before any folder is made, so that none is created through a link leading out,
        // and once more when the parent folders exist.
        if (!insideFolder(root, dest)) return fail(kel::kUnsafeName) != 0;
        if (isFolder) return makeFolders(dest) || fail(kel::kCannotWrite) != 0;
        if (!makeFolders(QFileInfo(dest).path()) || !insideFolder(root, dest))
          return fail(kel::kCannotWrite) != 0;
        // A link that points to nothing counts as not existing, so insideFolder looks only at its
        // parent; it has to be caught here.
        if (QFileInfo(dest).isSymLink()) return fail(kel::kUnsafeName) != 0;
        if (QFileInfo::exists(dest)) {
          // Only the answer 4 replaces the file. Any other answer, or no callback, keeps it and
          // counts as success; the skipped bytes are not added to done, which then ends below
          // total.
          const bool replace = overwrite && overwrite(0, 0, 0, 0, 0, 0, 0, 0, 0, 0) == 4;
          if (!replace) return archive_read_data_skip(a) == ARCHIVE_OK;
          QFile::remove(dest);
        }
        // Written whole beside its place, then put there.
        const QString part = QFileInfo(dest).path() + QStringLiteral("/.") +
                             QFileInfo(dest).fileName() + QStringLiteral(".kel-part");
        // Clears a leftover part file, since NewOnly refuses to open one that exists.
        QFile::remove(part);
        // Noted before it is opened, so that every failure from here on has it removed.
        made << part;
        QFile out(part);
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
          return fail(kel::kCannotWrite) != 0;
        const std::u16string shown = name.toStdU16String();
        char buffer[64 * 1024];
        for (;;) {
          const la_ssize_t n = archive_read_data(a, buffer, sizeof buffer);
          if (n == 0) break;
          if (n < 0) return fail(kel::kDamaged) != 0;
          if (out.write(buffer, n) != n) return fail(kel::kCannotWrite) != 0;
          done += n;
          if (progress && !progress(shown.c_str(), done, total)) return fail(kel::kStopped) != 0;
        }
        // setFileTime needs the file open, so it comes before close.
        out.setFileTime(QDateTime::fromSecsSinceEpoch(archive_entry_mtime(e)),
                        QFileDevice::FileModificationTime);
        out.close();
        if (QFileInfo::exists(dest) && !QFile::remove(dest)) return fail(kel::kCannotWrite) != 0;
        if (!QFile::rename(part, dest)) return fail(kel::kCannotWrite) != 0;
        // The part file no longer exists under that name; from now on a failure must take away the
        // finished file instead.
        made.removeOne(part);
        made << dest;
        // Told again once the file is in place; for an empty file this is the only call.
        if (progress && !progress(shown.c_str(), done, total)) return fail(kel::kStopped) != 0;
        return true;
      });
  if (!extracted) {
    // Nothing of a failed extraction stays: what it made goes, newest first.
    for (qsizetype i = made.size() - 1; i >= 0; --i)
      if (!QFile::remove(made[i])) QDir().rmdir(made[i]);
  }
  return extracted ? 1 : 0;
}

std::int32_t DeleteFromArchive(const char16_t* archivePath, std::int32_t,
                               const TSZW_TARGETFILES* doomed, std::int32_t, std::int32_t,
                               std::int32_t, const char16_t* password, std::int32_t,
                               KelProgressCallback progress, KelListCallback) {
  lastError = kel::kNone;
  const QString path = text(archivePath);
  std::vector<Held> entries;
  int format = ARCHIVE_FORMAT_7ZIP;
  if (!readAll(path, text(password), entries, &format)) return 0;
  const QStringList patterns = names(doomed);
  // Names that match nothing are no error: the archive is then written again with all its entries.
  std::erase_if(entries, [&](const Held& h) { return matchesAny(h.name, patterns); });
  return writeArchive(path, format, 6, entries, progress) ? 1 : 0;
}

// Reads every entry to its end and keeps nothing, so damage shows without a file being written.
std::int32_t TestArchive(const char16_t* archivePath, std::int32_t, std::int32_t, std::int32_t,
                         std::int32_t, const char16_t* password,
                         KelPasswordCallback passwordCallback, KelProgressCallback progress) {
  lastError = kel::kNone;
  std::int64_t done = 0;
  return walk(text(archivePath), text(password), passwordCallback,
              [&](archive* a, archive_entry* e) {
                const std::u16string shown = entryName(e).toStdU16String();
                const std::int64_t size = archive_entry_size(e);
                std::int64_t own = 0;
                // Progress here counts within the current entry, against that entry's size, not
                // over the whole archive as in creating and extracting.
                return readData(a, nullptr, [&](qint64 n) {
                  own += n;
                  done += n;
                  return !progress || progress(shown.c_str(), own, size) != 0;
                });
              })
             ? 1
             : 0;
}

std::intptr_t OpenListArchive(const char16_t* archivePath, std::int32_t,
                              KelPasswordCallback passwordCallback, std::int32_t, std::int32_t,
                              std::int32_t, const char16_t* password, KelListEntry** entries,
                              std::int32_t* count) {
  lastError = kel::kNone;
  auto listing = std::make_unique<Listing>();
  const bool ok =
      walk(text(archivePath), text(password), passwordCallback, [&](archive*, archive_entry* e) {
        listing->names.push_back(entryName(e).toStdU16String());
        KelListEntry entry{};
        entry.size = static_cast<std::uint64_t>(archive_entry_size(e));
        // The packed size is not known here, so the full size stands in for it.
        entry.packedSize = entry.size;
        entry.lastWriteTime = fileTime(archive_entry_mtime(e));
        // 0x10 marks a folder; everything else, links included, gets 0x20.
        entry.attributes = archive_entry_filetype(e) == AE_IFDIR ? 0x10 : 0x20;
        listing->entries.push_back(entry);
        return true;
      });
  if (!ok) return 0;
  // Set only when names has stopped growing: a growing vector moves its strings, and a short
  // string keeps its text inside itself, so an earlier pointer would go stale.
  for (std::size_t i = 0; i < listing->entries.size(); ++i)
    listing->entries[i].name = listing->names[i].c_str();
  if (entries) *entries = listing->entries.data();
  if (count) *count = static_cast<std::int32_t>(listing->entries.size());
  // Ownership passes to the caller; the entries and their names are valid until the handle is
  // closed. An empty archive still gives a handle, with a count of 0.
  return reinterpret_cast<std::intptr_t>(listing.release());
}

// A handle of 0 does nothing, since deleting null is harmless; any other may be closed once only.
std::int32_t CloseListArchive(std::intptr_t handle) {
  delete reinterpret_cast<Listing*>(handle);
  return 1;
}

std::int32_t GetLastArchiveError() { return lastError; }

std::int32_t Set7zipDllDirectory(const char16_t*) {
  // The engine is built into this library: there is no folder to look in.
  return 1;
}
}
