// Record files under damage, kills and contention: a damaged file is refused
// before anything is written, a writer killed at any moment leaves the file
// as it was or as it is after, and waiting writers keep their turn.
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "enrolment/src/ledger_constants.h"
#include "enrolment/src/record_access.h"
#include "enrolment/src/record_file.h"
#include "enrolment/src/record_file_layout.h"
#include "enrolment/src/record_journal.h"
#include "enrolment/src/record_journal_io.h"
#include "enrolment/src/scrambler.h"
#include "enrolment/src/trace.h"
#include "enrolment/tests/unwritable_folder.h"
#include "platform/base/clock.h"
#include "platform/base/paths.h"
#include "platform/base/tests/other_user.h"

namespace record_safety_test {

namespace fs = std::filesystem;
using namespace ledger;
using namespace std::chrono_literals;
using Bytes = std::vector<unsigned char>;

constexpr auto kMaster = static_cast<std::int32_t>(kMasterRecordSize);
constexpr auto kGradebook = static_cast<std::int32_t>(kGradebookRecordSize);

std::string code_for(int i) {
  char text[16];
  std::snprintf(text, sizeof text, "S%05d", i * 10);  // gaps for codes inserted later
  return text;
}

Bytes plain_record(std::string_view code, std::size_t size, std::string_view name = {}) {
  Bytes r(size, 0);
  set_record_text(r, kNameOffset, kNameSize,
                  name.empty() ? "Name of " + std::string(code) : std::string(name));
  set_record_text(r, kCodeOffset, kCodeSize, code);
  set_record_text(r, kSectionOffset, kSectionSize, "101");
  if (size == kGradebookRecordSize) {
    std::memset(r.data() + kGradeFieldsOffset, kEmptyGradeFieldByte,
                kGradeFieldCount * kGradeFieldSize);
    std::memcpy(r.data() + kGradeFieldsOffset + 3 * kGradeFieldSize, "0090", kGradeFieldSize);
    store_u32(r.data() + cert_slot_offset(0, 17), 20260101);
  }
  return r;
}

// The bytes of a record file holding `codes` in the given order.
Bytes file_bytes(const std::vector<std::string>& codes, std::size_t size) {
  Bytes out(kCountSize + codes.size() * size);
  store_u32(out.data(), static_cast<std::uint32_t>(codes.size()));
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const Bytes r = plain_record(codes[i], size);
    encr_data(kRecordKeyPhrase, r.data(), out.data() + kCountSize + i * size, size);
  }
  return out;
}

Bytes slurp(const std::string& native) {
  std::ifstream in(native, std::ios::binary | std::ios::ate);
  Bytes bytes(in ? static_cast<std::size_t>(in.tellg()) : 0);
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

void spit(const std::string& native, const Bytes& bytes) {
  std::ofstream out(native, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// The codes of a file's records in file order (empty when the length is not
// 4 + count x size).
std::vector<std::string> codes_in(const Bytes& bytes, std::size_t size, bool* whole) {
  std::vector<std::string> codes;
  const std::uint32_t count = bytes.size() >= 4 ? load_u32(bytes.data()) : 0;
  *whole = bytes.size() == kCountSize + std::size_t(count) * size;
  if (!*whole) return codes;
  unsigned char code[kCodeSize];
  for (std::uint32_t i = 0; i < count; ++i)
    codes.emplace_back(scrambled_code(bytes.data() + kCountSize + std::size_t(i) * size, code));
  return codes;
}

class RecordSafety : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root_.isValid());
    ::setenv("MARLOWICK_DRIVE_C", root_.path().toStdString().c_str(), 1);
    fs::create_directories(native("C:\\CLASS\\"));
    retry_ = set_record_retry({300ms, 20ms, nullptr});
    sync_ = set_record_sync(false);  // kills, not power cuts: the page cache keeps what was written
    // Synced changes take their sync steps, but what a power cut keeps is
    // modelled from the steps: a real sync would only cost time.
    device_sync_ = set_record_device_sync(false);
  }
  void TearDown() override {
    set_record_retry(retry_);
    set_record_sync(sync_);
    set_record_device_sync(device_sync_);
    set_record_write_probe(nullptr);
  }
  static std::string native(const std::string& windows) {
    return platform::paths::nativePath(windows);
  }

  QTemporaryDir root_;
  RecordRetry retry_;
  bool sync_ = true;
  bool device_sync_ = true;
};

// ---- A damaged file is found before any write ----

TEST_F(RecordSafety, DamagedCountOrOrderIsRefusedAndNoByteChanges) {
  const std::string path = "C:\\CLASS\\mfile";
  const std::vector<std::string> codes = {"B200", "C300", "D400", "E500"};
  struct Damage {
    const char* what;
    std::function<void(Bytes&)> apply;
    bool reads_fail;  // a look-up fails too (the order only matters to writers)
  };
  const Damage damages[] = {
      {"count 0 with records present", [](Bytes& b) { store_u32(b.data(), 0); }, true},
      {"count one too low", [](Bytes& b) { store_u32(b.data(), load_u32(b.data()) - 1); }, true},
      {"count five too high", [](Bytes& b) { store_u32(b.data(), load_u32(b.data()) + 5); }, true},
      {"last record cut short", [](Bytes& b) { b.resize(b.size() - kMasterRecordSize / 2); }, true},
      {"a count without its records", [](Bytes& b) { b.resize(3); }, true},
      {"first two swapped",
       [](Bytes& b) {
         std::swap_ranges(b.begin() + 4, b.begin() + 4 + kMaster, b.begin() + 4 + kMaster);
       },
       false},
      {"a duplicated code",
       [](Bytes& b) { std::copy_n(b.begin() + 4, kMaster, b.begin() + 4 + kMaster); }, false},
  };
  struct Call {
    const char* what;
    std::function<std::int32_t()> run;
    bool writes;
  };
  auto fresh = plain_record("A100", kMasterRecordSize);
  auto known = plain_record("D400", kMasterRecordSize, "Changed, Name");
  auto probe = plain_record("D400", kMasterRecordSize);
  const Call calls[] = {
      {"get_rec by code",
       [&] { return get_rec(probe.data(), path.c_str(), nullptr, nullptr, kKeyByCode, kMaster); },
       false},
      {"goto_rec",
       [&] {
         std::int32_t p = 0;
         return goto_rec(probe.data(), path.c_str(), nullptr, &p, 1, kMaster);
       },
       false},
      {"save_rec inserting",
       [&] { return save_rec(fresh.data(), path.c_str(), nullptr, nullptr, kMaster); }, true},
      {"save_rec overwriting",
       [&] { return save_rec(known.data(), path.c_str(), nullptr, nullptr, kMaster); }, true},
      {"insert_rec",
       [&] { return insert_rec(fresh.data(), path.c_str(), nullptr, nullptr, kMaster); }, true},
      {"del_rec",
       [&] { return del_rec("D400", path.c_str(), nullptr, nullptr, kKeyByCode, kMaster); }, true},
      {"update_rec",
       [&] {
         auto r = known;
         return update_rec(r.data(), path.c_str(), kMaster, [](unsigned char*) { return true; });
       },
       true},
  };
  for (const Damage& damage : damages) {
    Bytes damaged = file_bytes(codes, kMasterRecordSize);
    damage.apply(damaged);
    for (const Call& call : calls) {
      SCOPED_TRACE(std::string(damage.what) + ", " + call.what);
      spit(native(path), damaged);
      const std::int32_t result = call.run();
      if (call.writes || damage.reads_fail)
        EXPECT_EQ(result, kRecIoError);
      else
        EXPECT_GE(result, kRecFound);
      EXPECT_EQ(slurp(native(path)), damaged);
      EXPECT_FALSE(journal_present(native(path)));
    }
  }
  // The gradebook's purge is refused the same way.
  const std::string book = "C:\\CLASS\\gradeboo.517";
  Bytes damaged = file_bytes(codes, kGradebookRecordSize);
  store_u32(damaged.data(), 3);
  spit(native(book), damaged);
  const std::int32_t fields[] = {0};
  EXPECT_EQ(purge_fields(book.c_str(), fields, 1), kRecIoError);
  EXPECT_EQ(slurp(native(book)), damaged);
}

