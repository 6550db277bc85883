// What both kinds of record-file journal use: little-endian words, positioned
// reads and writes that repeat until every byte has moved, the journal file's
// creation and removal, folder syncs and the checksums that tell a complete
// journal from one whose writer died while writing it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace ledger::journal_io {

// No record file reaches this length (see the limits of record_access.h):
// a journal that speaks of a longer one is not read.
inline constexpr std::int64_t kLongestFile = std::int64_t(1) << 40;

void put_u64(unsigned char* p, std::uint64_t v);
std::uint64_t get_u64(const unsigned char* p);

// Repeat a positioned write or read until n bytes have moved; false on a
// failure or the end of the file.
bool write_all(int fd, std::int64_t offset, const unsigned char* p, std::size_t n);
bool read_all(int fd, std::int64_t offset, unsigned char* p, std::size_t n);

// Creates a new journal for reading and writing (never follows a link, never
// opens an existing one), with the permissions of the record file open on
// `record_fd`; -1 on failure, with a trace line.
int create_journal(const std::string& path, int record_fd);
// Makes the directory entry of a new journal (open on `journal_fd`, whose
// contents were just synced) durable: the folder is synced, unless the file
// system puts a new file's entry on the device with the file's own sync.
bool sync_folder(const std::string& path, int journal_fd);
// Whether the file system of `fd` puts a new file's directory entry on the
// device with the file's own sync.
bool entry_durable_with_file(int fd);
// Removes a journal (a write step); true when it is gone.
bool remove_journal(const std::string& path);

// A running checksum of a byte stream, eight bytes at a time: the one of the
// journals that save ranges, kept so that such a journal left on a disk is
// still read.
class Checksum {
 public:
  void add(const unsigned char* p, std::size_t n);
  std::uint64_t value() const;

 private:
  void mix(std::uint64_t word);
  std::uint64_t hash_ = 0xCBF29CE484222325ull;
  std::uint64_t total_ = 0;
  unsigned char held_[8] = {};
  std::size_t pending_ = 0;
};

// A checksum of one buffer in four independent lanes, so that the blocks a
// move saves are checked at memory speed.
std::uint64_t block_checksum(const unsigned char* p, std::size_t n, std::uint64_t seed);

}  // namespace ledger::journal_io
