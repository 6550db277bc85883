// The library's trace switch, switch file and trace lines.
#include "enrolment/src/trace.h"

#include <string>
#include <vector>

#include "enrolment/src/trace_notice.h"
#include "enrolment/tests/filecovers_scratch.h"

namespace trace_test {

using namespace ledger;

class TraceTest : public scratch::Folder {
 protected:
  void SetUp() override {
    scratch::Folder::SetUp();
    // The sink captures this fixture, which gtest destroys after each test, so TearDown must put
    // the previous sink back.
    previous_ = set_notice_sink([this](const Notice& notice) { notices.push_back(notice); });
  }
  void TearDown() override {
    set_notice_sink(previous_);
    scratch::Folder::TearDown();
  }
  std::vector<Notice> notices;

 private:
  NoticeSink previous_;
};

TEST_F(TraceTest, SwitchFileWithAnyLineTracesToDbugTxt) {
  scratch::write_file(root() / "debug.sw", "C:\\TRACE\\mine.log\r\n");
  char name[kDebugFileSize] = "junk";
  EXPECT_EQ(InitDebug(name), 1);
  EXPECT_TRUE(debug_on());
  // The line in the switch file is not used as the name; its presence is enough, and "dbug.txt"
  // replaces "junk" in the caller's buffer.
  EXPECT_STREQ(name, "dbug.txt");
  EXPECT_STREQ(shared_student_data().gbDebugFile, "dbug.txt");
  dbug("gbStudentName = |%s|\n", "Lee, Ann");
  dbug("count %d", 3);
  // Each line feed becomes CR LF; the second call has none, and none is added.
  EXPECT_EQ(scratch::read_file(root() / "dbug.txt"), "gbStudentName = |Lee, Ann|\r\ncount 3");
  EXPECT_TRUE(notices.empty());
}

TEST_F(TraceTest, MissingSwitchFileChangesNothing) {
  char name[kDebugFileSize] = "keep";
  EXPECT_EQ(InitDebug(name), 0);
  EXPECT_FALSE(debug_on());
  EXPECT_STREQ(name, "keep");
  EXPECT_EQ(InitDebug(nullptr), 0);
}

TEST_F(TraceTest, EmptySwitchFileInFreshLibraryFailsOnFirstLine) {
  scratch::write_file(root() / "debug.sw", "");
  EXPECT_EQ(InitDebug(nullptr), 1);
  EXPECT_TRUE(debug_on());
  EXPECT_STREQ(debug_file(), "");
  dbug("in the function GetStudentDetails\n");
  // The first line that cannot be written turns the trace off and raises two notices with the same
  // title. The next dbug call therefore adds no more.
  EXPECT_FALSE(debug_on());
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[0].text, "could not open ");
  EXPECT_EQ(notices[0].title, notices[1].title);
  dbug("not written\n");
  EXPECT_EQ(notices.size(), 2u);
}

TEST_F(TraceTest, SetDebugNameSurvivesEmptySwitchFile) {
  // A switch of 0 still stores the name, and InitDebug later turns the trace on and keeps it.
  SetDebug(0, "mytrace.txt");
  scratch::write_file(root() / "debug.sw", "");
  EXPECT_EQ(InitDebug(nullptr), 1);
  dbug("\n(save_rec) entered function: save_rec");
  EXPECT_EQ(scratch::read_file(root() / "mytrace.txt"),
            "\r\n(save_rec) entered function: save_rec");
}

TEST_F(TraceTest, OffTouchesNoFile) {
  SetDebug(0, "off.txt");
  dbug("nothing %d\n", 1);
  EXPECT_FALSE(std::filesystem::exists(root() / "off.txt"));
  EXPECT_TRUE(notices.empty());
}

TEST_F(TraceTest, LongTextIsCutNotOverflowed) {
  SetDebug(1, "long.txt");
  std::string value(1000, 'v');
  dbug("value = |%s|\n", value.c_str());
  std::string written = scratch::read_file(root() / "long.txt");
  // One byte of the line buffer is for the terminator. The cut also drops the closing bar and the
  // line feed, so no carriage return adds to the size.
  EXPECT_EQ(written.size(), static_cast<size_t>(kTraceLineSize - 1));
  EXPECT_EQ(written.substr(0, 9), "value = |");
}

TEST_F(TraceTest, SetDebugCutsLongNames) {
  std::string name(400, 'n');
  SetDebug(1, name.c_str());
  EXPECT_EQ(std::string(debug_file()), name.substr(0, kDebugFileSize - 1));
  // A null name turns the trace off but leaves the stored name as it was, cut to fit with its
  // terminator.
  SetDebug(0, nullptr);
  EXPECT_EQ(std::string(debug_file()).size(), static_cast<size_t>(kDebugFileSize - 1));
}

TEST_F(TraceTest, TraceLinesAppendAcrossCalls) {
  SetDebug(1, "sub\\t.txt");
  // The folder is made after SetDebug, which works because the file is not opened until dbug
  // writes.
  std::filesystem::create_directory(root() / "sub");
  for (int i = 0; i < 3; ++i) dbug("%d\n", i);
  // Three separate calls leave three lines, so no call empties the file.
  EXPECT_EQ(scratch::read_file(root() / "sub" / "t.txt"), "0\r\n1\r\n2\r\n");
}

}  // namespace trace_test
