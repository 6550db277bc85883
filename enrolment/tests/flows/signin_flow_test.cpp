// The sign-in's decision table, driven through scripted answers over class
// folders written by the class-record writer.
#include <cstring>

#include "enrolment/src/datapaths.h"
#include "enrolment/src/record_file_layout.h"
#include "enrolment/src/shared_record.h"
#include "enrolment/src/signin.h"
#include "enrolment/tests/flows/signin_fixture.h"
#include "platform/base/paths.h"
#include "platform/base/sharedfile.h"

namespace signin_flow_test {

using namespace ledger;
using flows::Record;
namespace fs = std::filesystem;

// Fills in and confirms the sign-in dialog. The name and code are the ones add_student plans and
// the record helpers look up, so they must change together. Tests that go on to enrolment queue
// the further answers behind these.
const std::vector<QString> kAnnLee = {"field:First name=Ann", "field:Last name=Lee",
                                      "field:Student code=S100", "OK"};

// Runs GetNameNum over a planned class folder. A test first adjusts plan_, then calls write_class,
// queues its answers and signs in; what it checks is the result, the transcript and the records
// read back from the files. In these tests -1 is a refusal and other results are the series of the
// section, or 0 without one.
class SignIn : public flows::ClassFolder {
 protected:
  std::int32_t sign_in() {
    // The buffers are members without initial values, so they are cleared for each call and hold
    // nothing but what GetNameNum puts there.
    std::memset(name_, 0, sizeof name_);
    std::memset(code_, 0, sizeof code_);
    std::memset(path_, 0, sizeof path_);
    return GetNameNum(nullptr, name_, code_, path_, 29);
  }
  // Changes just the plan, so it has to come before write_class to have an effect on the files.
  void add_student(classroom::Enrolled where, const std::string& professor = "Pat Demo",
                   const std::string& section = "102") {
    classroom::Student s;
    s.name = "Ann Lee";
    s.code = "S100";
    s.professor = professor;
    s.section = section;
    s.where = where;
    plan_.students.push_back(s);
  }
  // A file held open as another program would hold it.
  platform::SharedFile hold(const std::string& windows_path, platform::ShareAccess access) {
    // The file stays held for as long as the returned object lives, so the caller must keep it in
    // a variable while signing in. A failed open is reported here, as the test would otherwise run
    // without the obstacle it is about.
    platform::OpenStatus status;
    platform::SharedFile f =
        platform::SharedFile::open(platform::paths::nativePath(windows_path), {access}, &status);
    EXPECT_EQ(status, platform::OpenStatus::Ok) << windows_path;
    return f;
  }
  // Empty when the file has no record for the code, which is how the tests check that nothing was
  // enrolled.
  Record master_record() { return read(master_path(), "S100", kMasterRecordSize); }
  Record gradebook_record(const std::string& professor = "Pat Demo") {
    return read(gradebook_of(professor), "S100", kGradebookRecordSize);
  }

