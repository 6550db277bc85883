#pragma once
// The identity cache of an installed product: a folder per revision that
// keeps a copy of the setup, its support files and the user's choices, and a
// small record file per product that names that folder, so that a later
// start of the setup (or of the cached copy) knows the product is installed
// and which revision it is.
//
// This system has no registry. The product's key and its uninstall entry are
// record files of our own:
//   per user:    <cache root>/Ident.Cache/<product code> and
//                <cache root>/Uninstall/<product code>, with the user's cache
//                root $XDG_DATA_HOME/marlowick-setup/ (~/.local/share/...);
//   per machine: the same below C:\ProgramData\marlowick-setup\, which the
//                path service puts in /var/lib/marlowick/ for an
//                administrator (platform/base/paths.h).
// A record is UTF-8: a header line, then "Name=Value" lines. It is written to
// a new file that then replaces the old one, so a record is never left half
// written; a record that does not read back is refused and kept as it is.

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

#include "setup/core/identity_roots.h"

namespace setup {

class DiskSync;

// A record: its values in the order written.
struct IdentityRecord {
  std::vector<std::pair<QString, QString>> values;
  QString value(const QString& name) const;
  void set(const QString& name, const QString& value);
};

struct RecordRead {
  enum Kind { Missing, Read, Damaged } kind = Missing;
  IdentityRecord record;
  QString error;  // why a damaged record was refused
};

// Reads a record file; a file that is not a record (wrong header, a line
// without "=", a name twice, a line break in a value) is Damaged.
RecordRead ReadIdentityRecord(const QString& nativePath);
// Writes the record whole through a new file renamed over the old one; an
// old file that is damaged is first kept beside it as NAME.damaged. False
// when the record could not be written (the old one then stands). Synced at
// once, or with later when given (setup/actions/file_sync.h).
bool WriteIdentityRecord(const QString& nativePath, const IdentityRecord& record,
                         DiskSync* later = nullptr);

// A product or package code that can name a file or folder: not empty, no
// separator, no "." or "..", no control character.
bool IsSafeName(const QString& name);

// "VersionMajor" and "VersionMinor" of a version text: the leading digits of
// its first and second dot-separated parts, 0 where there are none.
std::pair<int, int> VersionParts(const QString& version);

// Whether the native folder holds a complete cached dataset under the name:
// "kel.lib", NAME.dat, the program NAME, NAME.res and NAME.par.
bool IsCompleteDataset(const QString& nativeFolder, const QString& name);
// The first NAME.dat of a complete dataset in the native folder; empty if none.
QString FindCachedDataset(const QString& nativeFolder);
// The ".dat" files of the folder other than "instance.dat", in name order.
QStringList CachedDataFiles(const QString& nativeFolder);

// The three lines of "instance.dat": product code, package code, title;
// nullopt when the file is missing or has fewer lines.
std::optional<QStringList> ReadInstanceFile(const QString& nativePath);

}  // namespace setup
