// Files of the shared class folder are never opened through a link planted
// under their names (nor waited on when something else than a file is
// planted): the trace, the gradebook's change marker, the record files and
// the instructors' password file.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "enrolment/src/cert_register.h"
#include "enrolment/src/password.h"
#include "enrolment/src/record_file.h"
#include "enrolment/src/record_file_layout.h"
#include "enrolment/src/trace.h"
#include "enrolment/src/trace_notice.h"
#include "enrolment/tests/filecovers_scratch.h"

namespace shared_folder_links_test {

using namespace ledger;
namespace fs = std::filesystem;

constexpr const char* kPrecious = "another student's file\r\n";

class PlantedLinks : public scratch::Folder {
 protected:
  void SetUp() override {
    scratch::Folder::SetUp();
    previous_sink_ = set_notice_sink([this](const Notice& notice) { notices_.push_back(notice); });
    previous_retry_ =
        set_record_retry({std::chrono::milliseconds(300), std::chrono::milliseconds(20), nullptr});
    victim_ = root() / "elsewhere" / "victim";
    fs::create_directories(victim_.parent_path());
    scratch::write_file(victim_, kPrecious);
  }
  void TearDown() override {
    SetDebug(0, nullptr);
    set_record_retry(previous_retry_);
    set_notice_sink(previous_sink_);
    scratch::Folder::TearDown();
  }
  // A link named `name` (in the scratch folder) to the victim file.
  void plant(const fs::path& name) {
    fs::create_directories((root() / name).parent_path());
    fs::create_symlink(victim_, root() / name);
  }

  fs::path victim_;
  std::vector<Notice> notices_;

 private:
  NoticeSink previous_sink_;
  RecordRetry previous_retry_;
};

TEST_F(PlantedLinks, TraceIsNotAppendedThroughALink) {
  plant("dbug.txt");
  SetDebug(1, "dbug.txt");
  dbug("name = |%s|\n", "typed by a student");
  EXPECT_EQ(scratch::read_file(victim_), kPrecious);
  EXPECT_FALSE(debug_on());  // as for any trace file that cannot be opened
  EXPECT_EQ(notices_.size(), 2u);
}

TEST_F(PlantedLinks, TraceDoesNotWaitOnAPipe) {
  ASSERT_EQ(::mkfifo((root() / "dbug.txt").c_str(), 0600), 0);
  SetDebug(1, "dbug.txt");
  dbug("line\n");  // would block until a reader opened the pipe
  EXPECT_FALSE(debug_on());
}

TEST_F(PlantedLinks, ChangeMarkerIsNotWrittenThroughALink) {
  plant("DEMO/SURVEY.SUR");
  EXPECT_EQ(SetEnroll_SWfile("DEMO\\gradeboo.abc", nullptr), 0);
  EXPECT_EQ(scratch::read_file(victim_), kPrecious);
  // A real marker is written over its start.
  fs::remove(root() / "DEMO/SURVEY.SUR");
  scratch::write_file(root() / "DEMO/SURVEY.SUR", "untouched\r\n");
  EXPECT_EQ(SetEnroll_SWfile("DEMO\\gradeboo.abc", nullptr), 1);
  EXPECT_EQ(scratch::read_file(root() / "DEMO/SURVEY.SUR").substr(0, 15), "in use modified");
}

TEST_F(PlantedLinks, RecordFilesAreNotOpenedThroughALink) {
  ASSERT_EQ(create_record_file(victim_.c_str()), kRecFound);
  const std::string before = scratch::read_file(victim_);
  plant("gradeboo.abc");
  std::vector<unsigned char> record(kGradebookRecordSize, 0);
  set_record_text(record, kCodeOffset, kCodeSize, "S1");
  EXPECT_LT(save_rec(record.data(), "gradeboo.abc", nullptr, nullptr,
                     static_cast<std::int32_t>(kGradebookRecordSize)),
            0);
  EXPECT_LT(get_rec(record.data(), "gradeboo.abc", nullptr, nullptr, kKeyByCode,
                    static_cast<std::int32_t>(kGradebookRecordSize)),
            0);
  EXPECT_EQ(scratch::read_file(victim_), before);
}

TEST_F(PlantedLinks, PasswordFileIsNotWrittenThroughALink) {
  plant("pw.prd");
  char entry[32] = {};
  create_pw("secret", entry);
  EXPECT_EQ(set_pw("pw.prd", entry, 0), 0);
  EXPECT_EQ(scratch::read_file(victim_), kPrecious);
}

}  // namespace shared_folder_links_test