  char name_[50], code_[50], path_[255];
};

TEST_F(SignIn, WithoutEnrollSwitchNothingIsTouched) {
  plan_.enroll = false;
  write_class();
  // Relative to the class folder, which write_class has just made the current directory.
  const std::string before = slurp("HELP/HELP/mfile");
  answers(kAnnLee);
  EXPECT_EQ(sign_in(), 0);
  EXPECT_STREQ(name_, "Ann Lee");
  EXPECT_STREQ(code_, "S100");
  // With enrolment off, the path handed back is the current directory in Windows form with a
  // closing backslash.
  const std::string cwd = platform::paths::currentDirectoryWindows() + "\\";
  EXPECT_EQ(std::string(path_), cwd);
  char n[50], c[50], p[255];
  // Starts at -1, so the 0 expected below must have been written by get_student_details.
  std::int32_t series = -1;
  EXPECT_EQ(get_student_details(n, c, p, &series), 1);
  EXPECT_STREQ(n, "Ann Lee");
  EXPECT_EQ(series, 0);
  EXPECT_EQ(slurp("HELP/HELP/mfile"), before);
  EXPECT_FALSE(was_shown("Select your Professor."));
}

TEST_F(SignIn, NewStudentIsEnrolled) {
  write_class();
  answers(kAnnLee);
  // One answer list for the whole enrolment: professor, section, Yes to the check of the choice,
  // and OK to the box that confirms it.
  answers({"field:10001=Pat Demo", "OK", "field:10001=Section 102", "OK", "Yes", "OK"});
  // The plan gives section 102 of Pat Demo the series 2; the same number must end up in the shared
  // student data.
  EXPECT_EQ(sign_in(), 2) << transcript_text();
  EXPECT_TRUE(was_shown("Professor Pat Demo, Section #102"));
  EXPECT_TRUE(was_shown("You are enrolled in class section #102."));
  const Record m = master_record();
  ASSERT_FALSE(m.empty());
  // Entered as "Ann Lee" but filed with the last name first.
  EXPECT_EQ(text(m, kNameOffset, kNameSize), "Lee, Ann");
  EXPECT_EQ(text(m, kMasterProfessorOffset, kMasterProfessorSize), "Pat Demo");
  EXPECT_EQ(text(m, kSectionOffset, kSectionSize), "102");
  const Record g = gradebook_record();
  ASSERT_FALSE(g.empty());
  EXPECT_EQ(text(g, kSectionOffset, kSectionSize), "102");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(g.data()) + kGradeFieldsOffset, 4), "aaaa");
  // A new record starts with its first certificate slot at zero.
  EXPECT_EQ(load_u32(g.data() + cert_slot_offset(0, 0)), 0u);
  EXPECT_EQ(shared_student_data().gbSeries, 2);
}

// Nothing may be written until the choice is confirmed. The first round picks Pat Demo and ends in
// No, so that gradebook must stay without a record, and the second round decides the result: 1,
// the series of section 2A.
TEST_F(SignIn, NoInCheckChoiceStartsAgainFromTheProfessors) {
  write_class();
  answers(kAnnLee);
  answers({"field:10001=Pat Demo", "OK", "field:10001=Section 101", "OK", "No",
           "field:10001=Lee Park", "OK", "field:10001=Section 2A", "OK", "Yes", "OK"});
  EXPECT_EQ(sign_in(), 1) << transcript_text();
  EXPECT_EQ(text(master_record(), kMasterProfessorOffset, kMasterProfessorSize), "Lee Park");
  EXPECT_TRUE(gradebook_record("Pat Demo").empty());
  EXPECT_FALSE(gradebook_record("Lee Park").empty());
}

// The student is let in with series 0 and the name is kept in the shared data, but neither file
// gets a record.
TEST_F(SignIn, NoneOfTheAboveEnrolsNothing) {
  write_class();
  answers(kAnnLee);
  answers({"field:10001=None of the above", "OK", "Yes"});
  EXPECT_EQ(sign_in(), 0) << transcript_text();
  EXPECT_TRUE(master_record().empty());
  EXPECT_TRUE(gradebook_record().empty());
  EXPECT_FALSE(was_shown("Your enrollment has been registered."));
  EXPECT_STREQ(shared_student_data().gbStudentName, "Ann Lee");
}

// Cancels at the choice of a professor, after the sign-in dialog itself was accepted.
TEST_F(SignIn, CancelInEnrollRefuses) {
  write_class();
  answers(kAnnLee);
  answers({"Cancel"});
  EXPECT_EQ(sign_in(), -1);
  EXPECT_TRUE(master_record().empty());
}

TEST_F(SignIn, CancelInTheSignInDialogRefuses) {
  write_class();
  answers({"Cancel"});
  EXPECT_EQ(sign_in(), -1);
  // SetUp resets the shared data, so the empty name shows that a cancelled dialog stores nothing.
  EXPECT_STREQ(shared_student_data().gbStudentName, "");
}

