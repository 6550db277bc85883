// The SECTION file a new student's enrolment needs: missing or unreadable, the
// sign-in says so at once instead of offering an empty professor list.
#include <cstring>

#include "enrolment/src/signin.h"
#include "enrolment/tests/flows/signin_fixture.h"

namespace signin_section_file_test {

using namespace ledger;
namespace fs = std::filesystem;

const std::vector<QString> kAnnLee = {"field:First name=Ann", "field:Last name=Lee",
                                      "field:Student code=S100", "OK"};

class SectionFile : public flows::ClassFolder {
 protected:
  std::int32_t sign_in() {
    char name[50] = {}, code[50] = {}, path[255] = {};
    return GetNameNum(nullptr, name, code, path, 29);
  }
};

struct SectionCase {
  const char* what;
  void (*damage)();
  const char* message;
  const char* caption;
};

class SectionFileDamage : public SectionFile, public ::testing::WithParamInterface<SectionCase> {};

TEST_P(SectionFileDamage, NewStudentIsToldWhy) {
  write_class();
  fs::remove("SECTION");
  GetParam().damage();
  answers(kAnnLee);
  answers({"OK"});
  EXPECT_EQ(sign_in(), -1);
  const std::vector<flows::Shown> all = shown();
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(all.back().text, GetParam().message) << transcript_text();
  EXPECT_EQ(all.back().title, GetParam().caption);
  EXPECT_FALSE(was_shown("Select your Professor."));
  EXPECT_TRUE(read(master_path(), "S100", kMasterRecordSize).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Damage, SectionFileDamage,
    ::testing::Values(SectionCase{"missing", [] {},
                                  "File SECTION was not found. Contact the System Administrator.",
                                  "File not found"},
                      SectionCase{"a folder", [] { fs::create_directory("SECTION"); },
                                  "Could not read SECTION file. Contact the System Administrator.",
                                  "Cannot Read!"}),
    [](const auto& row) { return std::string(row.index == 0 ? "Missing" : "Folder"); });

TEST_F(SectionFile, ReturningStudentDoesNotNeedIt) {
  classroom::Student ann;
  ann.name = "Ann Lee";
  ann.code = "S100";
  ann.professor = "Pat Demo";
  ann.section = "102";
  plan_.students.push_back(ann);
  write_class();
  fs::remove("SECTION");
  answers(kAnnLee);
  EXPECT_EQ(sign_in(), 2) << transcript_text();
}

}  // namespace signin_section_file_test
