#include "enrolment/src/lesson_time.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "enrolment/src/certcode.h"
#include "enrolment/src/certcode_new.h"
#include "enrolment/src/ledger_constants.h"
#include "enrolment/src/record_file.h"
#include "enrolment/src/record_file_layout.h"
#include "enrolment/src/scrambler.h"
#include "enrolment/src/trace_notice.h"

namespace lesson_time_test {

namespace fs = std::filesystem;
using namespace ledger;

struct Times {
  std::int32_t series = -1, practice = -1, lecture = -1, certification = -1, attempts = -1;
  bool operator==(const Times&) const = default;
};

Times read(const char* code, std::int32_t mcode = 17, std::int32_t* result = nullptr) {
  Times t;
  const std::int32_t r = get_info_from_tfile(code, 29, mcode, &t.series, &t.practice, &t.lecture,
                                             &t.certification, &t.attempts);
  if (result) *result = r;
  return t;
}

class LessonTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    before_ = fs::current_path();
    fs::current_path(dir_.path().toStdString());
    ::setenv("MARLOWICK_DRIVE_C", dir_.path().toStdString().c_str(), 1);
    previous_ =
        set_notice_sink([this](const Notice& n) { notices_.push_back(n.title + ": " + n.text); });
  }
  void TearDown() override {
    set_notice_sink(previous_);
    fs::current_path(before_);
  }
  QTemporaryDir dir_;
  fs::path before_;
  NoticeSink previous_;
  std::vector<std::string> notices_;
};

TEST_F(LessonTimeTest, LocalFileAddsUpAndSeriesChangeClears) {
  EXPECT_EQ(time_file_path(), "DTADDIN");
  std::int32_t result = -1;
  read("S1", 17, &result);
  EXPECT_EQ(result, 0);  // no time file yet
  ASSERT_EQ(create_record_file("DTADDIN"), kRecFound);
  EXPECT_EQ(read("S1", 17, &result), (Times{0, 0, 0, 0, 0}));
  EXPECT_EQ(result, 1);

  EXPECT_EQ(set_info_with_params("S1", 29, 17, 2, 10, 4, 20, 1), 1);
  EXPECT_EQ(set_info_with_params("S1", 29, 17, 2, 15, 1, 5, 1), 1);
  EXPECT_EQ(read("S1"), (Times{2, 25, 5, 25, 2}));
  // Another module of the same series keeps the first module's times.
  EXPECT_EQ(set_info_with_params("S1", 29, 63, 2, 5, 5, 5, 1), 1);
  EXPECT_EQ(read("S1"), (Times{2, 25, 5, 25, 2}));
  // Another series leaves only this call's values in the record.
  EXPECT_EQ(set_info_with_params("S1", 29, 17, 4, 3, 3, 3, 3), 1);
  EXPECT_EQ(read("S1"), (Times{4, 3, 3, 3, 3}));
  EXPECT_EQ(read("S1", 63), (Times{0, 0, 0, 0, 0}));

  // Limits: 21 steps of practice and lecture, 31 of certification, 7 attempts, nothing below 0.
  EXPECT_EQ(init_info_with_params("S1", 29, 17, 4, 500, 106, 9999, 9), 1);
  EXPECT_EQ(read("S1"), (Times{4, 105, 105, 155, 7}));
  EXPECT_EQ(set_info_with_params("S1", 29, 17, 4, -500, 32767, 32767, 32767), 1);
  EXPECT_EQ(read("S1"), (Times{4, 0, 105, 155, 7}));
  EXPECT_EQ(init_info_with_params("S1", 29, 17, 4, 1, 2, 3, 4), 1);
  EXPECT_EQ(read("S1"), (Times{4, 1, 2, 3, 4}));

  // Failures.
  EXPECT_EQ(set_info_with_params("", 29, 17, 0, 1, 1, 1, 1), 0);
  EXPECT_EQ(set_info_with_params("S1", 29, 99, 0, 1, 1, 1, 1), 0);
  EXPECT_EQ(set_info_with_params("S1", 7, 17, 0, 1, 1, 1, 1), 0);
  std::uint32_t count = 0;
  std::ifstream("DTADDIN", std::ios::binary).read(reinterpret_cast<char*>(&count), 4);
  EXPECT_EQ(count, 1u);
  EXPECT_EQ(fs::file_size("DTADDIN"), 4 + kTimeInfoRecordSize);
}

