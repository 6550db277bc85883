#include "enrolment/src/record_move_journal.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <optional>
#include <utility>
#include <vector>

#include "enrolment/src/record_file.h"
#include "enrolment/src/record_journal_io.h"
#include "enrolment/src/record_scratch.h"
#include "enrolment/src/trace.h"
#include "platform/base/sharedfile.h"

namespace ledger {
namespace {

using journal_io::block_checksum;
using journal_io::get_u64;
using journal_io::put_u64;
using journal_io::read_all;
using journal_io::write_all;
using Bytes = std::vector<unsigned char>;

// Layout, little-endian words. The description: magic, the file's length
// before, from, end, shift, block size, final length, patch count, patch
// bytes; each patch's offset and length; the patches' bytes; a checksum of
// all that and the end mark. Then two slots of (slot head + block size)
// bytes: block number, its start, its length, a checksum, the block's bytes.
constexpr char kMoveMagic[8] = {'M', 'W', 'K', 'J', 'M', 'O', 'V', '1'};
constexpr char kMoveEnd[8] = {'M', 'W', 'K', 'J', 'E', 'N', 'D', '2'};
constexpr std::size_t kFixedHead = 9 * 8;
constexpr std::size_t kPatchHead = 16;
constexpr std::size_t kHeadTrailer = 16;
constexpr std::size_t kSlotHead = 32;
constexpr std::size_t kMostPatches = 16;
constexpr std::int64_t kMostPatchBytes = std::int64_t(1) << 20;
constexpr std::int64_t kLargestBlock = std::int64_t(64) << 20;
using journal_io::kLongestFile;

// Synced, every block costs a sync of the journal while the file is held, so
// the tail of a class's gradebook moves in one block.
constexpr std::int64_t kSyncedBlock = std::int64_t(32) << 20;
constexpr std::int64_t kUnsyncedBlock = std::int64_t(256) << 10;

std::int64_t& move_block_setting() {
  static std::int64_t bytes = 0;
  return bytes;
}

// A move as its journal describes it.
struct MovePlan {
  std::int64_t length = 0;
  std::int64_t from = 0;
  std::int64_t end = 0;
  std::int64_t shift = 0;
  std::int64_t block = 0;
  std::int64_t final_length = 0;
  std::vector<std::pair<std::int64_t, Bytes>> patches;
  std::int64_t head_size = 0;  // where the first slot starts
  std::uint64_t head_sum = 0;  // the description's checksum, which seeds the slots'

