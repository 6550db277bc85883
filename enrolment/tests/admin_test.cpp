// Data paths and class administration on a small class folder:
// root\DBPATH.ENC, TCHPATH.ENC, SECTION, ZEPH.SW and root\HELP\HELP with the
// master file and one folder per instructor.
#include "enrolment/src/admin.h"

#include <cstring>
#include <memory>
#include <vector>

#include "enrolment/src/datapaths.h"
#include "enrolment/src/ledger_constants.h"
#include "enrolment/src/password.h"
#include "enrolment/src/record_file.h"
#include "enrolment/src/record_file_layout.h"
#include "enrolment/src/scrambler.h"
#include "enrolment/src/trace_notice.h"
#include "enrolment/tests/filecovers_scratch.h"
#include "platform/base/library.h"
#include "platform/base/paths.h"

namespace admin_test {

using namespace ledger;
namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

struct Student {
  const char* name;
  const char* code;
  const char* section;
};

class ClassFolder : public scratch::Folder {
 protected:
  void SetUp() override {
    scratch::Folder::SetUp();
    previous_ = set_notice_sink([this](const Notice& n) { notices.push_back(n); });
    base = platform::paths::windowsPath(root().string());
    while (!base.empty() && base.back() == '\\') base.pop_back();
    fs::create_directories(root() / "HELP" / "HELP");
    ASSERT_EQ(create_record_file(master().c_str()), kRecFound);
  }
  void TearDown() override {
    set_notice_sink(previous_);
    scratch::Folder::TearDown();
  }

  std::string help() const { return base + "\\HELP\\HELP"; }
  std::string master() const { return help() + "\\mfile"; }
  std::string folder(const char* instructor) const { return help() + "\\" + instructor; }

  void path_file(const char* file,
                 const std::vector<std::pair<std::string, std::string>>& records) {
    std::string bytes;
    for (const auto& [name, dir] : records) bytes += make_path_record(name, dir).value();
    scratch::write_file(root() / file, bytes);
  }

  void gradebook(const std::string& directory, const std::string& code,
                 const std::vector<Student>& students) {
    fs::create_directories(platform::paths::nativePath(directory));
    std::string path = gradebook_path(directory, code);
    ASSERT_EQ(create_record_file(path.c_str()), kRecFound);
    for (const Student& s : students) {
      Bytes r(kGradebookRecordSize, 0);
      set_record_text(r, kNameOffset, kNameSize, s.name);
      set_record_text(r, kCodeOffset, kCodeSize, s.code);
      set_record_text(r, kSectionOffset, kSectionSize, s.section);
      int32_t count, position;
      ASSERT_EQ(save_rec(r.data(), path.c_str(), &count, &position, kGradebookRecordSize),
                kRecFound);
    }
  }

  void enrol(const Student& s, const char* professor, const char* userId = "") {
    Bytes r(kMasterRecordSize, 0);
    set_record_text(r, kNameOffset, kNameSize, s.name);
    set_record_text(r, kCodeOffset, kCodeSize, s.code);
    set_record_text(r, kSectionOffset, kSectionSize, s.section);
    set_record_text(r, kMasterProfessorOffset, kMasterProfessorSize, professor);
    set_record_text(r, kMasterUserIdOffset, kMasterUserIdSize, userId);
    int32_t count, position;
    ASSERT_EQ(save_rec(r.data(), master().c_str(), &count, &position, kMasterRecordSize),
              kRecFound);
  }

  std::vector<std::string> master_codes() {
    std::vector<std::string> codes;
    Bytes r(kMasterRecordSize);
    int32_t count = 0, position = 0;
    if (goto_rec(r.data(), master().c_str(), &count, &position, 0, kMasterRecordSize) < 0)
      return codes;
    for (;;) {
      codes.emplace_back(record_text(r, kCodeOffset, kCodeSize));
      int32_t before = position;
      goto_rec(r.data(), master().c_str(), &count, &position, 1, kMasterRecordSize);
      if (position == before) return codes;
    }
  }

