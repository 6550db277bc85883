#include "enrolment/src/cert_series.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "enrolment/src/trace.h"
#include "platform/base/paths.h"
#include "platform/base/sharedfile.h"

namespace cert_series_test {

namespace fs = std::filesystem;
using namespace ledger;

TEST(CertSeriesPath, BesideTheGradebookWithItsExtension) {
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\CLASS\\HELP\\HELP\\HALE\\gradeboo.517", "C:\\CLASS\\HELP\\HELP\\HALE\\series.517"},
      {"C:\\A.B\\gradeboo", "C:\\A.B\\series"},  // a dot in a folder is no extension
      {"gradeboo.-57", "series.-57"},            // no folder: the current directory
      {"C:\\X\\", "C:\\X\\series"},
  };
  for (const auto& [gradebook, series] : cases)
    EXPECT_EQ(series_file_path(gradebook), series) << gradebook;
}

class CertSeriesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    ::setenv("MARLOWICK_DRIVE_C", dir_.path().toStdString().c_str(), 1);
  }
  std::string native(const char* windows) { return platform::paths::nativePath(windows); }
  QTemporaryDir dir_;
  const char* book_ = "C:\\gradeboo.517";
  const char* series_ = "C:\\series.517";
};

TEST_F(CertSeriesTest, NewSectionsGrowTheFileAndKnownOnesAreOverwritten) {
  EXPECT_EQ(get_cert_series(book_, "A1"), 0);       // no file
  EXPECT_EQ(new_cert_series(series_, "a1", 3), 0);  // added (the file is created)
  EXPECT_EQ(fs::file_size(native(series_)), 15u);
  EXPECT_EQ(new_cert_series(series_, "B2", 5), 0);
  EXPECT_EQ(fs::file_size(native(series_)), 30u);
  EXPECT_EQ(get_cert_series(book_, "A1"), 3);  // sections compare without regard to case
  EXPECT_EQ(get_cert_series(book_, "b2"), 5);
  EXPECT_EQ(get_cert_series(book_, "C3"), 0);
  EXPECT_EQ(new_cert_series(series_, "A1", 1), 1);  // overwritten in place
  EXPECT_EQ(fs::file_size(native(series_)), 30u);
  EXPECT_EQ(get_cert_series(book_, "a1"), 1);
  EXPECT_EQ(get_cert_series(book_, "B2"), 5);
  // A section name longer than 12 characters is cut to fit its field.
  EXPECT_EQ(new_cert_series(series_, "ABCDEFGHIJKLMNOP", 2), 0);
  EXPECT_EQ(get_cert_series(book_, "ABCDEFGHIJKL"), 2);
}

TEST_F(CertSeriesTest, ReadingStopsAtAnEmptySectionOrAPartialRecord) {
  std::string file(15, '\0');
  file.replace(0, 2, "S1");
  file[13] = 4;
  file += std::string(15, '\0');  // an empty section ends the list
  file += std::string("S2") + std::string(11, '\0') + std::string("\x02\x00", 2);
  std::ofstream(native(series_), std::ios::binary) << file;
  EXPECT_EQ(get_cert_series(book_, "S1"), 4);
  EXPECT_EQ(get_cert_series(book_, "S2"), 0);
  // A partial record at the end is read past; a new section is added after
  // the last whole record.
  std::ofstream(native(series_), std::ios::binary | std::ios::app) << "S3";
  EXPECT_EQ(new_cert_series(series_, "S4", 1), 0);
  EXPECT_EQ(fs::file_size(native(series_)), 60u);
}

TEST_F(CertSeriesTest, ASeriesOutsideTheSixIsTakenAsTheFirstWithATraceLine) {
  const std::string trace = "C:\\trace.txt";
  SetDebug(1, trace.c_str());
  const std::pair<int, int> cases[] = {{0, 0}, {5, 5}, {6, 0}, {9, 0}, {255, 0}};
  for (const auto& [recorded, expected] : cases) {
    SCOPED_TRACE(recorded);
    fs::remove(native(series_));
    fs::remove(native(trace.c_str()));
    ASSERT_EQ(new_cert_series(series_, "S1", static_cast<std::int16_t>(recorded)), 0);
    EXPECT_EQ(get_cert_series(book_, "S1"), expected);
    std::ifstream in(native(trace.c_str()), std::ios::binary);
    const std::string traced((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(traced.find("outside 0..5") != std::string::npos, recorded > 5) << traced;
  }
  SetDebug(0, nullptr);
}

TEST_F(CertSeriesTest, BusyFileIsRefused) {
  new_cert_series(series_, "S1", 2);
  platform::OpenOptions writer;
  writer.access = platform::ShareAccess::Write;
  platform::OpenStatus status;
  auto held = platform::SharedFile::open(native(series_), writer, &status);
  ASSERT_EQ(status, platform::OpenStatus::Ok);
  EXPECT_EQ(get_cert_series(book_, "S1"), 0);
  EXPECT_EQ(new_cert_series(series_, "S1", 3), 0);
  held.close();
  EXPECT_EQ(get_cert_series(book_, "S1"), 2);
}

}  // namespace cert_series_test
