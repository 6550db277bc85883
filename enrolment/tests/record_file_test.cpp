/*
 * Checks saving, deleting, looking up, stepping and purging in record files against tables of
 * expected results. The fixture points drive C at a temporary folder and shortens the retry time,
 * then puts the old retry settings back. Tests build plain records with master(), pass them to the
 * library and compare the result code, count and byte position it hands back. For the file itself
 * they go round the library's look-ups: contents() reads the raw bytes and unscrambles them, and
 * expect_invariants() checks length, count and order.
 */
#include "enrolment/src/record_file.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "enrolment/src/ledger_constants.h"
#include "enrolment/src/record_file_layout.h"
#include "enrolment/src/scrambler.h"
#include "platform/base/clock.h"
#include "platform/base/paths.h"
#include "platform/base/sharedfile.h"
#include "platform/base/text.h"

namespace record_file_test {

namespace fs = std::filesystem;
using namespace ledger;

// Signed, because the record calls take a signed size and positions are signed too. Record i,
// counted from 0, starts at 4 + i * kSize, after the four-byte count.
constexpr auto kSize = static_cast<std::int32_t>(kMasterRecordSize);

// Builds an unscrambled record. An empty name becomes "Name of " plus the code, which the deletion
// by name prefix relies on: "name of m" has to match "Name of m200".
std::vector<unsigned char> master(std::string_view code, std::string_view name = "",
                                  std::string_view section = "1") {
  std::vector<unsigned char> r(kMasterRecordSize, 0);
  set_record_text(r, kNameOffset, kNameSize,
                  name.empty() ? std::string("Name of ") + std::string(code) : name);
  set_record_text(r, kCodeOffset, kCodeSize, code);
  set_record_text(r, kSectionOffset, kSectionSize, section);
  return r;
}

std::string code_of(const std::vector<unsigned char>& r) {
  return std::string(record_text(r, kCodeOffset, kCodeSize));
}
std::string name_of(const std::vector<unsigned char>& r) {
  return std::string(record_text(r, kNameOffset, kNameSize));
}

class RecordFileTest : public ::testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running, so no test works on a path outside the
  // temporary folder.
  void SetUp() override {
    ASSERT_TRUE(root_.isValid());
    ::setenv("MARLOWICK_DRIVE_C", root_.path().toStdString().c_str(), 1);
    fs::create_directories(native("C:\\CLASS\\"));
    // Tries for 300 ms with 20 ms pauses on the real clock (null clock), so a file that is
    // unexpectedly busy fails a test quickly.
    previous_ =
        set_record_retry({std::chrono::milliseconds(300), std::chrono::milliseconds(20), nullptr});
  }
  // The retry settings outlive a test, and one test points them at a FakeClock on its own stack,
  // so they must be put back before the next test runs.
  void TearDown() override { set_record_retry(previous_); }

  static std::string native(const std::string& windows) {
    return platform::paths::nativePath(windows);
  }

  // Reads the whole file back: count, then every record unscrambled.
  std::vector<std::vector<unsigned char>> contents(const std::string& path, std::uint32_t* count,
                                                   std::size_t size = kMasterRecordSize) {
    std::ifstream in(native(path), std::ios::binary);
    std::vector<unsigned char> all((std::istreambuf_iterator<char>(in)), {});
    *count = all.size() >= 4 ? load_u32(all.data()) : 0;
    std::vector<std::vector<unsigned char>> records;
    // Steps by whole records and ignores the stored count. A partial record at the end is dropped
    // silently, which is why expect_invariants compares the file size as well.
    for (std::size_t at = 4; at + size <= all.size(); at += size) {
      std::vector<unsigned char> r(size);
      // Records are scrambled separately, so unscrambling starts afresh at the start of each one.
      decr_data(kRecordKeyPhrase, all.data() + at, r.data(), size);
      records.push_back(r);
    }
    return records;
  }

  // Length 4 + n x size, the count, ascending codes.
  void expect_invariants(const std::string& path, const std::vector<std::string>& codes,
                         std::size_t size = kMasterRecordSize) {
    std::uint32_t count = 0;
    auto records = contents(path, &count, size);
    EXPECT_EQ(count, codes.size());
    EXPECT_EQ(fs::file_size(native(path)), 4 + codes.size() * size);
    std::vector<std::string> got;
    for (const auto& r : records) got.push_back(code_of(r));
    // Compares codes in their exact letter case, so an overwrite of "k500" by "K500" must show the
    // new spelling.
    EXPECT_EQ(got, codes);
  }

  QTemporaryDir root_;
  RecordRetry previous_;
  const std::string mfile_ = "C:\\CLASS\\mfile";
};