// The dialog keeps its earlier entries between attempts, so each round types just what changes;
// "Ann" is entered once and is still there at the end. "Ann " with 40 letters makes 44 characters
// against a limit of 38, and a code of 35 is one more than the 34 allowed. Each refusal needs one
// extra OK for its box.
TEST_F(SignIn, EntriesThatCannotBeUsedAreAskedAgain) {
  plan_.enroll = false;
  write_class();
  answers({"field:First name=Ann", "field:Student code=S100", "OK",
           "OK",                                               // no last name, then its box
           "field:Last name=" + QString(40, 'x'), "OK", "OK",  // too long a name
           "field:Last name=Lee", "field:Student code=" + QString(35, '1'), "OK", "OK",
           "field:Student code=S100", "OK"});
  EXPECT_EQ(sign_in(), 0) << transcript_text();
  EXPECT_TRUE(was_shown("Please enter your last name."));
  EXPECT_TRUE(was_shown("Your name may have at most 38 characters."));
  EXPECT_TRUE(was_shown("Your student code may have at most 34 characters."));
  EXPECT_STREQ(name_, "Ann Lee");
}

// No professor or section is scripted, because both are taken from the gradebook record and copied
// to the master file. The result 4 is the series of section 103.
TEST_F(SignIn, OnlyInAGradebookRepairsTheMasterFile) {
  add_student(classroom::Enrolled::GradebookOnly, "Pat Demo", "103");
  write_class();
  answers(kAnnLee);
  EXPECT_EQ(sign_in(), 4) << transcript_text();
  const Record m = master_record();
  ASSERT_FALSE(m.empty());
  EXPECT_EQ(text(m, kMasterProfessorOffset, kMasterProfessorSize), "Pat Demo");
  EXPECT_EQ(text(m, kSectionOffset, kSectionSize), "103");
  EXPECT_EQ(text(m, kNameOffset, kNameSize), "Lee, Ann");
}

// The opposite repair: the master record names the professor and section, and the missing
// gradebook record is made from it.
TEST_F(SignIn, OnlyInTheMasterFileRepairsTheGradebook) {
  add_student(classroom::Enrolled::MasterOnly, "Lee Park", "2A");
  write_class();
  answers(kAnnLee);
  EXPECT_EQ(sign_in(), 1) << transcript_text();
  const Record g = gradebook_record("Lee Park");
  ASSERT_FALSE(g.empty());
  EXPECT_EQ(text(g, kSectionOffset, kSectionSize), "2A");
}

TEST_F(SignIn, InBothNothingIsRepaired) {
  add_student(classroom::Enrolled::Both, "Pat Demo", "102");
  // Puts a result into the gradebook, so that a record replaced by a fresh one would change the
  // bytes compared at the end.
  classroom::Slot slot{"S100", 2, 17, 20250101};
  plan_.cert_slots.push_back(slot);
  write_class();
  const std::string gradebook =
      slurp(fs::path("HELP/HELP/DEMO") / ("gradeboo." + name_code("Pat Demo")));
  answers(kAnnLee);
  EXPECT_EQ(sign_in(), 2) << transcript_text();
  EXPECT_EQ(slurp(fs::path("HELP/HELP/DEMO") / ("gradeboo." + name_code("Pat Demo"))), gradebook);
}

// A kind of damage the class writer is asked to make, and the message the sign-in must then show.
struct AccessCase {
  const char* damage;
  const char* message;
};

class SignInAccess : public SignIn, public ::testing::WithParamInterface<AccessCase> {};

// The student is in both files, so the refusal comes from the damage and not from a missing
// enrolment. The extra OK closes the error box.
TEST_P(SignInAccess, ErrorIsShownAndRefused) {
  add_student(classroom::Enrolled::Both);
  plan_.damage = {GetParam().damage};
  write_class();
  answers(kAnnLee);
  answers({"OK"});
  EXPECT_EQ(sign_in(), -1);
  EXPECT_TRUE(was_shown(GetParam().message)) << transcript_text();
}

// Each damage has a message of its own: a master file that is absent, one that is too short, and a
// missing DBPATH.ENC.
INSTANTIATE_TEST_SUITE_P(Damage, SignInAccess,
                         ::testing::Values(AccessCase{"no-master", "Error finding master file!"},
                                           AccessCase{"short-master",
                                                      "Error accessing master file!"},
                                           AccessCase{"no-dbpath", "Error opening DBPATH.ENC!"}));