  std::int64_t blocks() const { return end > from ? (end - from + block - 1) / block : 0; }
  // Block k: towards the end the last block moves first, towards the start
  // the first.
  void bounds(std::int64_t k, std::int64_t* start, std::int64_t* stop) const {
    if (shift > 0) {
      *stop = end - k * block;
      *start = std::max(from, *stop - block);
    } else {
      *start = from + k * block;
      *stop = std::min(end, *start + block);
    }
  }
  // The journal's length once every slot it uses is written.
  std::int64_t journal_size() const {
    const auto slot = static_cast<std::int64_t>(kSlotHead);
    if (blocks() == 0) return head_size;
    if (blocks() == 1) return head_size + slot + (end - from);
    return head_size + 2 * (slot + block);
  }
  std::int64_t slot_offset(std::int64_t k) const {
    return head_size + (k % 2) * (static_cast<std::int64_t>(kSlotHead) + block);
  }
  // What is written and moved stays within the file and the bounds; no
  // patch lies where the tail moves to, so a block moved again never
  // overwrites a patch.
  bool sound() const {
    if (length < 0 || length > kLongestFile || final_length < 0 || final_length > kLongestFile ||
        block <= 0 || block > kLargestBlock || from < 0 || end < from ||
        (end > from && end > length) || shift == 0 || from + shift < 0 ||
        end + shift > final_length || shift > kLongestFile || shift < -kLongestFile)
      return false;
    for (const auto& [offset, bytes] : patches) {
      const auto stop = offset + static_cast<std::int64_t>(bytes.size());
      if (offset < 0 || stop > final_length) return false;
      if (end > from && offset < end + shift && stop > from + shift) return false;
    }
    return true;
  }
  // What the move does fits a file of records of `record_size` bytes that is
  // `size` bytes long now: the tail moves by one record, the length grows or
  // shrinks by that record (and the count, into an empty file), and the file
  // lies between its lengths before and after, as the change left it.
  bool fits(std::int64_t size, std::size_t record_size) const {
    const auto record = static_cast<std::int64_t>(record_size);
    const std::int64_t grown = final_length - length;
    const bool one_record = grown == shift || (length == 0 && grown == shift + 4);
    return (shift == record || shift == -record) && one_record &&
           size >= std::min(length, final_length) && size <= std::max(length, final_length);
  }
};

Bytes describe(const MovePlan& plan) {
  std::size_t patch_bytes = 0;
  for (const auto& patch : plan.patches) patch_bytes += patch.second.size();
  Bytes head(kFixedHead + plan.patches.size() * kPatchHead + patch_bytes + kHeadTrailer);
  unsigned char* p = head.data();
  std::memcpy(p, kMoveMagic, 8);
  const std::int64_t words[] = {plan.length,
                                plan.from,
                                plan.end,
                                plan.shift,
                                plan.block,
                                plan.final_length,
                                static_cast<std::int64_t>(plan.patches.size()),
                                static_cast<std::int64_t>(patch_bytes)};
  for (std::size_t i = 0; i < std::size(words); ++i)
    put_u64(p + 8 + 8 * i, static_cast<std::uint64_t>(words[i]));
  p += kFixedHead;
  for (const auto& [offset, bytes] : plan.patches) {
    put_u64(p, static_cast<std::uint64_t>(offset));
    put_u64(p + 8, bytes.size());
    p += kPatchHead;
  }
  for (const auto& patch : plan.patches) {
    std::memcpy(p, patch.second.data(), patch.second.size());
    p += patch.second.size();
  }
  const std::size_t body = head.size() - kHeadTrailer;
  put_u64(p, block_checksum(head.data(), body, 0));
  std::memcpy(p + 8, kMoveEnd, 8);
  return head;
}

// Reads and checks a move journal's description: Incomplete when it is not
// whole, Unsound when it is but describes no sound move.
JournalCheck read_plan(int fd, std::int64_t size, MovePlan* plan) {
  constexpr JournalCheck kIncomplete = JournalCheck::Incomplete;
  unsigned char fixed[kFixedHead];
  if (size < static_cast<std::int64_t>(kFixedHead + kHeadTrailer) ||
      !read_all(fd, 0, fixed, kFixedHead) || !is_move_journal(fixed))
    return kIncomplete;
  auto word = [&](int i) { return static_cast<std::int64_t>(get_u64(fixed + 8 + 8 * i)); };
  const std::int64_t count = word(6), patch_bytes = word(7);
  if (count < 0 || count > static_cast<std::int64_t>(kMostPatches) || patch_bytes < 0 ||
      patch_bytes > kMostPatchBytes)
    return kIncomplete;
  const auto head_size = static_cast<std::int64_t>(kFixedHead + kHeadTrailer) +
                         count * static_cast<std::int64_t>(kPatchHead) + patch_bytes;
  if (size < head_size) return kIncomplete;
  Bytes head(static_cast<std::size_t>(head_size));
  if (!read_all(fd, 0, head.data(), head.size())) return kIncomplete;
  const std::size_t body = head.size() - kHeadTrailer;
  if (std::memcmp(head.data() + body + 8, kMoveEnd, 8) != 0) return kIncomplete;
  plan->head_sum = block_checksum(head.data(), body, 0);
  if (plan->head_sum != get_u64(head.data() + body)) return kIncomplete;
  plan->length = word(0);
  plan->from = word(1);
  plan->end = word(2);
  plan->shift = word(3);
  plan->block = word(4);
  plan->final_length = word(5);
  plan->head_size = head_size;
  const unsigned char* at = head.data() + kFixedHead;
  const unsigned char* bytes = at + count * static_cast<std::int64_t>(kPatchHead);
  std::int64_t used = 0;
  for (std::int64_t i = 0; i < count; ++i, at += kPatchHead) {
    const auto offset = static_cast<std::int64_t>(get_u64(at));
    const auto length = static_cast<std::int64_t>(get_u64(at + 8));
    if (length < 0 || length > patch_bytes - used) return JournalCheck::Unsound;
    plan->patches.emplace_back(offset, Bytes(bytes + used, bytes + used + length));
    used += length;
  }
  return used == patch_bytes && plan->sound() ? JournalCheck::Whole : JournalCheck::Unsound;
}

// Carries a move through from a given block on: saves each block in its
// slot, moves it, then writes the patches and sets the length. The writer
// and the next opener run the same steps.
class MoveRun {
 public:
  MoveRun(std::string journal_path, platform::SharedFile& file, const MovePlan& plan)
      : path_(std::move(journal_path)), file_(file), plan_(plan), sync_(record_sync_on()) {}

  void set_journal(int fd) { journal_ = fd; }

  bool allocate() {
    const auto largest = static_cast<std::size_t>(std::min(plan_.block, plan_.end - plan_.from));
    try {
      slot_.emplace(ScratchUse::Move, kSlotHead + largest);
      check_.emplace(ScratchUse::Check, largest);
    } catch (const std::bad_alloc&) {
      return false;
    }
    return true;
  }
  bool file_touched() const { return touched_; }
  // The journal so far has reached the device before the file changes
  // (with syncing off, the writes' order in the page cache is enough).
  void journal_written() { journal_dirty_ = true; }

