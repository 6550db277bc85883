/*
 * Loads a field-definition file into memory, answers questions about its sections and weights, and
 * writes it back whole. The pointer from get_field_defs acts as a handle: operations that take one
 * look it up in a process-wide table of held sets and refuse a pointer not found there. Records
 * stay in their packed file form, so the helpers work out byte offsets and copy values in and out.
 * Changes live in memory until save_field_defs, and a set keeps its slot until it is freed. The
 * due-date lookup stands apart and needs no loaded set.
 */
#include "enrolment/src/fielddefs.h"

#include <array>
#include <cstring>
#include <new>

#include "enrolment/src/filecovers.h"
#include "enrolment/src/record_file_layout.h"
#include "enrolment/src/trace.h"
#include "platform/base/paths.h"
#include "platform/base/sharedfile.h"
#include "platform/base/text.h"

namespace ledger {
namespace {

// A null entry marks a free slot. The function-local static is built on first use, so
// initialization order between files does not matter.
std::array<FieldDefs*, kFieldDefSlots>& held_sets() {
  static std::array<FieldDefs*, kFieldDefSlots> table{};
  return table;
}

// The copy avoids an unaligned read: field weights start at byte 287 of a record, where reading
// through a double pointer would be undefined.
double load_double(const unsigned char* p) {
  double value;
  std::memcpy(&value, p, sizeof value);
  return value;
}

void store_double(unsigned char* p, double value) { std::memcpy(p, &value, sizeof value); }

std::string fixed_text(const unsigned char* p, std::size_t width) {
  return std::string(platform::text::fromBuffer(reinterpret_cast<const char*>(p), width));
}

bool valid_index(const FieldDefs* set, int32_t index) { return index >= 0 && index < set->count; }

}  // namespace

// Compares addresses and does not read through the pointer, so a set that was already freed yields
// false unless a newer set has taken its address.
bool is_field_defs(const FieldDefs* set) {
  if (set == nullptr) return false;
  for (FieldDefs* held : held_sets())
    if (held == set) return true;
  return false;
}

// Position 2 starts at 92 + 2 * 13 = 118. The position is not checked here, so callers must keep
// it below 15.
std::string field_section(const unsigned char* record, std::size_t position) {
  return fixed_text(record + kFieldSectionsOffset + position * kSectionNameSize, kSectionNameSize);
}

double field_weight(const unsigned char* record, std::size_t position) {
  return load_double(record + kFieldWeightsOffset + position * 8);
}

void set_field_weight(unsigned char* record, std::size_t position, double weight) {
  store_double(record + kFieldWeightsOffset + position * 8, weight);
}

std::uint16_t field_flags(const unsigned char* record) {
  return static_cast<std::uint16_t>(load_i16(record + kFieldFlagsOffset));
}

// The result also indexes the field's weights, because a section name and its weight share a
// position. The search ends at the first empty name, so a name stored after a gap is not found.
int field_section_position(const unsigned char* record, const std::string& section) {
  for (std::size_t i = 0; i < kFieldSectionCount; ++i) {
    std::string name = field_section(record, i);
    if (name.empty()) break;
    if (platform::text::equalsIgnoreCase(name, section)) return static_cast<int>(i);
  }
  return -1;
}

std::string table_section(const FieldDefs& set, std::size_t entry) {
  return fixed_text(set.sections + entry * kSectionEntrySize, kSectionNameSize);
}

// Entry 2 begins at 2 * 21 = 42 in the table, which puts its weight at 42 + 13 = 55.
double table_weight(const FieldDefs& set, std::size_t entry) {
  return load_double(set.sections + entry * kSectionEntrySize + kSectionNameSize);
}

int table_section_entry(const FieldDefs& set, const std::string& section) {
  for (std::size_t i = 0; i < kSectionTableEntries; ++i) {
    std::string name = table_section(set, i);
    if (name.empty()) break;
    if (platform::text::equalsIgnoreCase(name, section)) return static_cast<int>(i);
  }
  return -1;
}

// The slot is found before the file is touched, so a full table creates nothing on disk. The set
// enters the table as the last step, which is why the failure paths only have to delete it.
FieldDefs* get_field_defs(const char* path) {
  if (path == nullptr) return nullptr;
  int slot = -1;
  for (int i = 0; i < kFieldDefSlots && slot < 0; ++i)
    if (held_sets()[i] == nullptr) slot = i;
  if (slot < 0) return nullptr;
  auto* set = new (std::nothrow) FieldDefs;
  if (set == nullptr) return nullptr;
  set->path = path;
  std::string native = native_path(path);
  platform::OpenStatus status;
  // A missing file is created with no content; its header reaches the disk only through
  // save_field_defs.
  if (!platform::paths::exists(native)) {
    platform::SharedFile created = platform::SharedFile::open(
        native, {platform::ShareAccess::Write, /*create=*/true, /*truncate=*/false}, &status);
    if (!created.isOpen()) {
      if (debug_on()) dbug("In control(26) error creating |%s|\n", path);
      delete set;
      return nullptr;
    }
    set->mode = kModeNoHeader;
    set->sections[0] = '0';
  } else {
    platform::SharedFile file =
        platform::SharedFile::open(native, {platform::ShareAccess::Read}, &status);
    if (!file.isOpen()) {
      if (debug_on()) dbug("In control(26) error accessing |%s|\n", path);
      delete set;
      return nullptr;
    }
    // A file of 1235 bytes has 918 behind the header, giving 918 / 409 = 2 records and 100 bytes
    // that are ignored.
    std::int64_t length = file.size();
    // Only whole field records behind the header are loaded.
    std::int64_t count = length >= static_cast<std::int64_t>(kFieldDefsHeaderSize)
                             ? (length - static_cast<std::int64_t>(kFieldDefsHeaderSize)) /
                                   static_cast<std::int64_t>(kFieldRecordSize)
                             : 0;
    // The count is kept in 16 bits, so records past 32767 are not loaded.
    if (count > INT16_MAX) count = INT16_MAX;
    unsigned char header[kFieldDefsHeaderSize] = {};
    // A partial header is accepted. If 60 bytes arrive, 2 give the mode, 58 fill the start of the
    // section table and the rest of it stays zero.
    std::ptrdiff_t got = length > 0 ? file.readAt(0, header, sizeof header) : 0;
    set->mode = got >= 2 ? load_i16(header) : kModeNoHeader;
    if (got > 2) std::memcpy(set->sections, header + 2, static_cast<std::size_t>(got - 2));
    if (count > 0) {
      try {
        set->records.resize(static_cast<std::size_t>(count) * kFieldRecordSize);
      } catch (const std::bad_alloc&) {
        delete set;
        return nullptr;
      }
      // Here a short read rejects the whole set, since count must not promise records that were
      // not read.
      if (file.readAt(kFieldDefsHeaderSize, set->records.data(), set->records.size()) !=
          static_cast<std::ptrdiff_t>(set->records.size())) {
        if (debug_on()) dbug("In control(26) error reading |%s|\n", path);
        delete set;
        return nullptr;
      }
      set->count = static_cast<std::int16_t>(count);
    }
  }
  set->slot = slot;
  held_sets()[slot] = set;
  return set;
}

// Storage grows first and count rises only after the copy. A failed resize leaves the vector as it
// was, so its size stays count * 409.
int32_t AddField(FieldDefs* set, const void* record) {
  if (!is_field_defs(set) || record == nullptr || set->count == INT16_MAX) return 0;
  try {
    set->records.resize(set->records.size() + kFieldRecordSize, 0);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  std::memcpy(set->field(set->count), record, kFieldRecordSize);
  ++set->count;
  return 1;
}

int32_t search_sec(const char* section, FieldDefs* set, int32_t index) {
  if (!is_field_defs(set) || section == nullptr || !valid_index(set, index)) return 0;
  return field_section_position(set->field(index), section) >= 0 ? 1 : 0;
}

int32_t field_used(FieldDefs* set, const char* section, int32_t index) {
  return search_sec(section, set, index);
}

// Fields flagged 0x40 are passed over, so this can return 0 where field_used returns 1 for one of
// them.
int32_t any_field_used(FieldDefs* set, const char* section) {
  if (!is_field_defs(set) || section == nullptr) return 0;
  for (int i = 0; i < set->count; ++i) {
    if (field_flags(set->field(i)) & kFieldNotCounted) continue;
    if (field_section_position(set->field(i), section) >= 0) return 1;
  }
  return 0;
}

// The file must still exist, because the open does not ask for creation. Its old content is
// dropped at the open, before the new header and records are written.
int32_t save_field_defs(FieldDefs* set, int32_t freeIt) {
  if (!is_field_defs(set)) return 0;
  platform::OpenStatus status;
  platform::SharedFile file = platform::SharedFile::open(
      native_path(set->path.c_str()),
      {platform::ShareAccess::Write, /*create=*/false, /*truncate=*/true}, &status);
  if (!file.isOpen()) return 0;
  unsigned char header[kFieldDefsHeaderSize];
  store_i16(header, set->mode);
  std::memcpy(header + 2, set->sections, kSectionTableSize);
  std::size_t recordBytes = static_cast<std::size_t>(set->count) * kFieldRecordSize;
  bool ok = file.write(header, sizeof header) == static_cast<std::ptrdiff_t>(sizeof header) &&
            (recordBytes == 0 || file.write(set->records.data(), recordBytes) ==
                                     static_cast<std::ptrdiff_t>(recordBytes));
  file.close();
  if (!ok) {
    // A failed write is reported and the set kept, so nothing is lost.
    if (debug_on()) dbug("error writing |%s|\n", set->path.c_str());
    return 0;
  }
  if (freeIt != 0) free_field_defs(set);
  return 1;
}

// The slot is emptied before the delete, so the table does not keep a dangling pointer.
void free_field_defs(FieldDefs* set) {
  if (!is_field_defs(set)) return;
  held_sets()[static_cast<std::size_t>(set->slot)] = nullptr;
  delete set;
}

int32_t get_duedate(const char* path, int32_t f, int32_t g, int32_t s) {
  if (path == nullptr || f < 1 || f > 256 || g < 1 || s < 0 || s > 5) return -1;
  std::string file = path;
  size_t slash = file.rfind('\\');
  file =
      slash == std::string::npos ? std::string("DUEDATES") : file.substr(0, slash + 1) + "DUEDATES";
  // The file is an array of 4-byte values in which f varies fastest, then s, then g. For f = 3, g
  // = 2, s = 1 the index is (1 * 6 + 1) * 256 + 2 = 1794, at byte 7176. The 64-bit arithmetic
  // keeps a large g from overflowing, and an index past the end of the file gives a short read and
  // -1.
  std::int64_t index = (static_cast<std::int64_t>(g - 1) * 6 + s) * 256 + f - 1;
  platform::OpenStatus status;
  platform::SharedFile due =
      platform::SharedFile::open(native_path(file.c_str()), {platform::ShareAccess::Read}, &status);
  if (!due.isOpen()) return -1;
  unsigned char value[4];
  if (due.readAt(index * 4, value, sizeof value) != 4) return -1;
  return static_cast<int32_t>(load_u32(value));
}

}  // namespace ledger
