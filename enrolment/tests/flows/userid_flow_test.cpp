// The user-ID rules of the sign-in: unique user IDs, the sign-in by user ID,
// the password asked of a student who signs in by name and code, and a
// cancelled change that puts the old values back into the master file.
#include <cstring>
#include <fstream>

#include "enrolment/src/record_file_layout.h"
#include "enrolment/src/signin.h"
#include "enrolment/src/userid.h"
#include "enrolment/tests/filecovers_scratch.h"
#include "enrolment/tests/flows/signin_fixture.h"
#include "platform/base/paths.h"

namespace userid_flow_test {

using namespace ledger;
using flows::Record;
namespace fs = std::filesystem;

const std::vector<QString> kBobStone = {"field:First name=Bob", "field:Last name=Stone",
                                        "field:Student code=S200", "OK"};
const std::vector<QString> kAnnLee = {"field:First name=Ann", "field:Last name=Lee",
                                      "field:Student code=S100", "OK"};

class UserIds : public flows::ClassFolder {
 protected:
  void SetUp() override {
    flows::ClassFolder::SetUp();
    plan_.user_ids = true;
    classroom::Student ann;
    ann.name = "Ann Lee";
    ann.code = "S100";
    ann.professor = "Pat Demo";
    ann.section = "102";
    ann.user_id = "annl";
    ann.password = "tulip";
    plan_.students.push_back(ann);
  }
  std::int32_t sign_in() {
    char name[50] = {}, code[50] = {}, path[255] = {};
    const std::int32_t result = GetNameNum(nullptr, name, code, path, 29);
    signed_in_code_ = code;
    return result;
  }
  Record master_of(const char* code) { return read(master_path(), code, kMasterRecordSize); }
  std::string user_id_of(const char* code) {
    return text(master_of(code), kMasterUserIdOffset, kMasterUserIdSize);
  }
  std::string password_of(const char* code) {
    return text(master_of(code), kMasterPasswordOffset, kMasterPasswordSize);
  }

