#pragma once
// The engine's calls into the archive library kel.lib: extract, create,
// delete from, test and list archives. Each takes the archive path as given
// (native); a failure gives false and the error text, "#" and the library's
// error number (an exception inside a call gives its message instead, and an
// archive library that cannot be opened the reason).
//
// The library asks for a password through a call-back: the engine's answer
// gives the password of the call once and nothing to a second request; its
// answer to the overwrite query follows the overwrite-all setting of the call.

#include <QString>
#include <QStringList>
#include <functional>

namespace setup {

// Told the entry name and the bytes done and in all; false asks to stop.
using ArchiveProgress = std::function<bool(const QString&, qint64, qint64)>;

// "#" followed by the number.
QString FormatArchiveError(int number);

// Extracts the names (every entry of a listing when none are given) into the
// target folder.
bool SevenZipExtract(const QString& archive, const QString& password, const QString& targetFolder,
                     bool keepPaths, bool overwriteAll, QString& error,
                     const QStringList& names = {}, const ArchiveProgress& progress = {});

// Duplicate names (without regard to case) are dropped from both lists, the
// last one staying; "*.*" in a name becomes "*". A call that fails for want
// of memory (error 1018) is made once more.
bool SevenZipCreate(const QString& archive, const QString& textA, const QString& textB,
                    int methodCode, int updateMode, QString& error, QStringList secondNames,
                    QStringList firstNames, const ArchiveProgress& progress = {});

bool SevenZipDelete(const QString& archive, const QString& password, QString& error,
                    QStringList names, const ArchiveProgress& progress = {});

bool SevenZipTest(const QString& archive, const QString& password, QString& error,
                  const ArchiveProgress& progress = {});

// The entry names; sizes, packed sizes, attributes and dates (local time) for
// the lists given.
bool SevenZipList(const QString& archive, const QString& password, QString& error,
                  QStringList& names, QStringList* attributes = nullptr,
                  QStringList* sizes = nullptr, QStringList* packedSizes = nullptr,
                  QStringList* dates = nullptr);

}  // namespace setup
