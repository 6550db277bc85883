// What both kinds of record-file journal use: little-endian words, positioned
// reads and writes that repeat until every byte has moved, the journal file's
// creation and removal, folder syncs and the checksums that tell a complete
// journal from one whose writer died while writing it.
#pragma once

#include <sys/stat.h>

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
// Takes the room of `length` bytes from `offset` on in a file (a write
// step), without changing its length, so that writing them later cannot meet
// a full disk. False when the room is not there (a full disk, a quota); true
// where the file system cannot reserve room at all.
bool reserve(int fd, std::int64_t offset, std::int64_t length);
// Makes the directory entry of a new journal (open on `journal_fd`, whose
// contents were just synced) durable: the folder is synced, unless the file
// system puts a new file's entry on the device with the file's own sync.
bool sync_folder(const std::string& path, int journal_fd);
// Whether the file system of `fd` puts a new file's directory entry on the
// device with the file's own sync.
bool entry_durable_with_file(int fd);
// Removes a journal (a write step); true when it is gone. Where its folder
// lets only the journal's owner remove it (a shared folder with the sticky
// bit), the journal is voided in place instead (cut to no bytes): a void
// journal counts as none, and the next change writes its journal into it.
bool remove_journal(const std::string& path);
// The same without a write step, for a journal written before any change.
bool drop_journal(const std::string& path);
// Whether a journal is void (a regular file of no bytes).
bool journal_void(const struct stat& info);
// Whether the owner of a journal beside `path`'s record file could have
// written that file (stat `record`): only then can the journal belong to a
// write of it. `opener_writes`: the opener holds the file for writing, so a
// journal of its own is its own interrupted change.
bool journal_owner_trusted(const struct stat& journal, const struct stat& record,
                           const std::string& path, bool opener_writes);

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
