#pragma once
// A busy disk for the benchmarks: a thread that writes 256 KB to a file and
// syncs it, over and over, from its construction to its destruction, as
// another program saving to the same disk would. What waits for the disk
// while it runs waits behind its flushes.

#include <atomic>
#include <filesystem>
#include <thread>

namespace bench {

class SyncingWriter {
 public:
  // Writes FOLDER/writer.dat (a 64 MB ring of blocks), removed at the end.
  explicit SyncingWriter(const std::filesystem::path& folder);
  ~SyncingWriter();
  SyncingWriter(const SyncingWriter&) = delete;
  SyncingWriter& operator=(const SyncingWriter&) = delete;

  // The syncs made so far (none when the file could not be opened).
  long syncs() const { return syncs_; }

 private:
  std::filesystem::path path_;
  std::atomic<bool> stop_{false};
  std::atomic<long> syncs_{0};
  std::thread thread_;
};

}  // namespace bench