  // The valid slots of the journal, in block order.
  std::vector<std::int64_t> saved_blocks() {
    std::vector<std::int64_t> found;
    for (std::int64_t position = 0; position < 2; ++position) {
      std::int64_t k = -1;
      if (read_slot(position, &k)) found.push_back(k);
    }
    std::sort(found.begin(), found.end());
    // Only the last two blocks can be saved; an older one was superseded.
    if (found.size() == 2 && found[0] + 1 != found[1]) found.erase(found.begin());
    return found;
  }

  // Moves the saved blocks again and goes on with the rest of the move.
  bool resume(const std::vector<std::int64_t>& saved) {
    for (const std::int64_t k : saved) {
      std::int64_t read = -1;
      if (!read_slot(k % 2, &read) || read != k) return false;
      std::int64_t start = 0, stop = 0;
      plan_.bounds(k, &start, &stop);
      if (!place(start, static_cast<std::size_t>(stop - start))) return false;
    }
    if (saved.empty()) return run_from(0);
    durable_through_ = saved.back() - 2;
    return run_from(saved.back() + 1);
  }

  bool run_from(std::int64_t first) {
    for (std::int64_t k = first; k < plan_.blocks(); ++k)
      if (!move_block(k)) return false;
    if (!journal_durable()) return false;
    for (const auto& [offset, bytes] : plan_.patches) {
      if (!write_step(RecordStep::FileWrite)) return false;
      touched_ = true;
      if (file_.writeAt(offset, bytes.data(), bytes.size()) !=
          static_cast<std::ptrdiff_t>(bytes.size()))
        return false;
    }
    if (file_.size() != plan_.final_length) {
      if (!write_step(RecordStep::FileResize) || !file_.resize(plan_.final_length)) return false;
    }
    if (sync_ && (!write_step(RecordStep::FileSync) || !device_sync(file_.fd()))) return false;
    return true;
  }

 private:
  bool move_block(std::int64_t k) {
    std::int64_t start = 0, stop = 0;
    plan_.bounds(k, &start, &stop);
    const auto n = static_cast<std::size_t>(stop - start);
    unsigned char* data = slot_->data() + kSlotHead;
    if (file_.readAt(start, data, n) != static_cast<std::ptrdiff_t>(n)) return false;
    // The slot about to be used again holds block k - 2, which must be on
    // the device first.
    if (sync_ && k >= 2 && durable_through_ < k - 2) {
      if (!write_step(RecordStep::FileSync) || !device_sync(file_.fd())) return false;
      durable_through_ = k - 1;
    }
    put_u64(slot_->data(), static_cast<std::uint64_t>(k));
    put_u64(slot_->data() + 8, static_cast<std::uint64_t>(start));
    put_u64(slot_->data() + 16, n);
    put_u64(slot_->data() + 24, slot_checksum(data, n));
    if (!write_step(RecordStep::JournalWrite) ||
        !write_all(journal_, plan_.slot_offset(k), slot_->data(), kSlotHead + n))
      return false;
    journal_dirty_ = true;
    return place(start, n);
  }

  // Writes a block (in the slot buffer) to its place, reads it back and
  // compares.
  bool place(std::int64_t start, std::size_t n) {
    if (!journal_durable()) return false;
    const unsigned char* data = slot_->data() + kSlotHead;
    if (!write_step(RecordStep::FileWrite)) return false;
    touched_ = true;
    const std::int64_t to = start + plan_.shift;
    return file_.writeAt(to, data, n) == static_cast<std::ptrdiff_t>(n) &&
           file_.readAt(to, check_->data(), n) == static_cast<std::ptrdiff_t>(n) &&
           std::memcmp(data, check_->data(), n) == 0;
  }

  bool journal_durable() {
    if (!sync_ || !journal_dirty_) return true;
    if (!write_step(RecordStep::JournalSync) || !device_sync(journal_)) return false;
    if (!folder_synced_) {
      if (!write_step(RecordStep::FolderSync) || !journal_io::sync_folder(path_, journal_))
        return false;
      folder_synced_ = true;
    }
    journal_dirty_ = false;
    return true;
  }

  std::uint64_t slot_checksum(const unsigned char* data, std::size_t n) const {
    return block_checksum(data, n, block_checksum(slot_->data(), 24, plan_.head_sum));
  }

