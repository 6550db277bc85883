#pragma once
// Making an installation last: what a run wrote reaches the disk before the
// run records it as installed, with one sync of each file's data and one of
// each folder that got new entries; and the programs and libraries it placed
// are stripped of what only a debugger reads.

#include <QString>
#include <QStringList>

namespace setup {

class SetupLog;

// Starts writing the open file's data to the disk without waiting for it, so
// that the sync at the end finds most of it written.
void StartWriteback(int fd);

// Syncs the data of each file once, then each folder once; false (with the
// first path that failed in failed) when one cannot be synced.
bool SyncToDisk(const QStringList& nativeFiles, const QStringList& nativeFolders,
                QString* failed = nullptr);

// Whether the native file is an ELF program or library.
bool IsElfFile(const QString& nativeFile);

// Strips the ELF files in place with the system's strip program, keeping
// what the dynamic linker needs. A file strip cannot handle stays as it was;
// without a strip program nothing is stripped. Each outcome goes to the log.
void StripInstalledBinaries(const QStringList& nativeFiles, SetupLog& log);

}  // namespace setup