  Bytes master_record(const char* code) {
    Bytes r(kMasterRecordSize, 0);
    set_record_text(r, kCodeOffset, kCodeSize, code);
    int32_t count, position;
    EXPECT_EQ(get_rec(r.data(), master().c_str(), &count, &position, kKeyByCode, kMasterRecordSize),
              kRecFound);
    return r;
  }

  // Two instructors with their students, the path files, SECTION and the product switch file.
  void two_instructors() {
    gradebook(folder("ONE"), name_code("Smith"),
              {{"Lee, Ann", "A100", "S1"}, {"Ng, Bo", "B200", "S1"}, {"Oh, Cy", "C300", "S2"}});
    gradebook(folder("TWO"), name_code("Jones"), {{"Poe, Di", "D400", "T1"}});
    for (const Student& s : {Student{"Lee, Ann", "A100", "S1"}, Student{"Ng, Bo", "B200", "S1"},
                             Student{"Oh, Cy", "C300", "S2"}})
      enrol(s, "Smith");
    enrol({"Poe, Di", "D400", "T1"}, "Jones");
    path_file("DBPATH.ENC", {{"Smith", folder("ONE")}, {"Jones", folder("TWO")}});
    path_file("TCHPATH.ENC", {{"Smith", folder("ONE")}, {"Jones", folder("TWO")}});
    scratch::write_file(root() / "SECTION", "Smith|S1|\r\nS2\r\nJones|T1\r\n");
    scratch::write_file(root() / "ZEPH.SW", "");
  }

  std::string base;
  std::vector<Notice> notices;

 private:
  NoticeSink previous_;
};

TEST(NameCode, Table) {
  EXPECT_EQ(name_code("Smith"), "517");
  EXPECT_EQ(name_code(std::string(10, 'd') + "\x18"), "102");  // 1024
  EXPECT_EQ(name_code("\xc7"), "-57");
  EXPECT_EQ(name_code(""), "0");
  EXPECT_EQ(gradebook_path("C:\\A\\B", "517"), "C:\\A\\B\\gradeboo.517");
  EXPECT_EQ(master_file_for("C:\\A\\HELP\\HELP\\ONE"), "C:\\A\\HELP\\HELP\\mfile");
}

TEST_F(ClassFolder, LookUpsFindInstructorsWithoutRegardToCase) {
  path_file("DBPATH.ENC", {{"Smith", folder("ONE")}, {"Jones", folder("TWO")}});
  char out[kPathOutSize];
  EXPECT_EQ(get_teacher_path("SMITH", out), out);
  EXPECT_EQ(std::string(out), folder("ONE") + "\\gradeboo.517") << "named after the listed name";
  EXPECT_EQ(get_teacher_path("Nobody", out), nullptr);
  EXPECT_STREQ(out, "");
  EXPECT_EQ(get_teacher_dirpath("jones", "DBPATH.ENC", out), out);
  EXPECT_EQ(std::string(out), folder("TWO"));
  EXPECT_EQ(get_teacher_dirpath("", "DBPATH.ENC", out), out);
  EXPECT_EQ(std::string(out), "Smith|" + folder("ONE"));
  EXPECT_EQ(get_mfile_path(out), 1);
  EXPECT_EQ(std::string(out), help() + "\\mfile");
}

TEST_F(ClassFolder, FirstRecordPaths) {
  path_file("TCHPATH.ENC", {{"Smith", folder("ONE")}, {"Jones", folder("TWO")}});
  auto paths = first_instructor_paths("TCHPATH.ENC");
  ASSERT_TRUE(paths);
  EXPECT_EQ(paths->name, "Smith");
  EXPECT_EQ(paths->gradebook, folder("ONE") + "\\gradeboo.517");
  EXPECT_EQ(paths->fieldDefinitions, folder("ONE") + "\\user.def");
  EXPECT_EQ(paths->masterFile, master());
  EXPECT_FALSE(first_instructor_paths("NONE.ENC"));
}

TEST_F(ClassFolder, MasterFilePathWithoutRecordsOrFile) {
  char out[kPathOutSize] = "x";
  EXPECT_EQ(get_mfile_path(out), 0);
  EXPECT_STREQ(out, "");
  // A record whose text has no bar is skipped.
  auto barless = scramble_text(kPathKeyPhrase, "no bar here", kPathRecordSize).value();
  barless.resize(kPathRecordSize, '\0');
  scratch::write_file(root() / "DBPATH.ENC", barless);
  EXPECT_EQ(get_mfile_path(out), 0);
  EXPECT_STREQ(out, "HELP\\HELP\\MFILE");
}

TEST_F(ClassFolder, EraseStudentsDeletesTheGradebooksStudents) {
  two_instructors();
  EXPECT_EQ(erase_students(folder("ONE").c_str(), "517"), 3);
  EXPECT_EQ(master_codes(), (std::vector<std::string>{"D400"}));
  gradebook(folder("EMPTY"), "000", {});
  EXPECT_EQ(erase_students(folder("EMPTY").c_str(), "000"), -1);
  EXPECT_EQ(erase_students(folder("NONE").c_str(), "000"), -1);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].text, "Unable to erase students.");
  EXPECT_EQ(notices[0].title, "Erase Students");
}

