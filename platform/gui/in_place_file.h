#pragma once
// A small file that is read whole and written over in place, under a lock
// that every reader and writer of it takes: the window table, and the read
// position of the scripted answers.
//
// Showing a window rewrites the table, and answering a box the position, so
// neither is replaced by a rename nor truncated: a file system that keeps its
// data on a disk (ext4) flushes a file's data when it replaces another by a
// rename or is cut to nothing, and the window would wait for the disk. A
// shorter content is written over the longer one with its tail blanked to
// line ends, which the readers skip; the table's file goes only when its last
// row does.

#include <sys/types.h>

#include <QByteArray>
#include <QString>

namespace platform::gui {

// The file operations of these files, so that a test can watch them.
struct InPlaceFileIo {
  int (*open)(const char* path, int flags, mode_t mode);
  ssize_t (*pread)(int fd, void* buffer, size_t size, off_t offset);
  ssize_t (*pwrite)(int fd, const void* buffer, size_t size, off_t offset);
  off_t (*size)(int fd);  // -1 when it cannot be had
  int (*close)(int fd);
  int (*unlink)(const char* path);
};

// The operations in use (the system's own unless a test has replaced them).
InPlaceFileIo& inPlaceFileIo();

// The file, open for as long as the object lives.
class InPlaceFile {
 public:
  // Opens the file for reading, and for writing when `writable` (creating it
  // when missing, readable and writable by this user only).
  InPlaceFile(const QString& path, bool writable);
  ~InPlaceFile();
  InPlaceFile(const InPlaceFile&) = delete;
  InPlaceFile& operator=(const InPlaceFile&) = delete;

  // The whole file (empty when it is missing or cannot be read).
  QByteArray read();
  // Writes `bytes` over the file from its start; a shorter content blanks
  // what is left of the longer one. False when the file cannot be written.
  bool write(const QByteArray& bytes);
  // Removes the file.
  void remove();

 private:
  QByteArray path_;
  bool writable_ = false;
  int fd_ = -1;
  off_t size_ = 0;
};

}  // namespace platform::gui
