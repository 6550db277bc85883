// The journal of a change that moves the records after a place by one
// record: an insertion (the tail moves towards the end) or a deletion (it
// moves towards the start).
//
// Instead of a copy of the whole tail, the journal holds the move itself (what
// moves, by how much, the bytes written after it and the file's new length)
// and, in one of two slots used in turn, the block of the tail that is moving
// at the time. The tail moves block by block: for an insertion from the end
// down, for a deletion from the start up, so that the blocks not yet moved are
// still where they were. A journal found by the next opener is carried
// through to the end: it moves the saved blocks again, moves the rest from
// the file and writes what follows, so an interrupted change leaves the file
// as it is after the change. A journal whose description is not complete was
// written before the file changed and is removed.
//
// With syncing on, each saved block is on the device before its block moves,
// and the blocks moved are on the device before their slot is used again, so
// that a power cut is recovered like a kill.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "enrolment/src/record_journal.h"

namespace platform {
class SharedFile;
}

namespace ledger {

// Bytes written after the move.
struct RecordPatch {
  std::int64_t offset = 0;
  std::span<const unsigned char> bytes;
};

// The bytes [from, end) of the file move by `shift`; then the patches are
// written and the file gets `final_length` bytes.
struct RecordMove {
  std::int64_t from = 0;
  std::int64_t end = 0;
  std::int64_t shift = 0;
  std::int64_t final_length = 0;
  std::span<const RecordPatch> patches;
};

// Makes the change with its journal beside `native_path` (the file is held
// for writing and is `length` bytes long) and removes the journal. kRecFound,
// kRecNoMemory, or kRecIoError when the journal cannot be made (the file is
// then untouched) or a write fails. After a failed write the change is tried
// once more from its journal; when that fails too, the journal stays for the
// next opener, which completes the change.
std::int32_t move_with_journal(const std::string& native_path, platform::SharedFile& file,
                               std::int64_t length, const RecordMove& move);

// Whether the first eight bytes of a journal name a move journal.
bool is_move_journal(const unsigned char* magic);

// Completes the change of the move journal at `path`, open for reading and
// writing on `journal_fd` (`size` bytes long), on the file of records of
// `record_size` bytes held for writing: RolledForward, Discarded when the
// journal is not complete, Refused (the file untouched) when the move it
// describes is not the move of one record within the file as it is, Failed.
// The caller removes the journal.
Recovery finish_move(const std::string& path, int journal_fd, std::int64_t size,
                     platform::SharedFile& file, std::size_t record_size);

// The size of the blocks the tail moves in (the setting, or the default for
// the sync setting).
std::int64_t record_move_block();

}  // namespace ledger