  // Reads the slot at a position into the slot buffer; true when it holds a
  // whole saved block of this move, whose number goes to *k.
  bool read_slot(std::int64_t position, std::int64_t* k) {
    unsigned char* head = slot_->data();
    if (!read_all(journal_, plan_.slot_offset(position), head, kSlotHead)) return false;
    const auto number = static_cast<std::int64_t>(get_u64(head));
    if (number < 0 || number >= plan_.blocks() || number % 2 != position) return false;
    std::int64_t start = 0, stop = 0;
    plan_.bounds(number, &start, &stop);
    const auto n = static_cast<std::size_t>(stop - start);
    if (static_cast<std::int64_t>(get_u64(head + 8)) != start || get_u64(head + 16) != n ||
        !read_all(journal_, plan_.slot_offset(position) + kSlotHead, head + kSlotHead, n) ||
        slot_checksum(head + kSlotHead, n) != get_u64(head + 24))
      return false;
    *k = number;
    return true;
  }

 private:
  std::string path_;
  int journal_ = -1;
  platform::SharedFile& file_;
  const MovePlan& plan_;
  bool sync_;
  bool journal_dirty_ = false;
  bool folder_synced_ = false;
  bool touched_ = false;
  std::int64_t durable_through_ = -1;
  std::optional<ScratchBuffer> slot_, check_;
};

}  // namespace

std::int64_t record_move_block() {
  const std::int64_t set = move_block_setting();
  if (set > 0) return set;
  return record_sync_on() ? kSyncedBlock : kUnsyncedBlock;
}

std::int64_t set_record_move_block(std::int64_t bytes) {
  return std::exchange(move_block_setting(), bytes > 0 ? bytes : 0);
}

bool is_move_journal(const unsigned char* magic) { return std::memcmp(magic, kMoveMagic, 8) == 0; }

std::int32_t move_with_journal(const std::string& native_path, platform::SharedFile& file,
                               std::int64_t length, const RecordMove& move) {
  MovePlan plan;
  plan.length = length;
  plan.from = move.from;
  plan.end = move.end;
  plan.shift = move.shift;
  plan.block = record_move_block();
  plan.final_length = move.final_length;
  for (const RecordPatch& patch : move.patches)
    plan.patches.emplace_back(patch.offset, Bytes(patch.bytes.begin(), patch.bytes.end()));
  if (plan.patches.size() > kMostPatches || !plan.sound()) return kRecIoError;
  const std::string path = journal_path(native_path);
  // Everything that can fail without a trace comes before the journal.
  MoveRun writer(path, file, plan);
  if (!writer.allocate()) return kRecNoMemory;
  const Bytes head = describe(plan);
  plan.head_size = static_cast<std::int64_t>(head.size());
  plan.head_sum = get_u64(head.data() + head.size() - kHeadTrailer);
  const int fd = journal_io::create_journal(path, file.fd());
  if (fd < 0) return kRecIoError;
  writer.set_journal(fd);
  // The room of the whole journal (its description and the slots its blocks
  // will use) is taken before anything is written, so that a full disk fails
  // the change before the file changes.
  bool ok = journal_io::reserve(fd, 0, plan.journal_size()) &&
            write_step(RecordStep::JournalWrite) && write_all(fd, 0, head.data(), head.size());
  writer.journal_written();
  ok = ok && writer.run_from(0);
  if (!ok && writer.file_touched()) {
    // Once more from the journal, as the next opener would.
    MoveRun again(path, file, plan);
    again.set_journal(fd);
    ok = again.allocate() && again.resume(again.saved_blocks());
    if (!ok && debug_on())
      dbug("(record journal) |%s|: a write failed; the journal stays for the next opener\n",
           path.c_str());
  }
  ::close(fd);
  if (!ok) {
    if (!writer.file_touched()) journal_io::drop_journal(path);  // the file is as it was
    return kRecIoError;
  }
  // The change is whole and on the device: a journal that cannot be removed
  // is completed again by the next opener, which changes nothing more.
  if (!journal_io::remove_journal(path) && debug_on())
    dbug("(record journal) |%s|: done, but the journal stays for the next opener\n", path.c_str());
  return kRecFound;
}

Recovery finish_move(const std::string& path, int journal_fd, std::int64_t size,
                     platform::SharedFile& file, std::size_t record_size) {
  MovePlan plan;
  const JournalCheck check = read_plan(journal_fd, size, &plan);
  if (check == JournalCheck::Incomplete) return Recovery::Discarded;
  if (check == JournalCheck::Unsound || !plan.fits(file.size(), record_size))
    return Recovery::Refused;
  MoveRun run(path, file, plan);
  run.set_journal(journal_fd);
  if (!run.allocate()) return Recovery::Failed;
  // The journal may not have reached the device yet when its writer died;
  // it must before the file changes.
  run.journal_written();
  return run.resume(run.saved_blocks()) ? Recovery::RolledForward : Recovery::Failed;
}

}  // namespace ledger
