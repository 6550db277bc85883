// Changes of a record file held for writing. Each change first writes the
// file's journal (record_journal.h), so that an interruption at any point
// leaves the file as it was or as it is after the change.
#pragma once

#include <cstdint>
#include <span>

#include "enrolment/src/record_access.h"
#include "enrolment/src/record_file.h"
#include "enrolment/src/record_journal.h"

namespace ledger {

// Runs `change` (which returns kRecFound or an error) between saving the
// ranges and committing. A failed change, or a failed commit, is rolled back
// and gives its error (kRecIoError for the commit).
template <class Change>
std::int32_t journaled(RecordAccess& f, std::span<const JournalRange> ranges, Change change) {
  RecordJournal journal;
  if (!journal.begin(f.native_path(), f.file(), f.length(), f.record_size(), ranges))
    return kRecIoError;
  const std::int32_t result = change();
  if (result != kRecFound) {
    journal.roll_back(f.file());
    return result;
  }
  return journal.commit(f.file()) ? kRecFound : kRecIoError;
}

// Inserts a scrambled record at byte offset `at`: the records from there on
// move up by one record in large blocks, last block first, and the count
// grows by one.
std::int32_t insert_record(RecordAccess& f, std::int64_t at, const unsigned char* scrambled);
// Removes the record at `at`: the records after it move down in large blocks,
// the count drops by one and the file is cut by one record.
std::int32_t remove_record(RecordAccess& f, std::int64_t at);
// Writes a scrambled record over the one at `at`. `failed` is the result of
// a failed write.
std::int32_t overwrite_record(RecordAccess& f, std::int64_t at, const unsigned char* scrambled,
                              std::int32_t failed);

}  // namespace ledger
