#pragma once
// Making an installation last: what a run wrote reaches the disk before the
// run records it as installed, with one sync of each file's data and one of
// each folder that got new entries.

#include <QString>
#include <QStringList>

namespace setup {

// Starts writing the open file's data to the disk without waiting for it, so
// that the sync at the end finds most of it written.
void StartWriteback(int fd);

// Syncs the data of each file once, then each folder once; false (with the
// first path that failed in failed) when one cannot be synced.
bool SyncToDisk(const QStringList& nativeFiles, const QStringList& nativeFolders,
                QString* failed = nullptr);

}  // namespace setup
