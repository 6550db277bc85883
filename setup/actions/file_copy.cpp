#include "setup/actions/file_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <optional>

#include "setup/actions/elf_strip.h"
#include "setup/actions/file_sync.h"

namespace setup {
namespace {

// How a file is copied: as it is, or stripped of what only a debugger reads
// when it is a program or library. The plan reads the few parts of the
// source it needs from the copy's own open file, so each copy plans itself
// side by side with the others, and the source cannot change between its
// plan and its copy.
struct CopyPlan {
  bool elf = false;
  std::optional<StrippedElf> stripping;
};

CopyPlan planCopy(int source, qint64 size) {
  CopyPlan plan;
  auto read = [source](std::uint64_t offset, std::uint64_t length) {
    QByteArray bytes(static_cast<qsizetype>(length), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
      const ssize_t n =
          ::pread(source, bytes.data() + got, static_cast<std::size_t>(bytes.size() - got),
                  static_cast<off_t>(offset + static_cast<std::uint64_t>(got)));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += n;
    }
    bytes.truncate(got);
    return bytes;
  };
  if (!LooksLikeElf(read(0, 4))) return plan;
  plan.elf = true;
  plan.stripping = PlanElfStrip(static_cast<std::uint64_t>(size), read);
  return plan;
}

}  // namespace

CopyResult CopyInPieces(const QString& from, const QString& to, const std::function<bool()>& stop,
                        int& error) {
  error = 0;
  // Opened as cp opens them, with nothing asked of the file system beyond
  // what the copy needs: a copy is a handful of calls into the kernel. A
  // link put where the copy goes since it was planned is not written through.
  const QByteArray toName = QFile::encodeName(to);
  const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return CopyResult::Failed;
  struct stat source {};
  if (::fstat(in, &source) != 0) {
    ::close(in);
    return CopyResult::Failed;
  }
  const mode_t mode = source.st_mode & 0777;
  errno = 0;
  const int out =
      ::open(toName.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, mode);
  if (out < 0) {
    error = errno;
    ::close(in);
    return CopyResult::Failed;
  }
  // The first failure's errno, read before anything else can change it.
  auto failed = [&error] {
    if (error == 0) error = errno;
    return CopyResult::Failed;
  };
  constexpr qint64 kPiece = 8 << 20;
  const qint64 size = source.st_size;
  const CopyPlan plan = planCopy(in, size);
  CopyResult result = !plan.elf        ? CopyResult::Copied
                      : plan.stripping ? CopyResult::Stripped
                                       : CopyResult::NotStripped;
  // What goes to the copy: the source from `at` up to `until`, then the tail.
  qint64 at = 0;
  qint64 until = size;
  if (plan.stripping && result != CopyResult::Failed) {
    errno = 0;
    if (!WriteAll(out, plan.stripping->header.constData(), plan.stripping->header.size()))
      result = failed();
    at = plan.stripping->header.size();
    until = plan.stripping->keep;
  }
  bool kernelCopies = true;
  char buffer[1 << 16];
  while (result != CopyResult::Failed && at < until) {
    if (stop && stop()) {
      result = CopyResult::Stopped;
      break;
    }
    const qint64 piece = std::min(kPiece, until - at);
    qint64 done = -1;
    errno = 0;
    if (kernelCopies) {
      loff_t inAt = at;
      done = ::copy_file_range(in, &inAt, out, nullptr, static_cast<std::size_t>(piece), 0);
      if (done < 0 && (errno == ENOSPC || errno == EDQUOT || errno == EROFS || errno == EIO)) {
        result = failed();
        break;
      }
      if (done <= 0) kernelCopies = false;  // not on these file systems: by hand
      errno = 0;
    }
    if (!kernelCopies) {
      const ssize_t got =
          ::pread(in, buffer, static_cast<std::size_t>(std::min<qint64>(piece, sizeof buffer)),
                  static_cast<off_t>(at));
      done = got > 0 && WriteAll(out, buffer, got) ? got : -1;
    }
    if (done <= 0) {
      result = failed();
      break;
    }
    at += done;
  }
  errno = 0;
  if (plan.stripping && result == CopyResult::Stripped &&
      !WriteAll(out, plan.stripping->tail.constData(), plan.stripping->tail.size()))
    result = failed();
  auto going = [&result] { return result != CopyResult::Failed && result != CopyResult::Stopped; };
  if (going()) StartWriteback(out);
  // The copy has the source's permissions; the mask of the process may have
  // taken some from the new file.
  errno = 0;
  if (going() && ::fchmod(out, mode) != 0) result = failed();
  errno = 0;
  if (::close(out) != 0 && going()) result = failed();
  ::close(in);
  if (!going()) ::unlink(toName.constData());
  return result;
}

}  // namespace setup
