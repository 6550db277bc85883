// Who a returning student is: the records name the student, so the name
// typed at the sign-in must be the enrolled one (letter case aside), the
// signed-in name is the name the records hold, and a student with a user ID
// and password gives the password. The certification code is made from the
// signed-in name, so a code saved once still reprints.
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstring>

#include "enrolment/src/catalogue.h"
#include "enrolment/src/cert_print.h"
#include "enrolment/src/cert_save.h"
#include "enrolment/src/certcode.h"
#include "enrolment/src/identity.h"
#include "enrolment/src/ledger_constants.h"
#include "enrolment/src/print_helpers.h"
#include "enrolment/src/record_file_layout.h"
#include "enrolment/src/shared_record.h"
#include "enrolment/src/signin.h"
#include "enrolment/tests/flows/signin_fixture.h"
#include "platform/base/paths.h"
#include "platform/base/tests/other_user.h"

namespace signin_identity_test {

using namespace ledger;
using flows::Record;
namespace fs = std::filesystem;

constexpr std::int32_t kModule = 17;
constexpr const char* kRefused = "This student code is enrolled under another name.";

std::vector<QString> typed(const char* first, const char* last, const char* code) {
  return {QStringLiteral("field:First name=") + first, QStringLiteral("field:Last name=") + last,
          QStringLiteral("field:Student code=") + code, "OK"};
}

struct Details {
  std::int32_t result = -1;
  std::string name, code;
  std::int32_t series = -1;
};

Details details() {
  char name[50] = {}, code[50] = {}, path[255] = {};
  Details d;
  d.result = get_student_details(name, code, path, &d.series);
  d.name = name;
  d.code = code;
  return d;
}

class Identity : public flows::ClassFolder {
 protected:
  void SetUp() override {
    flows::ClassFolder::SetUp();
    mira_.name = "Mira Okafor";
    mira_.code = "S20417";
    mira_.professor = "Pat Demo";
    mira_.section = "102";  // series 2
  }
  void enrol_mira(classroom::Enrolled where = classroom::Enrolled::Both) {
    mira_.where = where;
    plan_.students.push_back(mira_);
    write_class();
  }
  std::int32_t sign_in() {
    std::memset(name_, 0, sizeof name_);
    std::memset(code_, 0, sizeof code_);
    char path[255] = {};
    return GetNameNum(nullptr, name_, code_, path, kProductCode);
  }
  std::string name_in(const std::string& path, const char* code, std::size_t size) {
    return text(read(path, code, size), kNameOffset, kNameSize);
  }

