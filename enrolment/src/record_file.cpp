#include "enrolment/src/record_file.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "enrolment/src/ledger_constants.h"
#include "enrolment/src/record_file_layout.h"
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

using Bytes = std::vector<unsigned char>;

// A record file opened for one operation.
class OpenFile {
 public:
  // Opens with the share mode and reads the count; `status` receives 0 or
  // the opening error.
  OpenFile(const char* path, platform::ShareAccess access, std::int32_t* status) {
    const RecordRetry& retry = retry_setting();
    platform::OpenOptions options;
    options.access = access;
    platform::RetryPolicy policy;
    policy.limit = retry.limit;
    policy.pause = retry.pause;
    policy.clock = retry.clock;
    auto opened = platform::openSharedWithRetry(platform::paths::nativePath(path), options, policy);
    if (opened.status == platform::OpenStatus::Missing) {
      *status = kRecMissing;
      return;
    }
    if (opened.status != platform::OpenStatus::Ok) {
      *status = kRecBusy;
      return;
    }
    file_ = std::move(opened.file);
    unsigned char count[kCountSize] = {};
    const auto got = file_.readAt(0, count, kCountSize);
    count_ = got == static_cast<std::ptrdiff_t>(kCountSize) ? load_u32(count) : 0;
    *status = kRecFound;
  }

  std::uint32_t count() const { return count_; }
  platform::SharedFile& file() { return file_; }

  bool read_raw(std::int64_t offset, unsigned char* into, std::size_t n) {
    return file_.readAt(offset, into, n) == static_cast<std::ptrdiff_t>(n);
  }
  bool write_raw(std::int64_t offset, const unsigned char* from, std::size_t n) {
    return file_.writeAt(offset, from, n) == static_cast<std::ptrdiff_t>(n);
  }
  bool write_count(std::uint32_t count) {
    unsigned char bytes[kCountSize];
    store_u32(bytes, count);
    if (!write_raw(0, bytes, kCountSize)) return false;
    count_ = count;
    return true;
  }

 private:
  platform::SharedFile file_;
  std::uint32_t count_ = 0;
};

std::int64_t offset_of(std::uint32_t index, std::size_t size) {
  return static_cast<std::int64_t>(kCountSize) +
         static_cast<std::int64_t>(index) * static_cast<std::int64_t>(size);
}

// Reads and unscrambles record `index`.
bool read_record(OpenFile& f, std::uint32_t index, unsigned char* into, std::size_t size,
                 Bytes& scratch) {
  if (!f.read_raw(offset_of(index, size), scratch.data(), size)) return false;
  decr_data(kRecordKeyPhrase, scratch.data(), into, size);
  return true;
}

std::string_view code_of(const unsigned char* record) {
  return platform::text::fromBuffer(reinterpret_cast<const char*>(record) + kCodeOffset, kCodeSize);
}
std::string_view name_of(const unsigned char* record) {
  return platform::text::fromBuffer(reinterpret_cast<const char*>(record) + kNameOffset, kNameSize);
}

struct SearchResult {
  std::int32_t result;  // kRecFound, kRecNotFound or kRecFailed
  std::int64_t position;
};

// Binary search by code: found at the record, or not found at the first
// record whose code is greater than the key.
SearchResult search_code(OpenFile& f, std::string_view key, std::size_t size) {
  const std::uint32_t n = f.count();
  if (n == 0) return {kRecNotFound, offset_of(0, size)};
  Bytes scratch(size), record(size);
  auto compare_at = [&](std::uint32_t index, int* order) {
    if (!read_record(f, index, record.data(), size, scratch)) return false;
    *order = platform::text::compareIgnoreCase(key, code_of(record.data()));
    return true;
  };
  int order = 0;
  if (!compare_at(0, &order)) return {kRecFailed, offset_of(0, size)};
  if (order == 0) return {kRecFound, offset_of(0, size)};
  if (order < 0) return {kRecNotFound, offset_of(0, size)};
  std::uint32_t lo = 0, hi = n - 1;
  if (!compare_at(hi, &order)) return {kRecFailed, offset_of(hi, size)};
  if (order == 0) return {kRecFound, offset_of(hi, size)};
  if (order > 0) return {kRecNotFound, offset_of(n, size)};
  // Now record lo < key < record hi.
  while (hi - lo > 1) {
    const std::uint32_t mid = lo + (hi - lo + 1) / 2;
    if (!compare_at(mid, &order)) return {kRecFailed, offset_of(mid, size)};
    if (order == 0) return {kRecFound, offset_of(mid, size)};
    if (order < 0)
      hi = mid;
    else
      lo = mid;
  }
  return {kRecNotFound, offset_of(hi, size)};
}

