/*
 * Finds, reads, adds, replaces and deletes fixed-size scrambled records in a file kept in
 * ascending order of code. An operation on an existing file holds one RecordAccess from start to
 * end, so that a search and the change that follows work on the same opened file. Writers check
 * the order of the codes first, then search, then pass the change to the journaled functions.
 * Positions are byte offsets, and a miss by code gives the very place where the record belongs,
 * which insertion uses as it is. Counts and positions are handed back through pointers that may be
 * null.
 */
#include "enrolment/src/record_file.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "enrolment/src/ledger_constants.h"
#include "enrolment/src/record_access.h"
#include "enrolment/src/record_change.h"
#include "enrolment/src/record_file_layout.h"
#include "enrolment/src/record_journal.h"
#include "enrolment/src/scrambler.h"
#include "enrolment/src/trace.h"
#include "platform/base/paths.h"
#include "platform/base/sharedfile.h"
#include "platform/base/text.h"

namespace ledger {
namespace {

RecordRetry& retry_setting() {
  static RecordRetry setting;
  return setting;
}

using Bytes = RecordBytes;
using platform::ShareAccess;

struct SearchResult {
  std::int32_t result;  // kRecFound, kRecNotFound or kRecFailed
  std::int64_t position;
};

// Binary search by code: found at the record, or not found at the first
// record whose code is greater than the key. Only the code of each record
// read is unscrambled.
SearchResult search_code(RecordAccess& f, std::string_view key) {
  const std::size_t size = f.record_size();
  const std::uint32_t n = f.count();
  if (n == 0) return {kRecNotFound, record_offset(0, size)};
  Bytes scratch(size);
  unsigned char code[kCodeSize];
  // `order` is negative when the key comes before the record's code. The return value tells only
  // whether the read worked.
  auto compare_at = [&](std::uint32_t index, int* order) {
    if (!f.read_raw(record_offset(index, size), scratch.data(), size)) return false;
    *order = platform::text::compareIgnoreCase(key, scrambled_code(scratch.data(), code));
    return true;
  };
  // The two ends are compared first, which settles keys outside the range of the file and gives
  // the loop a bracket whose ends are both known. With a single record both ends are the same one,
  // and a greater key returns from the second comparison with the offset just past it.
  int order = 0;
  if (!compare_at(0, &order)) return {kRecFailed, record_offset(0, size)};
  if (order == 0) return {kRecFound, record_offset(0, size)};
  if (order < 0) return {kRecNotFound, record_offset(0, size)};
  std::uint32_t lo = 0, hi = n - 1;
  if (!compare_at(hi, &order)) return {kRecFailed, record_offset(hi, size)};
  if (order == 0) return {kRecFound, record_offset(hi, size)};
  if (order > 0) return {kRecNotFound, record_offset(n, size)};
  // Now record lo < key < record hi.
  while (hi - lo > 1) {
    // hi - lo is at least 2 here, so mid lies strictly between them and the bracket shrinks on
    // every turn. From lo 0 and hi 5, mid is 3; a smaller key sets hi to 3 and mid becomes 2; a
    // greater key then sets lo to 2, and the loop ends with record 3 as the place.
    const std::uint32_t mid = lo + (hi - lo + 1) / 2;
    if (!compare_at(mid, &order)) return {kRecFailed, record_offset(mid, size)};
    if (order == 0) return {kRecFound, record_offset(mid, size)};
    if (order < 0)
      hi = mid;
    else
      lo = mid;
  }
  // lo and hi are neighbours now, so the key belongs directly before record hi.
  return {kRecNotFound, record_offset(hi, size)};
}

// Linear search by the beginning of the name, in file order; without a
// match the position is that of the last record. Only as many bytes of each
// name as the key has are unscrambled.
SearchResult search_name(RecordAccess& f, std::string_view key) {
  const std::size_t size = f.record_size();
  const std::uint32_t n = f.count();
  if (n == 0) return {kRecNotFound, record_offset(0, size)};
  // The key decides how much is compared: "smi" unscrambles three bytes of each name and matches
  // "Smith". A key of no length matches the first record.
  const std::size_t width = std::min(key.size(), kNameSize);
  unsigned char name[kNameSize];
  std::int64_t found = -1;
  const bool read = f.scan(0, [&](std::uint32_t index, const unsigned char* scrambled) {
    decr_data(kRecordKeyPhrase, scrambled + kNameOffset, name, width);
    const std::string_view start(reinterpret_cast<const char*>(name), width);
    // A NUL inside the width means that the stored name is shorter than the key and cannot begin
    // with it.
    if (start.find('\0') == std::string_view::npos &&
        platform::text::equalsIgnoreCase(start, key)) {
      found = record_offset(index, size);
      return false;
    }
    return true;
  });
  if (!read) return {kRecFailed, record_offset(0, size)};
  if (found >= 0) return {kRecFound, found};
  return {kRecNotFound, record_offset(n - 1, size)};
}

// The key is read from its field in an unscrambled record, which is why del_rec first lays its key
// out as one. An unknown key type is a failure, not a miss.
SearchResult search(RecordAccess& f, std::int32_t key_type, const unsigned char* keyed) {
  if (key_type == kKeyByName) return search_name(f, record_name(keyed));
  if (key_type == kKeyByCode) return search_code(f, record_code(keyed));
  return {kRecFailed, record_offset(0, f.record_size())};
}

// A usable record size: large enough for the key fields.
bool size_ok(std::int32_t size) {
  // The comparison is made in the signed type, so zero and negative sizes are turned away before
  // callers cast the size to size_t.
  return size >= static_cast<std::int32_t>(kCodeOffset + kCodeSize);
}

void store(std::int32_t* out, std::int64_t value) {
  // The narrowing keeps the value for offsets in a file within the 256 MiB that RecordAccess
  // accepts.
  if (out != nullptr) *out = static_cast<std::int32_t>(value);
}

// Opens for writing and checks the order of the codes before anything is
// written.
std::int32_t open_for_writing(RecordAccess& f, std::int32_t opened) {
  // An error from the opening is passed on unchanged and the closed file is not scanned. The check
  // reads the file from its first record, so a write costs a full scan before its search begins.
  return opened == kRecFound ? f.check_order() : opened;
}

// Inserts a record at its place in the order; the count and the position
// are stored when done.
std::int32_t insert_at(RecordAccess& f, std::int64_t at, const unsigned char* plain,
                       std::int32_t* count, std::int32_t* position) {
  // `at` must come from search_code on the same open file; at any other place the record would
  // break the order of the codes.
  Bytes scrambled(f.record_size());
  encr_data(kRecordKeyPhrase, plain, scrambled.data(), scrambled.size());
  const std::int32_t result = insert_record(f, at, scrambled.data());
  if (result != kRecFound) return result;
  store(count, f.count());
  store(position, at);
  return kRecFound;
}

}  // namespace

RecordRetry record_retry() { return retry_setting(); }

RecordRetry set_record_retry(const RecordRetry& retry) {
  // The old setting is copied before it is replaced, so a caller can put it back later.
  RecordRetry previous = retry_setting();
  retry_setting() = retry;
  return previous;
}

// `record` brings the key in and takes the record out. A miss fills it as well, by code with the
// next greater record and by name with the last one in the file, so only the result tells a match
// from a neighbour.
std::int32_t get_rec(void* record, const char* path, std::int32_t* count, std::int32_t* position,
                     std::int32_t key_type, std::int32_t size) {
  if (debug_on()) dbug("\n(get_rec) entered function: get_rec |%s|\n", path ? path : "");
  if (record == nullptr || path == nullptr || !size_ok(size)) return kRecFailed;
  const auto rsize = static_cast<std::size_t>(size);
  std::int32_t status;
  RecordAccess f(path, ShareAccess::Read, rsize, &status);
  if (status != kRecFound) return status;
  store(count, f.count());
  if (f.count() == 0) {
    store(position, record_offset(0, rsize));
    return kRecNotFound;
  }
  auto* buffer = static_cast<unsigned char*>(record);
  const SearchResult found = search(f, key_type, buffer);
  store(position, found.position);
  if (found.result == kRecFailed) return kRecFailed;
  // A code greater than the last one gives the offset just past the final record, 304 for three
  // records of 100 bytes. Nothing can be read there, and the caller's buffer keeps its key.
  if (found.position >= record_offset(f.count(), rsize)) return found.result;
  Bytes scratch(rsize);
  // The record is read into a scratch buffer first, so a failed read leaves the caller's key
  // intact.
  if (!f.read_raw(found.position, scratch.data(), rsize)) return kRecIoError;
  decr_data(kRecordKeyPhrase, scratch.data(), buffer, rsize);
  return found.result;
}

std::int32_t goto_rec(void* record, const char* path, std::int32_t* count, std::int32_t* position,
                      std::int32_t step, std::int32_t size) {
  if (record == nullptr || path == nullptr || !size_ok(size)) return kRecFailed;
  const auto rsize = static_cast<std::size_t>(size);
  std::int32_t status;
  RecordAccess f(path, ShareAccess::Read, rsize, &status);
  if (status != kRecFound) return status;
  store(count, f.count());
  // An empty file still reports its count of 0, while the position and the record stay as they
  // were.
  if (f.count() == 0) return kRecFailed;
  const std::int64_t first = record_offset(0, rsize);
  const std::int64_t last = record_offset(f.count() - 1, rsize);
  // A null position counts as offset 0, which lies before the first record. With 100-byte records,
  // a step of 1 from there gives 100, and the rounding below brings it down to 4, the first
  // record.
  std::int64_t at = (position ? *position : 0) + static_cast<std::int64_t>(step) * size;
  std::int32_t result = kRecFound;
  // A move past either end stops at the nearest record and still delivers it. Landing exactly on
  // the last record gives kRecFound; kRecAtLast comes only with an attempt to go beyond it.
  if (at < first) {
    at = first;
    result = kRecNotFound;
  } else if (at > last) {
    at = last;
    result = kRecAtLast;
  } else {
    // Keep the position on a record boundary.
    at = first + (at - first) / size * size;
  }
  store(position, at);
  Bytes scratch(rsize);
  if (!f.read_raw(at, scratch.data(), rsize)) return kRecIoError;
  decr_data(kRecordKeyPhrase, scratch.data(), static_cast<unsigned char*>(record), rsize);
  return result;
}

std::int32_t save_rec(const void* record, const char* path, std::int32_t* count,
                      std::int32_t* position, std::int32_t size) {
  if (debug_on()) dbug("\n(save_rec) entered function: save_rec |%s|\n", path ? path : "");
  if (record == nullptr || path == nullptr || !size_ok(size)) return kRecFailed;
  const auto rsize = static_cast<std::size_t>(size);
  std::int32_t status;
  RecordAccess f(path, ShareAccess::Write, rsize, &status);
  // The result of the order check replaces that of the opening, so one comparison covers both.
  if ((status = open_for_writing(f, status)) != kRecFound) return status;
  const auto* plain = static_cast<const unsigned char*>(record);
  const SearchResult found = search_code(f, record_code(plain));
  if (found.result == kRecFailed) return kRecFailed;
  // A code not yet in the file turns the save into an insertion at the place that the search
  // returned.
  if (found.result != kRecFound) return insert_at(f, found.position, plain, count, position);
  Bytes scrambled(rsize);
  encr_data(kRecordKeyPhrase, plain, scrambled.data(), rsize);
  // The codes are equal apart from case, so the record keeps its place and no other record moves.
  // A failed write gives kRecFailed here, while update_rec asks for kRecIoError; a journal that
  // cannot be begun or committed gives kRecIoError in both.
  const std::int32_t written = overwrite_record(f, found.position, scrambled.data(), kRecFailed);
  if (written != kRecFound) return written;
  store(count, f.count());
  store(position, found.position);
  return kRecFound;
}

std::int32_t del_rec(const char* key, const char* path, std::int32_t* count, std::int32_t* position,
                     std::int32_t key_type, std::int32_t size) {
  if (key == nullptr || path == nullptr || !size_ok(size)) return kRecFailed;
  const auto rsize = static_cast<std::size_t>(size);
  std::int32_t status;
  RecordAccess f(path, ShareAccess::Write, rsize, &status);
  if ((status = open_for_writing(f, status)) != kRecFound) return status;
  store(count, f.count());
  // The key goes into an otherwise zeroed record so that search() finds it in the usual field.
  // Types other than by name fill the code field, and search() then refuses those it does not
  // know.
  Bytes keyed(rsize, 0);
  if (key_type == kKeyByName)
    set_record_text(keyed, kNameOffset, kNameSize, key);
  else
    set_record_text(keyed, kCodeOffset, kCodeSize, key);
  const SearchResult found = search(f, key_type, keyed.data());
  // A miss, a failed read and an unknown key type all end as kRecFailed. By name, the record taken
  // is the first in file order whose name begins with the key.
  if (found.result != kRecFound) return kRecFailed;
  const std::int32_t removed = remove_record(f, found.position);
  if (removed != kRecFound) return removed;
  store(count, f.count());
  // This offset now belongs to the record that followed the removed one, or is the end of the file
  // when the last record went.
  store(position, found.position);
  return kRecFound;
}

std::int32_t purge_fields(const char* path, const std::int32_t* fields, std::int32_t how_many) {
  if (path == nullptr) return kRecFailed;
  constexpr std::size_t size = kGradebookRecordSize;
  std::int32_t status;
  RecordAccess f(path, ShareAccess::Write, size, &status);
  if ((status = open_for_writing(f, status)) != kRecFound) return status;
  // An empty list is a success, but only after the opening and the order check, so a missing or
  // damaged file is still reported.
  if (fields == nullptr || how_many <= 0) return kRecFound;
  // Empties the listed fields of the scrambled grade-field area of a record
  // (only that area is unscrambled); true when one changed.
  constexpr std::size_t area_size = kGradeFieldCount * kGradeFieldSize;
  auto purge = [&](unsigned char* area) {
    unsigned char grades[area_size];
    decr_data_at(kRecordKeyPhrase, kGradeFieldsOffset, area, grades, area_size);
    bool changed = false;
    for (std::int32_t k = 0; k < how_many; ++k) {
      const std::int32_t field = fields[k];
      // Numbers outside the range are skipped and the rest of the list still takes effect. A field
      // listed twice is already empty the second time and changes nothing more.
      if (field < 0 || field >= static_cast<std::int32_t>(kGradeFieldCount)) continue;
      unsigned char* p = grades + static_cast<std::size_t>(field) * kGradeFieldSize;
      if (std::any_of(p, p + kGradeFieldSize,
                      [](unsigned char c) { return c != kEmptyGradeFieldByte; })) {
        std::memset(p, kEmptyGradeFieldByte, kGradeFieldSize);
        changed = true;
      }
    }
    // A record without a change is not scrambled again, so its bytes in the block stay exactly as
    // they were read.
    if (changed) encr_data_at(kRecordKeyPhrase, kGradeFieldsOffset, grades, area, area_size);
    return changed;
  };
  // First the records that change, then the journal of the range they span,
  // then the writes.
  std::int64_t first = -1, last = -1;
  if (!f.scan(0, [&](std::uint32_t index, const unsigned char* scrambled) {
        unsigned char area[area_size];
        // purge() alters the area in place and the scan's block is read-only here, so this pass
        // works on a copy and keeps just the indexes.
        std::memcpy(area, scrambled + kGradeFieldsOffset, area_size);
        if (purge(area)) {
          if (first < 0) first = index;
          last = index;
        }
        return true;
      }))
    return kRecIoError;
  // With nothing to empty, no journal is written and the file stays untouched.
  if (first < 0) return kRecFound;
  // The range is inclusive at both ends: when records 2 and 5 change, 5 - 2 + 1 = 4 records are
  // saved, the two between them included.
  const JournalRange range{record_offset(static_cast<std::uint32_t>(first), size),
                           (last - first + 1) * static_cast<std::int64_t>(size)};
  // The range is rewritten a block at a time; unchanged records in a block
  // are written back as they were.
  return journaled(f, std::span(&range, 1), [&] {
    const std::uint32_t step = scan_block_records(size);
    Bytes block;
    for (auto at = static_cast<std::uint32_t>(first); at <= last; at += step) {
      // The last block may be shorter. With a step of 262, records 0 to 299 go as blocks of 262
      // and 38.
      const auto n = static_cast<std::uint32_t>(std::min<std::int64_t>(last + 1 - at, step));
      block.resize(std::size_t(n) * size);
      const std::int64_t offset = record_offset(at, size);
      // An error returned from this function makes journaled() roll back, which covers the blocks
      // already written.
      if (!f.read_raw(offset, block.data(), block.size())) return kRecIoError;
      bool changed = false;
      // purge() must stand to the left of the ||. On the right it would be skipped for the rest of
      // the block once one record had changed.
      for (std::uint32_t i = 0; i < n; ++i)
        changed = purge(block.data() + std::size_t(i) * size + kGradeFieldsOffset) || changed;
      if (changed && !f.write_raw(offset, block.data(), block.size())) return kRecIoError;
    }
    return kRecFound;
  });
}

std::int32_t create_record_file(const char* path, bool with_count) {
  if (path == nullptr) return kRecFailed;
  const RecordRetry& retry = retry_setting();
  platform::OpenOptions options;
  options.access = ShareAccess::Write;
  options.create = true;
  platform::RetryPolicy policy;
  policy.limit = retry.limit;
  policy.pause = retry.pause;
  policy.clock = retry.clock;
  const std::string native = platform::paths::nativePath(path);
  // RecordAccess would refuse a missing or damaged file and would apply a leftover journal, so the
  // file is opened directly. `create` makes it when it does not exist.
  auto opened = platform::openSharedWithRetry(native, options, policy);
  if (opened.status != platform::OpenStatus::Ok)
    return opened.status == platform::OpenStatus::Busy ? kRecBusy : kRecIoError;
  // A journal of an earlier change must not be applied to the emptied file.
  discard_journal(native);
  if (!opened.file.resize(0)) return kRecIoError;
  // Without a count the file stays at 0 bytes, which RecordAccess accepts as a file with no
  // records, just like one that holds a count of 0.
  if (!with_count) return kRecFound;
  const unsigned char zero[kCountSize] = {};
  return opened.file.writeAt(0, zero, kCountSize) == static_cast<std::ptrdiff_t>(kCountSize)
             ? kRecFound
             : kRecIoError;
}

std::string_view record_text(std::span<const unsigned char> record, std::size_t offset,
                             std::size_t width) {
  // This test must come first, as the subtraction below would wrap for an offset past the end. A
  // field that the record cuts off is shortened: 12 bytes at offset 95 of a 100-byte record become
  // 5.
  if (offset >= record.size()) return {};
  width = std::min(width, record.size() - offset);
  return platform::text::fromBuffer(reinterpret_cast<const char*>(record.data()) + offset, width);
}

void set_record_text(std::span<unsigned char> record, std::size_t offset, std::size_t width,
                     std::string_view text) {
  if (offset >= record.size() || width == 0) return;
  width = std::min(width, record.size() - offset);
  char* field = reinterpret_cast<char*>(record.data()) + offset;
  // The whole field is cleared first, so that no tail of a longer earlier text remains behind a
  // shorter one.
  std::memset(field, 0, width);
  platform::text::copyBounded(field, width, text);
}

std::int32_t insert_rec(const void* record, const char* path, std::int32_t* count,
                        std::int32_t* position, std::int32_t size) {
  if (record == nullptr || path == nullptr || !size_ok(size)) return kRecFailed;
  const auto rsize = static_cast<std::size_t>(size);
  std::int32_t status;
  RecordAccess f(path, ShareAccess::Write, rsize, &status);
  if ((status = open_for_writing(f, status)) != kRecFound) return status;
  const auto* plain = static_cast<const unsigned char*>(record);
  const SearchResult found = search_code(f, record_code(plain));
  if (found.result == kRecFailed) return kRecFailed;
  // The count is stored before the outcome is known, so kRecExists comes with the count and with
  // the position of the record already there. A successful insertion stores both anew.
  store(count, f.count());
  if (found.result == kRecFound) {
    store(position, found.position);
    return kRecExists;
  }
  return insert_at(f, found.position, plain, count, position);
}

std::int32_t update_rec(void* record, const char* path, std::int32_t size,
                        const std::function<bool(unsigned char*)>& change) {
  if (record == nullptr || path == nullptr || !size_ok(size)) return kRecFailed;
  const auto rsize = static_cast<std::size_t>(size);
  std::int32_t status;
  RecordAccess f(path, ShareAccess::Write, rsize, &status);
  if ((status = open_for_writing(f, status)) != kRecFound) return status;
  auto* plain = static_cast<unsigned char*>(record);
  const SearchResult found = search_code(f, record_code(plain));
  // Unlike save_rec, a miss adds nothing and leaves the caller's record as it was.
  if (found.result != kRecFound) return found.result;
  Bytes scrambled(rsize);
  if (!f.read_raw(found.position, scrambled.data(), rsize)) return kRecIoError;
  // The stored record replaces the caller's, so `change` starts from what the file holds now and
  // not from a copy read earlier.
  decr_data(kRecordKeyPhrase, scrambled.data(), plain, rsize);
  // An empty function, or one that returns false, ends in success with nothing written; the
  // caller's buffer still holds the record as `change` left it.
  if (!change || !change(plain)) return kRecFound;
  // `change` must not alter the code: the record goes back to the same place without a new search,
  // and another code could break the ascending order.
  encr_data(kRecordKeyPhrase, plain, scrambled.data(), rsize);
  return overwrite_record(f, found.position, scrambled.data(), kRecIoError);
}

}  // namespace ledger