  classroom::Student mira_;
  char name_[50] = {}, code_[50] = {};
};

struct IdentityCase {
  const char* what;
  const char *first, *last, *code;
  std::int32_t result;
  const char* signed_in_name;  // empty: nobody signed in
  const char* signed_in_code;
};

class IdentityTable : public Identity, public ::testing::WithParamInterface<IdentityCase> {};

TEST_P(IdentityTable, SignedInAsTheRecordsSay) {
  const IdentityCase& c = GetParam();
  enrol_mira();
  const std::string master_before = slurp(platform::paths::nativePath(master_path()));
  const std::string gradebook_before = slurp(platform::paths::nativePath(gradebook_of("Pat Demo")));
  answers(typed(c.first, c.last, c.code));
  // A new code enrols a new student with the professor and section chosen.
  answers({"field:10001=Pat Demo", "OK", "field:10001=Section 102", "OK", "Yes", "OK"});
  EXPECT_EQ(sign_in(), c.result) << transcript_text();

  const Details d = details();
  EXPECT_EQ(d.name, c.signed_in_name);
  EXPECT_EQ(d.code, c.signed_in_code);
  EXPECT_EQ(d.result, *c.signed_in_name != '\0' ? 1 : 0);
  if (c.result < 0) {
    EXPECT_TRUE(was_shown(kRefused)) << transcript_text();
    EXPECT_EQ(slurp(platform::paths::nativePath(master_path())), master_before);
    EXPECT_EQ(slurp(platform::paths::nativePath(gradebook_of("Pat Demo"))), gradebook_before);
  } else {
    EXPECT_STREQ(name_, c.signed_in_name);
    EXPECT_STREQ(code_, c.signed_in_code);
    EXPECT_FALSE(was_shown(kRefused));
    EXPECT_EQ(d.series, 2);
  }
  // The enrolled student's record keeps the enrolled name.
  EXPECT_EQ(name_in(master_path(), "S20417", kMasterRecordSize), "Okafor, Mira");
  EXPECT_EQ(name_in(gradebook_of("Pat Demo"), "S20417", kGradebookRecordSize), "Okafor, Mira");
}

INSTANTIATE_TEST_SUITE_P(
    OkaforMira, IdentityTable,
    ::testing::Values(
        IdentityCase{"the enrolled name", "Mira", "Okafor", "S20417", 2, "Mira Okafor", "S20417"},
        IdentityCase{"lower case", "mira", "okafor", "s20417", 2, "Mira Okafor", "S20417"},
        IdentityCase{"another name", "Ann", "Lee", "S20417", -1, "", ""},
        IdentityCase{"name turned round", "Okafor", "Mira", "S20417", -1, "", ""},
        IdentityCase{"the same name with a new code", "Mira", "Okafor", "S30001", 2, "Mira Okafor",
                     "S30001"}),
    [](const auto& row) {
      std::string name;
      for (const char* p = row.param.what; *p != '\0'; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
      return name;
    });

TEST_F(Identity, OnlyInAGradebookTheGradebooksNameDecides) {
  enrol_mira(classroom::Enrolled::GradebookOnly);
  answers(typed("Ann", "Lee", "S20417"));
  answers({"OK"});
  EXPECT_EQ(sign_in(), -1) << transcript_text();
  EXPECT_TRUE(was_shown(kRefused));
  EXPECT_TRUE(read(master_path(), "S20417", kMasterRecordSize).empty());  // nothing repaired

  answers(typed("MIRA", "OKAFOR", "S20417"));
  EXPECT_EQ(sign_in(), 2) << transcript_text();
  EXPECT_EQ(details().name, "Mira Okafor");
  EXPECT_EQ(name_in(master_path(), "S20417", kMasterRecordSize), "Okafor, Mira");
}

TEST_F(Identity, SavedCertificateReprintsWhateverTheCaseTyped) {
  ::setenv("MARLOWICK_PRINT_TO", (root_ / "printed").c_str(), 1);
  enrol_mira();
  answers(typed("Mira", "Okafor", "S20417"));
  ASSERT_EQ(sign_in(), 2) << transcript_text();
  const Details first = details();
  const std::int32_t number = cert_num(first.name.c_str(), kProductCode, kModule, 0);
  std::string code = make_cert_code(number, CodeTimes{15, 10, 30, 2});
  code.resize(40, '\0');
  const std::string data_path = platform::paths::currentDirectoryWindows() + "\\";
  const QString file =
      QString::fromStdString(data_path + saved_cert_file_name(kProductCode, kModule));
  answers({"field:file=" + file, "Save", "OK"});
  ASSERT_EQ(SaveCertificate(nullptr, kProductCode, kModule, 0, data_path.c_str(),
                            first.name.c_str(), 0, 0, code.data()),
            1)
      << transcript_text();

  answers(typed("mira", "okafor", "S20417"));
  ASSERT_EQ(sign_in(), 2) << transcript_text();
  Details again = details();
  EXPECT_EQ(again.name, first.name);
  EXPECT_EQ(cert_num(again.name.c_str(), kProductCode, kModule, 0), number);
  CertFileHandle block = nullptr;
  PrintHandle print = nullptr;
  answers({"field:file=" + file, "Open"});
  EXPECT_EQ(PrintOldCertificate(nullptr, &block, &print, kProductCode, kModule, 0,
                                data_path.c_str(), again.name.data(), again.code.c_str()),
            1)
      << transcript_text();
  free_cert_file_block(&block);
  free_print_block(&print);
  EXPECT_FALSE(was_shown("Your certification code is invalid."));
  ::unsetenv("MARLOWICK_PRINT_TO");
}

// A student with a user ID and password is asked the password when signing
// in by name and code, with the user-ID switch on or off.
class IdentityPassword : public Identity, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    Identity::SetUp();
    plan_.user_ids = GetParam();
    mira_.user_id = "mokafo";
    mira_.password = "tulip";
  }
};

TEST_P(IdentityPassword, RightPasswordSignsIn) {
  enrol_mira();
  answers(typed("Mira", "Okafor", "S20417"));
  answers({"field:3006=tulip", "OK", "Continue"});
  EXPECT_EQ(sign_in(), 2) << transcript_text();
  EXPECT_EQ(details().name, "Mira Okafor");
}