// Linear search by the beginning of the name, in file order; without a
// match the position is that of the last record.
SearchResult search_name(OpenFile& f, std::string_view key, std::size_t size) {
  const std::uint32_t n = f.count();
  if (n == 0) return {kRecNotFound, offset_of(0, size)};
  Bytes scratch(size), record(size);
  for (std::uint32_t i = 0; i < n; ++i) {
    if (!read_record(f, i, record.data(), size, scratch)) return {kRecFailed, offset_of(i, size)};
    const std::string_view name = name_of(record.data());
    if (name.size() >= key.size() &&
        platform::text::equalsIgnoreCase(name.substr(0, key.size()), key))
      return {kRecFound, offset_of(i, size)};
  }
  return {kRecNotFound, offset_of(n - 1, size)};
}

SearchResult search(OpenFile& f, std::int32_t key_type, const unsigned char* keyed,
                    std::size_t size) {
  if (key_type == kKeyByName) return search_name(f, name_of(keyed), size);
  if (key_type == kKeyByCode) return search_code(f, code_of(keyed), size);
  return {kRecFailed, offset_of(0, size)};
}

// A usable record size: large enough for the key fields.
bool size_ok(std::int32_t size) {
  return size >= static_cast<std::int32_t>(kCodeOffset + kCodeSize);
}

void store(std::int32_t* out, std::int64_t value) {
  if (out != nullptr) *out = static_cast<std::int32_t>(value);
}

// Moves bytes [from, end) of the file by `shift` (positive: towards the
// end, last block first; negative: towards the start, first block first),
// reading every block back and comparing it.
std::int32_t move_tail(OpenFile& f, std::int64_t from, std::int64_t end, std::int64_t shift,
                       std::size_t record_size) {
  const std::size_t block = record_size > 31999 ? 32000 : record_size;
  Bytes data, check;
  try {
    data.resize(block);
    check.resize(block);
  } catch (const std::bad_alloc&) {
    return kRecNoMemory;
  }
  auto move_block = [&](std::int64_t start, std::size_t length) {
    if (!f.read_raw(start, data.data(), length)) return false;
    if (!f.write_raw(start + shift, data.data(), length)) return false;
    if (!f.read_raw(start + shift, check.data(), length)) return false;
    return std::memcmp(data.data(), check.data(), length) == 0;
  };
  if (shift > 0) {
    for (std::int64_t stop = end; stop > from;) {
      const std::int64_t start = std::max(from, stop - static_cast<std::int64_t>(block));
      if (!move_block(start, static_cast<std::size_t>(stop - start))) return kRecIoError;
      stop = start;
    }
  } else {
    for (std::int64_t start = from; start < end;) {
      const std::int64_t stop = std::min(end, start + static_cast<std::int64_t>(block));
      if (!move_block(start, static_cast<std::size_t>(stop - start))) return kRecIoError;
      start = stop;
    }
  }
  return kRecFound;
}

// Inserts a scrambled record at its place in the order: the tail moves up
// by one record and the count grows by one.
std::int32_t insert_at(OpenFile& f, std::int64_t at, const Bytes& scrambled, std::int32_t* count,
                       std::int32_t* position) {
  const std::size_t rsize = scrambled.size();
  const std::int64_t end = offset_of(f.count(), rsize);
  const std::int32_t moved = move_tail(f, at, end, static_cast<std::int64_t>(rsize), rsize);
  if (moved != kRecFound) return moved;
  if (!f.write_raw(at, scrambled.data(), rsize)) return kRecIoError;
  if (!f.write_count(f.count() + 1)) return kRecIoError;
  store(count, f.count());
  store(position, at);
  return kRecFound;
}

}  // namespace

RecordRetry record_retry() { return retry_setting(); }

RecordRetry set_record_retry(const RecordRetry& retry) {
  RecordRetry previous = retry_setting();
  retry_setting() = retry;
  return previous;
}

