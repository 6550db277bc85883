/*
 * Keeps a disk busy from one thread, which the constructor starts and the destructor stops and
 * joins before it removes the file.
 */
#include "bench/common/syncing_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <system_error>
#include <vector>

namespace bench {

SyncingWriter::SyncingWriter(const std::filesystem::path& folder) : path_(folder / "writer.dat") {
  thread_ = std::thread([this] {
    const std::vector<char> block(256 * 1024, 'w');
    const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return;
    // 64 MB holds 256 blocks of 256 KB, so block 257 lands at offset 0 again.
    for (off_t at = 0; !stop_; at = (at + off_t(block.size())) % (64 << 20)) {
      if (::pwrite(fd, block.data(), block.size(), at) < 0) break;
      ::fdatasync(fd);
      ++syncs_;
    }
    ::close(fd);
  });
}

SyncingWriter::~SyncingWriter() {
  stop_ = true;
  thread_.join();
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
}

}  // namespace bench
