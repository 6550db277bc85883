#include "enrolment/src/record_change.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "enrolment/src/record_file_layout.h"

namespace ledger {
namespace {

// The tail of a file moves in blocks of this size, in one pass.
constexpr std::int64_t kMoveBytes = std::int64_t(4) << 20;

// Moves bytes [from, end) of the file by `shift` (positive: towards the end,
// last block first; negative: towards the start, first block first), reading
// every block back and comparing it with what was written.
std::int32_t move_tail(RecordAccess& f, std::int64_t from, std::int64_t end, std::int64_t shift) {
  if (from >= end) return kRecFound;
  const auto block = static_cast<std::size_t>(std::min(kMoveBytes, end - from));
  RecordBytes data, check;
  try {
    data.resize(block);
    check.resize(block);
  } catch (const std::bad_alloc&) {
    return kRecNoMemory;
  }
  auto move_block = [&](std::int64_t start, std::size_t length) {
    return f.read_raw(start, data.data(), length) &&
           f.write_raw(start + shift, data.data(), length) &&
           f.read_raw(start + shift, check.data(), length) &&
           std::memcmp(data.data(), check.data(), length) == 0;
  };
  const auto step = static_cast<std::int64_t>(block);
  if (shift > 0) {
    for (std::int64_t stop = end; stop > from;) {
      const std::int64_t start = std::max(from, stop - step);
      if (!move_block(start, static_cast<std::size_t>(stop - start))) return kRecIoError;
      stop = start;
    }
  } else {
    for (std::int64_t start = from; start < end;) {
      const std::int64_t stop = std::min(end, start + step);
      if (!move_block(start, static_cast<std::size_t>(stop - start))) return kRecIoError;
      start = stop;
    }
  }
  return kRecFound;
}

// What a change from `at` to the end overwrites: the count (when the file
// has one yet) and the records from `at` on.
std::size_t tail_ranges(const RecordAccess& f, std::int64_t at, JournalRange (&ranges)[2]) {
  std::size_t n = 0;
  if (f.length() >= static_cast<std::int64_t>(kCountSize))
    ranges[n++] = {0, static_cast<std::int64_t>(kCountSize)};
  const std::int64_t end = record_offset(f.count(), f.record_size());
  if (at < end) ranges[n++] = {at, end - at};
  return n;
}

}  // namespace

std::int32_t insert_record(RecordAccess& f, std::int64_t at, const unsigned char* scrambled) {
  const std::size_t size = f.record_size();
  JournalRange ranges[2];
  const std::size_t n = tail_ranges(f, at, ranges);
  return journaled(f, std::span(ranges, n), [&] {
    const std::int64_t end = record_offset(f.count(), size);
    const std::int32_t moved = move_tail(f, at, end, static_cast<std::int64_t>(size));
    if (moved != kRecFound) return moved;
    if (!f.write_raw(at, scrambled, size)) return kRecIoError;
    return f.write_count(f.count() + 1) ? kRecFound : kRecIoError;
  });
}

std::int32_t remove_record(RecordAccess& f, std::int64_t at) {
  const auto size = static_cast<std::int64_t>(f.record_size());
  JournalRange ranges[2];
  const std::size_t n = tail_ranges(f, at, ranges);
  return journaled(f, std::span(ranges, n), [&] {
    const std::int64_t end = record_offset(f.count(), f.record_size());
    const std::int32_t moved = move_tail(f, at + size, end, -size);
    if (moved != kRecFound) return moved;
    if (!f.write_count(f.count() - 1)) return kRecIoError;
    write_step();
    return f.file().resize(end - size) ? kRecFound : kRecIoError;
  });
}

std::int32_t overwrite_record(RecordAccess& f, std::int64_t at, const unsigned char* scrambled,
                              std::int32_t failed) {
  const std::size_t size = f.record_size();
  const JournalRange range{at, static_cast<std::int64_t>(size)};
  return journaled(f, std::span(&range, 1),
                   [&] { return f.write_raw(at, scrambled, size) ? kRecFound : failed; });
}

}  // namespace ledger