std::int32_t get_rec(void* record, const char* path, std::int32_t* count, std::int32_t* position,
                     std::int32_t key_type, std::int32_t size) {
  if (debug_on()) dbug("\n(get_rec) entered function: get_rec |%s|\n", path ? path : "");
  if (record == nullptr || path == nullptr || !size_ok(size)) return kRecFailed;
  const auto rsize = static_cast<std::size_t>(size);
  std::int32_t status;
  OpenFile f(path, platform::ShareAccess::Read, &status);
  if (status != kRecFound) return status;
  store(count, f.count());
  if (f.count() == 0) {
    store(position, offset_of(0, rsize));
    return kRecNotFound;
  }
  auto* buffer = static_cast<unsigned char*>(record);
  const SearchResult found = search(f, key_type, buffer, rsize);
  store(position, found.position);
  if (found.result == kRecFailed) return kRecFailed;
  if (found.position >= offset_of(f.count(), rsize)) return found.result;
  Bytes scratch(rsize);
  if (!f.read_raw(found.position, scratch.data(), rsize)) return kRecIoError;
  decr_data(kRecordKeyPhrase, scratch.data(), buffer, rsize);
  return found.result;
}

std::int32_t goto_rec(void* record, const char* path, std::int32_t* count, std::int32_t* position,
                      std::int32_t step, std::int32_t size) {
  if (record == nullptr || path == nullptr || !size_ok(size)) return kRecFailed;
  const auto rsize = static_cast<std::size_t>(size);
  std::int32_t status;
  OpenFile f(path, platform::ShareAccess::Read, &status);
  if (status != kRecFound) return status;
  store(count, f.count());
  if (f.count() == 0) return kRecFailed;
  const std::int64_t first = offset_of(0, rsize);
  const std::int64_t last = offset_of(f.count() - 1, rsize);
  std::int64_t at = (position ? *position : 0) + static_cast<std::int64_t>(step) * size;
  std::int32_t result = kRecFound;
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
  OpenFile f(path, platform::ShareAccess::Write, &status);
  if (status != kRecFound) return status;
  const auto* plain = static_cast<const unsigned char*>(record);
  const SearchResult found = search_code(f, code_of(plain), rsize);
  if (found.result == kRecFailed) return kRecFailed;
  Bytes scrambled(rsize);
  encr_data(kRecordKeyPhrase, plain, scrambled.data(), rsize);
  if (found.result == kRecFound) {
    if (!f.write_raw(found.position, scrambled.data(), rsize)) return kRecFailed;
    store(count, f.count());
    store(position, found.position);
    return kRecFound;
  }
  return insert_at(f, found.position, scrambled, count, position);
}

std::int32_t del_rec(const char* key, const char* path, std::int32_t* count, std::int32_t* position,
                     std::int32_t key_type, std::int32_t size) {
  if (key == nullptr || path == nullptr || !size_ok(size)) return kRecFailed;
  const auto rsize = static_cast<std::size_t>(size);
  std::int32_t status;
  OpenFile f(path, platform::ShareAccess::Write, &status);
  if (status != kRecFound) return status;
  store(count, f.count());
  Bytes keyed(rsize, 0);
  if (key_type == kKeyByName)
    set_record_text(keyed, kNameOffset, kNameSize, key);
  else
    set_record_text(keyed, kCodeOffset, kCodeSize, key);
  const SearchResult found = search(f, key_type, keyed.data(), rsize);
  if (found.result != kRecFound) return kRecFailed;
  const std::int64_t end = offset_of(f.count(), rsize);
  const std::int32_t moved = move_tail(f, found.position + size, end, -size, rsize);
  if (moved != kRecFound) return moved;
  if (!f.write_count(f.count() - 1)) return kRecIoError;
  if (!f.file().resize(offset_of(f.count(), rsize))) return kRecIoError;
  store(count, f.count());
  store(position, found.position);
  return kRecFound;
}