TEST_F(RecordSafety, AFileTooLargeForAClassIsRefusedAtOnce) {
  const std::string path = "C:\\CLASS\\mfile";
  // Consistent with its count, but far more students than a class has; the
  // file is sparse, so nothing is read to find that out.
  const std::uint32_t count = kMaxRecordCount + 1;
  {
    std::ofstream out(native(path), std::ios::binary);
    unsigned char bytes[4];
    store_u32(bytes, count);
    out.write(reinterpret_cast<const char*>(bytes), 4);
  }
  fs::resize_file(native(path), kCountSize + std::uint64_t(count) * kMasterRecordSize);
  auto r = plain_record("A1", kMasterRecordSize);
  EXPECT_EQ(get_rec(r.data(), path.c_str(), nullptr, nullptr, kKeyByName, kMaster), kRecIoError);
  EXPECT_EQ(save_rec(r.data(), path.c_str(), nullptr, nullptr, kMaster), kRecIoError);
  EXPECT_EQ(fs::file_size(native(path)), kCountSize + std::uint64_t(count) * kMasterRecordSize);
}

TEST_F(RecordSafety, AFolderOrAFifoInPlaceOfAFileIsReportedAtOnce) {
  platform::FakeClock fake;
  set_record_retry({10000ms, 100ms, &fake});
  fs::create_directories(native("C:\\CLASS\\") + "mfile");
  ASSERT_EQ(::mkfifo((native("C:\\CLASS\\") + "gradeboo.517").c_str(), 0666), 0);
  auto r = plain_record("A1", kMasterRecordSize);
  for (const char* path : {"C:\\CLASS\\mfile", "C:\\CLASS\\gradeboo.517"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(get_rec(r.data(), path, nullptr, nullptr, kKeyByCode, kMaster), kRecIoError);
    EXPECT_EQ(save_rec(r.data(), path, nullptr, nullptr, kMaster), kRecIoError);
  }
  EXPECT_EQ(fake.slept(), 0ms);
}

// ---- Journal ----

TEST_F(RecordSafety, AnIncompleteOrPlantedJournalIsRemovedWithoutTouchingTheFile) {
  const std::string path = "C:\\CLASS\\mfile";
  const Bytes before = file_bytes({"B200", "C300"}, kMasterRecordSize);
  const std::string journal = journal_path(native(path));
  const std::string victim = native("C:\\CLASS\\") + "victim";
  struct Case {
    const char* what;
    std::function<void()> plant;
  };
  const Case cases[] = {
      {"a journal cut before its end mark",
       [&] {
         spit(journal, Bytes{'M', 'W', 'K', 'J', 'R', 'N', 'L', '1', 0, 0, 0, 0, 0, 0, 0, 0});
       }},
      {"garbage", [&] { spit(journal, Bytes(1000, 0x5a)); }},
      {"a link to another file",
       [&] {
         spit(victim, Bytes(10, 'v'));
         ASSERT_EQ(::symlink(victim.c_str(), journal.c_str()), 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    spit(native(path), before);
    c.plant();
    auto r = plain_record("C300", kMasterRecordSize);
    EXPECT_EQ(get_rec(r.data(), path.c_str(), nullptr, nullptr, kKeyByCode, kMaster), kRecFound);
    EXPECT_EQ(slurp(native(path)), before);
    std::error_code ignored;
    EXPECT_FALSE(fs::exists(fs::symlink_status(journal, ignored)));
  }
  EXPECT_EQ(slurp(victim), Bytes(10, 'v'));
}

// ---- Whose journal is applied ----

bool run_killed_at(int step, const std::function<void()>& op);

// A whole rollback journal of the current kind: the file's length before the
// change and the ranges to write back.
Bytes rollback_journal(std::int64_t length,
                       const std::vector<std::pair<std::int64_t, Bytes>>& ranges) {
  Bytes journal(24);
  std::memcpy(journal.data(), "MWKJRNL1", 8);
  journal_io::put_u64(journal.data() + 8, static_cast<std::uint64_t>(length));
  journal_io::put_u64(journal.data() + 16, ranges.size());
  for (const auto& [offset, bytes] : ranges) {
    Bytes head(16);
    journal_io::put_u64(head.data(), static_cast<std::uint64_t>(offset));
    journal_io::put_u64(head.data() + 8, bytes.size());
    journal.insert(journal.end(), head.begin(), head.end());
    journal.insert(journal.end(), bytes.begin(), bytes.end());
  }
  journal_io::Checksum checksum;
  checksum.add(journal.data(), journal.size());
  Bytes trailer(16);
  journal_io::put_u64(trailer.data(), checksum.value());
  std::memcpy(trailer.data() + 8, "MWKJEND1", 8);
  journal.insert(journal.end(), trailer.begin(), trailer.end());
  return journal;
}

Bytes scrambled(const Bytes& plain) {
  Bytes out(plain.size());
  encr_data(kRecordKeyPhrase, plain.data(), out.data(), out.size());
  return out;
}

std::string file_text(const std::string& native) {
  const Bytes bytes = slurp(native);
  return std::string(bytes.begin(), bytes.end());
}

// Tests that act as other accounts of the machine (the tests' own), who
// may pass through the private root to the class folder.
class OtherAccounts : public RecordSafety {
 protected:
  void SetUp() override {
    RecordSafety::SetUp();
    if (const std::string why = test_support::otherUserUnavailable(); !why.empty())
      GTEST_SKIP() << why;
    fs::permissions(root_.path().toStdString(),
                    fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  }
};

// A class folder that other users of the machine may write into (as a shared
// class folder is), with a gradebook of this user's, and the library's trace
// on, so that what the library refuses can be read.
class ForeignJournal : public OtherAccounts {
 protected:
  void SetUp() override {
    OtherAccounts::SetUp();
    if (IsSkipped()) return;
    fs::permissions(native("C:\\CLASS\\"), fs::perms::all);
    before_ = file_bytes({"B200", "C300", "D400"}, kGradebookRecordSize);
    spit(native(book_), before_);
    fs::permissions(native(book_), fs::perms::owner_read | fs::perms::owner_write |
                                       fs::perms::group_read | fs::perms::others_read);
    SetDebug(1, "C:\\CLASS\\trace.txt");
  }
  void TearDown() override {
    SetDebug(0, nullptr);
    RecordSafety::TearDown();
  }
  // Another user writes a journal beside the gradebook.
  bool plant(const Bytes& journal) {
    const std::string at = journal_path(native(book_));
    return test_support::asOtherUser([&] {
      spit(at, journal);
      return fs::exists(at);
    });
  }
  std::string trace() const { return file_text(native("C:\\CLASS\\trace.txt")); }

  const std::string book_ = "C:\\CLASS\\gradeboo.517";
  Bytes before_;
};

// A journal whose owner could not have written the gradebook (another user
// with the right to create files in the class folder) could say anything
// about another student's record: it is set aside, never applied, and the
// gradebook is read and written as it is.
TEST_F(ForeignJournal, AJournalThatAnotherUserPlantedIsSetAside) {
  const std::int64_t second = record_offset(1, kGradebookRecordSize);
  const std::int64_t terabyte = std::int64_t(1) << 40;
  struct Case {
    const char* what;
    Bytes journal;
  };
  const Case cases[] = {
      {"a whole journal that changes another student's record",
       rollback_journal(static_cast<std::int64_t>(before_.size()),
                        {{second, scrambled(plain_record("C300", kGradebookRecordSize,
                                                         "Changed, By Another"))}})},
      {"a whole journal that grows the gradebook to a terabyte",
       rollback_journal(terabyte - 4096, {{terabyte - 8192, Bytes(16, 'x')}})},
      {"an incomplete journal", Bytes(1000, 0x5a)},
  };
  const std::string who = "belongs to user " + std::to_string(test_support::kOtherUser);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(plant(c.journal));
    auto r = plain_record("C300", kGradebookRecordSize);
    EXPECT_EQ(get_rec(r.data(), book_.c_str(), nullptr, nullptr, kKeyByCode, kGradebook),
              kRecFound);
    EXPECT_EQ(record_name(r.data()), "Name of C300");
    EXPECT_EQ(slurp(native(book_)), before_);
    EXPECT_FALSE(journal_present(native(book_))) << "set aside";
    EXPECT_NE(trace().find(who + ", who may not write the file"), std::string::npos) << trace();
    EXPECT_NE(trace().find("set aside"), std::string::npos) << trace();
  }
}

// The student that plants a journal may not write the gradebook: the journal
// is the student's own, but it cannot belong to a write of the file, so the
// student reads the gradebook as it is.
TEST_F(ForeignJournal, AnOpenerThatMayNotWriteTheFileAppliesNoJournal) {
  const Bytes journal = rollback_journal(
      static_cast<std::int64_t>(before_.size()),
      {{record_offset(1, kGradebookRecordSize),
        scrambled(plain_record("C300", kGradebookRecordSize, "Changed, By Myself"))}});
  const std::string path = book_;
  const std::string at = journal_path(native(book_));
  EXPECT_TRUE(test_support::asOtherUser([&] {
    spit(at, journal);
    auto r = plain_record("C300", kGradebookRecordSize);
    return get_rec(r.data(), path.c_str(), nullptr, nullptr, kKeyByCode, kGradebook) == kRecFound &&
           record_name(r.data()) == "Name of C300";
  }));
  EXPECT_EQ(slurp(native(book_)), before_);
}

// A change of the gradebook's owner was interrupted; another user who may
// write the gradebook (it is open to every writer of the class) completes the
// recovery: the owner's journal is trusted.
TEST_F(ForeignJournal, TheOwnersJournalIsAppliedByAnotherWriter) {
  Bytes changed = before_;
  const std::int64_t second = record_offset(1, kGradebookRecordSize);
  const Bytes half = scrambled(plain_record("C300", kGradebookRecordSize, "Half, Written"));
  std::copy(half.begin(), half.end(), changed.begin() + second);
  spit(native(book_), changed);
  fs::permissions(native(book_), fs::perms::owner_read | fs::perms::owner_write |
                                     fs::perms::group_read | fs::perms::group_write |
                                     fs::perms::others_read | fs::perms::others_write);
  spit(journal_path(native(book_)),
       rollback_journal(
           static_cast<std::int64_t>(before_.size()),
           {{second, Bytes(before_.begin() + second, before_.begin() + second + kGradebook)}}));
  const std::string path = book_;
  EXPECT_TRUE(test_support::asOtherUser([&] {
    auto r = plain_record("C300", kGradebookRecordSize);
    return get_rec(r.data(), path.c_str(), nullptr, nullptr, kKeyByCode, kGradebook) == kRecFound &&
           record_name(r.data()) == "Name of C300";
  }));
  EXPECT_EQ(slurp(native(book_)), before_);
  EXPECT_FALSE(journal_present(native(book_)));
}

// A journal is decided by what its owner could have done, with accounts of
// the test's own: an instructor who owns the gradebook and two students. A
// journal whose owner may write the gradebook (its owner, or an account the
// gradebook's mode lets write it) is the gradebook's journal: any account
// that may write the gradebook takes the interrupted change back, or
// completes it, also where a folder with the sticky bit lets nobody but its
// owner remove it (it is voided in place). Any other is set aside, never
// applied, never in the way of a look-up.
class JournalOwners : public OtherAccounts {
 protected:
  void SetUp() override {
    OtherAccounts::SetUp();
    if (IsSkipped()) return;
    fs::create_directories(native("C:\\TRACE\\"));
    fs::permissions(native("C:\\TRACE\\"), fs::perms::all);
  }
  void TearDown() override {
    SetDebug(0, nullptr);
    RecordSafety::TearDown();
  }

  const test_support::TestAccount instructor_ = test_support::testAccount(0);
  const test_support::TestAccount student_ = test_support::testAccount(1);
  const test_support::TestAccount other_ = test_support::testAccount(2);
};

TEST_F(JournalOwners, AJournalIsDecidedByWhatItsOwnerCouldHaveDone) {
  using test_support::TestAccount;
  enum class Journal { KilledRegistration, KilledEnrolment, Planted };
  enum class Outcome { RolledBack, Completed, SetAside, StaysUnapplied };
  const TestAccount in_group{student_.uid, instructor_.gid};  // a student of the book's group
  struct Row {
    const char* what;
    mode_t folder_mode;
    bool instructors_folder;  // else root's
    mode_t book_mode;
    TestAccount writer;  // whose journal it is
    Journal journal;
    TestAccount opener;
    Outcome outcome;
    const char* traced;
  };
  const Row rows[] = {
      {"a lab folder: a student's registration killed, another student opens", 01777, false, 0666,
       student_, Journal::KilledRegistration, other_, Outcome::RolledBack, "rolled back"},
      {"a lab folder: a student's enrolment killed, another student opens", 01777, false, 0666,
       student_, Journal::KilledEnrolment, other_, Outcome::Completed, "completed"},
      {"the instructor's folder: a student's registration killed, the instructor opens", 01777,
       true, 0666, student_, Journal::KilledRegistration, instructor_, Outcome::RolledBack,
       "rolled back"},
      {"a student of the gradebook's group killed while registering, the instructor opens", 01777,
       false, 0664, in_group, Journal::KilledRegistration, instructor_, Outcome::RolledBack,
       "rolled back"},
      {"a journal planted by a student who may not write the gradebook", 0777, false, 0644,
       student_, Journal::Planted, instructor_, Outcome::SetAside, "set aside"},
      {"the same in the instructor's folder with the sticky bit", 01777, true, 0644, student_,
       Journal::Planted, instructor_, Outcome::SetAside, "set aside"},
      {"a planted journal of a student outside the gradebook's group", 0777, false, 0664, student_,
       Journal::Planted, instructor_, Outcome::SetAside, "set aside"},
      {"the same in root's folder with the sticky bit, where it cannot be moved", 01777, false,
       0644, student_, Journal::Planted, instructor_, Outcome::StaysUnapplied, "cannot be moved"},
  };
  const std::string book = "C:\\CLASS\\gradeboo.517";
  const std::string folder = native("C:\\CLASS\\");
  const std::string journal = journal_path(native(book));
  const Bytes before = file_bytes({"B200", "C300", "D400", "E500"}, kGradebookRecordSize);
  auto registration = [book] {
    auto r = plain_record("C300", kGradebookRecordSize);
    return update_rec(r.data(), book.c_str(), kGradebook, [](unsigned char* bytes) {
      store_u32(bytes + cert_slot_offset(1, 5), 20261228);
      return true;
    });
  };
  auto enrolment = [book] {
    auto r = plain_record("B250", kGradebookRecordSize);
    return insert_rec(r.data(), book.c_str(), nullptr, nullptr, kGradebook);
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    fs::remove_all(folder);
    fs::create_directories(folder);
    spit(native(book), before);
    ASSERT_EQ(::chown(native(book).c_str(), instructor_.uid, instructor_.gid), 0);
    ASSERT_EQ(::chmod(native(book).c_str(), row.book_mode), 0);
    const uid_t folder_owner = row.instructors_folder ? instructor_.uid : 0;
    ASSERT_EQ(::chown(folder.c_str(), folder_owner, row.instructors_folder ? instructor_.gid : 0),
              0);
    ASSERT_EQ(::chmod(folder.c_str(), row.folder_mode), 0);
    const std::string trace_file = "C:\\TRACE\\" + std::to_string(&row - rows) + ".txt";
    SetDebug(1, trace_file.c_str());
    // The writer's change as it would be without the kill.
    Bytes after = before;
    if (row.journal == Journal::Planted) {
      const Bytes planted = rollback_journal(
          static_cast<std::int64_t>(before.size()),
          {{record_offset(1, kGradebookRecordSize),
            scrambled(plain_record("C300", kGradebookRecordSize, "Changed, By Another"))}});
      ASSERT_TRUE(test_support::asAccount(row.writer, [&] {
        spit(journal, planted);
        return true;
      }));
    } else {
      const auto change = row.journal == Journal::KilledEnrolment ? std::function(enrolment)
                                                                  : std::function(registration);
      ASSERT_TRUE(test_support::asAccount(row.writer, [&] { return change() == kRecFound; }));
      after = slurp(native(book));
      // Killed at the first step that leaves the file changed and the journal there.
      bool interrupted = false;
      for (int step = 0; step < 40 && !interrupted; ++step) {
        spit(native(book), before);
        fs::remove(journal);
        test_support::asAccount(row.writer, [&] { return run_killed_at(step, [&] { change(); }); });
        interrupted = journal_present(native(book)) && slurp(native(book)) != before;
      }
      ASSERT_TRUE(interrupted);
    }
    // The opener looks a student up: never refused, and the gradebook is as
    // it was before the writer's change, or after it.
    EXPECT_TRUE(test_support::asAccount(row.opener, [&] {
      auto r = plain_record("D400", kGradebookRecordSize);
      return get_rec(r.data(), book.c_str(), nullptr, nullptr, kKeyByCode, kGradebook) == kRecFound;
    }));
    EXPECT_EQ(slurp(native(book)), row.outcome == Outcome::Completed ? after : before);
    const bool set_aside = std::any_of(
        fs::directory_iterator(folder), fs::directory_iterator(), [](const fs::directory_entry& e) {
          return e.path().filename().string().ends_with(".set-aside");
        });
    EXPECT_EQ(set_aside, row.outcome == Outcome::SetAside);
    EXPECT_EQ(journal_present(native(book)), row.outcome == Outcome::StaysUnapplied);
    // Then the opener registers: done, but where the planted journal could
    // not be moved (no change can be made beside it).
    const bool registered =
        test_support::asAccount(row.opener, [&] { return registration() == kRecFound; });
    EXPECT_EQ(registered, row.outcome != Outcome::StaysUnapplied);
    const std::string traced = file_text(native(trace_file));
    EXPECT_NE(traced.find(row.traced), std::string::npos)
        << "trace: " << traced << fs::exists(native(trace_file));
    SetDebug(0, nullptr);
  }
}

// A journal of this user's that does not fit the file beside it (it records
// another length, or a move of another file) is refused and stays: applying
// it could grow, cut or scramble the file.
TEST_F(RecordSafety, AJournalThatDoesNotFitTheFileIsRefusedAndStays) {
  const std::string book = "C:\\CLASS\\gradeboo.517";
  const std::string other = "C:\\CLASS\\gradeboo.999";
  const Bytes before = file_bytes({"B200", "C300", "D400"}, kGradebookRecordSize);
  std::vector<std::string> many;
  for (int i = 0; i < 20; ++i) many.push_back(code_for(i));
  const std::int64_t terabyte = std::int64_t(1) << 40;
  SetDebug(1, "C:\\CLASS\\trace.txt");
  struct Case {
    const char* what;
    std::function<void()> plant;
  };
  const Case cases[] = {
      {"a rollback journal of a terabyte",
       [&] {
         spit(journal_path(native(book)),
              rollback_journal(terabyte - 4096, {{terabyte - 8192, Bytes(16, 'x')}}));
       }},
      {"a rollback journal of a file one record shorter and a half",
       [&] {
         spit(journal_path(native(book)),
              rollback_journal(static_cast<std::int64_t>(before.size()) - 3 * kGradebook / 2,
                               {{4, Bytes(16, 'x')}}));
       }},
      {"the move journal of an insertion into another, longer file",
       [&] {
         spit(native(other), file_bytes(many, kGradebookRecordSize));
         auto r = plain_record("S00005", kGradebookRecordSize);
         // Killed with its journal's description whole, before the file changed.
         ASSERT_TRUE(run_killed_at(
             4, [&] { save_rec(r.data(), other.c_str(), nullptr, nullptr, kGradebook); }));
         fs::rename(journal_path(native(other)), journal_path(native(book)));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    spit(native(book), before);
    c.plant();
    auto r = plain_record("C300", kGradebookRecordSize);
    EXPECT_EQ(get_rec(r.data(), book.c_str(), nullptr, nullptr, kKeyByCode, kGradebook),
              kRecIoError);
    ASSERT_EQ(fs::file_size(native(book)), before.size());
    EXPECT_EQ(slurp(native(book)), before);
    EXPECT_TRUE(journal_present(native(book))) << "left in place";
    EXPECT_NE(file_text(native("C:\\CLASS\\trace.txt")).find("not fit"), std::string::npos);
    fs::remove(journal_path(native(book)));
  }
  SetDebug(0, nullptr);
}

// A class folder that cannot be written while its gradebook can: no change
// is made (its journal cannot be made beside the file), every change says
// which folder it is, and a look-up still works. Root ignores permission bits,
// so there the writer is another user who may write the gradebook.
TEST_F(RecordSafety, AFolderThatCannotBeWrittenChangesNothingAndIsNamed) {
  const std::string book = "C:\\CLASS\\gradeboo.517";
  const Bytes before = file_bytes({"B200", "C300", "D400"}, kGradebookRecordSize);
  spit(native(book), before);
  auto changes = [book] {
    bool all = true;
    auto added = plain_record("A100", kGradebookRecordSize);
    auto changed = plain_record("C300", kGradebookRecordSize);
    const std::int32_t results[] = {
        insert_rec(added.data(), book.c_str(), nullptr, nullptr, kGradebook),
        update_rec(changed.data(), book.c_str(), kGradebook,
                   [](unsigned char* r) {
                     set_record_text({r, kGradebookRecordSize}, kNameOffset, kNameSize, "New");
                     return true;
                   }),
        del_rec("B200", book.c_str(), nullptr, nullptr, kKeyByCode, kGradebook)};
    for (const std::int32_t result : results) all = all && result == kRecIoError;
    all = all && record_folder_not_writable() == "C:\\CLASS\\";
    auto r = plain_record("D400", kGradebookRecordSize);
    all = all &&
          get_rec(r.data(), book.c_str(), nullptr, nullptr, kKeyByCode, kGradebook) == kRecFound;
    return all && record_folder_not_writable().empty();
  };
  if (::geteuid() == 0) {
    if (const std::string why = test_support::otherUserUnavailable(); !why.empty())
      GTEST_SKIP() << why;
    fs::permissions(root_.path().toStdString(),
                    fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::permissions(native("C:\\CLASS\\"), fs::perms::owner_all | fs::perms::group_read |
                                               fs::perms::group_exec | fs::perms::others_read |
                                               fs::perms::others_exec);
    fs::permissions(native(book), fs::perms::owner_read | fs::perms::owner_write |
                                      fs::perms::group_read | fs::perms::group_write |
                                      fs::perms::others_read | fs::perms::others_write);
    EXPECT_TRUE(test_support::asOtherUser(changes));
  } else {
    test_support::UnwritableFolder folder(native("C:\\CLASS\\"));
    ASSERT_TRUE(folder.made()) << folder.why();
    EXPECT_TRUE(changes());
  }
  EXPECT_EQ(slurp(native(book)), before);
  EXPECT_FALSE(journal_present(native(book)));
}

// ---- A writer killed at any moment ----

// Set in a child before the operation: the write step at which it kills itself.
int g_kill_step = -1;
void kill_at_step(int step, RecordStep) {
  if (step == g_kill_step) ::raise(SIGKILL);
}

// Runs `op` in a child process that kills itself at write step `step` (or
// never, for -1). True when the child was killed, false when it finished.
bool run_killed_at(int step, const std::function<void()>& op) {
  const pid_t child = ::fork();
  if (child == 0) {
    g_kill_step = step;
    set_record_write_probe(kill_at_step);
    op();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

TEST_F(RecordSafety, EmptyingAFileDropsAnOldJournal) {
  const std::string path = "C:\\CLASS\\mfile";
  spit(native(path), file_bytes({"B200"}, kMasterRecordSize));
  // A writer dies once its journal is complete, before the file changes.
  auto r = plain_record("A100", kMasterRecordSize);
  ASSERT_TRUE(
      run_killed_at(4, [&] { save_rec(r.data(), path.c_str(), nullptr, nullptr, kMaster); }));
  ASSERT_TRUE(journal_present(native(path)));
  ASSERT_EQ(create_record_file(path.c_str()), kRecFound);
  EXPECT_FALSE(journal_present(native(path)));
  std::int32_t count = -1;
  EXPECT_EQ(get_rec(r.data(), path.c_str(), &count, nullptr, kKeyByCode, kMaster), kRecNotFound);
  EXPECT_EQ(count, 0);
}

class KilledWriter : public RecordSafety {
 protected:
  void SetUp() override {
    RecordSafety::SetUp();
    // The tail moves in four blocks (three whole ones), as the tail of a
    // class's file of 2,000 records does in the blocks synced changes use;
    // blocks of a quarter of that size keep the file small.
    block_ = set_record_move_block(std::int64_t(1) << 20);
    for (int i = 0; i < 500; ++i) codes_.push_back(code_for(i));
    original_ = file_bytes(codes_, kGradebookRecordSize);
  }
  void TearDown() override {
    set_record_move_block(block_);
    RecordSafety::TearDown();
  }
  // The file after recovery by the next opener, and its codes in file order.
  Bytes recovered(std::vector<std::string>* codes) {
    auto r = plain_record(codes_[1], kGradebookRecordSize);
    EXPECT_EQ(get_rec(r.data(), book_.c_str(), nullptr, nullptr, kKeyByCode, kGradebook),
              kRecFound);
    EXPECT_FALSE(journal_present(native(book_)));
    Bytes bytes = slurp(native(book_));
    bool whole = false;
    *codes = codes_in(bytes, kGradebookRecordSize, &whole);
    EXPECT_TRUE(whole) << "length is not 4 + count x size";
    return bytes;
  }

  const std::string book_ = "C:\\CLASS\\gradeboo.517";
  std::vector<std::string> codes_;
  Bytes original_;
  std::int64_t block_ = 0;
};

TEST_F(KilledWriter, AtEachWriteBoundaryTheFileIsAsBeforeOrAsAfter) {
  auto inserted = plain_record("S00005", kGradebookRecordSize);  // second place: a long tail moves
  auto changed = plain_record(codes_[3], kGradebookRecordSize, "Changed, Name");
  const std::string removed = codes_[2];
  struct Operation {
    const char* what;
    std::function<void()> run;
  };
  const Operation operations[] = {
      {"insertion",
       [&] { save_rec(inserted.data(), book_.c_str(), nullptr, nullptr, kGradebook); }},
      {"deletion",
       [&] { del_rec(removed.c_str(), book_.c_str(), nullptr, nullptr, kKeyByCode, kGradebook); }},
      {"update", [&] { save_rec(changed.data(), book_.c_str(), nullptr, nullptr, kGradebook); }},
      {"purge",
       [&] {
         const std::int32_t f[] = {3};
         purge_fields(book_.c_str(), f, 1);
       }},
  };
  for (const Operation& op : operations) {
    SCOPED_TRACE(op.what);
    spit(native(book_), original_);
    ASSERT_FALSE(run_killed_at(-1, op.run));
    const Bytes after = slurp(native(book_));
    ASSERT_NE(after, original_);
    int boundaries = 0;
    for (int step = 0;; ++step) {
      spit(native(book_), original_);
      if (!run_killed_at(step, op.run)) break;
      ++boundaries;
      SCOPED_TRACE("killed at step " + std::to_string(step));
      std::vector<std::string> codes;
      const Bytes now = recovered(&codes);
      EXPECT_TRUE(now == original_ || now == after);
      if (step > 100) FAIL() << "no end of the write steps";
    }
    EXPECT_GE(boundaries, 3);
  }
}

TEST_F(KilledWriter, AtRandomMomentsEveryOriginalRecordSurvivesOnce) {
  // The child inserts and deletes records without end until it is killed.
  std::vector<std::string> extra;
  for (int i = 0; i < 8; ++i) extra.push_back(code_for(i * 60) + "5");
  auto churn = [&] {
    set_record_write_probe(nullptr);
    for (std::size_t i = 0;; i = (i + 1) % extra.size()) {
      auto r = plain_record(extra[i], kGradebookRecordSize);
      save_rec(r.data(), book_.c_str(), nullptr, nullptr, kGradebook);
      if (i % 2 == 1) {
        del_rec(extra[i - 1].c_str(), book_.c_str(), nullptr, nullptr, kKeyByCode, kGradebook);
        del_rec(extra[i].c_str(), book_.c_str(), nullptr, nullptr, kKeyByCode, kGradebook);
      }
    }
  };
  // How long one insertion takes here sets the range of the moments.
  spit(native(book_), original_);
  const auto start = std::chrono::steady_clock::now();
  auto r = plain_record(extra[0], kGradebookRecordSize);
  ASSERT_EQ(save_rec(r.data(), book_.c_str(), nullptr, nullptr, kGradebook), kRecFound);
  const auto one = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - start);
  std::mt19937 random(20261217);
  std::uniform_int_distribution<long> moment(0, std::max<long>(1000, one.count() * 2));
  spit(native(book_), original_);
  for (int trial = 0; trial < 20; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    const pid_t child = ::fork();
    if (child == 0) {
      churn();
      ::_exit(0);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    std::vector<std::string> now;
    recovered(&now);
    std::map<std::string, int> seen;
    for (const auto& code : now) ++seen[code];
    for (const auto& code : codes_) EXPECT_EQ(seen[code], 1) << code;
    for (const auto& [code, times] : seen) {
      EXPECT_EQ(times, 1) << code;
      EXPECT_TRUE(std::binary_search(codes_.begin(), codes_.end(), code) ||
                  std::find(extra.begin(), extra.end(), code) != extra.end())
          << code;
    }
    EXPECT_TRUE(std::is_sorted(now.begin(), now.end()));
  }
  // Writing goes on from whatever state the last kill left.
  auto last = plain_record("S99999", kGradebookRecordSize);
  EXPECT_EQ(save_rec(last.data(), book_.c_str(), nullptr, nullptr, kGradebook), kRecFound);
}

// ---- The move journal of insertions and deletions ----

// What lies on disk at one moment: the record file and its journal (absent
// when `journal_there` is false).
struct DiskState {
  Bytes file, journal;
  bool journal_there = false;
  bool operator==(const DiskState&) const = default;
};

// A small master file whose tail moves in many small blocks, so that every
// kind of write step of a move comes up several times.
class MoveJournal : public RecordSafety {
 protected:
  void SetUp() override {
    RecordSafety::SetUp();
    block_ = set_record_move_block(1000);  // not a multiple of the record size
    for (int i = 0; i < 60; ++i) codes_.push_back(code_for(i));
    original_ = file_bytes(codes_, kMasterRecordSize);
  }
  void TearDown() override {
    set_record_move_block(block_);
    RecordSafety::TearDown();
  }
  std::string journal() const { return journal_path(native(path_)); }
  DiskState state() const {
    DiskState now{slurp(native(path_)), {}, fs::exists(journal())};
    if (now.journal_there) now.journal = slurp(journal());
    return now;
  }
  void put(const DiskState& s) const {
    spit(native(path_), s.file);
    std::error_code ignored;
    fs::remove(journal(), ignored);
    if (s.journal_there) spit(journal(), s.journal);
  }
  // The next opener recovers; the file must then be the original or `after`
  // exactly, and no journal is left (but a void one, which counts as none).
  void expect_recovered(const Bytes& after) const {
    auto r = plain_record(codes_[5], kMasterRecordSize);
    EXPECT_EQ(get_rec(r.data(), path_.c_str(), nullptr, nullptr, kKeyByCode, kMaster), kRecFound);
    EXPECT_FALSE(journal_present(native(path_)));
    const Bytes now = slurp(native(path_));
    EXPECT_TRUE(now == original_ || now == after)
        << (now.size() == original_.size() ? "same length as before" : "another length");
  }

  const std::string path_ = "C:\\CLASS\\mfile";
  std::vector<std::string> codes_;
  Bytes original_;
  std::int64_t block_ = 0;
};

// One step's write torn: of the bytes that differ between the states before
// and after the step, only some reached the file (the front, the back, or
// every other 64 bytes); an extending write may not have extended it yet.
std::vector<Bytes> torn_between(const Bytes& before, const Bytes& after) {
  const std::size_t longest = std::max(before.size(), after.size());
  auto byte_of = [](const Bytes& b, std::size_t i) { return i < b.size() ? b[i] : 0; };
  std::size_t lo = longest, hi = 0;
  for (std::size_t i = 0; i < longest; ++i)
    if (byte_of(before, i) != byte_of(after, i) || i >= before.size() || i >= after.size()) {
      lo = std::min(lo, i);
      hi = i + 1;
    }
  if (lo >= hi) return {};
  const std::size_t mid = lo + (hi - lo) / 2;
  std::vector<Bytes> torn;
  auto mix = [&](auto take_new, std::size_t length) {
    Bytes out(length);
    for (std::size_t i = 0; i < length; ++i)
      out[i] = take_new(i) ? byte_of(after, i) : byte_of(before, i);
    torn.push_back(std::move(out));
  };
  mix([&](std::size_t i) { return i < mid; }, std::max(before.size(), std::min(after.size(), mid)));
  mix([&](std::size_t i) { return i >= mid; }, after.size());
  mix([&](std::size_t i) { return (i - lo) / 64 % 2 == 0; }, after.size());
  return torn;
}

TEST_F(MoveJournal, AKillOrATornWriteAtAnyStepLeavesTheFileAsBeforeOrAsAfter) {
  auto early = plain_record("S00005", kMasterRecordSize);  // second place: the tail moves
  auto last = plain_record("S99999", kMasterRecordSize);   // at the end: nothing moves
  struct Operation {
    const char* what;
    bool sync;
    std::function<void()> run;
  };
  const Operation operations[] = {
      {"insertion", false,
       [&] { save_rec(early.data(), path_.c_str(), nullptr, nullptr, kMaster); }},
      {"insertion, synced", true,
       [&] { save_rec(early.data(), path_.c_str(), nullptr, nullptr, kMaster); }},
      {"insertion at the end", false,
       [&] { save_rec(last.data(), path_.c_str(), nullptr, nullptr, kMaster); }},
      {"deletion", false,
       [&] { del_rec(codes_[1].c_str(), path_.c_str(), nullptr, nullptr, kKeyByCode, kMaster); }},
      {"deletion, synced", true,
       [&] { del_rec(codes_[1].c_str(), path_.c_str(), nullptr, nullptr, kKeyByCode, kMaster); }},
      {"deletion of the last", false,
       [&] {
         del_rec(codes_.back().c_str(), path_.c_str(), nullptr, nullptr, kKeyByCode, kMaster);
       }},
  };
  for (const Operation& op : operations) {
    SCOPED_TRACE(op.what);
    set_record_sync(op.sync);
    put({original_, {}, false});
    ASSERT_FALSE(run_killed_at(-1, op.run));
    const Bytes after = slurp(native(path_));
    ASSERT_NE(after, original_);
    // The state on disk before each write step, up to the end of the change.
    std::vector<DiskState> states;
    for (int step = 0;; ++step) {
      put({original_, {}, false});
      const bool killed = run_killed_at(step, op.run);
      states.push_back(state());
      if (!killed) break;
      ASSERT_LT(step, 200) << "no end of the write steps";
    }
    EXPECT_GE(states.size(), 5u);
    for (std::size_t step = 0; step + 1 < states.size(); ++step) {
      SCOPED_TRACE("killed at step " + std::to_string(step));
      put(states[step]);
      expect_recovered(after);
      // The step's own write torn, in the record file or in the journal.
      const DiskState& a = states[step];
      const DiskState& b = states[step + 1];
      for (const Bytes& file : torn_between(a.file, b.file)) {
        put({file, a.journal, a.journal_there});
        expect_recovered(after);
      }
      if (a.journal_there && b.journal_there)
        for (const Bytes& journal : torn_between(a.journal, b.journal)) {
          put({a.file, journal, true});
          expect_recovered(after);
        }
    }
  }
}

// The kinds of the write steps of one run of an operation, in order.
std::vector<RecordStep> g_steps;
void record_step(int, RecordStep kind) { g_steps.push_back(kind); }

TEST_F(MoveJournal, APowerCutAtAnyStepLeavesTheFileAsBeforeOrAsAfter) {
  // Synced, a file's writes since its last sync may or may not have reached
  // the device, each file on its own: after a cut at step k the record file
  // holds what it held after any step since its last sync, and so does the
  // journal (which may be missing while its folder was not synced yet).
  set_record_sync(true);
  auto early = plain_record("S00005", kMasterRecordSize);
  auto changed = plain_record(codes_[3], kMasterRecordSize, "Changed, Name");
  struct Operation {
    const char* what;
    std::function<void()> run;
  };
  const Operation operations[] = {
      {"insertion", [&] { save_rec(early.data(), path_.c_str(), nullptr, nullptr, kMaster); }},
      {"deletion",
       [&] { del_rec(codes_[1].c_str(), path_.c_str(), nullptr, nullptr, kKeyByCode, kMaster); }},
      {"update", [&] { save_rec(changed.data(), path_.c_str(), nullptr, nullptr, kMaster); }},
  };
  for (const Operation& op : operations) {
    SCOPED_TRACE(op.what);
    put({original_, {}, false});
    g_steps.clear();
    set_record_write_probe(record_step);
    op.run();
    set_record_write_probe(nullptr);
    const Bytes after = slurp(native(path_));
    ASSERT_NE(after, original_);
    std::vector<DiskState> states;  // before each step, and at the end
    for (std::size_t step = 0; step <= g_steps.size(); ++step) {
      put({original_, {}, false});
      run_killed_at(static_cast<int>(step), op.run);
      states.push_back(state());
    }
    ASSERT_EQ(states.back().file, after);
    // The recoveries run to their end: their own syncs do not matter here.
    set_record_sync(false);
    int cases = 0;
    for (std::size_t cut = 0; cut < states.size(); ++cut) {
      SCOPED_TRACE("power cut before step " + std::to_string(cut));
      std::size_t file_from = 0, journal_from = 0;
      bool folder_synced = false;
      for (std::size_t step = 0; step < cut; ++step) {
        if (g_steps[step] == RecordStep::FileSync) file_from = step + 1;
        if (g_steps[step] == RecordStep::JournalSync) journal_from = step + 1;
        if (g_steps[step] == RecordStep::FolderSync) folder_synced = true;
      }
      std::vector<DiskState> journals(states.begin() + journal_from, states.begin() + cut + 1);
      if (!folder_synced) journals.push_back({});
      for (std::size_t f = file_from; f <= cut; ++f)
        for (const DiskState& j : journals) {
          put({states[f].file, j.journal, j.journal_there});
          expect_recovered(after);
          ++cases;
        }
    }
    EXPECT_GT(cases, static_cast<int>(states.size()));
    set_record_sync(true);
  }
}

TEST_F(MoveJournal, ANextOpenerKilledWhileCompletingAChangeIsCompletedByTheOneAfter) {
  auto early = plain_record("S00005", kMasterRecordSize);
  const std::string removed = codes_[1];
  struct Operation {
    const char* what;
    std::function<void()> run;
    int kill_at;  // a step in the middle of the move
  };
  const Operation operations[] = {
      {"insertion", [&] { save_rec(early.data(), path_.c_str(), nullptr, nullptr, kMaster); }, 9},
      {"deletion",
       [&] { del_rec(removed.c_str(), path_.c_str(), nullptr, nullptr, kKeyByCode, kMaster); }, 9},
  };
  auto open_and_recover = [&] {
    auto r = plain_record(codes_[5], kMasterRecordSize);
    get_rec(r.data(), path_.c_str(), nullptr, nullptr, kKeyByCode, kMaster);
  };
  for (const Operation& op : operations) {
    SCOPED_TRACE(op.what);
    put({original_, {}, false});
    ASSERT_FALSE(run_killed_at(-1, op.run));
    const Bytes after = slurp(native(path_));
    put({original_, {}, false});
    ASSERT_TRUE(run_killed_at(op.kill_at, op.run));
    const DiskState interrupted = state();
    ASSERT_TRUE(interrupted.journal_there);
    int boundaries = 0;
    for (int step = 0;; ++step) {
      put(interrupted);
      if (!run_killed_at(step, open_and_recover)) break;
      ++boundaries;
      SCOPED_TRACE("the next opener killed at step " + std::to_string(step));
      expect_recovered(after);
      ASSERT_LT(step, 200) << "no end of the write steps";
    }
    EXPECT_GE(boundaries, 4);
  }
}

TEST_F(MoveJournal, AJournalOfTheOlderKindThatCopiedTheTailIsStillRolledBack) {
  // An insertion of the build before this one died after moving the tail:
  // its journal holds the count and the whole tail, and the file is changed.
  const std::int64_t at = record_offset(1, kMasterRecordSize);
  const Bytes tail(original_.begin() + at, original_.end());
  Bytes journal(24);
  std::memcpy(journal.data(), "MWKJRNL1", 8);
  journal_io::put_u64(journal.data() + 8, original_.size());
  journal_io::put_u64(journal.data() + 16, 2);
  auto range = [&](std::int64_t offset, const Bytes& bytes) {
    Bytes head(16);
    journal_io::put_u64(head.data(), static_cast<std::uint64_t>(offset));
    journal_io::put_u64(head.data() + 8, bytes.size());
    journal.insert(journal.end(), head.begin(), head.end());
    journal.insert(journal.end(), bytes.begin(), bytes.end());
  };
  range(0, Bytes(original_.begin(), original_.begin() + 4));
  range(at, tail);
  journal_io::Checksum checksum;
  checksum.add(journal.data(), journal.size());
  Bytes trailer(16);
  journal_io::put_u64(trailer.data(), checksum.value());
  std::memcpy(trailer.data() + 8, "MWKJEND1", 8);
  journal.insert(journal.end(), trailer.begin(), trailer.end());
  Bytes changed = original_;
  changed.insert(changed.begin() + at + kMaster / 2, tail.begin(), tail.begin() + kMaster / 2);
  store_u32(changed.data(), static_cast<std::uint32_t>(codes_.size() + 1));
  put({changed, journal, true});
  expect_recovered(original_);
  EXPECT_EQ(slurp(native(path_)), original_);
}

// ---- Waiting writers keep their turn ----

void slow_step(int, RecordStep) { std::this_thread::sleep_for(200us); }

TEST_F(RecordSafety, SixteenWritersOfAHundredInsertionsAreNeverRefused) {
  const std::string path = "C:\\CLASS\\mfile";
  std::vector<std::string> start;
  for (int i = 0; i < 200; ++i) start.push_back(code_for(i));
  spit(native(path), file_bytes(start, kMasterRecordSize));
  set_record_retry({10000ms, 100ms, nullptr});  // the real rule on the real clock
  constexpr int kWriters = 16, kInsertions = 100;
  std::vector<pid_t> children;
  for (int w = 0; w < kWriters; ++w) {
    const pid_t child = ::fork();
    if (child == 0) {
      // Each step of a write takes a little while, as on a network folder,
      // so that the writers wait for each other all the time.
      set_record_write_probe(slow_step);
      int refused = 0;
      for (int i = 0; i < kInsertions; ++i) {
        char code[16];
        std::snprintf(code, sizeof code, "W%02d%03d", w, i);
        auto r = plain_record(code, kMasterRecordSize);
        if (insert_rec(r.data(), path.c_str(), nullptr, nullptr, kMaster) != kRecFound) ++refused;
      }
      ::_exit(std::min(refused, 100));
    }
    children.push_back(child);
  }
  int refused = 0;
  for (const pid_t child : children) {
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    refused += WEXITSTATUS(status);
  }
  EXPECT_EQ(refused, 0);
  bool whole = false;
  const auto codes = codes_in(slurp(native(path)), kMasterRecordSize, &whole);
  EXPECT_TRUE(whole);
  EXPECT_EQ(codes.size(), start.size() + kWriters * kInsertions);
  EXPECT_TRUE(std::adjacent_find(codes.begin(), codes.end(), [](const auto& a, const auto& b) {
                return a >= b;
              }) == codes.end());
}

// ---- A commit that a power cut cannot take back ----

// The journal's removal is on the device before a change returns: after the
// file's sync and the journal's removal comes a sync of its folder, or a power
// cut could bring the journal back and the next opener would take back a
// change that was reported done.
TEST_F(RecordSafety, AChangeReturnsOnlyOnceTheRemovalOfItsJournalIsSynced) {
  set_record_sync(true);
  const std::string path = "C:\\CLASS\\mfile";
  auto added = plain_record("B250", kMasterRecordSize);
  auto changed = plain_record("C300", kMasterRecordSize, "Changed, Name");
  struct Operation {
    const char* what;
    std::function<std::int32_t()> run;
  };
  const Operation operations[] = {
      {"update", [&] { return save_rec(changed.data(), path.c_str(), nullptr, nullptr, kMaster); }},
      {"insertion",
       [&] { return save_rec(added.data(), path.c_str(), nullptr, nullptr, kMaster); }},
      {"deletion",
       [&] { return del_rec("D400", path.c_str(), nullptr, nullptr, kKeyByCode, kMaster); }},
  };
  for (const Operation& op : operations) {
    SCOPED_TRACE(op.what);
    spit(native(path), file_bytes({"B200", "C300", "D400"}, kMasterRecordSize));
    g_steps.clear();
    set_record_write_probe(record_step);
    EXPECT_EQ(op.run(), kRecFound);
    set_record_write_probe(nullptr);
    ASSERT_GE(g_steps.size(), 3u);
    const std::vector<RecordStep> last(g_steps.end() - 3, g_steps.end());
    EXPECT_EQ(last, (std::vector<RecordStep>{RecordStep::FileSync, RecordStep::JournalRemove,
                                             RecordStep::FolderSync}));
  }
}

// ---- A full disk, a read-only file system ----

// Runs `body` in a child process with a mount namespace of its own, in which
// the class folder is a small file system (tmpfs of `bytes` bytes) that the
// child makes; what the body finds wrong comes back as text. Empty: all
// well; "skip: ..." where no such file system can be made here.
std::string in_small_file_system(const std::string& folder, std::size_t bytes,
                                 const std::function<std::string()>& body) {
  int out[2];
  if (::pipe(out) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(out[0]);
    std::string report;
    const std::string size = "size=" + std::to_string(bytes);
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", folder.c_str(), "tmpfs", 0, size.c_str()) != 0)
      report = std::string("skip: no file system of the test's own: ") + std::strerror(errno);
    else
      report = body();
    const bool sent =
        ::write(out[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
    ::_exit(sent ? 0 : 1);
  }
  ::close(out[1]);
  std::string report;
  char chunk[4096];
  for (ssize_t n; (n = ::read(out[0], chunk, sizeof chunk)) > 0;) report.append(chunk, n);
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) report += " (the child failed)";
  return report;
}

// A full class disk during a change: every byte the change will write (its
// journal and the file's growth) is taken before the first byte of the file
// changes, so a change that meets a full disk fails before anything changes,
// is taken back whole, and leaves the section usable; once there is room
// again, the next opener finds the file as the writer was told it is.
TEST_F(RecordSafety, AFullDiskFailsAChangeBeforeTheFileChanges) {
  if (const std::string why = test_support::otherUserUnavailable(); !why.empty())
    GTEST_SKIP() << "mounting a small file system needs root: " << why;
  const std::string folder = native("C:\\CLASS\\");
  const std::string book = "C:\\CLASS\\gradeboo.517";
  std::vector<std::string> codes;
  for (int i = 0; i < 60; ++i) codes.push_back(code_for(i));
  const Bytes before = file_bytes(codes, kGradebookRecordSize);
  auto early = plain_record("S00005", kGradebookRecordSize);  // the whole tail moves
  auto changed = plain_record(codes[7], kGradebookRecordSize, "Changed, Name");
  struct Operation {
    const char* what;
    std::function<std::int32_t()> run;
  };
  const Operation operations[] = {
      {"insertion",
       [&] { return insert_rec(early.data(), book.c_str(), nullptr, nullptr, kGradebook); }},
      {"deletion",
       [&] {
         return del_rec(codes[1].c_str(), book.c_str(), nullptr, nullptr, kKeyByCode, kGradebook);
       }},
      {"update",
       [&] { return save_rec(changed.data(), book.c_str(), nullptr, nullptr, kGradebook); }},
      {"purge",
       [&] {
         const std::int32_t fields[] = {3};
         return purge_fields(book.c_str(), fields, 1);
       }},
  };
  const std::string report = in_small_file_system(folder, std::size_t(2) << 20, [&] {
    set_record_sync(true);
    // Blocks of a sixth of the tail: the journal grows block by block.
    set_record_move_block(64 << 10);
    const std::string filler = folder + "filler";
    std::string found;
    for (const Operation& op : operations) {
      spit(native(book), before);
      if (op.run() != kRecFound) return std::string(op.what) + ": fails with room to spare";
      const Bytes after = slurp(native(book));
      // From no room at all to enough, a page at a time.
      for (std::size_t room = 0; room <= (160u << 10); room += 4096) {
        const std::string at =
            std::string(op.what) + " with " + std::to_string(room) + " bytes free: ";
        std::error_code ignored;
        fs::remove(filler, ignored);
        fs::remove(journal_path(native(book)), ignored);
        spit(native(book), before);
        struct statvfs space {};
        if (::statvfs(folder.c_str(), &space) != 0) return at + "no statvfs";
        const std::size_t free_now = space.f_bavail * space.f_frsize;
        if (free_now < room) continue;
        spit(filler, Bytes(free_now - room, 'f'));
        const std::int32_t result = op.run();
        const Bytes now = slurp(native(book));
        if (result == kRecFound ? now != after : now != before)
          found += at + "the file is not as the writer was told (" + std::to_string(result) + "); ";
        if (result != kRecFound && journal_present(native(book)))
          found += at + "a journal is left; ";
        auto probe = plain_record(codes[20], kGradebookRecordSize);
        if (get_rec(probe.data(), book.c_str(), nullptr, nullptr, kKeyByCode, kGradebook) !=
            kRecFound)
          found += at + "the section cannot be read while the disk is full; ";
        fs::remove(filler, ignored);
        if (get_rec(probe.data(), book.c_str(), nullptr, nullptr, kKeyByCode, kGradebook) !=
                kRecFound ||
            slurp(native(book)) != now)
          found += at + "the next opener changed the file once there was room; ";
      }
    }
    return found;
  });
  if (report.starts_with("skip: ")) GTEST_SKIP() << report;
  EXPECT_EQ(report, "");
}

// A write step that fails (an error of the device) fails the change whole:
// what the writer is told is what the file says, no journal is left, and the
// section stays usable.
int g_failing_step = -1;
int fail_at_step(int step, RecordStep) { return step == g_failing_step ? EIO : 0; }

TEST_F(MoveJournal, AFailedWriteStepIsTakenBackWholeOrTheChangeIsWhole) {
  set_record_sync(true);
  auto early = plain_record("S00005", kMasterRecordSize);
  auto changed = plain_record(codes_[3], kMasterRecordSize, "Changed, Name");
  struct Operation {
    const char* what;
    std::function<std::int32_t()> run;
  };
  const Operation operations[] = {
      {"insertion",
       [&] { return save_rec(early.data(), path_.c_str(), nullptr, nullptr, kMaster); }},
      {"deletion",
       [&] {
         return del_rec(codes_[1].c_str(), path_.c_str(), nullptr, nullptr, kKeyByCode, kMaster);
       }},
      {"update",
       [&] { return save_rec(changed.data(), path_.c_str(), nullptr, nullptr, kMaster); }},
  };
  for (const Operation& op : operations) {
    SCOPED_TRACE(op.what);
    put({original_, {}, false});
    g_steps.clear();
    set_record_write_probe(record_step);
    ASSERT_EQ(op.run(), kRecFound);
    set_record_write_probe(nullptr);
    const Bytes after = slurp(native(path_));
    const std::size_t steps = g_steps.size();
    set_record_write_fault(fail_at_step);
    for (std::size_t step = 0; step < steps; ++step) {
      SCOPED_TRACE("failing step " + std::to_string(step));
      put({original_, {}, false});
      g_failing_step = static_cast<int>(step);
      const std::int32_t result = op.run();
      g_failing_step = -1;
      EXPECT_EQ(slurp(native(path_)), result == kRecFound ? after : original_) << result;
      EXPECT_FALSE(journal_present(native(path_)) && result != kRecFound);
      expect_recovered(after);
      EXPECT_EQ(slurp(native(path_)), result == kRecFound ? after : original_);
    }
    set_record_write_fault(nullptr);
  }
}

// A class folder on a file system mounted read-only is named in words the
// student can pass on, as a folder without the right to write it is, and by
// its full name also when the path is relative to the current folder.
TEST_F(RecordSafety, AReadOnlyFileSystemNamesTheFullClassFolder) {
  if (const std::string why = test_support::otherUserUnavailable(); !why.empty())
    GTEST_SKIP() << "mounting a file system needs root: " << why;
  const std::string folder = native("C:\\CLASS\\");
  const Bytes before = file_bytes({"B200", "C300"}, kMasterRecordSize);
  const std::string report = in_small_file_system(folder, std::size_t(1) << 20, [&] {
    spit(native("C:\\CLASS\\mfile"), before);
    if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
      return std::string("skip: cannot mount read-only: ") + std::strerror(errno);
    if (::chdir(native("C:\\").c_str()) != 0) return std::string("no chdir");
    std::string found;
    auto added = plain_record("A100", kMasterRecordSize);
    for (const char* path : {"C:\\CLASS\\mfile", "CLASS\\mfile"}) {
      const std::string at = std::string(path) + ": ";
      if (insert_rec(added.data(), path, nullptr, nullptr, kMaster) != kRecIoError)
        found += at + "a change was not refused; ";
      if (record_folder_not_writable() != "C:\\CLASS\\")
        found += at + "named \"" + record_folder_not_writable() + "\"; ";
      auto r = plain_record("C300", kMasterRecordSize);
      if (get_rec(r.data(), path, nullptr, nullptr, kKeyByCode, kMaster) != kRecFound)
        found += at + "a look-up failed; ";
    }
    return found;
  });
  if (report.starts_with("skip: ")) GTEST_SKIP() << report;
  EXPECT_EQ(report, "");
  EXPECT_EQ(folder_not_writable_text("C:\\CLASS\\"),
            "The class folder C:\\CLASS\\ cannot be written; ask your instructor.");
}

}  // namespace record_safety_test