// The steps share one file and build on each other: the codes listed for one step are the starting
// state of the next, so their order matters.
TEST_F(RecordFileTest, InsertOverwriteDeleteKeepTheFileSorted) {
  ASSERT_EQ(create_record_file(mfile_.c_str()), kRecFound);
  EXPECT_EQ(fs::file_size(native(mfile_)), 4u);

  struct Step {
    const char* what;
    char op;  // 's' save, 'd' delete by code, 'n' delete by name
    const char* key;
    const char* name;
    std::int32_t result;
    std::int32_t position;  // expected position out, -1: not checked
    std::vector<std::string> codes;
  };
  // Positions are byte offsets of the affected record. Saving "k500" into a100, m200, m900 puts it
  // second, at 4 + kSize; deleting "M900" from four records reports 4 + 3 * kSize, the place it
  // had before it went.
  const Step steps[] = {
      {"first into an empty file", 's', "m200", "", kRecFound, 4, {"m200"}},
      {"last", 's', "m900", "", kRecFound, 4 + kSize, {"m200", "m900"}},
      {"first, smaller than all", 's', "a100", "", kRecFound, 4, {"a100", "m200", "m900"}},
      {"middle", 's', "k500", "", kRecFound, 4 + kSize, {"a100", "k500", "m200", "m900"}},
      {"overwrite in another letter case",
       's',
       "K500",
       "Changed, Name",
       kRecFound,
       4 + kSize,
       {"a100", "K500", "m200", "m900"}},
      {"delete the last", 'd', "M900", "", kRecFound, 4 + 3 * kSize, {"a100", "K500", "m200"}},
      {"delete an absent code", 'd', "zzz", "", kRecFailed, -1, {"a100", "K500", "m200"}},
      {"delete the first", 'd', "a100", "", kRecFound, 4, {"K500", "m200"}},
      {"delete by name prefix", 'n', "name of m", "", kRecFound, 4 + kSize, {"K500"}},
      {"delete the only one", 'd', "k500", "", kRecFound, 4, {}},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    // -7 is neither a valid count nor a valid position, so an output that a successful call leaves
    // unset fails the comparison.
    std::int32_t count = -7, position = -7;
    std::int32_t result;
    if (s.op == 's') {
      auto r = master(s.key, s.name);
      result = save_rec(r.data(), mfile_.c_str(), &count, &position, kSize);
    } else {
      // Deletion takes the key as text, not as a record buffer, and the key type says whether it
      // is matched against codes or names.
      result = del_rec(s.key, mfile_.c_str(), &count, &position,
                       s.op == 'n' ? kKeyByName : kKeyByCode, kSize);
    }
    EXPECT_EQ(result, s.result);
    if (s.position >= 0) {
      EXPECT_EQ(position, s.position);
    }
    if (result == kRecFound) {
      EXPECT_EQ(count, static_cast<std::int32_t>(s.codes.size()));
    }
    // Also runs after the failed deletion, which must leave the file as the step before left it.
    expect_invariants(mfile_, s.codes);
  }
}

TEST_F(RecordFileTest, OverwriteReplacesTheRecord) {
  create_record_file(mfile_.c_str());
  std::int32_t count = 0, position = 0;
  auto a = master("S1", "Old, Name");
  ASSERT_EQ(save_rec(a.data(), mfile_.c_str(), &count, &position, kSize), kRecFound);
  auto b = master("s1", "New, Name");
  ASSERT_EQ(save_rec(b.data(), mfile_.c_str(), &count, &position, kSize), kRecFound);
  EXPECT_EQ(count, 1);
  // The probe carries the name "Name of S1", so "New, Name" can only have come from the file.
  auto probe = master("S1");
  ASSERT_EQ(get_rec(probe.data(), mfile_.c_str(), &count, &position, kKeyByCode, kSize), kRecFound);
  EXPECT_EQ(name_of(probe), "New, Name");
}