TEST_F(ClassFolder, CopyStudentsKeepsUserIdsAndShuffleRebuilds) {
  two_instructors();
  enrol({"Lee, Ann", "a100", "S1"}, "Smith", "ann1");
  EXPECT_EQ(copy_students(folder("ONE").c_str(), folder("ONE").c_str(), "Smith", 1), 3);
  EXPECT_EQ(master_codes(), (std::vector<std::string>{"A100", "B200", "C300", "D400"}));
  Bytes ann = master_record("A100");
  EXPECT_EQ(record_text(ann, kMasterUserIdOffset, kMasterUserIdSize), "ann1");
  EXPECT_EQ(record_text(ann, kMasterProfessorOffset, kMasterProfessorSize), "Smith");
  EXPECT_EQ(copy_students(folder("ONE").c_str(), folder("NONE").c_str(), "Smith", 1), -1);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].title, "Restore");
  EXPECT_EQ(ShuffleGradebook(folder("TWO").c_str(), folder("TWO").c_str(), "Jones", 1), 1);
  EXPECT_EQ(master_codes().size(), 4u);
}

TEST_F(ClassFolder, RemoveTheLastInstructor) {
  two_instructors();
  scratch::write_file(root() / "HELP" / "HELP" / "TWO" / "user.def", "x");
  scratch::write_file(root() / "HELP" / "HELP" / "TWO" / "LATE.FEE", "50");
  auto dbSize = fs::file_size(root() / "DBPATH.ENC");
  auto tchSize = fs::file_size(root() / "TCHPATH.ENC");
  EXPECT_EQ(remove_teacher("jones", (base + "\\DBPATH.ENC").c_str()), 0);
  EXPECT_EQ(fs::file_size(root() / "DBPATH.ENC"), dbSize - 150);
  EXPECT_EQ(fs::file_size(root() / "TCHPATH.ENC"), tchSize - 150);
  EXPECT_EQ(scratch::read_file(root() / "SECTION"), "Smith|S1|\r\nS2\r\n");
  EXPECT_FALSE(fs::exists(root() / "HELP" / "HELP" / "TWO"));
  EXPECT_EQ(master_codes(), (std::vector<std::string>{"A100", "B200", "C300"}));
  EXPECT_TRUE(read_path_file("DBPATH.ENC").size() == 1);
  for (const Notice& n : notices) ADD_FAILURE() << n.title << ": " << n.text;
}

