#include "enrolment/src/record_change.h"

#include "enrolment/src/record_file_layout.h"
#include "enrolment/src/record_journal_io.h"
#include "enrolment/src/record_move_journal.h"

namespace ledger {

std::int32_t insert_record(RecordAccess& f, std::int64_t at, const unsigned char* scrambled) {
  const auto size = static_cast<std::int64_t>(f.record_size());
  const std::int64_t end = record_offset(f.count(), f.record_size());
  // A full disk fails here, before anything is written: the room the
  // insertion adds at the end is taken first.
  if (!journal_io::reserve(f.file().fd(), end, size)) return kRecIoError;
  unsigned char count[kCountSize];
  store_u32(count, f.count() + 1);
  const RecordPatch patches[] = {{at, {scrambled, f.record_size()}}, {0, count}};
  const std::int32_t result = move_with_journal(f.native_path(), f.file(), f.length(),
                                                {at, end, size, end + size, patches});
  if (result == kRecFound) f.set_count(f.count() + 1);
  return result;
}

std::int32_t remove_record(RecordAccess& f, std::int64_t at) {
  const auto size = static_cast<std::int64_t>(f.record_size());
  const std::int64_t end = record_offset(f.count(), f.record_size());
  unsigned char count[kCountSize];
  store_u32(count, f.count() - 1);
  const RecordPatch patches[] = {{0, count}};
  const std::int32_t result = move_with_journal(f.native_path(), f.file(), f.length(),
                                                {at + size, end, -size, end - size, patches});
  if (result == kRecFound) f.set_count(f.count() - 1);
  return result;
}

std::int32_t overwrite_record(RecordAccess& f, std::int64_t at, const unsigned char* scrambled,
                              std::int32_t failed) {
  const std::size_t size = f.record_size();
  const JournalRange range{at, static_cast<std::int64_t>(size)};
  return journaled(f, std::span(&range, 1),
                   [&] { return f.write_raw(at, scrambled, size) ? kRecFound : failed; });
}

}  // namespace ledger