TEST_F(LessonTimeTest, InstalledClassRecordsKeepTimesBesideTheMasterFile) {
  std::ofstream("enroll.sw") << "";
  fs::create_directories("help/help/demo");
  // DBPATH.ENC with one instructor whose directory lies under help\help.
  auto record = scramble_text(kPathKeyPhrase, "Pat Demo|help\\help\\demo", kPathRecordSize);
  ASSERT_TRUE(record);
  std::string block(kPathRecordSize, '\0');
  block.replace(0, record->size(), *record);
  std::ofstream("DBPATH.ENC", std::ios::binary) << block;
  EXPECT_EQ(time_file_path(), "HELP\\HELP\\TADDIN");
  ASSERT_EQ(create_record_file("help\\help\\taddin"), kRecFound);
  EXPECT_EQ(set_info_with_params("S9", 29, 17, 0, 30, 0, 0, 1), 1);
  EXPECT_EQ(read("S9"), (Times{0, 30, 0, 0, 1}));
  EXPECT_EQ(fs::file_size("help/help/taddin"), 4 + kTimeInfoRecordSize);
  EXPECT_FALSE(fs::exists("DTADDIN"));
}

TEST_F(LessonTimeTest, CodesCarryTheTimesBothWays) {
  create_record_file("DTADDIN");
  char code[20] = "untouched";
  // Without a record the code carries zero times.
  const std::int32_t n = cert_num_new(code, "S1", "Ada Lovelace", 29, 17, 0);
  EXPECT_EQ(n, cert_num("Ada Lovelace", 29, 17, 0));
  EXPECT_EQ(std::string(code), make_cert_code(n, {0, 0, 0, 0}));

  init_info_with_params("S1", 29, 17, 0, 12, 7, 33, 2);
  cert_num_new(code, "S1", "Ada Lovelace", 29, 17, 0);
  EXPECT_EQ(std::string(code), make_cert_code(n, {12, 7, 33, 2}));
  EXPECT_TRUE(notices_.empty());

  // The code brings its (rounded-up) times into another student's record.
  EXPECT_EQ(set_info_with_cert_code("S2", code, 29, 17, 0), 1);
  EXPECT_EQ(read("S2"), (Times{0, 15, 10, 35, 2}));
  std::string bad = code;
  bad[0] = bad[0] == '1' ? '2' : '1';
  EXPECT_EQ(set_info_with_cert_code("S2", bad.c_str(), 29, 17, 0), 0);

  // An unknown module leaves the code as it was.
  std::strcpy(code, "untouched");
  EXPECT_EQ(cert_num_new(code, "S1", "Ada Lovelace", 29, 99, 0), -1);
  EXPECT_STREQ(code, "untouched");
  ASSERT_EQ(notices_.size(), 1u);
  EXPECT_EQ(notices_[0], "Error: cert_num failed!");

  // Without a time file the code is the digits alone.
  fs::remove("DTADDIN");
  EXPECT_EQ(cert_num_new(code, "S1", "Ada Lovelace", 29, 17, 0), n);
  EXPECT_EQ(std::string(code), cert_digits(n));
  EXPECT_EQ(notices_.back(), "warning: Can't read the time information!");
}

TEST_F(LessonTimeTest, DownloadAndUpload) {
  create_record_file("DTADDIN");
  init_info_with_params("S1", 29, 17, 1, 10, 20, 30, 3);
  fs::create_directories("out");
  fs::create_directories("into");
  EXPECT_EQ(download_tinfo("NOBODY", "C:\\out"), 1);
  EXPECT_EQ(fs::file_size("out/DTADDIN"), 0u);  // an empty target
  EXPECT_EQ(download_tinfo("S1", "C:\\out\\"), 1);
  EXPECT_EQ(fs::file_size("out/DTADDIN"), 4 + kTimeInfoRecordSize);
  EXPECT_EQ(download_tinfo("S1", "C:\\no\\such"), 0);

  EXPECT_EQ(upload_tinfo("C:\\out", "C:\\into"), 0);  // the target must exist
  create_record_file("into/DTADDIN");
  EXPECT_EQ(upload_tinfo("C:\\out", "C:\\into"), 1);  // new record
  EXPECT_EQ(upload_tinfo("C:\\out", "C:\\into"), 1);  // added again: no limits here
  fs::current_path("into");
  EXPECT_EQ(read("S1"), (Times{1, 20, 40, 60, 6}));
  fs::current_path("..");
  EXPECT_EQ(upload_tinfo("", "C:\\into"), 0);
}

}  // namespace lesson_time_test
