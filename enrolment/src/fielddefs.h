#pragma once
// Gradebook field definitions ("user.def" in an instructor's directory): the
// grading mode, a table of 15 class sections with the weight of their lesson
// work, and the graded fields with the sections each applies to.
//
// File layout (little-endian, no padding): 16-bit mode (0 points, 1
// percentage, -1 no header yet), 15 x (13-byte section name + double weight),
// then 409-byte field records.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ledger {

inline constexpr std::size_t kSectionNameSize = 13;
inline constexpr std::size_t kSectionTableEntries = 15;
inline constexpr std::size_t kSectionEntrySize = kSectionNameSize + 8;
inline constexpr std::size_t kSectionTableSize = kSectionTableEntries * kSectionEntrySize;  // 315
inline constexpr std::size_t kFieldDefsHeaderSize = 2 + kSectionTableSize;                  // 317

// Field record.
inline constexpr std::size_t kFieldRecordSize = 409;
inline constexpr std::size_t kFieldNameSize = 90;
inline constexpr std::size_t kFieldFlagsOffset = 90;
inline constexpr std::size_t kFieldSectionsOffset = 92;
inline constexpr std::size_t kFieldSectionCount = 15;
inline constexpr std::size_t kFieldWeightsOffset = 287;
inline constexpr std::uint16_t kFieldNotCounted = 0x40;
static_assert(kFieldWeightsOffset + kFieldSectionCount * 8 + 2 == kFieldRecordSize);

inline constexpr std::int16_t kModePoints = 0;
inline constexpr std::int16_t kModePercentage = 1;
inline constexpr std::int16_t kModeNoHeader = -1;

// Sets a process can hold at once.
inline constexpr int kFieldDefSlots = 100;

// A loaded definition set: what get_field_defs returns and the other
// operations take.
struct FieldDefs {
  std::int16_t mode = kModeNoHeader;
  std::int16_t count = 0;
  unsigned char sections[kSectionTableSize] = {};
  std::vector<unsigned char> records;  // count x 409 bytes
  std::string path;                    // Windows path of the file
  int slot = -1;

  unsigned char* field(int index) {
    return records.data() + static_cast<std::size_t>(index) * kFieldRecordSize;
  }
  const unsigned char* field(int index) const {
    return records.data() + static_cast<std::size_t>(index) * kFieldRecordSize;
  }
};

// Loads the set of a "user.def" (creating an empty file when it is missing);
// null when all 100 slots are taken or the file cannot be created or read.
FieldDefs* get_field_defs(const char* path);
// Appends a copy of a 409-byte field record; 1, or 0 (set unchanged).
int32_t AddField(FieldDefs* set, const void* record);
// 1 if field `index` lists the section (names compared without regard to case).
int32_t search_sec(const char* section, FieldDefs* set, int32_t index);
// The same, 0 for an index not below the count; flags are not looked at.
int32_t field_used(FieldDefs* set, const char* section, int32_t index);
// 1 if any counted field lists the section.
int32_t any_field_used(FieldDefs* set, const char* section);
// Rewrites the file (mode, section table, records); frees the set when
// freeIt is non-zero. 1, or 0 when the file cannot be opened or written (the
// set is then kept).
int32_t save_field_defs(FieldDefs* set, int32_t freeIt);
// Frees the set and its slot; an unknown set is ignored.
void free_field_defs(FieldDefs* set);
// Whether a set is one that get_field_defs handed out and that is not freed.
bool is_field_defs(const FieldDefs* set);

// Field-record helpers.
std::string field_section(const unsigned char* record, std::size_t position);
double field_weight(const unsigned char* record, std::size_t position);
void set_field_weight(unsigned char* record, std::size_t position, double weight);
std::uint16_t field_flags(const unsigned char* record);
// Position (0..14) of a section in a field's list, or -1.
int field_section_position(const unsigned char* record, const std::string& section);

// Section table helpers.
std::string table_section(const FieldDefs& set, std::size_t entry);
double table_weight(const FieldDefs& set, std::size_t entry);
// Entry of a section in the table (case-blind; the table ends at the first
// empty name), or -1.
int table_section_entry(const FieldDefs& set, const std::string& section);

// The value in DUEDATES beside the gradebook file `path` for field f
// (1-based) under the selectors g (1-based) and s (0 to 5), or -1.
int32_t get_duedate(const char* path, int32_t f, int32_t g, int32_t s);

}  // namespace ledger
