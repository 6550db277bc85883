// The journals of the record files.
//
// Every change of a record file first writes a journal beside the file
// ("<file>-journal"); a journal found by the next opener means that its
// writer died in the middle, and the opener applies it before anything else.
// The record file's own format is not touched. Two kinds:
//
// - This file's rollback journal, for changes in place (an update, a purge):
//   it copies every byte range the change will overwrite, and the file's
//   length, syncs the journal and its folder, changes the file, syncs the
//   file and removes the journal. The next opener writes the saved bytes back
//   and cuts the file to its old length: the file is as it was before.
// - The move journal of insertions and deletions (record_move_journal.h): it
//   holds the move, not the moved tail, and the next opener completes it.
//
// A journal that is not complete (its writer died while writing it, before
// the file was changed) is simply removed.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "enrolment/src/record_file.h"

namespace platform {
class SharedFile;
}

namespace ledger {

// A byte range of a record file that an operation is about to overwrite.
struct JournalRange {
  std::int64_t offset = 0;
  std::int64_t length = 0;
};

// The journal of one change, open from begin() to commit() or roll_back().
class RecordJournal {
 public:
  // A journal still open when this object goes belongs to a change that
  // neither committed nor rolled back: the next opener applies it.
  RecordJournal() = default;
  RecordJournal(const RecordJournal&) = delete;
  RecordJournal& operator=(const RecordJournal&) = delete;

  // Saves the ranges of `file` (held for writing, `length` bytes long) into a
  // new journal beside `native_path`. False when the journal cannot be made;
  // the record file is then untouched.
  bool begin(const std::string& native_path, platform::SharedFile& file, std::int64_t length,
             std::size_t record_size, std::span<const JournalRange> ranges);
  // The change is complete: syncs the file and removes the journal.
  bool commit(platform::SharedFile& file);
  // The change failed half-way: writes the saved bytes back and removes the
  // journal (kept for the next opener when that fails too).
  bool roll_back(platform::SharedFile& file);

 private:
  std::string native_;
  std::string path_;
  std::size_t record_size_ = 0;
  bool open_ = false;
};

// The journal's path beside a record file's native path.
std::string journal_path(const std::string& native_path);
// Whether a journal that is not void lies beside the file.
bool journal_present(const std::string& native_path);
// Whether the journal beside the file (open on `record_fd`) is one that is
// never applied, its owner could not have written the file: an opener that
// may only read the file reads it as it is.
bool journal_ignorable(const std::string& native_path, int record_fd);

enum class Recovery {
  None,           // no journal
  Discarded,      // an incomplete journal was removed; the file had not been changed
  RolledBack,     // the file was put back as it was before the interrupted change
  RolledForward,  // the interrupted change was completed
  Refused,        // the journal does not fit the file and stays; the file is untouched
  SetAside,       // its owner could not have written the file: it was renamed, not applied
  Ignored,        // as SetAside, but it could not be moved: it stays, and blocks changes
  Failed,         // the journal could not be applied or removed
};
// Applies a journal found beside the file, which the caller holds for
// writing (so no writer that made the journal is still alive), a file of
// records of `record_size` bytes. A journal is decided by what its owner
// could have done: only one whose owner may write the file (its owner, an
// account its mode lets write it, or this user, who holds it) can belong to a
// write of it and is read at all; any other is set aside (renamed beside it,
// never applied). One that is read and whole must record a change that fits
// the file (its lengths and offsets within the file and the one record the
// change adds or removes), else it is Refused. The reason for anything but a
// clean recovery goes to the trace.
Recovery recover_journal(const std::string& native_path, platform::SharedFile& file,
                         std::size_t record_size);

// How a journal's contents check out: Incomplete (its writer died while
// writing it, before the file changed), Unsound (whole, but what it says
// cannot be so), Whole.
enum class JournalCheck { Incomplete, Unsound, Whole };

// Removes a journal beside a file that is being emptied anyway.
void discard_journal(const std::string& native_path);

// Settings of the record files' writes, shared by the journal and the record
// operations.
bool record_sync_on();
// Puts the changes of an open file on the device (its data and length,
// fdatasync), or of a folder (fsync); true at once while a test leaves syncs
// to the kernel (set_record_device_sync).
bool device_sync(int fd);
bool device_sync_folder(int fd);
// Marks the start of a change (the write steps are counted from here) and
// each write step that follows (see set_record_write_probe): false, with
// errno set, when a test makes the step fail (set_record_write_fault).
void begin_write_steps();
bool write_step(RecordStep kind);
// A journal was removed from `folder` (native); finish_record_operation, once
// the record file is let go, puts the removal on the device (with syncing on),
// so that no reported change can come back undone after a power cut. False
// when that sync fails.
void note_journal_removed(const std::string& folder);
bool finish_record_operation();
// The record file of the operation under way (the suite's form), set as the
// operation opens it; a journal that cannot be created for want of the right
// to write its folder notes the folder (record_folder_not_writable).
void begin_record_operation(const std::string& path);
void note_folder_not_writable();

}  // namespace ledger