TEST_F(RecordFileTest, GetAndGotoFindTheirRecords) {
  create_record_file(mfile_.c_str());
  std::int32_t count = 0, position = 0;
  // Saved out of code order on purpose: the positions expected below hold only if saving sorts by
  // code.
  const char* students[][2] = {
      {"c3", "Smith, Ann"}, {"a1", "Jones, Bob"}, {"b2", "SMYTHE, Cal"}, {"d4", "Abbot, Dee"}};
  for (auto& s : students) {
    auto r = master(s[0], s[1]);
    ASSERT_EQ(save_rec(r.data(), mfile_.c_str(), &count, &position, kSize), kRecFound);
  }
  // File order by code: a1 Jones, b2 SMYTHE, c3 Smith, d4 Abbot.
  struct Lookup {
    const char* what;
    std::int32_t key_type;
    const char* key;
    std::int32_t result;
    std::int32_t position;
    const char* code_after;  // the code the buffer holds afterwards
  };
  // A code that is absent gives the place where it would be inserted, and the buffer receives the
  // record found there: "b3" falls between b2 and c3, so the position is 4 + 2 * kSize and the
  // buffer holds c3. After "zz" there is no record to read, so the position is the end of the file
  // and the buffer keeps its key.
  const Lookup lookups[] = {
      {"code found", kKeyByCode, "C3", kRecFound, 4 + 2 * kSize, "c3"},
      {"first code", kKeyByCode, "a1", kRecFound, 4, "a1"},
      {"last code", kKeyByCode, "D4", kRecFound, 4 + 3 * kSize, "d4"},
      {"absent before all", kKeyByCode, "0", kRecNotFound, 4, "a1"},
      {"absent in the middle", kKeyByCode, "b3", kRecNotFound, 4 + 2 * kSize, "c3"},
      {"absent after all: buffer unchanged", kKeyByCode, "zz", kRecNotFound, 4 + 4 * kSize, "zz"},
      {"name prefix, any case, first in file order", kKeyByName, "smy", kRecFound, 4 + kSize, "b2"},
      {"name prefix matching one", kKeyByName, "SMI", kRecFound, 4 + 2 * kSize, "c3"},
      {"name absent: position of the last", kKeyByName, "Zed", kRecNotFound, 4 + 3 * kSize, "d4"},
  };
  for (const auto& l : lookups) {
    SCOPED_TRACE(l.what);
    // The buffer is both key and output. The field that is not searched holds "probe", which
    // matches no student, so a search of the wrong field would not find its record.
    auto buffer = l.key_type == kKeyByCode ? master(l.key, "probe") : master("probe", l.key);
    EXPECT_EQ(get_rec(buffer.data(), mfile_.c_str(), &count, &position, l.key_type, kSize),
              l.result);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(position, l.position);
    EXPECT_EQ(code_of(buffer), l.code_after);
  }

  struct Move {
    const char* what;
    std::int32_t from, step, result, position;
    const char* code;
  };
  // The incoming position names the current record and the step counts records from it: from 4 +
  // kSize, step 2 lands on 4 + 3 * kSize. Moves past either end stop at the end record and still
  // fill the buffer, but the results differ: kRecNotFound before the first, kRecAtLast after the
  // last.
  const Move moves[] = {
      {"step 0 from position 0", 0, 0, kRecNotFound, 4, "a1"},
      {"step +1", 4, 1, kRecFound, 4 + kSize, "b2"},
      {"step -1 from the first", 4, -1, kRecNotFound, 4, "a1"},
      {"step +1 from the last", 4 + 3 * kSize, 1, kRecAtLast, 4 + 3 * kSize, "d4"},
      {"step +2", 4 + kSize, 2, kRecFound, 4 + 3 * kSize, "d4"},
  };
  for (const auto& m : moves) {
    SCOPED_TRACE(m.what);
    std::vector<unsigned char> buffer(kMasterRecordSize, 0);
    position = m.from;
    EXPECT_EQ(goto_rec(buffer.data(), mfile_.c_str(), &count, &position, m.step, kSize), m.result);
    EXPECT_EQ(position, m.position);
    EXPECT_EQ(code_of(buffer), m.code);
  }
}

TEST_F(RecordFileTest, EmptyAndMissingFiles) {
  std::int32_t count = 5, position = 5;
  auto r = master("x1");
  const std::string missing = "C:\\CLASS\\nothere";
  EXPECT_EQ(get_rec(r.data(), missing.c_str(), &count, &position, kKeyByCode, kSize), kRecMissing);
  EXPECT_EQ(save_rec(r.data(), missing.c_str(), &count, &position, kSize), kRecMissing);
  EXPECT_EQ(del_rec("x1", missing.c_str(), &count, &position, kKeyByCode, kSize), kRecMissing);
  EXPECT_EQ(goto_rec(r.data(), missing.c_str(), &count, &position, 0, kSize), kRecMissing);
  EXPECT_FALSE(fs::exists(native(missing)));  // never created

  // A zero-length file counts as empty: reading finds nothing, saving writes count 1.
  std::ofstream(native("C:\\CLASS\\empty"), std::ios::binary).close();
  const std::string empty = "C:\\CLASS\\empty";
  EXPECT_EQ(get_rec(r.data(), empty.c_str(), &count, &position, kKeyByCode, kSize), kRecNotFound);
  // With no record to land on, goto_rec reports kRecFailed, while a look-up by code in the same
  // file reports kRecNotFound.
  EXPECT_EQ(goto_rec(r.data(), empty.c_str(), &count, &position, 0, kSize), kRecFailed);
  EXPECT_EQ(save_rec(r.data(), empty.c_str(), &count, &position, kSize), kRecFound);
  // The saved code is still "x1", so the failed look-ups and moves above left the buffer as it
  // was.
  expect_invariants(empty, {"x1"});
}