TEST_P(IdentityPassword, WrongPasswordNeverSignsIn) {
  enrol_mira();
  answers(typed("Mira", "Okafor", "S20417"));
  answers({"field:3006=TULIP", "OK", "OK", "Cancel"});
  EXPECT_EQ(sign_in(), -1) << transcript_text();
  EXPECT_TRUE(was_shown("You have entered an incorrect password."));
  EXPECT_EQ(details().result, 0);
}

INSTANTIATE_TEST_SUITE_P(UserIdSwitch, IdentityPassword, ::testing::Bool(),
                         [](const auto& row) { return row.param ? "On" : "Off"; });

// Another user of the machine takes the name of the shared record's folder
// (in /dev/shm, say) with a segment and a lock file inside before the student
// signs in: the record is made elsewhere, private to the student, the student
// signs in, and a second program of the student's finds who is signed in.
TEST_F(Identity, ASharedRecordPlantedByAnotherUserDoesNotStopTheSignIn) {
  if (const std::string why = test_support::otherUserUnavailable(); !why.empty())
    GTEST_SKIP() << why;
  enrol_mira();
  const std::string kept = std::getenv("MARLOWICK_STUDENT_SEGMENT");
  const std::string segment = kept + "-planted";
  const fs::path common = fs::temp_directory_path() / ("everybody-" + segment);
  fs::create_directory(common);
  fs::permissions(common, fs::perms::all | fs::perms::sticky_bit);
  const fs::path planted = common / "runtime";
  ASSERT_TRUE(test_support::asOtherUser([&] {
    std::error_code ignored;
    fs::create_directory(planted, ignored);
    fs::permissions(planted, fs::perms::all, ignored);
    std::ofstream(planted / ("segment-" + segment)) << std::string(8192, '\0');
    std::ofstream(planted / ("segment-" + segment + ".lock")) << "";
    return fs::exists(planted / ("segment-" + segment + ".lock"));
  })) << "the other user could not plant the folder";
  const char* runtime = std::getenv("MARLOWICK_RUNTIME_DIR");
  const std::string kept_runtime = runtime != nullptr ? runtime : "";
  detach_student_data();
  ::setenv("MARLOWICK_RUNTIME_DIR", planted.c_str(), 1);
  ::setenv("MARLOWICK_STUDENT_SEGMENT", segment.c_str(), 1);
  EXPECT_EQ(student_data_problem(), "");
  answers(typed("Mira", "Okafor", "S20417"));
  EXPECT_EQ(sign_in(), 2) << transcript_text();
  EXPECT_FALSE(was_shown("The shared student record cannot be used")) << transcript_text();
  // A second process attaches afresh, as a module started from the index
  // program does, and reads the student.
  const pid_t child = ::fork();
  if (child == 0) {
    detach_student_data();
    attach_student_data();
    const Details d = details();
    ::_exit(d.result == 1 && d.name == "Mira Okafor" && student_data_processes() == 2 ? 0 : 1);
  }
  int status = -1;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the second process sees nobody";
  detach_student_data();
  ::setenv("MARLOWICK_STUDENT_SEGMENT", kept.c_str(), 1);
  if (runtime != nullptr)
    ::setenv("MARLOWICK_RUNTIME_DIR", kept_runtime.c_str(), 1);
  else
    ::unsetenv("MARLOWICK_RUNTIME_DIR");
  fs::remove_all(common);
}

TEST(IdentityNames, EnrolledNameComparison) {
  struct Case {
    const char* typed;
    const char* recorded;
    bool same;
  };
  for (const Case& c :
       {Case{"Mira Okafor", "Okafor, Mira", true}, Case{"mira okafor", "Okafor, Mira", true},
        Case{"Mira  Okafor", "Okafor,Mira", true},
        Case{"Mira Okafor", "Mira Okafor", true},  // a record without a comma
        Case{"Ann Lee", "Okafor, Mira", false}, Case{"Okafor Mira", "Okafor, Mira", false},
        Case{"Mira Okafo", "Okafor, Mira", false}, Case{"", "", false}}) {
    SCOPED_TRACE(std::string(c.typed) + " / " + c.recorded);
    EXPECT_EQ(is_enrolled_name(c.typed, c.recorded), c.same);
  }
  EXPECT_EQ(name_as_signed_in("Okafor, Mira"), "Mira Okafor");
  EXPECT_EQ(name_as_enrolled("Mira Okafor"), "Okafor, Mira");
}

}  // namespace signin_identity_test