TEST_F(ClassFolder, PlantedLinkAsTheTemporarySectionFileIsNotFollowed) {
  two_instructors();
  scratch::write_file(root() / "victim", "another file\r\n");
  fs::create_symlink(root() / "victim", root() / "SECTION.TMP");
  EXPECT_EQ(remove_teacher("jones", (base + "\\DBPATH.ENC").c_str()), 0);
  EXPECT_EQ(scratch::read_file(root() / "victim"), "another file\r\n");
  EXPECT_EQ(scratch::read_file(root() / "SECTION"), "Smith|S1|\r\nS2\r\nJones|T1\r\n");
  ASSERT_FALSE(notices.empty());
  EXPECT_EQ(notices.back().text,
            "File SECTION.TMP could not be created. Contact the System Administrator.");
}

TEST_F(ClassFolder, RemoveTheFirstInstructorKeepsForeignFiles) {
  two_instructors();
  scratch::write_file(root() / "HELP" / "HELP" / "ONE" / "notes.doc", "mine");
  EXPECT_EQ(remove_teacher("Smith", (base + "\\DBPATH.ENC").c_str()), 0);
  std::vector<PathEntry> left = read_path_file("DBPATH.ENC");
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].name, "Jones");
  EXPECT_EQ(scratch::read_file(root() / "SECTION"), "Jones|T1\r\n");
  EXPECT_TRUE(fs::exists(root() / "HELP" / "HELP" / "ONE" / "notes.doc"));
  EXPECT_FALSE(fs::exists(root() / "HELP" / "HELP" / "ONE" / "gradeboo.517"));
  EXPECT_EQ(master_codes(), (std::vector<std::string>{"D400"}));
}

TEST_F(ClassFolder, RemoveTeacherDeletesNothingOutsideTheDataTree) {
  two_instructors();
  fs::path outside = root().parent_path() / (root().filename().string() + "-outside");
  fs::create_directories(outside);
  scratch::write_file(outside / "user.def", "keep");
  std::string outsideWindows = platform::paths::windowsPath(outside.string());
  while (outsideWindows.back() == '\\') outsideWindows.pop_back();
  path_file("DBPATH.ENC", {{"Smith", folder("ONE")}, {"Stray", outsideWindows}});
  path_file("TCHPATH.ENC", {{"Smith", folder("ONE")}, {"Stray", outsideWindows}});
  EXPECT_EQ(remove_teacher("Stray", (base + "\\DBPATH.ENC").c_str()), 0);
  EXPECT_TRUE(fs::exists(outside / "user.def"));
  fs::remove_all(outside);
}

TEST_F(ClassFolder, RemoveTeacherRefusals) {
  two_instructors();
  fs::remove(root() / "ZEPH.SW");
  EXPECT_EQ(remove_teacher("Smith", (base + "\\DBPATH.ENC").c_str()), -1);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].text, "Could not find product.SW file. Contact the System Administrator.");
  scratch::write_file(root() / "ZEPH.SW", "");
  EXPECT_EQ(remove_teacher("Nobody", (base + "\\DBPATH.ENC").c_str()), 0);
  EXPECT_EQ(read_path_file("DBPATH.ENC").size(), 2u);
  EXPECT_EQ(remove_teacher("Smith", (base + "\\MISSING.ENC").c_str()), -1);
  EXPECT_EQ(notices.back().text,
            "Could not find DBPATH.ENC file. Contact the System Administrator.");
}

TEST_F(ClassFolder, CaptureWithoutHelpHelpChangesNothing) {
  path_file("DBPATH.ENC", {{"Smith", "C:\\ELSEWHERE\\ONE"}});
  path_file("TCHPATH.ENC", {{"Smith", base}});
  std::string before = scratch::read_file(root() / "DBPATH.ENC");
  EXPECT_EQ(Capture_Dovrel(base.c_str(), "PW.PRD"), 0);
  EXPECT_EQ(scratch::read_file(root() / "DBPATH.ENC"), before);
  EXPECT_FALSE(fs::exists(root() / "NWDBPATH.ENC"));
}

