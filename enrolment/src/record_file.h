// Record files: a 4-byte record count and fixed-size scrambled records kept
// in ascending order of their code field (compared without regard to case).
//
// Every operation opens the file, works and closes it within the call: a
// reader shares the file with readers and keeps writers out, a writer takes
// it alone, and a refused open is retried for up to 10 seconds. Paths are
// Windows paths of the suite. The operations never create a file.
//
// A file whose length disagrees with its count, or that is too large for a
// class, gives kRecIoError before anything is read or written; so does a
// write into a file whose codes are out of order. Every change is journaled
// (record_journal.h): a writer killed at any moment leaves the file as it was
// or as it is after the change.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace platform {
class Clock;
}

namespace ledger {

// Results of the record operations.
inline constexpr std::int32_t kRecFound = 0;       // found or done
inline constexpr std::int32_t kRecNotFound = 1;    // not found; goto_rec: held at the first
inline constexpr std::int32_t kRecAtLast = 2;      // goto_rec: held at the last record
inline constexpr std::int32_t kRecFailed = -1;     // not found (del_rec), no records, search failed
inline constexpr std::int32_t kRecIoError = -5;    // seek, read or write failed
inline constexpr std::int32_t kRecNoMemory = -10;  // out of memory
inline constexpr std::int32_t kRecBusy = -999;     // could not be opened within the retry time
inline constexpr std::int32_t kRecMissing = -9999;  // the file does not exist

// Key types of get_rec and del_rec.
inline constexpr std::int32_t kKeyByName = 1;
inline constexpr std::int32_t kKeyByCode = 2;

// How long a refused open is retried and the clock that measures it. Tests
// shorten the limit or install a fake clock; the default is 10 seconds.
struct RecordRetry {
  std::chrono::milliseconds limit{10000};
  std::chrono::milliseconds pause{100};
  platform::Clock* clock = nullptr;  // null: the layer's clock
};
RecordRetry record_retry();
// Returns the previous setting.
RecordRetry set_record_retry(const RecordRetry& retry);

// Whether changes are synced to the device (the journal, its folder and the
// file) before an operation returns. On by default; tests that are not about
// durability turn it off. Returns the previous setting.
bool set_record_sync(bool on);
// Test hook: with false, a synced change still takes every step of a synced
// change (the probe below sees each sync, and the journal and file are
// written as synced), but the syncs themselves are left to the kernel. For
// tests that kill writers or model power cuts from the steps, where a real
// sync only costs time. Returns the previous setting.
bool set_record_device_sync(bool on);

// Test hook: called with the number and the kind of each step that changes a
// file on disk or syncs one (0 for the first step of an operation), before
// the step. A kill injected here stops a writer at each write boundary in
// turn. Returns the previous probe.
enum class RecordStep {
  FileWrite,
  FileResize,
  FileSync,
  JournalCreate,
  JournalWrite,
  JournalSync,
  FolderSync,  // the journal's folder, after the journal was created or removed
  JournalRemove,
  Reserve,  // the room a change will write (its journal, a file's growth) is taken
};
using RecordWriteProbe = void (*)(int step, RecordStep kind);
RecordWriteProbe set_record_write_probe(RecordWriteProbe probe);

// Test hook: called as the probe above, with the errno that the step fails
// with (0: the step is made), as a full disk or a failing device would make
// it fail. Returns the previous hook.
using RecordWriteFault = int (*)(int step, RecordStep kind);
RecordWriteFault set_record_write_fault(RecordWriteFault fault);

// Test hook: the size of the blocks in which an insertion or a deletion moves
// the records after its place (0: the default, larger when changes are
// synced). Returns the previous setting.
std::int64_t set_record_move_block(std::int64_t bytes);

// The record operations. `record` is an unscrambled record of `size` bytes;
// count and position are the caller's and may be passed again (null is
// allowed and ignored). Results as above.
std::int32_t get_rec(void* record, const char* path, std::int32_t* count, std::int32_t* position,
                     std::int32_t key_type, std::int32_t size);
std::int32_t goto_rec(void* record, const char* path, std::int32_t* count, std::int32_t* position,
                      std::int32_t step, std::int32_t size);
std::int32_t save_rec(const void* record, const char* path, std::int32_t* count,
                      std::int32_t* position, std::int32_t size);
std::int32_t del_rec(const char* key, const char* path, std::int32_t* count, std::int32_t* position,
                     std::int32_t key_type, std::int32_t size);
// Empties the listed grade fields (0 to 24) of every GradebookRecord.
std::int32_t purge_fields(const char* path, const std::int32_t* fields, std::int32_t how_many);

// insert_rec: inserts a record whose code is not in the file yet, in its
// place in the order; a record with the same code (in any letter case) is
// left as it is and gives kRecExists. Other results as save_rec.
inline constexpr std::int32_t kRecExists = 3;
std::int32_t insert_rec(const void* record, const char* path, std::int32_t* count,
                        std::int32_t* position, std::int32_t size);
// update_rec: reads the record with the code of `record` into it and hands
// it to `change`; when change returns true the changed record is written
// back. The read and the write happen inside one exclusive open. kRecFound
// (read, and written when changed), kRecNotFound, or the error (a failed
// write gives kRecIoError).
std::int32_t update_rec(void* record, const char* path, std::int32_t size,
                        const std::function<bool(unsigned char*)>& change);

// Creates an empty record file (count 0, or no bytes at all without
// `with_count`), or empties an existing one. For the writers of class
// folders; the record operations never create files. Returns kRecFound,
// kRecBusy or kRecIoError.
std::int32_t create_record_file(const char* path, bool with_count = true);

// Why the last record operation of this process could not change its file,
// when the reason is one a student can pass on to the instructor: the folder
// of the file could not be written (the change's journal could not be made
// beside the file, so nothing was changed). Then the folder (in the suite's
// form, ending in a backslash), else empty. Every record operation clears it.
std::string record_folder_not_writable();
// The message for such a folder: "The class folder ... cannot be written;
// ask your instructor."
std::string folder_not_writable_text(std::string_view folder);
// The box of an operation refused because the file stayed busy (kRecBusy):
// `text` (what failed), then that the class records are busy and to try
// again, which is all there is to it.
std::string records_busy_text(std::string_view text);

// Field access on an unscrambled record: the text of a field (up to its NUL,
// at most the field's width) and a bounded store (cut to width - 1 bytes,
// the rest of the field zero).
std::string_view record_text(std::span<const unsigned char> record, std::size_t offset,
                             std::size_t width);
void set_record_text(std::span<unsigned char> record, std::size_t offset, std::size_t width,
                     std::string_view text);

}  // namespace ledger
