// The ten-second rule on the real clock: a file held by another process for
// twelve seconds gives the busy result after ten, and nothing is changed.
// The one slow test of the record files (label "slow").
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "enrolment/src/record_file.h"
#include "enrolment/src/record_file_layout.h"
#include "platform/base/paths.h"
#include "platform/base/sharedfile.h"

namespace record_busy_test {

using namespace ledger;
using namespace std::chrono_literals;

std::string slurp(const std::string& native) {
  std::ifstream in(native, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The test leaves the retry settings alone, so the wait it measures is the one save_rec uses by
// default.
TEST(RecordBusy, AWriterHeldOutForTwelveSecondsGivesUpAtTen) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  ::setenv("MARLOWICK_DRIVE_C", root.path().toStdString().c_str(), 1);
  const std::string path = "C:\\mfile";
  const std::string native = platform::paths::nativePath(path);
  ASSERT_EQ(create_record_file(path.c_str()), kRecFound);
  std::vector<unsigned char> r(kMasterRecordSize, 0);
  set_record_text(r, kCodeOffset, kCodeSize, "S100");
  // Null count and position pointers are accepted here; this first save succeeds, so a later busy
  // result comes from the holder and not from the path or the record.
  ASSERT_EQ(save_rec(r.data(), path.c_str(), nullptr, nullptr, kMasterRecordSize), kRecFound);
  const std::string before = slurp(native);

  // The pipe orders the two processes: the child writes its byte after it has tried to open the
  // file, and the parent blocks in read until then. Without it, save_rec could run before the file
  // is held and succeed.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = ::fork();
  if (holder == 0) {
    platform::OpenStatus status;
    // Read access is enough to keep a writer out. The handle stays open while the child sleeps,
    // two seconds longer than the expected wait, so the file cannot come free in time for the save
    // to succeed.
    platform::SharedFile held =
        platform::SharedFile::open(native, {platform::ShareAccess::Read}, &status);
    const char answer = status == platform::OpenStatus::Ok ? 'y' : 'n';
    if (::write(ready[1], &answer, 1) != 1) ::_exit(2);
    ::sleep(12);
    ::_exit(0);
  }
  char answer = 0;
  ASSERT_EQ(::read(ready[0], &answer, 1), 1);
  ASSERT_EQ(answer, 'y');

  set_record_text(r, kNameOffset, kNameSize, "Changed, Name");
  const auto start = std::chrono::steady_clock::now();
  const std::int32_t result = save_rec(r.data(), path.c_str(), nullptr, nullptr, kMasterRecordSize);
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(result, kRecBusy);
  // Half a second either way allows for the pause between tries and for a loaded machine.
  EXPECT_GE(waited, 9500ms);
  EXPECT_LE(waited, 10500ms);
  EXPECT_EQ(slurp(native), before);
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
}

}  // namespace record_busy_test