std::int32_t purge_fields(const char* path, const std::int32_t* fields, std::int32_t how_many) {
  if (path == nullptr) return kRecFailed;
  std::int32_t status;
  OpenFile f(path, platform::ShareAccess::Write, &status);
  if (status != kRecFound) return status;
  if (fields == nullptr || how_many <= 0) return kRecFound;
  constexpr std::size_t size = kGradebookRecordSize;
  Bytes scratch(size), record(size);
  for (std::uint32_t i = 0; i < f.count(); ++i) {
    if (!read_record(f, i, record.data(), size, scratch)) break;
    bool changed = false;
    for (std::int32_t k = 0; k < how_many; ++k) {
      const std::int32_t field = fields[k];
      if (field < 0 || field >= static_cast<std::int32_t>(kGradeFieldCount)) continue;
      unsigned char* p =
          record.data() + kGradeFieldsOffset + static_cast<std::size_t>(field) * kGradeFieldSize;
      if (std::any_of(p, p + kGradeFieldSize,
                      [](unsigned char c) { return c != kEmptyGradeFieldByte; })) {
        std::memset(p, kEmptyGradeFieldByte, kGradeFieldSize);
        changed = true;
      }
    }
    if (!changed) continue;
    encr_data(kRecordKeyPhrase, record.data(), scratch.data(), size);
    if (!f.write_raw(offset_of(i, size), scratch.data(), size)) return kRecIoError;
  }
  return kRecFound;
}

std::int32_t create_record_file(const char* path, bool with_count) {
  if (path == nullptr) return kRecFailed;
  const RecordRetry& retry = retry_setting();
  platform::OpenOptions options;
  options.access = platform::ShareAccess::Write;
  options.create = true;
  options.truncate = true;
  platform::RetryPolicy policy;
  policy.limit = retry.limit;
  policy.pause = retry.pause;
  policy.clock = retry.clock;
  auto opened = platform::openSharedWithRetry(platform::paths::nativePath(path), options, policy);
  if (opened.status != platform::OpenStatus::Ok)
    return opened.status == platform::OpenStatus::Busy ? kRecBusy : kRecIoError;
  if (!with_count) return kRecFound;
  const unsigned char zero[kCountSize] = {};
  return opened.file.writeAt(0, zero, kCountSize) == static_cast<std::ptrdiff_t>(kCountSize)
             ? kRecFound
             : kRecIoError;
}

std::string_view record_text(std::span<const unsigned char> record, std::size_t offset,
                             std::size_t width) {
  if (offset >= record.size()) return {};
  width = std::min(width, record.size() - offset);
  return platform::text::fromBuffer(reinterpret_cast<const char*>(record.data()) + offset, width);
}

void set_record_text(std::span<unsigned char> record, std::size_t offset, std::size_t width,
                     std::string_view text) {
  if (offset >= record.size() || width == 0) return;
  width = std::min(width, record.size() - offset);
  char* field = reinterpret_cast<char*>(record.data()) + offset;
  std::memset(field, 0, width);
  platform::text::copyBounded(field, width, text);
}

std::int32_t insert_rec(const void* record, const char* path, std::int32_t* count,
                        std::int32_t* position, std::int32_t size) {
  if (record == nullptr || path == nullptr || !size_ok(size)) return kRecFailed;
  const auto rsize = static_cast<std::size_t>(size);
  std::int32_t status;
  OpenFile f(path, platform::ShareAccess::Write, &status);
  if (status != kRecFound) return status;
  const auto* plain = static_cast<const unsigned char*>(record);
  const SearchResult found = search_code(f, code_of(plain), rsize);
  if (found.result == kRecFailed) return kRecFailed;
  store(count, f.count());
  if (found.result == kRecFound) {
    store(position, found.position);
    return kRecExists;
  }
  Bytes scrambled(rsize);
  encr_data(kRecordKeyPhrase, plain, scrambled.data(), rsize);
  return insert_at(f, found.position, scrambled, count, position);
}

std::int32_t update_rec(void* record, const char* path, std::int32_t size,
                        const std::function<bool(unsigned char*)>& change) {
  if (record == nullptr || path == nullptr || !size_ok(size)) return kRecFailed;
  const auto rsize = static_cast<std::size_t>(size);
  std::int32_t status;
  OpenFile f(path, platform::ShareAccess::Write, &status);
  if (status != kRecFound) return status;
  auto* plain = static_cast<unsigned char*>(record);
  const SearchResult found = search_code(f, code_of(plain), rsize);
  if (found.result != kRecFound) return found.result;
  Bytes scrambled(rsize);
  if (!f.read_raw(found.position, scrambled.data(), rsize)) return kRecIoError;
  decr_data(kRecordKeyPhrase, scrambled.data(), plain, rsize);
  if (!change || !change(plain)) return kRecFound;
  encr_data(kRecordKeyPhrase, plain, scrambled.data(), rsize);
  if (!f.write_raw(found.position, scrambled.data(), rsize)) return kRecIoError;
  if (!f.file().sync()) return kRecIoError;
  return kRecFound;
}

}  // namespace ledger
