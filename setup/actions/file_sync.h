#pragma once
// Making an installation last: what a run wrote reaches the disk before the
// run records it as installed, with one sync of each file's data and one of
// each folder that got new entries. What is written between two such points
// is gathered and synced together, several at a time, so that the file
// system commits them at once; a file system that holds many of them is
// synced as a whole instead (syncfs, one commit of its journal).

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <mutex>

namespace setup {

// Runs work on the calling thread and on up to helpers threads beside it
// (on the calling thread alone while another call has them), and returns
// once every one has returned. The helper threads are made once
// and kept for the rest of the run: a thread that ends gives its stack back,
// and on a machine whose processors are shared that holds up every thread of
// the program.
void RunTogether(unsigned helpers, const std::function<void()>& work);

// Starts writing the open file's data to the disk without waiting for it, so
// that the sync at the end finds most of it written.
void StartWriteback(int fd);

// Syncs the data of each file once, then each folder once; false (with the
// first path that failed in failed) when one cannot be synced.
bool SyncToDisk(const QStringList& nativeFiles, const QStringList& nativeFolders,
                QString* failed = nullptr);

// The files (with their folders) and folders written since the last flush.
// Safe to use from any thread.
class DiskSync {
 public:
  void addFile(const QString& nativeFile);
  void addFolder(const QString& nativeFolder);
  // Syncs what was added (SyncToDisk) and starts afresh.
  bool flush(QString* failed = nullptr);

 private:
  std::mutex mutex_;
  QStringList files_;
  QStringList folders_;
};

// Writes the bytes as the file's new contents by a rename over it, so that a
// kill leaves either the old file or the new one whole. With later the sync
// is left to it; without, the file and its folder are synced at once.
bool WriteFileWhole(const QString& nativeFile, const QByteArray& bytes, DiskSync* later);

// Writes all the bytes at the file's position, again after an interrupted
// write; false (errno set) when they do not all go.
bool WriteAll(int fd, const char* data, qint64 size);

// Copies the file likewise, with the source's permissions.
bool CopyFileWhole(const QString& nativeFrom, const QString& nativeTo, DiskSync* later);

}  // namespace setup
