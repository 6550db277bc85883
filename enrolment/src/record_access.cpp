/*
 * Opens a record file and refuses it unless its length fits its stored count. The steps run in a
 * fixed order: share opening with retries, settling a leftover journal, then the length check; the
 * first one that fails closes the file and becomes the status. The count and length found there
 * bound the later scans, including the one that checks the order of the codes. Records stay
 * scrambled in the file, and callers that only need the code can have just that field unscrambled.
 */
#include "enrolment/src/record_access.h"

#include <cerrno>
#include <cstring>

#include "enrolment/src/ledger_constants.h"
#include "enrolment/src/record_file.h"
#include "enrolment/src/record_file_layout.h"
#include "enrolment/src/record_journal.h"
#include "enrolment/src/scrambler.h"
#include "enrolment/src/trace.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"

namespace ledger {
namespace {

constexpr std::size_t kScanBytes = std::size_t(256) << 10;

platform::SharedOpenResult open_shared(const std::string& native, platform::ShareAccess access) {
  // The setting is read at each opening, so a change through set_record_retry takes effect from
  // the next one.
  const RecordRetry retry = record_retry();
  platform::OpenOptions options;
  options.access = access;
  return platform::openSharedWithRetry(native, options, {retry.limit, retry.pause, retry.clock});
}

std::int32_t open_result(const platform::SharedOpenResult& opened, const std::string& path) {
  switch (opened.status) {
    case platform::OpenStatus::Ok:
      return kRecFound;
    case platform::OpenStatus::Missing:
      return kRecMissing;
    case platform::OpenStatus::Busy:
      return kRecBusy;
    case platform::OpenStatus::Failed:
      break;
  }
  // EINVAL gets its own wording because the system's text for it would only speak of an invalid
  // argument.
  if (debug_on())
    dbug("(record file) |%s| cannot be used: %s\n", path.c_str(),
         opened.error == EINVAL ? "not a file" : std::strerror(opened.error));
  return kRecIoError;
}

}  // namespace

std::int64_t record_offset(std::uint32_t index, std::size_t size) {
  // The count comes first in the file, so record 0 starts at kCountSize. Both factors are widened
  // before they are multiplied, as a 32-bit product could wrap. With a 4-byte count and 100-byte
  // records, record 3 starts at 4 + 300 = 304.
  return static_cast<std::int64_t>(kCountSize) +
         static_cast<std::int64_t>(index) * static_cast<std::int64_t>(size);
}

std::uint32_t scan_block_records(std::size_t record_size) {
  // Records of 262144 bytes or more are read singly; a result of 0 would keep the loop of scan()
  // from advancing. Records of 1000 bytes give 262144 / 1000 = 262 to a block.
  return record_size >= kScanBytes ? 1u : static_cast<std::uint32_t>(kScanBytes / record_size);
}

std::string_view record_code(const unsigned char* record) {
  return platform::text::fromBuffer(reinterpret_cast<const char*>(record) + kCodeOffset, kCodeSize);
}

std::string_view record_name(const unsigned char* record) {
  return platform::text::fromBuffer(reinterpret_cast<const char*>(record) + kNameOffset, kNameSize);
}

std::string_view scrambled_code(const unsigned char* scrambled, unsigned char* into) {
  // The field's offset is passed along because the code is unscrambled on its own, not from the
  // start of the record. The view returned points into `into` and holds only until that buffer is
  // written again.
  const std::size_t length =
      decr_text_at(kRecordKeyPhrase, kCodeOffset, scrambled + kCodeOffset, into, kCodeSize);
  return {reinterpret_cast<const char*>(into), length};
}

RecordAccess::RecordAccess(const char* path, platform::ShareAccess access, std::size_t record_size,
                           std::int32_t* status)
    : path_(path), native_(platform::paths::nativePath(path)), size_(record_size) {
  begin_write_steps();
  begin_record_operation(path_);
  std::int32_t result = open(access);
  // Recovery has to come before the length check: a change that was cut short can leave a length
  // that disagrees with the count until the journal is applied.
  if (result == kRecFound && journal_present(native_)) result = recover(access);
  if (result == kRecFound) result = check_length();
  // After an error the object still exists, with a closed file and a count of 0, so callers must
  // look at the status first.
  if (result != kRecFound) file_.close();
  *status = result;
}

RecordAccess::~RecordAccess() {
  file_.close();
  if (!finish_record_operation() && debug_on())
    dbug("(record journal) |%s|: the removal of its journal could not be synced: %s\n",
         path_.c_str(), std::strerror(errno));
}

std::int32_t RecordAccess::open(platform::ShareAccess access) {
  auto opened = open_shared(native_, access);
  file_ = std::move(opened.file);
  // A file system mounted read-only: no change can be made in the folder.
  if (opened.status == platform::OpenStatus::Failed && opened.error == EROFS)
    note_folder_not_writable();
  return open_result(opened, path_);
}

// A journal seen while the file is held means that its writer died: only a
// writer may apply it, so a reader lets go, applies it as a writer and opens
// again. A journal that is not applied refuses the operation.
std::int32_t RecordAccess::recover(platform::ShareAccess access) {
  auto applied = [](Recovery recovered) {
    return recovered == Recovery::Failed || recovered == Recovery::Refused ? kRecIoError
                                                                           : kRecFound;
  };
  // A writer already has the access that recovery needs, so it applies the journal through the
  // open file and keeps that file.
  if (access == platform::ShareAccess::Write)
    return applied(recover_journal(native_, file_, size_));
  // A journal that is never applied does not keep a reader that may not
  // write the file from reading it as it is.
  const bool ignorable = journal_ignorable(native_, file_.fd());
  // The question above needs the open descriptor, so the file may be closed only after it.
  file_.close();
  auto writer = open_shared(native_, platform::ShareAccess::Write);
  const std::int32_t opened = open_result(writer, path_);
  // Only an outright failure to open for writing lets the reader go on. A busy or missing file
  // gives its own result, even when the journal could be ignored.
  if (opened != kRecFound && ignorable && writer.status == platform::OpenStatus::Failed) {
    if (debug_on())
      dbug("(record journal) |%s|: read as it is; its journal is not one of its writers'\n",
           path_.c_str());
    return open(access);
  }
  if (opened != kRecFound) {
    if (debug_on())
      dbug(
          "(record journal) |%s| has a journal that this user cannot apply: the file cannot "
          "be opened for writing\n",
          path_.c_str());
    return opened;
  }
  const std::int32_t recovered = applied(recover_journal(native_, writer.file, size_));
  writer.file.close();
  if (recovered != kRecFound) return recovered;
  // Another process may change the file between the two openings. The constructor measures length
  // and count only after this, on the new handle.
  return open(access);
}

std::int32_t RecordAccess::check_length() {
  length_ = file_.size();
  if (length_ < 0) return kRecIoError;
  count_ = 0;
  if (length_ == 0) return kRecFound;  // an empty file holds no records
  unsigned char bytes[kCountSize] = {};
  // A file shorter than the count field skips the read and keeps a count of 0. The comparison with
  // record_offset below then refuses it, since even 0 records need kCountSize bytes.
  if (length_ >= static_cast<std::int64_t>(kCountSize) && !read_raw(0, bytes, kCountSize))
    return kRecIoError;
  const std::uint32_t count = load_u32(bytes);
  // The limit of 256 MiB also keeps the offsets of the records well inside the 32-bit positions
  // that callers receive.
  if (count > kMaxRecordCount || length_ > kMaxRecordFileBytes) {
    if (debug_on())
      dbug("(record file) |%s| is too large for a class: %u records, %lld bytes\n", path_.c_str(),
           count, static_cast<long long>(length_));
    return kRecIoError;
  }
  // The match must be exact: a count of 3 with 100-byte records needs 304 bytes, so 303 and 305
  // are both refused. A caller that passes the wrong record size usually fails here too.
  if (length_ != record_offset(count, size_)) {
    if (debug_on())
      dbug("(record file) |%s| is damaged: %u records of %zu bytes, but %lld bytes long\n",
           path_.c_str(), count, size_, static_cast<long long>(length_));
    return kRecIoError;
  }
  count_ = count;
  return kRecFound;
}

bool RecordAccess::read_raw(std::int64_t offset, unsigned char* into, std::size_t n) {
  // A short read counts as a failure, so callers never work on a partly filled buffer after
  // success.
  return file_.readAt(offset, into, n) == static_cast<std::ptrdiff_t>(n);
}

bool RecordAccess::write_raw(std::int64_t offset, const unsigned char* from, std::size_t n) {
  // When write_step() returns false, the file itself is not touched.
  return write_step(RecordStep::FileWrite) &&
         file_.writeAt(offset, from, n) == static_cast<std::ptrdiff_t>(n);
}

bool RecordAccess::read_scan_block(std::uint32_t first, std::uint32_t n, unsigned char* block) {
  return read_raw(record_offset(first, size_), block, std::size_t(n) * size_);
}

std::int32_t RecordAccess::check_order() {
  unsigned char previous[kCodeSize] = {}, current[kCodeSize] = {};
  std::string_view before;
  std::uint32_t out_of_order = 0;
  bool in_order = true;
  const bool read = scan(0, [&](std::uint32_t index, const unsigned char* scrambled) {
    const std::string_view code = scrambled_code(scrambled, current);
    // Equal codes count as disorder too, so two codes that differ only in case are refused. The
    // binary search and the place of an insertion depend on strictly ascending codes.
    if (index > 0 && platform::text::compareIgnoreCase(before, code) >= 0) {
      in_order = false;
      out_of_order = index;
      return false;
    }
    // The next record overwrites `current`, so its bytes are copied and `before` is pointed at the
    // copy.
    std::memcpy(previous, current, kCodeSize);
    before = std::string_view(reinterpret_cast<const char*>(previous), code.size());
    return true;
  });
  // scan() also returns true when the visitor stops it early, so disorder shows only in
  // `in_order`.
  if (!read) return kRecIoError;
  if (in_order) return kRecFound;
  if (debug_on())
    dbug("(record file) |%s| is damaged: record %u is out of the order of the codes\n",
         path_.c_str(), out_of_order + 1);
  return kRecIoError;
}

}  // namespace ledger
