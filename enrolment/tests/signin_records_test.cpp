// The two record operations the sign-in and the registration build on:
// an insertion that never overwrites, and a change inside one exclusive open.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "enrolment/src/record_file.h"
#include "enrolment/src/record_file_layout.h"
#include "enrolment/tests/filecovers_scratch.h"

namespace signin_records_test {

using namespace ledger;
using Record = std::vector<unsigned char>;

// The vector starts as all zero bytes, so whatever lies outside the two text fields is the same in
// every record built here. With an empty section the result serves as a search key.
Record master(const char* code, const char* section) {
  Record r(kMasterRecordSize, 0);
  set_record_text(r, kCodeOffset, kCodeSize, code);
  set_record_text(r, kSectionOffset, kSectionSize, section);
  return r;
}

// Looks the code up through get_rec, which takes the key in r and puts the found record into the
// same buffer. The section is therefore that of the file, not the empty one passed in. A failed
// read gives "?", which no test stores as a section.
std::string section_of(const char* path, const char* code) {
  Record r = master(code, "");
  if (get_rec(r.data(), path, nullptr, nullptr, kKeyByCode, kMasterRecordSize) != kRecFound)
    return "?";
  return std::string(record_text(r, kSectionOffset, kSectionSize));
}

class RecordWrites : public scratch::Folder {
 protected:
  void SetUp() override {
    scratch::Folder::SetUp();
    // A failed ASSERT in SetUp keeps gtest from running the test body, so the tests can rely on an
    // existing "mfile".
    ASSERT_EQ(create_record_file("mfile"), kRecFound);
  }
};

TEST_F(RecordWrites, InsertNeverOverwrites) {
  Record a = master("B2", "101");
  std::int32_t count = 0, position = 0;
  EXPECT_EQ(insert_rec(a.data(), "mfile", &count, &position, kMasterRecordSize), kRecFound);
  EXPECT_EQ(count, 1);
  Record first = master("A1", "102");
  EXPECT_EQ(insert_rec(first.data(), "mfile", &count, &position, kMasterRecordSize), kRecFound);
  // The position describes the record just inserted: 4 for the front record, so it is not an index
  // counted from 0 or 1.
  EXPECT_EQ(position, 4);              // sorted in front
  // Section "999" differs from the stored "101", so an overwrite would show in the read-back below
  // even if the result code and the count were right.
  Record again = master("b2", "999");  // the same code in another letter case
  EXPECT_EQ(insert_rec(again.data(), "mfile", &count, &position, kMasterRecordSize), kRecExists);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(section_of("mfile", "B2"), "101");
  EXPECT_EQ(insert_rec(a.data(), "missing", nullptr, nullptr, kMasterRecordSize), kRecMissing);
}

TEST_F(RecordWrites, UpdateChangesInOneOpen) {
  Record a = master("C3", "101");
  ASSERT_EQ(insert_rec(a.data(), "mfile", nullptr, nullptr, kMasterRecordSize), kRecFound);
  // The key differs from the stored record in letter case and has no section. The callback can see
  // "101" only if it is handed the file's record instead of the key.
  Record key = master("c3", "");
  int calls = 0;
  EXPECT_EQ(update_rec(key.data(), "mfile", kMasterRecordSize,
                       [&](unsigned char* bytes) {
                         ++calls;
                         EXPECT_EQ(
                             record_text(std::span<const unsigned char>(bytes, kMasterRecordSize),
                                         kSectionOffset, kSectionSize),
                             "101");  // the record as the file holds it
                         set_record_text(std::span<unsigned char>(bytes, kMasterRecordSize),
                                         kSectionOffset, kSectionSize, "2A");
                         return true;
                       }),
            kRecFound);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(section_of("mfile", "C3"), "2A");
  // No change asked: nothing written.
  EXPECT_EQ(
      update_rec(key.data(), "mfile", kMasterRecordSize, [](unsigned char*) { return false; }),
      kRecFound);
  Record absent = master("ZZ", "");
  // The callback would accept a change, so kRecNotFound comes from the search and not from a
  // declined update. A missing file has its own result, kRecMissing.
  EXPECT_EQ(
      update_rec(absent.data(), "mfile", kMasterRecordSize, [](unsigned char*) { return true; }),
      kRecNotFound);
  EXPECT_EQ(
      update_rec(absent.data(), "missing", kMasterRecordSize, [](unsigned char*) { return true; }),
      kRecMissing);
}

}  // namespace signin_records_test
