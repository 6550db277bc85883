// Record layouts of the class-record files.
//
// A record file is a 4-byte little-endian record count followed by records
// of one fixed size, each scrambled on its own with the record key phrase,
// in ascending order of the code field. The offsets below are those of the
// unscrambled record.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ledger {

inline constexpr std::size_t kCountSize = 4;

// Fields shared by every record kind: name, code (the key), section.
inline constexpr std::size_t kNameOffset = 0;
inline constexpr std::size_t kNameSize = 40;
inline constexpr std::size_t kCodeOffset = 40;
inline constexpr std::size_t kCodeSize = 35;
inline constexpr std::size_t kSectionOffset = 75;
inline constexpr std::size_t kSectionSize = 13;

// MasterRecord: file "mfile".
inline constexpr std::size_t kMasterRecordSize = 156;
inline constexpr std::size_t kMasterProfessorOffset = 88;
inline constexpr std::size_t kMasterProfessorSize = 50;
inline constexpr std::size_t kMasterUserIdOffset = 138;
inline constexpr std::size_t kMasterUserIdSize = 7;
inline constexpr std::size_t kMasterPasswordOffset = 145;
inline constexpr std::size_t kMasterPasswordSize = 11;

// GradebookRecord: file "gradeboo.<name code>".
inline constexpr std::size_t kGradebookRecordSize = 6332;
inline constexpr std::size_t kCertSlotsOffset = 88;
inline constexpr std::size_t kSeriesCount = 6;
inline constexpr std::size_t kSlotsPerSeries = 256;
inline constexpr std::size_t kCertSlotSize = 4;
inline constexpr std::size_t kGradeFieldsOffset = 6232;
inline constexpr std::size_t kGradeFieldCount = 25;
inline constexpr std::size_t kGradeFieldSize = 4;
inline constexpr char kEmptyGradeFieldByte = 'a';  // "aaaa" marks an empty field

// CertSlot bits.
inline constexpr std::uint32_t kCertSlotDateMask = (1u << 28) - 1;
inline constexpr std::uint32_t kCertSlotMayReregister = 1u << 28;
inline constexpr std::uint32_t kCertSlotBarred = 1u << 29;

// TimeInfoRecord: files "TADDIN" and "DTADDIN".
inline constexpr std::size_t kTimeInfoRecordSize = 2975;
inline constexpr std::size_t kTimeEntriesOffset = 75;
inline constexpr std::size_t kTimeEntryCount = 100;
inline constexpr std::size_t kTimeEntrySize = 29;
// Offsets inside one 29-byte module entry.
inline constexpr std::size_t kTimeEntryModuleCode = 0;
inline constexpr std::size_t kTimeEntryPractice = 1;
inline constexpr std::size_t kTimeEntryLecture = 3;
inline constexpr std::size_t kTimeEntryCertification = 5;
inline constexpr std::size_t kTimeEntryAttempts = 7;
inline constexpr std::size_t kTimeEntrySeries = 9;
inline constexpr std::size_t kTimeEntryReserved = 11;  // 32-bit word, always 0

// PathRecord: files "DBPATH.ENC", "NWDBPATH.ENC", "TCHPATH.ENC".
inline constexpr std::size_t kPathRecordSize = 150;

// Series file "series.<ext>" beside a gradebook.
inline constexpr std::size_t kSeriesRecordSize = 15;
inline constexpr std::size_t kSeriesSectionSize = 13;
inline constexpr std::size_t kSeriesValueOffset = 13;

static_assert(kCertSlotsOffset + kSeriesCount * kSlotsPerSeries * kCertSlotSize ==
              kGradeFieldsOffset);
static_assert(kGradeFieldsOffset + kGradeFieldCount * kGradeFieldSize == kGradebookRecordSize);
static_assert(kTimeEntriesOffset + kTimeEntryCount * kTimeEntrySize == kTimeInfoRecordSize);
static_assert(kMasterPasswordOffset + kMasterPasswordSize == kMasterRecordSize);
static_assert(kTimeEntryReserved + 4 + 14 == kTimeEntrySize);

// Little-endian field access on raw record bytes.
inline std::uint32_t load_u32(const unsigned char* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}
inline void store_u32(unsigned char* p, std::uint32_t v) {
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
  p[2] = static_cast<unsigned char>(v >> 16);
  p[3] = static_cast<unsigned char>(v >> 24);
}
inline std::int16_t load_i16(const unsigned char* p) {
  return static_cast<std::int16_t>(std::uint16_t(p[0]) | std::uint16_t(p[1]) << 8);
}
inline void store_i16(unsigned char* p, std::int16_t v) {
  auto u = static_cast<std::uint16_t>(v);
  p[0] = static_cast<unsigned char>(u);
  p[1] = static_cast<unsigned char>(u >> 8);
}

// Offset of the CertSlot of a series and a module index in a GradebookRecord.
inline constexpr std::size_t cert_slot_offset(std::size_t series, std::size_t module_index) {
  return kCertSlotsOffset + (series * kSlotsPerSeries + module_index) * kCertSlotSize;
}

}  // namespace ledger