TEST_F(RecordFileTest, BusyFileGivesUpAfterTheRetryTime) {
  create_record_file(mfile_.c_str());
  platform::FakeClock fake;
  // With the fake clock the full ten-second rule runs without real waiting; slept() gives the
  // total time the retries asked for.
  set_record_retry({std::chrono::milliseconds(10000), std::chrono::milliseconds(100), &fake});
  platform::OpenStatus status;
  platform::OpenOptions writer;
  writer.access = platform::ShareAccess::Write;
  // A holder with write access shuts out readers too, so both get_rec and save_rec must give up.
  auto held = platform::SharedFile::open(native(mfile_), writer, &status);
  ASSERT_EQ(status, platform::OpenStatus::Ok);

  std::int32_t count = 0, position = 0;
  auto r = master("x1");
  EXPECT_EQ(get_rec(r.data(), mfile_.c_str(), &count, &position, kKeyByCode, kSize), kRecBusy);
  EXPECT_GE(fake.slept(), std::chrono::milliseconds(10000));
  // The margin leaves room for a pause or two of 100 ms beyond the limit.
  EXPECT_LT(fake.slept(), std::chrono::milliseconds(10300));
  EXPECT_EQ(save_rec(r.data(), mfile_.c_str(), &count, &position, kSize), kRecBusy);

  // A reader keeps writers out but lets readers in.
  held.close();
  platform::OpenOptions reader;
  auto reading = platform::SharedFile::open(native(mfile_), reader, &status);
  ASSERT_EQ(status, platform::OpenStatus::Ok);
  // kRecNotFound shows that the look-up got in: the file is open to it, and empty.
  EXPECT_EQ(get_rec(r.data(), mfile_.c_str(), &count, &position, kKeyByCode, kSize), kRecNotFound);
  EXPECT_EQ(save_rec(r.data(), mfile_.c_str(), &count, &position, kSize), kRecBusy);
  reading.close();
  EXPECT_EQ(save_rec(r.data(), mfile_.c_str(), &count, &position, kSize), kRecFound);
}

TEST_F(RecordFileTest, GradebookRecordsMoveInBlocksAndPurgeEmptiesFields) {
  const std::string book = "C:\\CLASS\\gradeboo.517";
  create_record_file(book.c_str());
  const auto size = static_cast<std::int32_t>(kGradebookRecordSize);
  std::int32_t count = 0, position = 0;
  for (const char* code : {"s3", "s1", "s2"}) {
    std::vector<unsigned char> r(kGradebookRecordSize, 0);
    set_record_text(r, kCodeOffset, kCodeSize, code);
    // Gives every grade field the text "7777", so that a purged field can be told from one left
    // alone.
    std::memset(r.data() + kGradeFieldsOffset, '7', kGradeFieldCount * kGradeFieldSize);
    // A value outside the grade fields, checked again after the purge to show that the purge stays
    // within them.
    store_u32(r.data() + cert_slot_offset(5, 11), 19980416);
    ASSERT_EQ(save_rec(r.data(), book.c_str(), &count, &position, size), kRecFound);
  }
  expect_invariants(book, {"s1", "s2", "s3"}, kGradebookRecordSize);

  const std::int32_t fields[] = {0, 24, 99, -1};  // numbers outside 0..24 are passed over
  EXPECT_EQ(purge_fields(book.c_str(), fields, 4), kRecFound);
  std::uint32_t n = 0;
  for (const auto& r : contents(book, &n, kGradebookRecordSize)) {
    // Covers two neighbours: field 0 is purged to "aaaa" and field 1, which was not listed, keeps
    // "7777".
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r.data() + kGradeFieldsOffset), 8),
              "aaaa7777");
    // Field 24 starts at 24 * 4 = 96 bytes into the grade fields; it is the highest number the
    // purge accepts.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r.data() + kGradeFieldsOffset + 96), 4),
              "aaaa");
    EXPECT_EQ(load_u32(r.data() + cert_slot_offset(5, 11)), 19980416u);
  }
  EXPECT_EQ(purge_fields("C:\\CLASS\\gradeboo.xxx", fields, 1), kRecMissing);
}

}  // namespace record_file_test