  std::string signed_in_code_;
};

TEST_F(UserIds, SwitchNeedsBothFiles) {
  write_class();
  EXPECT_EQ(user_id_switch(), 2);
  scratch::write_file("userid.sw", "0 first line\n");
  EXPECT_EQ(user_id_switch(), 1);
  fs::remove("ENROLL.SW");
  EXPECT_EQ(user_id_switch(), kUserIdOff);
}

TEST_F(UserIds, DuplicateIsRefusedAndTheEntryAskedAgain) {
  write_class();
  answers(kBobStone);
  answers({"field:10001=Pat Demo", "OK", "field:10001=Section 101", "OK", "Yes",  // enrolment
           "Yes",                                                                 // the offer
           "field:1028=annl", "field:1029=rose", "field:1030=rose", "Submit",     // taken
           "OK",  // the duplicate box
           "field:1028=bobs", "field:1029=rose", "field:1030=rose", "Submit", "OK"});
  EXPECT_EQ(sign_in(), 0) << transcript_text();
  EXPECT_TRUE(was_shown("A student is already enrolled with the same userID!"));
  EXPECT_EQ(user_id_of("S200"), "bobs");
  const std::string stored = password_of("S200");
  EXPECT_EQ(stored.size(), kStoredPasswordLength);  // never the password as typed
  EXPECT_NE(stored, "rose");
  EXPECT_TRUE(user_password_matches(stored, "rose"));
  EXPECT_FALSE(user_password_matches(stored, "Rose"));
  EXPECT_EQ(find_user_id(nullptr, "bobs", "rose"), 1);
  EXPECT_EQ(find_user_id(nullptr, "bobs", "tulip"), 0);
  EXPECT_EQ(find_user_id(nullptr, "BOBS", nullptr), 0);  // exact
}

TEST_F(UserIds, VerificationMustMatch) {
  write_class();
  answers(kBobStone);
  answers({"field:10001=Pat Demo", "OK", "field:10001=Section 101", "OK", "Yes", "Yes",
           "field:1028=bobs", "field:1029=rose", "field:1030=rise", "Submit", "OK",
           "field:1030=rose", "Submit", "OK"});
  EXPECT_EQ(sign_in(), 0) << transcript_text();
  EXPECT_TRUE(
      was_shown("You have incorrectly verified your password. Please verify your password again."));
  EXPECT_TRUE(user_password_matches(password_of("S200"), "rose"));
}

TEST_F(UserIds, ReturningStudentSignsInByUserId) {
  write_class();
  answers({"field:User ID=annl", "field:Password=tulip", "OK", "Continue"});
  EXPECT_EQ(sign_in(), 2) << transcript_text();
  EXPECT_EQ(signed_in_code_, "S100");
  EXPECT_STREQ(shared_student_data().gbStudentName, "Ann Lee");
}

// The user-ID look-up reads the master file as the record operations do: a
// file whose length disagrees with its count is not trusted.
TEST_F(UserIds, LookUpRefusesAMasterFileOfTheWrongLength) {
  write_class();
  ASSERT_EQ(find_user_id(nullptr, "annl", "tulip"), 1);
  {
    std::ofstream tail(platform::paths::nativePath(master_path()),
                       std::ios::binary | std::ios::app);
    tail.put('\0');
  }
  EXPECT_EQ(find_user_id(nullptr, "annl", "tulip"), 0);
}

TEST_F(UserIds, WrongPasswordIsAskedAgain) {
  write_class();
  answers({"field:User ID=annl", "field:Password=tulips", "OK", "OK", "Cancel"});
  EXPECT_EQ(sign_in(), -1);
  EXPECT_TRUE(was_shown("The User ID or the Password is not correct.")) << transcript_text();
}

TEST_F(UserIds, SignInByNameAsksForThePasswordBeforeAChange) {
  write_class();
  answers(kAnnLee);
  answers({"field:3006=wrong", "OK", "OK",  // refused, with its box
           "field:3006=tulip", "OK", "Change User ID and Password", "field:1028=ann2",
           "field:1029=daisy", "field:1030=daisy", "Submit"});
  EXPECT_EQ(sign_in(), 2) << transcript_text();
  EXPECT_TRUE(was_shown(
      "You have entered an incorrect password. Please check your password and enter it again."));
  EXPECT_EQ(user_id_of("S100"), "ann2");
  EXPECT_TRUE(user_password_matches(password_of("S100"), "daisy"));
}

TEST_F(UserIds, OwnPreviousUserIdIsAcceptedDuringAChange) {
  write_class();
  answers(kAnnLee);
  answers({"field:3006=tulip", "OK", "Change User ID and Password", "field:1028=annl",
           "field:1029=daisy", "field:1030=daisy", "Submit"});
  EXPECT_EQ(sign_in(), 2) << transcript_text();
  EXPECT_EQ(user_id_of("S100"), "annl");
  EXPECT_TRUE(user_password_matches(password_of("S100"), "daisy"));
}

TEST_F(UserIds, CancelledChangeRestoresTheMasterFile) {
  write_class();
  answers(kAnnLee);
  answers({"field:3006=tulip", "OK", "Change User ID and Password", "Cancel"});
  EXPECT_EQ(sign_in(), 2) << transcript_text();
  EXPECT_EQ(user_id_of("S100"), "annl");
  EXPECT_EQ(password_of("S100"), "tulip");
}

TEST_F(UserIds, CancelInTheContinueQuestionRefuses) {
  write_class();
  answers(kAnnLee);
  answers({"field:3006=tulip", "OK", "Cancel"});
  EXPECT_EQ(sign_in(), -1);
  EXPECT_TRUE(was_shown("Welcome to")) << transcript_text();
}

TEST(UserIdRules, MadeFromTheName) {
  EXPECT_EQ(make_user_id("Stone, Bob"), "BStone");
  EXPECT_EQ(make_user_id("Washington, George"), "GWashi");
  EXPECT_EQ(make_user_id("Li, Ann"), "ALi");
}

}  // namespace userid_flow_test
