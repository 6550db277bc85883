/*
 * Reads a small file whole and overwrites it in place through a replaceable table of system calls.
 * One descriptor stays open from constructor to destructor, and a failed open makes read return
 * nothing and write return false. The length last seen passes from read to write, which uses it to
 * cover old content. Any lock must be held by the caller.
 */
#include "platform/gui/in_place_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

namespace platform::gui {
namespace {

int systemOpen(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

// The -1 of a failure is harmless to both callers: read raises it to 0, and write ignores a size
// below the one it knows.
off_t systemSize(int fd) {
  struct stat info {};
  return ::fstat(fd, &info) == 0 ? info.st_size : -1;
}

}  // namespace

InPlaceFileIo& inPlaceFileIo() {
  static InPlaceFileIo io{systemOpen, ::pread, ::pwrite, systemSize, ::close, ::unlink};
  return io;
}

InPlaceFile::InPlaceFile(const QString& path, bool writable)
    : path_(QFile::encodeName(path)), writable_(writable) {
  const auto openWith = [this](int flags) {
    do {
      // O_NOFOLLOW makes the open fail when the path's last part is a symbolic link.
      fd_ = inPlaceFileIo().open(path_.constData(), O_CLOEXEC | O_NOFOLLOW | flags, 0600);
    } while (fd_ < 0 && errno == EINTR);
  };
  openWith(writable ? O_RDWR | O_CREAT : O_RDONLY);
  if (fd_ < 0 && writable && (errno == EACCES || errno == EROFS || errno == EPERM)) {
    // A file that may be read but not written is still read.
    writable_ = false;
    openWith(O_RDONLY);
  }
}

InPlaceFile::~InPlaceFile() {
  if (fd_ >= 0) inPlaceFileIo().close(fd_);
}

QByteArray InPlaceFile::read() {
  QByteArray out;
  if (fd_ < 0) return out;
  size_ = std::max<off_t>(inPlaceFileIo().size(fd_), 0);
  out.resize(qsizetype(size_));
  qsizetype have = 0;
  // One pread may return less than asked, so reading goes on from the bytes already held until the
  // size is reached, the file ends or an error comes.
  while (have < out.size()) {
    const ssize_t got =
        inPlaceFileIo().pread(fd_, out.data() + have, std::size_t(out.size() - have), have);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    have += got;
  }
  out.truncate(have);
  return out;
}

bool InPlaceFile::write(const QByteArray& content) {
  if (fd_ < 0 || !writable_) return false;
  QByteArray bytes = content;
  if (const off_t now = inPlaceFileIo().size(fd_); now > size_) size_ = now;
  // Writing 10 bytes over a file of 25 appends 15 line ends, so no old row survives behind the new
  // content.
  if (bytes.size() < size_) bytes.append(qsizetype(size_) - bytes.size(), '\n');
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t put = inPlaceFileIo().pwrite(fd_, bytes.constData() + done,
                                               std::size_t(bytes.size() - done), done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    done += put;
  }
  size_ = bytes.size();
  return true;
}

void InPlaceFile::remove() { inPlaceFileIo().unlink(path_.constData()); }

}  // namespace platform::gui