// The file is held for writing until the test ends, so even the first look-up fails and no
// professor is offered.
TEST_F(SignIn, BusyMasterFile) {
  write_class();
  auto held = hold(master_path(), platform::ShareAccess::Write);
  answers(kAnnLee);
  answers({"OK"});
  EXPECT_EQ(sign_in(), -1);
  EXPECT_TRUE(was_shown("Error opening master file!")) << transcript_text();
}

// A gradebook that cannot be opened must not be taken for one that is missing or lacks the
// student, or a new record could replace existing results. The planned slot gives the file such a
// result to lose.
TEST_F(SignIn, BusyGradebookIsNeverOverwritten) {
  add_student(classroom::Enrolled::Both, "Pat Demo", "102");
  plan_.cert_slots.push_back({"S100", 0, 17, 20250101});
  write_class();
  const std::string path = gradebook_of("Pat Demo");
  const fs::path native = platform::paths::nativePath(path);
  const std::string before = slurp(native);
  {
    // Held within the inner block, so the file is released again before its bytes are read for the
    // comparison.
    auto held = hold(path, platform::ShareAccess::Write);
    answers(kAnnLee);
    answers({"OK"});
    EXPECT_EQ(sign_in(), -1);
    EXPECT_TRUE(was_shown("Error opening gradebook file!")) << transcript_text();
  }
  EXPECT_EQ(slurp(native), before);
}

// Enrolment writes the gradebook first and the master file second. When the second write fails,
// the first has to be undone, or the student would be left in one file.
TEST_F(SignIn, FailedMasterWriteTakesTheGradebookRecordBack) {
  write_class();
  // Another reader keeps writers out of the master file: the look-up works,
  // the write does not.
  auto reader = hold(master_path(), platform::ShareAccess::Read);
  answers(kAnnLee);
  answers({"field:10001=Pat Demo", "OK", "field:10001=Section 102", "OK", "Yes", "OK"});
  EXPECT_EQ(sign_in(), -1);
  EXPECT_TRUE(was_shown("Error opening master file!")) << transcript_text();
  EXPECT_FALSE(was_shown("Your enrollment has been registered."));
  reader.close();
  EXPECT_TRUE(gradebook_record().empty());
  EXPECT_TRUE(master_record().empty());
}

// Calls enroll directly, without dialogs or a class folder. The steps share two files and build on
// each other, so their order matters.
TEST(Enroll, Results) {
  // enroll itself over files made here.
  char pattern[] = "/tmp/enrol2-enroll-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const fs::path dir = pattern;
  const std::string master = (dir / "mfile").string(), gradebook = (dir / "gradeboo.123").string();
  ASSERT_EQ(create_record_file(master.c_str()), kRecFound);
  ASSERT_EQ(create_record_file(gradebook.c_str()), kRecFound);
  char professor[64] = {}, section[16] = {};
  // Leaves no record behind: the next call uses the same code S1 and still gets kEnrolled.
  EXPECT_EQ(enroll("Ann Lee", "S1", "None of the above", "0", master.c_str(), gradebook.c_str(),
                   professor, section),
            kEnrollNoneOfTheAbove);
  EXPECT_EQ(enroll("Ann Lee", "S1", "Pat Demo", "101", master.c_str(), gradebook.c_str(), professor,
                   section),
            kEnrolled);
  // S1 is already on file, so the new choice is turned down and the two output buffers receive the
  // stored professor and section, Pat Demo and 101, not Lee Park and 2A.
  EXPECT_EQ(enroll("Ann Lee", "S1", "Lee Park", "2A", master.c_str(), gradebook.c_str(), professor,
                   section),
            kAlreadyEnrolled);
  EXPECT_STREQ(professor, "Pat Demo");
  EXPECT_STREQ(section, "101");
  // The code is new but the master path names a file that was not created, so the enrolment cannot
  // be completed.
  EXPECT_EQ(enroll("Bob Stone", "S2", "Pat Demo", "101", (dir / "none").c_str(), gradebook.c_str(),
                   professor, section),
            kEnrollWriteFailed);
  std::error_code ignored;
  fs::remove_all(dir, ignored);
}

}  // namespace signin_flow_test
