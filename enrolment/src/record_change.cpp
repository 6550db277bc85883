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
  // Only the bytes that change are journaled and written (a registration
  // changes the four bytes of one slot): the less is written while the file
  // is held, the sooner the next writer has it.
  const std::size_t size = f.record_size();
  RecordBytes now(size);
  if (!f.read_raw(at, now.data(), size)) return kRecIoError;
  std::size_t first = 0, last = size;
  while (first < size && now[first] == scrambled[first]) ++first;
  if (first == size) return kRecFound;
  while (now[last - 1] == scrambled[last - 1]) --last;
  const JournalRange range{at + static_cast<std::int64_t>(first),
                           static_cast<std::int64_t>(last - first)};
  return journaled(f, std::span(&range, 1), [&] {
    return f.write_raw(range.offset, scrambled + first, last - first) ? kRecFound : failed;
  });
}

}  // namespace ledger
