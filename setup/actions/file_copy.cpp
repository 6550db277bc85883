#include "setup/actions/file_copy.h"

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
  QFile in(from);
  QFile out(to);
  error = 0;
  // Unbuffered: the kernel's copies and these writes share the file's position.
  if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return CopyResult::Failed;
  errno = 0;
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
    error = errno;
    return CopyResult::Failed;
  }
  // The first failure's errno, read before anything else can change it.
  auto failed = [&error] {
    if (error == 0) error = errno;
    return CopyResult::Failed;
  };
  constexpr qint64 kPiece = 8 << 20;
  const qint64 size = in.size();
  const CopyPlan plan = planCopy(in.handle(), size);
  CopyResult result = !plan.elf        ? CopyResult::Copied
                      : plan.stripping ? CopyResult::Stripped
                                       : CopyResult::NotStripped;
  // What goes to the copy: the source from `at` up to `until`, then the tail.
  qint64 at = 0;
  qint64 until = size;
  if (plan.stripping && result != CopyResult::Failed) {
    errno = 0;
    if (out.write(plan.stripping->header) != plan.stripping->header.size()) result = failed();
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
      done = ::copy_file_range(in.handle(), &inAt, out.handle(), nullptr,
                               static_cast<std::size_t>(piece), 0);
      if (done < 0 && (errno == ENOSPC || errno == EDQUOT || errno == EROFS || errno == EIO)) {
        result = failed();
        break;
      }
      if (done <= 0) kernelCopies = false;  // not on these file systems: by hand
      errno = 0;
    }
    if (!kernelCopies) {
      const ssize_t got = ::pread(in.handle(), buffer,
                                  static_cast<std::size_t>(std::min<qint64>(piece, sizeof buffer)),
                                  static_cast<off_t>(at));
      done = got > 0 && out.write(buffer, got) == got ? got : -1;
    }
    if (done <= 0) {
      result = failed();
      break;
    }
    at += done;
  }
  errno = 0;
  if (plan.stripping && result == CopyResult::Stripped &&
      out.write(plan.stripping->tail) != plan.stripping->tail.size())
    result = failed();
  auto going = [&result] { return result != CopyResult::Failed && result != CopyResult::Stopped; };
  errno = 0;
  if (going() && !out.flush()) result = failed();
  if (going()) StartWriteback(out.handle());
  // The copy has the source's permissions.
  struct stat source {};
  if (going() &&
      (::fstat(in.handle(), &source) != 0 || ::fchmod(out.handle(), source.st_mode & 0777) != 0))
    result = failed();
  out.close();
  if (!going()) QFile::remove(to);
  return result;
}

}  // namespace setup