TEST_F(ClassFolder, CaptureMovesPathsAndKeepsPasswords) {
  path_file("DBPATH.ENC", {{"Smith", "C:\\OLD\\Help\\Help\\ONE"},
                           {"Jones", "D:\\X\\HELP\\HELP\\TWO"},
                           {"Stray", "D:\\NOWHERE"}});
  path_file("TCHPATH.ENC", {{"Smith", base}, {"Jones", base}, {"Stray", base}});
  // Smith already has a password entry of his own.
  char smithEntry[kPasswordEntrySize];
  create_pw("secret", smithEntry);
  std::string existing = make_path_record("SMITH", "C:\\OLD\\HELP\\HELP\\ONE").value() +
                         std::string(smithEntry, kPasswordEntrySize);
  scratch::write_file(root() / "PW.PRD", existing);
  EXPECT_EQ(Capture_Dovrel(base.c_str(), "PW.PRD"), 2);
  std::vector<PathEntry> moved = read_path_file("DBPATH.ENC");
  ASSERT_EQ(moved.size(), 2u);
  EXPECT_EQ(moved[0].directory, base + "\\HELP\\HELP\\ONE");
  EXPECT_EQ(moved[1].directory, base + "\\HELP\\HELP\\TWO");
  EXPECT_FALSE(fs::exists(root() / "NWDBPATH.ENC"));
  std::string passwords = scratch::read_file(root() / "PW.PRD");
  ASSERT_EQ(passwords.size(), 2 * kPasswordRecordSize);
  std::string smith = passwords.substr(kPasswordEntryOffset, kPasswordEntrySize);
  std::string jones =
      passwords.substr(kPasswordRecordSize + kPasswordEntryOffset, kPasswordEntrySize);
  EXPECT_EQ(verify_pw("secret", smith.c_str()), 1);
  EXPECT_EQ(verify_pw(default_instructor_password().c_str(), jones.c_str()), 1);
}

TEST_F(ClassFolder, CaptureRefusals) {
  EXPECT_EQ(Capture_Dovrel(base.c_str(), "PW.PRD"), -1);
  EXPECT_EQ(notices.back().title, "Cannot Read!");
  path_file("DBPATH.ENC", {{"Smith", base + "\\HELP\\HELP\\ONE"}});
  EXPECT_EQ(Capture_Dovrel(base.c_str(), "PW.PRD"), -1);
  EXPECT_EQ(notices.back().text,
            "Could not read TCHPATH.ENC file. Contact the System Administrator.");
  path_file("TCHPATH.ENC", {{"Jones", base}});
  EXPECT_EQ(Capture_Dovrel(base.c_str(), "PW.PRD"), -1) << "instructor not in TCHPATH.ENC";
  EXPECT_FALSE(fs::exists(root() / "NWDBPATH.ENC"));
}

TEST_F(ClassFolder, ConfigurationStubs) {
  std::string error;
  auto library = platform::Library::load("CLASSLEDGER.DLL", &error);
  ASSERT_TRUE(library) << error;
  auto getStrings = library->function<int32_t (*)(void*, char*, void*, void*, int32_t)>(154);
  auto search = library->function<int32_t (*)(void*, void*)>(144);
  auto numFiles = library->function<int32_t (*)(void*)>(150);
  ASSERT_TRUE(getStrings && search && numFiles);
  char buffer[64];
  std::memset(buffer, '.', sizeof buffer);
  EXPECT_EQ(getStrings(nullptr, buffer, nullptr, nullptr, 10), 3);
  EXPECT_STREQ(buffer, "aaa");
  EXPECT_STREQ(buffer + 16, "bbb");
  EXPECT_STREQ(buffer + 32, "ccc");
  EXPECT_EQ(search(nullptr, nullptr), -1);
  EXPECT_EQ(numFiles(nullptr), 0);
}

}  // namespace admin_test
