// A master file or gradebook whose count disagrees with its length, or
// whose records are out of order, is found before anything is written: the
// sign-in shows its access message, save_rec gives its error, and no byte of
// either file changes.
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

#include "enrolment/src/record_file.h"
#include "enrolment/src/record_file_layout.h"
#include "enrolment/src/signin.h"
#include "enrolment/tests/flows/signin_fixture.h"
#include "platform/base/paths.h"

namespace damaged_records_test {

using namespace ledger;
namespace fs = std::filesystem;

// One way to spoil a record file. The fixture plans a class, the test writes it, applies one entry
// to the bytes of the chosen file and puts them back, and then one of three calls has to notice.
// The record size is passed in because the master file and the gradebooks have records of
// different widths; the name becomes part of the test's name and also picks out one special
// expectation.
struct Damage {
  const char* name;
  void (*apply)(std::string& bytes, std::size_t size);
};

// The entries work on a four-byte count followed by the records. With the three students of SetUp,
// a count of 3 becomes 0, 2 or 8 while the length stays as it was, and the cut leaves the count at
// 3 but drops half of the last record.
const Damage kDamages[] = {
    {"CountZero", [](std::string& b, std::size_t) { std::memset(b.data(), 0, 4); }},
    {"CountOneLow", [](std::string& b, std::size_t) { --b[0]; }},
    {"CountFiveHigh", [](std::string& b, std::size_t) { b[0] = static_cast<char>(b[0] + 5); }},
    {"LastRecordCut", [](std::string& b, std::size_t size) { b.resize(b.size() - size / 2); }},
    {"FirstTwoSwapped",
     [](std::string& b, std::size_t size) {
       // Exchanges records one and two behind the count, so the codes run B200, A100, C300 while
       // count and length still agree. The file must hold at least two whole records, or the
       // second range would run past the end.
       std::swap_ranges(b.begin() + 4, b.begin() + 4 + static_cast<std::ptrdiff_t>(size),
                        b.begin() + 4 + static_cast<std::ptrdiff_t>(size));
     }},
};

// Decides the damaged path, the record size and the expected message together, so these three have
// to stay in step.
enum class Which { Master, Gradebook };
// case_name uses the numeric value as an index, so the order here must match its table of names.
enum class Call { ReturningSignIn, NewEnrolment, SaveRec };

using Case = std::tuple<int, Which, Call>;

class DamagedRecords : public flows::ClassFolder, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    flows::ClassFolder::SetUp();
    // The returned setting is kept in sync_ and handed back by TearDown, so the change does not
    // carry over into later tests.
    sync_ = set_record_sync(false);
    // Three students of one professor, in both files; A100 sorts first.
    for (const auto& [name, code] :
         {std::pair{"Abe Ames", "A100"}, {"Bea Burr", "B200"}, {"Cal Cole", "C300"}}) {
      classroom::Student s;
      s.name = name;
      s.code = code;
      s.professor = "Pat Demo";
      s.section = "102";
      s.where = classroom::Enrolled::Both;
      plan_.students.push_back(s);
    }
  }
  void TearDown() override {
    set_record_sync(sync_);
    flows::ClassFolder::TearDown();
  }

  static std::string native(const std::string& windows) {
    return platform::paths::nativePath(windows);
  }
  // The temporary stream is closed at the end of the statement, so the bytes are in the file
  // before the test reads it again.
  static void spit(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  }
  // Signs in with the identity, then the further answers.
  std::int32_t sign_in(const char* first, const char* last, const char* code,
                       const std::vector<QString>& then) {
    // Answers are queued before GetNameNum runs, since it opens its dialogs within the call.
    answers({QString("field:First name=") + first, QString("field:Last name=") + last,
             QString("field:Student code=") + code, "OK"});
    answers(then);
    char name[50] = {}, got_code[50] = {}, path[255] = {};
    return GetNameNum(nullptr, name, got_code, path, 29);
  }

  bool sync_ = true;
};

TEST_P(DamagedRecords, FoundBeforeAnyWrite) {
  const auto [damage_index, which, call] = GetParam();
  const Damage& damage = kDamages[damage_index];
  write_class();
  const std::string master = master_path(), book = gradebook_of("Pat Demo");
  const std::string damaged_path = which == Which::Master ? master : book;
  const std::size_t size = which == Which::Master ? kMasterRecordSize : kGradebookRecordSize;
  std::string bytes = slurp(native(damaged_path));
  damage.apply(bytes, size);
  spit(native(damaged_path), bytes);
  // Both files are read after the damage, so the comparison at the end is with the damaged bytes
  // and would also notice a repair.
  const std::string master_before = slurp(native(master)), book_before = slurp(native(book));
  const std::string message =
      which == Which::Master ? "Error accessing master file!" : "Error accessing gradebook file!";
  switch (call) {
    case Call::ReturningSignIn: {
      const std::int32_t result = sign_in("Abe", "Ames", "A100", {"OK"});
      // A failed repair of the master file lets the sign-in go on; every other
      // failure refuses it.
      const bool goes_on = which == Which::Master && std::string(damage.name) == "FirstTwoSwapped";
      // The plan gives section 102 the series 2, which is the result when A100 is let in; -1 is a
      // refusal. The message is expected in either case.
      if (goes_on)
        EXPECT_EQ(result, 2) << transcript_text();
      else
        EXPECT_EQ(result, -1) << transcript_text();
      EXPECT_TRUE(was_shown(message)) << transcript_text();
      break;
    }
    case Call::NewEnrolment:
      EXPECT_EQ(
          sign_in("Zed", "Zee", "Z900",
                  {"field:10001=Pat Demo", "OK", "field:10001=Section 102", "OK", "Yes", "OK"}),
          -1)
          << transcript_text();
      EXPECT_TRUE(was_shown(message)) << transcript_text();
      EXPECT_FALSE(was_shown("Your enrollment has been registered."));
      break;
    case Call::SaveRec: {
      // A100 is in the file and Z900 is not, so both replacing a record and adding one must be
      // refused.
      for (const char* code : {"A100", "Z900"}) {
        std::vector<unsigned char> r(size, 0);
        set_record_text(r, kCodeOffset, kCodeSize, code);
        EXPECT_EQ(save_rec(r.data(), damaged_path.c_str(), nullptr, nullptr,
                           static_cast<std::int32_t>(size)),
                  kRecIoError)
            << code;
      }
      break;
    }
  }
  EXPECT_EQ(slurp(native(master)), master_before);
  EXPECT_EQ(slurp(native(book)), book_before);
}

// Index 0 with Master and SaveRec gives "CountZeroMasterSaveRec". GoogleTest needs these names to
// be unique and free of spaces and punctuation.
std::string case_name(const ::testing::TestParamInfo<Case>& info) {
  const auto [damage, which, call] = info.param;
  static const char* const kCalls[] = {"ReturningSignIn", "NewEnrolment", "SaveRec"};
  return std::string(kDamages[damage].name) + (which == Which::Master ? "Master" : "Gradebook") +
         kCalls[static_cast<int>(call)];
}

// Range leaves out its upper end, so it yields 0 to 4 and must grow along with kDamages. Five
// damages, two files and three calls make 30 tests.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedRecords,
    ::testing::Combine(::testing::Range(0, 5), ::testing::Values(Which::Master, Which::Gradebook),
                       ::testing::Values(Call::ReturningSignIn, Call::NewEnrolment, Call::SaveRec)),
    case_name);

}  // namespace damaged_records_test
