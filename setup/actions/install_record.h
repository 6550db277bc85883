#pragma once
// The installation record: what one installation made in and around its
// folder, in the order it was made, kept as "KIND<TAB>PATH" lines in the
// folder, and how that is taken back, last first.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace setup::record {

// The kinds of change a record lists.
extern const QString kFile;
extern const QString kFolder;
extern const QString kShortcut;
extern const QString kShortcutFolder;
// A folder above the installation folder that the installation made (the
// maker's folder of a default "/opt/MAKER/PRODUCT"): removed after it, when empty.
extern const QString kFolderAbove;
// A file of the user's that an installed file replaced, kept to be put back.
extern const QString kKept;

// One installation's record.
struct Record {
  QStringList kinds;
  QStringList paths;  // files and folders relative to the installation folder; shortcuts native

  void add(const QString& kind, const QString& path) {
    kinds << kind;
    paths << path;
  }
  QByteArray text() const;
  static Record read(const QString& file);
  // This record with the lines of later that it does not list yet, in their order.
  Record merged(const Record& later) const;
};

// Where the user's own files that the installation replaced are kept.
QString KeptFolder(const QString& root, const QString& recordFile);

bool HasDotDot(const QString& path);

// Creates the folder and the missing ones above it, inside root, recording each.
bool MakeFolder(const QString& root, const QString& folder, Record& record, QString& error);

// The kept files' folder, the installation folder and the folders made
// above it, each only when it is empty: the user's own files stay.
void RemoveEmptyFolders(const QString& root, const QString& kept, const Record& record);

// Takes back the record's changes, last first; what cannot be removed is named.
QStringList TakeBack(const QString& root, const Record& record, const QString& kept = {});

}  // namespace setup::record
